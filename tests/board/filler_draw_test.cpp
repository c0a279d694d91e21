#include "board/filler_draw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "board/board.h"
#include "board/filler_scan.h"

namespace WordGame {
namespace {

using ::testing::HasSubstr;

// A board of `rows` whose placed words are given by their runs; every other cell is filler.
Board MakeBoard(const std::vector<std::u16string>& rows,
                const std::vector<std::pair<std::u16string, FillerScan::Run>>& words) {
    Board board;
    board.rowCount = static_cast<int32_t>(rows.size());
    board.colCount = static_cast<int32_t>(rows.front().size());
    for (const auto& row : rows) {
        board.boardChars.emplace_back(row.begin(), row.end());
        board.boardStatus.emplace_back(row.size(), 1);
    }
    for (const auto& [word, run] : words) {
        board.wordList.push_back(word);
        board.hintList.push_back(0);
        board.wordPlacementList.push_back({word, Position(run.row, run.col), run.dRow, run.dCol});
    }
    return board;
}

TEST(FillerLettersTest, DrawsEachLetterByItsWeight) {
    const FillerLetters letters(u"ABC", {3, 1, 0});
    RandomSource random(7);
    std::map<char16_t, int> counts;
    for (int i = 0; i < 4000; ++i) {
        ++counts[letters.Draw(random)];
    }
    EXPECT_EQ(counts[u'C'], 0);
    // About 3000 and 1000.
    EXPECT_GT(counts[u'A'], 2700);
    EXPECT_LT(counts[u'A'], 3300);
    EXPECT_EQ(counts[u'A'] + counts[u'B'], 4000);
}

TEST(FillerLettersTest, WithoutWeightsEveryLetterComesUp) {
    const FillerLetters letters(u"XYZ");
    RandomSource random(3);
    std::map<char16_t, int> counts;
    for (int i = 0; i < 300; ++i) {
        ++counts[letters.Draw(random)];
    }
    EXPECT_EQ(counts.size(), 3u);
    for (const auto& [letter, count] : counts) {
        EXPECT_GT(count, 60) << static_cast<int>(letter);
    }
}

TEST(FillerLettersTest, RefusesWeightsThatCannotDraw) {
    const std::vector<std::pair<std::u16string, std::vector<int32_t>>> cases = {
        {u"AB", {1}}, {u"AB", {1, -1}}, {u"AB", {0, 0}}};
    for (const auto& [letters, weights] : cases) {
        EXPECT_THROW(FillerLetters(letters, weights), std::invalid_argument) << weights.size();
    }
}

// ABC along the top of a 3 x 3 grid; six filler cells of X and Y, where XXX and YYY are
// likely in the two free rows.
Board TopRowBoard() {
    return MakeBoard({u"ABC", u"...", u"..."}, {{u"ABC", {0, 0, 0, 1, 3}}});
}

TEST(FillerDrawTest, MendsTheFillerUntilNoBlockedWordReads) {
    const std::vector<std::string> blocked = {"XXX", "YYY"};
    const FillerLetters letters(u"XY");
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Board board = TopRowBoard();
        RandomSource random(seed);
        EXPECT_EQ(FillerDraw::Fill(board, letters, blocked, random), std::nullopt) << seed;
        EXPECT_EQ(FillerDraw::Fault(board, blocked), std::nullopt) << seed;
        EXPECT_EQ(std::u16string(board.boardChars[0].begin(), board.boardChars[0].end()), u"ABC");
        for (size_t r = 1; r < 3; ++r) {
            for (const char16_t letter : board.boardChars[r]) {
                EXPECT_TRUE(letter == u'X' || letter == u'Y') << seed;
            }
        }
    }
}

TEST(FillerDrawTest, MendsTheFillerUntilEachWordReadsOnce) {
    // AB is likely to read again in filler of A, B and Z.
    const FillerLetters letters(u"ABZ");
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Board board = MakeBoard({u"AB..", u"....", u"...."}, {{u"AB", {0, 0, 0, 1, 2}}});
        RandomSource random(seed);
        EXPECT_EQ(FillerDraw::Fill(board, letters, {}, random), std::nullopt) << seed;
        EXPECT_EQ(FillerScan::CountReadings(FillerScan::Rows(board), "AB"), 1) << seed;
    }
}

TEST(FillerDrawTest, NamesAReadAcrossTheWordsThatNoFillerCanMend) {
    // CAT above DOG: CD reads down the first column over the letters of both words.
    Board board =
        MakeBoard({u"CAT", u"DOG", u"..."}, {{u"CAT", {0, 0, 0, 1, 3}}, {u"DOG", {1, 0, 0, 1, 3}}});
    RandomSource random(1);
    const auto fault = FillerDraw::Fill(board, FillerLetters(u"Z"), {"CD"}, random);
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, HasSubstr("CD from row 1, column 1 going Down across the letters of "
                                  "its words"));
}

TEST(FillerDrawTest, NamesTheLastFaultWhenTheRoundsRunOut) {
    // Z is the only letter and ZZ is blocked: no draw can mend the two free cells.
    Board board = MakeBoard({u"AB", u".."}, {{u"AB", {0, 0, 0, 1, 2}}});
    RandomSource random(1);
    const auto fault = FillerDraw::Fill(board, FillerLetters(u"Z"), {"ZZ"}, random);
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, HasSubstr("spells the blocked word ZZ"));
}

TEST(FillerDrawTest, AWordReadAgainOverItsOwnLettersIsAFaultToo) {
    // CAT, placed on the second row, can also be read inside CATS: a layout fault.
    const Board board =
        MakeBoard({u"CATS", u"CATZ"}, {{u"CATS", {0, 0, 0, 1, 4}}, {u"CAT", {1, 0, 0, 1, 3}}});
    const auto fault = FillerDraw::Fault(board, {});
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, HasSubstr("CAT reads in"));
}

}  // namespace
}  // namespace WordGame
