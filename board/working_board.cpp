#include "board/working_board.h"

#include <algorithm>
#include <stdexcept>

namespace WordGame {

using UndoType = BoardCreatorWorker::Undo::Type;

void BoardCreatorWorker::WorkingBoard::Reset() {
    const int32_t rows = boardConfig.rowCount;
    const int32_t cols = boardConfig.colCount;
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
        for (int32_t i = 0; i < rows; ++i) {
            auto& row = cellList.emplace_back();
            row.reserve(static_cast<size_t>(std::max(cols, 0)));
            for (int32_t j = 0; j < cols; ++j) {
                row.emplace_back(i, j, rows, cols);
            }
        }
    }
    placedWordChars.clear();
    undoList.clear();
    undoGroupStarts.clear();
    requirements.clear();
}

void BoardCreatorWorker::WorkingBoard::StartUndo() {
    undoGroupStarts.push_back({undoList.size(), requirements.size()});
}

void BoardCreatorWorker::WorkingBoard::Record(int32_t row, int32_t col, int32_t direction,
                                              UndoType type,
                                              decltype(BoardCreatorWorker::Undo::thisObj) old) {
    if (undoGroupStarts.empty()) {
        throw std::out_of_range("WorkingBoard: a change was made with no open undo group");
    }
    undoList.push_back({row, col, direction, type, old});
}

void BoardCreatorWorker::WorkingBoard::SetChar(int32_t row, int32_t col, char16_t letter) {
    Change(At(row, col).letterChar, letter, row, col, 0, UndoType::Letter);
}

void BoardCreatorWorker::WorkingBoard::SetMayPlaceWord(int32_t row, int32_t col, int32_t direction,
                                                       bool canPlace) {
    Change(At(row, col).canPlaceWordDic.at(static_cast<size_t>(direction)), canPlace, row, col,
           direction, UndoType::CanPlaceWord);
}

void BoardCreatorWorker::WorkingBoard::SetMaxWordCount(int32_t row, int32_t col, int32_t direction,
                                                       int32_t maxLen) {
    Change(At(row, col).maxWordLengthDic.at(static_cast<size_t>(direction)), maxLen, row, col,
           direction, UndoType::MaxWordLength);
}

void BoardCreatorWorker::WorkingBoard::AddCharReqr(int32_t row, int32_t col, int32_t direction,
                                                   LetterReq letterReq) {
    int32_t& newest = At(row, col).letterReqsDic.at(static_cast<size_t>(direction));
    Record(row, col, direction, UndoType::LetterReq, std::monostate{});
    requirements.push_back({letterReq, newest});
    newest = static_cast<int32_t>(requirements.size() - 1);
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
    for (int32_t i = At(row, col).letterReqsDic.at(static_cast<size_t>(direction));
         i != Cell::kNoRequirement; i = requirements[static_cast<size_t>(i)].older) {
        out.push_back(requirements[static_cast<size_t>(i)].req);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace WordGame
