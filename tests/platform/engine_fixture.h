/*
 * Gives each test its own engine without a window, plus helpers to step it and build object trees.
 * The echo of debug output to stderr is a global switch: off while a test object lives and on
 * again after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless_backend.h"
#include "tests/platform/temp_dir.h"

namespace enginetest {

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

    // The order matters: the engine is built from the folder paths and the backend, so both come
    // before it and are destroyed after it.
    TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};

}  // namespace enginetest
