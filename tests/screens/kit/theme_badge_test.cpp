#include "screens/kit/theme_badge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/art/recipe_book.h"

namespace {

using kit::ThemeBadge;

struct NameCase {
    const char* name;
    int badge;
};

class ThemeBadgeByName : public testing::TestWithParam<NameCase> {};

// A name outside the table of known themes: the first word with a badge decides.
TEST_P(ThemeBadgeByName, PicksTheBadgeOfWhatTheNameIsAbout) {
    EXPECT_EQ(ThemeBadge::ForName(GetParam().name), GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(Names, ThemeBadgeByName,
                         testing::Values(NameCase{"Puddle Jumping", 1}, NameCase{"Harbour Cats", 3},
                                         NameCase{"Winter Sports", 6}, NameCase{"Music Hall", 8},
                                         NameCase{"Storm Warning", 11}, NameCase{"Moon Walk", 12},
                                         // Whole words only: a rainforest is not rain.
                                         NameCase{"Rainforest Walks", 7},
                                         // The first word that has a badge decides, in any case.
                                         NameCase{"ZOO TRIP", 10}, NameCase{"Quiet Corners", -1}));

using Names = std::vector<std::string>;

// Every badge is a recipe, and a known theme's fitting badges are its row.
TEST(ThemeBadge, EveryBadgeHasAPictureAndAKnownThemeKeepsItsRow) {
    ASSERT_EQ(ThemeBadge::Count(), static_cast<int>(art::RecipeBook::ThemeBadgeCount()));
    for (int b = 0; b < ThemeBadge::Count(); ++b) {
        EXPECT_TRUE(art::RecipeBook::Find(ThemeBadge::Sprite(b)).has_value()) << b;
    }
    const std::vector<int> fitting = ThemeBadge::Fitting("Little Pets");
    ASSERT_FALSE(fitting.empty());
    EXPECT_EQ(ThemeBadge::Fitting("little pets"), fitting) << "any case";
    EXPECT_EQ(ThemeBadge::Fitting("Quiet Corners"), std::vector<int>{});
    EXPECT_EQ(ThemeBadge::Sprite(-1), ThemeBadge::Sprite(ThemeBadge::Count() - 1))
        << "no negative sprite number";
}

TEST(ThemeBadge, AThemeWhoseBestBadgeIsTakenGetsItsNextAndAnEarlierOneMovesOver) {
    // Both want the moon first; "Bedtime" moves to its next so the two differ.
    const Names both = {"Bedtime", "Moon and Stars"};
    const std::vector<int> badges = ThemeBadge::ForThemes(both);
    EXPECT_NE(badges[0], badges[1]);
    for (std::size_t i = 0; i < both.size(); ++i) {
        const std::vector<int> fitting = ThemeBadge::Fitting(both[i]);
        EXPECT_NE(std::find(fitting.begin(), fitting.end(), badges[i]), fitting.end()) << both[i];
    }
}

TEST(ThemeBadge, NamesWithoutAFittingBadgeTakeFreeOnesAndRepeatOnlyWhenAllAreTaken) {
    // Three themes that share one fitting badge, and unknown names.
    const Names names = {"Storm Warning", "Storm Watch", "Quiet Corners", "Quiet Rooms"};
    const std::vector<int> badges = ThemeBadge::ForThemes(names);
    EXPECT_EQ(badges[0], 11) << "the first keeps its fitting badge";
    EXPECT_EQ(std::set<int>(badges.begin(), badges.end()).size(), names.size());
    // More themes than badges: every badge used, then they repeat.
    const Names many(static_cast<std::size_t>(ThemeBadge::Count()) + 2, "Quiet Corners");
    const std::vector<int> more = ThemeBadge::ForThemes(many);
    EXPECT_EQ(std::set<int>(more.begin(), more.end()).size(),
              static_cast<std::size_t>(ThemeBadge::Count()));
}

}  // namespace
