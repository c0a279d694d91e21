/*
 * Checks the nesting limit of BoundedJson and how it reports text it refuses: a discarded value
 * and, where the caller passes a string, a message. Arrays and Objects build text of an exact
 * depth for the limit test.
 */
#include "platform/json/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::BoundedJson;

std::string Arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// Wraps a plain 0 once per level, so Objects(2) is {"k":{"k":0}}; the number itself adds no depth.
std::string Objects(int depth) {
    std::string text = "0";
    for (int i = 0; i < depth; ++i) {
        text = "{\"k\":" + text + "}";
    }
    return text;
}

TEST(BoundedJson, TakesDocumentsUpToTheDepthAndRefusesOneLevelMore) {
    constexpr int kMax = BoundedJson::kMaxDepth;
    EXPECT_FALSE(BoundedJson::Parse(Arrays(kMax)).is_discarded());
    EXPECT_FALSE(BoundedJson::Parse(Objects(kMax)).is_discarded());
    // The third text mixes both kinds: kMax objects inside one array are kMax + 1 levels, so the
    // two share one count.
    for (const std::string& deep :
         {Arrays(kMax + 1), Objects(kMax + 1), "[" + Objects(kMax) + "]", Arrays(100000)}) {
        std::string error;
        EXPECT_TRUE(BoundedJson::Parse(deep, &error).is_discarded());
        EXPECT_EQ(error, "nested deeper than 32 levels");
    }
}

TEST(BoundedJson, ABoardDocumentKeepsItsKeyOrderAndBadTextSaysWhy) {
    const auto board =
        BoundedJson::Parse(R"({"rows":2,"cols":1,"words":["A"],"boardStatus":[[1],[1]]})");
    ASSERT_TRUE(board.is_object());
    // An object that sorted its keys would begin with "boardStatus" here.
    EXPECT_EQ(board.begin().key(), "rows");
    EXPECT_EQ(board["boardStatus"][1][0], 1);
    std::string error;
    EXPECT_TRUE(BoundedJson::Parse("{\"rows\":", &error).is_discarded());
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    // Found by fuzzing: a number beyond a double is reported by the parser as out of range, not
    // as a syntax error, and must not escape as an exception.
    EXPECT_TRUE(BoundedJson::Parse(R"({"rows":1e400})", &error).is_discarded());
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
}

}  // namespace
