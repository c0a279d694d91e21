#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio.h"

namespace desktop {

// The engine's audio channels on SDL_mixer: each engine channel owns one mixer
// channel, so music and effects never cut each other off. Clips are mono
// 16-bit PCM; the mixer is mono 16-bit at 44.1 kHz too, so a clip at that
// rate plays from its own samples, and one at another rate is converted once.
class SdlAudio {
  public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no audio device (not even the silent one) could be opened;
    // the calls below then do nothing.
    bool available() const { return open_; }
    // The device's driver name ("pulseaudio", "alsa", "dummy", ...).
    std::string driver() const;

    int OpenChannel(const std::string& name);
    void CloseChannel(int channel);
    void Play(int channel, const engine::ClipPtr& clip, bool loop, float volume);
    void Pause(int channel);
    void Resume(int channel);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    void SetLoop(int channel, bool loop);
    bool Playing(int channel) const;

    // Bytes of the clips converted to the device's format (kept while the
    // clip lives, so that a replay costs no conversion).
    std::size_t bufferBytes() const;

  private:
    struct Converted {
        std::weak_ptr<const engine::AudioClip> clip;
        // The clip itself, where the device plays its samples as they are;
        // else `bytes` holds them converted.
        engine::ClipPtr kept;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
        Uint32 milliseconds = 0;
    };
    struct Channel {
        std::string name;
        int mix = -1;
        bool loop = false;
        float volume = 1;
        const Converted* playing = nullptr;
        Uint32 startedAt = 0;  // ticks when the current pass began
    };

    const Converted* Convert(const engine::ClipPtr& clip);
    Channel* Find(int channel);

    bool open_ = false;
    int frequency_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    int nextChannel_ = 0;
    std::map<int, Channel> slots_;
    std::map<const engine::AudioClip*, std::unique_ptr<Converted>> chunks_;
};

}  // namespace desktop
