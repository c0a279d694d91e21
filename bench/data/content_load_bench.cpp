// Loading all content: the content built from the sources, as it is and ten
// times over (a margin over the size the full game is expected to reach),
// written into temporary folders, then read by DataManager as the game does at
// start-up. The goal is at most 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tools/content/content_builder.h"

namespace {

namespace fs = std::filesystem;

// Every record of the built content `copies` times, with ids, titles, theme names
// and sentence ids made unique per copy. The copies are made of the built records:
// the builder itself refuses levels that repeat the words of another.
BuiltContent Multiplied(const BuiltContent& built, int copies) {
    BuiltContent big;
    big.tuning = built.tuning;
    for (int copy = 0; copy < copies; ++copy) {
        std::string suffix;
        if (copy > 0) {
            suffix = " ";
            suffix += std::to_string(copy + 1);
        }
        const auto copyItems = [&suffix](const std::vector<SearchConfig::DataItem>& from,
                                         std::vector<SearchConfig::DataItem>& to) {
            for (SearchConfig::DataItem item : from) {
                item.nItemId = static_cast<int>(to.size()) + 1;
                item.sThemeName += suffix;
                to.push_back(std::move(item));
            }
        };
        copyItems(built.normal.NormalList, big.normal.NormalList);
        for (LevelDifficulty d : kAllDifficulties) {
            copyItems(*SearchConfig::ListOf(built.infinite, d),
                      *SearchConfig::ListOf(big.infinite, d));
        }
        for (SearchConfig::ChallengeItem item : built.challenge.challengeList) {
            item.nItemId = static_cast<int>(big.challenge.challengeList.size()) + 1;
            big.challenge.challengeList.push_back(std::move(item));
        }
        const auto copyThemes = [&suffix, copy](const std::vector<SearchConfig::ThemeItem>& from,
                                                std::vector<SearchConfig::ThemeItem>& to) {
            for (SearchConfig::ThemeItem theme : from) {
                theme.themeID = static_cast<int>(to.size()) + 1;
                theme.themeName += suffix;
                for (SearchConfig::LevelItem& level : theme.LevelList) {
                    level.sentenceID += copy * 100000;
                }
                to.push_back(std::move(theme));
            }
        };
        for (LevelDifficulty d : kAllDifficulties) {
            copyThemes(*SearchConfig::ListOf(built.themes, d),
                       *SearchConfig::ListOf(big.themes, d));
        }
        copyThemes(built.book.SentenceList, big.book.SentenceList);
    }
    return big;
}

// The content built from the sources, made once per process.
const BuiltContent& Starter() {
    static const BuiltContent built =
        ContentBuilder::Build(ContentSource::Load(WS_CONTENT_SRC_DIR));
    return built;
}

// The content `copies` times over, written once per process into a temporary folder.
fs::path ContentFolder(int copies) {
    const fs::path out = fs::temp_directory_path() / ("ws-content-bench-" + std::to_string(copies));
    // Removed when the process ends.
    static struct Written {
        std::set<fs::path> folders;
        ~Written() {
            for (const fs::path& folder : folders) {
                fs::remove_all(folder);
            }
        }
    } written;
    if (written.folders.insert(out).second) {
        fs::remove_all(out);
        ContentBuilder::Write(Multiplied(Starter(), copies), out);
    }
    return out;
}

// An engine over a fresh data folder and the content `copies` times over.
struct Run {
    explicit Run(int copies)
        : data(fs::temp_directory_path() / "ws-content-bench-data"),
          content(ContentFolder(copies)),
          engine(backend, engine::EngineOptions{data, content}) {}
    ~Run() { fs::remove_all(data); }
    fs::path data;
    fs::path content;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};

void ReportSize(benchmark::State& state, const DataManager& dm, const fs::path& content) {
    state.counters["normal"] = static_cast<double>(dm.m_normalData->NormalList.size());
    state.counters["bookThemes"] = static_cast<double>(dm.m_sentenceConfig->SentenceList.size());
    std::uintmax_t bytes = 0;
    for (const char* file : ContentBuilder::kAssetFiles) {
        bytes += fs::file_size(content / file);
    }
    state.counters["assetBytes"] = static_cast<double>(bytes);
}

// LoadConfig alone: the five content assets and the tuning, parsed and decoded.
void BM_LoadConfig(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
    DataManager& dm = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    for (auto _ : state) {
        dm.EditContent([](ContentCatalogue& c) {
            c.themeConfig().reset();
            c.sentenceConfig().reset();
            c.infiniteData().reset();
            c.challengeData().reset();
            c.normalData().reset();
        });
        dm.LoadConfig();
        benchmark::DoNotOptimize(dm.m_normalData);
    }
    ReportSize(state, dm, run.content);
}
// The content as built from the sources, and ten times over as a margin.
BENCHMARK(BM_LoadConfig)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The whole creation of the data object as at start-up, on an engine made beforehand.
void BM_CreateDataManager(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_CreateDataManager)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
