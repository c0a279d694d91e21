// Board documents as the save file and the content hold them: read, checked, hinted and written.
// A document that reads must write a form that reads back, and normalising twice must give what
// normalising once gave.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "board/board.h"
#include "board/board_check.h"
#include "board/board_json_error.h"
#include "platform/json/bounded_json.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = engine::BoundedJson::Parse(text);
    if (document.is_discarded()) {
        return 0;
    }
    WordGame::Board board;
    try {
        board.FromJson(document);
    } catch (const WordGame::BoardJsonError&) {
        return 0;
    }
    WordGame::BoardCheck::Problems(board);
    board.GetHintWord();
    for (const auto& word : board.wordList) {
        try {
            board.CanWordRemind(word);
        } catch (const std::out_of_range&) {
            // fewer hints than words: the board's users trust the document
        }
    }

    const auto once = board.ToJson();
    WordGame::Board again;
    again.FromJson(once);
    const auto twice = again.ToJson();
    FUZZ_CHECK(once == twice);
    FUZZ_CHECK(once.dump() == twice.dump());
    return 0;
}
