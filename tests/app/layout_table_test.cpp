// The README's layout table is the map of the source folders: every layer and
// every folder of screens/ has its row, and a row says "(to come)" exactly while
// its folder does not exist yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = WS_SOURCE_DIR;

// Folder -> whether its row says it is still to come.
std::map<std::string, bool> LayoutRows() {
    std::istringstream readme(enginetest::ReadFile(kSource / "README.md"));
    std::map<std::string, bool> rows;
    bool inLayout = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## ")) {
            inLayout = line == "## Layout";
            continue;
        }
        // A row: | `folder/` | what lives there |
        if (!inLayout || !line.starts_with("| `")) {
            continue;
        }
        const std::size_t end = line.find("/`", 3);
        if (end == std::string::npos) {
            continue;
        }
        rows[line.substr(3, end - 3)] = line.find("(to come)") != std::string::npos;
    }
    return rows;
}

// The layers (top-level folders with a build file) and the folders of screens/.
std::set<std::string> SourceFolders() {
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSource)) {
        if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt")) {
            folders.insert(entry.path().filename().string());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "screens")) {
        if (entry.is_directory()) {
            folders.insert("screens/" + entry.path().filename().string());
        }
    }
    folders.erase("screens");  // its folders have rows of their own
    return folders;
}

TEST(LayoutTableTest, EveryFolderHasARow) {
    const std::map<std::string, bool> rows = LayoutRows();
    ASSERT_FALSE(rows.empty()) << "no layout table in README.md";
    for (const std::string& folder : SourceFolders()) {
        EXPECT_TRUE(rows.contains(folder)) << folder << "/ has no row in README.md's layout table";
    }
}

TEST(LayoutTableTest, RowsSayToComeExactlyWhileTheirFolderIsMissing) {
    for (const auto& [folder, toCome] : LayoutRows()) {
        const bool exists = fs::is_directory(kSource / folder);
        if (toCome) {
            EXPECT_FALSE(exists) << folder << "/ exists: drop \"(to come)\" from its row";
        } else {
            EXPECT_TRUE(exists) << folder << "/ has a row but no folder: mark it \"(to come)\"";
        }
    }
}

}  // namespace
