#pragma once

#include <filesystem>
#include <memory>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tests/data/content_fixture.h"
#include "tests/platform/temp_dir.h"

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
