// The grid played by keys: the cursor ring, a selection started, stretched and ended by keys
// (snapping as a drag does), Escape dropping a selection before it is the return key.
#include <string>

#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using BoardT = WordGame::Board;

class KeyPlay : public PlayTest {
  protected:
    // A 6 x 5 board: CAT along row 0, DOG down column 4, OWL up-left from (5, 4).
    void StartBoard() {
        Data().SetCurrentNormalLevel(1);
        const BoardT board = MakeBoard(6, 5,
                                       {{u"CAT", 0, 0, BoardT::Right},
                                        {u"DOG", 1, 4, BoardT::Down},
                                        {u"OWL", 5, 4, BoardT::UpLeft}});
        Store().AddObjectToJson("Normal-Level1", board.ToJson());
        Start();
    }
    static RayGetCharInfo& Ray() { return *RayGetCharInfo::instance; }
    bool Found(const std::u16string& word) const { return Board().foundedWords.Contains(word); }
    engine::GameObject* Ring() const {
        return Find("GameCanvas/GridArea/CharPart/Chars/KeyCursor");
    }
};

TEST_F(KeyPlay, TheCursorStartsTopLeftAndStaysOnTheGrid) {
    StartBoard();
    ASSERT_NE(Ring(), nullptr);
    EXPECT_EQ(Ray().keyCursor(), CellKey(0, 0));
    EXPECT_EQ(Ring()->transform().localPosition(), Cell(0, 0).transform().localPosition());
    EXPECT_EQ(Ring()->transform().size(), Cell(0, 0).transform().size());

    Key("Up");
    Key("Left");
    EXPECT_EQ(Ray().keyCursor(), CellKey(0, 0)) << "the edges hold it";
    Key("Right", 9);
    Key("Down", 9);
    EXPECT_EQ(Ray().keyCursor(), CellKey(5, 4));
    EXPECT_EQ(Ring()->transform().localPosition(), Cell(5, 4).transform().localPosition());
    EXPECT_FALSE(Ray().m_gameIsRunning) << "arrows alone select nothing";
}

TEST_F(KeyPlay, ASelectionByKeysIsJudgedAsADragIncludingADiagonal) {
    StartBoard();
    // CAT: start, two steps right, end.
    Key("Return");
    EXPECT_TRUE(Ray().keySelecting());
    Key("Right", 2);
    EXPECT_EQ(Ray().m_linkWord, u"CAT");
    Key("space");
    EXPECT_TRUE(Found(u"CAT"));
    EXPECT_FALSE(Ray().m_gameIsRunning);

    // OWL from (5, 4): Left then Up is a diagonal step, snapped as a drag's.
    Key("Right", 2);
    Key("Down", 5);
    Key("Return");
    Key("Left");
    EXPECT_EQ(Ray().m_linkWord, u"OQ") << "a straight run to the left first";
    Key("Up");
    EXPECT_EQ(Ray().m_linkWord, u"OW");
    Key("Left");
    Key("Up");
    EXPECT_EQ(Ray().m_linkWord, u"OWL");
    Key("Return");
    EXPECT_TRUE(Found(u"OWL"));

    // A wrong word finds nothing and leaves the board as it was.
    Key("Return");
    Key("Down");
    Key("Return");
    EXPECT_EQ(Board().foundedWords.Size(), 2u);
}

TEST_F(KeyPlay, EscapeDropsASelectionAndOnlyThenIsTheReturnKey) {
    StartBoard();
    Key("Return");
    Key("Right", 2);
    Key("Escape");
    EXPECT_FALSE(engine->input().GetReturnDown()) << "the Escape went to the selection";
    EXPECT_FALSE(Ray().m_gameIsRunning);
    EXPECT_FALSE(Found(u"CAT")) << "a dropped selection is not judged";
    EXPECT_TRUE(Ray().m_linkWord.empty());

    Key("Escape");
    EXPECT_TRUE(engine->input().GetReturnDown()) << "with no selection it is the return key";
}

TEST_F(KeyPlay, AFingerOnTheGridTakesOverFromAKeySelection) {
    StartBoard();
    Key("Return");
    Key("Down", 3);
    Drag(0, 0, 0, 2);
    EXPECT_TRUE(Found(u"CAT"));
    EXPECT_FALSE(Ray().m_gameIsRunning);
    Key("Right");
    EXPECT_EQ(Ray().keyCursor(), CellKey(3, 1)) << "the cursor stayed where the keys left it";
}

}  // namespace
