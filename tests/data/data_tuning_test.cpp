/*
 * Checks which board sizes stand for a difficulty, with rows given before columns: 9x7 is Medium,
 * but the turned board 7x9 gives nothing.
 */
#include "data/data_tuning.h"

#include <gtest/gtest.h>

namespace {

using L = LevelDifficulty;

struct SizeCase {
    int rows;
    int cols;
    // Empty when the size fits no difficulty; here no earlier result is carried over.
    std::optional<L> difficulty;
};

class DataTuningBoardSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DataTuningBoardSizeTest, BoardSizeGivesItsDifficulty) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(DataTuning::DifficultyOfBoardSize(c.rows, c.cols), c.difficulty);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataTuningBoardSizeTest,
                         ::testing::Values(SizeCase{6, 5, L::Easy}, SizeCase{9, 7, L::Medium},
                                           SizeCase{11, 9, L::Hard}, SizeCase{13, 11, L::Pro},
                                           SizeCase{7, 9, std::nullopt},
                                           SizeCase{5, 5, std::nullopt}));

}  // namespace
