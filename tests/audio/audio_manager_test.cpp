/*
 * Runs the game headless and checks its audio manager by what the backend's channels were told, by
 * the state of its two sources and by the preference store. GameRun starts the home scene on a
 * data directory and steps frames until the music is made; the two tests about the synthesis
 * itself drive a plain HeadlessRun instead. Log turns one channel's records into short strings,
 * compared as whole lists so that an extra entry fails as surely as a missing one.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_synth.h"
#include "platform/engine/scene_manager.h"
#include "platform/prefs/pref_store.h"
#include "screens/shell/managers_template.h"
#include "tests/screens/shell/screens_harness.h"

namespace {

using Action = engine::AudioRecord::Action;

// Steps frames until the music is made, as the game goes on drawing while it
// is; the frames it took.
int UntilMusicMade(HeadlessRun& run) {
    int frames = 0;
    // The cap of 10,000 frames ends the loop if the music never gets done, so that the check below
    // fails instead of the test hanging.
    for (; !AudioManager::instance->musicMade() && frames < 10'000; ++frames) {
        run.Frames(1);
    }
    EXPECT_TRUE(AudioManager::instance->musicMade());
    return frames;
}

// One run of the game in the home scene, with its managers, its music made.
struct GameRun : HeadlessRun {
    // The directory holds the preferences, so a test that wants a switch preset writes it there
    // before building the run.
    explicit GameRun(const std::filesystem::path& dataDir) : HeadlessRun(dataDir) {
        RegisterScenes(engine, ManagersTemplate::Make());
        engine.Start("HomeScene");
        Frames(1);
        UntilMusicMade(*this);
    }

    AudioManager& audio() { return *AudioManager::instance; }

    // What the named channel was told, as "Play:Music", "Pause", "Volume:0" ...
    std::vector<std::string> Log(const std::string& channelObject) {
        std::vector<std::string> out;
        for (const engine::AudioRecord& r : backend.audioLog()) {
            // Records come out in the order they were logged, with those of other channels left
            // out, so a sound on an unexpected channel shows up nowhere in this list.
            if (r.channelName != channelObject) {
                continue;
            }
            switch (r.action) {
                case Action::Play:
                    out.push_back("Play:" + r.clip);
                    break;
                case Action::Pause:
                    out.push_back("Pause");
                    break;
                case Action::Resume:
                    out.push_back("Resume");
                    break;
                case Action::Stop:
                    out.push_back("Stop");
                    break;
                case Action::Volume:
                    // The cast drops the fraction, so 0 and 1 read as Volume:0 and Volume:1 but
                    // 0.5 would also read as Volume:0; check fractional volumes on the source
                    // itself.
                    out.push_back("Volume:" + std::to_string(static_cast<int>(r.volume)));
                    break;
                case Action::Loop:
                    break;
            }
        }
        return out;
    }
    std::vector<std::string> Music() { return Log("MusicSource"); }
    std::vector<std::string> Effects() { return Log("EffectSource"); }
};

using Lines = std::vector<std::string>;
const std::string kPlayMusic = std::string("Play:") + SoundSynth::kMusicName;
const std::string kPlayLink = std::string("Play:") + SoundSynth::kSelectionName;
const std::string kPlayRight = std::string("Play:") + SoundSynth::kFoundWordName;

TEST(AudioManager, FreshInstallPlaysLoopingMusicAndSoundsEffects) {
    // Declared before the run, the directory is destroyed after it. It holds no preferences yet,
    // so both switches show their defaults.
    enginetest::TempDir data;
    GameRun run(data.path());
    EXPECT_TRUE(run.audio().GetMusicState());
    EXPECT_TRUE(run.audio().GetEffectState());
    EXPECT_EQ(run.Music(), Lines{kPlayMusic});
    EXPECT_TRUE(run.audio().MusicSource->loop());
    EXPECT_TRUE(run.audio().MusicSource->isPlaying());

    run.audio().LinkWord();
    run.audio().LinkRight();
    EXPECT_EQ(run.Effects(), (Lines{kPlayLink, kPlayRight}));
}

TEST(AudioManager, MusicIsMadeOverFramesAfterTheFirstWithTheSwitchPressedMeanwhile) {
    enginetest::TempDir data;
    HeadlessRun run(data.path());
    RegisterScenes(run.engine, ManagersTemplate::Make());
    run.engine.Start("HomeScene");
    AudioManager& audio = *AudioManager::instance;
    EXPECT_FALSE(audio.MusicSource->isPlaying()) << "nothing plays before the first frame";
    run.Frames(1);
    EXPECT_FALSE(audio.musicMade()) << "the first frame does not wait for the music";
    EXPECT_EQ(run.engine.SecondsUntilDue(), 0) << "the next frame goes on making it";
    // The player's switch, pressed before the music was made, still counts.
    audio.SetMusicState(false);
    const int frames = UntilMusicMade(run);
    // Each frame makes its share: the loop is made twice over, to find its
    // loudest sample and then to round it.
    const std::size_t loop = SoundSynth::MusicLoop().samples.size();
    // The count starts after the first frame. With made-up sizes, a loop of 1,000,000 samples at
    // 50,000 a frame needs at least 40 frames; the division rounds down, which only loosens the
    // bound.
    EXPECT_GE(static_cast<std::size_t>(frames), 2 * loop / AudioManager::kMusicSamplesPerFrame);
    EXPECT_FALSE(audio.MusicSource->isPlaying());
    // The finished clip is put on the source even with the switch off, which is why switching on
    // below can play it at once.
    EXPECT_EQ(audio.MusicSource->clip()->samples, SoundSynth::MusicLoop().samples);
    audio.SetMusicState(true);
    EXPECT_TRUE(audio.MusicSource->isPlaying());
    EXPECT_EQ(audio.MusicSource->clip()->name, SoundSynth::kMusicName);
}

// FinishMusic makes the rest at once, whether called before the first frame
// or with the synthesis under way, and the frames after it make nothing more.
TEST(AudioManager, FinishMusicMakesTheSameLoopAtOnceAndOnlyOnce) {
    for (const int framesBefore : {0, 1, 5}) {
        SCOPED_TRACE(framesBefore);
        enginetest::TempDir data;
        HeadlessRun run(data.path());
        RegisterScenes(run.engine, ManagersTemplate::Make());
        run.engine.Start("HomeScene");
        run.Frames(framesBefore);
        AudioManager& audio = *AudioManager::instance;
        audio.FinishMusic();
        ASSERT_TRUE(audio.musicMade());
        EXPECT_TRUE(audio.MusicSource->isPlaying());
        const engine::ClipPtr clip = audio.MusicSource->clip();
        EXPECT_EQ(clip->samples, SoundSynth::MusicLoop().samples);
        run.Frames(3);
        // Compares the clip pointers, not the samples: a second synthesis would give equal samples
        // in a new clip.
        EXPECT_EQ(audio.MusicSource->clip(), clip) << "no second synthesis after the first frame";
    }
}

TEST(AudioManager, MusicKeepsPlayingAcrossSceneChanges) {
    enginetest::TempDir data;
    GameRun run(data.path());
    // HomeScene comes last, so the run also returns to the scene it started in. The log covers the
    // whole run, so a single Play entry rules out a stop or restart along the way.
    for (const char* scene : {"GameScene", "ThemeScene", "HomeScene"}) {
        engine::SceneManager::LoadScene(scene);
        run.Frames(2);
    }
    EXPECT_EQ(run.Music(), Lines{kPlayMusic}) << "neither restarted nor stopped";
    EXPECT_TRUE(run.audio().MusicSource->isPlaying());
}

TEST(AudioManager, FoundWordCutsOffTheSelectionSound) {
    enginetest::TempDir data;
    GameRun run(data.path());
    run.audio().LinkWord();
    run.Frames(1);  // the selection sound (90 ms) is still sounding
    run.audio().LinkRight();
    EXPECT_EQ(run.Effects(), (Lines{kPlayLink, kPlayRight}));
    ASSERT_EQ(run.audio().EffectSource->clip()->name, SoundSynth::kFoundWordName);
    EXPECT_TRUE(run.backend.ChannelPlaying(run.audio().EffectSource->channel()));
    // No other channel took over the selection sound.
    for (const engine::AudioRecord& r : run.backend.audioLog()) {
        // Goes through the whole log, as Effects() keeps only the EffectSource channel and would
        // hide a selection sound played elsewhere.
        if (r.action == Action::Play && r.clip == SoundSynth::kSelectionName) {
            EXPECT_EQ(r.channel, run.audio().EffectSource->channel());
        }
    }
}

TEST(AudioManager, WithEffectsOffNothingSounds) {
    enginetest::TempDir data;
    GameRun run(data.path());
    run.audio().SetEffectState(false);
    run.audio().LinkWord();
    run.audio().LinkRight();
    run.Frames(1);
    EXPECT_TRUE(run.Effects().empty());
    EXPECT_EQ(run.Music(), Lines{kPlayMusic}) << "the effect switch leaves the music alone";

    run.audio().SetEffectState(true);
    // Only this call is expected in the log: the ones made while the switch was off are dropped,
    // not saved up.
    run.audio().LinkRight();
    EXPECT_EQ(run.Effects(), Lines{kPlayRight});
}

TEST(AudioManager, MusicSwitchPausesAndResumesWhereItStopped) {
    enginetest::TempDir data;
    GameRun run(data.path());
    run.audio().SetMusicState(false);
    EXPECT_FALSE(run.audio().MusicSource->isPlaying());
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(run.engine.prefs().GetInt(AudioManager::kMusicKey, -1), 0);
    run.audio().SetMusicState(true);
    EXPECT_EQ(run.engine.prefs().GetInt(AudioManager::kMusicKey, -1), 1);
    // Resume in place of a second Play is what shows that the music goes on from where it paused.
    EXPECT_EQ(run.Music(), (Lines{kPlayMusic, "Pause", "Resume"}));
}

TEST(AudioManager, SwitchingMusicOnWhileItPlaysDoesNotRestartIt) {
    enginetest::TempDir data;
    GameRun run(data.path());
    run.audio().SetMusicState(true);
    run.audio().SetMusicState(true);
    EXPECT_EQ(run.Music(), Lines{kPlayMusic});
}

TEST(AudioManager, MusicVolumeFollowsTheAdvertValue) {
    enginetest::TempDir data;
    GameRun run(data.path());
    run.audio().SetMusicVolumeValue(0);
    EXPECT_EQ(run.audio().MusicSource->volume(), 0.0f);
    run.audio().SetMusicVolumeValue(1);
    EXPECT_EQ(run.audio().MusicSource->volume(), 1.0f);
    // No Pause appears: volume 0 silences the music while it goes on playing.
    EXPECT_EQ(run.Music(), (Lines{kPlayMusic, "Volume:0", "Volume:1"}));
}

// One row of the two-run test. An empty list leaves that switch untouched in the first run, so the
// second finds its default, on.
struct SwitchCase {
    std::string name;
    std::vector<bool> musicSets;  // SetMusicState calls in the first run, in order
    std::vector<bool> effectSets;
    bool music;  // what the second run finds
    bool effects;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchesAcrossRuns : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchesAcrossRuns, PersistInThePreferenceStore) {
    const SwitchCase& c = GetParam();
    enginetest::TempDir data;
    {
        // The block ends the first run before the second starts, as both reach their manager
        // through the one static instance and use the same directory.
        GameRun first(data.path());
        for (bool on : c.musicSets) {
            first.audio().SetMusicState(on);
        }
        for (bool on : c.effectSets) {
            first.audio().SetEffectState(on);
        }
        first.Frames(1);
    }
    GameRun second(data.path());
    EXPECT_EQ(second.audio().GetMusicState(), c.music);
    EXPECT_EQ(second.audio().GetEffectState(), c.effects);
    EXPECT_EQ(second.audio().MusicSource->isPlaying(), c.music);
    // A run that starts with the music off never starts the channel.
    EXPECT_EQ(second.Music(), c.music ? Lines{kPlayMusic} : Lines{});

    second.audio().LinkWord();
    EXPECT_EQ(second.Effects(), c.effects ? Lines{kPlayLink} : Lines{});
}

// The last call wins: musicOffThenOn sets false, then true, and expects true. The names become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchesAcrossRuns,
    testing::Values(SwitchCase{"untouched", {}, {}, true, true},
                    SwitchCase{"musicOff", {false}, {}, false, true},
                    SwitchCase{"effectsOff", {}, {false}, true, false},
                    SwitchCase{"bothOff", {false}, {false}, false, false},
                    SwitchCase{"musicOffThenOn", {false, true}, {}, true, true},
                    SwitchCase{"effectsOffThenOn", {}, {false, true}, true, true}),
    [](const testing::TestParamInfo<SwitchCase>& param) { return param.param.name; });

// A switch is on disk as soon as it is pressed: a store opened beside the running game, as
// the next run after a kill would open it, reads it back.
TEST(AudioManager, EachSwitchReachesTheDiskAtOnce) {
    struct Case {
        const char* key;
        void (AudioManager::*set)(bool);
    };
    for (const Case& c : {Case{AudioManager::kMusicKey, &AudioManager::SetMusicState},
                          Case{AudioManager::kEffectKey, &AudioManager::SetEffectState}}) {
        SCOPED_TRACE(c.key);
        enginetest::TempDir data;
        GameRun run(data.path());
        // Starts with false because the default is on, and changes the value at every step, so a
        // skipped write leaves a stale value to be caught.
        for (const bool on : {false, true, false}) {
            (run.audio().*c.set)(on);
            // A new store for each press, opened while the run is still alive, so the value cannot
            // owe its saving to shutdown.
            const engine::PrefStore reopened(data.path());
            EXPECT_EQ(reopened.GetInt(c.key, -1), on ? 1 : 0);
        }
    }
}

TEST(AudioManager, ReadsTheSwitchesUnderTheirPreferenceKeys) {
    // A store written before the game starts, as an earlier version left it.
    enginetest::TempDir data;
    {
        engine::PrefStore prefs(data.path());
        // The two values differ, so a manager that mixed up the keys would fail both checks.
        prefs.SetInt(AudioManager::kMusicKey, 0);
        prefs.SetInt(AudioManager::kEffectKey, 1);
        prefs.Save();
    }
    GameRun run(data.path());
    EXPECT_FALSE(run.audio().GetMusicState());
    EXPECT_TRUE(run.audio().GetEffectState());
    // Stricter than not playing: even a Play followed at once by a Pause would fail.
    EXPECT_TRUE(run.Music().empty());
}

}  // namespace
