#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/backend.h"

namespace engine {

class FontMetrics;

// What one audio channel was told to do, in order.
struct AudioRecord {
    enum class Action { Play, Pause, Resume, Stop, Volume, Loop };
    std::int64_t frame = 0;
    int channel = 0;
    std::string channelName;
    Action action = Action::Play;
    std::string clip;  // the clip's name for Play
    float volume = 1;
    bool loop = false;
};

// A backend without a window: the caller feeds pointer events and steps the
// frames; text is measured with the real font; sound is recorded, not played;
// browser requests are recorded, not opened.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    // Queues a pointer event at a canvas point (read by the next frame).
    void PushPointer(PointerEvent::Kind kind, Vector2 canvas, int pointerId = kMouse);
    void RequestQuit() { quit_ = true; }
    void RequestPause() { pause_ = true; }
    // The window loses or regains the player's attention (focus, minimised, page hidden).
    void SetInFront(bool inFront) { inFront_ = inFront; }
    // The return key (Escape, a phone's back key), read by the next frame.
    void RequestReturn() { return_ = true; }
    // The window the canvas is fitted to (the design canvas's own size
    // until set): a shape wider than tall turns the canvas, as a phone turned
    // on its side does, read by the next frame.
    bool SetWindowSize(Vector2 size) override {
        viewport_ = Viewport::Fit(size);
        return true;
    }
    // What the system says about motion, as a browser would.
    void SetPrefersReducedMotion(bool on) { reducedMotion_ = on; }
    // The frame number stamped on audio records.
    void SetFrame(std::int64_t frame) { frame_ = frame; }

    // Whether the device it stands for can vibrate (no, until told so).
    void SetCanVibrate(bool can) { canVibrate_ = can; }
    // The length of each vibration asked for, in order (asked where it cannot
    // vibrate too, to catch a caller that does not look first).
    const std::vector<int>& vibrations() const { return vibrations_; }

    const std::vector<AudioRecord>& audioLog() const { return audio_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }
    // Whether the channel was last told to play (the headless backend keeps
    // no playhead of its own).
    bool ChannelPlaying(int channel) const;

    double NowSeconds() override;
    void PollEvents(std::vector<PointerEvent>& out) override;
    bool QuitRequested() override { return quit_; }
    bool TakePauseRequest() override;
    bool InFront() const override { return inFront_; }
    bool TakeReturnRequest() override;
    Viewport viewport() const override { return viewport_; }
    bool PrefersReducedMotion() const override { return reducedMotion_; }

    bool draws() const override { return false; }
    void DrawFrame(const DrawList&) override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    float MeasureTextWidth(std::string_view utf8, int fontSize) override;
    float LineHeight(int fontSize) override;

    int OpenChannel(const std::string& name) override;
    void CloseChannel(int channel) override;
    void Play(int channel, const ClipPtr& clip, bool loop, float volume) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetLoop(int channel, bool loop) override;

    bool OpenUrl(const std::string& url) override;

    bool CanVibrate() const override { return canVibrate_; }
    void Vibrate(int milliseconds) override { vibrations_.push_back(milliseconds); }

  private:
    Viewport viewport_ = Viewport::Fit(kPortraitCanvas);
    struct Channel {
        std::string name;
        bool playing = false;
        float volume = 1;
        bool loop = false;
    };
    void Record(int channel, AudioRecord::Action action, std::string clip = {});

    std::unique_ptr<FontMetrics> fonts_;
    std::vector<PointerEvent> pending_;
    std::map<int, Channel> channels_;
    std::vector<AudioRecord> audio_;
    std::vector<std::string> urls_;
    std::vector<int> vibrations_;
    std::int64_t frame_ = 0;
    int nextChannel_ = 0;
    bool quit_ = false;
    bool pause_ = false;
    bool inFront_ = true;
    bool return_ = false;
    bool canVibrate_ = false;
    bool reducedMotion_ = false;
};

}  // namespace engine
