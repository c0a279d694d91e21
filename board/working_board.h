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
    // The grid is empty until Reset() (the worker's InitWorkingRegion) builds it.
    explicit WorkingBoard(const BoardCreator::BoardConfig& config) : boardConfig(config) {}

    // A fresh grid, no placements and an empty log.
    void Reset();

    // Opens a new group.
    void StartUndo();
    // Each setter records the old value only when the value really changes. With no open
    // group, they and Undo() throw std::out_of_range.
    void SetChar(int32_t row, int32_t col, char16_t letter);
    void SetMayPlaceWord(int32_t row, int32_t col, int32_t direction, bool canPlace);
    void SetMaxWordCount(int32_t row, int32_t col, int32_t direction, int32_t maxLen);
    // Always recorded.
    void AddCharReqr(int32_t row, int32_t col, int32_t direction, Cell::LetterReq letterReq);
    // Takes the open group back, its changes in the order they were made.
    void Undo();

    size_t UndoGroupCount() const { return undoGroupStarts.size(); }
    bool Contains(int32_t row, int32_t col) const {
        return row >= 0 && col >= 0 && row < boardConfig.rowCount && col < boardConfig.colCount;
    }
    Cell& At(int32_t row, int32_t col) {
        return cellList[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }

    const BoardCreator::BoardConfig& boardConfig;
    std::vector<std::vector<Cell>> cellList;
    // Confirmed placements of the current attempt, last placed first.
    std::vector<PlacedWord> placedWordChars;
    // The log as one list of changes, oldest first; each group is the run of changes from its
    // start in undoGroupStarts to the next start. Kept flat so attempts reuse its memory.
    std::vector<BoardCreatorWorker::Undo> undoList;
    std::vector<size_t> undoGroupStarts;

  private:
    void Record(int32_t row, int32_t col, int32_t direction, BoardCreatorWorker::Undo::Type type,
                decltype(BoardCreatorWorker::Undo::thisObj) old);
};

}  // namespace WordGame
