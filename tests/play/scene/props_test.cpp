// The three props played through the engine's input on boards of our own:
// what each reveals or removes, what it costs (stock, then gold, then the
// video offer), and that a resumed board shows the same.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "ads/ad_manager.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/text.h"
#include "play/game/game_controller.h"
#include "play/game/play_templates.h"
#include "play/link/link_line_ctrl.h"
#include "play/props/prop_templates.h"
#include "play/title/title_templates.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/kit/dialog.h"
#include "screens/shell/managers_template.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using engine::GameObject;
using Level = WordGame::Board;

// Adds the props' buttons to the played scene and a reward dialog that reports what it gives back
// to the game. Its Press() and PlayVideo() hide the base's: the first takes a button's name
// instead of a path, the second speaks to this class's own record.
class Props : public PlayTest {
  protected:
    // The base has already built a template and a run without props. Both are replaced here, as
    // Restart() is what hands the new template to the scene.
    Props() {
        ManagersSetup setup;
        setup.makeAdSdk = [this] { return std::make_unique<FakeAdSdk>(record); };
        setup.setTemplates = [](TemplateManager& templates) {
            InstallTitleTemplates(templates);
            InstallPlayTemplates(templates);
            InstallPropTemplates(templates);
            InstallRewardDialogTemplates(templates, [](GoodsType type) {
                // Looked up when the reward comes, since each run makes its controller anew; with
                // none up the change is dropped.
                if (GameController* game = GameController::instance.get()) {
                    game->propChange(type);
                }
            });
        };
        managers = ManagersTemplate::Make(std::move(setup));
        Restart();
    }

    // Level 1 is the board; stock and gold as given.
    void StartBoard(const Level& board, int stock = 9, int gold = 1000) {
        // Level, board, stock and gold must stand before Start(), because the scene takes up the
        // level it finds as it loads.
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson("Normal-Level1", board.ToJson());
        for (GoodsType type : {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic}) {
            Data().SetGoodCount(type, stock);
        }
        SetGold(gold);
        Start(6);
        // The fake advertising service is reported ready by hand, and the frame after it lets the
        // report take effect.
        record.onInit(true, "");
        Frames(1);
    }
    // The manager takes an amount to add, so the difference is passed: from 300 to 1000 adds 700,
    // from 500 to 0 adds -500.
    void SetGold(int gold) { Data().AddGoldNumber(gold - Data().GetCurrentGoldCount()); }

    // HORSE along row 0, CAT along row 2, DOG down column 4 and BEE down to
    // the right from (3, 0): 16 letters lie on no word.
    static Level Farm() {
        // The words take 5 + 3 + 3 + 3 = 14 of the 30 cells and share none. Their order gives the
        // indices the tests use in hintList: HORSE 0, CAT 1, DOG 2, BEE 3.
        return MakeBoard(6, 5,
                         {{u"HORSE", 0, 0, Level::Right},
                          {u"CAT", 2, 0, Level::Right},
                          {u"DOG", 3, 4, Level::Down},
                          {u"BEE", 3, 0, Level::DownRight}});
    }

    void Press(const char* button) {
        GameObject* b = Find(std::string("GameCanvas/Props/") + button);
        ASSERT_NE(b, nullptr) << button;
        const engine::Vector3 p = b->transform().position();
        Down({p.x, p.y});
        Up({p.x, p.y});
    }
    void PressInDialog(const char* button) {
        kit::Dialog* top = kit::Dialog::TopMost();
        ASSERT_NE(top, nullptr);
        // 24 frames for the dialog to finish opening before its button is measured and pressed.
        Wait(0.4f);
        GameObject* b = top->gameObject().FindChild(std::string("Panel/") + button);
        ASSERT_NE(b, nullptr) << button;
        const engine::Vector3 p = b->transform().position();
        Down({p.x, p.y});
        Up({p.x, p.y});
    }
    int Hints(std::size_t word) const { return Board().hintList.at(word); }
    // The pointer is into the list itself and can go stale when a press changes it, so tests ask
    // again after a press. Null means the word has no marker in that list.
    const HintNode* Marker(const std::vector<HintNode>& list, const std::u16string& word) const {
        for (const HintNode& m : list) {
            if (m.GetHintWord() == word) {
                return &m;
            }
        }
        return nullptr;
    }
    static int Children(const GameObject& object, const std::string& name) {
        int n = 0;
        for (const auto& child : object.children()) {
            // An object marked for destruction can still be among the children, so it is not
            // counted; nor are objects further down.
            n += child->name() == name && !child->destroyPending() ? 1 : 0;
        }
        return n;
    }
    int HintMarks(const HintNode& marker) const {
        // Sparkles hang on the marker's line, while the rings of a reminded word hang on its
        // cells, which is why RemindMarks() asks by row and column.
        return Children(marker.m_LinkLineCtrl->gameObject(), "EffectHint10");
    }
    int RemindMarks(int row, int col) const {
        return Children(Cell(row, col).gameObject(), "effect8_1");
    }
    std::string ButtonText(const char* button, const char* part) {
        return TextAt(std::string("GameCanvas/Props/") + button + "/" + part);
    }
    bool Shown(const char* button, const char* part) {
        GameObject* o = Find(std::string("GameCanvas/Props/") + button + "/" + part);
        return o != nullptr && o->activeSelf();
    }
    // What the toast up now says, or nothing.
    static std::string Toast() {
        engine::GameObject* text = engine::GameObject::Find("Toast/Pill/Text");
        return text != nullptr ? text->GetComponent<engine::Text>()->text() : "";
    }
    int RewardDialogs() const {
        int n = 0;
        for (kit::Dialog* d : kit::Dialog::OpenDialogs()) {
            n += d->gameObject().GetComponent<RewardDialog>() != nullptr ? 1 : 0;
        }
        return n;
    }
    void PlayVideo(bool rewarded) {
        record.rewardWillOpen("search_prop", "");
        if (rewarded) {
            record.rewardDidGiven("search_prop", "");
        }
        record.rewardDidClose("search_prop", "");
        Frames(2);
    }

    FakeAdSdk::Record record;
};

// ------------------------------------------------------------------- Hint

TEST_F(Props, FiveHintsRevealAFiveLetterWordLetterByLetterThenRemindIt) {
    // With the other three found, HORSE is the one word left for each of the five presses.
    Level board = Farm();
    for (const char16_t* found : {u"CAT", u"DOG", u"BEE"}) {
        board.foundedWords.Add(found);
    }
    StartBoard(board, 5);
    float lastLength = -1;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Press("BtHint");
        Frames(1);
        EXPECT_EQ(Hints(0), k);
        EXPECT_EQ(Data().GetGoodCount(GoodsType::Hint), 5 - k);
        // After press 3 the marker ends at (0, 2) with 3 sparkles, and 2 hints are left in stock.
        // The fifth press completes the word, which then moves to the remind list and is checked
        // below the loop.
        if (k < 5) {
            const HintNode* marker = Marker(Grid().m_listHint, u"HORSE");
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->m_posEnd, CellKey(0, k - 1));
            EXPECT_EQ(HintMarks(*marker), k) << "one sparkle per revealed letter";
            const float length = marker->m_LinkLineCtrl->transform().size().x;
            EXPECT_GT(length, lastLength) << "the line stretches over one more letter";
            lastLength = length;
            EXPECT_EQ(RemindMarks(0, 0), 0);
        }
    }
    EXPECT_TRUE(Grid().m_listHint.empty());
    const HintNode* marker = Marker(Grid().m_listRemind, u"HORSE");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->m_posEnd, CellKey(0, 4));
    EXPECT_EQ(HintMarks(*marker), 0);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(RemindMarks(0, c), 1) << c;
    }

    // Nothing left to hint: the button takes nothing, neither stock nor gold,
    // and says so.
    const int gold = Data().GetCurrentGoldCount();
    // The stock is 0 now but 1000 gold is still there to pay with, so a press that wrongly went
    // through would show in the gold.
    Press("BtHint");
    EXPECT_EQ(Hints(0), 5);
    EXPECT_EQ(Data().GetCurrentGoldCount(), gold);
    EXPECT_EQ(RewardDialogs(), 0);
    EXPECT_EQ(Toast(), CharPart::kNothingToHint);
}

TEST_F(Props, HintPicksTheUnfoundWordWithFewestRevealedLettersTheEarlierFirst) {
    Level board = Farm();
    // HORSE 2, CAT 0, DOG 1, BEE 0: CAT would win by order if found words were not passed over.
    board.hintList = {2, 0, 1, 0};
    board.foundedWords.Add(u"CAT");
    StartBoard(board);
    // BEE (0, after the found CAT), then DOG and BEE at 1 (DOG first), ...
    const std::vector<std::vector<int>> after = {
        {2, 0, 1, 1}, {2, 0, 2, 1}, {2, 0, 2, 2}, {3, 0, 2, 2}, {3, 0, 3, 2}};
    // Third press: DOG has 2 and BEE 1, so BEE. Fourth: HORSE, DOG and BEE have 2 each, so the
    // earliest, HORSE. Fifth: DOG and BEE tie at 2, and DOG is completed with its third letter.
    for (const auto& expected : after) {
        Press("BtHint");
        EXPECT_EQ(Board().hintList, (std::vector<int32_t>(expected.begin(), expected.end())));
    }
}

// ----------------------------------------------------------------- Remind

TEST_F(Props, RemindRevealsTheFirstUnfoundWordNotYetWhollyShown) {
    Level board = Farm();
    // HORSE is wholly shown with 5 and CAT is found, so DOG, with 2 of 3 letters, is the first the
    // press can take.
    board.hintList = {5, 0, 2, 0};
    board.foundedWords.Add(u"CAT");
    StartBoard(board);
    ASSERT_NE(Marker(Grid().m_listHint, u"DOG"), nullptr);
    Press("BtRemind");
    Frames(1);
    // The count goes to the word's length, since one Remind shows the whole word however many
    // letters hints had opened.
    EXPECT_EQ(Board().hintList, (std::vector<int32_t>{5, 0, 3, 0}));
    EXPECT_EQ(Marker(Grid().m_listHint, u"DOG"), nullptr) << "its hint marker moved";
    const HintNode* dog = Marker(Grid().m_listRemind, u"DOG");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->m_posEnd, CellKey(5, 4));
    EXPECT_EQ(HintMarks(*dog), 0);
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(RemindMarks(r, 4), 1) << r;
    }
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Remind), 8);

    // BEE, the last: then nothing is left and nothing is taken.
    Press("BtRemind");
    EXPECT_EQ(Board().hintList, (std::vector<int32_t>{5, 0, 3, 3}));
    EXPECT_EQ(Toast(), "");
    Press("BtRemind");
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Remind), 7);
    // HORSE from the start, DOG and BEE from the presses; the found CAT has none.
    EXPECT_EQ(Grid().m_listRemind.size(), 3u);
    EXPECT_EQ(Toast(), CharPart::kNothingToRemind);
}

// A pressed Remind flares once along the word it reveals, centred on the word
// and as long as it; a resumed board's reminded words do not flare again.
TEST_F(Props, ARemindedWordFlaresOnceAlongItsLettersAndOnlyWhenPressed) {
    Level board = Farm();
    board.hintList = {0, 3, 0, 0};  // CAT reminded before
    StartBoard(board);
    Frames(2);
    const HintNode* cat = Marker(Grid().m_listRemind, u"CAT");
    ASSERT_NE(cat, nullptr);
    // The restored word has its marker but no flare, so the flare must come from the press and not
    // from the marker.
    EXPECT_EQ(Children(cat->m_LinkLineCtrl->gameObject(), "EffectRemind8_2"), 0);

    Press("BtRemind");  // HORSE, along row 0
    Frames(1);
    const HintNode* horse = Marker(Grid().m_listRemind, u"HORSE");
    ASSERT_NE(horse, nullptr);
    GameObject* flare = horse->m_LinkLineCtrl->gameObject().FindChild("EffectRemind8_2");
    ASSERT_NE(flare, nullptr);
    const engine::Vector3 first = Cell(0, 0).transform().position();
    const engine::Vector3 last = Cell(0, 4).transform().position();
    // A straight word is centred halfway between its end cells, here on column 2.
    EXPECT_NEAR(flare->transform().position().x, (first.x + last.x) / 2, 0.5f);
    EXPECT_NEAR(flare->transform().position().y, first.y, 0.5f);
    // last.x - first.x runs between the centres of the outer letters; the word itself reaches
    // further at each end.
    EXPECT_GT(flare->transform().worldSize().x, last.x - first.x);
    Wait(kRemindFlareSeconds + 0.1f);
    EXPECT_EQ(Children(horse->m_LinkLineCtrl->gameObject(), "EffectRemind8_2"), 0);
    EXPECT_EQ(RemindMarks(0, 0), 1) << "the letters keep their rings";
}

TEST_F(Props, FindingARevealedWordTakesItsMarkersAway) {
    StartBoard(Farm());
    Press("BtRemind");  // HORSE
    // HORSE is wholly shown after the Remind, so the hint goes to CAT, the first of three words at
    // 0. That leaves one marker in each list.
    Press("BtHint");    // CAT
    ASSERT_EQ(Grid().m_listRemind.size(), 1u);
    ASSERT_EQ(Grid().m_listHint.size(), 1u);
    Find(0);
    Find(1);
    Frames(1);
    EXPECT_TRUE(Grid().m_listRemind.empty());
    EXPECT_TRUE(Grid().m_listHint.empty());
    EXPECT_EQ(RemindMarks(0, 2), 0);
}

// ------------------------------------------------------------------ Magic

TEST_F(Props, MagicRemovesFiveLettersOfNoWordAndTheyStayRemovedOnAResume) {
    StartBoard(Farm());
    // Which five letters go is not fixed by the test, so it checks them against the cells of the
    // placements.
    std::set<std::pair<int, int>> onWords;
    for (const auto& p : Board().wordPlacementList) {
        for (int i = 0; i < static_cast<int>(p.wordStr.size()); ++i) {
            onWords.insert({p.CellAt(i).rowIndex, p.CellAt(i).colIndex});
        }
    }
    ASSERT_EQ(Grid().StrayCells().size(), 16u);
    Press("BtMagic");
    EXPECT_EQ(Grid().StrayCells().size(), 11u);
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Magic), 8) << "five letters for one Magic";
    std::set<std::pair<int, int>> removed;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 5; ++c) {
            // The board marks a removed letter with 0 at once, while its object stays until the
            // spin ends. The touch area must be off in the meantime, or the letter could still be
            // dragged over.
            if (Board().boardStatus[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ==
                0) {
                removed.insert({r, c});
                EXPECT_EQ(onWords.count({r, c}), 0u) << "a letter of a word was removed";
                EXPECT_FALSE(Cell(r, c).gameObject().GetComponent<engine::TouchArea>()->enabled());
            }
        }
    }
    ASSERT_EQ(removed.size(), 5u);
    Wait(1.1f);
    for (const auto& [r, c] : removed) {
        EXPECT_FALSE(Cell(r, c).gameObject().activeSelf()) << "gone once its spin ends";
    }

    // Leaving and coming back: the same letters are gone, and stay out of reach.
    Restart();
    // Start() and not StartBoard(), which would write a fresh board over the saved one.
    Start(6);
    for (const auto& [r, c] : removed) {
        EXPECT_FALSE(Cell(r, c).gameObject().activeSelf());
        EXPECT_EQ(std::count(Grid().StrayCells().begin(), Grid().StrayCells().end(), CellKey(r, c)),
                  0);
    }
    EXPECT_EQ(Grid().StrayCells().size(), 11u);
}

// The six words cover 5 x 5 + 2 = 27 of the 30 cells, which leaves (5, 2), (5, 3) and (5, 4).
// Removing three letters costs as much as removing five.
TEST_F(Props, MagicWithFewLettersLeftRemovesThemAllThenTakesNothing) {
    // Every cell on a word but three.
    const Level board = MakeBoard(6, 5,
                                  {{u"HORSE", 0, 0, Level::Right},
                                   {u"CLOUD", 1, 0, Level::Right},
                                   {u"BRAVE", 2, 0, Level::Right},
                                   {u"PLANT", 3, 0, Level::Right},
                                   {u"MOUSE", 4, 0, Level::Right},
                                   {u"AT", 5, 0, Level::Right}});
    StartBoard(board, 0, 500);
    ASSERT_EQ(Grid().StrayCells().size(), 3u);
    Press("BtMagic");
    EXPECT_TRUE(Grid().StrayCells().empty());
    for (int c = 2; c < 5; ++c) {
        EXPECT_EQ(Board().boardStatus[5][static_cast<std::size_t>(c)], 0) << c;
    }
    const int paid = 500 - Data().GetCurrentGoldCount();
    EXPECT_EQ(paid, Data().GetGoodMinusGold(GoodsType::Magic)) << "bought once with gold";
    EXPECT_EQ(Toast(), "");
    Press("BtMagic");
    EXPECT_EQ(Data().GetCurrentGoldCount(), 500 - paid);
    EXPECT_EQ(Toast(), CharPart::kNothingToMagic);
}

// ----------------------------------------------------- stock, gold, video

TEST_F(Props, StockGoesFirstThenGoldAndTheButtonsFollow) {
    StartBoard(Farm(), 1, 1000);
    EXPECT_TRUE(Shown("BtHint", "ImgCount"));
    EXPECT_EQ(ButtonText("BtHint", "ImgCount/Text"), "1");
    Press("BtHint");
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Hint), 0);
    EXPECT_EQ(Data().GetCurrentGoldCount(), 1000);
    // The button shows the count while there is stock and the price once it is 0.
    EXPECT_FALSE(Shown("BtHint", "ImgCount"));
    EXPECT_TRUE(Shown("BtHint", "ImgCost"));
    const int price = Data().GetGoodMinusGold(GoodsType::Hint);
    EXPECT_EQ(ButtonText("BtHint", "ImgCost"), std::to_string(price));
    Press("BtHint");
    EXPECT_EQ(Data().GetCurrentGoldCount(), 1000 - price);
    // The first hint went to HORSE, so the second goes to CAT at index 1, the first word still at
    // 0.
    EXPECT_EQ(Board().hintList[1], 1);
    // Each use is saved with the board.
    WordGame::Board saved;
    saved.FromJson(nlohmann::ordered_json::parse(Store().GetLevelJson("Normal-Level1")));
    EXPECT_EQ(saved.hintList, Board().hintList);
}

// Runs the same refusal for each prop: the offer must take the place of the use and not come on
// top of it.
TEST_F(Props, WithNeitherStockNorGoldThePropIsOfferedForAVideo) {
    struct Case {
        const char* button;
        GoodsType type;
        const char* title;
        const char* name;
    };
    const Case cases[] = {
        {"BtHint", GoodsType::Hint, "Free Hint", "a Hint"},
        {"BtRemind", GoodsType::Remind, "Free Word Reveal", "a Word Reveal"},
        {"BtMagic", GoodsType::Magic, "Free Letter Sweep", "a Letter Sweep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Restart();
        // Some gold, but less than the price.
        const int gold = Data().GetGoodMinusGold(c.type) - 1;
        // One less than the price is the most gold that still cannot buy: at a price of 100 that
        // would be 99.
        StartBoard(Farm(), 0, gold);
        // A copy, since Board() refers to the live board, which would otherwise be compared with
        // itself.
        const Level before = Board();
        Press(c.button);
        ASSERT_EQ(RewardDialogs(), 1);
        RewardDialog* offer = kit::Dialog::TopMost()->gameObject().GetComponent<RewardDialog>();
        EXPECT_FALSE(offer->showsReward());
        EXPECT_EQ(offer->m_rewardAdIndex, 1);
        EXPECT_EQ(offer->m_rewardCount, 1);
        EXPECT_EQ(offer->TitleText->text(), c.title);
        // The offer says first why the press did not buy one.
        ASSERT_TRUE(offer->ShortOfGoldText->gameObject().activeInHierarchy());
        EXPECT_EQ(offer->ShortOfGoldText->text(), std::string("Not enough gold: ") + c.name +
                                                      " costs " + std::to_string(gold + 1) +
                                                      ", you have " + std::to_string(gold));
        EXPECT_EQ(Board().hintList, before.hintList) << "the board does not change";
        EXPECT_EQ(Board().boardStatus, before.boardStatus);
        EXPECT_EQ(Data().GetCurrentGoldCount(), gold) << "nothing is paid";
        PressInDialog("BtGiveUp");
        Wait(0.4f);
        EXPECT_EQ(RewardDialogs(), 0);
    }
}

TEST_F(Props, AWatchedVideoGivesOneHintWhichTheButtonShowsAndThenSpends) {
    StartBoard(Farm(), 0, 0);
    // Set before the offer opens, so the service has a video ready when BtVideo is pressed.
    record.videoReady = true;
    Press("BtHint");
    PressInDialog("BtVideo");
    EXPECT_EQ(record.shown.back(), "video:search_prop");
    PlayVideo(true);
    // The reward dialog opens over the offer, so BtOK is looked for in the upper one.
    ASSERT_EQ(RewardDialogs(), 2);
    PressInDialog("BtOK");
    Wait(0.4f);
    EXPECT_EQ(RewardDialogs(), 0) << "the reward and the offer both close";
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Hint), 1);
    EXPECT_TRUE(Shown("BtHint", "ImgCount"));
    EXPECT_EQ(ButtonText("BtHint", "ImgCount/Text"), "1");
    Press("BtHint");
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Hint), 0);
    // The given hint is spent as normal stock: HORSE, the first word at 0, gets a letter.
    EXPECT_EQ(Board().hintList[0], 1);
}

TEST_F(Props, AVideoClosedEarlyLeavesTheOfferOpenAndGivesNothing) {
    StartBoard(Farm(), 0, 0);
    record.videoReady = true;
    Press("BtMagic");
    PressInDialog("BtVideo");
    PlayVideo(false);
    Wait(0.4f);
    EXPECT_EQ(RewardDialogs(), 1);
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Magic), 0);
    PressInDialog("BtClose");
    Wait(0.4f);
    EXPECT_EQ(RewardDialogs(), 0);
    // The press that led to the offer removed no letter.
    EXPECT_EQ(Grid().StrayCells().size(), 16u);
}

// ----------------------------------------------------------------- resume

TEST_F(Props, AResumedBoardRedrawsItsHintsAndRemindsWithoutPaying) {
    Level board = Farm();
    // HORSE has 2 of 5 letters and comes back as a hint ending on (0, 1); CAT has 3 of 3 and comes
    // back as a reminded word with a ring on each letter.
    board.hintList = {2, 3, 0, 0};
    StartBoard(board, 4, 300);
    Frames(2);
    const HintNode* horse = Marker(Grid().m_listHint, u"HORSE");
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->m_posEnd, CellKey(0, 1));
    EXPECT_EQ(HintMarks(*horse), 2);
    ASSERT_NE(Marker(Grid().m_listRemind, u"CAT"), nullptr);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(RemindMarks(2, c), 1) << c;
    }
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Hint), 4);
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Remind), 4);
    EXPECT_EQ(Data().GetCurrentGoldCount(), 300);

    // Hints given now survive leaving the level.
    Press("BtHint");
    // The press went to DOG, which ties with BEE at 0 and comes first. It must be in the save by
    // now, because the next Start() loads what the folder holds.
    Restart();
    Start(6);
    Frames(2);
    EXPECT_EQ(Board().hintList, (std::vector<int32_t>{2, 3, 1, 0}));
    const HintNode* dog = Marker(Grid().m_listHint, u"DOG");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(HintMarks(*dog), 1);
}

}  // namespace
