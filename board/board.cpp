/*
 * Turns a board into JSON and back, and answers which word a hint can go to and where a word lies.
 * Reading passes through small checked readers that carry the place of a value, such as
 * "words"[3], so that a refusal by Fail can name it. A missing key gets a default, while a value
 * of the wrong type throws. hintList runs parallel to wordList by index, and both hint queries
 * depend on that pairing.
 */
#include "board/board.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "board/board_json_error.h"
#include "board/text_codec.h"

namespace WordGame {

namespace {

using Json = nlohmann::ordered_json;

// Does not return, which is why the readers below may end in a call to it without a return
// statement.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw BoardJsonError("board JSON: " + where + " " + problem);
}

std::string Quoted(const char* key) {
    return std::string("\"") + key + "\"";
}

std::string Indexed(const std::string& where, size_t i) {
    return where + "[" + std::to_string(i) + "]";
}

// A key absent from the document reads as 0.
int32_t ReadInt(const Json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return 0;
    }
    const Json& node = *it;
    if (node.is_number_integer()) {
        const auto value = node.get<int64_t>();
        // Tested on the unsigned value, since a number above the signed 64-bit range would wrap in
        // the conversion: 2^64 - 1 becomes -1 and would pass the check below.
        if (node.is_number_unsigned() && node.get<uint64_t>() > uint64_t{INT32_MAX}) {
            Fail(where, "is out of the 32-bit integer range");
        }
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            Fail(where, "is out of the 32-bit integer range");
        }
        return static_cast<int32_t>(value);
    }
    if (node.is_number_float()) {
        // Range first: converting a double outside the target's range is undefined.
        const double value = node.get<double>();
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well. 3.0 is accepted as 3, and 3.5 is refused.
        if (!(value >= INT32_MIN && value <= INT32_MAX) || value != std::trunc(value)) {
            Fail(where, "is not a 32-bit integer");
        }
        return static_cast<int32_t>(value);
    }
    Fail(where, "must be an integer, not " + std::string(node.type_name()));
}

int32_t ReadSide(const Json& object, const char* key) {
    const int32_t value = ReadInt(object, key, Quoted(key));
    // ReadInt lets any 32-bit value through, so negative and oversized sides are stopped here. An
    // absent side reads as 0 and passes.
    if (value < 0 || value > Board::kMaxSide) {
        Fail(Quoted(key), "is " + std::to_string(value) + "; a board has 0 to " +
                              std::to_string(Board::kMaxSide));
    }
    return value;
}

// A key absent from the document reads as an empty array.
const Json& ReadArray(const Json& object, const char* key, const std::string& where) {
    // Static because a reference to it is returned. For a present key the reference points into
    // the document, which must outlive its use.
    static const Json kEmpty = Json::array();
    const auto it = object.find(key);
    if (it == object.end()) {
        return kEmpty;
    }
    if (!it->is_array()) {
        Fail(where, "must be an array, not " + std::string(it->type_name()));
    }
    return *it;
}

// The text of a scalar element: a string as written, a number as its decimal form.
std::string ElementText(const Json& node, const std::string& where) {
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_number()) {
        // A float keeps its point: 2.0 becomes "2.0", which ParseDecimal then refuses, though
        // ReadInt would take the same number as 2.
        return node.dump();
    }
    Fail(where, "must be a string or a number, not " + std::string(node.type_name()));
}

int32_t ParseDecimal(const std::string& text, const std::string& where) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but not a plus, so "+5" needs its sign skipped.
    if (first != last && *first == '+') {
        ++first;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up: "5a" stops early and is refused, as are an empty text and a
    // number too large for 32 bits.
    if (first == last || error != std::errc() || end != last) {
        Fail(where, "\"" + text + "\" is not a decimal 32-bit integer");
    }
    return value;
}

// An array of rows, each an array of cells read by readCell(node, where).
template <typename T, typename ReadCell>
std::vector<std::vector<T>> ReadGrid(const Json& object, const char* key, ReadCell readCell) {
    std::vector<std::vector<T>> grid;
    const Json& rows = ReadArray(object, key, Quoted(key));
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto rowWhere = Indexed(Quoted(key), r);
        if (!rows[r].is_array()) {
            Fail(rowWhere, "must be an array, not " + std::string(rows[r].type_name()));
        }
        // The reference stays valid while the row is filled, because the grid does not grow until
        // the next row. Rows keep the length they have in the document.
        auto& row = grid.emplace_back();
        for (size_t c = 0; c < rows[r].size(); ++c) {
            row.push_back(readCell(rows[r][c], Indexed(rowWhere, c)));
        }
    }
    return grid;
}

// The 16-bit letters of a text; a character beyond them would be split into two halves that
// no cell can show.
std::u16string Letters(const std::string& text, const std::string& where) {
    std::u16string letters = TextCodec::FromUtf8(text);
    if (!TextCodec::IsSixteenBit(letters)) {
        Fail(where, "\"" + text + "\" holds a character beyond the 16-bit letters a board holds");
    }
    return letters;
}

Json WordsToJson(const std::vector<std::u16string>& words) {
    Json out = Json::array();
    for (const auto& word : words) {
        out.push_back(TextCodec::ToUtf8(word));
    }
    return out;
}

}  // namespace

// Writes the keys FromJson reads, in the order they are added here, since ordered_json keeps
// insertion order.
Json Board::ToJson() const {
    Json json = Json::object();
    json["rows"] = rowCount;
    json["cols"] = colCount;
    json["words"] = WordsToJson(wordList);
    json["hints"] = hintList;
    Json chars = Json::array();
    for (const auto& row : boardChars) {
        Json line = Json::array();
        for (const char16_t letter : row) {
            line.push_back(TextCodec::ToUtf8(letter));
        }
        chars.push_back(std::move(line));
    }
    json["boardCharacters"] = std::move(chars);
    json["boardStatus"] = boardStatus;
    Json placements = Json::array();
    for (const auto& placement : wordPlacementList) {
        Json item = Json::object();
        item["word"] = TextCodec::ToUtf8(placement.wordStr);
        item["row"] = placement.startPosInfo.rowIndex;
        item["col"] = placement.startPosInfo.colIndex;
        item["h"] = placement.hDirectionNum;
        item["v"] = placement.vDirectionNum;
        placements.push_back(std::move(item));
    }
    json["wordPlacements"] = std::move(placements);
    // -1 stands for no difficulty and is left out; FromJson turns the missing key back into -1. An
    // empty set of found words is likewise left out and reads back empty.
    if (difficultyNumber != -1) {
        json["difficultyIndex"] = difficultyNumber;
    }
    if (!foundedWords.Empty()) {
        json["foundWords"] = WordsToJson({foundedWords.begin(), foundedWords.end()});
    }
    return json;
}

// Replaces the whole content of the board, whatever it held before. Words, letters and placement
// words are upper-cased on the way in. A value that is refused throws part-way, leaving the fields
// read so far filled and the later ones empty.
void Board::FromJson(const Json& json) {
    if (!json.is_object()) {
        Fail("the document", "must be an object, not " + std::string(json.type_name()));
    }
    rowCount = ReadSide(json, "rows");
    colCount = ReadSide(json, "cols");
    wordList.clear();
    hintList.clear();
    boardChars.clear();
    boardStatus.clear();
    wordPlacementList.clear();
    // Asks for the key first, because ReadInt gives 0 for a missing one and 0 would then be
    // written back by ToJson as a real index.
    difficultyNumber = json.contains("difficultyIndex")
                           ? ReadInt(json, "difficultyIndex", Quoted("difficultyIndex"))
                           : -1;
    foundedWords = WordSet();

    const Json& words = ReadArray(json, "words", Quoted("words"));
    for (size_t i = 0; i < words.size(); ++i) {
        const auto where = Indexed(Quoted("words"), i);
        wordList.push_back(TextCodec::ToUpper(Letters(ElementText(words[i], where), where)));
    }

    const Json& hints = ReadArray(json, "hints", Quoted("hints"));
    for (size_t i = 0; i < hints.size(); ++i) {
        const auto where = Indexed(Quoted("hints"), i);
        // Going through text lets a count be either 3 or "3".
        hintList.push_back(ParseDecimal(ElementText(hints[i], where), where));
    }
    // Without stored hints every word starts at 0, which gives each word the entry CanWordRemind
    // looks up.
    if (hintList.empty()) {
        hintList.assign(wordList.size(), 0);
    }

    boardChars =
        ReadGrid<char16_t>(json, "boardCharacters", [](const Json& node, const std::string& where) {
            const auto text = Letters(ElementText(node, where), where);
            if (text.empty()) {
                Fail(where, "is an empty string");
            }
            // A cell holds one letter, so only the first of a longer text is kept: "ab" gives A.
            return TextCodec::ToUpper(text.front());
        });
    boardStatus =
        ReadGrid<int32_t>(json, "boardStatus", [](const Json& node, const std::string& where) {
            const auto text = ElementText(node, where);
            // Only the first digit counts: 10 reads back as 1.
            if (text.empty() || text.front() < '0' || text.front() > '9') {
                Fail(where, "\"" + text + "\" does not start with a decimal digit");
            }
            return static_cast<int32_t>(text.front() - '0');
        });

    const Json& placements = ReadArray(json, "wordPlacements", Quoted("wordPlacements"));
    for (size_t i = 0; i < placements.size(); ++i) {
        const auto where = Indexed(Quoted("wordPlacements"), i);
        const Json& item = placements[i];
        if (!item.is_object()) {
            Fail(where, "must be an object, not " + std::string(item.type_name()));
        }
        WordPlacement placement;
        // A placement may lack any of its keys: the word then stays empty and the numbers read as
        // 0.
        if (const auto it = item.find("word"); it != item.end()) {
            const auto wordWhere = where + ".\"word\"";
            placement.wordStr = TextCodec::ToUpper(Letters(ElementText(*it, wordWhere), wordWhere));
        }
        placement.startPosInfo = Position(ReadInt(item, "row", where + ".\"row\""),
                                          ReadInt(item, "col", where + ".\"col\""));
        placement.hDirectionNum = ReadInt(item, "h", where + ".\"h\"");
        placement.vDirectionNum = ReadInt(item, "v", where + ".\"v\"");
        wordPlacementList.push_back(std::move(placement));
    }

    const Json& found = ReadArray(json, "foundWords", Quoted("foundWords"));
    for (size_t i = 0; i < found.size(); ++i) {
        const auto where = Indexed(Quoted("foundWords"), i);
        foundedWords.Add(Letters(ElementText(found[i], where), where));
    }
}

// Tells whether a word still has letters to reveal: a four-letter word with 3 hints gives true,
// with 4 false. The match is exact, including case, and the first of two equal words decides. It
// throws out_of_range for a word not in the list, and also when hintList has no entry at that
// index.
bool Board::CanWordRemind(const std::u16string& sWord) const {
    for (size_t i = 0; i < wordList.size(); ++i) {
        if (wordList[i] == sWord) {
            return hintList.at(i) < static_cast<int32_t>(sWord.size());
        }
    }
    throw std::out_of_range("CanWordRemind: the word is not on the board");
}

// Finds the unfound word with the fewest hints, taking list order on a tie, so repeated hints
// spread over the words. With CAT at 1 and HORSE at 0 it gives HORSE; once both are at 1 it gives
// whichever is listed first. Words whose letters are all revealed are passed over, and counts of
// 15 or more are never reached. An empty result means no word qualifies.
std::u16string Board::GetHintWord() const {
    for (int32_t h = 0; h < 15; ++h) {
        for (size_t i = 0; i < wordList.size() && i < hintList.size(); ++i) {
            const auto& word = wordList[i];
            if (!foundedWords.Contains(word) && hintList[i] == h &&
                static_cast<int32_t>(word.size()) > h) {
                return word;
            }
        }
    }
    return {};
}

std::optional<Board::WordPlacement> Board::FindPlacement(const std::u16string& word) const {
    const std::u16string key = TextCodec::ToUpper(word);
    for (const auto& placement : wordPlacementList) {
        // The exact comparison comes first and spares the upper-casing when it succeeds; otherwise
        // case is ignored. The first match is returned as a copy, so changing it leaves the board
        // as it was.
        if (placement.wordStr == word || TextCodec::ToUpper(placement.wordStr) == key) {
            return placement;
        }
    }
    return std::nullopt;
}

}  // namespace WordGame
