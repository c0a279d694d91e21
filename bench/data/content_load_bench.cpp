// Loading all content: the starter sources multiplied tenfold (the size the full
// game is expected to reach), built once into a temporary folder, then read by
// DataManager as the game does at start-up. The goal is at most 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tools/content/content_builder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCopies = 10;

// Every record of the starter sources kCopies times, with ids, titles and theme
// names made unique per copy.
ContentSource Multiplied(const ContentSource& starter) {
    ContentSource big = starter;
    big.normal.clear();
    big.infinite.clear();
    big.challenges.clear();
    big.book.clear();
    for (auto& themes : big.themes) {
        themes.clear();
    }
    for (int copy = 0; copy < kCopies; ++copy) {
        std::string suffix;
        if (copy > 0) {
            suffix = " ";
            suffix += std::to_string(copy + 1);
        }
        for (SourceLevel level : starter.normal) {
            level.id = static_cast<int>(big.normal.size()) + 1;
            level.title += suffix;
            big.normal.push_back(level);
        }
        for (SourceLevel level : starter.infinite) {
            level.id += copy * 1000;  // unique within its difficulty, in file order
            big.infinite.push_back(level);
        }
        for (SourceChallenge challenge : starter.challenges) {
            challenge.id = static_cast<int>(big.challenges.size()) + 1;
            big.challenges.push_back(challenge);
        }
        for (std::size_t d = 0; d < big.themes.size(); ++d) {
            for (SourceTheme theme : starter.themes[d]) {
                theme.name += suffix;
                for (SourceThemeLevel& level : theme.levels) {
                    level.sentenceId += copy * 100000;
                }
                big.themes[d].push_back(theme);
            }
        }
        for (SourceBookLine line : starter.book) {
            line.themeName += suffix;
            big.book.push_back(line);
        }
    }
    // Infinite ids must count 1, 2, 3, ... per difficulty.
    std::array<int, 4> next = {1, 1, 1, 1};
    for (SourceLevel& level : big.infinite) {
        level.id = next[static_cast<std::size_t>(level.difficulty)]++;
    }
    return big;
}

// The built tenfold content, made once per process.
const fs::path& BigContent() {
    static const fs::path folder = [] {
        const fs::path out = fs::temp_directory_path() / "ws-content-bench";
        fs::remove_all(out);
        const ContentSource big = Multiplied(ContentSource::Load(WS_CONTENT_SRC_DIR));
        ContentBuilder::Write(ContentBuilder::Build(big), out);
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "ws-content-bench"); });
        return out;
    }();
    return folder;
}

struct Run {
    Run()
        : data(fs::temp_directory_path() / "ws-content-bench-data"),
          engine(backend, engine::EngineOptions{data, BigContent()}) {}
    ~Run() { fs::remove_all(data); }
    fs::path data;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};

void ReportSize(benchmark::State& state, const DataManager& dm) {
    state.counters["normal"] = static_cast<double>(dm.m_normalData->NormalList.size());
    state.counters["bookThemes"] = static_cast<double>(dm.m_sentenceConfig->SentenceList.size());
    std::uintmax_t bytes = 0;
    for (const char* file : ContentBuilder::kAssetFiles) {
        bytes += fs::file_size(BigContent() / file);
    }
    state.counters["assetBytes"] = static_cast<double>(bytes);
}

// LoadConfig alone: the five content assets and the tuning, parsed and decoded.
void BM_LoadConfig(benchmark::State& state) {
    Run run;
    DataManager& dm = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    for (auto _ : state) {
        dm.m_themeConfig.reset();
        dm.m_sentenceConfig.reset();
        dm.m_infiniteData.reset();
        dm.m_challengeData.reset();
        dm.m_normalData.reset();
        dm.LoadConfig();
        benchmark::DoNotOptimize(dm.m_normalData);
    }
    ReportSize(state, dm);
}
BENCHMARK(BM_LoadConfig)->Unit(benchmark::kMillisecond);

// The whole creation of the data object as at start-up, on an engine made beforehand.
void BM_CreateDataManager(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        engine::GameObject& object = engine::GameObject::Create("DataManager");
        DataManager& dm = object.AddComponent<DataManager>();
        benchmark::DoNotOptimize(&dm);
        state.PauseTiming();
        engine::Destroy(&object);
        run.engine.Step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateDataManager)->Unit(benchmark::kMillisecond);

}  // namespace
