// How pointer events reach the selection: presses and lifts that share a
// frame, and a second finger resting on the grid while the first selects.
#include <string>
#include <vector>

#include "board/text_codec.h"
#include "platform/ui/text.h"
#include "play/link/ray_get_char_info.h"
#include "play/link/word_preview.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using engine::PointerEvent;
using WordGame::Board;
using Kind = PointerEvent::Kind;

// A 6 x 5 board: CAT along row 0, DOG down column 4, Q elsewhere.
class TouchSteps : public PlayTest {
  protected:
    void SetUp() override {
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson(
            "Normal-Level1",
            MakeBoard(6, 5, {{u"CAT", 0, 0, Board::Right}, {u"DOG", 1, 4, Board::Down}}).ToJson());
        Start();
    }
    // One pointer event at a cell's centre, for a finger or the mouse.
    PointerEvent At(Kind kind, int row, int col, int pointer = engine::kMouse) const {
        return {kind, pointer, engine->WorldToScreen(CellPoint(row, col))};
    }
    // Every event arrives before the one frame that sees them.
    void Frame(const std::vector<PointerEvent>& events) {
        for (const PointerEvent& e : events) {
            engine->InjectPointer(e);
        }
        Frames(1);
    }
    bool Selecting() const { return RayGetCharInfo::instance->m_gameIsRunning; }
    bool White(int row, int col) const {
        return Cell(row, col).m_charText->color() == engine::Color::White();
    }
    // The press in progress began on C: carrying it to T and lifting finds CAT.
    void FinishCatFromItsStart() {
        ASSERT_TRUE(Selecting());
        EXPECT_EQ(RayGetCharInfo::instance->m_startInfo, CellKey(0, 0));
        Move(CellPoint(0, 2));
        Up(CellPoint(0, 2));
        EXPECT_TRUE(Board().foundedWords.Contains(u"CAT"));
    }
    bool PreviewShown() const { return Grid().m_wordPreview->gameObject().activeSelf(); }
};

// Taps quicker than a frame (a touchpad's tap-to-click, a synthetic click, a
// tap during a long frame) deliver a press and its lift together.
TEST_F(TouchSteps, APressAndItsLiftInOneFrameEndTheSelectionAtOnce) {
    struct Case {
        const char* name;
        std::vector<PointerEvent> events;
    };
    const std::vector<Case> cases = {
        {"tap", {At(Kind::Down, 3, 1), At(Kind::Up, 3, 1)}},
        {"tap with a slide", {At(Kind::Down, 3, 1), At(Kind::Move, 3, 3), At(Kind::Up, 3, 3)}},
        {"finger tap", {At(Kind::Down, 2, 2, 0), At(Kind::Up, 2, 2, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame(c.events);
        EXPECT_FALSE(Selecting());
        EXPECT_FALSE(White(3, 1));
        EXPECT_FALSE(White(2, 2));
        EXPECT_FALSE(PreviewShown());
        EXPECT_TRUE(RayGetCharInfo::instance->m_linkWord.empty());
    }
    // The next drag starts from its own cell and judges its own word.
    Drag(0, 0, 0, 2);
    EXPECT_TRUE(Board().foundedWords.Contains(u"CAT"));
    EXPECT_TRUE(Logged("LastWord---CAT"));
    EXPECT_FALSE(Selecting());
}

TEST_F(TouchSteps, ALiftAndTheNextPressInOneFrameJudgeTheOldSelectionAndStartANewOne) {
    Down(CellPoint(1, 4));
    Move(CellPoint(3, 4));
    // DOG is lifted and the finger comes down on C within one frame.
    Frame({At(Kind::Up, 3, 4), At(Kind::Down, 0, 0)});
    EXPECT_TRUE(Board().foundedWords.Contains(u"DOG"));
    FinishCatFromItsStart();
}

TEST_F(TouchSteps, ATapFollowedByAPressInOneFrameKeepsThePressGoing) {
    Frame({At(Kind::Down, 4, 0), At(Kind::Up, 4, 0), At(Kind::Down, 0, 0)});
    FinishCatFromItsStart();
}

// The finger that went down first lifts while a second rests on the grid and
// touches again: it takes the first finger index back, so it drives the
// press, and the selection must follow it rather than the resting finger.
TEST_F(TouchSteps, TheSelectionFollowsTheFingerThatPressedNotTheOneResting) {
    Frame({At(Kind::Down, 5, 0, 0)});
    Frame({At(Kind::Down, 4, 2, 1)});  // the thumb rests on a Q
    Frame({At(Kind::Up, 5, 0, 0)});
    EXPECT_FALSE(Board().foundedWords.Contains(u"Q"));

    Frame({At(Kind::Down, 0, 0, 0)});
    ASSERT_EQ(engine->input().touchCount(), 2);
    ASSERT_TRUE(Selecting());
    EXPECT_EQ(RayGetCharInfo::instance->m_startInfo, CellKey(0, 0));
    Frame({At(Kind::Move, 0, 1, 0), At(Kind::Move, 3, 2, 1)});  // the thumb shifts too
    Frame({At(Kind::Move, 0, 2, 0)});
    EXPECT_EQ(WordGame::TextCodec::ToUtf8(RayGetCharInfo::instance->m_linkWord), "CAT");
    Frame({At(Kind::Up, 0, 2, 0)});
    EXPECT_TRUE(Board().foundedWords.Contains(u"CAT"));
    EXPECT_FALSE(Selecting());
    Frame({At(Kind::Up, 3, 2, 1)});
}

}  // namespace
