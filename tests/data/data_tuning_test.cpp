/*
 * Checks two rules of DataTuning: a board size gives a difficulty only when rows and columns both
 * match, and FromJson refuses a number outside its range with a ContentError naming the field. The
 * sizes run as a parameterised test, one case at a time. The bounds test starts from a tuning that
 * is accepted and breaks one number of it per case.
 */
#include "data/data_tuning.h"

#include <gtest/gtest.h>

#include <string>

#include "data/content_error.h"
#include "tests/data/content_fixture.h"

namespace {

using L = LevelDifficulty;

struct SizeCase {
    int rows;
    int cols;
    std::optional<L> difficulty;
};

class DataTuningBoardSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DataTuningBoardSizeTest, BoardSizeGivesItsDifficulty) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(DataTuning::DifficultyOfBoardSize(c.rows, c.cols), c.difficulty);
}

// 7 by 9 is the medium size with its sides swapped, so it shows that the order of rows and columns
// matters.
INSTANTIATE_TEST_SUITE_P(Cases, DataTuningBoardSizeTest,
                         ::testing::Values(SizeCase{6, 5, L::Easy}, SizeCase{9, 7, L::Medium},
                                           SizeCase{11, 9, L::Hard}, SizeCase{13, 11, L::Pro},
                                           SizeCase{7, 9, std::nullopt},
                                           SizeCase{5, 5, std::nullopt}));

// Every number of the tuning is bounded as the finish award is: a value no designer meant (a
// font size of 0 draws every letter as a dot, a line width of 2e9 asks the window for 100 GB,
// a gift range near INT_MAX overflows the gold it pays) is refused with its place named.
TEST(DataTuningBoundsTest, EveryNumberOutsideItsRangeIsRefusedWithItsPlaceNamed) {
    const struct {
        const char* pointer;
        double value;
        const char* message;
    } cases[] = {
        {"/m_nCharFontSize/0", 0, "m_nCharFontSize[0]: must be from 8 to 200, found 0"},
        {"/m_nCharFontSize/2", -30, "m_nCharFontSize[2]: must be from 8 to 200"},
        {"/m_nCharFontSize/3", 2e9, "m_nCharFontSize[3]: must be from 8 to 200"},
        {"/m_lineWidth/1", 2e9, "m_lineWidth[1]: must be from 2 to 200, found 2000000000"},
        {"/m_lineWidth/0", 0, "m_lineWidth[0]: must be from 2 to 200"},
        {"/m_difficultyInfoList/1/maxWordsNum", 1e6, "maxWordsNum: must be from 1 to 64"},
        {"/m_hintMinusGold", 2147483647, "m_hintMinusGold: must be from 0 to 1000000"},
        {"/m_giftGoldRange/1", 2147483647, "m_giftGoldRange[1]: must be from 0 to 1000000"},
        {"/m_giftGoldRange/0", -5, "m_giftGoldRange[0]: must be from 0 to 1000000"},
        {"/m_giftHintNumber", -1, "m_giftHintNumber: must be from 0 to 1000, found -1"},
        {"/m_giftMagicNumber", 2000000000, "m_giftMagicNumber: must be from 0 to 1000"},
        {"/m_giftRemindNumber", 1001, "m_giftRemindNumber: must be from 0 to 1000"},
    };
    // Going through text gives a plain nlohmann::json to edit. The unchanged tuning has to be
    // accepted first, or the refusals below would say nothing about the edited number.
    const nlohmann::json good = nlohmann::json::parse(TestTuning().ToJson().dump());
    EXPECT_NO_THROW(DataTuning::FromJson(good, "GameData/Tuning"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json bad = good;
        // Each case edits a fresh copy, so the bad values do not add up. The cast stores an
        // integer: 2e9 becomes 2000000000, the form the message quotes.
        bad[nlohmann::json::json_pointer(c.pointer)] = static_cast<long long>(c.value);
        try {
            DataTuning::FromJson(bad, "GameData/Tuning");
            // Reached only when FromJson returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
