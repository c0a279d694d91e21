/*
 * Checks audio, web addresses and resources by what they leave behind or return. The audio tests
 * put AudioSource components on objects, drive them, and read the backend's log and channel
 * states. The browser test compares the addresses that reached the backend with those asked for,
 * and the resource tests write real files below the fixture's directory before loading them by
 * relative path. The address table needs no engine and runs as a plain test.
 */
#include <memory>

#include "platform/engine/audio.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/web_address.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::AudioRecord;
using enginetest::EngineTest;

using Action = AudioRecord::Action;

class AudioTest : public EngineTest {
  protected:
    // Makes a silent clip so short that it ends within a single frame unless it loops. The name is
    // what the Play records in the log show.
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->samples.assign(441, 0);
        return clip;
    }
};

TEST_F(AudioTest, TheHeadlessBackendRecordsWhatEachChannelDid) {
    auto& music = Make("MusicSource").AddComponent<engine::AudioSource>();
    auto& effect = Make("EffectSource").AddComponent<engine::AudioSource>();
    music.SetClip(Clip("music"));
    music.SetLoop(true);
    music.Play();
    music.Pause();
    EXPECT_TRUE(music.isPaused());
    music.UnPause();
    music.SetVolume(0);
    effect.SetClip(Clip("link"));
    effect.Play();
    effect.SetClip(Clip("right"));
    effect.Play();  // replaces the sound still playing
    effect.Stop();

    // Each record is cut down to channel, action and clip, so that the whole sequence can be
    // compared at once; loop and volume are checked by index below.
    std::vector<std::tuple<std::string, Action, std::string>> seen;
    for (const auto& r : backend.audioLog()) {
        seen.emplace_back(r.channelName, r.action, r.clip);
    }
    using T = std::tuple<std::string, Action, std::string>;
    // SetClip leaves no record, and only the Play entries carry a clip name. Playing "right" over
    // "link" logs a second Play with no Stop between them.
    EXPECT_EQ(seen, (std::vector<T>{
                        T{"MusicSource", Action::Loop, ""},
                        T{"MusicSource", Action::Play, "music"},
                        T{"MusicSource", Action::Pause, ""},
                        T{"MusicSource", Action::Resume, ""},
                        T{"MusicSource", Action::Volume, ""},
                        T{"EffectSource", Action::Play, "link"},
                        T{"EffectSource", Action::Play, "right"},
                        T{"EffectSource", Action::Stop, ""},
                    }));
    // Entry 1 is the music's Play, which carries the loop flag set before it; entry 4 is its
    // change of volume.
    EXPECT_TRUE(backend.audioLog()[1].loop);
    EXPECT_EQ(backend.audioLog()[4].volume, 0);
    // A volume of 0 silences the music but does not stop it, so its channel still counts as
    // playing.
    EXPECT_TRUE(backend.ChannelPlaying(music.channel()));
    EXPECT_FALSE(backend.ChannelPlaying(effect.channel()));
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsAfterItsLength) {
    auto& once = Make("once").AddComponent<engine::AudioSource>();
    auto& looped = Make("looped").AddComponent<engine::AudioSource>();
    once.SetClip(Clip("click"));  // 441 samples at 44100 Hz: 10 ms
    looped.SetClip(Clip("music"));
    looped.SetLoop(true);
    Frames(1);  // both have started
    once.Play();
    looped.Play();
    engine::Time::SetTimeScale(0);  // sound runs on unscaled time
    Frames(1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    once.Play();
    EXPECT_TRUE(once.isPlaying());  // playing again restarts its length
}

TEST_F(AudioTest, PlayWithoutAClipAndPauseWhenStoppedDoNothing) {
    auto& source = Make("s").AddComponent<engine::AudioSource>();
    source.Play();
    source.Pause();
    // Neither call reaches the backend: the source has no clip to play, and so nothing to pause.
    EXPECT_TRUE(backend.audioLog().empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ADestroyedSourceClosesItsChannel) {
    auto& source = Make("s").AddComponent<engine::AudioSource>();
    source.SetClip(Clip("c"));
    source.Play();
    // Taken while the source still exists, since the channel is checked after its object has been
    // destroyed.
    const int channel = source.channel();
    engine::Destroy(&source.gameObject());
    Frames(1);
    EXPECT_FALSE(backend.ChannelPlaying(channel));
}

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHostPass) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-https://example.org", false},
        {"", false},
        {"example.org", false},
    };
    for (const Case& c : cases) {
        // The address goes into the message, as a failure would otherwise not tell which row it
        // came from.
        EXPECT_EQ(engine::IsWebAddress(c.url), c.ok) << c.url;
    }
}

class BrowserTest : public EngineTest {};

TEST_F(BrowserTest, TheEngineHandsOnWebAddressesAndRefusesTheRest) {
    // Has to exist before the calls, so that it catches the message about the refused address.
    engine::LogCapture log;
    EXPECT_TRUE(engine.OpenUrl("https://example.org/privacy"));
    EXPECT_FALSE(engine.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(backend.openedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

class ResourcesTest : public EngineTest {
  protected:
    // Takes a path relative to the content folder, the same root that LoadText looks in.
    void Write(const std::filesystem::path& rel, const std::string& text) {
        enginetest::WriteFile(dir.path() / "content" / rel, text);
    }
};

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithOrWithoutTheirExtension) {
    Write("GameData/NormalData.json", "[1,2]");
    Write("Asset/ThemeItem.txt", "themes");
    Write("Asset/Plain", "plain");
    const auto& res = engine.resources();
    // A name without an extension finds a .json as well as a .txt file, and the full name works
    // too. A file that does not exist gives nullopt, not an exception.
    EXPECT_EQ(res.LoadText("GameData/NormalData"), "[1,2]");
    EXPECT_EQ(res.LoadText("GameData/NormalData.json"), "[1,2]");
    EXPECT_EQ(res.LoadText("Asset/ThemeItem"), "themes");
    EXPECT_EQ(res.LoadText("Asset/Plain"), "plain");
    EXPECT_EQ(res.LoadText("GameData/Missing"), std::nullopt);
}

TEST_F(ResourcesTest, PathsOutsideTheContentFolderAreRefused) {
    Write("inside.txt", "in");
    enginetest::WriteFile(dir.path() / "secret.txt", "out");
    const auto& res = engine.resources();
    // The same existing file is asked for by climbing out with ".." and by its absolute path.
    // Leaving out ".txt" is not what makes the first one fail, since "inside" loads without it
    // below.
    EXPECT_EQ(res.LoadText("../secret"), std::nullopt);
    EXPECT_EQ(res.LoadText((dir.path() / "secret.txt").string()), std::nullopt);
    EXPECT_EQ(res.LoadText("inside"), "in");
    // No file was written for this material, yet one with the asked name comes back.
    EXPECT_EQ(res.LoadMaterial("Materials/Line").name, "Materials/Line");
}

TEST_F(ResourcesTest, SpritesComeFromTheRegistry) {
    engine.sprites().Add("btn_green", {220, 90});
    auto sprite = engine.resources().LoadSprite("btn_green");
    ASSERT_TRUE(sprite.has_value());
    // The size given to the registry comes back as the sprite's native size; the test writes no
    // image file.
    EXPECT_EQ(sprite->nativeSize, (engine::Vector2{220, 90}));
    EXPECT_FALSE(engine.resources().LoadSprite("nothing").has_value());
}

}  // namespace
