#include "data/mode_type.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The names are what logs show and what the statistics' stored keys are made of: they must
// read exactly as they always have.
TEST(ModeNames, EachModeHasItsName) {
    const struct {
        ModeType mode;
        std::string name;
    } cases[] = {
        {ModeType::Normal, "Normal"},
        {ModeType::Theme, "Theme"},
        {ModeType::Infinite, "Infinite"},
        {ModeType::Challenge, "Challenge"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.mode), c.name);
    }
}

TEST(ModeNames, AnUnknownValueIsNamedByItsNumber) {
    EXPECT_EQ(ToString(static_cast<ModeType>(7)), "7");
}

}  // namespace
