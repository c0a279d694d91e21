#include "data/mode_type.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The names are what logs and stored traces show and the option words are what
// scripts pass to --mode: both must read exactly as they always have.
TEST(ModeNames, EachModeHasItsNameAndItsOptionWord) {
    const struct {
        ModeType mode;
        std::string name;
        std::string option;
    } cases[] = {
        {ModeType::Normal, "Normal", "normal"},
        {ModeType::Theme, "Theme", "theme"},
        {ModeType::Infinite, "Infinite", "infinite"},
        {ModeType::Challenge, "Challenge", "challenge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToString(c.mode), c.name);
        EXPECT_EQ(ModeOfOption(c.option), c.mode);
    }
    EXPECT_EQ(ModeOptionList(), "normal, theme, infinite, challenge");
}

TEST(ModeNames, AnUnknownWordOrAnUnknownValueNamesNoMode) {
    for (const char* word : {"", "Normal", "sprint", "normal "}) {
        EXPECT_FALSE(ModeOfOption(word).has_value()) << '"' << word << '"';
    }
    EXPECT_EQ(ToString(static_cast<ModeType>(7)), "7");
}

}  // namespace
