#include "board/working_board.h"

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
}

void BoardCreatorWorker::WorkingBoard::StartUndo() {
    undoGroupStarts.push_back(undoList.size());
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
    Cell& cell = At(row, col);
    if (cell.letterChar == letter) {
        return;
    }
    Record(row, col, 0, UndoType::Letter, cell.letterChar);
    cell.letterChar = letter;
}

void BoardCreatorWorker::WorkingBoard::SetMayPlaceWord(int32_t row, int32_t col, int32_t direction,
                                                       bool canPlace) {
    bool& flag = At(row, col).canPlaceWordDic.at(static_cast<size_t>(direction));
    if (flag == canPlace) {
        return;
    }
    Record(row, col, direction, UndoType::CanPlaceWord, flag);
    flag = canPlace;
}

void BoardCreatorWorker::WorkingBoard::SetMaxWordCount(int32_t row, int32_t col, int32_t direction,
                                                       int32_t maxLen) {
    int32_t& length = At(row, col).maxWordLengthDic.at(static_cast<size_t>(direction));
    if (length == maxLen) {
        return;
    }
    Record(row, col, direction, UndoType::MaxWordLength, length);
    length = maxLen;
}

void BoardCreatorWorker::WorkingBoard::AddCharReqr(int32_t row, int32_t col, int32_t direction,
                                                   Cell::LetterReq letterReq) {
    auto& reqs = At(row, col).letterReqsDic.at(static_cast<size_t>(direction));
    Record(row, col, direction, UndoType::LetterReq, std::monostate{});
    reqs.push_back(letterReq);
}

void BoardCreatorWorker::WorkingBoard::Undo() {
    if (undoGroupStarts.empty()) {
        throw std::out_of_range("WorkingBoard: Undo with an empty log");
    }
    const size_t start = undoGroupStarts.back();
    for (size_t i = start; i < undoList.size(); ++i) {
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
                cell.letterReqsDic[d].pop_back();
                break;
        }
    }
    undoList.resize(start);
    undoGroupStarts.pop_back();
}

}  // namespace WordGame
