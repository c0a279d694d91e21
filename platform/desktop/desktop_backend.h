#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/sdl_handles.h"
#include "platform/engine/backend.h"

namespace engine {
class FontMetrics;
}

namespace desktop {

class FramePainter;
class SdlAudio;

struct DesktopOptions {
    // Window size in points at start: portrait, and resizable afterwards.
    int width = 450;
    int height = 800;
    std::string title = "Word Search";
    // Wait for the display's refresh on present (off for benchmarks).
    bool vsync = true;
    // How the window is drawn: through the GPU's driver (SDL's accelerated
    // renderer), or by SDL's own software renderer, which loads no GL driver
    // at all and draws only what changed (the better where the GL driver
    // would be a software rasteriser itself, as under a virtual display).
    // Auto takes the software renderer where the display offers no direct
    // rendering (an X server without DRI: no GPU behind it) or the user asked
    // GL for software (LIBGL_ALWAYS_SOFTWARE), else the GPU's.
    enum class Renderer { Auto, Gpu, Software };
    Renderer renderer = Renderer::Auto;
    // Shortest time between two presented frames, 0 for none. The interactive
    // game keeps to 60 frames a second, so that a display without a working
    // refresh wait (a virtual display, some drivers) does not spin a core.
    double minFrameSeconds = 0.0;
};

// The SDL2 backend: a resizable, high-DPI aware window showing the canvas
// scaled to fit and letterboxed; the mouse and touches as pointers; Escape
// (or a device's back key) as the return button; drawing with procedural
// sprites and SDL_ttf text; sound through SDL_mixer.
class DesktopBackend : public engine::Backend {
  public:
    // A std::runtime_error when there is no display to open a window on.
    explicit DesktopBackend(DesktopOptions options = {});
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    double NowSeconds() override;
    void PollEvents(std::vector<engine::PointerEvent>& out) override;
    bool QuitRequested() override { return quit_; }
    bool TakePauseRequest() override;
    bool InFront() const override { return focused_ && !minimised_; }
    bool TakeReturnRequest() override;
    void TakeKeyEvents(std::vector<engine::KeyEvent>& out) override;
    engine::Viewport viewport() const override { return viewport_; }
    bool WaitForEvents(double seconds) override;

    bool draws() const override { return true; }
    void DrawFrame(const engine::DrawList& items) override;
    bool TakeRedrawRequest() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    void SetFrameSource(FrameSource source) override { frameSource_ = std::move(source); }
    // The next frame is drawn, and drawn whole, as after the window was
    // uncovered (SDL's software renderer otherwise draws only what changed).
    void ForgetShownFrame();

    float MeasureTextWidth(std::string_view utf8, int fontSize) override;
    float LineHeight(int fontSize) override;

    int OpenChannel(const std::string& name) override;
    void CloseChannel(int channel) override;
    void Play(int channel, const engine::ClipPtr& clip, bool loop, float volume) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetLoop(int channel, bool loop) override;

    bool OpenUrl(const std::string& url) override;
    bool PrefersReducedMotion() const override;

    // Textures made since start (sprites and text lines); a steady frame adds none.
    int texturesCreated() const;
    // Pixel bytes of the game's textures: the sprites and the text atlas pages.
    struct TextureMemory {
        std::size_t sprites = 0;
        std::size_t text = 0;
    };
    TextureMemory textureMemory() const;
    // Pixels drawn again since start: the whole canvas for a frame drawn
    // whole, the rectangles that changed for one drawn in part.
    std::int64_t pixelsRedrawn() const { return pixelsRedrawn_; }
    // Resizes the window (as a person dragging its border would).
    bool SetWindowSize(engine::Vector2 size) override;
    // The sprites are made again from their images, at the scale the window
    // needs now (the browser build calls it once the baked images of a new
    // scale are there).
    void RemakeSprites();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether SDL's software renderer draws the window.
    bool softwareRenderer() const { return software_; }
    const SdlAudio& audio() const { return *audio_; }

  private:
    void UpdateViewport();
    // A window grown to need finer sprites than it has (a rotated phone, a
    // screen of more pixels a point) makes them again at its scale; one that
    // shrank keeps its finer ones.
    void FollowDensity();
    float RasterScaleNow() const;
    // Lays the frame out for a target pixelHeight high; the canvas's pixels.
    SDL_Rect BuildFrame(const engine::DrawList& items, int pixelHeight);
    // Clears the target and draws the frame built, letterboxed.
    void PaintWhole(const SDL_Rect& canvas);
    void SetBarColour();
    // Writes the render target's pixels as a PNG.
    bool SaveTarget(const std::filesystem::path& file);
    void PaceFrame();
    void HandleTouch(const SDL_TouchFingerEvent& e, std::vector<engine::PointerEvent>& out);
    engine::Vector2 FromWindow(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    // Frames are drawn straight to the window; a screenshot draws the frame
    // again off screen from this source.
    FrameSource frameSource_;
    bool drawn_ = false;
    // The window's size at the last frame drawn, and whether its pixels were
    // lost since (uncovered, resized): then the next frame is drawn whole.
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    bool lostPixels_ = true;
    std::int64_t pixelsRedrawn_ = 0;
    std::unique_ptr<engine::FontMetrics> fonts_;
    std::unique_ptr<FramePainter> painter_;
    std::unique_ptr<SdlAudio> audio_;
    engine::Viewport viewport_;
    float pixelRatio_ = 1;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch index
    bool mouseDown_ = false;
    bool quit_ = false;
    bool pause_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool return_ = false;
    std::vector<engine::KeyEvent> keys_;
    bool redraw_ = false;
    double minFrameSeconds_ = 0.0;
    double lastPresent_ = 0.0;
};

}  // namespace desktop
