// The desktop backend's window under Xvfb: fitting and letterboxing, pointer
// and touch events, the return key, quitting, screenshots and sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "screens/gallery/gallery_controller.h"
#include "screens/gallery/gallery_scene.h"
#include "tests/gui/screenshot.h"
#include "tests/gui/window_test.h"
#include "tests/platform/engine_fixture.h"

namespace guitest {
namespace {

using engine::PointerEvent;
using engine::Vector2;

class DesktopWindow : public WindowTest {
  protected:
    void SetUp() override {
        if (!SetUpWindow(450, 800, "test")) {
            return;
        }
        engine_->scenes().Register("Red", [] {
            auto& o = engine::GameObject::Create("Canvas");
            o.transform().SetStretch({});
            o.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
        });
        engine_->Start("Red");
    }
    // The events the backend reads after pushing these SDL events.
    std::vector<PointerEvent> Feed(std::vector<SDL_Event> events) {
        for (SDL_Event& e : events) {
            SDL_PushEvent(&e);
        }
        std::vector<PointerEvent> out;
        backend_->PollEvents(out);
        return out;
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    Vector2 World(const PointerEvent& e) const { return engine_->ScreenToWorld(e.screen); }
};

TEST_F(DesktopWindow, StartsPortraitWithTheCanvasFitted) {
    engine::Viewport v = backend_->viewport();
    EXPECT_EQ(v.windowSize, (Vector2{450, 800}));
    EXPECT_FLOAT_EQ(v.scale, 0.625f);
    EXPECT_EQ(v.offset, (Vector2{0, 0}));
}

// A window wider than the upright canvas, yet not wider than tall, shows it in
// the middle with bars on both sides; one wider than tall turns the canvas on
// its side, bars where its shape leaves room. In the screenshot as on screen,
// and a click on the canvas's corner reaches the canvas's corner.
TEST_F(DesktopWindow, WiderWindowsAreLetterboxedAroundTheCanvasOfTheirShape) {
    struct Case {
        int width;
        Vector2 canvas;
        float barWidth;
    };
    const Case cases[] = {{800, {720, 1280}, 175}, {1600, {1280, 720}, 800 - 640 * 800.0f / 720}};
    for (const Case& c : cases) {
        backend_->SetWindowSize({static_cast<float>(c.width), 800});
        engine_->Step(1.0f / 60);
        EXPECT_EQ(engine_->canvasSize(), c.canvas);
        EXPECT_NEAR(backend_->viewport().offset.x, c.barWidth, 1e-3);
        std::filesystem::path png = dir_.path() / "wide.png";
        ASSERT_TRUE(backend_->SaveScreenshot(png));
        auto shot = Screenshot::Load(png);
        ASSERT_TRUE(shot.has_value());
        ASSERT_EQ(shot->width(), c.width);
        const int bar = static_cast<int>(c.barWidth);
        art::Colour red = art::Colour::Hex(0xFF0000);
        EXPECT_GT(Screenshot::Distance(shot->Pixel(bar - 20, 400), red), 150)
            << "no bar on the left";
        EXPECT_GT(Screenshot::Distance(shot->Pixel(c.width - bar + 20, 400), red), 150)
            << "no bar on the right";
        EXPECT_LT(Screenshot::Distance(shot->Pixel(c.width / 2, 400), red), 10);
        EXPECT_LT(Screenshot::Distance(shot->Pixel(bar + 5, 10), red), 10);
        auto events =
            Feed({Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(std::lround(c.barWidth)), 0)});
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NEAR(World(events[0]).x, -c.canvas.x / 2, 0.5f);
        EXPECT_NEAR(World(events[0]).y, c.canvas.y / 2, 0.5f);
    }
}

struct MouseCase {
    const char* name;
    int x;
    int y;
    Vector2 canvas;
};

class MousePositions : public DesktopWindow, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MousePositions, MapToTheCanvas) {
    const MouseCase& c = GetParam();
    auto events = Feed({Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), Mouse(SDL_MOUSEMOTION, c.x, c.y),
                        Mouse(SDL_MOUSEBUTTONUP, c.x, c.y)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Up);
    for (const PointerEvent& e : events) {
        EXPECT_EQ(e.pointerId, engine::kMouse);
        EXPECT_NEAR(World(e).x, c.canvas.x, 0.01f) << c.name;
        EXPECT_NEAR(World(e).y, c.canvas.y, 0.01f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopWindow, MousePositions,
                         ::testing::Values(MouseCase{"centre", 225, 400, {0, 0}},
                                           MouseCase{"top left", 0, 0, {-360, 640}},
                                           MouseCase{"bottom right", 450, 800, {360, -640}},
                                           MouseCase{"upper middle", 225, 200, {0, 320}}));

// Moves without a button, and mouse events that SDL made from touches, are
// not pointers.
TEST_F(DesktopWindow, HoverAndTouchMadeMouseEventsAreIgnored) {
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEMOTION, 10, 10)}).empty());
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
                      Mouse(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID)})
                    .empty());
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEBUTTONUP, 10, 10)}).empty()) << "an up without a down";
}

// Fingers are numbered from 0 in the order they touch, reusing the lowest
// free number, so the first finger is the pointer.
TEST_F(DesktopWindow, TouchesBecomeNumberedPointers) {
    auto events =
        Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 78, 0.0f, 1.0f),
              Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f), Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
              Finger(SDL_FINGERDOWN, 79, 1.0f, 0.0f)});
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Down);
    EXPECT_NEAR(World(events[0]).y, 320, 0.01f);
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_NEAR(World(events[1]).x, -360, 0.01f);
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Move);
    EXPECT_NEAR(World(events[2]).y, 0, 0.01f);
    EXPECT_EQ(events[3].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(events[3].pointerId, 0);
    EXPECT_EQ(events[4].pointerId, 0) << "the freed number is taken again";
    EXPECT_NEAR(World(events[4]).x, 360, 0.01f);
    // A finger the backend never saw go down is ignored.
    EXPECT_TRUE(Feed({Finger(SDL_FINGERUP, 12345, 0.5f, 0.5f)}).empty());
}

TEST_F(DesktopWindow, EscapeIsTheReturnButtonForOneFrame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    engine_->Step(1.0f / 60);
    EXPECT_TRUE(engine_->input().GetReturnDown());
    engine_->Step(1.0f / 60);
    EXPECT_FALSE(engine_->input().GetReturnDown());
    key.key.repeat = 1;  // a held key repeating is not a new press
    SDL_PushEvent(&key);
    engine_->Step(1.0f / 60);
    EXPECT_FALSE(engine_->input().GetReturnDown());
}

// In a scene that answers the return button, Escape does what the button
// does: the gallery steps back a page.
TEST_F(DesktopWindow, EscapeReachesTheScenesReturnHandler) {
    gallery::GalleryScene::Register(engine_->scenes());
    engine::SceneManager::LoadScene(gallery::GalleryScene::kName);
    engine_->Step(1.0f / 60);
    engine_->Step(1.0f / 60);
    auto* controller =
        engine::GameObject::Find("Canvas")->GetComponent<gallery::GalleryController>();
    ASSERT_NE(controller, nullptr);
    controller->ShowPage(2);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    engine_->Step(1.0f / 60);
    EXPECT_EQ(controller->current(), 1);
    engine_->Step(1.0f / 60);
    EXPECT_EQ(controller->current(), 1);
}

// Closing the window ends the run and keeps what was written but not yet
// flushed.
TEST_F(DesktopWindow, ClosingTheWindowQuitsAndKeepsPreferences) {
    engine_->prefs().SetInt("closing-test", 7);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine_->Step(1.0f / 60);
    EXPECT_TRUE(engine_->quitRequested());
    engine_.reset();
    engine::PrefStore reopened(dir_.path() / "data");
    EXPECT_EQ(reopened.GetInt("closing-test", 0), 7);
}

// Music and effects play on channels of their own: stopping one leaves the
// other, and a paused channel resumes.
TEST_F(DesktopWindow, ChannelsPlayPauseAndStopApart) {
    ASSERT_TRUE(backend_->audio().available()) << "no audio, not even the silent driver";
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 22050;
    clip->samples.assign(22050 * 2, 1000);
    int music = backend_->OpenChannel("music");
    int effect = backend_->OpenChannel("effect");
    EXPECT_NE(music, effect);
    backend_->Play(music, clip, true, 0.5f);
    backend_->Play(effect, clip, false, 1.0f);
    EXPECT_TRUE(backend_->audio().Playing(music));
    EXPECT_TRUE(backend_->audio().Playing(effect));
    backend_->Stop(effect);
    EXPECT_FALSE(backend_->audio().Playing(effect));
    EXPECT_TRUE(backend_->audio().Playing(music));
    backend_->Pause(music);
    EXPECT_FALSE(backend_->audio().Playing(music));
    backend_->Resume(music);
    EXPECT_TRUE(backend_->audio().Playing(music));
    backend_->CloseChannel(music);
    EXPECT_FALSE(backend_->audio().Playing(music));
}

// The mixer is mono 16-bit at 44.1 kHz, as the game's sounds are: they play
// from their own samples, with no converted copy; a clip at another rate is
// converted once, to twice the samples for twice the rate.
TEST_F(DesktopWindow, ClipsAtTheMixersRatePlayWithoutACopy) {
    ASSERT_TRUE(backend_->audio().available());
    int channel = backend_->OpenChannel("music");
    auto native = std::make_shared<engine::AudioClip>();
    native->sampleRate = 44100;
    native->samples.assign(44100, 1000);
    backend_->Play(channel, native, true, 1.0f);
    EXPECT_TRUE(backend_->audio().Playing(channel));
    EXPECT_EQ(backend_->audio().bufferBytes(), 0u);
    auto half = std::make_shared<engine::AudioClip>();
    half->sampleRate = 22050;
    half->samples.assign(22050, 1000);
    backend_->Play(channel, half, false, 1.0f);
    EXPECT_TRUE(backend_->audio().Playing(channel));
    EXPECT_EQ(backend_->audio().bufferBytes(), 44100u * sizeof(std::int16_t));
}

// A display that does not wait for its refresh (a virtual one, some drivers)
// would let the window loop spin a core; the backend still presents no more
// often than its frame time.
TEST_F(DesktopWindow, PresentsNoMoreOftenThanItsFrameTime) {
    engine_.reset();
    backend_.reset();
    desktop::DesktopOptions paced{450, 800, "test", false};
    paced.minFrameSeconds = 0.05;
    backend_ = std::make_unique<desktop::DesktopBackend>(paced);
    const engine::DrawList nothing;
    const double start = backend_->NowSeconds();
    for (int i = 0; i < 5; ++i) {
        backend_->DrawFrame(nothing);
    }
    // Four waits after the first frame; a delay may fall short by under a millisecond each.
    EXPECT_GE(backend_->NowSeconds() - start, 4 * 0.05 - 0.005);
}

}  // namespace
}  // namespace guitest
