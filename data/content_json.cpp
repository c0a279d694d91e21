/*
 * Converts the content records to JSON and back, using overloads of Encode and Decode for the item
 * types and two list templates that apply them to whole arrays. Themes hold levels, so the theme
 * overloads call the list templates again for the inner list. Decoding carries a text of the
 * current place down through each level and extends it by key and index, so an error can point at
 * the exact entry. Asset text goes through Parse first, and the resulting value then goes to the
 * FromJson method of its record. A key must be spelled the same in the encoder and the decoder of
 * a type, or content written here can no longer be read back.
 */
#include "data/content_json.h"

#include "data/content_error.h"
#include "data/json_field.h"
#include "platform/json/bounded_json.h"

using nlohmann::json;
using SearchConfig::ChallengeData;
using SearchConfig::ChallengeItem;
using SearchConfig::DataItem;
using SearchConfig::InfiniteData;
using SearchConfig::LevelItem;
using SearchConfig::NormalData;
using SearchConfig::SentenceConfig;
using SearchConfig::ThemeConfig;
using SearchConfig::ThemeItem;

namespace {

using Json = ContentJson::Json;

// Root places end with a colon so that messages read "Asset/X: field: reason".
std::string Root(const std::string& where) {
    // "Asset/ThemeItem" becomes "Asset/ThemeItem:", while a name that already ends in a colon
    // stays as it is, so applying this twice does no harm.
    return where.ends_with(':') ? where : where + ":";
}

Json Encode(const DataItem& item) {
    // An ordered_json object keeps its keys in the order they are added, so the order of these
    // assignments is the order in the output.
    Json out = Json::object();
    out["nItemId"] = item.nItemId;
    out["sThemeName"] = item.sThemeName;
    // Stored as one string value, not as a nested object, so any quotes inside it are escaped when
    // the JSON is written out.
    out["sJson"] = item.sJson;
    return out;
}

Json Encode(const ChallengeItem& item) {
    Json out = Json::object();
    out["nItemId"] = item.nItemId;
    out["sThemeName"] = item.sThemeName;
    out["sMedium"] = item.sMedium;
    out["sHard"] = item.sHard;
    out["sPro"] = item.sPro;
    return out;
}

Json Encode(const LevelItem& item) {
    Json out = Json::object();
    out["levelID"] = item.levelID;
    out["titleName"] = item.titleName;
    out["sentence"] = item.sentence;
    out["sentenceID"] = item.sentenceID;
    out["wordList"] = item.wordList;
    return out;
}

// Declared ahead because the theme encoder below uses it, while its definition has to come after
// the Encode overloads.
template <typename T>
Json EncodeList(const std::vector<T>& items);

Json Encode(const ThemeItem& item) {
    Json out = Json::object();
    out["themeID"] = item.themeID;
    out["themeName"] = item.themeName;
    out["LevelList"] = EncodeList(item.LevelList);
    return out;
}

// The call to Encode is resolved among the overloads declared above this point. An overload for a
// new item type in this unnamed namespace has to stand before this definition, or it will not be
// found.
template <typename T>
Json EncodeList(const std::vector<T>& items) {
    // Starts as an array, so an empty list is written as [] and not as null.
    Json out = Json::array();
    for (const T& item : items) {
        out.push_back(Encode(item));
    }
    return out;
}

// The Decode overloads fill an existing item and return nothing, which lets DecodeList choose the
// right one by the type of its element.
void Decode(const json& in, const std::string& where, DataItem& item) {
    item.nItemId = JsonField::Int(in, "nItemId", where);
    item.sThemeName = JsonField::String(in, "sThemeName", where);
    item.sJson = JsonField::String(in, "sJson", where);
}

void Decode(const json& in, const std::string& where, ChallengeItem& item) {
    item.nItemId = JsonField::Int(in, "nItemId", where);
    item.sThemeName = JsonField::String(in, "sThemeName", where);
    item.sMedium = JsonField::String(in, "sMedium", where);
    item.sHard = JsonField::String(in, "sHard", where);
    item.sPro = JsonField::String(in, "sPro", where);
}

void Decode(const json& in, const std::string& where, LevelItem& item) {
    item.levelID = JsonField::Int(in, "levelID", where);
    item.titleName = JsonField::String(in, "titleName", where);
    item.sentence = JsonField::String(in, "sentence", where);
    item.sentenceID = JsonField::Int(in, "sentenceID", where);
    item.wordList = JsonField::StringArray(in, "wordList", where);
}

// Needed before the theme decoder, which reads its LevelList through this template; the definition
// follows once all Decode overloads are known.
template <typename T>
std::vector<T> DecodeList(const json& object, std::string_view key, const std::string& where);

void Decode(const json& in, const std::string& where, ThemeItem& item) {
    item.themeID = JsonField::Int(in, "themeID", where);
    item.themeName = JsonField::String(in, "themeName", where);
    item.LevelList = DecodeList<LevelItem>(in, "LevelList", where);
}

template <typename T>
std::vector<T> DecodeList(const json& object, std::string_view key, const std::string& where) {
    const json& array = JsonField::Array(object, key, where);
    // The place of the list itself is built once; each element then adds its own index to it.
    const std::string at = JsonField::Child(where, key);
    // All items are created up front and filled in place, so the result has the length and order
    // of the JSON array. If one entry throws, the whole vector is dropped and no partial list gets
    // out.
    std::vector<T> items(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        Decode(array[i], JsonField::Element(at, i), items[i]);
    }
    return items;
}

}  // namespace

Json ContentJson::ToJson(const NormalData& data) {
    Json out = Json::object();
    out["NormalList"] = EncodeList(data.NormalList);
    return out;
}

// Each difficulty has its own key, and all four are written even when a list is empty.
Json ContentJson::ToJson(const InfiniteData& data) {
    Json out = Json::object();
    out["EasyList"] = EncodeList(data.EasyList);
    out["MediumList"] = EncodeList(data.MediumList);
    out["HardList"] = EncodeList(data.HardList);
    out["ProList"] = EncodeList(data.ProList);
    return out;
}

Json ContentJson::ToJson(const ChallengeData& data) {
    Json out = Json::object();
    out["challengeList"] = EncodeList(data.challengeList);
    return out;
}

Json ContentJson::ToJson(const ThemeConfig& data) {
    Json out = Json::object();
    out["EasyTheme"] = EncodeList(data.EasyTheme);
    out["MediumTheme"] = EncodeList(data.MediumTheme);
    out["HardTheme"] = EncodeList(data.HardTheme);
    out["ProTheme"] = EncodeList(data.ProTheme);
    return out;
}

Json ContentJson::ToJson(const SentenceConfig& data) {
    Json out = Json::object();
    out["SentenceList"] = EncodeList(data.SentenceList);
    return out;
}

NormalData ContentJson::NormalFromJson(const json& in, const std::string& where) {
    // The place gets its colon here, once, before any key is appended to it.
    const std::string root = Root(where);
    NormalData data;
    data.NormalList = DecodeList<DataItem>(in, "NormalList", root);
    return data;
}

InfiniteData ContentJson::InfiniteFromJson(const json& in, const std::string& where) {
    const std::string root = Root(where);
    InfiniteData data;
    // The four lists are read in turn and the first error ends the decoding, so one message names
    // one place even if several lists are faulty.
    data.EasyList = DecodeList<DataItem>(in, "EasyList", root);
    data.MediumList = DecodeList<DataItem>(in, "MediumList", root);
    data.HardList = DecodeList<DataItem>(in, "HardList", root);
    data.ProList = DecodeList<DataItem>(in, "ProList", root);
    return data;
}

ChallengeData ContentJson::ChallengeFromJson(const json& in, const std::string& where) {
    const std::string root = Root(where);
    ChallengeData data;
    data.challengeList = DecodeList<ChallengeItem>(in, "challengeList", root);
    return data;
}

ThemeConfig ContentJson::ThemeFromJson(const json& in, const std::string& where) {
    const std::string root = Root(where);
    ThemeConfig data;
    data.EasyTheme = DecodeList<ThemeItem>(in, "EasyTheme", root);
    data.MediumTheme = DecodeList<ThemeItem>(in, "MediumTheme", root);
    data.HardTheme = DecodeList<ThemeItem>(in, "HardTheme", root);
    data.ProTheme = DecodeList<ThemeItem>(in, "ProTheme", root);
    return data;
}

SentenceConfig ContentJson::SentenceFromJson(const json& in, const std::string& where) {
    const std::string root = Root(where);
    SentenceConfig data;
    // Book entries have the same shape as themes, so they share the ThemeItem decoder, inner
    // levels included.
    data.SentenceList = DecodeList<ThemeItem>(in, "SentenceList", root);
    return data;
}

json ContentJson::Parse(const std::string& text, const std::string& where) {
    std::string error;
    json parsed = engine::BoundedJson::Parse<json>(text, &error);
    // The parser reports bad text through a discarded value and the error string, not by throwing,
    // so this test has to come before any use of the value.
    if (parsed.is_discarded()) {
        JsonField::Fail(Root(where), "not valid JSON: " + error);
    }
    return parsed;
}

ContentJson::Json ContentJson::BlockListToJson(const std::vector<std::string>& words) {
    // As in EncodeList, starting from an array keeps an empty word list as [].
    Json list = Json::array();
    for (const std::string& word : words) {
        list.push_back(word);
    }
    return list;
}

std::vector<std::string> ContentJson::BlockListFromJson(const nlohmann::json& list,
                                                        const std::string& where) {
    // The root is itself the list, without an object or key around it, so there is no field lookup
    // and the messages are put together here.
    if (!list.is_array()) {
        throw ContentError(where + ": needs an array of words");
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The type is tested first because get_ref throws the library's own error for anything but
        // a string. Entries count from 0: in ["CAT", ""] the message names entry 1.
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
            throw ContentError(where + ": entry " + std::to_string(i) + " is not a word");
        }
        words.push_back(list[i].get<std::string>());
    }
    return words;
}
