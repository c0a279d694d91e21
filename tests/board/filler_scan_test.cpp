/*
 * Checks two scans of a letter grid: FindBlockedWord, which looks for a blocklisted word that uses
 * at least one filler cell, and CountReadings, which counts the places where a word can be read.
 * Both are table-driven: a struct holds one case, a parameterized test runs it, and the
 * instantiation below lists the values. The blocked-word cases share kRows and differ in whether
 * CATS counts as placed; the reading cases use a grid of their own.
 */
#include "board/filler_scan.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 5 grid; some cases mark the first four cells of the top row (CATS) as placed.
const std::vector<std::string> kRows = {"CATSX", "QODGZ", "RUGXY", "PLMNB"};

// The mask must have the shape of kRows, 4 rows of 5, so both sizes change together with that
// grid.
std::vector<std::vector<bool>> NothingPlaced() {
    return std::vector<std::vector<bool>>(4, std::vector<bool>(5, false));
}

// An expected value of nullopt means no blocked word is reported. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ScanCase {
    const char* name;
    std::vector<std::string> blocklist;
    bool firstRowPlaced;
    std::optional<std::string> expected;
};

class FillerScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FillerScanTest, FindsBlockedWordsThatUseFiller) {
    const ScanCase& scan = GetParam();
    auto placed = NothingPlaced();
    if (scan.firstRowPlaced) {
        // The X in the fifth column stays filler, which is what makes ATSX a hit while CATS is
        // not.
        placed[0] = {true, true, true, true, false};
    }
    EXPECT_EQ(WordGame::FillerScan::FindBlockedWord(kRows, placed, scan.blocklist), scan.expected);
}

// Rows and columns in the message count from 1 and give the cell of the word's first letter. GUR
// is RUG read backwards, so it starts at column 3 and goes Left. With CATS placed, neither CATS
// nor STAC is reported, because both use placed cells only.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillerScanTest,
    ::testing::Values(
        ScanCase{"RightInFiller", {"RUG"}, false, "RUG from row 3, column 1 going Right"},
        ScanCase{"LeftInFiller", {"GUR"}, false, "GUR from row 3, column 3 going Left"},
        ScanCase{"Down", {"CQR"}, false, "CQR from row 1, column 1 going Down"},
        ScanCase{"Up", {"RQC"}, false, "RQC from row 3, column 1 going Up"},
        ScanCase{"DownRight", {"COG"}, false, "COG from row 1, column 1 going DownRight"},
        ScanCase{"UpLeft", {"GOC"}, false, "GOC from row 3, column 3 going UpLeft"},
        ScanCase{"UpRight", {"PUD"}, false, "PUD from row 4, column 1 going UpRight"},
        ScanCase{"DownLeft", {"XGG"}, false, "XGG from row 1, column 5 going DownLeft"},
        ScanCase{"WordOnPlacedCellsOnly", {"CATS"}, true, std::nullopt},
        ScanCase{"PlacedWordReadBackwards", {"STAC"}, true, std::nullopt},
        ScanCase{
            "PlacedAndFillerTogether", {"ATSX"}, true, "ATSX from row 1, column 2 going Right"},
        ScanCase{
            "SameWordWhenItIsFiller", {"CATS"}, false, "CATS from row 1, column 1 going Right"},
        ScanCase{"NotOnTheGrid", {"ZEBRA"}, false, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// The count covers all eight directions, and a word that reads the same both ways over the same
// cells counts once.
struct ReadingCase {
    const char* word;
    int readings;
};

class CountReadingsTest : public ::testing::TestWithParam<ReadingCase> {};

// A 4 x 5 grid where CAT reads twice (along row 1 and down column 1), TOT is a
// palindrome read once, and GO reads in three directions from two cells.
TEST_P(CountReadingsTest, CountsEveryPlaceTheWordReads) {
    const std::vector<std::string> rows = {"CATOT", "AXGOQ", "TZZZZ", "OGZZZ"};
    EXPECT_EQ(WordGame::FillerScan::CountReadings(rows, GetParam().word), GetParam().readings)
        << GetParam().word;
}

// GO reads right and up-right from the G in row 2, and left from the G in row 4, which makes 3. XZ
// reads down and down-right from the single X, which makes 2. CATOTS has 6 letters, more than any
// line of the grid holds, so it gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, CountReadingsTest,
                         ::testing::Values(ReadingCase{"CAT", 2}, ReadingCase{"TAC", 2},
                                           ReadingCase{"TOT", 1}, ReadingCase{"GO", 3},
                                           ReadingCase{"OG", 3}, ReadingCase{"XZ", 2},
                                           ReadingCase{"CATOT", 1}, ReadingCase{"DOG", 0},
                                           ReadingCase{"CATOTS", 0}));

}  // namespace
