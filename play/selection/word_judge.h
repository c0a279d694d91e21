#pragma once

#include <string>

#include "board/board.h"

// The verdict on a finished selection, read forwards or backwards against the
// board's words. Pure logic: the scene acts on the verdict.
class WordJudge {
  public:
    enum class Verdict {
        False,  // no list word either way
        Exist,  // a list word found before
        Right,  // a new list word
    };

    struct Judgement {
        Verdict verdict = Verdict::False;
        // For Right: the word as the list writes it (the forward reading when
        // that is a list word, else the backward one).
        std::u16string word;
    };

    static Judgement Judge(const WordGame::Board& board, const std::u16string& sWord);
    static std::u16string ReverseWord(const std::u16string& sWord);
    // Whether every list word is found (the found set counts each word once).
    static bool AllFound(const WordGame::Board& board);
};
