// A first game's lessons: the hand over the first word of the first level on a fresh data
// folder, gone for good once a word is found or Skip is tapped, never on a replay; the line
// on the sentence and the book on the first Theme level.
#include <string>

#include "data/progress_keys.h"
#include "platform/engine/engine.h"
#include "play/lesson/first_lesson.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using BoardT = WordGame::Board;
// The root of the lesson's own objects. The Skip button and the sentence line hang under Props
// instead, so the tests check separately that those are gone.
constexpr const char* kLesson = "GameCanvas/FirstLesson";

class Lesson : public PlayTest {
  protected:
    // CAT along the top row, DOG down the last column.
    void StartFirstLevel() {
        Data().SetCurrentNormalLevel(1);
        Store().AddObjectToJson(
            "Normal-Level1",
            MakeBoard(6, 5, {{u"CAT", 0, 0, BoardT::Right}, {u"DOG", 1, 4, BoardT::Down}})
                .ToJson());
        Start();
    }
    // Null when no lesson runs and also when the lesson is a line of text, so Fingertip, which
    // dereferences it, may be called only while the hand exists.
    engine::GameObject* Hand() const { return Find(std::string(kLesson) + "/Hand"); }
    // A glow that does not exist counts as unlit, just like one that is switched off.
    bool Lit(int letter) const {
        const engine::GameObject* g = Find(std::string(kLesson) + "/Glow" + std::to_string(letter));
        return g != nullptr && g->activeSelf();
    }
    // Where the hand's fingertip points.
    engine::Vector2 Fingertip() const {
        // The fingertip lies 10 units below the top edge of the hand's picture. With the centre at
        // y 0 and a height of 100 it is at y 40.
        const engine::Vector2 c = Hand()->transform().worldCenter();
        return {c.x, c.y + Hand()->transform().worldSize().y / 2 - 10};
    }
    // Half a unit of slack on each axis leaves room for rounding in the hand's place.
    static void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }
};

TEST_F(Lesson, TheHandDragsOverTheFirstWordAndWaitsUntilThePlayerFindsOne) {
    StartFirstLevel();
    ASSERT_NE(Find(kLesson), nullptr) << "a fresh data folder's first level";
    ASSERT_NE(Hand(), nullptr);
    ExpectNear(Fingertip(), Cell(0, 0).transform().worldCenter());
    EXPECT_FALSE(Lit(0)) << "nothing lit before the hand moves";
    // CAT has three letters, so halfway through the drag the hand is over the A: glows 0 and 1 are
    // lit and 2 is not.
    Wait(FirstLesson::kAppearSeconds + FirstLesson::kDragSeconds / 2);
    EXPECT_TRUE(Lit(0));
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2)) << "the letters light as the hand passes them";
    // The extra tenth of a second carries the time past the end of the drag and into the rest on
    // the T.
    Wait(FirstLesson::kDragSeconds / 2 + 0.1f);
    ExpectNear(Fingertip(), Cell(0, 2).transform().worldCenter());
    EXPECT_TRUE(Lit(2));
    Wait(FirstLesson::kRestSeconds / 2);
    SCOPED_TRACE("it waits at the end");
    ExpectNear(Fingertip(), Cell(0, 2).transform().worldCenter());

    // The drag takes DOG, not the CAT the hand is showing, which proves that the lesson does not
    // insist on its own word.
    Down(CellPoint(1, 4));
    EXPECT_FALSE(Hand()->activeSelf()) << "a finger on the board has it to itself";
    Move(CellPoint(3, 4));
    Up(CellPoint(3, 4));
    Frames(1);
    EXPECT_EQ(Find(kLesson), nullptr) << "any word found ends it";
    EXPECT_EQ(Find("GameCanvas/Props/" + std::string(FirstLesson::kSkipName)), nullptr);
    EXPECT_EQ(SavedInt(ProgressKeys::kDragLessonDone), 1) << "on disk at once";

    // The same first level is started again after the restart, so only the saved flag can keep the
    // lesson away.
    Restart();
    StartFirstLevel();
    EXPECT_EQ(Find(kLesson), nullptr) << "never again, on the same level either";
}

TEST_F(Lesson, SkipEndsItWithOneTapForGood) {
    StartFirstLevel();
    ASSERT_NE(Find(kLesson), nullptr);
    Press("GameCanvas/Props/" + std::string(FirstLesson::kSkipName));
    Frames(1);
    EXPECT_EQ(Find(kLesson), nullptr);
    EXPECT_EQ(SavedInt(ProgressKeys::kDragLessonDone), 1);
    // Skip ends the lesson without finding a word for the player.
    EXPECT_EQ(Board().foundedWords.Size(), 0u);
}

TEST_F(Lesson, AReplayedFirstLevelOrALaterOneShowsNone) {
    // Level 1 with level 4 next to do is a replay; level 2 with level 2 next is new to the player
    // but is not the first level.
    const struct {
        int current;
        int todo;
    } cases[] = {{1, 4}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        Data().SetNormalTodoLevel(c.todo);
        Data().SetCurrentNormalLevel(c.current);
        Start();
        EXPECT_EQ(Find(kLesson), nullptr);
        Restart();
    }
    // The flag is still unset, so it cannot be what held the lesson back in either case.
    EXPECT_EQ(SavedInt(ProgressKeys::kDragLessonDone), 0) << "nothing was shown, nothing ended";
}

TEST_F(Lesson, TheFirstThemeLevelSaysWhatTheSentenceAndTheBookAreUntilTapped) {
    Data().SetCurrentModeType(ModeType::Theme);
    Data().SetCurrentThemeLevel(LevelDifficulty::Easy, 1, 1);
    Start(1);
    ASSERT_TRUE(AwaitGeneratedBoard());
    ASSERT_NE(Find(kLesson), nullptr);
    EXPECT_EQ(Hand(), nullptr) << "a line, not the hand";
    const std::string line = "GameCanvas/Props/" + std::string(FirstLesson::kLineName);
    EXPECT_EQ(TextAt(line), FirstLesson::kLineText);
    Press(line);
    Frames(1);
    EXPECT_EQ(Find(kLesson), nullptr);
    EXPECT_EQ(Find(line), nullptr);
    EXPECT_EQ(SavedInt(ProgressKeys::kSentenceLessonDone), 1);
    // The two lessons keep separate flags, so ending this one must not use up the hand's lesson.
    EXPECT_EQ(SavedInt(ProgressKeys::kDragLessonDone), 0) << "the first level's stays to come";
}

}  // namespace
