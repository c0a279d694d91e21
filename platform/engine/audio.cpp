/*
 * Keeps a playback state beside a backend channel that Awake opens and OnDestroy closes. Play,
 * Pause, UnPause and Stop move the two together, while Update only counts time to notice that a
 * clip has run out. Volume and loop are stored even without a channel, and Play hands them over.
 */
#include "platform/engine/audio.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

void AudioSource::Awake() {
    channel_ = engine().backend().OpenChannel(gameObject().name());
}

void AudioSource::Update(float) {
    if (state_ != State::Playing || loop_ || !clip_) {
        return;
    }
    played_ += engine().clock().unscaledDeltaTime;
    // 22050 samples at 44100 a second last 0.5 seconds, so isPlaying turns false in the frame
    // where played_ reaches that.
    if (played_ >= clip_->seconds()) {
        state_ = State::Stopped;  // the backend ends the sound by itself
    }
}

void AudioSource::OnDestroy() {
    if (channel_ >= 0) {
        engine().backend().CloseChannel(channel_);
        // With -1 here, later Play, SetVolume and SetLoop calls leave the closed channel alone.
        channel_ = -1;
    }
    state_ = State::Stopped;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_ >= 0) {
        engine().backend().SetVolume(channel_, volume_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (channel_ >= 0) {
        engine().backend().SetLoop(channel_, loop_);
    }
}

void AudioSource::Play() {
    if (channel_ < 0 || !clip_) {
        return;
    }
    engine().backend().Play(channel_, clip_, loop_, volume_);
    state_ = State::Playing;
    played_ = 0;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) {
        return;
    }
    engine().backend().Pause(channel_);
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) {
        engine().backend().Resume(channel_);
        state_ = State::Playing;
    } else if (state_ == State::Stopped) {
        Play();
    }
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) {
        return;
    }
    engine().backend().Stop(channel_);
    state_ = State::Stopped;
}

}  // namespace engine
