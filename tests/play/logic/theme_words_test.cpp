/*
 * Checks how a theme's words are picked for a board: grouped by length, dealt in turns from the
 * shortest group up, and given back in capitals.
 */
#include "play/game/theme_words.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::u16string>;

TEST(ThemeWords, DealsOneWordOfEachLengthPerTurn) {
    EXPECT_EQ(ThemeWords::Select({"aaa", "bbb", "ccc", "ddddd", "eeeee", "fffffff"}, 6, 10),
              (Words{u"AAA", u"DDDDD", u"FFFFFFF", u"BBB", u"EEEEE", u"CCC"}));
}

TEST(ThemeWords, SkipsWordsTooLongAndStopsAtTheCap) {
    const std::vector<std::string> words = {"sand",   "surf",   "tide",       "wave",
                                            "seabed", "shells", "sandcastle", "lighthouses"};
    // Lengths 4, 4, 4, 4, 6, 6, 10, 11 with at most ten letters: the 11-letter
    // word is skipped.
    EXPECT_EQ(ThemeWords::Select(words, 5, 10),
              (Words{u"SAND", u"SEABED", u"SANDCASTLE", u"SURF", u"SHELLS"}));
    // At nine letters SANDCASTLE, with ten, drops out too, so the second turn ends at four words
    // and a third begins with TIDE.
    EXPECT_EQ(ThemeWords::Select(words, 5, 9),
              (Words{u"SAND", u"SEABED", u"SURF", u"SHELLS", u"TIDE"}));
}

TEST(ThemeWords, FewerWordsThanTheCapGivesThemAll) {
    EXPECT_EQ(ThemeWords::Select({"sun", "sky"}, 5, 5), (Words{u"SUN", u"SKY"}));
    EXPECT_TRUE(ThemeWords::Select({}, 5, 5).empty());
}

}  // namespace
