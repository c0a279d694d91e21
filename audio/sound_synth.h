#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/audio.h"

// Builds the game's sounds from sine partials and envelopes, so that no
// sound file has to ship with the game. The output depends only on the sample
// rate: the same rate always gives the same samples.
class SoundSynth {
  public:
    static constexpr int kDefaultRate = 44100;

    // Clip names, as the headless backend records them.
    static constexpr const char* kSelectionName = "LinkWord";
    static constexpr const char* kFoundWordName = "WordRight";
    static constexpr const char* kMusicName = "Music";
    static constexpr const char* kRewardName = "Reward";
    static constexpr const char* kWrongWordName = "WordWrong";
    static constexpr const char* kTickName = "Tick";

    // A short soft pluck whose pitch rises a little: a selection grows.
    static engine::AudioClip SelectionSound(int sampleRate = kDefaultRate);
    // A bright rising three-note chime with a faint echo: a word is found.
    static engine::AudioClip FoundWordSound(int sampleRate = kDefaultRate);
    // A soft low two-note thud falling a tone: a selection is no word of the level.
    static engine::AudioClip WrongWordSound(int sampleRate = kDefaultRate);
    // A countdown's tick: a short, dry, high knock, softer than a found word.
    static engine::AudioClip TickSound(int sampleRate = kDefaultRate);
    // A coin jingle: two quick bright notes a fourth apart, then a fast
    // sparkle of high notes fading out: gold is earned.
    static engine::AudioClip RewardSound(int sampleRate = kDefaultRate);
    // A calm 24-second loop of pads, bass and a plucked melody. It is rendered
    // on a circle, so every note tail and echo that runs past the end wraps
    // round to the start, and the loop point joins without a click.
    static engine::AudioClip MusicLoop(int sampleRate = kDefaultRate);
};

// The music loop made a span at a time, so that the frames go on while it is
// made: Advance(samples) makes about that many samples' worth of it (the loop
// is made twice over, once to find its loudest sample, once to round it with
// the scale that gives, so its whole work is about twice the loop's length),
// in a few megabytes whatever its length. The same samples as
// SoundSynth::MusicLoop, however it is sliced.
class MusicSynthesis {
  public:
    explicit MusicSynthesis(int sampleRate = SoundSynth::kDefaultRate);
    ~MusicSynthesis();
    MusicSynthesis(MusicSynthesis&&) noexcept;
    MusicSynthesis& operator=(MusicSynthesis&&) noexcept;

    // True once the clip is complete.
    bool Advance(std::size_t samples);
    bool done() const;
    // The complete clip, once (empty before it is done).
    engine::AudioClip TakeClip();

  private:
    struct State;
    std::unique_ptr<State> state_;
};
