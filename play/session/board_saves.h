#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Where the boards of unfinished levels are kept between runs, by level key. The game keeps
// them in the save file; tests keep them in memory.
class BoardSaves {
  public:
    virtual ~BoardSaves() = default;
    // The board document's text, or empty when none is kept under the key.
    virtual std::string Load(const std::string& key) const = 0;
    // On the disk when it returns.
    virtual void Store(const std::string& key, const nlohmann::ordered_json& board) = 0;
    virtual void Drop(const std::string& key) = 0;
};
