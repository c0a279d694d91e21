#include "platform/files/read_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/engine_fixture.h"

namespace {

// A file read whole comes back byte for byte: empty, shorter than a block,
// several blocks and a part with zero bytes and every other byte value in it.
TEST(ReadWholeFile, ReturnsEveryByteOfFilesOfAnySize) {
    enginetest::TempDir dir;
    std::string varied;
    for (int i = 0; i < 200000; ++i) {
        varied.push_back(static_cast<char>((i * 7 + i / 256) % 256));
    }
    for (const std::string& content : {std::string(), std::string("{\"a\": 1}\n"), varied}) {
        const auto file = dir.path() / "file.bin";
        enginetest::WriteFile(file, content);
        const auto read = engine::ReadWholeFile(file);
        ASSERT_TRUE(read.has_value()) << content.size();
        EXPECT_EQ(*read, content) << content.size();
    }
}

TEST(ReadWholeFile, AMissingFileGivesNothing) {
    enginetest::TempDir dir;
    EXPECT_FALSE(engine::ReadWholeFile(dir.path() / "absent.json").has_value());
}

}  // namespace
