/*
 * Checks the synthesized sounds by measuring their samples. Peak, Rms and Mean give levels as a
 * share of 16-bit full scale, while PowerSpectrum, built on Fft, serves DominantHz for pitch and
 * ShareAbove for brightness. Parameterized suites hold the sounds in kSounds to shared limits at
 * two sample rates, and single tests compare sounds with each other or look at one closely. The
 * last two pin exact samples, by digest and by making the music in slices of different sizes.
 */
#include "audio/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/audio_manager.h"

namespace {

constexpr double kFullScale = 32767.0;

double Peak(const engine::AudioClip& pcm) {
    int peak = 0;
    for (std::int16_t s : pcm.samples) {
        peak = std::max(peak, std::abs(int(s)));
    }
    return peak / kFullScale;
}

std::size_t At(const engine::AudioClip& pcm, double seconds) {
    // The fraction is dropped and the result stops at the end of the clip: 0.001 s at 44100 is
    // 44.1, so 44. Callers also use it for lengths, counted from 0.
    return std::min(pcm.samples.size(), static_cast<std::size_t>(seconds * pcm.sampleRate));
}

double Rms(const engine::AudioClip& pcm, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += double(pcm.samples[i]) * pcm.samples[i];
    }
    return to > from ? std::sqrt(sum / double(to - from)) / kFullScale : 0.0;
}

double Mean(const engine::AudioClip& pcm) {
    double sum = 0.0;
    for (std::int16_t s : pcm.samples) {
        sum += s;
    }
    // Signs are kept, so a wave even about zero cancels to nearly 0 and what remains is the DC
    // offset. The clip must not be empty.
    return sum / double(pcm.samples.size()) / kFullScale;
}

// In-place radix-2 FFT; size must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the samples in bit-reversed order. j counts in step with i but carries from the top bit
    // down: for n = 8 it runs 4, 2, 6, 1 while i runs 1, 2, 3, 4. Swapping only when i < j
    // exchanges each pair once; without the test, a second swap would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Joins transforms of half the length into ones of length len, doubling until one covers all
    // n. For len = 2, k is only 0 and wk is 1, so each pair becomes its sum and difference.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * M_PI / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Power per bin of a Hann-windowed stretch of samples, zero-padded to fftSize.
std::vector<double> PowerSpectrum(const engine::AudioClip& pcm, std::size_t from, std::size_t count,
                                  std::size_t fftSize) {
    // from must not lie past the end, or the unsigned subtraction wraps round. At least two
    // samples must remain, since the window divides by count - 1.
    count = std::min({count, pcm.samples.size() - from, fftSize});
    std::vector<std::complex<double>> a(fftSize);
    for (std::size_t i = 0; i < count; ++i) {
        // The window falls to zero at both ends, so that cutting a stretch out of the sound does
        // not smear its energy over far-off bins.
        const double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(count - 1));
        a[i] = w * pcm.samples[from + i];
    }
    Fft(a);
    // The input is real, so the upper half of the spectrum mirrors the lower and is left out.
    std::vector<double> power(fftSize / 2);
    for (std::size_t k = 0; k < power.size(); ++k) {
        power[k] = std::norm(a[k]);
    }
    return power;
}

double DominantHz(const engine::AudioClip& pcm, double fromSeconds, double seconds) {
    constexpr std::size_t kFft = 16384;
    const auto power = PowerSpectrum(pcm, At(pcm, fromSeconds), At(pcm, seconds), kFft);
    // Bin 0 is skipped so that an offset is not taken for a pitch. At 44100 a bin is about 2.69 Hz
    // wide, so a peak in bin 300 reads as about 807.5 Hz.
    const auto peak = std::max_element(power.begin() + 1, power.end()) - power.begin();
    return double(peak) * pcm.sampleRate / double(kFft);
}

// Share of the energy above cutoffHz, over consecutive windows of the sound.
double ShareAbove(const engine::AudioClip& pcm, double cutoffHz) {
    constexpr std::size_t kFft = 4096;
    double high = 0.0;
    double total = 0.0;
    // Takes only whole windows, end to end; samples after the last are left out. At 44100 the bins
    // are about 10.8 Hz apart, so with a cutoff of 5000 Hz the high share starts at bin 465.
    for (std::size_t from = 0; from + kFft <= pcm.samples.size(); from += kFft) {
        const auto power = PowerSpectrum(pcm, from, kFft, kFft);
        for (std::size_t k = 0; k < power.size(); ++k) {
            total += power[k];
            if (double(k) * pcm.sampleRate / double(kFft) > cutoffHz) {
                high += power[k];
            }
        }
    }
    return total > 0.0 ? high / total : 0.0;
}

struct SoundCase {
    std::string name;
    std::function<engine::AudioClip(int)> make;
    double minSeconds;
    double maxSeconds;
    int rate;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name << "@" << c.rate;
}

// The rate keeps the names unique, as in selection44100, since each sound is listed at two rates.
// The @ that PrintTo writes would not be allowed in a test name.
std::string SoundName(const testing::TestParamInfo<SoundCase>& param) {
    return param.param.name + std::to_string(param.param.rate);
}

class EverySound : public testing::TestWithParam<SoundCase> {};

// EffectSound picks the first six entries by index, so add new sounds at the end or change those
// indices too.
const std::vector<SoundCase> kSounds = {
    {"selection", SoundSynth::SelectionSound, 0.03, 0.2, 44100},
    {"selection", SoundSynth::SelectionSound, 0.03, 0.2, 48000},
    {"found", SoundSynth::FoundWordSound, 0.3, 1.5, 44100},
    {"found", SoundSynth::FoundWordSound, 0.3, 1.5, 48000},
    {"wrong", SoundSynth::WrongWordSound, 0.15, 0.5, 44100},
    {"wrong", SoundSynth::WrongWordSound, 0.15, 0.5, 48000},
    {"tick", SoundSynth::TickSound, 0.03, 0.15, 44100},
    {"tick", SoundSynth::TickSound, 0.03, 0.15, 48000},
    {"reward", SoundSynth::RewardSound, 0.3, 1.2, 44100},
    {"reward", SoundSynth::RewardSound, 0.3, 1.2, 48000},
    {"music", SoundSynth::MusicLoop, 16.0, 30.0, 44100},
    {"music", SoundSynth::MusicLoop, 16.0, 30.0, 48000},
};

TEST_P(EverySound, HasTheRequestedRateAndALengthInRange) {
    const SoundCase& c = GetParam();
    const engine::AudioClip pcm = c.make(c.rate);
    EXPECT_EQ(pcm.sampleRate, c.rate);
    EXPECT_GE(pcm.seconds(), c.minSeconds);
    EXPECT_LE(pcm.seconds(), c.maxSeconds);
}

TEST_P(EverySound, IsAudibleWithHeadroomAndNeverClips) {
    const SoundCase& c = GetParam();
    const engine::AudioClip pcm = c.make(c.rate);
    const double peak = Peak(pcm);
    EXPECT_GE(peak, 0.2);
    EXPECT_LE(peak, 0.9);  // about 1 dB of headroom at the very least
    EXPECT_GT(Rms(pcm, 0, pcm.samples.size()), 0.02);
    EXPECT_LT(std::abs(Mean(pcm)), 0.005) << "a DC offset thumps when the sound starts";
}

TEST_P(EverySound, KeepsItsEnergyBelowTheHarshRange) {
    const SoundCase& c = GetParam();
    EXPECT_LT(ShareAbove(c.make(c.rate), 5000.0), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::ValuesIn(kSounds), SoundName);

class EffectSound : public testing::TestWithParam<SoundCase> {};

TEST_P(EffectSound, StartsAndEndsInSilenceWithASoftAttack) {
    const SoundCase& c = GetParam();
    const engine::AudioClip pcm = c.make(c.rate);
    const double peak = Peak(pcm);
    // Limits are relative to the sound's own peak: with a peak of 0.5 the first and last samples
    // must stay below 0.005 of full scale, about 163 steps.
    EXPECT_LT(std::abs(pcm.samples.front()) / kFullScale, 0.01 * peak);
    EXPECT_LT(std::abs(pcm.samples.back()) / kFullScale, 0.01 * peak);
    // A hard attack would reach most of the peak within the first millisecond.
    EXPECT_LT(Rms(pcm, 0, At(pcm, 0.001)), 0.25 * peak);
    EXPECT_LT(Rms(pcm, pcm.samples.size() - At(pcm, 0.005), pcm.samples.size()), 0.05 * peak);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectSound,
                         testing::Values(kSounds[0], kSounds[1], kSounds[2], kSounds[3], kSounds[4],
                                         kSounds[5]),
                         SoundName);

TEST(SelectionSound, IsAMidPitchThatRisesSlightly) {
    const engine::AudioClip pcm = SoundSynth::SelectionSound();
    const double half = pcm.seconds() / 2;
    const double early = DominantHz(pcm, 0.0, half);
    const double late = DominantHz(pcm, half, half);
    EXPECT_GT(early, 500.0);
    EXPECT_LT(late, 1500.0);
    // The 20 Hz margin is several bins of DominantHz, so rounding to a bin cannot pass for a rise.
    // An early pitch of 800 Hz allows a late one between 820 and 1200.
    EXPECT_GT(late, early + 20.0);
    EXPECT_LT(late, early * 1.5) << "a slight rise, not a siren";
}

TEST(FoundWordSound, IsAChimeRisingThroughThreePitches) {
    const engine::AudioClip pcm = SoundSynth::FoundWordSound();
    std::vector<double> pitches;
    // The windows lie end to end, one for each pitch. The 5% asked of each step is a little less
    // than a semitone, about 5.9%.
    for (double from : {0.0, 0.08, 0.16}) {
        pitches.push_back(DominantHz(pcm, from, 0.08));
    }
    EXPECT_GT(pitches[0], 400.0);
    EXPECT_GT(pitches[1], pitches[0] * 1.05);
    EXPECT_GT(pitches[2], pitches[1] * 1.05);
    EXPECT_LT(pitches[2], 2500.0);
}

TEST(RewardSound, StrikesTwiceAFourthUpThenSparklesHigher) {
    const engine::AudioClip pcm = SoundSynth::RewardSound();
    const double first = DominantHz(pcm, 0.0, 0.06);
    const double second = DominantHz(pcm, 0.08, 0.06);
    const double sparkle = DominantHz(pcm, 0.3, 0.08);
    // A fourth is a ratio of 4 to 3, so a first strike at 900 Hz asks for a second near 1200, give
    // or take 72.
    EXPECT_NEAR(second / first, 4.0 / 3.0, 0.08) << first << " then " << second;
    EXPECT_GT(first, 800.0);
    EXPECT_GT(sparkle, second * 1.2);
    // Distinct from the found-word chime, which it may follow closely.
    EXPECT_GT(std::abs(first - DominantHz(SoundSynth::FoundWordSound(), 0.0, 0.06)), 50.0);
}

TEST(MusicLoop, JoinsItsEndToItsStartWithoutAClick) {
    const engine::AudioClip pcm = SoundSynth::MusicLoop();
    const auto& s = pcm.samples;
    const std::size_t n = s.size();
    // The step across the loop point against the typical step near it.
    const std::size_t span = At(pcm, 0.02);
    // Each pass adds one step from the start and one from the end. At 44100 the span is 882
    // samples, so 881 passes give 1762 steps, the 2 * (span - 1) divided by below.
    double sum = 0.0;
    for (std::size_t i = 1; i < span; ++i) {
        sum += std::pow(double(s[i]) - s[i - 1], 2) + std::pow(double(s[n - i]) - s[n - i - 1], 2);
    }
    const double typicalStep = std::sqrt(sum / double(2 * (span - 1)));
    const double joinStep = std::abs(double(s.front()) - s.back());
    // The extra 2.0 leaves room for rounding when the music near the join is almost silent.
    EXPECT_LE(joinStep, 4.0 * typicalStep + 2.0);
}

TEST(MusicLoop, HasNoGapOrSwellAtTheLoopPoint) {
    const engine::AudioClip pcm = SoundSynth::MusicLoop();
    const std::size_t n = pcm.samples.size();
    const std::size_t quarter = At(pcm, 0.25);
    const double overall = Rms(pcm, 0, n);
    const double head = Rms(pcm, 0, quarter);
    const double tail = Rms(pcm, n - quarter, n);
    EXPECT_GT(head, 0.3 * overall);
    EXPECT_GT(tail, 0.3 * overall);
    // Checked both ways round, as either end may be the louder: a tail of 0.10 allows a head
    // between 0.04 and 0.25.
    EXPECT_LT(head, 2.5 * tail);
    EXPECT_LT(tail, 2.5 * head);
}

TEST(MusicLoop, SitsBelowTheEffectsSoThatTheyCutThrough) {
    const engine::AudioClip music = SoundSynth::MusicLoop();
    const double musicRms = Rms(music, 0, music.samples.size());
    for (const engine::AudioClip& effect :
         {SoundSynth::SelectionSound(), SoundSynth::FoundWordSound(), SoundSynth::RewardSound(),
          SoundSynth::WrongWordSound()}) {
        EXPECT_LT(musicRms, 0.8 * Rms(effect, 0, effect.samples.size())) << effect.name;
    }
}

TEST(WrongWordSound, IsShortLowAndSofterThanAFoundWord) {
    const engine::AudioClip wrong = SoundSynth::WrongWordSound();
    const engine::AudioClip found = SoundSynth::FoundWordSound();
    EXPECT_EQ(wrong.name, SoundSynth::kWrongWordName);
    EXPECT_LT(wrong.seconds(), 0.5 * found.seconds());
    const auto peak = [](const engine::AudioClip& clip) {
        float most = 0;
        for (const auto sample : clip.samples) {
            most = std::max(most, std::abs(static_cast<float>(sample)));
        }
        return most;
    };
    EXPECT_LT(peak(wrong), 0.85f * peak(found));
}

// A tick comes every second for ten seconds: short, so that one never runs into the next, and
// softer than a found word, which it may cut short.
TEST(TickSound, IsShortAndSofterThanAFoundWord) {
    const engine::AudioClip tick = SoundSynth::TickSound();
    const engine::AudioClip found = SoundSynth::FoundWordSound();
    EXPECT_EQ(tick.name, SoundSynth::kTickName);
    EXPECT_LT(tick.seconds(), 0.2);
    EXPECT_LT(Peak(tick), 0.85 * Peak(found));
}

TEST(MusicLoop, IsCalmAndEven) {
    // No second of the loop is much louder than the loop as a whole.
    const engine::AudioClip pcm = SoundSynth::MusicLoop();
    const double overall = Rms(pcm, 0, pcm.samples.size());
    // Steps through whole seconds; a remainder shorter than one is not measured alone. The lower
    // limit catches a gap as the upper one catches a swell.
    for (double t = 0.0; t + 1.0 <= pcm.seconds(); t += 1.0) {
        const double second = Rms(pcm, At(pcm, t), At(pcm, t + 1.0));
        EXPECT_LT(second, 2.0 * overall) << "at " << t << " s";
        EXPECT_GT(second, 0.3 * overall) << "at " << t << " s";
    }
}

// A 64-bit FNV-1a digest of a clip's samples, low byte of each first.
std::uint64_t Digest(const engine::AudioClip& pcm) {
    // Changing the start value, the multiplier or the byte order would change the expected digests
    // below. The product wraps modulo 2^64, as unsigned arithmetic does.
    std::uint64_t hash = 1469598103934665603ULL;
    for (std::int16_t s : pcm.samples) {
        const auto u = static_cast<std::uint16_t>(s);
        hash = (hash ^ (u & 0xFFu)) * 1099511628211ULL;
        hash = (hash ^ (u >> 8)) * 1099511628211ULL;
    }
    return hash;
}

// The sounds are the game's own and must not drift when their making changes:
// the digests of the samples as the one-pass synthesis made them, at rates that
// render the pads at a quarter of the rate (44100, 22050, 8000) and at the full
// rate (11025).
TEST(EverySoundAtEachRate, KeepsItsSamples) {
    struct Expected {
        int rate;
        std::uint64_t selection, found, reward, music;
    };
    // The digests cover whole clips, so even a small change in rounding is meant to fail here.
    // After a deliberate change to a sound, its column has to be taken anew at all four rates.
    const Expected expected[] = {
        {44100, 0x865b7fda3171df83ULL, 0xc5834d3b75c8581aULL, 0x9c980f9f96d06ad0ULL,
         0x44d7b2ddc0efd12eULL},
        {22050, 0x5848cf31a74b12a3ULL, 0x5094cc3b1a5d39acULL, 0x57549c35866afe18ULL,
         0xbb1b899562de1ba2ULL},
        {11025, 0xd4a1858946e96565ULL, 0x46ba5867b3f7e472ULL, 0xbfe0e1736d94a469ULL,
         0x4f96c13177b833adULL},
        {8000, 0x1e69c643e0a086d3ULL, 0xa21e23d3ad2418e8ULL, 0x87844c9a39da48fcULL,
         0xde8645e3de34808fULL},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(Digest(SoundSynth::SelectionSound(e.rate)), e.selection) << e.rate;
        EXPECT_EQ(Digest(SoundSynth::FoundWordSound(e.rate)), e.found) << e.rate;
        EXPECT_EQ(Digest(SoundSynth::RewardSound(e.rate)), e.reward) << e.rate;
        EXPECT_EQ(Digest(SoundSynth::MusicLoop(e.rate)), e.music) << e.rate;
    }
}

TEST(MusicSynthesis, GivesTheSameSamplesHoweverItIsSliced) {
    // Slices of a sample, of a span and a bit, and the game's per frame.
    const engine::AudioClip whole = SoundSynth::MusicLoop(8000);
    for (const std::size_t slice :
         {std::size_t{1}, std::size_t{4096 * 3 + 7}, AudioManager::kMusicSamplesPerFrame}) {
        MusicSynthesis music(8000);
        int calls = 0;
        while (!music.Advance(slice)) {
            ++calls;
            // Also shows that asking too early does no harm, since the samples must still match at
            // the end.
            EXPECT_TRUE(music.TakeClip().samples.empty()) << "nothing to take before the end";
        }
        EXPECT_TRUE(music.done());
        EXPECT_GT(calls, 0) << slice;
        const engine::AudioClip sliced = music.TakeClip();
        EXPECT_EQ(sliced.name, whole.name);
        EXPECT_EQ(sliced.sampleRate, whole.sampleRate);
        EXPECT_EQ(sliced.samples, whole.samples) << slice;
    }
}

}  // namespace
