/*
 * Stands in for a window, speakers and a browser by keeping queues, flags and logs in memory.
 * Pointer events and requests pushed by the caller wait until the engine polls them, while audio
 * calls update a small state per channel and then append it to a log stamped with the current
 * frame number. Text measurement goes to the font metrics object.
 */
#include "platform/headless/headless_backend.h"

#include <chrono>

#include "platform/text/font_metrics.h"

namespace engine {

HeadlessBackend::HeadlessBackend() : fonts_(std::make_unique<FontMetrics>()) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::PushPointer(PointerEvent::Kind kind, Vector2 canvas, int pointerId) {
    // Stored in screen coordinates, so the canvas point is converted as it is queued.
    pending_.push_back({kind, pointerId, viewport().CanvasToScreen(canvas)});
}

double HeadlessBackend::NowSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void HeadlessBackend::PollEvents(std::vector<PointerEvent>& out) {
    // Appends to what `out` already holds; clearing the queue afterwards delivers an event once.
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

bool HeadlessBackend::TakeReturnRequest() {
    // Reading clears the flag, so several requests made before one read count as one. A quit
    // request, by contrast, stays set.
    const bool r = return_;
    return_ = false;
    return r;
}

bool HeadlessBackend::TakePauseRequest() {
    const bool p = pause_;
    pause_ = false;
    return p;
}

float HeadlessBackend::MeasureTextWidth(std::string_view utf8, int fontSize) {
    return fonts_->MeasureWidth(utf8, fontSize);
}

float HeadlessBackend::LineHeight(int fontSize) {
    return fonts_->LineHeight(fontSize);
}

int HeadlessBackend::OpenChannel(const std::string& name) {
    // Ids count up from 0 and are not reused after a close, so a stale id finds no channel and the
    // call on it is ignored.
    const int id = nextChannel_++;
    channels_[id] = Channel{name};
    return id;
}

void HeadlessBackend::CloseChannel(int channel) {
    channels_.erase(channel);
}

void HeadlessBackend::Record(int channel, AudioRecord::Action action, std::string clip) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) {
        return;
    }
    // Volume and loop come from the channel's present state, so callers change the channel first
    // and record afterwards. Recording first would log the old volume.
    audio_.push_back({frame_, channel, it->second.name, action, std::move(clip), it->second.volume,
                      it->second.loop});
}

void HeadlessBackend::Play(int channel, const ClipPtr& clip, bool loop, float volume) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) {
        return;
    }
    it->second.playing = true;
    it->second.loop = loop;
    it->second.volume = volume;
    // A null clip is still logged as a Play, with an empty name.
    Record(channel, AudioRecord::Action::Play, clip ? clip->name : std::string{});
}

void HeadlessBackend::Pause(int channel) {
    if (auto it = channels_.find(channel); it != channels_.end()) {
        it->second.playing = false;
        Record(channel, AudioRecord::Action::Pause);
    }
}

void HeadlessBackend::Resume(int channel) {
    if (auto it = channels_.find(channel); it != channels_.end()) {
        it->second.playing = true;
        Record(channel, AudioRecord::Action::Resume);
    }
}

void HeadlessBackend::Stop(int channel) {
    if (auto it = channels_.find(channel); it != channels_.end()) {
        // Pause and Stop leave the same channel state; the log entry tells them apart.
        it->second.playing = false;
        Record(channel, AudioRecord::Action::Stop);
    }
}

void HeadlessBackend::SetVolume(int channel, float volume) {
    if (auto it = channels_.find(channel); it != channels_.end()) {
        it->second.volume = volume;
        Record(channel, AudioRecord::Action::Volume);
    }
}

void HeadlessBackend::SetLoop(int channel, bool loop) {
    if (auto it = channels_.find(channel); it != channels_.end()) {
        it->second.loop = loop;
        Record(channel, AudioRecord::Action::Loop);
    }
}

bool HeadlessBackend::ChannelPlaying(int channel) const {
    auto it = channels_.find(channel);
    return it != channels_.end() && it->second.playing;
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
    urls_.push_back(url);
    return true;
}

}  // namespace engine
