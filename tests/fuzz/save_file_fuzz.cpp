// The save file as the store reads it at start: every entry is written back the way the next
// save writes it, and read as the level flow reads a saved board. What the writer writes must
// read back as the same document.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/board_json_error.h"
#include "data/json_manager.h"
#include "platform/json/bounded_json.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto root =
        JsonManager::ParseSaveText(std::string(reinterpret_cast<const char*>(data), size), error);
    if (root.is_discarded()) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string saved = JsonManager::ConvertToJsonString(root, false);
    const auto reread = engine::BoundedJson::Parse(saved);
    FUZZ_CHECK(!reread.is_discarded());
    FUZZ_CHECK(reread == root);
    for (const auto& [key, value] : root.items()) {
        const auto entry =
            engine::BoundedJson::Parse(JsonManager::ConvertToJsonString(value, false));
        FUZZ_CHECK(entry == value);
        WordGame::Board board;
        try {
            board.FromJson(entry);
        } catch (const WordGame::BoardJsonError&) {
            continue;  // the level starts afresh
        }
        const auto stored =
            engine::BoundedJson::Parse(JsonManager::ConvertToJsonString(board.ToJson(), false));
        FUZZ_CHECK(!stored.is_discarded());
    }
    return 0;
}
