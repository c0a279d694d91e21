#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/content_catalogue.h"
#include "data/content_json.h"
#include "data/data_tuning.h"
#include "tests/platform/temp_dir.h"

// The shape of a content set written for a test: how many records of each kind.
struct ContentShape {
    int normalLevels = 30;
    std::array<int, 4> infiniteLevels = {4, 5, 5, 5};
    int challenges = 30;
    // Level counts of the themes of each difficulty.
    std::array<std::vector<int>, 4> themeLevels = {std::vector<int>{2, 2, 15, 20, 21, 24},
                                                   std::vector<int>{3}, std::vector<int>{},
                                                   std::vector<int>{1}};
    int lineColours = 3;
    // Names of the first themes of each difficulty; the others are named
    // "Theme D-T".
    std::array<std::vector<std::string>, 4> themeNames;
};

// Tuning with round numbers that the tests can reason about.
inline DataTuning TestTuning(int lineColours = 3) {
    DataTuning tuning;
    for (std::size_t i = 0; i < 4; ++i) {
        tuning.m_difficultyInfoList[i] = {DataTuning::kBoardSizes[i][0],
                                          DataTuning::kBoardSizes[i][1],
                                          5 + 2 * static_cast<int>(i), 5 + 2 * static_cast<int>(i)};
        tuning.m_nCharFontSize[i] = 70 - 10 * static_cast<int>(i);
        tuning.m_lineWidth[i] = 100 - 20 * static_cast<int>(i);
    }
    for (int i = 0; i < lineColours; ++i) {
        tuning.m_colorLine.push_back("line/" + std::to_string(i));
        tuning.m_colorWordBg.push_back("word/bg" + std::to_string(i));
    }
    tuning.m_levelFinishAward = {{{20.9f, 30.2f}, {30, 40}, {40, 50}, {50, 60}}};
    tuning.m_hintMinusGold = 25;
    tuning.m_magicMinusGold = 75;
    tuning.m_remindMinusGold = 50;
    tuning.m_giftGoldRange = {60, 121};
    tuning.m_giftHintNumber = 3;
    tuning.m_giftMagicNumber = 1;
    tuning.m_giftRemindNumber = 2;
    return tuning;
}

// The texts of the five content assets and the tuning asset for a shape, by
// resource path.
using AssetTexts = std::map<std::string, std::string>;

inline AssetTexts ContentAssets(const ContentShape& shape = {}) {
    const auto item = [](int id, const std::string& title) {
        return SearchConfig::DataItem{id, title, "{\"rows\":6,\"cols\":5}"};
    };
    SearchConfig::NormalData normal;
    for (int i = 1; i <= shape.normalLevels; ++i) {
        normal.NormalList.push_back(item(i, "Normal " + std::to_string(i)));
    }
    SearchConfig::InfiniteData infinite;
    for (LevelDifficulty d : kAllDifficulties) {
        const int count = shape.infiniteLevels[static_cast<std::size_t>(d)];
        for (int i = 1; i <= count; ++i) {
            SearchConfig::ListOf(infinite, d)
                ->push_back(item(i, "Infinite " + std::to_string(static_cast<int>(d)) + "-" +
                                        std::to_string(i)));
        }
    }
    SearchConfig::ChallengeData challenge;
    for (int i = 1; i <= shape.challenges; ++i) {
        challenge.challengeList.push_back(
            {i, "Challenge " + std::to_string(i), "medium" + std::to_string(i), "hard", "pro"});
    }
    SearchConfig::ThemeConfig themes;
    SearchConfig::SentenceConfig book;
    for (LevelDifficulty d : kAllDifficulties) {
        const std::size_t di = static_cast<std::size_t>(d);
        for (std::size_t t = 0; t < shape.themeLevels[di].size(); ++t) {
            SearchConfig::ThemeItem theme;
            theme.themeID = static_cast<int>(t) + 1;
            theme.themeName = t < shape.themeNames[di].size()
                                  ? shape.themeNames[di][t]
                                  : "Theme " + std::to_string(di) + "-" + std::to_string(t + 1);
            for (int l = 1; l <= shape.themeLevels[di][t]; ++l) {
                const int sentenceId = static_cast<int>((di + 1) * 10000 + (t + 1) * 100) + l;
                theme.LevelList.push_back(
                    {l, "Level " + std::to_string(l), "A sentence.", sentenceId, {"A", "B"}});
            }
            book.SentenceList.push_back(theme);
            SearchConfig::ListOf(themes, d)->push_back(std::move(theme));
        }
    }
    return {
        {ContentCatalogue::kNormalAsset, ContentJson::ToJson(normal).dump()},
        {ContentCatalogue::kInfiniteAsset, ContentJson::ToJson(infinite).dump()},
        {ContentCatalogue::kChallengeAsset, ContentJson::ToJson(challenge).dump()},
        {ContentCatalogue::kThemeAsset, ContentJson::ToJson(themes).dump()},
        {ContentCatalogue::kSentenceAsset, ContentJson::ToJson(book).dump()},
        {ContentCatalogue::kTuningAsset, TestTuning(shape.lineColours).ToJson().dump()},
    };
}

// Reads assets from a map of texts, as the engine's resources read them from files.
inline ContentCatalogue::AssetReader ReaderOf(const AssetTexts& assets) {
    return [&assets](const char* path) -> std::optional<std::string> {
        const auto it = assets.find(path);
        return it == assets.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// A catalogue loaded with the content of a shape.
inline ContentCatalogue LoadedCatalogue(const ContentShape& shape = {}) {
    const AssetTexts assets = ContentAssets(shape);
    ContentCatalogue catalogue;
    catalogue.Load(ReaderOf(assets));
    return catalogue;
}

// Writes the assets of a shape as the content folder holds them.
inline void WriteContent(const std::filesystem::path& folder, const ContentShape& shape = {}) {
    for (const auto& [path, text] : ContentAssets(shape)) {
        enginetest::WriteFile(folder / (path + ".json"), text);
    }
}
