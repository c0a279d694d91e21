#include "board/filler_scan.h"

#include <gtest/gtest.h>

namespace {

using Run = WordGame::FillerScan::Run;

// A 4 x 5 grid; some cases lay words over it: CATS along the top row, QODG along the second.
const std::vector<std::string> kRows = {"CATSX", "QODGZ", "RUGXY", "PLMNB"};
const Run kCats{0, 0, 0, 1, 4};
const Run kQodg{1, 0, 0, 1, 4};

struct ScanCase {
    const char* name;
    std::vector<std::string> blocklist;
    std::vector<Run> placements;
    std::optional<std::string> expected;
};

class BlockedReadTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(BlockedReadTest, FindsBlockedWordsOutsideThePlacedWords) {
    const ScanCase& scan = GetParam();
    EXPECT_EQ(WordGame::FillerScan::FindBlockedWord(kRows, scan.placements, scan.blocklist),
              scan.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedReadTest,
    ::testing::Values(
        ScanCase{"RightInFiller", {"RUG"}, {}, "RUG from row 3, column 1 going Right"},
        ScanCase{"LeftInFiller", {"GUR"}, {}, "GUR from row 3, column 3 going Left"},
        ScanCase{"Down", {"CQR"}, {}, "CQR from row 1, column 1 going Down"},
        ScanCase{"Up", {"RQC"}, {}, "RQC from row 3, column 1 going Up"},
        ScanCase{"DownRight", {"COG"}, {}, "COG from row 1, column 1 going DownRight"},
        ScanCase{"UpLeft", {"GOC"}, {}, "GOC from row 3, column 3 going UpLeft"},
        ScanCase{"UpRight", {"PUD"}, {}, "PUD from row 4, column 1 going UpRight"},
        ScanCase{"DownLeft", {"XGG"}, {}, "XGG from row 1, column 5 going DownLeft"},
        ScanCase{"ThePlacedWordItself", {"CATS"}, {kCats}, std::nullopt},
        ScanCase{"ThePlacedWordReadBackwards", {"STAC"}, {kCats}, std::nullopt},
        // BASS may hold ASS: a part of a word along its own line is the word's business.
        ScanCase{"InsideAPlacedWord", {"ATS"}, {kCats}, std::nullopt},
        ScanCase{"InsideAPlacedWordBackwards", {"TA"}, {kCats}, std::nullopt},
        ScanCase{
            "PlacedAndFillerTogether", {"ATSX"}, {kCats}, "ATSX from row 1, column 2 going Right"},
        // C and Q belong to two different words: the read lies inside neither.
        ScanCase{
            "AcrossTwoPlacedWords", {"CQ"}, {kCats, kQodg}, "CQ from row 1, column 1 going Down"},
        ScanCase{"AcrossAPlacedWordsLine",
                 {"CO"},
                 {kCats, kQodg},
                 "CO from row 1, column 1 going DownRight"},
        ScanCase{"SameWordWhenItIsFiller", {"CATS"}, {}, "CATS from row 1, column 1 going Right"},
        ScanCase{"TheFirstInRowOrder",
                 {"ZEBRA", "PLM", "RUG"},
                 {},
                 "RUG from row 3, column 1 going Right"},
        ScanCase{"NotOnTheGrid", {"ZEBRA"}, {}, std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BlockedReadTest, ReportsEveryReadOnce) {
    // TOT reads both ways over the same cells: one read. OX reads twice.
    const std::vector<std::string> rows = {"TOTX", "OXZZ"};
    const auto reads = WordGame::FillerScan::BlockedReads(rows, {}, {"TOT", "OX"});
    std::vector<std::string> described;
    for (const auto& read : reads) {
        described.push_back(read.Describe());
    }
    EXPECT_EQ(described, (std::vector<std::string>{"TOT from row 1, column 1 going Right",
                                                   "OX from row 1, column 2 going Down",
                                                   "OX from row 2, column 1 going Right"}));
}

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
