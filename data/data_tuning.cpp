/*
 * Reads the game's balancing numbers from JSON into a checked DataTuning and writes them back out.
 * FromJson goes through the keys one by one: it fetches a value through JsonField, stores it in a
 * local result, then tests it against a fixed range or against values read before it. Every path
 * handed to JsonField grows from one root, so a message names the exact spot. The code after a
 * check relies on JsonField::Fail not returning. ToJson writes the same keys without checking
 * them.
 */
#include "data/data_tuning.h"

#include "board/text_codec.h"
#include "data/json_field.h"

namespace {

// Gives the path its closing colon once: "tuning" becomes "tuning:", while "tuning:" stays as it
// is. An empty path becomes ":".
std::string Root(const std::string& where) {
    return where.ends_with(':') ? where : where + ":";
}

template <std::size_t N>
std::array<int, N> FixedInts(const nlohmann::json& in, std::string_view key,
                             const std::string& where) {
    const std::vector<int> values = JsonField::IntArray(in, key, where);
    // Tested before the copy, because a longer list would write past the end of the array and a
    // shorter one would leave zeros in its tail.
    if (values.size() != N) {
        JsonField::Fail(
            JsonField::Child(where, key),
            "needs " + std::to_string(N) + " entries, found " + std::to_string(values.size()));
    }
    std::array<int, N> result{};
    std::copy(values.begin(), values.end(), result.begin());
    return result;
}

// Sets no upper limit. The callers add their own: the word length is held to the board's longer
// side, and the filler weights to their running total.
void ExpectAtLeast(int value, int least, const std::string& where) {
    if (value < least) {
        JsonField::Fail(where, "must be at least " + std::to_string(least) + ", found " +
                                   std::to_string(value));
    }
}

constexpr float kMostGold = 1000000.0F;

// The ranges of the tuning's numbers: wide enough for any balance a designer means, narrow
// enough that the game's arithmetic and drawing on them cannot overflow or blow up.
constexpr int kFewestLetterSize = 8;
constexpr int kMostLetterSize = 200;
constexpr int kThinnestLine = 2;
constexpr int kWidestLine = 200;
constexpr int kMostWordsOnABoard = 64;
// The same limit as kMostGold, for integer amounts. ExpectGoldAmount's message spells the number
// out too, so these must change together.
constexpr int kMostGoldAmount = 1000000;
constexpr int kMostGiftGoods = 1000;

// Both ends belong to the range: with 8 to 200, the values 8 and 200 pass while 7 and 201 fail.
void ExpectWithin(int value, int least, int most, const std::string& where) {
    if (value < least || value > most) {
        JsonField::Fail(where, "must be from " + std::to_string(least) + " to " +
                                   std::to_string(most) + ", found " + std::to_string(value));
    }
}

int IntWithin(const nlohmann::json& in, std::string_view key, const std::string& root, int least,
              int most) {
    const int value = JsonField::Int(in, key, root);
    ExpectWithin(value, least, most, JsonField::Child(root, key));
    return value;
}

// Reports the first entry out of range by its index, so the message points at one number rather
// than at the whole list.
template <std::size_t N>
void ExpectEachWithin(const std::array<int, N>& values, int least, int most,
                      const std::string& root, std::string_view key) {
    for (std::size_t i = 0; i < N; ++i) {
        ExpectWithin(values[i], least, most, JsonField::Element(JsonField::Child(root, key), i));
    }
}

void ExpectGoldAmount(float value, const std::string& where) {
    // Written as a negated "inside the range" so that NaN fails as well: comparisons with NaN are
    // false, and a test for "below 0 or above the limit" would let it through.
    if (!(value >= 0.0F && value <= kMostGold)) {
        JsonField::Fail(where,
                        "must be a gold amount from 0 to 1000000, found " + std::to_string(value));
    }
}

}  // namespace

nlohmann::ordered_json DataTuning::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // ordered_json keeps its members in a vector, so adding another key to out can move them and
    // leave this reference dangling. The list is therefore filled before the next key is added;
    // the same goes for awards below.
    auto& infos = out["m_difficultyInfoList"] = nlohmann::ordered_json::array();
    for (const WordGame::DifficultyInfo& info : m_difficultyInfoList) {
        // Each inner pair starts with a string, which makes nlohmann build an object from the
        // braces instead of an array of arrays.
        infos.push_back({{"boardRowCount", info.boardRowCount},
                         {"boardColumnCount", info.boardColumnCount},
                         {"maxWordsNum", info.maxWordsNum},
                         {"wordMaxLength", info.wordMaxLength}});
    }
    out["m_nCharFontSize"] = m_nCharFontSize;
    out["m_lineWidth"] = m_lineWidth;
    out["m_colorLine"] = m_colorLine;
    out["m_colorWordBg"] = m_colorWordBg;
    auto& awards = out["m_levelFinishAward"] = nlohmann::ordered_json::array();
    for (const engine::Vector2& pair : m_levelFinishAward) {
        awards.push_back({{"x", pair.x}, {"y", pair.y}});
    }
    out["m_hintMinusGold"] = m_hintMinusGold;
    out["m_magicMinusGold"] = m_magicMinusGold;
    out["m_remindMinusGold"] = m_remindMinusGold;
    out["m_giftGoldRange"] = m_giftGoldRange;
    out["m_giftHintNumber"] = m_giftHintNumber;
    out["m_giftMagicNumber"] = m_giftMagicNumber;
    out["m_giftRemindNumber"] = m_giftRemindNumber;
    // Without letters the key is left out altogether, since FromJson rejects an empty object for
    // having a total weight of 0.
    if (!m_fillerLetters.empty()) {
        auto& weights = out["m_fillerLetterWeights"] = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < m_fillerLetters.size(); ++i) {
            // Each letter is one UTF-16 unit, so the same index picks the letter and its weight.
            weights[WordGame::TextCodec::ToUtf8(m_fillerLetters.substr(i, 1))] = m_fillerWeights[i];
        }
    }
    return out;
}

// Rows come first: 9 by 7 matches entry 1 and gives Medium, while 7 by 9 matches nothing. The cast
// needs kBoardSizes to stay in the order of the enum's values.
std::optional<LevelDifficulty> DataTuning::DifficultyOfBoardSize(int rows, int cols) {
    for (std::size_t i = 0; i < kBoardSizes.size(); ++i) {
        if (kBoardSizes[i][0] == rows && kBoardSizes[i][1] == cols) {
            return static_cast<LevelDifficulty>(i);
        }
    }
    return std::nullopt;
}

DataTuning DataTuning::FromJson(const nlohmann::json& in, const std::string& where) {
    const std::string root = Root(where);
    // Filled locally and returned at the end, so a failed check leaves the caller without a
    // half-read tuning.
    DataTuning tuning;

    const nlohmann::json& infos = JsonField::Array(in, "m_difficultyInfoList", root);
    const std::string infosAt = JsonField::Child(root, "m_difficultyInfoList");
    // The loop below indexes entries 0 to 3, and reading past the end of a const JSON array is
    // undefined, so the count is settled first.
    if (infos.size() != 4) {
        JsonField::Fail(infosAt, "needs 4 entries, found " + std::to_string(infos.size()));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string at = JsonField::Element(infosAt, i);
        WordGame::DifficultyInfo& info = tuning.m_difficultyInfoList[i];
        info.boardRowCount = JsonField::Int(infos[i], "boardRowCount", at);
        info.boardColumnCount = JsonField::Int(infos[i], "boardColumnCount", at);
        info.maxWordsNum = JsonField::Int(infos[i], "maxWordsNum", at);
        info.wordMaxLength = JsonField::Int(infos[i], "wordMaxLength", at);
        // The counts are in the asset but cannot be chosen there: entry 0 has to be 6 x 5, and 5 x
        // 6 is refused. A new size means changing kBoardSizes as well.
        if (info.boardRowCount != kBoardSizes[i][0] || info.boardColumnCount != kBoardSizes[i][1]) {
            JsonField::Fail(at, ToString(static_cast<LevelDifficulty>(i)) + " boards are " +
                                    std::to_string(kBoardSizes[i][0]) + " x " +
                                    std::to_string(kBoardSizes[i][1]) + ", found " +
                                    std::to_string(info.boardRowCount) + " x " +
                                    std::to_string(info.boardColumnCount));
        }
        ExpectWithin(info.maxWordsNum, 1, kMostWordsOnABoard, JsonField::Child(at, "maxWordsNum"));
        ExpectAtLeast(info.wordMaxLength, 2, JsonField::Child(at, "wordMaxLength"));
        // The counts are known to be right by now, so the longer side is the limit: an Easy board
        // of 6 x 5 allows 2 to 6 letters, a Pro board of 13 x 11 up to 13.
        if (info.wordMaxLength > std::max(info.boardRowCount, info.boardColumnCount)) {
            JsonField::Fail(JsonField::Child(at, "wordMaxLength"),
                            "is longer than the board is wide or high");
        }
    }

    tuning.m_nCharFontSize = FixedInts<4>(in, "m_nCharFontSize", root);
    tuning.m_lineWidth = FixedInts<4>(in, "m_lineWidth", root);
    ExpectEachWithin(tuning.m_nCharFontSize, kFewestLetterSize, kMostLetterSize, root,
                     "m_nCharFontSize");
    ExpectEachWithin(tuning.m_lineWidth, kThinnestLine, kWidestLine, root, "m_lineWidth");
    tuning.m_colorLine = JsonField::StringArray(in, "m_colorLine", root);
    tuning.m_colorWordBg = JsonField::StringArray(in, "m_colorWordBg", root);
    if (tuning.m_colorLine.empty()) {
        JsonField::Fail(JsonField::Child(root, "m_colorLine"), "needs at least one colour");
    }
    // Comes after the test for an empty colour list, so equal sizes also mean that there is at
    // least one background.
    if (tuning.m_colorWordBg.size() != tuning.m_colorLine.size()) {
        JsonField::Fail(JsonField::Child(root, "m_colorWordBg"),
                        "needs one word background per line colour (" +
                            std::to_string(tuning.m_colorLine.size()) + "), found " +
                            std::to_string(tuning.m_colorWordBg.size()));
    }

    const nlohmann::json& awards = JsonField::Array(in, "m_levelFinishAward", root);
    const std::string awardsAt = JsonField::Child(root, "m_levelFinishAward");
    if (awards.size() != 4) {
        JsonField::Fail(awardsAt, "needs 4 entries, found " + std::to_string(awards.size()));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string at = JsonField::Element(awardsAt, i);
        engine::Vector2& pair = tuning.m_levelFinishAward[i];
        pair.x = JsonField::Float(awards[i], "x", at);
        pair.y = JsonField::Float(awards[i], "y", at);
        // The draw truncates both ends to whole gold, which only a value in an int's range
        // survives; a level paying more than this is a slip of the pen.
        ExpectGoldAmount(pair.x, JsonField::Child(at, "x"));
        ExpectGoldAmount(pair.y, JsonField::Child(at, "y"));
        // The draw is x <= r < y after truncation, so the range must hold an integer.
        if (static_cast<int>(pair.y) <= static_cast<int>(pair.x)) {
            // With x 10.2 and y 10.9 both ends truncate to 10 and nothing can be drawn. With x
            // 10.9 and y 11 they become 10 and 11, which leaves 10.
            JsonField::Fail(at, "the range from x up to but excluding y holds no whole number");
        }
    }

    tuning.m_hintMinusGold = IntWithin(in, "m_hintMinusGold", root, 0, kMostGoldAmount);
    tuning.m_magicMinusGold = IntWithin(in, "m_magicMinusGold", root, 0, kMostGoldAmount);
    tuning.m_remindMinusGold = IntWithin(in, "m_remindMinusGold", root, 0, kMostGoldAmount);

    tuning.m_giftGoldRange = FixedInts<2>(in, "m_giftGoldRange", root);
    ExpectEachWithin(tuning.m_giftGoldRange, 0, kMostGoldAmount, root, "m_giftGoldRange");
    // The upper end is excluded: 5 and 6 pass and leave just 5 to draw, while 5 and 5 fail.
    if (tuning.m_giftGoldRange[1] <= tuning.m_giftGoldRange[0]) {
        JsonField::Fail(JsonField::Child(root, "m_giftGoldRange"),
                        "the range from low up to but excluding high is empty");
    }
    tuning.m_giftHintNumber = IntWithin(in, "m_giftHintNumber", root, 0, kMostGiftGoods);
    tuning.m_giftMagicNumber = IntWithin(in, "m_giftMagicNumber", root, 0, kMostGiftGoods);
    tuning.m_giftRemindNumber = IntWithin(in, "m_giftRemindNumber", root, 0, kMostGiftGoods);

    // An optional key: when it is absent, both filler lists stay empty.
    if (in.contains("m_fillerLetterWeights")) {
        const std::string at = JsonField::Child(root, "m_fillerLetterWeights");
        const nlohmann::json& weights = JsonField::Member(in, "m_fillerLetterWeights", root);
        // Needed before the walk because items() also accepts an array and hands out its indexes
        // as keys: [5] would read as the letter "0" with weight 5.
        JsonField::ExpectObject(weights, at);
        std::int64_t total = 0;
        // nlohmann::json sorts its keys, so the letters arrive in byte order of their UTF-8 text,
        // not in the order of the asset.
        for (const auto& [letter, weight] : weights.items()) {
            const std::string letterAt = JsonField::Child(at, letter);
            const std::u16string text = WordGame::TextCodec::FromUtf8(letter);
            // A blank or a control character would leave a cell that shows nothing.
            if (text.size() != 1 || text[0] <= u' ') {
                // The length is counted in UTF-16 units, so an empty key, two letters and a
                // character that needs a surrogate pair all end here.
                JsonField::Fail(letterAt, "a key must be one letter");
            }
            const int value = JsonField::AsInt(weight, letterAt);
            ExpectAtLeast(value, 0, letterAt);
            total += value;
            // The draw adds the weights up in 32 bits; real weights are far below this.
            constexpr std::int64_t kMostTotal = 1000000;
            if (total > kMostTotal) {
                JsonField::Fail(at, "the weights add up to more than 1000000");
            }
            // Letter and weight are appended together to keep the lists parallel. A weight of 0 is
            // kept too: "a" 3 and "b" 0 give the letters "ab" with weights 3 and 0.
            tuning.m_fillerLetters += text;
            tuning.m_fillerWeights.push_back(value);
        }
        // No weight is negative, so a total of 0 means that the object is empty or holds nothing
        // but zeros.
        if (total == 0) {
            JsonField::Fail(at, "needs a letter of weight above 0");
        }
    }
    return tuning;
}
