#include "audio/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// One sine partial of a voice: a frequency ratio to the fundamental, a gain and
// its own decay time constant (0 keeps it at full level for the whole note).
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.0;
};

// One note. The pitch glides exponentially from freqStart to freqEnd over the
// note. The envelope is a raised-cosine attack, an exponential decay (0: none)
// and a raised-cosine release that reaches silence exactly at the note's end.
struct Voice {
    double start = 0.0;
    double length = 0.0;
    double freqStart = 440.0;
    double freqEnd = 440.0;
    double gain = 1.0;
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.05;
    // One plain fundamental (a default Partial); sized rather than listed, which
    // spares GCC's optimiser a false maybe-uninitialized report.
    std::vector<Partial> partials = std::vector<Partial>(1);
};

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A sine by table lookup with linear interpolation, cheaper than std::sin, for
// what the sine recurrence of RenderVoice cannot do: gliding pitches and the
// envelope ramps.
class SineTable {
  public:
    SineTable() {
        for (std::size_t i = 0; i <= kSize; ++i) {
            table_[i] = std::sin(2.0 * kPi * double(i) / double(kSize));
        }
    }

    // phase in cycles, any non-negative value.
    double operator()(double phase) const {
        const double pos = (phase - std::floor(phase)) * double(kSize);
        const auto index = std::min(static_cast<std::size_t>(pos), kSize - 1);
        const double frac = pos - double(index);
        return table_[index] + (table_[index + 1] - table_[index]) * frac;
    }

  private:
    static constexpr std::size_t kSize = 4096;
    std::array<double, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// The attack and release shape of a voice at time t; the exponential decays are
// applied by RenderVoice as running products.
double AttackRelease(const Voice& v, double t) {
    // cos(pi * x) read from the sine table as a quarter-cycle shift of x / 2.
    const auto cosPi = [](double x) { return Sine()(x / 2.0 + 0.25); };
    double env = 1.0;
    if (t < v.attack) {
        env = 0.5 - 0.5 * cosPi(t / v.attack);
    }
    const double releaseStart = v.length - v.release;
    if (t > releaseStart) {
        env *= 0.5 + 0.5 * cosPi(std::min(1.0, (t - releaseStart) / v.release));
    }
    return env;
}

// Per-sample factor of an exponential decay with time constant tau (0: none).
double DecayStep(double tau, int rate) {
    return tau > 0.0 ? std::exp(-1.0 / (tau * rate)) : 1.0;
}

// Adds the voice into buf. With wrap the buffer is a circle: samples past the
// end continue at its start. Decays are running products; a steady pitch runs
// each partial as a two-term sine recurrence, a gliding one reads the table.
// A voice has at most four partials.
void RenderVoice(std::vector<double>& buf, int rate, const Voice& v, bool wrap) {
    constexpr std::size_t kMaxPartials = 4;
    const std::size_t partials = std::min(kMaxPartials, v.partials.size());
    std::array<double, kMaxPartials> level{}, step{}, ratio{}, coef{}, y{}, yPrev{};
    for (std::size_t k = 0; k < partials; ++k) {
        const Partial& p = v.partials[k];
        const double w = 2.0 * kPi * v.freqStart * p.ratio / rate;
        level[k] = p.gain;
        step[k] = DecayStep(p.decay, rate);
        ratio[k] = p.ratio;
        coef[k] = 2.0 * std::cos(w);
        yPrev[k] = -std::sin(w);
    }
    const auto count = static_cast<std::size_t>(std::lround(v.length * rate));
    const auto first = static_cast<std::size_t>(std::lround(v.start * rate));
    const bool glides = v.freqEnd != v.freqStart;
    const SineTable& sine = Sine();
    const double decayStep = DecayStep(v.decay, rate);
    const double glideStep = std::pow(v.freqEnd / v.freqStart, 1.0 / double(count));
    const auto attackEnd = static_cast<std::size_t>(v.attack * rate);
    const auto releaseStart = static_cast<std::size_t>((v.length - v.release) * rate);
    const std::size_t n = buf.size();
    if (n == 0 || (!wrap && first >= n)) {
        return;
    }
    // From here index stays below n: it steps by one and wraps or stops at n.
    std::size_t index = wrap ? first % n : first;
    double increment = v.freqStart / rate;
    double decay = v.gain;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i, ++index) {
        if (index == n) {
            if (!wrap) {
                break;
            }
            index = 0;
        }
        double value = 0.0;
        if (glides) {
            for (std::size_t k = 0; k < partials; ++k) {
                value += level[k] * sine(phase * ratio[k]);
                level[k] *= step[k];
            }
            phase += increment;
            increment *= glideStep;
        } else {
            for (std::size_t k = 0; k < partials; ++k) {
                value += level[k] * y[k];
                const double next = coef[k] * y[k] - yPrev[k];
                yPrev[k] = y[k];
                y[k] = next;
                level[k] *= step[k];
            }
        }
        const bool ramp = i < attackEnd || i >= releaseStart;
        buf[index] += decay * (ramp ? AttackRelease(v, double(i) / rate) : 1.0) * value;
        decay *= decayStep;
    }
}

// Feed-forward echo taps at multiples of delay. With wrap the taps read round
// the circle, so a loop's echo is as seamless as the loop itself.
void AddEcho(std::vector<double>& buf, int rate, double delay, std::initializer_list<double> gains,
             bool wrap) {
    const std::vector<double> dry = buf;
    const auto step = static_cast<std::size_t>(std::lround(delay * rate));
    const std::size_t n = buf.size();
    std::size_t offset = step;
    for (double gain : gains) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= offset) {
                buf[i] += gain * dry[i - offset];
            } else if (wrap) {
                buf[i] += gain * dry[(i + n - offset % n) % n];
            }
        }
        offset += step;
    }
}

// Adds a loop rendered at 1/factor of buf's rate into buf, interpolating
// linearly between its samples; the last interpolates towards the first.
void AddUpsampledLoop(std::vector<double>& buf, const std::vector<double>& low, int factor) {
    const auto f = static_cast<std::size_t>(factor);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const std::size_t j = i / f;
        const double frac = double(i % f) / double(f);
        buf[i] += low[j] + (low[(j + 1) % low.size()] - low[j]) * frac;
    }
}

// Fades the last seconds of buf to silence, so an effect never ends on a step.
void FadeOut(std::vector<double>& buf, int rate, double seconds) {
    const auto count = std::min(buf.size(), static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < count; ++i) {
        const double x = double(i + 1) / double(count);
        buf[buf.size() - count + i] *= 0.5 + 0.5 * std::cos(kPi * x);
    }
}

// Scales the loudest sample to peak (a fraction of full scale) and rounds to
// 16 bits. Scaling below full scale is what keeps the sounds from clipping.
engine::AudioClip ToClip(const char* name, const std::vector<double>& buf, int rate, double peak) {
    double loudest = 0.0;
    for (double x : buf) {
        loudest = std::max(loudest, std::abs(x));
    }
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
    engine::AudioClip pcm;
    pcm.name = name;
    pcm.sampleRate = rate;
    pcm.samples.reserve(buf.size());
    for (double x : buf) {
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(x * scale)));
    }
    return pcm;
}

std::vector<double> Silence(int rate, double seconds) {
    return std::vector<double>(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0);
}

// The music: 80 beats a minute, eight bars of four beats.
constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 8;

struct Chord {
    int bass;
    std::array<int, 4> notes;
};

// Cmaj7, Am7, Fmaj7, G6, Em7, Am7, Dm7, Gsus4: the last bar leans back into
// the first, so the loop has no audible end.
constexpr std::array<Chord, kBars> kChords{{
    {36, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 64}},
    {40, {52, 55, 59, 62}},
    {45, {57, 60, 64, 67}},
    {38, {50, 53, 57, 60}},
    {43, {55, 60, 62, 65}},
}};

struct MelodyNote {
    double beat;
    int note;
    double beats;
};

constexpr auto kMelody = std::to_array<MelodyNote>({
    {0, 76, 1.5},    {1.5, 79, 0.5},  {2, 81, 1},  {3, 79, 1},    {4, 76, 1.5},    {5.5, 74, 0.5},
    {6, 72, 2},      {8, 69, 1},      {9, 72, 1},  {10, 76, 1.5}, {11.5, 74, 0.5}, {12, 74, 2},
    {14, 71, 1},     {15, 74, 1},     {16, 76, 1}, {17, 79, 1},   {18, 83, 1},     {19, 81, 1},
    {20, 79, 1.5},   {21.5, 76, 0.5}, {22, 72, 2}, {24, 74, 1},   {25, 77, 1},     {26, 81, 1.5},
    {27.5, 79, 0.5}, {28, 79, 2},     {30, 74, 1}, {31, 71, 0.5}, {31.5, 72, 0.5},
});

void AddPad(std::vector<double>& buf, int rate, const Chord& chord, double start) {
    for (int note : chord.notes) {
        // Two slightly detuned copies beat slowly against each other: a soft chorus.
        for (double detune : {0.998, 1.002}) {
            Voice v;
            v.start = start;
            v.length = kBar + 1.0;
            v.freqStart = v.freqEnd = MidiToHz(note) * detune;
            v.gain = 0.07;
            v.attack = 0.8;
            v.release = 1.2;
            v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.15, 1.5}};
            RenderVoice(buf, rate, v, true);
        }
    }
}

void AddBass(std::vector<double>& buf, int rate, int note, double start) {
    Voice v;
    v.start = start;
    v.length = 1.4;
    v.freqStart = v.freqEnd = MidiToHz(note);
    v.gain = 0.32;
    v.attack = 0.02;
    v.decay = 0.9;
    v.release = 0.3;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.35, 0.4}, {3.0, 0.08, 0.2}};
    RenderVoice(buf, rate, v, true);
}

void AddMelodyNote(std::vector<double>& buf, int rate, const MelodyNote& m) {
    Voice v;
    v.start = m.beat * kBeat;
    v.length = m.beats * kBeat + 0.6;
    v.freqStart = v.freqEnd = MidiToHz(m.note);
    v.gain = 0.2;
    v.attack = 0.008;
    v.decay = 0.8;
    v.release = 0.3;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.25, 0.3}, {3.0, 0.08, 0.15}, {4.0, 0.03, 0.08}};
    RenderVoice(buf, rate, v, true);
}

}  // namespace

engine::AudioClip SoundSynth::SelectionSound(int sampleRate) {
    std::vector<double> buf = Silence(sampleRate, 0.09);
    Voice v;
    v.length = 0.09;
    v.freqStart = 740.0;
    v.freqEnd = 860.0;
    v.attack = 0.003;
    v.decay = 0.035;
    v.release = 0.02;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.2, 0.015}};
    RenderVoice(buf, sampleRate, v, false);
    return ToClip(kSelectionName, buf, sampleRate, 0.42);
}

engine::AudioClip SoundSynth::FoundWordSound(int sampleRate) {
    std::vector<double> buf = Silence(sampleRate, 0.9);
    // G major rising: G5, B5, D6, each note a small bell.
    constexpr std::array<int, 3> kNotes{79, 83, 86};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        Voice v;
        v.start = 0.08 * double(i);
        v.length = 0.55;
        v.freqStart = v.freqEnd = MidiToHz(kNotes[i]);
        v.gain = i + 1 == kNotes.size() ? 1.0 : 0.8;
        v.attack = 0.005;
        v.decay = 0.22;
        v.release = 0.1;
        v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 0.12}, {3.0, 0.1, 0.06}, {4.2, 0.04, 0.04}};
        RenderVoice(buf, sampleRate, v, false);
    }
    AddEcho(buf, sampleRate, 0.11, {0.22, 0.08}, false);
    FadeOut(buf, sampleRate, 0.08);
    return ToClip(kFoundWordName, buf, sampleRate, 0.55);
}

engine::AudioClip SoundSynth::RewardSound(int sampleRate) {
    std::vector<double> buf = Silence(sampleRate, 0.6);
    // B5 then E6, the coin's two strikes, metallic with an inharmonic partial.
    constexpr std::array<int, 2> kStrikes{83, 88};
    for (std::size_t i = 0; i < kStrikes.size(); ++i) {
        Voice v;
        v.start = 0.07 * double(i);
        v.length = 0.45;
        v.freqStart = v.freqEnd = MidiToHz(kStrikes[i]);
        v.gain = i == 0 ? 0.7 : 1.0;
        v.attack = 0.002;
        v.decay = 0.09;
        v.release = 0.08;
        v.partials = {{1.0, 1.0, 0.0}, {2.76, 0.22, 0.05}, {2.0, 0.12, 0.1}};
        RenderVoice(buf, sampleRate, v, false);
    }
    // A quick run up an E major arpeggio, quiet: the sparkle after the strike.
    constexpr std::array<int, 5> kSparkle{88, 92, 95, 100, 104};
    for (std::size_t i = 0; i < kSparkle.size(); ++i) {
        Voice v;
        v.start = 0.16 + 0.045 * double(i);
        v.length = 0.3;
        v.freqStart = v.freqEnd = MidiToHz(kSparkle[i]);
        v.gain = 0.45 - 0.05 * double(i);
        v.attack = 0.002;
        v.decay = 0.1;
        v.release = 0.06;
        RenderVoice(buf, sampleRate, v, false);
    }
    AddEcho(buf, sampleRate, 0.09, {0.18, 0.06}, false);
    FadeOut(buf, sampleRate, 0.06);
    return ToClip(kRewardName, buf, sampleRate, 0.5);
}

engine::AudioClip SoundSynth::MusicLoop(int sampleRate) {
    constexpr double kLoop = kBars * kBar;
    std::vector<double> buf = Silence(sampleRate, kLoop);
    // The pads hold most of the notes but nothing above about 1 kHz, so they
    // are rendered at a quarter of the rate and interpolated up: a quarter of
    // the start-up work, with the interpolation's images some 40 dB down.
    const int padFactor = sampleRate % 4 == 0 && buf.size() % 4 == 0 ? 4 : 1;
    const int padRate = sampleRate / padFactor;
    std::vector<double> pads = Silence(padRate, kLoop);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar)];
        // The pad starts a little early so that it has swelled by the downbeat.
        AddPad(pads, padRate, chord, std::fmod(bar * kBar - 0.3 + kLoop, kLoop));
        AddBass(buf, sampleRate, chord.bass, bar * kBar);
        AddBass(buf, sampleRate, chord.bass + 12, bar * kBar + 2 * kBeat);
    }
    AddUpsampledLoop(buf, pads, padFactor);
    for (const MelodyNote& m : kMelody) {
        AddMelodyNote(buf, sampleRate, m);
    }
    AddEcho(buf, sampleRate, 0.75 * kBeat, {0.28, 0.12, 0.05}, true);
    return ToClip(kMusicName, buf, sampleRate, 0.35);
}
