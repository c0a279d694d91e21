// The mode table: the word --mode takes for each mode, the rules it makes, and the level each
// mode's entry leaves for the game scene, read back as the scene reads it.
#include "play/modes/mode_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/data_manager.h"
#include "data/player_progress.h"
#include "tests/data/data_fixture.h"

namespace {

using L = LevelDifficulty;

// The option words are what scripts pass to --mode: they must read exactly as they always
// have, and each must make the rules of its mode.
TEST(ModeTable, EachModeHasItsOptionWordAndItsRules) {
    const struct {
        ModeType mode;
        std::string option;
    } cases[] = {
        {ModeType::Normal, "normal"},
        {ModeType::Theme, "theme"},
        {ModeType::Infinite, "infinite"},
        {ModeType::Challenge, "challenge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const ModeRecord* row = ModeTable::FindOption(c.option);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mode, c.mode);
        EXPECT_EQ(ModeTable::Find(c.mode), row);
        EXPECT_EQ(row->make()->mode(), c.mode);
        EXPECT_EQ(ModeRules::For(c.mode)->mode(), c.mode);
    }
    EXPECT_EQ(ModeTable::OptionList(), "normal, theme, infinite, challenge");
}

// A row copied for a new mode and left with another's number or word would make one mode
// unreachable.
TEST(ModeTable, NumbersAndWordsAreEachTheirModesAlone) {
    std::set<int> numbers;
    std::set<std::string> words;
    for (const ModeRecord& row : ModeTable::All()) {
        EXPECT_TRUE(numbers.insert(static_cast<int>(row.mode)).second) << ToString(row.mode);
        EXPECT_TRUE(words.insert(row.option).second) << row.option;
        EXPECT_EQ(row.make()->mode(), row.mode) << row.option;
    }
}

TEST(ModeTable, AnUnknownWordOrValueNamesNoMode) {
    for (const char* word : {"", "Normal", "sprint", "normal "}) {
        EXPECT_EQ(ModeTable::FindOption(word), nullptr) << '"' << word << '"';
    }
    EXPECT_EQ(ModeTable::Find(static_cast<ModeType>(7)), nullptr);
    EXPECT_EQ(ModeRules::For(static_cast<ModeType>(7))->mode(), ModeType::Normal);
}

void ExpectChoice(const LevelChoice& got, const LevelChoice& want) {
    EXPECT_EQ(got.mode, want.mode);
    EXPECT_EQ(got.difficulty, want.difficulty);
    EXPECT_EQ(got.themeId, want.themeId);
    EXPECT_EQ(got.level, want.level);
}

// What each mode's entry leaves, read back through the mode's rules as the game scene reads
// it; then a level the scene names next, kept the same way.
TEST(ModeTable, EachEntryLeavesTheLevelItNamesForTheGameScene) {
    const struct {
        ModeType mode;
        LevelRequest request;
        LevelChoice read;
        LevelChoice next;
    } cases[] = {
        {ModeType::Normal,
         {std::nullopt, 0, 4},
         {ModeType::Normal, L::Easy, 1, 4},
         {ModeType::Normal, L::Easy, 1, 5}},
        {ModeType::Theme,
         {L::Hard, 3, 2},
         {ModeType::Theme, L::Hard, 3, 2},
         {ModeType::Theme, L::Hard, 3, 3}},
        {ModeType::Theme, {}, {ModeType::Theme, L::Easy, 1, 1}, {ModeType::Theme, L::Pro, 2, 1}},
        {ModeType::Infinite,
         {L::Pro},
         {ModeType::Infinite, L::Pro},
         {ModeType::Infinite, L::Medium}},
        {ModeType::Infinite, {}, {ModeType::Infinite, L::Easy}, {ModeType::Infinite, L::Hard}},
        {ModeType::Challenge,
         {L::Hard, 0, 5},
         {ModeType::Challenge, L::Hard, 1, 5},
         {ModeType::Challenge, L::Easy, 1, 6}},
        {ModeType::Challenge,
         {},
         {ModeType::Challenge, L::Medium, 1, 0},
         {ModeType::Challenge, L::Pro, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        DataTest t;
        DataManager& data = *t.dm;
        ASSERT_TRUE(ModeTable::Enter(c.mode, c.request, data));
        EXPECT_EQ(data.CurrentModeType(), c.mode);
        const auto rules = ModeRules::For(c.mode);
        ExpectChoice(rules->CurrentChoice(data), c.read);
        rules->Remember(c.next, data);
        ExpectChoice(rules->CurrentChoice(data), c.next);
    }
}

TEST(ModeTable, AChallengeAskedForBecomesTheDaysPuzzle) {
    DataTest t;
    ASSERT_TRUE(ModeTable::Enter(ModeType::Challenge, {L::Medium, 0, 6}, *t.dm));
    EXPECT_EQ(t.dm->progress().ChallengeIndex(), 6);
    EXPECT_FALSE(ModeTable::Enter(static_cast<ModeType>(7), {}, *t.dm));
    EXPECT_EQ(t.dm->CurrentModeType(), ModeType::Challenge) << "an unknown mode changes nothing";
}

}  // namespace
