// The parts of the game scene around the grid: the prop buttons' prices and
// counts, the layout of the taller grids, the video offer, the book button.
#include "ads/ad_manager.h"
#include "data/data_manager.h"
#include "data/progress_keys.h"
#include "platform/prefs/pref_store.h"
#include "play/game/game_controller.h"
#include "play/head/head_node_view.h"
#include "play/title/title_part_base.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using WordGame::Board;

class SceneParts : public PlayTest {
  protected:
    void StartSized(int rows, int cols) {
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson("Normal-Level1",
                                MakeBoard(rows, cols, {{u"CAT", 0, 0, Board::Right}}).ToJson());
        Start(1);
    }
    TitlePartBase& Title() const { return *TemplateManager::instance->GetTitlePart(); }
};

TEST_F(SceneParts, APropWithoutStockShowsItsPriceAndOneInStockItsCount) {
    Data().SetGoodCount(GoodsType::Hint, 0);
    Data().SetGoodCount(GoodsType::Magic, 3);
    StartSized(6, 5);
    const std::string hint = "GameCanvas/Props/BtHint/";
    EXPECT_TRUE(Find(hint + "ImgCost")->activeSelf());
    EXPECT_FALSE(Find(hint + "ImgCount")->activeSelf());
    EXPECT_EQ(TextAt(hint + "ImgCost/Text"),
              std::to_string(Data().GetGoodMinusGold(GoodsType::Hint)));
    EXPECT_FALSE(Find("GameCanvas/Props/BtMagic/ImgCost")->activeSelf());
    EXPECT_EQ(TextAt("GameCanvas/Props/BtMagic/ImgCount/Text"), "3");
    // Granted by a reward: the button switches to the count.
    Data().AddGoodNumber(GoodsType::Hint, 2);
    GameController::instance->propChange(GoodsType::Hint);
    EXPECT_FALSE(Find(hint + "ImgCost")->activeSelf());
    EXPECT_TRUE(Find(hint + "ImgCount")->activeSelf());
    EXPECT_EQ(TextAt(hint + "ImgCount/Text"), "2");
    // Another good changes no button.
    GameController::instance->propChange(GoodsType::Coin);
    EXPECT_EQ(TextAt(hint + "ImgCount/Text"), "2");
}

// The grid area and the title part, 0.01 s after a Hard or Pro grid is
// built; Easy and Medium keep the scene's layout.
struct Tall {
    int rows;
    int cols;
    float titleY;
    bool shortChain;
    engine::Vector2 area;
};

class TallGrids : public SceneParts, public ::testing::WithParamInterface<Tall> {};

TEST_P(TallGrids, MoveTheGridAndTheTitlePartOnceBuilt) {
    const Tall& t = GetParam();
    StartSized(t.rows, t.cols);
    const engine::Vector2 before = Grid().transform().size();
    Frames(2);  // 0.01 s later, after the title part has placed itself
    EXPECT_FLOAT_EQ(Title().transform().localPosition().y, t.titleY);
    EXPECT_EQ(Title().shortChain->activeSelf(), t.shortChain);
    EXPECT_EQ(Title().longChain->activeSelf(), !t.shortChain);
    EXPECT_EQ(Grid().transform().size(), t.area.x > 0 ? t.area : before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TallGrids,
                         ::testing::Values(Tall{6, 5, 430, false, {0, 0}},
                                           Tall{9, 7, 430, false, {0, 0}},
                                           Tall{11, 9, 445, true, {610, 720}},
                                           Tall{13, 11, 445, true, {640, 740}}));

// The title part's Start comes a frame after the scene made it, and the frame
// between is drawn: it already shows the panel in its place above the grid,
// not at the canvas's middle behind the grid.
TEST_F(SceneParts, TheTitlePartSitsAboveTheGridInTheFrameItIsMade) {
    StartSized(6, 5);
    const engine::Transform& title = Title().transform();
    EXPECT_FLOAT_EQ(title.localPosition().y, TitlePartBase::kLocalY);
    EXPECT_FLOAT_EQ(title.localScale().x, 1.0f);
    const engine::Transform& grid = Grid().transform();
    EXPECT_GT(title.worldCenter().y - title.worldSize().y / 2,
              grid.worldCenter().y + grid.worldSize().y / 2);
}

TEST_F(SceneParts, TheGridIsCentredWithItsCellsOnTheirPitch) {
    StartSized(6, 5);
    const float s = Cell(0, 0).transform().size().x;
    EXPECT_EQ(Grid().m_dictionaryChar.size(), 30u);
    EXPECT_FLOAT_EQ(Cell(0, 0).transform().localPosition().x, -2 * s);
    EXPECT_FLOAT_EQ(Cell(0, 0).transform().localPosition().y, 2.5f * s);
    EXPECT_FLOAT_EQ(Cell(5, 4).transform().localPosition().x, 2 * s);
    EXPECT_FLOAT_EQ(Cell(5, 4).transform().localPosition().y, -2.5f * s);
    EXPECT_EQ(Cell(2, 3).m_charText->fontSize(), Data().GetCharFontSize(LevelDifficulty::Easy));
    EXPECT_EQ(Cell(0, 1).m_listWord, std::vector<std::u16string>{u"CAT"});
    EXPECT_TRUE(Cell(4, 4).m_listWord.empty());
}

TEST_F(SceneParts, ACellRemovedBeforeIsCreatedHiddenAndStaysInTheMap) {
    Data().SetCurrentNormalLevel(1);
    WordGame::Board board = MakeBoard(6, 5, {{u"CAT", 0, 0, Board::Right}});
    board.boardStatus[4][2] = 0;
    Store().AddObjectToJson("Normal-Level1", board.ToJson());
    Start(1);
    EXPECT_FALSE(Cell(4, 2).gameObject().activeSelf());
    EXPECT_EQ(Grid().m_dictionaryChar.size(), 30u);
    for (const CellKey cell : Grid().StrayCells()) {
        EXPECT_FALSE(cell.Row() == 4 && cell.Col() == 2);
        EXPECT_FALSE(cell.Row() == 0 && cell.Col() < 3) << "a word's cell";
    }
    EXPECT_EQ(Grid().StrayCells().size(), 30u - 3u - 1u);
}

TEST_F(SceneParts, TheVideoButtonAsksForAHundredGold) {
    StartSized(6, 5);
    const engine::Vector3 video = Find("GameCanvas/Props/BtVideo")->transform().position();
    AdManager& adManager = *AdManager::instance;
    adManager.goodsCount = 0;
    Down({video.x, video.y});
    Up({video.x, video.y});
    EXPECT_EQ(adManager.adsType, 0);
    EXPECT_EQ(adManager.goodsType, static_cast<int>(GoodsType::Coin));
    EXPECT_EQ(adManager.goodsCount, 100);
}

TEST_F(SceneParts, TheBookButtonShowsInThemeModeOnly) {
    StartSized(6, 5);
    EXPECT_FALSE(Find("GameCanvas/Props/BtBook")->activeSelf());
}

// ------------------------------------------------------ where the player is

struct PlaceCase {
    const char* name;
    ModeType mode;
    LevelDifficulty difficulty;
    int level;
    // What the head bar's middle shows, "%" standing for the running count ("1 / 11 found"),
    // "#" for the theme's number of levels and "@" for its name.
    const char* main;
    const char* detail;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadBarPlace : public SceneParts, public ::testing::WithParamInterface<PlaceCase> {
  protected:
    std::string Expected(const std::string& pattern, int found, int words) {
        const SearchConfig::ThemeItem* theme = Data().GetThemeItem(LevelDifficulty::Easy, 1);
        const std::pair<char, std::string> fills[] = {
            {'%', std::to_string(found) + " / " + std::to_string(words) + " found"},
            {'#', theme != nullptr ? std::to_string(theme->LevelList.size()) : ""},
            {'@', theme != nullptr ? theme->themeName : ""},
        };
        std::string out = pattern;
        for (const auto& [mark, fill] : fills) {
            if (const std::size_t at = out.find(mark); at != std::string::npos) {
                out.replace(at, 1, fill);
            }
        }
        return out;
    }
};

// The head bar's middle says where the player is in every mode, and a mode with a running
// count moves it on with each word found through the grid, past the nine words the list
// shows at a time (Pro boards hold more).
TEST_P(HeadBarPlace, ShowsWhereThePlayerIsAndCountsTheWordsFound) {
    const PlaceCase& c = GetParam();
    AddTemplates(InstallHeadBarTemplates);
    Data().SetCurrentModeType(c.mode);
    switch (c.mode) {
        case ModeType::Theme:
            Data().SetCurrentThemeLevel(c.difficulty, 1, c.level);
            break;
        case ModeType::Infinite:
            Data().SetInfiniteDifficulty(c.difficulty);
            break;
        case ModeType::Challenge:
            Data().SetChallengeLevelInfo(c.difficulty, 1);
            engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
            break;
        default:
            Data().SetCurrentNormalLevel(c.level);
            break;
    }
    Start();
    if (c.mode == ModeType::Theme) {
        ASSERT_TRUE(AwaitGeneratedBoard());
    }
    const int words = static_cast<int>(Board().wordList.size());
    const std::string label = "GameCanvas/HeadNode/LevelBg/";
    ASSERT_TRUE(Find("GameCanvas/HeadNode/LevelBg")->activeInHierarchy());
    EXPECT_EQ(TextAt(label + "Text"), Expected(c.main, 0, words));
    EXPECT_EQ(TextAt(label + "Detail"), Expected(c.detail, 0, words));
    EXPECT_TRUE(Find(label + "Detail")->activeInHierarchy());
    if (c.difficulty == LevelDifficulty::Pro) {
        ASSERT_GT(words, 9) << "more words than the list shows at a time";
    }
    for (int found = 1; found < words && found <= 10; ++found) {
        Find(static_cast<std::size_t>(found - 1));
        Frames(2);
        ASSERT_EQ(TextAt(label + "Text"), Expected(c.main, found, words)) << found;
        ASSERT_EQ(TextAt(label + "Detail"), Expected(c.detail, found, words)) << found;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HeadBarPlace,
    ::testing::Values(PlaceCase{"Normal", ModeType::Normal, LevelDifficulty::Easy, 3, "Level 3",
                                "%"},
                      PlaceCase{"Theme", ModeType::Theme, LevelDifficulty::Easy, 2, "Level 2 of 21",
                                "Little Pets"},
                      PlaceCase{"InfinitePro", ModeType::Infinite, LevelDifficulty::Pro, 0, "%",
                                "Infinite \u00B7 Pro"},
                      PlaceCase{"ChallengeMedium", ModeType::Challenge, LevelDifficulty::Medium, 0,
                                "%", "Challenge \u00B7 Medium"},
                      PlaceCase{"ChallengePro", ModeType::Challenge, LevelDifficulty::Pro, 0, "%",
                                "Challenge \u00B7 Pro"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
