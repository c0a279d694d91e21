/*
 * Checks a selection against the word list first and the found words second, so a word outside the
 * list is False whatever has been found.
 */
#include "play/selection/word_judge.h"

#include <algorithm>

namespace {

bool InList(const WordGame::Board& board, const std::u16string& word) {
    return std::find(board.wordList.begin(), board.wordList.end(), word) != board.wordList.end();
}

}  // namespace

WordJudge::Judgement WordJudge::Judge(const WordGame::Board& board, const std::u16string& sWord) {
    const std::u16string rev = ReverseWord(sWord);
    const bool forward = InList(board, sWord);
    if (!forward && !InList(board, rev)) {
        return {Verdict::False, {}};
    }
    if (board.foundedWords.Contains(sWord) || board.foundedWords.Contains(rev)) {
        return {Verdict::Exist, {}};
    }
    // With DOG on the list, the selection GOD gives DOG.
    return {Verdict::Right, forward ? sWord : rev};
}

std::u16string WordJudge::ReverseWord(const std::u16string& sWord) {
    return std::u16string(sWord.rbegin(), sWord.rend());
}

bool WordJudge::AllFound(const WordGame::Board& board) {
    // Compares counts, not words, so the found set must hold list words only.
    return board.foundedWords.Size() == board.wordList.size();
}
