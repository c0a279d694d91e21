// The game scene on a canvas turned on its side: the grid fills the height
// beside a column of the head bar, the word panel and the props; a turn in
// the middle of a level keeps the board and a drag in progress; the letters
// of a Pro board stand far enough apart to touch on a phone held sideways.
#include "data/progress_keys.h"
#include "platform/prefs/pref_store.h"
#include "play/game/game_controller.h"
#include "play/game/game_layout.h"
#include "play/head/head_node_view.h"
#include "tests/platform/on_canvas.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using engine::Vector2;
using WordGame::Board;

constexpr Vector2 kPhoneUpright{390, 844};
constexpr Vector2 kPhoneSideways{844, 390};

class Landscape : public PlayTest {
  protected:
    Landscape() { AddTemplates(InstallHeadBarTemplates); }
    // A Normal level on a board of rows x cols with two words.
    void StartBoard(int rows, int cols) {
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson(
            "Normal-Level1",
            MakeBoard(rows, cols, {{u"CAT", 0, 0, Board::Right}, {u"DOG", 2, 1, Board::Down}})
                .ToJson());
        Start(3);
    }
    void Turn(Vector2 window) {
        backend->SetWindowSize(window);
        Frames(2);
    }
    // How far apart neighbouring letters are on the window, in window points
    // (a browser's CSS pixels).
    float LetterSpacing() const {
        const Vector2 a = engine->WorldToScreen(CellPoint(0, 0));
        const Vector2 b = engine->WorldToScreen(CellPoint(0, 1));
        return (b - a).Length();
    }
    static std::string OffScreen() { return enginetest::OffCanvas(*engine::Engine::TryCurrent()); }
};

// The goal is for a phone held sideways: a Pro board's letters at least 24
// points apart (16.5 on the upright canvas letterboxed in the same window).
TEST_F(Landscape, AProBoardsLettersStandFarEnoughApartOnAPhoneHeldSideways) {
    StartBoard(13, 11);
    struct Case {
        Vector2 window;
        float atLeast;
    };
    const Case cases[] = {{kPhoneSideways, 24}, {{1024, 768}, 38}, {kPhoneUpright, 24}};
    for (const Case& c : cases) {
        Turn(c.window);
        EXPECT_GE(LetterSpacing(), c.atLeast) << c.window.x << " x " << c.window.y;
        EXPECT_EQ(OffScreen(), "") << c.window.x << " x " << c.window.y;
    }
}

// On its side the grid takes the left half and the column the right; every
// part of the scene stays on the canvas, and turning back restores the
// upright places.
TEST_F(Landscape, TheGridAndTheColumnStandSideBySideAndTurnBack) {
    for (const Vector2 size : {Vector2{6, 5}, Vector2{9, 7}, Vector2{11, 9}, Vector2{13, 11}}) {
        StartBoard(static_cast<int>(size.x), static_cast<int>(size.y));
        const Vector2 gridUpright = Grid().transform().worldCenter();
        const Vector2 titleUpright = Find("GameCanvas/TitlePartNode")->transform().worldCenter();
        Turn(kPhoneSideways);
        const engine::Transform& card = Find("GameCanvas/GridArea/CharPart/Card")->transform();
        EXPECT_LT(card.worldCenter().x + card.worldSize().x / 2, 0) << "the grid on the left half";
        EXPECT_GT(card.worldSize().y, 600) << "the grid fills the height";
        for (const char* part : {"GameCanvas/Props/BtHint", "GameCanvas/HeadNode/CoinBg",
                                 "GameCanvas/HeadNode/BtReturn"}) {
            const engine::GameObject* o = Find(part);
            ASSERT_NE(o, nullptr) << part;
            EXPECT_GT(o->transform().worldCenter().x, 0) << part << " on the right half";
        }
        EXPECT_EQ(OffScreen(), "") << size.x << " x " << size.y;
        Turn(kPhoneUpright);
        EXPECT_EQ(Grid().transform().worldCenter(), gridUpright);
        EXPECT_EQ(Find("GameCanvas/TitlePartNode")->transform().worldCenter(), titleUpright);
        EXPECT_EQ(Find("GameCanvas/GridArea")->transform().localScale().x, 1);
        EXPECT_EQ(OffScreen(), "") << size.x << " x " << size.y;
        Restart();
        AddTemplates(InstallHeadBarTemplates);
    }
}

// A turn in the middle of a level rebuilds nothing: the found words, the
// letters and a drag in progress carry on, and the drag finds its word on
// the turned canvas.
TEST_F(Landscape, ATurnDuringALevelKeepsTheBoardAndTheDragInProgress) {
    StartBoard(13, 11);
    Find(0);
    ASSERT_TRUE(Board().foundedWords.Contains(u"CAT"));
    const CharPart* grid = &Grid();
    const GameController* game = GameController::instance.get();
    const std::string letters = TextAt("GameCanvas/GridArea/CharPart/Chars/Char_2_1");

    Down(CellPoint(2, 1));
    Move(CellPoint(3, 1));
    const std::string linked = TextAt("GameCanvas/GridArea/CharPart/WordPreview/Text");
    EXPECT_EQ(linked, "DO");
    Turn(kPhoneSideways);
    EXPECT_EQ(&Grid(), grid);
    EXPECT_EQ(GameController::instance.get(), game);
    EXPECT_EQ(TextAt("GameCanvas/GridArea/CharPart/WordPreview/Text"), linked);
    EXPECT_TRUE(Board().foundedWords.Contains(u"CAT"));
    EXPECT_EQ(TextAt("GameCanvas/GridArea/CharPart/Chars/Char_2_1"), letters);
    Move(CellPoint(4, 1));
    Up(CellPoint(4, 1));
    EXPECT_TRUE(Board().foundedWords.Contains(u"DOG"));

    Turn(kPhoneUpright);
    EXPECT_EQ(Board().foundedWords.Size(), 2u);
    EXPECT_EQ(&Grid(), grid);
}

// The level's settlement opened on a phone held sideways lies on the canvas,
// and stays whole through a turn upright and back.
TEST_F(Landscape, TheSettlementLiesOnTheCanvasThroughTurns) {
    StartBoard(9, 7);
    Turn(kPhoneSideways);
    FinishLevel();
    Wait(3);
    ASSERT_NE(Find("AccountDialog"), nullptr);
    for (const Vector2 window : {kPhoneSideways, kPhoneUpright, Vector2{1024, 768}}) {
        Turn(window);
        Wait(1);
        EXPECT_EQ(OffScreen(), "") << window.x << " x " << window.y;
    }
}

// A Theme level's parts (the book button, the sentence panel) and a
// Challenge level's clock lie on the canvas on its side.
TEST_F(Landscape, ThemeAndChallengeLevelsLieOnTheCanvasOnItsSide) {
    Data().SetCurrentModeType(ModeType::Theme);
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 1);
    Start(1);
    ASSERT_TRUE(AwaitGeneratedBoard());
    Turn(kPhoneSideways);
    Wait(1);
    EXPECT_TRUE(Find("GameCanvas/Props/BtBook")->activeInHierarchy());
    EXPECT_EQ(OffScreen(), "") << "theme";

    Restart();
    AddTemplates(InstallHeadBarTemplates);
    Data().SetCurrentModeType(ModeType::Challenge);
    Data().SetChallengeLevelInfo(LevelDifficulty::Pro, 1);
    engine->prefs().SetInt(ProgressKeys::kChallengeIndex, 1);
    Start(3);
    Turn(kPhoneSideways);
    Wait(1);
    EXPECT_EQ(OffScreen(), "") << "challenge";
}

// The head bar over half the canvas has less room for where the player is: the label
// narrows to the room between the buttons and the gold, so a theme's "Level 1 of 21" over
// its name never runs under the gold chip, and turning back gives the upright width again.
TEST_F(Landscape, TheHeadBarsLabelKeepsClearOfTheButtonsAndTheGold) {
    Data().SetCurrentModeType(ModeType::Theme);
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 1);
    Start(1);
    ASSERT_TRUE(AwaitGeneratedBoard());
    const auto span = [](const char* path) {
        const engine::Transform& t = Find(path)->transform();
        return std::pair{t.worldCenter().x - t.worldSize().x / 2,
                         t.worldCenter().x + t.worldSize().x / 2};
    };
    const float uprightWidth =
        span("GameCanvas/HeadNode/LevelBg").second - span("GameCanvas/HeadNode/LevelBg").first;
    Turn(kPhoneSideways);
    ASSERT_TRUE(Find("GameCanvas/HeadNode/LevelBg")->activeInHierarchy());
    for (const char* line :
         {"GameCanvas/HeadNode/LevelBg/Text", "GameCanvas/HeadNode/LevelBg/Detail"}) {
        EXPECT_LE(span(line).second, span("GameCanvas/HeadNode/CoinBg").first) << line;
        EXPECT_GE(span(line).first, span("GameCanvas/HeadNode/BtSetting").second) << line;
    }
    Turn({450, 800});
    EXPECT_FLOAT_EQ(
        span("GameCanvas/HeadNode/LevelBg").second - span("GameCanvas/HeadNode/LevelBg").first,
        uprightWidth);
}

}  // namespace
