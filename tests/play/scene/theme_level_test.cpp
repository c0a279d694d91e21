// A Theme level: its board generated from the sentence's words, found words
// flying into the sentence, the finish carrying the sentence into the book,
// and a level left and resumed.
#include "board/text_codec.h"
#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/engine/scene_manager.h"
#include "play/game/game_controller.h"
#include "play/head/head_node_view.h"
#include "play/title/sentence_word.h"
#include "play/title/theme_title_part.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/kit/dialog.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

class ThemeLevel : public PlayTest {
  protected:
    void StartTheme(int themeId = 1, int level = 1) {
        Data().SetCurrentModeType(ModeType::Theme);
        Data().SetCurrentThemeLevel(LevelDifficulty::Easy, themeId, level);
        Start(1);
    }
    ThemeTitlePart& Title() const {
        return *dynamic_cast<ThemeTitlePart*>(TemplateManager::instance->GetTitlePart().get());
    }
    std::vector<SentenceWord*> Flying() const {
        std::vector<SentenceWord*> out;
        for (const auto& child : Find("GameCanvas")->children()) {
            if (auto* word = child->GetComponent<SentenceWord>();
                word && !child->destroyPending()) {
                out.push_back(word);
            }
        }
        return out;
    }
    engine::GameObject* Effect(const std::string& name) const {
        for (const auto& child : Find("GameCanvas")->children()) {
            if (child->name() == name && !child->destroyPending()) {
                return child.get();
            }
        }
        return nullptr;
    }
    void FindAll() {
        for (std::size_t i = 0; i < Board().wordList.size(); ++i) {
            Find(i, i % 2 == 0);
        }
    }
};

TEST_F(ThemeLevel, TheGeneratedBoardArrivesOnALaterFrameUnderTheLoadingOverlay) {
    StartTheme();
    ASSERT_TRUE(CharPart::instance);
    EXPECT_FALSE(CharPart::instance->m_board) << "the generator works on a thread";
    EXPECT_TRUE(TemplateManager::instance->LoadingOverlay()->activeSelf());
    EXPECT_TRUE(Find("GameCanvas/Props/BtBook")->activeSelf());
    ASSERT_TRUE(AwaitGeneratedBoard());
    EXPECT_FALSE(TemplateManager::instance->LoadingOverlay()->activeSelf());
    const auto* item = Data().GetThemeLevelItem(LevelDifficulty::Easy, 1, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_LE(Board().wordList.size(), 5u);
    EXPECT_EQ(Board().rowCount, 6);
    for (const std::u16string& word : Board().wordList) {
        bool fromTheLevel = false;
        for (const std::string& w : item->wordList) {
            fromTheLevel |= WordGame::TextCodec::ToUpper(WordGame::TextCodec::FromUtf8(w)) == word;
        }
        EXPECT_TRUE(fromTheLevel) << WordGame::TextCodec::ToUtf8(word);
    }
    EXPECT_EQ(Title().m_sSentence, item->sentence);
    const auto* theme = Data().GetThemeItem(LevelDifficulty::Easy, 1);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(Title().m_textTitle->text(), theme->themeName + " \u00B7 " + item->titleName);
}

TEST_F(ThemeLevel, AFoundWordFliesIntoTheSentenceAndIsCollected) {
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    const std::string word = WordGame::TextCodec::ToUtf8(Board().wordList[0]);
    SentenceWord* target = Title().GetCollectWord(word);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->m_nStatus, SentenceWord::kStatusWaiting);
    Find(0);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->m_sWord, word);
    EXPECT_GT(flying[0]->transform().localScale().x, 1.5f) << "it starts at twice its size";
    EXPECT_EQ(target->m_nStatus, SentenceWord::kStatusWaiting) << "until it lands";
    Wait(0.55f);
    EXPECT_EQ(target->m_nStatus, SentenceWord::kStatusCollected);
    const engine::Vector3 at = target->transform().position();
    if (!Flying().empty()) {
        const engine::Vector3 landed = Flying()[0]->transform().position();
        EXPECT_NEAR(landed.x, at.x, 0.5f);
        EXPECT_NEAR(landed.y, at.y, 0.5f);
    }
    Wait(1.2f);
    EXPECT_TRUE(Flying().empty()) << "the landed copy fades away";
}

TEST_F(ThemeLevel, TheFinishCarriesTheSentenceIntoTheBookStepByStep) {
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    const auto* item = Data().GetThemeLevelItem(LevelDifficulty::Easy, 1, 1);
    ASSERT_NE(item, nullptr);
    const bool collectedBefore = Data().IsSentenceComplete(item->sentenceID);
    FindAll();
    Wait(0.6f);  // the last word's flight lands
    engine::GameObject& panel = *Find("GameCanvas/PanelBlack");
    engine::GameObject& sentence = *Title().GetSentenceNode();
    EXPECT_FALSE(panel.activeSelf());
    // Step 2, from 1 s: the dark panel in front and a light flying to the centre.
    Wait(0.6f);
    EXPECT_TRUE(panel.activeSelf());
    engine::GameObject* light = Effect("EffectFlyLight12");
    ASSERT_NE(light, nullptr);
    const engine::Vector3 book = Find("GameCanvas/Props/BtBook")->transform().position();
    EXPECT_GT(light->transform().position().y, book.y) << "on its way up from the book";
    EXPECT_LT(light->transform().position().y, 0);
    // Step 3, from 2 s: the book opens for 0.4 s.
    Wait(1.0f);
    EXPECT_EQ(Effect("EffectFlyLight12"), nullptr);
    EXPECT_NE(Effect("EffectOpenBook13"), nullptr);
    // Step 4, from 2.4 s: the book's light; the sentence's light waits hidden.
    Wait(0.4f);
    EXPECT_EQ(Effect("EffectOpenBook13"), nullptr);
    EXPECT_NE(Effect("EffectBookLight15"), nullptr);
    ASSERT_NE(Effect("EffectFlyLight12"), nullptr);
    EXPECT_FALSE(Effect("EffectFlyLight12")->activeSelf());
    EXPECT_FLOAT_EQ(sentence.transform().localScale().x, 1);
    Wait(0.75f);  // 3.35 s: shrinking, the light shown
    EXPECT_LT(sentence.transform().localScale().x, 1);
    EXPECT_TRUE(Effect("EffectFlyLight12")->activeSelf());
    Wait(0.4f);
    EXPECT_FLOAT_EQ(sentence.transform().localScale().x, 0.01f);
    // Step 5, from 4.4 s: the book closes for 0.4 s.
    Wait(0.85f);
    EXPECT_EQ(Effect("EffectBookLight15"), nullptr);
    EXPECT_NE(Effect("EffectCloseBook14"), nullptr);
    // Step 6, from 4.8 s: a light back to the book button, then the end.
    Wait(0.4f);
    EXPECT_EQ(Effect("EffectCloseBook14"), nullptr);
    EXPECT_NE(Effect("EffectFlyLight12"), nullptr);
    EXPECT_TRUE(panel.activeSelf());
    LevelDifficulty difficulty{};
    int theme = 0;
    int level = 0;
    Data().GetCurrentThemeLevel(difficulty, theme, level);
    EXPECT_EQ(level, 2) << "the progress was recorded when the last word was found";
    Wait(1.0f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Effect("EffectFlyLight12"), nullptr);
    Data().GetCurrentThemeLevel(difficulty, theme, level);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Data().GetThemeProgress(LevelDifficulty::Easy, 1), 2);
    EXPECT_TRUE(Data().IsSentenceComplete(item->sentenceID));
    EXPECT_FALSE(collectedBefore);
    const auto* themeItem = Data().GetThemeItem(LevelDifficulty::Easy, 1);
    EXPECT_EQ(Data().GetCompleteSentenceNumberByThemeName(themeItem->themeName), 1);
    ASSERT_NE(Find("AccountDialog/DialogPart/ThemesFinish"), nullptr);
    EXPECT_TRUE(Find("AccountDialog/DialogPart/ThemesFinish")->activeSelf());
    // The title part is not left with the shrunk sentence, a dot: it grows back, collected.
    Wait(GameController::kSentenceBackSeconds + 0.1f);
    EXPECT_FLOAT_EQ(sentence.transform().localScale().x, 1);
}

struct SkipCase {
    const char* name;
    float after;  // seconds from the last word's landing to the tap
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

class ThemeFinishSkip : public ThemeLevel, public testing::WithParamInterface<SkipCase> {};

// A tap anywhere at any instant of the finish skips to its end: the effects and the dark panel
// go, the sentence stands collected in the title part, and the settlement opens with the gold
// the last word recorded; the stopped animation opens nothing more afterwards.
TEST_P(ThemeFinishSkip, ATapAnywhereOpensTheSettlementAtOnceWithTheSameGold) {
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    const auto* item = Data().GetThemeLevelItem(LevelDifficulty::Easy, 1, 1);
    ASSERT_NE(item, nullptr);
    FindAll();
    Wait(0.6f);
    Wait(GetParam().after);
    ASSERT_EQ(Find("AccountDialog"), nullptr);
    const int owed = Data().wallet().OwedGold();
    ASSERT_GT(owed, 0);
    Press(std::string(GameController::kTitlePartNodePath));
    AccountDialog* settlement = Find("AccountDialog") != nullptr
                                    ? Find("AccountDialog")->GetComponent<AccountDialog>()
                                    : nullptr;
    ASSERT_NE(settlement, nullptr) << "the tap opens the settlement at once";
    EXPECT_TRUE(Find("AccountDialog/DialogPart/ThemesFinish")->activeSelf());
    EXPECT_EQ(settlement->m_GoldNumber, owed);
    EXPECT_FALSE(Find("GameCanvas/PanelBlack")->activeSelf());
    for (const char* effect :
         {"EffectFlyLight12", "EffectOpenBook13", "EffectBookLight15", "EffectCloseBook14"}) {
        EXPECT_EQ(Effect(effect), nullptr) << effect;
    }
    engine::GameObject& sentence = *Title().GetSentenceNode();
    EXPECT_FLOAT_EQ(sentence.transform().localScale().x, 1);
    EXPECT_TRUE(Data().IsSentenceComplete(item->sentenceID));
    EXPECT_EQ(Data().GetThemeProgress(LevelDifficulty::Easy, 1), 2);

    Wait(6.0f);
    EXPECT_EQ(kit::Dialog::OpenDialogs().size(), 1u) << "one settlement, nothing more";
    EXPECT_FLOAT_EQ(sentence.transform().localScale().x, 1);
    EXPECT_EQ(Data().GetCompleteSentenceNumberByThemeName(
                  Data().GetThemeItem(LevelDifficulty::Easy, 1)->themeName),
              1);
}

INSTANTIATE_TEST_SUITE_P(Instants, ThemeFinishSkip,
                         testing::Values(SkipCase{"OnTheFinishedGrid", 0.2f},
                                         SkipCase{"WhileTheLightFlies", 1.0f},
                                         SkipCase{"WhileTheSentenceShrinks", 2.7f},
                                         SkipCase{"OnTheWayBackToTheBook", 4.6f}),
                         [](const auto& p) { return std::string(p.param.name); });

// With reduced motion the book animation is not played at all: the settlement opens once the
// last word lands, the sentence stands collected and no effect or dark panel is left.
TEST_F(ThemeLevel, WithReducedMotionTheFinishGoesStraightToTheSettlement) {
    backend->SetPrefersReducedMotion(true);
    StartTheme();
    ASSERT_TRUE(engine->reducedMotion());
    ASSERT_TRUE(AwaitGeneratedBoard());
    const auto* item = Data().GetThemeLevelItem(LevelDifficulty::Easy, 1, 1);
    ASSERT_NE(item, nullptr);
    FindAll();
    Wait(0.6f);
    engine::GameObject* settlement = Find("AccountDialog");
    ASSERT_NE(settlement, nullptr) << "no book animation before the settlement";
    EXPECT_TRUE(Find("AccountDialog/DialogPart/ThemesFinish")->activeSelf());
    EXPECT_FALSE(Find("GameCanvas/PanelBlack")->activeSelf());
    for (const char* effect :
         {"EffectFlyLight12", "EffectOpenBook13", "EffectBookLight15", "EffectCloseBook14"}) {
        EXPECT_EQ(Effect(effect), nullptr) << effect;
    }
    EXPECT_FLOAT_EQ(Title().GetSentenceNode()->transform().localScale().x, 1);
    EXPECT_TRUE(Data().IsSentenceComplete(item->sentenceID));
    Wait(6.0f);
    EXPECT_EQ(kit::Dialog::OpenDialogs().size(), 1u) << "one settlement, nothing more";
}

// Between the last word and the settlement the level is over but not yet recorded: neither the
// return key, nor the return button, nor a prop answers, so the player cannot leave before the
// level counts, nor spend a prop on a finished board.
TEST_F(ThemeLevel, NoWayOutAndNoPropAnswersWhileTheFinishRuns) {
    AddTemplates(InstallHeadBarTemplates);
    engine->scenes().Register("ThemeScene", [] { engine::GameObject::Create("Canvas"); });
    Data().SetGoodCount(GoodsType::Magic, 3);
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    ASSERT_NE(Find("GameCanvas/HeadNode/BtReturn"), nullptr);
    FindAll();
    Wait(1.5f);
    ASSERT_TRUE(GameController::instance->finishing());
    backend->RequestReturn();
    Frames(2);
    Press("GameCanvas/HeadNode/BtReturn");
    Press("GameCanvas/Props/BtMagic");
    Press("GameCanvas/Props/BtHint");
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "GameScene");
    EXPECT_EQ(Data().GetGoodCount(GoodsType::Magic), 3);
    Wait(6.0f);
    EXPECT_EQ(Data().GetThemeProgress(LevelDifficulty::Easy, 1), 2);
    ASSERT_NE(Find("AccountDialog/DialogPart/ThemesFinish"), nullptr);
    EXPECT_TRUE(Find("AccountDialog/DialogPart/ThemesFinish")->activeSelf());
}

// A kill at any instant from the last word to the settlement leaves the level done: either
// its saved board with every word found (the next start finishes it again), or the theme's
// progress, the sentence and the level's gold, all saved.
TEST_F(ThemeLevel, AKillAtAnyInstantOfTheFinishLeavesTheLevelDone) {
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    const auto* item = Data().GetThemeLevelItem(LevelDifficulty::Easy, 1, 1);
    ASSERT_NE(item, nullptr);
    const std::string key = GameController::instance->GetJsonKey();
    const std::string progress = ProgressKeys::ThemeProgress(LevelDifficulty::Easy, 1);
    const std::string sentence = ProgressKeys::SentenceComplete(item->sentenceID);
    const std::string count =
        ProgressKeys::SentenceCount(Data().GetThemeItem(LevelDifficulty::Easy, 1)->themeName);
    FindAll();
    bool settled = false;
    for (int frame = 0; frame < 8 * 60 && !settled; frame += 4) {
        const bool recorded = SavedInt(progress, 1) == 2 && SavedInt(sentence) == 1 &&
                              SavedInt(count) == 1 && SavedInt(ProgressKeys::kOwedLevelGold) > 0;
        bool resumable = false;
        if (const std::string board = SavedBoardText(key); !board.empty()) {
            WordGame::Board saved;
            saved.FromJson(nlohmann::ordered_json::parse(board));
            resumable = saved.foundedWords.Size() == saved.wordList.size();
        }
        ASSERT_TRUE(recorded || resumable) << "a kill " << frame << " frames after the last word "
                                           << "would lose the level";
        settled = Find("AccountDialog") != nullptr;
        Frames(4);
    }
    EXPECT_TRUE(settled);
}

// Killed during the book animation, the next start has the level done, its board gone and its
// gold paid.
TEST_F(ThemeLevel, AKillDuringTheBookAnimationKeepsTheLevelAndPaysItsGoldAtTheNextStart) {
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    const std::string key = GameController::instance->GetJsonKey();
    FindAll();
    Wait(2.5f);  // the book is open
    ASSERT_EQ(Find("AccountDialog"), nullptr);
    KillNow();
    RestartAfterKill();
    DataManager& data = Data();
    EXPECT_EQ(data.GetThemeProgress(LevelDifficulty::Easy, 1), 2);
    EXPECT_GT(data.GetCurrentGoldCount(), 300);
    EXPECT_EQ(data.wallet().OwedGold(), 0);
    EXPECT_TRUE(Store().GetLevelJson(key).empty()) << "a level done is not resumed";
}

// However the game scene was reached, a level of a closed theme is not played,
// not even from a board saved for it: the game goes back to the map at once,
// with no board made; a theme opened by gold plays.
TEST_F(ThemeLevel, OnlyALevelOfAnOpenThemeIsPlayed) {
    struct Case {
        int theme;
        bool saved;
        bool bought;
        bool plays;
    };
    const Case cases[] = {
        {7, false, false, false},  // opens at Normal level 15; the player is at level 1
        {15, false, false, false},
        {16, true, false, false},
        {15, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("theme " + std::to_string(c.theme) + (c.saved ? " saved" : "") +
                     (c.bought ? " bought" : ""));
        Restart();
        engine->scenes().Register("ThemeScene", [] { engine::GameObject::Create("Canvas"); });
        ASSERT_GE(Data().GetThemeCount(LevelDifficulty::Easy), c.theme);
        const std::string key = "Theme-DifficultyEasy-Theme" + std::to_string(c.theme) + "-Level1";
        if (c.saved) {
            Store().AddObjectToJson(key, MakeBoard(6, 5, {{u"CAT", 0, 0, 2}}).ToJson());
        }
        if (c.bought) {
            Data().SetThemeStateOpen(LevelDifficulty::Easy, c.theme);
        }
        StartTheme(c.theme, 1);
        Frames(1);
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), c.plays ? "GameScene" : "ThemeScene");
        if (c.plays) {
            EXPECT_TRUE(AwaitGeneratedBoard());
        } else {
            EXPECT_EQ(CharPart::instance.get(), nullptr);
            EXPECT_FALSE(Data().GetThemeState(LevelDifficulty::Easy, c.theme));
            EXPECT_EQ(Data().GetThemeProgress(LevelDifficulty::Easy, c.theme), 1);
            EXPECT_EQ(Store().GetLevelJson(key).empty(), !c.saved) << "kept for when it opens";
        }
    }
}

TEST_F(ThemeLevel, AResumedLevelKeepsItsBoardAndFoundWords) {
    StartTheme();
    ASSERT_TRUE(AwaitGeneratedBoard());
    Find(0);
    Find(1, true);
    const WordGame::Board before = Board();
    const std::string key = GameController::instance->GetJsonKey();
    EXPECT_EQ(key, "Theme-DifficultyEasy-Theme1-Level1");
    Restart();
    StartTheme();
    ASSERT_TRUE(CharPart::instance->m_board) << "the saved board is there at once";
    EXPECT_EQ(Board(), before);
    Frames(2);
    int collected = 0;
    for (const auto& word : Title().m_listSentenceWord) {
        collected += word->m_nStatus == SentenceWord::kStatusCollected ? 1 : 0;
    }
    EXPECT_GE(collected, 2) << "the sentence shows both found words collected";
    for (const std::u16string& word : before.foundedWords) {
        const auto placement = *before.FindPlacement(word);
        for (int k = 0; k < static_cast<int>(word.size()); ++k) {
            const auto p = placement.CellAt(k);
            EXPECT_TRUE(Cell(p.rowIndex, p.colIndex).GetIsClicked());
        }
    }
}

}  // namespace
