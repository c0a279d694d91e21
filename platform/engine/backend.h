#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/input.h"
#include "platform/engine/math.h"

namespace engine {

// The design canvas: 720 x 1280 upright, turned to 1280 x 720 when the window
// is wider than tall, so that a phone held sideways or a wide desktop window
// gets a layout of its own instead of a narrow column. World position is
// canvas position, the origin at the canvas's centre.
enum class Orientation { Portrait, Landscape };

inline constexpr Vector2 kPortraitCanvas{720, 1280};
inline constexpr Vector2 kLandscapeCanvas{1280, 720};

// Landscape exactly when the window is wider than tall (a square is upright).
constexpr Orientation OrientationFor(Vector2 windowSize) {
    return windowSize.x > windowSize.y ? Orientation::Landscape : Orientation::Portrait;
}
constexpr Vector2 CanvasSizeOf(Orientation orientation) {
    return orientation == Orientation::Landscape ? kLandscapeCanvas : kPortraitCanvas;
}

// Where the canvas lies in the backend's window: canvas unit -> window pixels
// as window = offset + (canvas + half canvas) * scale, y up from the lower left.
struct Viewport {
    Vector2 windowSize = kPortraitCanvas;
    Vector2 canvasSize = kPortraitCanvas;
    float scale = 1;
    Vector2 offset{};

    // The canvas of the window's orientation, as large as fits, centred, with
    // bars on the two sides that are left over.
    static Viewport Fit(Vector2 windowSize);

    Orientation orientation() const {
        return canvasSize.x > canvasSize.y ? Orientation::Landscape : Orientation::Portrait;
    }
    Vector2 ScreenToCanvas(Vector2 screen) const {
        return {(screen.x - offset.x) / scale - canvasSize.x / 2,
                (screen.y - offset.y) / scale - canvasSize.y / 2};
    }
    Vector2 CanvasToScreen(Vector2 canvas) const {
        return {offset.x + (canvas.x + canvasSize.x / 2) * scale,
                offset.y + (canvas.y + canvasSize.y / 2) * scale};
    }
};

// Everything the engine needs from the outside world. The headless backend and
// the SDL2 desktop backend implement it; nothing above the engine knows which
// one runs.
class Backend {
  public:
    virtual ~Backend() = default;

    // --- clock ---
    // Seconds on a monotonic wall clock. Only a real-time frame loop reads it.
    virtual double NowSeconds() = 0;

    // --- events ---
    // Pointer events that arrived since the last call, oldest first.
    virtual void PollEvents(std::vector<PointerEvent>& out) = 0;
    // The window was closed or the platform asked the app to end.
    virtual bool QuitRequested() = 0;
    // The app went to the background since the last call (stores flush then).
    virtual bool TakePauseRequest() { return false; }
    // The game's window has the player's attention: focused, not minimised, the page shown.
    // A timed level stands still while it has not.
    virtual bool InFront() const { return true; }
    // The player asked to go back (Escape, a phone's back key) since the last
    // call; the scene's return button, where it has one, answers it.
    virtual bool TakeReturnRequest() { return false; }
    // The system asks apps for less motion (a browser's prefers-reduced-motion);
    // read once, as the default of the game's own switch.
    virtual bool PrefersReducedMotion() const { return false; }
    // Keys pressed since the last call, oldest first, appended to out.
    virtual void TakeKeyEvents(std::vector<KeyEvent>& /*out*/) {}
    virtual Viewport viewport() const = 0;
    // Asks for a window of this size in window points (a script turning the
    // game on its side); false where the backend's window is not its own to
    // size.
    virtual bool SetWindowSize(Vector2 /*size*/) { return false; }
    // Waits until an event arrives or `seconds` have passed (infinity: until
    // an event); true when this backend waited. One without events of its
    // own (headless) returns at once.
    virtual bool WaitForEvents(double /*seconds*/) { return false; }

    // --- drawing ---
    // Whether DrawFrame and SaveScreenshot do anything; the engine builds the
    // draw list only for a backend that draws.
    virtual bool draws() const = 0;
    virtual void DrawFrame(const DrawList& items) = 0;
    // The window lost what it showed (uncovered, resized) since the last
    // call: the next frame is drawn although nothing in it changed.
    virtual bool TakeRedrawRequest() { return false; }
    // Writes the last drawn frame as a PNG; false when this backend cannot
    // or nothing was drawn yet.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // Where a backend that keeps no copy of the frame it showed gets the
    // frame again, to draw it off screen for a screenshot: the engine's draw
    // list of the scene as it stands (the last frame drawn, as nothing drawn
    // changes between frames without the next one being drawn). Empty: none.
    using FrameSource = std::function<void(DrawList&)>;
    virtual void SetFrameSource(FrameSource /*source*/) {}

    // --- text metrics ---
    // Width and line height, in canvas units, of UTF-8 text in the game's font.
    virtual float MeasureTextWidth(std::string_view utf8, int fontSize) = 0;
    virtual float LineHeight(int fontSize) = 0;

    // --- audio: numbered channels ---
    virtual int OpenChannel(const std::string& name) = 0;
    virtual void CloseChannel(int channel) = 0;
    virtual void Play(int channel, const ClipPtr& clip, bool loop, float volume) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetLoop(int channel, bool loop) = 0;

    // --- system browser ---
    // Opens an address the engine has already checked to be http or https.
    // False when it could not be handed to the system.
    virtual bool OpenUrl(const std::string& url) = 0;

    // --- the device ---
    // Whether the device can vibrate (a phone's browser); a desktop cannot.
    virtual bool CanVibrate() const { return false; }
    // A short vibration of that length; nothing where the device cannot.
    virtual void Vibrate(int /*milliseconds*/) {}
};

}  // namespace engine
