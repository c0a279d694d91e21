#pragma once

#include <memory>

#include "platform/art/engine_art.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine/engine.h"
#include "tests/gui/display_test.h"
#include "tests/platform/temp_dir.h"

namespace guitest {

// A test with a real window on the virtual display and an engine over it
// that knows the game's sprites, its data folder in a fresh directory. A
// fixture's SetUp calls OpenWindow after DisplayTest::SetUp when it was not
// skipped (SetUpWindow does both); the engine goes before the window at the
// end.
class WindowTest : public DisplayTest<> {
  protected:
    // What a fixture's SetUp does first: the display's check, then the
    // window. False when the test was skipped, and the SetUp returns then.
    bool SetUpWindow(
        int width, int height, const char* title,
        desktop::DesktopOptions::Renderer renderer = desktop::DesktopOptions::Renderer::Gpu) {
        DisplayTest::SetUp();
        if (IsSkipped()) {
            return false;
        }
        OpenWindow(width, height, title, renderer);
        return true;
    }
    void OpenWindow(
        int width, int height, const char* title,
        desktop::DesktopOptions::Renderer renderer = desktop::DesktopOptions::Renderer::Gpu) {
        desktop::DesktopOptions options{width, height, title, false};
        options.renderer = renderer;
        backend_ = std::make_unique<desktop::DesktopBackend>(options);
        engine_ = std::make_unique<engine::Engine>(*backend_,
                                                   engine::EngineOptions{dir_.path() / "data", {}});
        art::EngineArt::RegisterSprites(engine_->sprites());
    }
    void TearDown() override {
        engine_.reset();
        backend_.reset();
    }

    // Steps the engine n frames of dt seconds.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            engine_->Step(dt);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

    enginetest::TempDir dir_;
    std::unique_ptr<desktop::DesktopBackend> backend_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace guitest
