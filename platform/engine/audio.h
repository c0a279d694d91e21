#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

// A sound: mono 16-bit PCM.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// One audio channel: one clip at a time, routed to the backend's audio.
class AudioSource : public Component {
  public:
    const ClipPtr& clip() const { return clip_; }
    // Takes effect at the next Play; does not stop what is playing.
    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // kept in 0 to 1
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    // Starts the clip from its beginning, cutting off whatever was playing.
    void Play();
    void Pause();
    // Resumes a paused clip where it stopped (Play when nothing was paused).
    void UnPause();
    void Stop();
    // Playing until Stop, Pause, or the end of a clip that does not loop
    // (counted in unscaled frame time).
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    // The backend's channel number.
    int channel() const { return channel_; }

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    enum class State { Stopped, Playing, Paused };
    ClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    State state_ = State::Stopped;
    double played_ = 0;  // seconds of the current clip played so far
    int channel_ = -1;
};

}  // namespace engine
