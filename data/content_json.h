#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/search_config.h"

// The JSON encoding of the content assets: one object per record, keyed by the
// record's field names, in declaration order. Decoding fails with a ContentError
// that names the place (`where` is the asset's name, such as "Asset/ThemeItem").
class ContentJson {
  public:
    using Json = nlohmann::ordered_json;

    static Json ToJson(const SearchConfig::NormalData& data);
    static Json ToJson(const SearchConfig::InfiniteData& data);
    static Json ToJson(const SearchConfig::ChallengeData& data);
    static Json ToJson(const SearchConfig::ThemeConfig& data);
    static Json ToJson(const SearchConfig::SentenceConfig& data);

    static SearchConfig::NormalData NormalFromJson(const nlohmann::json& json,
                                                   const std::string& where);
    static SearchConfig::InfiniteData InfiniteFromJson(const nlohmann::json& json,
                                                       const std::string& where);
    static SearchConfig::ChallengeData ChallengeFromJson(const nlohmann::json& json,
                                                         const std::string& where);
    static SearchConfig::ThemeConfig ThemeFromJson(const nlohmann::json& json,
                                                   const std::string& where);
    static SearchConfig::SentenceConfig SentenceFromJson(const nlohmann::json& json,
                                                         const std::string& where);

    // The block list: a JSON array of upper-case words, which no random filler of a
    // board may spell.
    static Json BlockListToJson(const std::vector<std::string>& words);
    static std::vector<std::string> BlockListFromJson(const nlohmann::json& list,
                                                      const std::string& where);

    // Parses asset text, failing with a ContentError "where: reason" for text that
    // is not JSON.
    static nlohmann::json Parse(const std::string& text, const std::string& where);
};
