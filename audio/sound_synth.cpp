#include "audio/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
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

// The running state of one voice: RenderVoice's loop, cut into pieces that can be resumed,
// so that a long sound can be made a little at a time. Decays are running products; a steady
// pitch runs each partial as a two-term sine recurrence, a gliding one reads the table. A
// voice has at most four partials.
class VoiceCursor {
  public:
    VoiceCursor(const Voice& v, int rate) : voice_(v), rate_(rate) {
        partials_ = std::min(kMaxPartials, v.partials.size());
        for (std::size_t k = 0; k < partials_; ++k) {
            const Partial& p = v.partials[k];
            const double w = 2.0 * kPi * v.freqStart * p.ratio / rate;
            level_[k] = p.gain;
            step_[k] = DecayStep(p.decay, rate);
            ratio_[k] = p.ratio;
            coef_[k] = 2.0 * std::cos(w);
            yPrev_[k] = -std::sin(w);
        }
        count_ = static_cast<std::size_t>(std::lround(v.length * rate));
        first_ = static_cast<std::size_t>(std::lround(v.start * rate));
        glides_ = v.freqEnd != v.freqStart;
        decayStep_ = DecayStep(v.decay, rate);
        glideStep_ = std::pow(v.freqEnd / v.freqStart, 1.0 / double(count_));
        attackEnd_ = static_cast<std::size_t>(v.attack * rate);
        releaseStart_ = static_cast<std::size_t>((v.length - v.release) * rate);
        increment_ = v.freqStart / rate;
        decay_ = v.gain;
    }

    // The voice's first sample in the buffer, and how many samples it has.
    std::size_t first() const { return first_; }
    std::size_t length() const { return count_; }

    // Adds the next count samples of the voice into out[0 .. count).
    void Render(double* out, std::size_t count) { Run<true>(out, count); }
    // Moves on count samples, to the very state Render would have left.
    void Skip(std::size_t count) { Run<false>(nullptr, count); }

  private:
    static constexpr std::size_t kMaxPartials = 4;

    template <bool kWrite>
    void Run(double* out, std::size_t count) {
        const SineTable& sine = Sine();
        for (std::size_t n = 0; n < count; ++n, ++i_) {
            double value = 0.0;
            if (glides_) {
                for (std::size_t k = 0; k < partials_; ++k) {
                    value += level_[k] * sine(phase_ * ratio_[k]);
                    level_[k] *= step_[k];
                }
                phase_ += increment_;
                increment_ *= glideStep_;
            } else {
                for (std::size_t k = 0; k < partials_; ++k) {
                    value += level_[k] * y_[k];
                    const double next = coef_[k] * y_[k] - yPrev_[k];
                    yPrev_[k] = y_[k];
                    y_[k] = next;
                    level_[k] *= step_[k];
                }
            }
            if constexpr (kWrite) {
                const bool ramp = i_ < attackEnd_ || i_ >= releaseStart_;
                out[n] += decay_ * (ramp ? AttackRelease(voice_, double(i_) / rate_) : 1.0) * value;
            }
            decay_ *= decayStep_;
        }
    }

    Voice voice_;
    int rate_;
    std::size_t partials_ = 0;
    std::array<double, kMaxPartials> level_{}, step_{}, ratio_{}, coef_{}, y_{}, yPrev_{};
    std::size_t count_ = 0;
    std::size_t first_ = 0;
    bool glides_ = false;
    double decayStep_ = 1.0;
    double glideStep_ = 1.0;
    std::size_t attackEnd_ = 0;
    std::size_t releaseStart_ = 0;
    double increment_ = 0.0;
    double decay_ = 0.0;
    double phase_ = 0.0;
    std::size_t i_ = 0;  // the voice's next sample
};

// Adds the voice into buf. With wrap the buffer is a circle: samples past the
// end continue at its start.
void RenderVoice(std::vector<double>& buf, int rate, const Voice& v, bool wrap) {
    VoiceCursor cursor(v, rate);
    const std::size_t n = buf.size();
    if (n == 0 || (!wrap && cursor.first() >= n)) {
        return;
    }
    std::size_t index = wrap ? cursor.first() % n : cursor.first();
    std::size_t left = cursor.length();
    while (left > 0) {
        const std::size_t run = std::min(left, n - index);
        cursor.Render(buf.data() + index, run);
        left -= run;
        if (!wrap) {
            break;
        }
        index = 0;
    }
}

// Voices on a circle of `size` samples, made front to back in spans: Render(begin, end, out)
// adds what falls on [begin, end) as RenderVoice would, each span starting where the last
// ended. A voice is one cursor per lap of the circle it covers, each resumed where it stopped.
class VoiceLayer {
  public:
    VoiceLayer(const std::vector<Voice>& voices, int rate, std::size_t size) {
        if (size == 0) {
            return;
        }
        for (const Voice& v : voices) {
            const VoiceCursor start(v, rate);
            const std::size_t first = start.first() % size;
            for (std::size_t done = 0; done < start.length();) {
                const std::size_t begin = done == 0 ? first : 0;
                const std::size_t run = std::min(start.length() - done, size - begin);
                Lap lap{start, begin, begin + run};
                lap.cursor.Skip(done);
                laps_.push_back(std::move(lap));
                done += run;
            }
        }
    }

    // Moves every cursor on to `index`, for spans that start there.
    void SkipTo(std::size_t index) {
        for (Lap& lap : laps_) {
            if (lap.begin < index && index < lap.end) {
                lap.cursor.Skip(index - lap.begin);
            }
        }
    }

    void Render(std::size_t begin, std::size_t end, double* out) {
        // In voice order, so that each sample sums its voices in RenderVoice's order.
        for (Lap& lap : laps_) {
            const std::size_t from = std::max(begin, lap.begin);
            const std::size_t to = std::min(end, lap.end);
            if (from < to) {
                lap.cursor.Render(out + (from - begin), to - from);
            }
        }
    }

  private:
    struct Lap {
        VoiceCursor cursor;
        std::size_t begin;  // the samples of the circle it covers
        std::size_t end;
    };
    std::vector<Lap> laps_;
};

// Feed-forward echo taps at multiples of delay, a gain each.
void AddEcho(std::vector<double>& buf, int rate, double delay,
             std::initializer_list<double> gains) {
    const std::vector<double> dry = buf;
    const auto step = static_cast<std::size_t>(std::lround(delay * rate));
    std::size_t offset = step;
    for (double gain : gains) {
        for (std::size_t i = offset; i < buf.size(); ++i) {
            buf[i] += gain * dry[i - offset];
        }
        offset += step;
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

// The factor that brings the loudest sample to peak (a fraction of full scale),
// and a sample rounded to 16 bits with it. Scaling below full scale is what
// keeps the sounds from clipping.
double ScaleFor(double loudest, double peak) {
    return loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
}

std::int16_t ToSample(double x, double scale) {
    return static_cast<std::int16_t>(std::lround(x * scale));
}

engine::AudioClip ToClip(const char* name, const std::vector<double>& buf, int rate, double peak) {
    double loudest = 0.0;
    for (double x : buf) {
        loudest = std::max(loudest, std::abs(x));
    }
    const double scale = ScaleFor(loudest, peak);
    engine::AudioClip pcm;
    pcm.name = name;
    pcm.sampleRate = rate;
    pcm.samples.reserve(buf.size());
    for (double x : buf) {
        pcm.samples.push_back(ToSample(x, scale));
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

void AddPadVoices(std::vector<Voice>& out, const Chord& chord, double start) {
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
            out.push_back(v);
        }
    }
}

Voice BassVoice(int note, double start) {
    Voice v;
    v.start = start;
    v.length = 1.4;
    v.freqStart = v.freqEnd = MidiToHz(note);
    v.gain = 0.32;
    v.attack = 0.02;
    v.decay = 0.9;
    v.release = 0.3;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.35, 0.4}, {3.0, 0.08, 0.2}};
    return v;
}

Voice MelodyVoice(const MelodyNote& m) {
    Voice v;
    v.start = m.beat * kBeat;
    v.length = m.beats * kBeat + 0.6;
    v.freqStart = v.freqEnd = MidiToHz(m.note);
    v.gain = 0.2;
    v.attack = 0.008;
    v.decay = 0.8;
    v.release = 0.3;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.25, 0.3}, {3.0, 0.08, 0.15}, {4.0, 0.03, 0.08}};
    return v;
}

constexpr double kLoop = kBars * kBar;
constexpr double kMusicPeak = 0.35;
// The echo: taps three quarters of a beat apart, read round the circle, so the
// loop's echo is as seamless as the loop itself.
constexpr double kEchoDelay = 0.75 * kBeat;
constexpr std::array<double, 3> kEchoGains{0.28, 0.12, 0.05};

}  // namespace

// The loop as one circle of samples: the bass, then the pads (rendered at a
// quarter of the rate: they hold nothing above about 1 kHz, and interpolated up
// they cost a quarter of the work, with the interpolation's images some 40 dB
// down), then the melody, each sample summing its voices in that order; then
// the echo. The samples are made in spans of kSpan, front to back, and never
// kept whole as doubles: a first pass finds the loudest sample, a second makes
// the same samples again and rounds them with the scale that gives. The echo
// of a span reads the dry samples of up to kEchoGains.size() delays back,
// kept in a ring; those of the circle's first delays are the last of the
// loop's, made first (the tail).
struct MusicSynthesis::State {
    enum class Phase { Tail, Measure, Write, Done };

    explicit State(int rate)
        : size(static_cast<std::size_t>(std::lround(kLoop * rate))),
          padFactor(rate % 4 == 0 && size % 4 == 0 ? 4 : 1),
          padSize(static_cast<std::size_t>(std::lround(kLoop * (rate / int(padFactor))))),
          echoStep(static_cast<std::size_t>(std::lround(kEchoDelay * rate))),
          history(std::min(size, echoStep * kEchoGains.size())),
          tailStart((size - history) / padFactor * padFactor),
          bass(BassVoices(), rate, size),
          pads(PadVoices(), rate / int(padFactor), padSize),
          melody(MelodyVoices(), rate, size) {
        tail.resize(size - tailStart);
        ring.resize(std::max<std::size_t>(history, 1));
        span.resize(kSpan);
        low.resize(kSpan / padFactor + 1);
        clip.name = SoundSynth::kMusicName;
        clip.sampleRate = rate;
        StartPhase(size == 0 ? Phase::Done : Phase::Tail);
    }

    static std::vector<Voice> BassVoices() {
        std::vector<Voice> voices;
        for (int bar = 0; bar < kBars; ++bar) {
            const int note = kChords[static_cast<std::size_t>(bar)].bass;
            voices.push_back(BassVoice(note, bar * kBar));
            voices.push_back(BassVoice(note + 12, bar * kBar + 2 * kBeat));
        }
        return voices;
    }
    static std::vector<Voice> PadVoices() {
        std::vector<Voice> voices;
        for (int bar = 0; bar < kBars; ++bar) {
            // The pad starts a little early so that it has swelled by the downbeat.
            AddPadVoices(voices, kChords[static_cast<std::size_t>(bar)],
                         std::fmod(bar * kBar - 0.3 + kLoop, kLoop));
        }
        return voices;
    }
    static std::vector<Voice> MelodyVoices() {
        std::vector<Voice> voices;
        for (const MelodyNote& m : kMelody) {
            voices.push_back(MelodyVoice(m));
        }
        return voices;
    }

    // Fresh cursors from the start of the circle, moved on to `from`; the
    // pads' first sample, which the last span interpolates towards, and the
    // one at `from`, where the first span starts.
    void StartPhase(Phase next) {
        phase = next;
        if (phase == Phase::Done) {
            return;
        }
        next_ = phase == Phase::Tail ? tailStart : 0;
        bassNow = bass;
        padsNow = pads;
        melodyNow = melody;
        bassNow.SkipTo(next_);
        melodyNow.SkipTo(next_);
        VoiceLayer fromStart = pads;
        padFirst = 0.0;
        fromStart.Render(0, 1, &padFirst);
        const std::size_t padAt = next_ / padFactor;
        padsNow.SkipTo(padAt);
        padCarry = 0.0;
        padsNow.Render(padAt, padAt + 1, &padCarry);
        if (phase == Phase::Write) {
            scale = ScaleFor(loudest, kMusicPeak);
            clip.samples.reserve(size);
        }
    }

    // The dry samples of [begin, end) into out.
    void Dry(std::size_t begin, std::size_t end, double* out) {
        std::fill(out, out + (end - begin), 0.0);
        bassNow.Render(begin, end, out);
        // The pads of [begin, end] (one past, to interpolate towards): the first
        // carried from the last span, the last the circle's first at its end.
        const std::size_t lowBegin = begin / padFactor;
        const std::size_t lowEnd = end / padFactor;
        low[0] = padCarry;
        std::fill(low.begin() + 1, low.begin() + 1 + static_cast<std::ptrdiff_t>(lowEnd - lowBegin),
                  0.0);
        padsNow.Render(lowBegin + 1, std::min(lowEnd + 1, padSize), low.data() + 1);
        if (lowEnd == padSize) {
            low[lowEnd - lowBegin] = padFirst;
        }
        padCarry = low[lowEnd - lowBegin];
        for (std::size_t i = begin; i < end; ++i) {
            const std::size_t j = i / padFactor - lowBegin;
            const double frac = double(i % padFactor) / double(padFactor);
            out[i - begin] += low[j] + (low[j + 1] - low[j]) * frac;
        }
        melodyNow.Render(begin, end, out);
    }

    // A dry sample with its echo: i's dry sample goes into the ring once the
    // taps have read it.
    double Wet(std::size_t i, double dry) {
        double wet = dry;
        std::size_t offset = echoStep;
        for (double gain : kEchoGains) {
            const double past = i >= offset ? ring[(i - offset) % ring.size()]
                                            : tail[i + size - offset - tailStart];
            wet += gain * past;
            offset += echoStep;
        }
        ring[i % ring.size()] = dry;
        return wet;
    }

    // One span of the current phase; true once the clip is complete.
    bool Step() {
        if (phase == Phase::Done) {
            return true;
        }
        const std::size_t begin = next_;
        const std::size_t end = std::min(size, begin + kSpan);
        if (phase == Phase::Tail) {
            Dry(begin, end, tail.data() + (begin - tailStart));
        } else {
            Dry(begin, end, span.data());
            for (std::size_t i = begin; i < end; ++i) {
                const double wet = Wet(i, span[i - begin]);
                if (phase == Phase::Measure) {
                    loudest = std::max(loudest, std::abs(wet));
                } else {
                    clip.samples.push_back(ToSample(wet, scale));
                }
            }
        }
        next_ = end;
        if (next_ == size) {
            StartPhase(phase == Phase::Tail      ? Phase::Measure
                       : phase == Phase::Measure ? Phase::Write
                                                 : Phase::Done);
        }
        return phase == Phase::Done;
    }

    // Samples of the circle a span covers: a multiple of the pads' factor.
    static constexpr std::size_t kSpan = 4096;

    const std::size_t size;
    const std::size_t padFactor;
    const std::size_t padSize;
    const std::size_t echoStep;
    const std::size_t history;    // samples the echo reads back
    const std::size_t tailStart;  // where the tail begins, on a pad sample
    // The voices at the start of the circle, and as far as the phase has come.
    const VoiceLayer bass, pads, melody;
    VoiceLayer bassNow = bass, padsNow = pads, melodyNow = melody;
    double padFirst = 0.0;
    double padCarry = 0.0;
    std::vector<double> tail, ring, span, low;
    Phase phase = Phase::Tail;
    std::size_t next_ = 0;
    double loudest = 0.0;
    double scale = 0.0;
    engine::AudioClip clip;
};

MusicSynthesis::MusicSynthesis(int sampleRate) : state_(std::make_unique<State>(sampleRate)) {}

MusicSynthesis::~MusicSynthesis() = default;
MusicSynthesis::MusicSynthesis(MusicSynthesis&&) noexcept = default;
MusicSynthesis& MusicSynthesis::operator=(MusicSynthesis&&) noexcept = default;

bool MusicSynthesis::Advance(std::size_t samples) {
    for (std::size_t made = 0; made < samples && !state_->Step(); made += State::kSpan) {
    }
    return done();
}

bool MusicSynthesis::done() const {
    return state_->phase == State::Phase::Done;
}

engine::AudioClip MusicSynthesis::TakeClip() {
    return done() ? std::move(state_->clip) : engine::AudioClip{};
}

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
    AddEcho(buf, sampleRate, 0.11, {0.22, 0.08});
    FadeOut(buf, sampleRate, 0.08);
    return ToClip(kFoundWordName, buf, sampleRate, 0.55);
}

engine::AudioClip SoundSynth::WrongWordSound(int sampleRate) {
    std::vector<double> buf = Silence(sampleRate, 0.3);
    // D4 then C4, muted: a gentle "no", quieter than a found word.
    constexpr std::array<int, 2> kNotes{62, 60};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        Voice v;
        v.start = 0.1 * double(i);
        v.length = 0.16;
        v.freqStart = MidiToHz(kNotes[i]);
        v.freqEnd = v.freqStart * 0.97;
        v.gain = i == 0 ? 0.8 : 1.0;
        v.attack = 0.004;
        v.decay = 0.06;
        v.release = 0.05;
        v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.15, 0.03}};
        RenderVoice(buf, sampleRate, v, false);
    }
    FadeOut(buf, sampleRate, 0.04);
    return ToClip(kWrongWordName, buf, sampleRate, 0.42);
}

engine::AudioClip SoundSynth::TickSound(int sampleRate) {
    std::vector<double> buf = Silence(sampleRate, 0.09);
    // A6 with an inharmonic partial, gone within a tenth of a second: a clock's knock
    // rather than a note.
    Voice v;
    v.start = 0;
    v.length = 0.06;
    v.freqStart = MidiToHz(93);
    v.freqEnd = v.freqStart * 0.94;
    v.gain = 1.0;
    v.attack = 0.001;
    v.decay = 0.025;
    v.release = 0.02;
    v.partials = {{1.0, 1.0, 0.0}, {2.3, 0.35, 0.02}};
    RenderVoice(buf, sampleRate, v, false);
    FadeOut(buf, sampleRate, 0.02);
    return ToClip(kTickName, buf, sampleRate, 0.38);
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
    AddEcho(buf, sampleRate, 0.09, {0.18, 0.06});
    FadeOut(buf, sampleRate, 0.06);
    return ToClip(kRewardName, buf, sampleRate, 0.5);
}

engine::AudioClip SoundSynth::MusicLoop(int sampleRate) {
    MusicSynthesis music(sampleRate);
    while (!music.Advance(std::numeric_limits<std::size_t>::max())) {
    }
    return music.TakeClip();
}
