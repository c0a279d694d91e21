// What the player sees of a selection: which cells a drag selects, the link
// lines of found words with their colours in turn, the word preview and the
// word list above the grid.
#include "board/text_codec.h"
#include "data/data_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/link/link_line_ctrl.h"
#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using WordGame::Board;

// The parent of the link lines. Found words come first in the order found, and the line for the
// current or next selection is the last child.
constexpr const char* kLines = "GameCanvas/GridArea/CharPart/LinkLinePart";

class Lines : public PlayTest {
  protected:
    // A 6 x 5 board: CAT along row 0, DOG down column 4, OWL up-left from (5, 4).
    void StartBoard() {
        Data().SetCurrentNormalLevel(1);
        const WordGame::Board board = MakeBoard(6, 5,
                                                {{u"CAT", 0, 0, Board::Right},
                                                 {u"DOG", 1, 4, Board::Down},
                                                 {u"OWL", 5, 4, Board::UpLeft}});
        Store().AddObjectToJson("Normal-Level1", board.ToJson());
        Start();
    }
    // Dereferences without a check, so the index must be below the child count; the tests assert
    // that count first where it matters.
    engine::GameObject& Line(int i) const { return *Find(kLines)->GetChild(i); }
    std::string SpriteOf(int i) const {
        return Line(i).GetComponent<engine::Image>()->sprite().name;
    }
    // The line's start in the grid's units, from a cell's centre.
    engine::Vector3 StartOf(int i) const { return Line(i).transform().localPosition(); }
    engine::Vector3 CentreOf(int r, int c) const { return Cell(r, c).transform().localPosition(); }
};

TEST_F(Lines, AFoundWordKeepsItsLineOverItsCellsAndTheNextTakesTheNextColour) {
    StartBoard();
    // A cell's width stands for the distance between neighbouring centres in all the lengths
    // below.
    const float pitch = Cell(0, 0).transform().size().x;
    const float width = static_cast<float>(Data().m_lineWidth[0]);
    ASSERT_GT(pitch, 0);

    Drag(0, 0, 0, 2);
    // One line for CAT and a fresh one ready for the next selection.
    ASSERT_EQ(Find(kLines)->childCount(), 2);
    EXPECT_EQ(SpriteOf(0), "line/0");
    EXPECT_FLOAT_EQ(Line(0).transform().localEulerAngles().z, 0);
    // The line begins half a cell before the first centre and spans whole cells. With a pitch of
    // 100 it starts 50 to the left of the C's centre and is 300 long.
    EXPECT_FLOAT_EQ(StartOf(0).x, CentreOf(0, 0).x - pitch / 2);
    EXPECT_FLOAT_EQ(StartOf(0).y, CentreOf(0, 0).y);
    EXPECT_EQ(Line(0).transform().size(), (engine::Vector2{3 * pitch, width}));

    Drag(3, 4, 1, 4);  // DOG read upwards
    ASSERT_EQ(Find(kLines)->childCount(), 3);
    EXPECT_EQ(SpriteOf(1), "line/1");
    // The angle follows the drag, not the way the word was placed: DOG lies downwards, but dragged
    // from its G it points up, at 90 degrees.
    EXPECT_FLOAT_EQ(Line(1).transform().localEulerAngles().z, 90);
    EXPECT_FLOAT_EQ(StartOf(1).y, CentreOf(3, 4).y - pitch / 2) << "from the lower edge";
    EXPECT_EQ(Line(1).transform().size(), (engine::Vector2{3 * pitch, width}));

    Drag(5, 4, 3, 2);  // OWL up-left
    EXPECT_EQ(SpriteOf(2), "line/2");
    EXPECT_FLOAT_EQ(Line(2).transform().localEulerAngles().z, 135);
    // A diagonal line ends short of its end cells' corners, its round ends within the cells.
    const float reach = std::sqrt(2.0f) * (pitch / 2 - width / 2) + width / 2;
    // The line points up-left, so its start is pushed right and down from the O's centre. With a
    // pitch of 100 and a width of 40, reach is about 62.4, short of the 70.7 to the cell's corner,
    // and each axis moves by about 44.1.
    EXPECT_NEAR(StartOf(2).x, CentreOf(5, 4).x + reach / std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(StartOf(2).y, CentreOf(5, 4).y - reach / std::sqrt(2.0f), 1e-3f);
    // Two diagonal steps between the end centres plus the reach at both ends: with the same
    // numbers, 282.8 + 124.9, about 407.7.
    EXPECT_NEAR(Line(2).transform().size().x, 2 * pitch * std::sqrt(2.0f) + 2 * reach, 1e-3f);
}

TEST_F(Lines, AWrongWordLeavesTheCurrentLineAtNothingInTheSameColour) {
    StartBoard();
    Down(CellPoint(2, 0));
    Move(CellPoint(2, 2));
    // Held by reference across the lift, to show that this same line shrinks to nothing and is
    // reused rather than replaced.
    engine::GameObject& current = Line(0);
    EXPECT_GT(current.transform().size().x, 0);
    Up(CellPoint(2, 2));
    EXPECT_EQ(current.transform().size().x, 0);
    EXPECT_EQ(Find(kLines)->childCount(), 1);
    Drag(0, 0, 0, 2);
    EXPECT_EQ(SpriteOf(0), "line/0") << "the wrong word used no colour";
}

TEST_F(Lines, AResumedBoardRedrawsItsFoundWordsInTurnWithTheirSounds) {
    StartBoard();
    Drag(0, 0, 0, 2);
    Drag(1, 4, 3, 4);
    Restart();
    // Start alone, not StartBoard: the board and its found words must come from what was saved,
    // and writing the level again would wipe that out.
    Start();
    ASSERT_EQ(Grid().GetFoundWordCount(), 2);
    ASSERT_EQ(Find(kLines)->childCount(), 3);
    EXPECT_EQ(SpriteOf(0), "line/0");
    EXPECT_EQ(SpriteOf(1), "line/1");
    EXPECT_EQ(SpriteOf(2), "line/2") << "the current line";
    // Redrawn from the D down to the G, so the angle is -90, where an upward drag would give 90.
    EXPECT_EQ(Line(1).transform().localEulerAngles().z, -90);
    EXPECT_TRUE(Cell(2, 4).GetIsClicked());
    // Counts the chimes among the recorded effects; one is expected for each of the two words
    // redrawn.
    int chimes = 0;
    for (const std::string& play : Effects()) {
        chimes += play == "Play:WordRight" ? 1 : 0;
    }
    EXPECT_EQ(chimes, 2);
}

TEST_F(Lines, ThePreviewShowsTheLettersAndFollowsTheirWidth) {
    StartBoard();
    WordPreview& preview = *Grid().m_wordPreview;
    EXPECT_FALSE(preview.gameObject().activeSelf());
    Down(CellPoint(0, 0));
    EXPECT_TRUE(preview.gameObject().activeSelf());
    // Read before a frame has passed, while the preview still has its starting size. The width
    // fitted to the text comes with the next frame, so the Frames call below must stay after this
    // check.
    EXPECT_EQ(preview.transform().size(), (engine::Vector2{65, 44}));
    EXPECT_EQ(preview.m_textWord->text(), "C");
    Frames(1);
    // The fitted width is the text's own width plus 40. The one-letter value is kept to show that
    // three letters make the preview wider.
    const float one = preview.m_textWord->preferredWidth() + 40;
    EXPECT_FLOAT_EQ(preview.transform().size().x, one);
    Move(CellPoint(0, 2));
    Frames(1);
    EXPECT_EQ(preview.m_textWord->text(), "CAT");
    EXPECT_FLOAT_EQ(preview.transform().size().x, preview.m_textWord->preferredWidth() + 40);
    EXPECT_GT(preview.transform().size().x, one);
    Up(CellPoint(0, 2));
    EXPECT_FALSE(preview.gameObject().activeSelf());
}

// Drags on a 13 x 11 board, with the selection read while the finger is
// still down.
class Snapping : public PlayTest {
  protected:
    // Replaces the usual StartBoard, so each test here begins with the scene running. ZEBRA lies
    // along the bottom row, and no drag in these tests selects it.
    void SetUp() override {
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson("Normal-Level1",
                                MakeBoard(13, 11, {{u"ZEBRA", 12, 0, Board::Right}}).ToJson());
        Start();
    }
    // Lists the cells in the order they were selected, starting cell first, so comparisons check
    // the direction of the run as well as its cells.
    std::vector<CellKey> Selected() const {
        std::vector<CellKey> out;
        for (const auto& cell : RayGetCharInfo::instance->m_clickedChars) {
            out.emplace_back(cell->m_rowNum, cell->m_colNum);
        }
        return out;
    }
    static std::vector<CellKey> Keys(std::vector<std::pair<int, int>> cells) {
        std::vector<CellKey> out;
        for (auto [r, c] : cells) {
            out.emplace_back(r, c);
        }
        return out;
    }
};

TEST_F(Snapping, EachDragSelectsItsSnappedRun) {
    struct Case {
        std::pair<int, int> from;
        std::pair<int, int> to;
        std::vector<std::pair<int, int>> cells;
    };
    // A lean of one cell in three stays straight, one in two turns diagonal. In these diagonal
    // cases the column distance sets the number of steps: (0,0) to (1,2) takes two and ends on
    // (2,2), (0,0) to (2,1) takes one. From (10,0) to (12,4) it would be four, but row 12 is the
    // last, so the run stops after two.
    const std::vector<Case> cases = {
        {{2, 2}, {2, 5}, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {{5, 5}, {3, 5}, {{5, 5}, {4, 5}, {3, 5}}},
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {{5, 0}, {4, 3}, {{5, 0}, {5, 1}, {5, 2}, {5, 3}}},
        {{0, 0}, {1, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {2, 1}, {{0, 0}, {1, 1}}},
        {{10, 0}, {12, 4}, {{10, 0}, {11, 1}, {12, 2}}},
        {{4, 4}, {4, 4}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        Down(CellPoint(c.from.first, c.from.second));
        // A single jump to the end point, with no stops between: the cells in the middle must come
        // from the start and the end alone.
        Move(CellPoint(c.to.first, c.to.second));
        EXPECT_EQ(Selected(), Keys(c.cells))
            << c.from.first << "," << c.from.second << " to " << c.to.first << "," << c.to.second;
        // The lift comes after the check and closes the selection, so the next case begins with a
        // new one.
        Up(CellPoint(c.to.first, c.to.second));
    }
}

TEST_F(Snapping, AFingerThatLeavesTheGridKeepsTheLastSelection) {
    Down(CellPoint(6, 7));
    Move(CellPoint(6, 10));
    const engine::Vector2 edge = CellPoint(6, 10);
    Move({edge.x + 200, edge.y});  // beyond the card
    EXPECT_EQ(Selected(), Keys({{6, 7}, {6, 8}, {6, 9}, {6, 10}}));
    // Moving up while outside would turn the run if the point still counted; the selection must
    // not follow it.
    Move({edge.x + 200, edge.y - 300});
    EXPECT_EQ(Selected(), Keys({{6, 7}, {6, 8}, {6, 9}, {6, 10}}));
    Up({edge.x + 200, edge.y - 300});
    EXPECT_FALSE(RayGetCharInfo::instance->m_gameIsRunning) << "a lift off the grid still ends it";
}

// The point lies exactly midway between columns 3 and 4. The run reaches column 4, the farther one
// from the start, giving five cells rather than four.
TEST_F(Snapping, AFingerOnTheEdgeBetweenTwoCellsTakesTheOneInFront) {
    Down(CellPoint(2, 0));
    const engine::Vector2 a = CellPoint(2, 3);
    const engine::Vector2 b = CellPoint(2, 4);
    Move((a + b) * 0.5f);
    EXPECT_EQ(Selected(), Keys({{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    Up((a + b) * 0.5f);
}

TEST_F(Snapping, ATouchThatStartsOffTheCellsStartsNothing) {
    const engine::Vector2 corner = CellPoint(0, 0);
    Down({corner.x - 60, corner.y + 60});  // on the card's margin
    // Passing over cells later does not make up for the start: a selection begins only where the
    // finger goes down.
    Move(CellPoint(0, 3));
    EXPECT_FALSE(RayGetCharInfo::instance->m_gameIsRunning);
    EXPECT_TRUE(Selected().empty());
    Up(CellPoint(0, 3));
    // A touch that begins on a prop button starts nothing either.
    const engine::Vector3 hint = Find("GameCanvas/Props/BtHint")->transform().position();
    Down({hint.x, hint.y});
    Move(CellPoint(12, 0));
    EXPECT_FALSE(RayGetCharInfo::instance->m_gameIsRunning);
    Up(CellPoint(12, 0));
}

// The word list of the title part on a board of twelve words.
class WordList : public PlayTest {
  protected:
    static constexpr const char* kList = "GameCanvas/TitlePartNode/NormalTitlePart/WordList";
    // The words take rows 0 to 11 in list order, each from column 0, so the index given to Find
    // matches the order in the list. The longest has seven letters and fits the eleven columns.
    void SetUp() override {
        const char16_t* words[] = {u"ALPHA", u"BRAVO", u"CHARLIE", u"DELTA",  u"ECHO", u"FOXTROT",
                                   u"GOLF",  u"HOTEL", u"INDIA",   u"JULIET", u"KILO", u"LIMA"};
        std::vector<Placed> placed;
        for (int i = 0; i < 12; ++i) {
            placed.push_back({words[i], i, 0, Board::Right});
        }
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson("Normal-Level1", MakeBoard(13, 11, placed).ToJson());
        Start();
    }
    // A slot's object bears the name of the word it shows, so the children's names in order give
    // the list slot by slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& child : Find(kList)->children()) {
            out.push_back(child->name());
        }
        return out;
    }
    // False also for a word that has no slot, so a false answer alone does not prove that the word
    // is on show.
    bool Struck(const std::string& word) const {
        engine::GameObject* line = Find(std::string(kList) + "/" + word + "/Text/ImgLine");
        return line != nullptr && line->activeInHierarchy();
    }
};

TEST_F(WordList, NineSlotsWhoseFreedPlacesTakeWordsTenToTwelveThenStrikes) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Shown(), (Names{"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF",
                              "HOTEL", "INDIA"}));
    Find(0);
    Find(1, true);
    Find(2);
    // The three found words held slots 0 to 2, and words ten to twelve move into those same
    // places; the other six do not shift.
    EXPECT_EQ(Shown(), (Names{"JULIET", "KILO", "LIMA", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL",
                              "INDIA"}));
    EXPECT_EQ(TextAt(std::string(kList) + "/JULIET"), "JULIET");
    // All twelve words have now been on show and none is left to take the slot, so DELTA keeps its
    // place and is struck through.
    Find(3);
    EXPECT_TRUE(Struck("DELTA"));
    Find(10);  // KILO, shown in a freed slot
    EXPECT_TRUE(Struck("KILO"));
    EXPECT_FALSE(Struck("ECHO"));
}

}  // namespace
