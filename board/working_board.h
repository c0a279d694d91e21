#pragma once

#include <cstdint>
#include <vector>

#include "board/board_creator.h"
#include "board/board_creator_worker.h"
#include "board/cell.h"
#include "board/undo.h"

namespace WordGame {

// The search's grid with its undo log. Every change made through the setters is recorded in
// the open group, and Undo() takes the open group back exactly. Groups nest like a stack: one
// per placed word.
class BoardCreatorWorker::WorkingBoard {
  public:
    using LetterReq = Cell::LetterReq;

    // The grid is empty until Reset() (the worker's InitWorkingRegion) builds it.
    explicit WorkingBoard(const BoardCreator::BoardConfig& config) : boardConfig(config) {}

    // A fresh grid, no placements and an empty log.
    void Reset();

    // Opens a new group.
    void StartUndo();
    // Each setter records the old value only when the value really changes. With no open
    // group, they and Undo() throw std::out_of_range. Defined here, since the search calls them
    // hundreds of times a word.
    void SetChar(int32_t row, int32_t col, char16_t letter) {
        Change(At(row, col).letterChar, letter, row, col, 0,
               BoardCreatorWorker::Undo::Type::Letter);
    }
    void SetMayPlaceWord(int32_t row, int32_t col, int32_t direction, bool canPlace) {
        Change(At(row, col).canPlaceWordDic.at(static_cast<size_t>(direction)), canPlace, row, col,
               direction, BoardCreatorWorker::Undo::Type::CanPlaceWord);
    }
    void SetMaxWordCount(int32_t row, int32_t col, int32_t direction, int32_t maxLen) {
        Change(At(row, col).maxWordLengthDic.at(static_cast<size_t>(direction)), maxLen, row, col,
               direction, BoardCreatorWorker::Undo::Type::MaxWordLength);
    }
    // Always recorded.
    void AddCharReqr(int32_t row, int32_t col, int32_t direction, LetterReq letterReq) {
        int32_t& newest = At(row, col).letterReqsDic.at(static_cast<size_t>(direction));
        Record(row, col, direction, BoardCreatorWorker::Undo::Type::LetterReq, std::monostate{});
        requirements.push_back({letterReq, newest});
        newest = static_cast<int32_t>(requirements.size() - 1);
    }
    // Takes the open group back, its changes in the order they were made.
    void Undo();

    // True when every requirement of the cell's direction that concerns a word of this length
    // matches the word.
    bool MeetsLetterReqs(const Cell& cell, int32_t direction, const std::u16string& word) const {
        const auto length = static_cast<int32_t>(word.size());
        for (int32_t i = cell.letterReqsDic[static_cast<size_t>(direction)];
             i != Cell::kNoRequirement;) {
            const StoredReq& stored = requirements[static_cast<size_t>(i)];
            if (stored.req.index < length &&
                word[static_cast<size_t>(stored.req.index)] != stored.req.letter) {
                return false;
            }
            i = stored.older;
        }
        return true;
    }
    // The requirement list of a cell's direction, oldest first.
    std::vector<LetterReq> LetterReqs(int32_t row, int32_t col, int32_t direction) const;

    size_t UndoGroupCount() const { return undoGroupStarts.size(); }
    bool Contains(int32_t row, int32_t col) const {
        return row >= 0 && col >= 0 && row < boardConfig.rowCount && col < boardConfig.colCount;
    }
    Cell& At(int32_t row, int32_t col) {
        return cellList[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    const Cell& At(int32_t row, int32_t col) const {
        return cellList[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }

    const BoardCreator::BoardConfig& boardConfig;
    std::vector<std::vector<Cell>> cellList;
    // Confirmed placements of the current attempt, last placed first.
    std::vector<PlacedWord> placedWordChars;
    // The log as one list of changes, oldest first; a group is the run of changes from its start
    // to the next group's. Kept flat so attempts reuse its memory.
    std::vector<BoardCreatorWorker::Undo> undoList;

  private:
    struct GroupStart {
        size_t record = 0;
        size_t requirement = 0;
    };
    struct StoredReq {
        LetterReq req;
        int32_t older = Cell::kNoRequirement;
    };

    // Takes the old value as its own type, so that the record's variant is built in place.
    template <typename T>
    void Record(int32_t row, int32_t col, int32_t direction, BoardCreatorWorker::Undo::Type type,
                T old) {
        if (undoGroupStarts.empty()) {
            ThrowNoOpenGroup();
        }
        undoList.emplace_back(row, col, direction, type, old);
    }
    [[noreturn]] static void ThrowNoOpenGroup();
    // Records the old value and sets the new one, when they differ.
    template <typename T>
    void Change(T& field, T value, int32_t row, int32_t col, int32_t direction,
                BoardCreatorWorker::Undo::Type type) {
        if (field == value) {
            return;
        }
        Record(row, col, direction, type, field);
        field = value;
    }

    std::vector<GroupStart> undoGroupStarts;
    // Every requirement of the grid; a group's requirements are the last ones added, so taking
    // a group back also shortens the store to its length when the group began.
    std::vector<StoredReq> requirements;
};

}  // namespace WordGame
