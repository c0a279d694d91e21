/*
 * Rebuilds the search grid and takes back its changes. StartUndo marks the current lengths of the
 * change log and the requirement store; later changes append past those marks, and Undo cuts both
 * lists back to them. Cells refer to letter requirements by index into one shared store, linked
 * from newest to oldest, so cells and store have to be reset together.
 */
#include "board/working_board.h"

#include <algorithm>
#include <stdexcept>

namespace WordGame {

using UndoType = BoardCreatorWorker::Undo::Type;

void BoardCreatorWorker::WorkingBoard::Reset() {
    const int32_t rows = boardConfig.rowCount;
    const int32_t cols = boardConfig.colCount;
    // Negative row counts are treated as zero. The first row stands for the rest, since the build
    // loop below gives every row the same length.
    const bool sameShape = cellList.size() == static_cast<size_t>(std::max(rows, 0)) &&
                           (cellList.empty() || cellList[0].size() == static_cast<size_t>(cols));
    if (sameShape) {
        for (auto& row : cellList) {
            for (auto& cell : row) {
                cell.MakeFresh(rows, cols);
            }
        }
    } else {
        cellList.clear();
        cellList.reserve(static_cast<size_t>(std::max(rows, 0)));
        for (int32_t i = 0; i < rows; ++i) {
            auto& row = cellList.emplace_back();
            row.reserve(static_cast<size_t>(std::max(cols, 0)));
            for (int32_t j = 0; j < cols; ++j) {
                row.emplace_back(i, j, rows, cols);
            }
        }
        // Room for a few words' changes up front, so that the first attempt does not regrow the
        // log again and again.
        const auto room = static_cast<size_t>(std::max(rows * cols, 0)) * Board::COUNT;
        undoList.reserve(room);
        requirements.reserve(room);
    }
    placedWordChars.clear();
    undoList.clear();
    undoGroupStarts.clear();
    requirements.clear();
}

void BoardCreatorWorker::WorkingBoard::StartUndo() {
    // With 5 changes and 2 requirements logged, the group starts at {5, 2}, the indexes its own
    // first entries will take.
    undoGroupStarts.push_back({undoList.size(), requirements.size()});
}

void BoardCreatorWorker::WorkingBoard::ThrowNoOpenGroup() {
    // Record calls this before it appends, and Change assigns only after Record, so a refused
    // change leaves cell and log as they were.
    throw std::out_of_range("WorkingBoard: a change was made with no open undo group");
}

void BoardCreatorWorker::WorkingBoard::Undo() {
    if (undoGroupStarts.empty()) {
        throw std::out_of_range("WorkingBoard: Undo with an empty log");
    }
    const GroupStart start = undoGroupStarts.back();
    for (size_t i = start.record; i < undoList.size(); ++i) {
        const auto& record = undoList[i];
        Cell& cell = At(record.rowIndx, record.colIndex);
        const auto d = static_cast<size_t>(record.directionType);
        switch (record.typeNum) {
            case UndoType::Letter:
                cell.letterChar = std::get<char16_t>(record.thisObj);
                break;
            case UndoType::CanPlaceWord:
                cell.canPlaceWordDic[d] = std::get<bool>(record.thisObj);
                break;
            case UndoType::MaxWordLength:
                cell.maxWordLengthDic[d] = std::get<int32_t>(record.thisObj);
                break;
            case UndoType::LetterReq:
                // Moves the cell's head back one link, so two such records for one cell and
                // direction move it back two. The link is read from the store, which is why
                // requirements is shortened only after the loop.
                cell.letterReqsDic[d] =
                    requirements[static_cast<size_t>(cell.letterReqsDic[d])].older;
                break;
        }
    }
    undoList.resize(start.record);
    requirements.resize(start.requirement);
    undoGroupStarts.pop_back();
}

std::vector<BoardCreatorWorker::WorkingBoard::LetterReq>
BoardCreatorWorker::WorkingBoard::LetterReqs(int32_t row, int32_t col, int32_t direction) const {
    std::vector<LetterReq> out;
    // Follows the chain from the newest requirement. A direction out of range throws through at();
    // row and col must lie on the grid.
    for (int32_t i = At(row, col).letterReqsDic.at(static_cast<size_t>(direction));
         i != Cell::kNoRequirement; i = requirements[static_cast<size_t>(i)].older) {
        out.push_back(requirements[static_cast<size_t>(i)].req);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace WordGame
