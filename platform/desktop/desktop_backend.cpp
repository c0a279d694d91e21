#include "platform/desktop/desktop_backend.h"

#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef WS_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/art/palette.h"
#include "platform/desktop/frame_painter.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/text/font_metrics.h"

namespace desktop {

namespace {

// Sprites are rasterised once, at the resolution the start window needs
// (in steps of a half, 1 to 3 pixels per canvas unit).
float RasterScaleFor(float pixelsPerUnit) {
    return std::clamp(std::ceil(pixelsPerUnit * 2.0f) / 2.0f, 1.0f, 3.0f);
}

// For SDL's software renderer: exactly the window's pixels per unit, so that
// nine-slice corners and whole sprites are copied pixel for pixel, which it
// does fastest (it resamples by picking the nearest pixel).
float ExactRasterScale(float pixelsPerUnit) {
    return std::clamp(pixelsPerUnit, 0.25f, 3.0f);
}

// Whether GL in this window could only be drawn by a software rasteriser:
// the user said so, or the X display renders nothing directly (no DRI
// extension: no GPU behind it, as with a virtual display).
bool GlIsSoftware(SDL_Window* window) {
    const char* software = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software != nullptr && std::strcmp(software, "0") != 0 && software[0] != '\0') {
        return true;
    }
#ifdef WS_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        Display* display = info.info.x11.display;
        return XQueryExtension(display, "DRI3", &opcode, &event, &error) == False &&
               XQueryExtension(display, "DRI2", &opcode, &event, &error) == False;
    }
#else
    (void)window;
#endif
    return false;
}

#ifdef __linux__
// SDL's X11 start looks for an input method over the session bus. Where
// there is no session bus, the bus library would try to launch one (a child
// process and a wait, for an input method that cannot be there either); an
// address that cannot be reached makes it give up at once. Kept only for
// SDL's start, so that programs the game opens see the environment as it was.
class NoBusLaunch {
  public:
    NoBusLaunch() {
        std::error_code ec;
        const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
        set_ = SDL_getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr &&
               !(runtime != nullptr &&
                 std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec));
        if (set_) {
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", 0);
        }
    }
    ~NoBusLaunch() {
        if (set_) {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }
    NoBusLaunch(const NoBusLaunch&) = delete;
    NoBusLaunch& operator=(const NoBusLaunch&) = delete;

  private:
    bool set_ = false;
};
#endif

}  // namespace

DesktopBackend::DesktopBackend(DesktopOptions options) : minFrameSeconds_(options.minFrameSeconds) {
    // Touches arrive as touches; no synthetic mouse events from them (and none
    // the other way), so one finger is never seen twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a display SDL would fall back to drawing off screen, and the
    // game would run where nobody sees it; say so instead, unless a video
    // driver was asked for by name.
    bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#ifdef __linux__
    if (!driverChosen && SDL_getenv("DISPLAY") == nullptr &&
        SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        throw std::runtime_error(
            "no display for the game window (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
#endif
#ifdef __linux__
    // On an X display without Wayland, ask for X11 alone: a failed connection
    // then fails here instead of falling through to other drivers.
    if (!driverChosen && SDL_getenv("DISPLAY") != nullptr &&
        SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
#endif
    // A display server under heavy load can turn a connection away now and
    // then; a few tries a moment apart tell that from no display at all.
    std::string driver;
#ifdef __linux__
    const NoBusLaunch noBusLaunch;
#endif
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (attempt > 0) {
            SDL_Quit();
            SDL_Delay(150);
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            driver.clear();
            continue;
        }
        driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driverChosen || (driver != "offscreen" && driver != "dummy")) {
            break;
        }
    }
    if (driver.empty()) {
        throw std::runtime_error(std::string("no display for the game window: ") + SDL_GetError());
    }
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error("no display for the game window (only SDL's " + driver +
                                 " driver answered)");
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the game window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const bool gpu = options.renderer == DesktopOptions::Renderer::Gpu ||
                     (options.renderer == DesktopOptions::Renderer::Auto && !GlIsSoftware(window_));
    if (gpu) {
        renderer_ = SDL_CreateRenderer(
            window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    }
    if (!renderer_) {
        // Without this hint SDL would show a software renderer's frames
        // through a hidden GL window of its own (it opens one to ask the
        // driver's maker), which loads the whole GL driver after all; the
        // display's shared-memory images show them as well.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("cannot draw in the game window: " + error);
    }
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    UpdateViewport();
    fonts_ = std::make_unique<engine::FontMetrics>();
    painter_ = std::make_unique<FramePainter>(renderer_, *fonts_, RasterScaleNow(), software_);
    audio_ = std::make_unique<SdlAudio>();
}

DesktopBackend::~DesktopBackend() {
    audio_.reset();
    painter_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

double DesktopBackend::NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void DesktopBackend::UpdateViewport() {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    pixelRatio_ = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    viewport_ = engine::Viewport::Fit({static_cast<float>(w), static_cast<float>(h)});
}

float DesktopBackend::RasterScaleNow() const {
    const float pixelsPerUnit = viewport_.scale * pixelRatio_;
    return software_ ? ExactRasterScale(pixelsPerUnit) : RasterScaleFor(pixelsPerUnit);
}

void DesktopBackend::FollowDensity() {
    // SDL's software renderer resamples any scale alike; remaking its
    // sprites at every step of a dragged border would only cost time.
    if (software_ || !painter_) {
        return;
    }
    if (RasterScaleNow() > painter_->sprites().rasterScale() + 0.01f) {
        RemakeSprites();
    }
}

void DesktopBackend::RemakeSprites() {
    painter_->sprites().Rescale(RasterScaleNow());
    painter_->Forget();
    redraw_ = true;
    lostPixels_ = true;
}

engine::Vector2 DesktopBackend::FromWindow(float x, float y) const {
    // SDL counts from the top left; the engine's screen from the lower left.
    return {x, viewport_.windowSize.y - y};
}

void DesktopBackend::PollEvents(std::vector<engine::PointerEvent>& out) {
    using Kind = engine::PointerEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    quit_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    UpdateViewport();
                    FollowDensity();
                    redraw_ = true;
                    lostPixels_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    redraw_ = true;
                    lostPixels_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    pause_ = true;
                    minimised_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    focused_ = false;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    focused_ = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    minimised_ = false;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                pause_ = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat == 0 &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                    return_ = true;
                }
                // A held arrow repeats, as it moves a cursor; the rest press once.
                if (e.key.repeat == 0 || e.key.keysym.sym == SDLK_UP ||
                    e.key.keysym.sym == SDLK_DOWN || e.key.keysym.sym == SDLK_LEFT ||
                    e.key.keysym.sym == SDLK_RIGHT) {
                    keys_.push_back(
                        {SDL_GetKeyName(e.key.keysym.sym), (e.key.keysym.mod & KMOD_SHIFT) != 0});
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    out.push_back({Kind::Down, engine::kMouse,
                                   FromWindow(static_cast<float>(e.button.x),
                                              static_cast<float>(e.button.y))});
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                    out.push_back({Kind::Move, engine::kMouse,
                                   FromWindow(static_cast<float>(e.motion.x),
                                              static_cast<float>(e.motion.y))});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    mouseDown_) {
                    mouseDown_ = false;
                    out.push_back({Kind::Up, engine::kMouse,
                                   FromWindow(static_cast<float>(e.button.x),
                                              static_cast<float>(e.button.y))});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                HandleTouch(e.tfinger, out);
                break;
            default:
                break;
        }
    }
}

void DesktopBackend::HandleTouch(const SDL_TouchFingerEvent& e,
                                 std::vector<engine::PointerEvent>& out) {
    using Kind = engine::PointerEvent::Kind;
    // Finger positions are fractions of the window.
    engine::Vector2 at = FromWindow(e.x * viewport_.windowSize.x, e.y * viewport_.windowSize.y);
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) {
            return;
        }
        // The lowest free index, so the first finger down is touch 0.
        int index = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [index](const auto& f) { return f.second == index; })) {
            ++index;
        }
        fingers_[e.fingerId] = index;
        out.push_back({Kind::Down, index, at});
        return;
    }
    if (it == fingers_.end()) {
        return;
    }
    if (e.type == SDL_FINGERMOTION) {
        out.push_back({Kind::Move, it->second, at});
    } else {
        out.push_back({Kind::Up, it->second, at});
        fingers_.erase(it);
    }
}

bool DesktopBackend::WaitForEvents(double seconds) {
    // SDL_WaitEventTimeout without an event to fill leaves the event queued
    // for PollEvents. Long waits are cut into steps of a minute at most, which
    // costs nothing and keeps the count of milliseconds in range.
    if (seconds <= 0) {
        return true;
    }
    const double capped = std::min(seconds, 60.0);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(capped * 1000.0)));
    return true;
}

bool DesktopBackend::TakeRedrawRequest() {
    return std::exchange(redraw_, false);
}

bool DesktopBackend::TakePauseRequest() {
    return std::exchange(pause_, false);
}

void DesktopBackend::TakeKeyEvents(std::vector<engine::KeyEvent>& out) {
    out.insert(out.end(), keys_.begin(), keys_.end());
    keys_.clear();
}

bool DesktopBackend::TakeReturnRequest() {
    return std::exchange(return_, false);
}

SDL_Rect DesktopBackend::BuildFrame(const engine::DrawList& items, int pixelHeight) {
    PixelMap map{viewport_, pixelRatio_, pixelHeight};
    const engine::Vector2 half = viewport_.canvasSize * 0.5f;
    engine::Vector2 topLeft = map.ToPixels({-half.x, half.y});
    engine::Vector2 bottomRight = map.ToPixels({half.x, -half.y});
    SDL_Rect canvas{static_cast<int>(std::lround(topLeft.x)),
                    static_cast<int>(std::lround(topLeft.y)),
                    static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                    static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    painter_->Build(items, map, canvas);
    return canvas;
}

void DesktopBackend::PaintWhole(const SDL_Rect& canvas) {
    // The bars around the canvas are the backdrop's darkest shade.
    SetBarColour();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    painter_->Draw(canvas);
}

void DesktopBackend::SetBarColour() {
    art::Colour bar = art::Palette::kBackdropBottom.Mix(art::Colour::Hex(0x000000), 0.35f);
    SDL_SetRenderDrawColor(renderer_, bar.r, bar.g, bar.b, 255);
}

void DesktopBackend::DrawFrame(const engine::DrawList& items) {
    UpdateViewport();
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const SDL_Rect canvas = BuildFrame(items, ph);
    // SDL's software renderer draws into the window's own image, which keeps
    // its pixels from frame to frame: only what changed is drawn again. A GPU's
    // back buffer holds nothing certain after a present, so it is drawn whole.
    const bool whole = !software_ || pw != drawnWidth_ || ph != drawnHeight_ || lostPixels_;
    if (whole) {
        PaintWhole(canvas);
        pixelsRedrawn_ += static_cast<std::int64_t>(canvas.w) * canvas.h;
    } else {
        SetBarColour();
        for (const SDL_Rect& box : painter_->Damage()) {
            pixelsRedrawn_ += static_cast<std::int64_t>(box.w) * box.h;
            SDL_RenderSetClipRect(renderer_, &box);
            SDL_RenderFillRect(renderer_, &box);
            painter_->Draw(box);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    painter_->Remember();
    painter_->EndFrame();
    drawnWidth_ = pw;
    drawnHeight_ = ph;
    lostPixels_ = false;
    SDL_RenderPresent(renderer_);
    drawn_ = true;
    PaceFrame();
}

void DesktopBackend::PaceFrame() {
    if (minFrameSeconds_ <= 0.0) {
        return;
    }
    const double wait = lastPresent_ + minFrameSeconds_ - NowSeconds();
    if (wait > 0.0) {
        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    lastPresent_ = NowSeconds();
}

bool DesktopBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!drawn_) {
        return false;
    }
    // SDL's software renderer draws into the window's own image, which keeps
    // the last frame drawn: it is read as it is shown.
    if (software_) {
        return SaveTarget(file);
    }
    if (!frameSource_) {
        return false;
    }
    // A GPU's pixels cannot be read back once presented, so the
    // frame is drawn again into a texture of the window's size, read, and
    // let go: no copy of the frame is kept between screenshots.
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    TexturePtr target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph));
    if (!target) {
        return false;
    }
    engine::DrawList items;
    frameSource_(items);
    SDL_SetRenderTarget(renderer_, target.get());
    // Built afresh, but not remembered: the window still shows the last
    // frame drawn, which the next frame is compared with.
    PaintWhole(BuildFrame(items, ph));
    painter_->EndFrame();
    const bool saved = SaveTarget(file);
    SDL_SetRenderTarget(renderer_, nullptr);
    return saved;
}

void DesktopBackend::ForgetShownFrame() {
    lostPixels_ = true;
    redraw_ = true;
}

bool DesktopBackend::SaveTarget(const std::filesystem::path& file) {
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) {
        return false;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                             shot->pitch) != 0) {
        SDL_Log("screenshot: %s", SDL_GetError());
        return false;
    }
    // The frame is opaque; drop whatever alpha the target kept.
    SDL_SetSurfaceBlendMode(shot.get(), SDL_BLENDMODE_NONE);
    for (int y = 0; y < shot->h; ++y) {
        auto* row = static_cast<Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < shot->w; ++x) {
            Uint32 px;
            std::memcpy(&px, row + x * 4, 4);
            px |= 0xFF000000u;
            std::memcpy(row + x * 4, &px, 4);
        }
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return IMG_SavePNG(shot.get(), file.string().c_str()) == 0;
}

float DesktopBackend::MeasureTextWidth(std::string_view utf8, int fontSize) {
    return fonts_->MeasureWidth(utf8, fontSize);
}

float DesktopBackend::LineHeight(int fontSize) {
    return fonts_->LineHeight(fontSize);
}

int DesktopBackend::OpenChannel(const std::string& name) {
    return audio_->OpenChannel(name);
}
void DesktopBackend::CloseChannel(int channel) {
    audio_->CloseChannel(channel);
}
void DesktopBackend::Play(int channel, const engine::ClipPtr& clip, bool loop, float volume) {
    audio_->Play(channel, clip, loop, volume);
}
void DesktopBackend::Pause(int channel) {
    audio_->Pause(channel);
}
void DesktopBackend::Resume(int channel) {
    audio_->Resume(channel);
}
void DesktopBackend::Stop(int channel) {
    audio_->Stop(channel);
}
void DesktopBackend::SetVolume(int channel, float volume) {
    audio_->SetVolume(channel, volume);
}
void DesktopBackend::SetLoop(int channel, bool loop) {
    audio_->SetLoop(channel, loop);
}

bool DesktopBackend::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool DesktopBackend::PrefersReducedMotion() const {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
               return window.matchMedia &&
                              window.matchMedia('(prefers-reduced-motion: reduce)').matches
                          ? 1
                          : 0;
           }) != 0;
#else
    // A desktop has no one setting for it that every toolkit shares.
    return false;
#endif
}

int DesktopBackend::texturesCreated() const {
    return painter_->texturesCreated();
}

DesktopBackend::TextureMemory DesktopBackend::textureMemory() const {
    TextureMemory m;
    m.sprites = painter_->sprites().textureBytes();
    m.text = painter_->texts().textureBytes();
    return m;
}

bool DesktopBackend::SetWindowSize(engine::Vector2 size) {
    SDL_SetWindowSize(window_, static_cast<int>(std::lround(size.x)),
                      static_cast<int>(std::lround(size.y)));
    UpdateViewport();
    FollowDensity();
    redraw_ = true;
    lostPixels_ = true;
    return true;
}

}  // namespace desktop
