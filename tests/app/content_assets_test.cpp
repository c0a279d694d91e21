// The program on content with one asset taken away, emptied or of the wrong shape: a missing
// content asset leaves its part of the game empty and the rest plays on; content that cannot
// be read ends the run with a status other than 0 and the reason, in a script run and with
// --first-frame-only.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/platform/temp_dir.h"

namespace {

using apptest::RunResult;

struct Asset {
    const char* path;  // under the content folder, without ".json"
    bool required;
};

constexpr Asset kAssets[] = {
    {"Asset/ThemeItem", false},       {"Asset/SentenceItem", false},
    {"GameData/InfiniteData", false}, {"GameData/ChallengeData", false},
    {"GameData/NormalData", false},   {"GameData/Tuning", true},
    {"GameData/BlockList", false},
};

// From home into every mode and back, then home again with its four mode buttons.
constexpr const char* kEveryMode =
    "frames 5\n"
    "expect Canvas/Modes/BtNormal active\n"
    "expect Canvas/Modes/BtTheme active\n"
    "expect Canvas/Modes/BtInfinite active\n"
    "expect Canvas/Modes/BtChallenge active\n"
    "press Canvas/Modes/BtChallenge\nframes 30\nback\nframes 30\n"
    "press Canvas/Modes/BtInfinite\nframes 30\nback\nframes 30\n"
    "press Canvas/Modes/BtNormal\nframes 60\nback\nframes 30\nback\nframes 60\n"
    "press Canvas/Modes/BtTheme\nframes 60\nback\nframes 60\n"
    "expect Canvas/Modes/BtNormal active\n"
    "expect Canvas/Modes/BtChallenge active\n"
    "quit\n";

class ContentAssets : public ::testing::Test {
  protected:
    ContentAssets() {
        std::filesystem::copy(WS_CONTENT_DIR, content(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path content() const { return dir.path() / "content"; }
    std::filesystem::path File(const Asset& asset) const {
        return content() / (std::string(asset.path) + ".json");
    }

    RunResult Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--data-dir", (dir.path() / "data").string(),
                                         "--content-dir", content().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return apptest::RunProgram(dir.path(), std::move(args));
    }
    RunResult Play(const std::string& script) {
        enginetest::WriteFile(dir.path() / "script.txt", script);
        return Run({"--script", (dir.path() / "script.txt").string()});
    }

    enginetest::TempDir dir;
};

TEST_F(ContentAssets, EachMissingContentAssetLeavesItsPartEmptyAndEveryModeButtonAtHome) {
    for (const Asset& asset : kAssets) {
        if (asset.required) {
            continue;
        }
        SCOPED_TRACE(asset.path);
        const std::string text = enginetest::ReadFile(File(asset));
        std::filesystem::remove(File(asset));
        const RunResult r = Play(kEveryMode);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
        if (std::string(asset.path) != "GameData/BlockList") {
            EXPECT_NE(r.err.find("Content asset missing: " + std::string(asset.path)),
                      std::string::npos)
                << r.err;
        }
        enginetest::WriteFile(File(asset), text);
        std::filesystem::remove_all(dir.path() / "data");
    }
}

// An asset that is there but cannot be read, whichever it is: the run ends at once, with the
// asset named, in a script run and in a start that draws one frame.
TEST_F(ContentAssets, AnAssetThatCannotBeReadEndsTheRunWithItsReasonAndAFailingStatus) {
    struct Damage {
        const char* name;
        const char* text;  // null: the file is removed
    };
    const Damage damages[] = {
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"a field of the wrong kind", "{\"NormalList\": 5, \"EasyTheme\": 5, \"m_lineWidth\": 5}"},
        {"missing", nullptr},
    };
    for (const Asset& asset : kAssets) {
        const std::string text = enginetest::ReadFile(File(asset));
        for (const Damage& damage : damages) {
            if (damage.text == nullptr && !asset.required) {
                continue;  // a missing content asset is not a fault
            }
            SCOPED_TRACE(std::string(asset.path) + ", " + damage.name);
            if (damage.text == nullptr) {
                std::filesystem::remove(File(asset));
            } else {
                enginetest::WriteFile(File(asset), damage.text);
            }
            for (const std::vector<std::string>& how :
                 {std::vector<std::string>{"--first-frame-only"},
                  std::vector<std::string>{"--script", "-"}}) {
                const RunResult r = how.front() == "--script" ? Play("frames 5\nquit\n") : Run(how);
                EXPECT_NE(r.status, 0) << how.front() << "\n" << r.err;
                EXPECT_NE(
                    r.err.find(std::string("wordsearch: content cannot be read: ") + asset.path),
                    std::string::npos)
                    << how.front() << "\n"
                    << r.err;
            }
            enginetest::WriteFile(File(asset), text);
        }
    }
}

}  // namespace
