// The theme map's numbers: theme places in parts, closed labels and prices,
// the level row's position, chest places and the accordion moves.
#include "screens/theme_map/theme_rules.h"

#include <gtest/gtest.h>

namespace {

// Themes count from 1, parts and positions from 0, with three themes to a part: theme 8 gives (8 -
// 1) / 3 = 2 and (8 - 1) % 3 = 1.
TEST(ThemeRulesTest, ThemeNumbersAndPlacesInPartsAgree) {
    EXPECT_EQ(ThemeRules::PartOf(1), 0);
    EXPECT_EQ(ThemeRules::PartOf(3), 0);
    EXPECT_EQ(ThemeRules::PartOf(4), 1);
    EXPECT_EQ(ThemeRules::PartOf(8), 2);
    EXPECT_EQ(ThemeRules::PositionOf(1), 0);
    EXPECT_EQ(ThemeRules::PositionOf(8), 1);
    EXPECT_EQ(ThemeRules::PositionOf(9), 2);
    // ThemeNumber must undo the other two: part 2, position 1 gives 2 * 3 + 1 + 1 = 8.
    for (int t = 1; t <= 60; ++t) {
        EXPECT_EQ(ThemeRules::ThemeNumber(ThemeRules::PartOf(t), ThemeRules::PositionOf(t)), t);
    }
}

// The cases sit on the borders between the groups: 4 is still open from the start, 5 needs a
// level, 14 is the last that does and 15 the first with a price. The level labels fit 5 * (theme -
// 4), so theme 7 gives 15.
TEST(ThemeRulesTest, ClosedThemesShowTheLevelOrThePriceThatOpensThem) {
    struct Case {
        int theme;
        ThemeRules::Opening opening;
        const char* label;
    };
    const Case cases[] = {
        {1, ThemeRules::Opening::FromStart, ""},
        {4, ThemeRules::Opening::FromStart, ""},
        {5, ThemeRules::Opening::ByNormalLevel, "Level 5"},
        {7, ThemeRules::Opening::ByNormalLevel, "Level 15"},
        {14, ThemeRules::Opening::ByNormalLevel, "Level 50"},
        {15, ThemeRules::Opening::ByPurchase, "200"},
        {20, ThemeRules::Opening::ByPurchase, "300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThemeRules::OpeningOf(c.theme), c.opening) << c.theme;
        EXPECT_EQ(ThemeRules::ClosedLabel(c.theme), c.label) << c.theme;
    }
}

// Arguments are the current level and the number of levels. The row stays at 0 for the first four
// levels, then moves left by 80 a place until it rests at its end.
TEST(ThemeRulesTest, TheLevelRowKeepsTheCurrentLevelInView) {
    EXPECT_EQ(ThemeRules::LevelRowX(3, 20), 0);
    EXPECT_EQ(ThemeRules::LevelRowX(4, 20), 0);
    EXPECT_EQ(ThemeRules::LevelRowX(5, 20), 320 - 80 * 5);
    // This is 320 - 80 * 13: level 12 counts as place 13, which fits a chest taking a place after
    // level 10.
    EXPECT_EQ(ThemeRules::LevelRowX(12, 20), -720);
    EXPECT_EQ(ThemeRules::LevelRowX(15, 20), 320 - 80 * 16);
    EXPECT_EQ(ThemeRules::LevelRowX(16, 20), 160 - 1600);  // within the last four: the row's end
    EXPECT_EQ(ThemeRules::LevelRowX(17, 20), -1440);
    EXPECT_EQ(ThemeRules::LevelRowX(21, 20), -1440);  // every level done
    // A row this short has nothing to scroll.
    EXPECT_EQ(ThemeRules::LevelRowX(1, 2), 0);
}

// A level's button has child index level - 1, so its chest goes in at index level, plus one for
// each chest before it: 8, 16 + 1 = 17, 24 + 2 = 26.
TEST(ThemeRulesTest, ChestsGoRightAfterTheButtonOfTheirLevel) {
    EXPECT_EQ(ThemeRules::ChestChildIndices({10, 20}), (std::vector<int>{10, 21}));
    EXPECT_EQ(ThemeRules::ChestChildIndices({8, 16, 24}), (std::vector<int>{8, 17, 26}));
    EXPECT_TRUE(ThemeRules::ChestChildIndices({}).empty());
}

// A Move holds a vertical distance and a duration in seconds. An open part is 70 taller than a
// closed one, so a part between the two changing ones shifts by 70, while one that changes height
// has its centre shifted by half of that, 35.
TEST(ThemeRulesTest, OtherPartsMakeRoomAsTheChosenPartGrows) {
    using Move = ThemeRules::Move;
    // Theme 8 (part 2) chosen while part 0 was open.
    EXPECT_EQ(ThemeRules::ChosenPartMove(2, 0), 35);
    EXPECT_EQ(ThemeRules::OtherPartMove(1, 2, 0), (Move{70, 0.225f}));
    EXPECT_EQ(ThemeRules::OtherPartMove(0, 2, 0), (Move{35, 0}));
    EXPECT_EQ(ThemeRules::OtherPartMove(3, 2, 0), (Move{}));
    EXPECT_EQ(ThemeRules::OtherPartMove(4, 2, 0), (Move{}));
    // Then theme 2 (part 0) chosen while part 2 was open.
    EXPECT_EQ(ThemeRules::ChosenPartMove(0, 2), -35);
    EXPECT_EQ(ThemeRules::OtherPartMove(1, 0, 2), (Move{-70, 0.225f}));
    // The part that closes has its top pushed down 70 and loses 70 of height, which leaves its
    // centre 35 lower.
    EXPECT_EQ(ThemeRules::OtherPartMove(2, 0, 2), (Move{-35, 0.2f}));
    EXPECT_EQ(ThemeRules::OtherPartMove(3, 0, 2), (Move{}));
    // The same part again: nothing moves.
    EXPECT_EQ(ThemeRules::ChosenPartMove(1, 1), 0);
    EXPECT_EQ(ThemeRules::OtherPartMove(0, 1, 1), (Move{}));
    EXPECT_EQ(ThemeRules::OtherPartMove(2, 1, 1), (Move{}));
}

// Tries all 36 pairs, including choosing the part already open. For previous 0 and chosen 2, part
// 1 starts centred at -320 - 125 = -445 and moves 70 to -375, where its top meets part 0's new
// bottom at -250.
TEST(ThemeRulesTest, EveryChoiceKeepsThePartsStackedWithoutGapOrOverlap) {
    // Parts 250 tall stacked downwards, the open one 320: after any choice,
    // each part's bottom meets the next one's top.
    constexpr int kParts = 6;
    for (int previous = 0; previous < kParts; ++previous) {
        for (int chosen = 0; chosen < kParts; ++chosen) {
            float top = 0;
            float centres[kParts];
            for (int i = 0; i < kParts; ++i) {
                // The starting layout has the previous part open; the check further down uses the
                // chosen one.
                const float h = i == previous ? 320.0f : 250.0f;
                centres[i] = top - h / 2;
                top -= h;
            }
            for (int i = 0; i < kParts; ++i) {
                // Only the distances count here, so this proves the layout after the moves have
                // ended and not the positions on the way.
                centres[i] += i == chosen ? ThemeRules::ChosenPartMove(chosen, previous)
                                          : ThemeRules::OtherPartMove(i, chosen, previous).dy;
            }
            float expectedTop = 0;
            for (int i = 0; i < kParts; ++i) {
                const float h = i == chosen ? 320.0f : 250.0f;
                // Comparing each top with the summed heights above it catches gaps and overlaps
                // alike, and also a stack that has drifted as a whole.
                EXPECT_FLOAT_EQ(centres[i] + h / 2, expectedTop)
                    << "part " << i << ", chosen " << chosen << ", previous " << previous;
                expectedTop -= h;
            }
        }
    }
}

}  // namespace
