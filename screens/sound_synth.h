#pragma once

#include <cstdint>
#include <vector>

// Mono 16-bit PCM produced by SoundSynth.
struct SynthPcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// Builds the game's three sounds from sine partials and envelopes, so that no
// sound file has to ship with the game. The output depends only on the sample
// rate: the same rate always gives the same samples.
class SoundSynth {
  public:
    static constexpr int kDefaultRate = 44100;

    // A short soft pluck whose pitch rises a little: a selection grows.
    static SynthPcm SelectionSound(int sampleRate = kDefaultRate);
    // A bright rising three-note chime with a faint echo: a word is found.
    static SynthPcm FoundWordSound(int sampleRate = kDefaultRate);
    // A calm 24-second loop of pads, bass and a plucked melody. It is rendered
    // on a circle, so every note tail and echo that runs past the end wraps
    // round to the start, and the loop point joins without a click.
    static SynthPcm MusicLoop(int sampleRate = kDefaultRate);
};
