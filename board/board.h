#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/position.h"
#include "board/word_set.h"

namespace WordGame {

// One level's puzzle: the letter grid, which letters are still shown, the words, where they
// lie, which are found and how far each has been hinted. Words and letters are 16-bit text;
// TextCodec converts to and from UTF-8.
class Board {
  public:
    struct WordPlacement {
        std::u16string wordStr;
        Position startPosInfo;
        int32_t vDirectionNum = 0;
        int32_t hDirectionNum = 0;

        // The cell of letter i of the word.
        Position CellAt(int32_t i) const {
            return {startPosInfo.rowIndex + i * vDirectionNum,
                    startPosInfo.colIndex + i * hDirectionNum};
        }
        friend bool operator==(const WordPlacement&, const WordPlacement&) = default;
    };

    enum WordDirection : int32_t {
        Up = 0,
        UpRight = 1,
        Right = 2,
        DownRight = 3,
        Down = 4,
        DownLeft = 5,
        Left = 6,
        UpLeft = 7,
        COUNT = 8,
    };

    static constexpr char16_t BlankChar = 0;
    // The largest grid a board may have, in each direction: far more than a phone screen shows,
    // and small enough that every count of cells and candidates fits 32 bits.
    static constexpr int32_t kMaxSide = 64;

    int32_t rowCount = 0;
    int32_t colCount = 0;
    std::vector<std::u16string> wordList;
    std::vector<std::vector<char16_t>> boardChars;
    std::vector<std::vector<int32_t>> boardStatus;
    std::vector<WordPlacement> wordPlacementList;
    int32_t difficultyNumber = -1;
    WordSet foundedWords;
    std::vector<int32_t> hintList;

    // (row step, column step) of a direction; (0, 0) outside Up..UpLeft.
    // Defined here so that the search's inner loops see through it.
    static constexpr std::pair<int32_t, int32_t> DirectionSteps(int32_t direction) {
        constexpr std::array<std::pair<int32_t, int32_t>, COUNT> kSteps = {{
            {-1, 0},   // Up
            {-1, 1},   // UpRight
            {0, 1},    // Right
            {1, 1},    // DownRight
            {1, 0},    // Down
            {1, -1},   // DownLeft
            {0, -1},   // Left
            {-1, -1},  // UpLeft
        }};
        if (direction < 0 || direction >= COUNT) {
            return {0, 0};
        }
        return kSteps[static_cast<size_t>(direction)];
    }
    static WordDirection Opposite(WordDirection direction) {
        return static_cast<WordDirection>((direction + 4) % COUNT);
    }

    // The board JSON document, keys in their fixed order; texts are written as held.
    nlohmann::ordered_json ToJson() const;
    // Replaces every list from a board JSON root object. Throws BoardJsonError naming the key
    // when a value has the wrong type or is not readable as the number it should be, and when
    // "rows" or "cols" lies outside 0 to kMaxSide.
    void FromJson(const nlohmann::ordered_json& json);

    // True while the word is not yet wholly shown. Throws std::out_of_range for a word that
    // is not in wordList.
    bool CanWordRemind(const std::u16string& sWord) const;
    // The unfound word the Hint prop works on next: the least-hinted, earliest in the list;
    // empty when there is none.
    std::u16string GetHintWord() const;

    // The first placement of the word, as the users of a board look it up: compared
    // upper-cased, as found words are, so a found word kept as "cat" finds CAT.
    std::optional<WordPlacement> FindPlacement(const std::u16string& word) const;

    friend bool operator==(const Board&, const Board&) = default;
};

}  // namespace WordGame
