#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "board/board.h"

// The keys a player presses to select a placed word on the grid: the cursor from `cursor`
// to the word's first letter, Return, a step to each next letter (a diagonal step is two
// presses, across then up or down), Return. `cursor` ends on the word's last letter, where
// the game leaves it.
inline std::vector<std::string> KeysForWord(WordGame::Position& cursor,
                                            const WordGame::Board::WordPlacement& placement) {
    std::vector<std::string> keys;
    const WordGame::Position start = placement.startPosInfo;
    const int rows = start.rowIndex - cursor.rowIndex;
    const int cols = start.colIndex - cursor.colIndex;
    keys.insert(keys.end(), static_cast<std::size_t>(std::abs(rows)), rows > 0 ? "Down" : "Up");
    keys.insert(keys.end(), static_cast<std::size_t>(std::abs(cols)), cols > 0 ? "Right" : "Left");
    keys.emplace_back("Return");
    for (std::size_t i = 1; i < placement.wordStr.size(); ++i) {
        if (placement.hDirectionNum != 0) {
            keys.emplace_back(placement.hDirectionNum > 0 ? "Right" : "Left");
        }
        if (placement.vDirectionNum != 0) {
            keys.emplace_back(placement.vDirectionNum > 0 ? "Down" : "Up");
        }
    }
    keys.emplace_back("Return");
    cursor = placement.CellAt(static_cast<int>(placement.wordStr.size()) - 1);
    return keys;
}
