// The window drawn by SDL's software renderer under Xvfb: no GL driver is
// loaded, and a window that draws only what changed from frame to frame
// shows exactly the frame a whole draw gives (the screenshot's).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/gallery/gallery_controller.h"
#include "screens/gallery/gallery_scene.h"
#include "tests/gui/screenshot.h"
#include "tests/gui/window_test.h"
#include "tools/memory/memory_map.h"

namespace guitest {
namespace {

using engine::PointerEvent;

class SoftwareWindow : public WindowTest {
  protected:
    void SetUp() override {
        if (!SetUpWindow(450, 800, "test", desktop::DesktopOptions::Renderer::Software)) {
            return;
        }
        engine_->SetDrawEveryFrame(true);
        gallery::GalleryScene::Register(engine_->scenes());
        engine_->Start(gallery::GalleryScene::kName);
        Frames(2);
        controller_ =
            engine::GameObject::Find("Canvas")->GetComponent<gallery::GalleryController>();
    }

    // Pixels where the window, drawn frame by frame only where frames
    // differ, differs from the same frame drawn whole by more than one
    // level: SDL's blenders work through a row in pairs of pixels, so where
    // a row starts (the cut of a changed rectangle) can round a pixel by one.
    int Differences(const std::string& name) {
        const auto shown = dir_.path() / (name + "-shown.png");
        const auto whole = dir_.path() / (name + "-whole.png");
        // The frame once more, so that a sprite whose size just settled has
        // its copy at that size in both frames compared.
        engine_->Step(0);
        EXPECT_TRUE(backend_->SaveScreenshot(shown));
        backend_->ForgetShownFrame();
        engine_->Step(0);  // the same frame again, no time passing
        EXPECT_TRUE(backend_->SaveScreenshot(whole));
        const auto a = Screenshot::Load(shown);
        const auto b = Screenshot::Load(whole);
        if (!a || !b || a->width() != b->width() || a->height() != b->height()) {
            ADD_FAILURE() << name << ": no pair of images to compare";
            return -1;
        }
        int n = 0;
        int most = 0;
        for (int y = 0; y < a->height(); ++y) {
            for (int x = 0; x < a->width(); ++x) {
                const art::Colour p = a->Pixel(x, y);
                const art::Colour q = b->Pixel(x, y);
                const int d =
                    std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                n += d > 1 ? 1 : 0;
                most = std::max(most, d);
            }
        }
        if (n > 0) {
            ADD_FAILURE() << name << ": " << n << " pixels differ, by up to " << most;
        }
        return n;
    }

    gallery::GalleryController* controller_ = nullptr;
};

TEST_F(SoftwareWindow, LoadsNoGlDriver) {
    ASSERT_TRUE(backend_->softwareRenderer());
    Frames(10);
    const MemoryMap map = MemoryMap::OfProcess();
    EXPECT_EQ(map.Kilobytes(MemoryMap::Part::Renderer), 0u);
    for (const auto& [file, kb] : map.files()) {
        EXPECT_EQ(file.find("libGL"), std::string::npos) << file;
    }
}

// Every gallery page, as it opens and once settled, and a drag across the
// page: the window, drawn only where frames differ, matches a whole draw.
TEST_F(SoftwareWindow, ShowsWhatAWholeDrawShowsOnEveryPage) {
    ASSERT_NE(controller_, nullptr);
    for (int page = 0; page < 9; ++page) {
        controller_->ShowPage(page);
        Frames(1);
        EXPECT_EQ(Differences("page" + std::to_string(page) + "-open"), 0) << "page " << page;
        Frames(30);
        EXPECT_EQ(Differences("page" + std::to_string(page)), 0) << "page " << page;
    }
    controller_->ShowPage(6);  // the book: its sentence list scrolls
    Frames(30);
    const engine::Vector2 from = engine_->WorldToScreen({0, -100});
    engine_->InjectPointer({PointerEvent::Kind::Down, engine::kMouse, from});
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        engine_->InjectPointer(
            {PointerEvent::Kind::Move, engine::kMouse, {from.x, from.y + 25.0f * i}});
        Frames(1);
        EXPECT_EQ(Differences("drag" + std::to_string(i)), 0) << "move " << i;
    }
    engine_->InjectPointer({PointerEvent::Kind::Up, engine::kMouse, {from.x, from.y + 150}});
    Frames(20);
    EXPECT_EQ(Differences("after-drag"), 0);
}

// A text page that grows draws its lines again on a new texture, so that in
// the next frame lines change alone over the word chips and the board under
// them: drawn only where they are, the window still matches a whole draw.
TEST_F(SoftwareWindow, ShowsWhatAWholeDrawShowsWhenATextPageGrows) {
    ASSERT_NE(controller_, nullptr);
    controller_->ShowPage(2);  // a board under its list of word chips
    Frames(30);
    const std::size_t before = backend_->textureMemory().text;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // Lines never drawn before, a batch a frame, until the page grows.
    for (int batch = 0; batch < 30 && backend_->textureMemory().text == before; ++batch) {
        for (int i = 0; i < 8; ++i) {
            engine::GameObject& o = engine::GameObject::Create("Line", canvas);
            o.transform().SetSize({600, 40});
            o.transform().SetLocalPosition({0, -560.0f + 4 * static_cast<float>(i), 0});
            auto& text = o.AddComponent<engine::Text>();
            text.SetText("growing line " + std::to_string(batch * 8 + i));
            text.SetFontSize(30);
        }
        Frames(1);
    }
    ASSERT_GT(backend_->textureMemory().text, before) << "no text page grew";
    EXPECT_EQ(Differences("grown"), 0);
    Frames(1);
    EXPECT_EQ(Differences("grown-after"), 0);
}

// On a display without direct rendering (Xvfb has no DRI), the window's own
// choice is the software renderer.
TEST_F(SoftwareWindow, IsTheAutomaticChoiceWithoutDirectRendering) {
    engine_.reset();
    backend_.reset();
    desktop::DesktopOptions options{450, 800, "auto", false};
    ASSERT_EQ(options.renderer, desktop::DesktopOptions::Renderer::Auto);
    backend_ = std::make_unique<desktop::DesktopBackend>(options);
    EXPECT_TRUE(backend_->softwareRenderer());
}

// A window uncovered or resized lost its pixels: the next frame is whole.
TEST_F(SoftwareWindow, AResizedWindowIsDrawnWhole) {
    backend_->SetWindowSize({600, 800});
    Frames(2);
    EXPECT_EQ(Differences("resized"), 0);
}

}  // namespace
}  // namespace guitest
