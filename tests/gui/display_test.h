#pragma once

#include <gtest/gtest.h>

#include "tests/gui/xvfb_display.h"

namespace guitest {

// A test that needs the virtual display: it skips, saying why, without one.
template <class Base = ::testing::Test>
class DisplayTest : public Base {
  protected:
    void SetUp() override {
        std::string why;
        if (!SharedDisplay(why)) {
            GTEST_SKIP() << "no virtual display, gui test not run: " << why;
        }
    }
};

}  // namespace guitest
