/*
 * Runs scenes on a headless engine to check that the first scene builds the managers once and
 * later scenes reuse them, that scenes outside the game hide the banner, and that scene names are
 * logged. A counting template wraps the real managers template and goes to RegisterScenes, so
 * whatever a scene controller instantiates is counted and the advertising calls land in a record
 * the test can read. The folder and the managers are declared before the run, because locals are
 * destroyed in reverse order and the run uses both. Scene loads are followed by stepped frames
 * before anything is asserted.
 */
#include "screens/shell/scene_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "audio/audio_manager.h"
#include "data/data_manager.h"
#include "data/json_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/scene_manager.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/template_manager.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/screens/shell/screens_harness.h"

namespace {

// The managers template, wrapped to count how often it is instantiated, with
// a recording advertising service.
struct CountingManagers {
    int instantiations = 0;
    // Lives here rather than in the run, so calls from several runs add up in one record.
    FakeAdSdk::Record ads;
    engine::Template managers = ManagersTemplate::Make(
        {.makeAdSdk = [this] { return std::make_unique<FakeAdSdk>(ads); }, .setTemplates = {}});
    // Both lambdas capture this, so the struct has to stay where it was built: a copy's templates
    // would still count and record into the original.
    engine::Template counted{"CountedManagers",
                             [this](engine::GameObject* parent) -> engine::GameObject& {
                                 ++instantiations;
                                 return engine::Instantiate(managers, parent);
                             }};
};

// CountComponents skips objects pending destruction, so a surplus manager already marked to go is
// not seen here; the instantiations counter catches that case.
void ExpectOneOfEachManager(const engine::Engine& engine) {
    EXPECT_EQ(CountComponents<DataManager>(engine), 1);
    EXPECT_EQ(CountComponents<JsonManager>(engine), 1);
    EXPECT_EQ(CountComponents<AdManager>(engine), 1);
    EXPECT_EQ(CountComponents<AudioManager>(engine), 1);
    EXPECT_EQ(CountComponents<TemplateManager>(engine), 1);
}

const std::vector<std::string> kScenes = {"HomeScene", "ThemeScene", "GameScene"};

class FirstScene : public testing::TestWithParam<std::string> {};

// The parameter is the scene started first. With ThemeScene the run goes through ThemeScene,
// HomeScene, ThemeScene and GameScene: four scene starts, one instantiation.
TEST_P(FirstScene, CreatesTheManagersOnceWhateverSceneComesFirst) {
    enginetest::TempDir data;
    CountingManagers managers;  // outlives the run, whose advertising service records into it
    HeadlessRun run(data.path());
    RegisterScenes(run.engine, managers.counted);

    run.engine.Start(GetParam());
    run.Frames(2);
    ExpectOneOfEachManager(run.engine);
    // Fatal checks, since two null pointers would compare equal below and hide a missing manager.
    ASSERT_TRUE(DataManager::instance);
    ASSERT_TRUE(JsonManager::instance);
    ASSERT_TRUE(AdManager::instance);
    ASSERT_TRUE(AudioManager::instance);
    ASSERT_TRUE(TemplateManager::instance);
    // The addresses are kept because a count of one cannot tell a surviving manager from a
    // replacement.
    const DataManager* data0 = DataManager::instance.get();
    const AudioManager* audio0 = AudioManager::instance.get();
    const TemplateManager* templates0 = TemplateManager::instance.get();

    // Visit every scene, the first one again included.
    for (const std::string& next : kScenes) {
        engine::SceneManager::LoadScene(next);
        run.Frames(2);
        ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), next);
        ExpectOneOfEachManager(run.engine);
        EXPECT_EQ(DataManager::instance.get(), data0);
        EXPECT_EQ(AudioManager::instance.get(), audio0);
        EXPECT_EQ(TemplateManager::instance.get(), templates0);
    }
    EXPECT_EQ(managers.instantiations, 1);
    EXPECT_EQ(managers.ads.Count("Initialise"), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstScene, testing::ValuesIn(kScenes));

// The managers stand outside the loop so that the count spans both runs: one instantiation each,
// two in all.
TEST(SceneBase, ANewRunCreatesItsOwnManagers) {
    // The instances of an ended run read null, so the next run builds afresh.
    enginetest::TempDir data;
    CountingManagers managers;
    for (int runNumber = 0; runNumber < 2; ++runNumber) {
        HeadlessRun run(data.path());
        RegisterScenes(run.engine, managers.counted);
        run.engine.Start("HomeScene");
        run.Frames(1);
        ExpectOneOfEachManager(run.engine);
    }
    EXPECT_EQ(managers.instantiations, 2);
    // The second run ended with the loop body, so the static handles must read null by now.
    EXPECT_FALSE(DataManager::instance);
    EXPECT_FALSE(AudioManager::instance);
}

struct BannerCase {
    std::vector<std::string> scenes;
    int hides;  // after the last scene's first frame
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing parameter, so it
// must stay in the namespace of BannerCase.
void PrintTo(const BannerCase& c, std::ostream* os) {
    for (const auto& scene : c.scenes) {
        *os << scene << " ";
    }
}

class BannerOutsideTheGame : public testing::TestWithParam<BannerCase> {};

// Each scene except GameScene adds one hide: HomeScene, GameScene, ThemeScene, HomeScene gives 1 +
// 0 + 1 + 1 = 3.
TEST_P(BannerOutsideTheGame, IsHiddenAsEveryOtherSceneStarts) {
    enginetest::TempDir data;
    CountingManagers managers;  // outlives the run, whose advertising service records into it
    HeadlessRun run(data.path());
    RegisterScenes(run.engine, managers.counted);
    const auto& scenes = GetParam().scenes;

    run.engine.Start(scenes.front());
    // Begins at 1 because the front scene was started directly; a case with one scene skips the
    // loop.
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        run.Frames(1);
        engine::SceneManager::LoadScene(scenes[i]);
    }
    run.Frames(2);
    EXPECT_EQ(managers.ads.Count("HideBannerAtBottom"), GetParam().hides);
    // Holds for GameScene too, as PlainController adds nothing to the base controller.
    EXPECT_EQ(managers.ads.Count("ShowBannerAtBottom"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BannerOutsideTheGame,
    testing::Values(BannerCase{{"HomeScene"}, 1}, BannerCase{{"ThemeScene"}, 1},
                    BannerCase{{"GameScene"}, 0}, BannerCase{{"HomeScene", "GameScene"}, 1},
                    BannerCase{{"GameScene", "GameScene", "ThemeScene"}, 1},
                    BannerCase{{"HomeScene", "GameScene", "ThemeScene", "HomeScene"}, 3}));

TEST(SceneBase, LogsTheSceneNameBeforeItsFirstFrame) {
    enginetest::TempDir data;
    CountingManagers managers;  // outlives the run, whose advertising service records into it
    HeadlessRun run(data.path());
    RegisterScenes(run.engine, managers.counted);
    // Capturing begins before Start, or the first scene's name would be missed.
    engine::LogCapture log;

    run.engine.Start("ThemeScene");
    run.Frames(1);
    engine::SceneManager::LoadScene("GameScene");
    run.Frames(2);

    std::vector<std::string> names;
    for (const auto& line : log.lines()) {
        // Other log lines are ignored, but a name logged twice would lengthen the list and fail
        // the comparison.
        if (line.text == "ThemeScene" || line.text == "GameScene") {
            names.push_back(line.text);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ThemeScene", "GameScene"}));
}

}  // namespace
