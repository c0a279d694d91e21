#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"

namespace enginetest {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ws-engine-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        if (made == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline constexpr float kFrame = 1.0f / 60.0f;

// A headless engine whose data and content folders are temporary.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : engine(backend, {dir.path() / "data", dir.path() / "content"}) {
        engine::Debug::SetEchoToStderr(false);
    }
    ~EngineTest() override { engine::Debug::SetEchoToStderr(true); }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }

    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }

    TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};

}  // namespace enginetest
