// The theme map driven through its entries, level buttons, chests, unlock
// dialog and difficulty buttons, over a small content set: sixteen Easy
// themes (theme 1 of twelve levels, theme 2 of eight, theme 6 of twenty,
// three levels otherwise), five Medium themes, sixty Normal levels.
#include "screens/theme_map/theme_scene.h"

#include <gtest/gtest.h>

#include <tuple>

#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/engine/debug_log.h"
#include "screens/kit/pulse.h"
#include "screens/theme_map/theme_controller.h"
#include "screens/theme_map/theme_ctrl.h"
#include "screens/theme_map/theme_level.h"
#include "screens/theme_map/theme_rules.h"
#include "screens/theme_map/themes_part_ctrl.h"
#include "screens/theme_map/unlock_theme.h"
#include "tests/screens/scene_fixture.h"

namespace {

using scenetest::GameObject;

constexpr const char* kContent = "Canvas/ThemeMap/ThemesContent/";

class ThemeMapTest : public scenetest::SceneTest {
  protected:
    using scenetest::SceneTest::SceneTest;
    // Opens the map as the home screen's Theme button does.
    void OpenMap() {
        Start("HomeScene");
        Press("Canvas/Modes/BtTheme");
        ASSERT_EQ(scene(), "ThemeScene");
        Settle();
    }
    ThemeController& map() { return *ThemeController::instance; }

    GameObject& Part(int p) {
        return Object(kContent + std::string("ThemesPart") + std::to_string(p));
    }
    GameObject& Entry(int theme) {
        GameObject& table = *Part(ThemeRules::PartOf(theme)).FindChild("TableIamge");
        int k = 0;
        for (const auto& child : table.children()) {
            if (child->name() == "Theme" && k++ == ThemeRules::PositionOf(theme)) {
                return *child;
            }
        }
        throw std::runtime_error("no entry for theme " + std::to_string(theme));
    }
    std::string EntryText(int theme, const char* path) {
        return Entry(theme).FindChild(path)->GetComponent<engine::Text>()->text();
    }
    bool EntryShows(int theme, const char* path) {
        return Entry(theme).FindChild(path)->activeInHierarchy();
    }
    // Scrolls the entry into the map's window and taps it.
    void PressTheme(int theme) {
        map().m_scroll->ScrollTo(250.0f * static_cast<float>(ThemeRules::PartOf(theme)) - 250);
        Frames(1);
        Press(Entry(theme));
    }
    GameObject& Row() { return *map().LevelContent; }
    GameObject& LevelButton(int level) {
        for (const auto& child : Row().children()) {
            auto* l = child->GetComponent<ThemeLevel>();
            if (l != nullptr && child->activeSelf() && l->m_levelIndex == level) {
                return *child;
            }
        }
        throw std::runtime_error("no button for level " + std::to_string(level));
    }
    // A sideways drag along the level row's middle, `dx` rightwards.
    void DragRow(float dx, int steps) {
        const engine::Transform& window = Row().parent()->transform();
        const engine::Vector2 from = window.worldCenter();
        backend.PushPointer(engine::PointerEvent::Kind::Down, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            backend.PushPointer(engine::PointerEvent::Kind::Move, {from.x + dx * f, from.y});
            Frames(1);
        }
        backend.PushPointer(engine::PointerEvent::Kind::Up, {from.x + dx, from.y});
        Frames(1);
    }
    float PartY(int p) { return Part(p).transform().localPosition().y; }
    float PartHeight(int p) { return Part(p).transform().size().y; }
    // The (difficulty, theme, level) the map leaves for the game scene.
    std::tuple<LevelDifficulty, int, int> CurrentThemeLevel() {
        LevelDifficulty d{};
        int theme = 0;
        int level = 0;
        data().GetCurrentThemeLevel(d, theme, level);
        return {d, theme, level};
    }
    void SetProgress(int theme, int progress, LevelDifficulty d = LevelDifficulty::Easy) {
        prefs().SetInt(ProgressKeys::ThemeProgress(d, theme), progress);
    }
};

TEST_F(ThemeMapTest, OpensOnTheFirstThemeWithItsLevelRowDrawn) {
    OpenMap();
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(Active(std::string(kContent) + "ThemesPart0/TableIamge/TableClothLevels"));
    EXPECT_EQ(PartHeight(0), 320);
    EXPECT_EQ(TextOf(std::string(kContent) +
                     "ThemesPart0/TableIamge/TableClothLevels/ClothBottom/RowWindow/LevelContent/"
                     "Level1/LevelText"),
              "1");
    int shown = 0;
    for (const auto& child : Row().children()) {
        shown += child->activeSelf() && child->GetComponent<ThemeLevel>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(EntryText(1, "ThemeInfo/ProgressText"), "0/12");
    EXPECT_EQ(EntryText(1, "ThemeTitle"), data().GetThemeTitle(LevelDifficulty::Easy, 0));
}

TEST_F(ThemeMapTest, RingsStayInsideTheirCardsAndDifficultyNamesInsideTheirButtons) {
    OpenMap();
    for (int theme = 1; theme <= 3; ++theme) {
        const engine::Transform& card = Entry(theme).transform();
        const engine::Transform& ring = Entry(theme).FindChild("LightImage")->transform();
        EXPECT_LE(ring.worldCenter().y + ring.worldSize().y / 2,
                  card.worldCenter().y + card.worldSize().y / 2)
            << theme;
        EXPECT_LE(ring.worldSize().x, card.worldSize().x) << theme;
    }
    int fontSize = 0;
    for (const auto& text : map().DifficultyTexts) {
        EXPECT_LE(text->preferredWidth(), text->transform().size().x) << text->text();
        if (fontSize != 0) {
            EXPECT_EQ(text->fontSize(), fontSize) << text->text();
        }
        fontSize = text->fontSize();
    }
}

// Easy themes with names as long as the game's longest.
class LongThemeNames : public ThemeMapTest {
  protected:
    static ContentShape LongShape() {
        ContentShape shape = Shape();
        shape.themeNames[0] = {"Secret Life of Plants", "Pyramids and Pharaohs",
                               "Balloon Expedition", "Deep Sea Explorers"};
        return shape;
    }
    LongThemeNames() : ThemeMapTest(LongShape()) {}
};

TEST_F(LongThemeNames, TitlesFitTheirCardsAndAllReadAlike) {
    OpenMap();
    const auto title = [this](int theme) {
        return Entry(theme).FindChild("ThemeTitle")->GetComponent<engine::Text>();
    };
    const int size = title(1)->fontSize();
    EXPECT_LT(size, ThemeCtrl::kTitleFontSize) << "the longest name shrinks them all";
    for (int theme = 1; theme <= 9; ++theme) {
        EXPECT_LE(title(theme)->preferredWidth(), title(theme)->transform().size().x)
            << title(theme)->text();
        EXPECT_LE(title(theme)->transform().size().x, Entry(theme).transform().size().x);
        EXPECT_EQ(title(theme)->fontSize(), size)
            << title(theme)->text() << ": every row's titles read alike";
    }
    // Another difficulty's short names take the same size.
    Press("Canvas/DifficultyBar/BtMedium");
    Settle();
    for (int theme = 1; theme <= 3; ++theme) {
        EXPECT_EQ(title(theme)->fontSize(), size) << title(theme)->text();
    }
}

TEST_F(ThemeMapTest, ClosedThemesSayWhatOpensThemAndAPressOnThemesFiveToFourteenOnlySaysItAgain) {
    OpenMap();
    EXPECT_TRUE(EntryShows(4, "ThemeInfo/ProgressText"));
    EXPECT_EQ(EntryText(7, "ThemeInfo/LockLevel"), "Level 15");
    EXPECT_TRUE(EntryShows(7, "ThemeInfo/LockLevel"));
    EXPECT_FALSE(EntryShows(7, "ThemeInfo/ProgressText"));
    EXPECT_FALSE(EntryShows(7, "ThemeInfo/GoldText"));
    EXPECT_EQ(EntryText(14, "ThemeInfo/LockLevel"), "Level 50");
    EXPECT_EQ(EntryText(15, "ThemeInfo/GoldText"), "200");
    EXPECT_TRUE(EntryShows(15, "ThemeInfo/GoldText"));
    EXPECT_EQ(Entry(7).GetComponent<engine::Image>()->sprite().name, "panel/outline");
    EXPECT_LT(Entry(7).GetComponent<engine::Image>()->color().a,
              Entry(4).GetComponent<engine::Image>()->color().a)
        << "a closed theme's card is quieter than an open one's";

    PressTheme(7);
    // The press is answered with what opens the theme, and changes nothing.
    ASSERT_NE(Find("Toast/Pill/Text"), nullptr);
    EXPECT_EQ(TextOf("Toast/Pill/Text"), "Opens at Normal level 15");
    Settle();
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(Find("UnlockTheme"), nullptr);
}

TEST_F(ThemeMapTest, ThemesOpenByThemselvesAtTheirNormalLevel) {
    prefs().SetInt(ProgressKeys::kNormalCurrentLevel, 15);
    OpenMap();
    EXPECT_TRUE(EntryShows(7, "ThemeInfo/ProgressText"));
    EXPECT_TRUE(EntryShows(8, "ThemeInfo/LockLevel"));
    PressTheme(7);
    Settle();
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{2, 7}));
}

// A chosen theme's ring fills, then a light opens once behind its picture and
// goes; the current level's button has one glow that breathes and follows the
// marker from theme to theme.
TEST_F(ThemeMapTest, TheChosenThemeFlaresOnceAndTheCurrentLevelGlows) {
    SetProgress(2, 3);
    OpenMap();
    Settle();
    const auto flare = [this](int theme) { return Entry(theme).FindChild("EffectChooseTheme6"); };
    EXPECT_EQ(flare(1), nullptr) << "the flare of the first choice is over";
    PressTheme(2);
    auto* ctrl = Entry(2).GetComponent<ThemeCtrl>();
    int frames = 0;
    while (flare(2) == nullptr && frames++ < 120) {
        EXPECT_LT(ctrl->m_LightImage->fillAmount(), 1.0f) << "no flare before the ring is full";
        Frames(1);
    }
    ASSERT_NE(flare(2), nullptr);
    EXPECT_GE(ctrl->m_LightImage->fillAmount(), 1.0f);
    EXPECT_EQ(flare(2)->GetSiblingIndex(), 0) << "behind the entry's picture and texts";
    Wait(ThemeScene::kChooseFlareSeconds + 0.1f);
    EXPECT_EQ(flare(2), nullptr);

    Settle();
    GameObject& marker = *map().LevelLzObject;
    EXPECT_EQ(marker.parent(), &LevelButton(3));
    ASSERT_EQ(marker.childCount(), 1);
    GameObject& glow = *marker.GetChild(0);
    EXPECT_EQ(glow.name(), "EffectBtThemeLevel7");
    const float before = glow.transform().localScale().x;
    Wait(0.4f);
    EXPECT_NE(glow.transform().localScale().x, before) << "it breathes";
    PressTheme(1);
    Settle();
    EXPECT_EQ(marker.parent(), &LevelButton(1));
    EXPECT_EQ(marker.childCount(), 1) << "one glow, moved with the marker";
}

// The glow breathes a few times and then holds still, fully lit, so that the
// map at rest draws no frames; a theme chosen again sets it breathing anew.
TEST_F(ThemeMapTest, TheGlowBreathesAFewTimesThenTheMapDrawsNothingAtRest) {
    SetProgress(2, 3);
    OpenMap();
    GameObject& glow = *map().LevelLzObject->FindChild("EffectBtThemeLevel7");
    const auto& pulse = *glow.GetComponent<kit::Pulse>();
    const float breathing = 1.6f * (ThemeScene::kGlowBreaths + 0.5f);
    EXPECT_GT(RestFor(breathing - 0.5), 60) << "it breathes";
    RestFor(0.6);
    EXPECT_TRUE(pulse.resting());
    EXPECT_EQ(RestFor(30.0), 0) << "nothing drawn at rest";
    EXPECT_FLOAT_EQ(glow.transform().localScale().x, 1.05f) << "held at its swell";
    EXPECT_FLOAT_EQ(glow.GetComponent<engine::Image>()->color().a, 1.0f);

    PressTheme(2);
    Settle();
    EXPECT_FALSE(pulse.resting()) << "on the new level's button it breathes again";
    RestFor(breathing);
    EXPECT_EQ(RestFor(30.0), 0);
}

// The current level's marker and its glow stand on the button of the theme's
// progress; a finished theme has no such button, and shows neither.
TEST_F(ThemeMapTest, TheCurrentLevelMarkerShowsOnlyWhereALevelIsCurrent) {
    SetProgress(1, 5);
    SetProgress(2, 9);  // all eight levels done
    OpenMap();
    GameObject& marker = *map().LevelLzObject;
    ASSERT_TRUE(marker.activeInHierarchy());
    ASSERT_EQ(marker.parent(), &LevelButton(5));
    PressTheme(2);
    Settle();
    EXPECT_EQ(EntryText(2, "ThemeInfo/ProgressText"), "8/8");
    EXPECT_FALSE(marker.activeInHierarchy()) << "on level " << marker.parent()->name();
    ASSERT_NE(marker.FindChild("EffectBtThemeLevel7"), nullptr);
    EXPECT_FALSE(marker.FindChild("EffectBtThemeLevel7")->activeInHierarchy());
    for (int level = 1; level <= 8; ++level) {
        auto* l = LevelButton(level).GetComponent<ThemeLevel>();
        EXPECT_EQ(l->m_LevelText->color(), map().TextColors[0]) << level;
        EXPECT_EQ(l->m_LevelBackImage->color().a, 0.0f) << level;
    }
    PressTheme(1);
    Settle();
    EXPECT_TRUE(marker.activeInHierarchy());
    EXPECT_EQ(marker.parent(), &LevelButton(5));
    EXPECT_TRUE(marker.FindChild("EffectBtThemeLevel7")->activeInHierarchy());
}

TEST_F(ThemeMapTest, TheLevelRowOfATwentyLevelThemeAtLevelTwelve) {
    prefs().SetInt(ProgressKeys::kNormalCurrentLevel, 10);  // theme 6 open
    SetProgress(6, 12);
    OpenMap();
    PressTheme(6);
    Settle();
    EXPECT_EQ(EntryText(6, "ThemeInfo/ProgressText"), "11/20");
    EXPECT_EQ(Row().transform().localPosition().x, -720);
    const engine::Color done = map().TextColors[0];
    const engine::Color current = map().TextColors[1];
    const engine::Color locked = map().TextColors[2];
    for (int level = 1; level <= 20; ++level) {
        auto* l = LevelButton(level).GetComponent<ThemeLevel>();
        const engine::Color expected = level < 12 ? done : level == 12 ? current : locked;
        EXPECT_EQ(l->m_LevelText->color(), expected) << level;
        EXPECT_EQ(l->m_LevelBackImage->color().a, level == 12 ? 1.0f : 0.0f) << level;
    }
    EXPECT_EQ(map().LevelLzObject->parent(), &LevelButton(12));
    // The chests lie at levels 10 and 20, as children 10 and 21 of the row.
    EXPECT_EQ(data().GetThemesTreasureInfo(LevelDifficulty::Easy, 6), (std::vector<int>{10, 20}));
    EXPECT_EQ(map().TreasureImage[0]->gameObject().GetSiblingIndex(), 10);
    EXPECT_EQ(map().TreasureImage[1]->gameObject().GetSiblingIndex(), 21);
    EXPECT_FALSE(map().TreasureImage[2]->gameObject().activeSelf());
    EXPECT_EQ(Row().GetChild(9)->GetComponent<ThemeLevel>()->m_levelIndex, 10);

    // Level 13 is locked, and the press says which comes first; level 4 is
    // played again.
    Press(LevelButton(13));
    EXPECT_EQ(scene(), "ThemeScene");
    EXPECT_EQ(TextOf("Toast/Pill/Text"), "Play level 12 first");
    // Level 4 lies left of the window; the finger drags it back into view.
    map().m_scroll->ScrollTo(0);
    Frames(1);
    GameObject& window = *Row().parent();
    const float windowLeft =
        window.transform().worldCenter().x - window.transform().worldSize().x / 2;
    EXPECT_LT(LevelButton(4).transform().worldCenter().x, windowLeft);
    DragRow(500, 8);
    Settle();
    EXPECT_EQ(Row().transform().localPosition().x, 0);
    Press(LevelButton(4));
    EXPECT_EQ(scene(), "GameScene");
    EXPECT_EQ(CurrentThemeLevel(), std::make_tuple(LevelDifficulty::Easy, 6, 4));
    EXPECT_EQ(data().CurrentModeType(), ModeType::Theme);
}

// The row grows in as a whole: a chest that stood at its full size while the
// level buttons grew would sweep along the row over them.
TEST_F(ThemeMapTest, WhileTheRowOpensItsChestsGrowWithItsLevels) {
    prefs().SetInt(ProgressKeys::kNormalCurrentLevel, 10);  // theme 6 open
    OpenMap();
    PressTheme(6);
    // The part moves first; then its levels grow in.
    float grown = 0;
    for (int frame = 0; frame < 60 && (grown <= 0.2f || grown >= 0.8f); ++frame) {
        Frames(1);
        grown = LevelButton(1).transform().localScale().x;
    }
    ASSERT_GT(grown, 0.2f);
    ASSERT_LT(grown, 0.8f);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(map().TreasureImage[k]->transform().localScale().x, grown) << k;
    }
    Settle();
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(map().TreasureImage[k]->transform().localScale().x, 1.0f) << k;
    }
}

TEST_F(ThemeMapTest, TheRowKeepsTheCurrentLevelInViewAtEitherEnd) {
    prefs().SetInt(ProgressKeys::kNormalCurrentLevel, 10);
    SetProgress(6, 17);
    SetProgress(1, 3);
    OpenMap();
    EXPECT_EQ(Row().transform().localPosition().x, 0);  // theme 1 at level 3
    PressTheme(6);
    Settle();
    // Twenty levels and two chests: the last chest ends at the window's end.
    const float rowEnd = Row().transform().worldCenter().x + Row().transform().worldSize().x / 2;
    const engine::Transform& window = Row().parent()->transform();
    EXPECT_EQ(Row().transform().worldSize().x, 22 * 80);
    EXPECT_FLOAT_EQ(rowEnd, window.worldCenter().x + window.worldSize().x / 2);
    // A drag further left leaves it there.
    DragRow(-300, 6);
    Settle();
    EXPECT_FLOAT_EQ(Row().transform().worldCenter().x + Row().transform().worldSize().x / 2,
                    rowEnd);
}

TEST_F(ThemeMapTest, TheAccordionMakesRoomForTheChosenPart) {
    prefs().SetInt(ProgressKeys::kNormalCurrentLevel, 20);  // theme 8 open
    OpenMap();
    const float y0 = PartY(0), y1 = PartY(1), y2 = PartY(2), y3 = PartY(3), y4 = PartY(4);
    PressTheme(8);
    // At once: part 2 grows and rises 35, part 0 shrinks and rises 35.
    EXPECT_EQ(PartHeight(2), 320);
    EXPECT_EQ(PartHeight(0), 250);
    EXPECT_FLOAT_EQ(PartY(2), y2 + 35);
    EXPECT_FLOAT_EQ(PartY(0), y0 + 35);
    EXPECT_TRUE(map().m_isMoving);
    Wait(0.1f);
    EXPECT_GT(PartY(1), y1);
    EXPECT_LT(PartY(1), y1 + 70);  // part 1 rises 70 over 0.225 s
    PressTheme(1);                 // ignored while the part opens
    Settle();
    EXPECT_FALSE(map().m_isMoving);
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{2, 8}));
    EXPECT_FLOAT_EQ(PartY(1), y1 + 70);
    EXPECT_FLOAT_EQ(PartY(3), y3);
    EXPECT_FLOAT_EQ(PartY(4), y4);
    EXPECT_EQ(map().TableClothLevels->parent(), Part(2).FindChild("TableIamge"));
    EXPECT_EQ(data().m_nThemePartId, 2);

    // Theme 2 (part 0) afterwards: part 0 grows and sinks 35 at once, part 1
    // sinks 70 over 0.225 s, part 2 shrinks and sinks 35 over 0.2 s.
    PressTheme(2);
    EXPECT_FLOAT_EQ(PartY(0), y0);
    Settle();
    EXPECT_FLOAT_EQ(PartY(1), y1);
    EXPECT_FLOAT_EQ(PartY(2), y2);
    EXPECT_FLOAT_EQ(PartY(3), y3);
    EXPECT_EQ(PartHeight(0), 320);
    EXPECT_EQ(PartHeight(2), 250);

    // The selected theme again: nothing moves.
    PressTheme(2);
    EXPECT_FALSE(map().m_isMoving);
    EXPECT_FLOAT_EQ(PartY(0), y0);
}

TEST_F(ThemeMapTest, ThemeFifteenIsBoughtWithEnoughGoldAndRefusedWithTooLittle) {
    prefs().SetInt(ProgressKeys::GoodCount(GoodsType::Coin), 150);
    OpenMap();
    PressTheme(15);
    Settle();
    ASSERT_TRUE(Active("UnlockTheme"));
    const std::string name = data().GetThemeTitle(LevelDifficulty::Easy, 14);
    EXPECT_EQ(TextOf("UnlockTheme/Panel/TipsText"), "Unlock \u201C" + name + "\u201D?");
    EXPECT_EQ(TextOf("UnlockTheme/Panel/BtBuy/Text"), "x200");
    // The dialog shows the badge the map gives the theme.
    EXPECT_EQ(Object("UnlockTheme/Panel/Badge").GetComponent<engine::Image>()->sprite().name,
              Entry(15).FindChild("ThemeImage")->GetComponent<engine::Image>()->sprite().name);
    EXPECT_EQ(Object("UnlockTheme/Panel/BtBuy").GetComponent<engine::Image>()->color(),
              (engine::Color{0.95f, 0.95f, 0.95f, 1}));
    EXPECT_TRUE(Active("UnlockTheme/Panel/ShortNote"));
    Press("UnlockTheme/Panel/BtBuy");
    Settle();
    EXPECT_EQ(data().GetCurrentGoldCount(), 150);
    EXPECT_FALSE(data().GetThemeState(LevelDifficulty::Easy, 15));
    EXPECT_TRUE(Active("UnlockTheme"));
    Press("UnlockTheme/Panel/BtClose");
    Settle();
    EXPECT_FALSE(Active("UnlockTheme"));

    data().AddGoldNumber(100);
    PressTheme(15);
    Settle();
    EXPECT_EQ(Object("UnlockTheme/Panel/BtBuy").GetComponent<engine::Image>()->color(),
              engine::Color::White());
    EXPECT_FALSE(Active("UnlockTheme/Panel/ShortNote"));
    Press("UnlockTheme/Panel/BtBuy");
    Settle();
    EXPECT_EQ(data().GetCurrentGoldCount(), 50);
    EXPECT_TRUE(data().GetThemeState(LevelDifficulty::Easy, 15));
    // The price and the open theme are saved together at once.
    EXPECT_EQ(SavedInt(ProgressKeys::GoodCount(GoodsType::Coin)), 50);
    EXPECT_EQ(SavedInt(ProgressKeys::ThemeState(LevelDifficulty::Easy, 15)), 1);
    EXPECT_FALSE(Active("UnlockTheme"));
    // The entry shows itself open; it is not entered until pressed again.
    EXPECT_TRUE(EntryShows(15, "ThemeInfo/ProgressText"));
    EXPECT_FALSE(EntryShows(15, "ThemeInfo/GoldText"));
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{0, 1}));
    PressTheme(15);
    Settle();
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{4, 15}));
}

TEST_F(ThemeMapTest, AVideoUnlockWithoutAReadyVideoLeavesTheDialogAndTheThemeAsTheyWere) {
    OpenMap();
    PressTheme(16);
    Settle();
    Press("UnlockTheme/Panel/BtVideo");
    Settle();
    EXPECT_TRUE(Active("UnlockTheme"));
    EXPECT_FALSE(data().GetThemeState(LevelDifficulty::Easy, 16));
}

TEST_F(ThemeMapTest, ADifficultyPressResetsTheMapToThatDifficultysFirstTheme) {
    SetProgress(2, 4, LevelDifficulty::Medium);
    OpenMap();
    PressTheme(2);
    Settle();
    Press("Canvas/DifficultyBar/BtMedium");
    Settle();
    EXPECT_EQ(map().m_levelDifficulty, LevelDifficulty::Medium);
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(map().m_scroll->scroll(), 0);
    EXPECT_EQ(EntryText(2, "ThemeInfo/ProgressText"), "3/4");
    EXPECT_EQ(EntryText(1, "ThemeTitle"), data().GetThemeTitle(LevelDifficulty::Medium, 0));
    // Five Medium themes: the sixth entry and the parts after the second are hidden.
    EXPECT_FALSE(Entry(6).activeSelf());
    EXPECT_FALSE(Part(2).activeSelf());
    EXPECT_EQ(Object("Canvas/DifficultyBar/BtMedium").GetComponent<engine::Image>()->sprite().name,
              "button/warm");
    EXPECT_EQ(Object("Canvas/DifficultyBar/BtEasy").GetComponent<engine::Image>()->sprite().name,
              "button/light");
}

// Sixteen Medium themes as well, so that Medium has a closed theme 15 too.
class ThemeMapRaceTest : public ThemeMapTest {
  protected:
    static ContentShape RaceShape() {
        ContentShape shape = Shape();
        shape.themeLevels[1] = std::vector<int>(16, 4);
        return shape;
    }
    ThemeMapRaceTest() : ThemeMapTest(RaceShape()) {}
};

// A difficulty pressed while a part opens waits for the opening to end; then
// the map turns to that difficulty's first theme, and its row holds that
// theme's levels, never those of the theme being opened under the new
// difficulty, where it may be closed.
TEST_F(ThemeMapRaceTest, ADifficultyPressedWhileAPartOpensSwitchesWhenTheOpeningEnds) {
    prefs().SetInt(ProgressKeys::ThemeState(LevelDifficulty::Easy, 15), 1);  // bought
    OpenMap();
    PressTheme(15);
    Frames(3);
    ASSERT_TRUE(map().m_isMoving);
    Press("Canvas/DifficultyBar/BtMedium");
    // The button answers at once; the themes follow when the part is open.
    EXPECT_EQ(Object("Canvas/DifficultyBar/BtMedium").GetComponent<engine::Image>()->sprite().name,
              "button/warm");
    EXPECT_EQ(Object("Canvas/DifficultyBar/BtEasy").GetComponent<engine::Image>()->sprite().name,
              "button/light");
    Settle();
    EXPECT_FALSE(map().m_isMoving);
    EXPECT_EQ(map().m_levelDifficulty, LevelDifficulty::Medium);
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(map().TableClothLevels->parent(), Part(0).FindChild("TableIamge"));
    EXPECT_EQ(map().m_scroll->scroll(), 0);
    EXPECT_EQ(PartHeight(0), 320);
    EXPECT_EQ(PartHeight(4), 250);
    EXPECT_EQ(EntryText(15, "ThemeInfo/GoldText"), "200") << "Medium's theme 15 is closed";
    // Theme 15's ring stopped filling when theme 1 opened; once theme 1's is
    // full, the light is under it.
    Settle();
    const auto ring = [this](int theme) {
        return Entry(theme).FindChild("LightImage")->GetComponent<engine::Image>();
    };
    EXPECT_EQ(ring(15)->fillAmount(), 0.0f);
    EXPECT_GE(ring(1)->fillAmount(), 1.0f);
    EXPECT_EQ(map().ThemeLzObject->parent(), &ring(1)->gameObject());
    int shown = 0;
    for (const auto& child : Row().children()) {
        auto* l = child->GetComponent<ThemeLevel>();
        if (l == nullptr || !child->activeSelf()) {
            continue;
        }
        ++shown;
        EXPECT_EQ(l->m_difficulty, LevelDifficulty::Medium);
        EXPECT_EQ(l->m_themeId, 1);
    }
    EXPECT_EQ(shown, 4);
    Press(LevelButton(1));
    EXPECT_EQ(scene(), "GameScene");
    EXPECT_EQ(CurrentThemeLevel(), std::make_tuple(LevelDifficulty::Medium, 1, 1));
    EXPECT_FALSE(data().GetThemeState(LevelDifficulty::Medium, 15));
}

// A level button that shows a closed theme's level (the row can only come to
// that by a fault) starts nothing.
TEST_F(ThemeMapTest, ALevelOfAClosedThemeIsNotStarted) {
    OpenMap();
    ASSERT_FALSE(data().GetThemeState(LevelDifficulty::Easy, 15));
    LevelButton(1).GetComponent<ThemeLevel>()->SetLevelInfoShow(LevelDifficulty::Easy, 15, 1);
    Press(LevelButton(1));
    Settle();
    EXPECT_EQ(scene(), "ThemeScene");
    EXPECT_EQ(CurrentThemeLevel(), std::make_tuple(LevelDifficulty::Easy, 1, 0));
}

// The first selection comes 0.02 s after the map's first frames are drawn;
// those frames already show the difficulty it opens on as the chosen one,
// not every button unchosen until the selection paints one.
TEST_F(ThemeMapTest, TheDifficultyItOpensOnIsShownChosenFromTheFirstFrame) {
    Start("HomeScene");
    data().SetCurrentModeType(ModeType::Theme);
    data().SetCurrentThemeLevel(LevelDifficulty::Hard, 1, 1);
    engine::SceneManager::LoadScene("ThemeScene");
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1);  // the first: built and drawn before any Start
        ASSERT_EQ(scene(), "ThemeScene");
        ASSERT_EQ(map().m_clickInfo, (std::array<int, 2>{-1, -1})) << "selected already";
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(map().DifficultyButtons[i]->sprite(), map().DifficultySprites[i == 2 ? 0 : 1])
                << "frame " << frame << ", button " << i;
        }
    }
}

TEST_F(ThemeMapTest, TheMapOpensOnTheThemeLastPlayedDrawnForItsDifficulty) {
    Start("HomeScene");
    data().SetCurrentModeType(ModeType::Theme);
    data().SetCurrentThemeLevel(LevelDifficulty::Medium, 4, 2);
    data().m_nThemePartId = 1;
    engine::SceneManager::LoadScene("ThemeScene");
    Frames(2);  // built, and its entries set up; the first selection is still to come
    ASSERT_EQ(map().m_clickInfo, (std::array<int, 2>{-1, -1}));
    // Before the first selection the entries already show Medium's themes.
    EXPECT_EQ(EntryText(1, "ThemeTitle"), data().GetThemeTitle(LevelDifficulty::Medium, 0));
    Settle();
    EXPECT_EQ(map().m_clickInfo, (std::array<int, 2>{1, 4}));
    EXPECT_EQ(data().m_nThemePartId, 1);
    EXPECT_EQ(PartHeight(1), 320);
}

TEST_F(ThemeMapTest, AChestIsOfferedOnlyOnceReachedAndIsTakenThroughTheRewardDialog) {
    prefs().SetInt(ProgressKeys::kNormalCurrentLevel, 10);
    SetProgress(6, 12);
    OpenMap();
    PressTheme(6);
    Settle();
    // The second chest lies at level 20, not reached at level 12: the press
    // is told so.
    map().OnTreasureButtonClick(1);
    EXPECT_EQ(TextOf("Toast/Pill/Text"), "Opens at level 20");
    Settle();
    EXPECT_EQ(Find("RewardDialog"), nullptr);
    data().SetThemeIsGetTreasure(LevelDifficulty::Easy, 6, 0, true);
    map().OnTreasureButtonClick(0);  // already taken
    Settle();
    EXPECT_EQ(Find("RewardDialog"), nullptr);

    data().SetThemeIsGetTreasure(LevelDifficulty::Easy, 6, 0, false);
    const int gold = data().GetCurrentGoldCount();
    map().m_scroll->ScrollTo(0);
    Row().transform().SetLocalPosition({-400, 0, 0});  // the first chest into the window
    Frames(1);
    Press(map().TreasureImage[0]->gameObject());
    Settle();
    ASSERT_TRUE(Active("RewardDialog"));
    EXPECT_FALSE(data().GetThemeIsGetTreasure(LevelDifficulty::Easy, 6, 0));
    Press("RewardDialog/Panel/BtOK");
    Settle();
    EXPECT_EQ(Find("RewardDialog"), nullptr);
    EXPECT_TRUE(data().GetThemeIsGetTreasure(LevelDifficulty::Easy, 6, 0));
    EXPECT_EQ(SavedInt(ProgressKeys::Treasure(LevelDifficulty::Easy, 6, 0)), 1) << "saved at once";
    EXPECT_EQ(map().TreasureImage[0]->sprite().name, "box/open");
    const int granted = data().GetCurrentGoldCount() - gold;
    int goods = 0;
    for (GoodsType t : {GoodsType::Hint, GoodsType::Remind, GoodsType::Magic}) {
        goods += data().GetGoodCount(t);
    }
    EXPECT_TRUE(granted > 0 || goods > 0) << "the chest gave nothing";
}

TEST_F(ThemeMapTest, TheReturnKeyLeadsHome) {
    OpenMap();
    backend.RequestReturn();
    Frames(2);
    EXPECT_EQ(scene(), "HomeScene");
}

}  // namespace
