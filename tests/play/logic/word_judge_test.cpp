/*
 * Checks how a selected string is judged against a board's word list, read in both directions, and
 * when the list counts as finished. BoardOf makes a board with words only, no grid, and the tests
 * mark words as found by adding them to foundedWords.
 */
#include "play/selection/word_judge.h"

#include <gtest/gtest.h>

namespace {

using Verdict = WordJudge::Verdict;

WordGame::Board BoardOf(std::vector<std::u16string> words) {
    WordGame::Board board;
    board.wordList = std::move(words);
    // One zero for each word keeps the hint list as long as the word list.
    board.hintList.assign(board.wordList.size(), 0);
    return board;
}

TEST(WordJudge, ReadsForwardsAndBackwardsAndRecordsTheListSpelling) {
    const WordGame::Board board = BoardOf({u"OTTER", u"STONE"});
    EXPECT_EQ(WordJudge::Judge(board, u"OTTER").verdict, Verdict::Right);
    const auto backwards = WordJudge::Judge(board, u"ENOTS");
    EXPECT_EQ(backwards.verdict, Verdict::Right);
    EXPECT_EQ(backwards.word, u"STONE");
}

TEST(WordJudge, NoListWordEitherWayIsFalse) {
    const WordGame::Board board = BoardOf({u"OTTER"});
    // Part of a word is no match.
    EXPECT_EQ(WordJudge::Judge(board, u"OTTE").verdict, Verdict::False);
    EXPECT_EQ(WordJudge::Judge(board, u"otter").verdict, Verdict::False) << "case counts";
    EXPECT_EQ(WordJudge::Judge(board, u"").verdict, Verdict::False);
}

TEST(WordJudge, AWordFoundBeforeExistsInEitherDirection) {
    WordGame::Board board = BoardOf({u"OTTER", u"STONE"});
    board.foundedWords.Add(u"STONE");
    EXPECT_EQ(WordJudge::Judge(board, u"STONE").verdict, Verdict::Exist);
    EXPECT_EQ(WordJudge::Judge(board, u"ENOTS").verdict, Verdict::Exist);
    EXPECT_EQ(WordJudge::Judge(board, u"OTTER").verdict, Verdict::Right);
}

TEST(WordJudge, APalindromePairPrefersTheForwardReadingAndFindingOneBlocksTheOther) {
    // Each word is the other reversed, so both readings of a selection are in the list. Once TIP
    // is found, PIT counts as existing although it was never added itself.
    WordGame::Board board = BoardOf({u"TIP", u"PIT"});
    EXPECT_EQ(WordJudge::Judge(board, u"PIT").word, u"PIT");
    EXPECT_EQ(WordJudge::Judge(board, u"TIP").word, u"TIP");
    board.foundedWords.Add(u"TIP");
    EXPECT_EQ(WordJudge::Judge(board, u"PIT").verdict, Verdict::Exist);
}

TEST(WordJudge, ALevelEndsWhenEveryListWordIsFound) {
    WordGame::Board board = BoardOf({u"OWL", u"FOX"});
    EXPECT_FALSE(WordJudge::AllFound(board));
    board.foundedWords.Add(u"OWL");
    EXPECT_FALSE(WordJudge::AllFound(board));
    board.foundedWords.Add(u"FOX");
    EXPECT_TRUE(WordJudge::AllFound(board));
}

}  // namespace
