// The layers point down only: no source file includes a header of a layer
// above its own. The order is the list under the README's layout table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = WS_SOURCE_DIR;

// One entry a listed folder (or file stem) with the index of its layer.
struct LayerEntry {
    std::string prefix;
    int layer = 0;
};

// The indented block that follows "The layers, lowest first" in the Layout
// section: one layer a line, its folders separated by spaces.
std::vector<LayerEntry> ReadLayerOrder(const std::string& readmeText) {
    std::istringstream readme(readmeText);
    std::vector<LayerEntry> entries;
    bool inLayout = false;
    bool afterIntro = false;
    bool inBlock = false;
    int layer = 0;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## ")) {
            inLayout = line == "## Layout";
            continue;
        }
        if (!inLayout) {
            continue;
        }
        if (line.starts_with("The layers, lowest first")) {
            afterIntro = true;
            continue;
        }
        if (!afterIntro) {
            continue;
        }
        if (line.starts_with("    ")) {
            inBlock = true;
            std::istringstream words(line);
            for (std::string folder; words >> folder;) {
                entries.push_back({folder, layer});
            }
            ++layer;
        } else if (inBlock && !line.empty()) {
            break;
        }
    }
    return entries;
}

// The layer of a path relative to the source root: the longest listed prefix
// that is the path itself, a folder above it or its stem.
std::optional<int> LayerOf(const std::vector<LayerEntry>& order, const std::string& path) {
    std::optional<int> layer;
    std::size_t longest = 0;
    for (const LayerEntry& e : order) {
        const bool holds = path.starts_with(e.prefix) &&
                           (path.size() == e.prefix.size() || path[e.prefix.size()] == '/' ||
                            path[e.prefix.size()] == '.');
        if (holds && e.prefix.size() > longest) {
            longest = e.prefix.size();
            layer = e.layer;
        }
    }
    return layer;
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// The quoted includes of a file, as written.
std::vector<std::string> QuotedIncludes(const fs::path& file) {
    std::istringstream text(enginetest::ReadFile(file));
    std::vector<std::string> includes;
    for (std::string line; std::getline(text, line);) {
        const std::size_t hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line[hash] != '#') {
            continue;
        }
        const std::size_t word = line.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || line.compare(word, 7, "include") != 0) {
            continue;
        }
        const std::size_t open = line.find('"', word + 7);
        const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos) {
            includes.push_back(line.substr(open + 1, close - open - 1));
        }
    }
    return includes;
}

// Every problem found under root: an include that points up, and a source
// file in no layer.
std::vector<std::string> LayerProblems(const fs::path& root, const std::vector<LayerEntry>& order) {
    std::vector<std::string> problems;
    std::vector<std::string> tops;
    for (const LayerEntry& e : order) {
        const std::string top = e.prefix.substr(0, e.prefix.find('/'));
        if (std::find(tops.begin(), tops.end(), top) == tops.end()) {
            tops.push_back(top);
        }
    }
    for (const std::string& top : tops) {
        if (!fs::is_directory(root / top)) {
            continue;
        }
        for (auto it = fs::recursive_directory_iterator(root / top);
             it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "node_modules") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || !IsSource(it->path())) {
                continue;
            }
            const std::string file = fs::relative(it->path(), root).generic_string();
            const std::optional<int> own = LayerOf(order, file);
            if (!own) {
                problems.push_back(file + " lies in no layer");
                continue;
            }
            for (const std::string& include : QuotedIncludes(it->path())) {
                // From the root, as the build includes; else beside the file.
                fs::path target = root / include;
                if (!fs::exists(target)) {
                    target = it->path().parent_path() / include;
                }
                if (!fs::exists(target)) {
                    continue;  // a system or library header
                }
                const std::string header =
                    fs::relative(fs::weakly_canonical(target), fs::weakly_canonical(root))
                        .generic_string();
                const std::optional<int> theirs = LayerOf(order, header);
                if (theirs && *theirs > *own) {
                    problems.push_back(file + " includes " + header + ", a layer above its own");
                }
            }
        }
    }
    return problems;
}

TEST(LayerOrderTest, TheReadmeListsTheLayersAndEveryListedFolderExists) {
    const std::vector<LayerEntry> order =
        ReadLayerOrder(enginetest::ReadFile(kSource / "README.md"));
    ASSERT_GT(order.size(), 10u) << "no layer list under README.md's layout table";
    for (const LayerEntry& e : order) {
        const bool exists = fs::is_directory(kSource / e.prefix) ||
                            fs::exists(kSource / (e.prefix + ".h")) ||
                            fs::exists(kSource / (e.prefix + ".cpp"));
        EXPECT_TRUE(exists) << e.prefix << " is listed as a layer but is not in the tree";
    }
}

TEST(LayerOrderTest, NoSourceFileIncludesAHeaderOfALayerAboveItsOwn) {
    const std::vector<LayerEntry> order =
        ReadLayerOrder(enginetest::ReadFile(kSource / "README.md"));
    ASSERT_FALSE(order.empty());
    for (const std::string& problem : LayerProblems(kSource, order)) {
        ADD_FAILURE() << problem;
    }
}

// The check itself, on a small tree: an include up is caught from the root and
// from beside the file; includes down, within a layer and of system headers pass.
TEST(LayerOrderTest, TheCheckFindsAnIncludeThatPointsUp) {
    const enginetest::TempDir dir;
    const fs::path root = dir.path();
    const auto write = [&root](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        enginetest::WriteFile(root / path, text);
    };
    write("low/core/log.h", "#pragma once\n");
    write("low/core/engine.h", "#include \"low/core/log.h\"\n#include <vector>\n");
    write("low/core/engine.cpp", "#include \"engine.h\"\n#include \"low/widgets/text.h\"\n");
    write("low/widgets/text.h", "#include \"low/core/engine.h\"\n");
    write("high/screen.cpp", "  #  include \"low/widgets/text.h\"\n#include \"high/screen.h\"\n");
    write("high/screen.h", "#pragma once\n");
    write("low/core/log.cpp", "#include \"high/screen.h\"\n");
    write("stray/thing.cpp", "\n");
    const std::string readme =
        "## Layout\n\nThe layers, lowest first:\n\n"
        "    low/core/log\n    low/core\n    low/widgets\n    high stray\n\nAfter.\n";
    const std::vector<LayerEntry> order = ReadLayerOrder(readme);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(LayerOf(order, "low/core/log.cpp"), 0);
    EXPECT_EQ(LayerOf(order, "low/core/logger.cpp"), 1);
    EXPECT_EQ(LayerOf(order, "stray/thing.cpp"), 3);

    std::vector<std::string> problems = LayerProblems(root, order);
    std::sort(problems.begin(), problems.end());
    const std::vector<std::string> expected = {
        "low/core/engine.cpp includes low/widgets/text.h, a layer above its own",
        "low/core/log.cpp includes high/screen.h, a layer above its own",
    };
    EXPECT_EQ(problems, expected);

    // A folder left out of the list is reported, not passed over.
    const std::vector<LayerEntry> partial = ReadLayerOrder(
        "## Layout\n\nThe layers, lowest first:\n\n    low/core/log\n    low/widgets high stray\n");
    problems = LayerProblems(root, partial);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "low/core/engine.cpp lies in no layer"),
              problems.end());
}

}  // namespace
