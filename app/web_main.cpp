// The game in a web page: the browser's frame callback steps the engine, and
// the data folder lives in the browser's storage.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_options.h"
#include "app/game_setup.h"
#include "platform/automation/scene_dump.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/prefs/pref_store.h"

namespace {

// Where the page's file system keeps what the game reads and writes.
constexpr const char* kDataFolder = "/data";
constexpr const char* kContentFolder = "/content";

// The window backend with what only a browser has.
class WebBackend : public desktop::DesktopBackend {
  public:
    using DesktopBackend::DesktopBackend;

    bool CanVibrate() const override {
        return EM_ASM_INT({ return typeof navigator.vibrate == 'function' ? 1 : 0; }) != 0;
    }
    void Vibrate(int milliseconds) override {
        // A found word follows a touch, so the browser lets the page vibrate.
        EM_ASM({ navigator.vibrate($0); }, milliseconds);
    }
};

class WebGame {
  public:
    explicit WebGame(const AppOptions& options) : backend_(WindowOptions()) {
        AppOptions opts = options;
        opts.dataDir = kDataFolder;
        opts.contentDir = kContentFolder;
        engine_ = std::make_unique<engine::Engine>(
            backend_, engine::EngineOptions{opts.dataDir, opts.contentDir});
        std::string error;
        if (!SetUpGame(*engine_, opts, error)) {
            throw std::runtime_error(error);
        }
        EM_ASM({ window.wsTimings.gameSetUp = performance.now(); });
        engine_->Start(FirstScene(opts));
        last_ = lastFlush_ = backend_.NowSeconds();
        dataState_ = DataFolderState();
    }

    void Frame() {
        const double now = backend_.NowSeconds();
        // A sleep the game chose counts in full, so that timers keep time
        // across it; beyond that a stall counts at most a little.
        const double dt = std::clamp(now - last_, 0.0, std::exchange(slept_, 0.0) + kLongestFrame);
        last_ = now;
        engine_->Step(static_cast<float>(dt));
        if (frames_++ == 0) {
            EM_ASM({ Module.wsFirstFrame(); });
        }
        // A browser may end a page without warning (a closed tab, a phone
        // short of memory), so what changed is stored every moment, not only
        // when the page is hidden.
        if (now - lastFlush_ >= kFlushSeconds) {
            lastFlush_ = now;
            engine_->FlushPreferences();
        }
        SyncIfSaved();
        if (engine_->quitRequested()) {
            emscripten_cancel_main_loop();
            return;
        }
        SleepIfStill(now);
    }

    // Input, a resize or a page function woke the game: it steps frames again.
    void Wake() {
        if (sleeping_) {
            sleeping_ = false;
            slept_ = backend_.NowSeconds() - sleepStart_;
            if (!hidden_) {
                emscripten_resume_main_loop();
            }
        }
    }

    // The browser's Back, taken as the game's return key.
    void Back() {
        engine_->InjectReturn();
        Wake();
    }

    // The baked sprites of a finer scale are in the file system now.
    void SpritesLoaded() {
        backend_.RemakeSprites();
        Wake();
    }

    // The page went to the background: what is stored goes to the browser's
    // storage now, as a phone game saves when it is sent away, and the game
    // stops (no frame is stepped or drawn) until the page is shown again.
    void Hide() {
        engine_->FlushPreferences();
        SyncIfSaved();
        if (!hidden_) {
            hidden_ = true;
            emscripten_pause_main_loop();
        }
    }

    // The page is shown again: play goes on where it stopped, the time away
    // left out of the next frame.
    void Show() {
        if (hidden_) {
            hidden_ = false;
            last_ = backend_.NowSeconds();
            // The time away is left out, asleep or not.
            sleeping_ = false;
            slept_ = 0;
            emscripten_resume_main_loop();
        }
    }

    std::string Dump() const { return engine::DumpScene(*engine_); }

    // Preference changes not yet written to the data folder (the next
    // periodic flush writes them); what is written is handed to the browser's
    // storage at the end of the same frame.
    bool Unsaved() { return engine_->prefs().hasPendingChanges(); }

  private:
    static desktop::DesktopOptions WindowOptions() {
        desktop::DesktopOptions window;
        window.width = std::max(180, EM_ASM_INT({ return window.innerWidth; }));
        window.height = std::max(320, EM_ASM_INT({ return window.innerHeight; }));
        // The browser paces the frames.
        window.minFrameSeconds = 0.0;
        return window;
    }

    // Names, sizes and change times of the data folder's files: a change means
    // a save was flushed. The change times come from the page's file system
    // in milliseconds: stat() gives whole seconds, within which the store can
    // be written twice at the same size.
    static std::string DataFolderState() {
        std::string state;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(kDataFolder, ec)) {
            std::error_code fileError;
            const auto size = entry.file_size(fileError);
            const std::string path = entry.path().string();
            const double changed = EM_ASM_DOUBLE(
                {
                    try {
                        return FS.stat(UTF8ToString($0)).mtime.getTime();
                    } catch (e) {
                        return 0;
                    }
                },
                path.c_str());
            state += entry.path().filename().string() + ":" + std::to_string(size) + ":" +
                     std::to_string(static_cast<long long>(changed)) + ";";
        }
        return state;
    }

    // A frame that drew nothing, with nothing due soon: the main loop stops
    // until the next thing due (a timer, an unwritten preference) or input,
    // so that a still screen costs the page nothing.
    void SleepIfStill(double now) {
        if (engine_->lastFrameDrawn()) {
            return;
        }
        double wait = engine_->SecondsUntilDue();
        if (engine_->prefs().hasPendingChanges()) {
            wait = std::min(wait, lastFlush_ + kFlushSeconds - now);
        }
        if (wait < kShortestSleep) {
            return;
        }
        sleeping_ = true;
        sleepStart_ = now;
        emscripten_pause_main_loop();
        if (wait < kLongestSleep) {
            EM_ASM(
                {
                    setTimeout(
                        function() { Module._ws_wake(); }, $0);
                },
                wait * 1000.0);
        }
    }

    void SyncIfSaved() {
        std::string state = DataFolderState();
        if (state != dataState_) {
            dataState_ = std::move(state);
            EM_ASM({ Module.wsSyncData(); });
        }
    }

    WebBackend backend_;
    std::unique_ptr<engine::Engine> engine_;
    static constexpr double kFlushSeconds = 0.5;
    // A stall (a slow frame, a debugger) counts at most this much game time.
    static constexpr double kLongestFrame = 0.1;
    // Waits shorter than two frames are stepped through; one longer than an
    // hour waits for input alone.
    static constexpr double kShortestSleep = 2.0 / 60.0;
    static constexpr double kLongestSleep = 3600.0;
    double last_ = 0;
    bool sleeping_ = false;
    double sleepStart_ = 0;
    double slept_ = 0;
    double lastFlush_ = 0;
    long frames_ = 0;
    bool hidden_ = false;
    std::string dataState_;
};

// The page's one game, made once the stored data has been read back.
std::unique_ptr<WebGame> game;
AppOptions options;
std::string lastDump;

void Frame() {
    try {
        game->Frame();
    } catch (const std::exception& e) {
        std::cerr << "wordsearch: " << e.what() << "\n";
        emscripten_cancel_main_loop();
        EM_ASM({ Module.wsFailed(UTF8ToString($0)); }, e.what());
    }
}

}  // namespace

extern "C" {

// Called by the page when the data folder has been read from storage.
EMSCRIPTEN_KEEPALIVE void ws_start() {
    EM_ASM({ window.wsTimings.dataRead = performance.now(); });
    try {
        game = std::make_unique<WebGame>(options);
    } catch (const std::exception& e) {
        std::cerr << "wordsearch: " << e.what() << "\n";
        EM_ASM({ Module.wsFailed(UTF8ToString($0)); }, e.what());
        return;
    }
    emscripten_set_main_loop(Frame, 0, false);
    // A page opened in the background starts stopped.
    if (EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0) {
        game->Hide();
    }
}

// Called by the page when it is hidden.
EMSCRIPTEN_KEEPALIVE void ws_hide() {
    if (game) {
        game->Hide();
    }
}

// 1 while the game holds preference changes that the data folder does not have yet.
EMSCRIPTEN_KEEPALIVE int ws_unsaved() {
    return game && game->Unsaved() ? 1 : 0;
}

// Called by the page at input, when the game may be asleep.
EMSCRIPTEN_KEEPALIVE void ws_wake() {
    if (game) {
        game->Wake();
    }
}

// Called by the page when the browser's Back was pressed.
EMSCRIPTEN_KEEPALIVE void ws_back() {
    if (game) {
        game->Back();
    }
}

// Called by the page once a sprite package of a finer scale is loaded.
EMSCRIPTEN_KEEPALIVE void ws_sprites_loaded() {
    if (game) {
        game->SpritesLoaded();
    }
}

// Called by the page when it is shown again.
EMSCRIPTEN_KEEPALIVE void ws_show() {
    if (game) {
        game->Show();
    }
}

// The automation dump of the current frame, one line of JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ws_scene_dump() {
    lastDump = game ? game->Dump() : std::string("{}");
    return lastDump.c_str();
}
}

int main(int argc, char** argv) {
    // The page always has the browser's audio (a window backend looks for a
    // sound card first, which a page's file system never shows).
    setenv("SDL_AUDIODRIVER", "emscripten", 0);
    // The debug log is for a page opened to debug it (?debug=1).
    engine::Debug::SetEchoToStderr(EM_ASM_INT({ return Module.wsDebug ? 1 : 0; }) != 0);
    std::string error;
    if (!ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "wordsearch: " << error << "\n";
        return 2;
    }
    // The data folder is the browser's storage; the page starts the game once
    // it has been read back.
    EM_ASM(
        {
            FS.mkdir(UTF8ToString($0));
            FS.mount(IDBFS, {}, UTF8ToString($0));
            FS.syncfs(
                true, function(err) {
                    if (err)
                        console.warn('wordsearch: stored data not read', err);
                    Module._ws_start();
                });
        },
        kDataFolder);
    return 0;
}
