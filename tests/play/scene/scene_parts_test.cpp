// The parts of the game scene around the grid: the prop buttons' prices and
// counts, the layout of the taller grids, the video offer, the book button.
#include "ads/ad_manager.h"
#include "data/data_manager.h"
#include "play/game/game_controller.h"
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

}  // namespace
