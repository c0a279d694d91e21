#pragma once

#include <cstdint>
#include <variant>

#include "board/board_creator_worker.h"

namespace WordGame {

// One change to a working cell, with the value it replaced.
class BoardCreatorWorker::Undo {
  public:
    enum class Type : int32_t {
        Letter = 0,
        CanPlaceWord = 1,
        MaxWordLength = 2,
        LetterReq = 3,
    };

    Undo() = default;
    // A constructor rather than an aggregate, so that emplace_back builds a record in place on
    // every compiler the code is built with.
    template <typename T>
    Undo(int32_t row, int32_t col, int32_t direction, Type type, T old)
        : rowIndx(row),
          colIndex(col),
          directionType(direction),
          typeNum(type),
          thisObj(std::in_place_type<T>, old) {}

    int32_t rowIndx = 0;
    int32_t colIndex = 0;
    // The direction entry that changed; not read for Letter.
    int32_t directionType = 0;
    Type typeNum = Type::Letter;
    // The old letter, flag or length; empty for a letter requirement.
    std::variant<std::monostate, char16_t, bool, int32_t> thisObj;
};

}  // namespace WordGame
