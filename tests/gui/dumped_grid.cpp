/*
 * Turns the objects dumped by a game run into letter cells keyed by row and column, which FindWord
 * then searches for a word's cells.
 */
#include "tests/gui/dumped_grid.h"

#include <cstdio>

namespace guitest {

engine::Vector2 Centre(const nlohmann::json& object) {
    return {object["x"].get<float>(), object["y"].get<float>()};
}

engine::Vector2 Size(const nlohmann::json& object) {
    return {object["w"].get<float>(), object["h"].get<float>()};
}

Grid ReadGrid(const GameRun& run, const std::string& prefix) {
    Grid grid;
    for (const auto& o : run.ObjectsUnder(prefix)) {
        const std::string path = o["path"];
        int row = 0;
        int col = 0;
        // The scan ignores what follows the two numbers, so 3_12/Text would also parse as row 3,
        // column 12 and could overwrite that cell with the label's own box.
        if (path.ends_with("/Text") ||
            std::sscanf(path.c_str() + prefix.size(), "%d_%d", &row, &col) != 2) {
            continue;
        }
        const auto text = run.Object(path + "/Text");
        grid[{row, col}] = Cell{Centre(o), Size(o), text ? text->value("text", "") : ""};
    }
    return grid;
}

std::vector<Cell> FindWord(const Grid& grid, const std::string& word) {
    static const int steps[8][2] = {{0, 1},  {1, 0},  {1, 1},   {-1, 1},
                                    {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
    for (const auto& [key, cell] : grid) {
        for (const auto& s : steps) {
            std::vector<Cell> cells;
            for (std::size_t i = 0; i < word.size(); ++i) {
                auto it = grid.find({key.first + s[0] * static_cast<int>(i),
                                     key.second + s[1] * static_cast<int>(i)});
                // Positions off the grid, negative ones included, are just missing keys, so they
                // end this direction without a bounds check.
                if (it == grid.end() || it->second.letter != std::string(1, word[i])) {
                    break;
                }
                cells.push_back(it->second);
            }
            // An empty word passes here at once with no cells, the same result as a word not
            // found.
            if (cells.size() == word.size()) {
                return cells;
            }
        }
    }
    return {};
}

}  // namespace guitest
