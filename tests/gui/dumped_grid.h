#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "tests/gui/game_run.h"

namespace guitest {

// The world centre and size of a dumped object.
engine::Vector2 Centre(const nlohmann::json& object);
engine::Vector2 Size(const nlohmann::json& object);

// A letter cell of a grid as the dump gives it: its box and its letter (empty
// when it shows none).
struct Cell {
    engine::Vector2 centre;
    engine::Vector2 size;
    std::string letter;
};
using Grid = std::map<std::pair<int, int>, Cell>;

// The cells of the latest dump whose paths are prefix + "ROW_COL", by row
// and column.
Grid ReadGrid(const GameRun& run, const std::string& prefix);
// The cells of a word in the grid, first letter to last, in any of the eight
// directions; empty when it is not there.
std::vector<Cell> FindWord(const Grid& grid, const std::string& word);

}  // namespace guitest
