#include "screens/kit/theme_badge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::ThemeBadge;

struct NameCase {
    const char* name;
    const char* sprite;
};

class ThemeBadgeByName : public testing::TestWithParam<NameCase> {};

TEST_P(ThemeBadgeByName, PicksTheBadgeOfWhatTheNameIsAbout) {
    // The fallback index would give "theme/5" to every case: the name decides.
    EXPECT_EQ(ThemeBadge::SpriteFor(GetParam().name, 5), GetParam().sprite);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ThemeBadgeByName,
    testing::Values(NameCase{"Puddle Play", "theme/1"}, NameCase{"Seaside Week", "theme/3"},
                    NameCase{"Snowy Hills", "theme/6"}, NameCase{"Music Makers", "theme/8"},
                    NameCase{"Garden Bugs", "theme/9"}, NameCase{"Little Pets", "theme/10"},
                    NameCase{"Storm Chasers", "theme/11"}, NameCase{"Baking Day", "theme/2"},
                    NameCase{"Bus Ride", "theme/4"}, NameCase{"Moon and Stars", "theme/12"},
                    NameCase{"Our Solar System", "theme/0"}, NameCase{"Bedtime", "theme/12"},
                    // Whole words only: a rainforest is not rain.
                    NameCase{"Rainforest Canopy", "theme/7"},
                    // The first word that has a badge decides, in any case.
                    NameCase{"ZOO TRIP", "theme/10"}, NameCase{"Deep Sea Explorers", "theme/3"}));

TEST(ThemeBadge, ANameWithoutSuchAWordTakesTheBadgesInTurn) {
    EXPECT_EQ(ThemeBadge::ForName("Quiet Corners"), -1);
    EXPECT_EQ(ThemeBadge::SpriteFor("Quiet Corners", 0), "theme/0");
    EXPECT_EQ(ThemeBadge::SpriteFor("Quiet Corners", 14), "theme/1");
    EXPECT_EQ(ThemeBadge::SpriteFor("", 11), "theme/11");
    EXPECT_EQ(ThemeBadge::SpriteFor("", -1), "theme/12") << "no negative sprite number";
}

}  // namespace
