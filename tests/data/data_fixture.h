#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/data_tuning.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs/pref_store.h"
#include "tests/platform/engine_fixture.h"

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
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Tuning with round numbers that the tests can reason about.
inline DataTuning TestTuning(int lineColours) {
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

inline SearchConfig::DataItem Item(int id, const std::string& title) {
    return {id, title, "{\"rows\":6,\"cols\":5}"};
}

// Writes the five content assets and the tuning asset for a shape.
inline void WriteContent(const std::filesystem::path& folder, const ContentShape& shape) {
    SearchConfig::NormalData normal;
    for (int i = 1; i <= shape.normalLevels; ++i) {
        normal.NormalList.push_back(Item(i, "Normal " + std::to_string(i)));
    }
    SearchConfig::InfiniteData infinite;
    std::array<std::vector<SearchConfig::DataItem>*, 4> lists = {
        &infinite.EasyList, &infinite.MediumList, &infinite.HardList, &infinite.ProList};
    for (std::size_t d = 0; d < 4; ++d) {
        for (int i = 1; i <= shape.infiniteLevels[d]; ++i) {
            lists[d]->push_back(Item(i, "Infinite " + std::to_string(d) + "-" + std::to_string(i)));
        }
    }
    SearchConfig::ChallengeData challenge;
    for (int i = 1; i <= shape.challenges; ++i) {
        challenge.challengeList.push_back(
            {i, "Challenge " + std::to_string(i), "medium" + std::to_string(i), "hard", "pro"});
    }
    SearchConfig::ThemeConfig themes;
    std::array<std::vector<SearchConfig::ThemeItem>*, 4> themeLists = {
        &themes.EasyTheme, &themes.MediumTheme, &themes.HardTheme, &themes.ProTheme};
    SearchConfig::SentenceConfig book;
    for (std::size_t d = 0; d < 4; ++d) {
        for (std::size_t t = 0; t < shape.themeLevels[d].size(); ++t) {
            SearchConfig::ThemeItem theme;
            theme.themeID = static_cast<int>(t) + 1;
            theme.themeName = "Theme " + std::to_string(d) + "-" + std::to_string(t + 1);
            for (int l = 1; l <= shape.themeLevels[d][t]; ++l) {
                const int sentenceId = static_cast<int>((d + 1) * 10000 + (t + 1) * 100) + l;
                theme.LevelList.push_back(
                    {l, "Level " + std::to_string(l), "A sentence.", sentenceId, {"A", "B"}});
            }
            book.SentenceList.push_back(theme);
            themeLists[d]->push_back(std::move(theme));
        }
    }
    WriteText(folder / "GameData/NormalData.json", ContentJson::ToJson(normal).dump());
    WriteText(folder / "GameData/InfiniteData.json", ContentJson::ToJson(infinite).dump());
    WriteText(folder / "GameData/ChallengeData.json", ContentJson::ToJson(challenge).dump());
    WriteText(folder / "Asset/ThemeItem.json", ContentJson::ToJson(themes).dump());
    WriteText(folder / "Asset/SentenceItem.json", ContentJson::ToJson(book).dump());
    WriteText(folder / "GameData/Tuning.json", TestTuning(shape.lineColours).ToJson().dump());
}

// One run of the game on the headless backend over a data folder and a content
// folder; a later run over the same data folder sees what this one stored.
class DataRun {
  public:
    DataRun(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir)
        : engine(backend, engine::EngineOptions{dataDir, contentDir}) {
        engine::Debug::SetEchoToStderr(false);
    }
    ~DataRun() { engine::Debug::SetEchoToStderr(true); }
    DataRun(const DataRun&) = delete;
    DataRun& operator=(const DataRun&) = delete;

    DataManager& CreateDataManager() {
        DataManager& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        data.SeedRandom(12345);
        return data;
    }

    engine::HeadlessBackend backend;
    engine::Engine engine;
};

// A data folder and a content folder of a given shape, with one run on them.
class DataTest {
  public:
    explicit DataTest(const ContentShape& shape = {}) {
        WriteContent(content.path(), shape);
        run = std::make_unique<DataRun>(data.path(), content.path());
        dm = &run->CreateDataManager();
    }

    // Ends the run (the store is saved as at quit) and starts another on the same folders.
    DataManager& Restart() {
        run.reset();
        run = std::make_unique<DataRun>(data.path(), content.path());
        dm = &run->CreateDataManager();
        return *dm;
    }

    enginetest::TempDir data;
    enginetest::TempDir content;
    std::unique_ptr<DataRun> run;
    DataManager* dm = nullptr;
};
