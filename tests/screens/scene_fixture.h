#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/scene_manager.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/book/book_view.h"
#include "screens/dialogs/reward/reward_dialog_view.h"
#include "screens/home/difficulty_dialog_view.h"
#include "screens/home/home_scene.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"
#include "screens/theme_map/theme_scene.h"
#include "screens/theme_map/unlock_theme_view.h"
#include "tests/data/data_fixture.h"
#include "tests/platform/temp_dir.h"

namespace scenetest {

using engine::GameObject;
using engine::LocalDateTime;

// A game scene that only starts: where the screens hand the level over.
class StubGameController : public SceneBase {
  public:
    using SceneBase::SceneBase;
};

// A headless run of the game's screens over a fresh data folder and a small
// content set written for the test: the home scene and the theme map with
// their templates, and a stand-in game scene.
class SceneTest : public ::testing::Test {
  protected:
    explicit SceneTest(const ContentShape& shape = Shape())
        : engine_(backend, engine::EngineOptions{data_.path(), WrittenContent(shape)}) {
        engine::Debug::SetEchoToStderr(false);
        art::EngineArt::RegisterSprites(engine_.sprites());
        ManagersSetup setup;
        setup.setTemplates = [this](TemplateManager& templates) {
            InstallHomeTemplates(templates);
            InstallThemeMapTemplates(templates);
            InstallBookTemplates(templates);
            InstallRewardDialogTemplates(templates);
            if (extraTemplates) {
                extraTemplates(templates);
            }
        };
        const engine::Template managers = ManagersTemplate::Make(std::move(setup));
        HomeScene::Register(engine_.scenes(), managers);
        engine_.scenes().Register(SceneBase::kGameScene, [managers] {
            GameObject& canvas = GameObject::Create("GameCanvas");
            GameObject::Create("GameController", &canvas)
                .AddComponent<StubGameController>(managers);
        });
        ThemeScene::Register(engine_.scenes(), managers);
    }
    ~SceneTest() override { engine::Debug::SetEchoToStderr(true); }

    engine::PrefStore& prefs() { return engine_.prefs(); }
    // An integer of the store as a kill at this instant would leave it: what was saved, read
    // through a second connection while the run goes on.
    int SavedInt(const std::string& key, int defaultValue = 0) const {
        const engine::PrefStore saved(data_.path());
        return saved.GetInt(key, defaultValue);
    }
    DataManager& data() { return *DataManager::instance; }
    const std::string& scene() const { return engine_.scenes().activeScene(); }

    void SetClock(const LocalDateTime& now) {
        engine_.SetLocalClock(std::make_unique<engine::SetLocalClock>(now, engine_.clock()));
    }
    void Start(const std::string& name) {
        engine_.Start(name);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_.Step(1.0f / 60.0f);
        }
    }
    void Step(float dt) { engine_.Step(dt); }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Long enough for a dialog's or a scene's animations to end.
    void Settle() { Frames(40); }
    // Steps `seconds` of time as the window's loop does at rest: after a frame
    // that drew nothing, the next comes when the engine's next timer is due
    // (at least a frame later). Gives the number of frames drawn.
    std::int64_t RestFor(double seconds) {
        const std::int64_t before = engine_.framesDrawn();
        double left = seconds;
        while (left > 1e-9) {
            double step = 1.0 / 60.0;
            if (!engine_.lastFrameDrawn()) {
                step = std::max(step, engine_.SecondsUntilDue());
            }
            step = std::min(step, left);
            engine_.Step(static_cast<float>(step));
            left -= step;
        }
        return engine_.framesDrawn() - before;
    }

    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    GameObject& Object(const std::string& path) {
        GameObject* o = Find(path);
        if (o == nullptr) {
            throw std::runtime_error("no object at " + path);
        }
        return *o;
    }
    std::string TextOf(const std::string& path) {
        auto* text = Object(path).GetComponentInChildren<engine::Text>(true);
        return text != nullptr ? text->text() : std::string("<no text>");
    }
    bool Active(const std::string& path) {
        GameObject* o = Find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // Goes through every screen the home scene leads to: home, the Infinite
    // and Challenge difficulty dialogs, the theme map's first two tabs and the
    // book, calling `check` at each stop with its name.
    void VisitScreens(const std::function<void(const std::string& where)>& check) {
        check("home");
        Press("Canvas/Modes/BtInfinite");
        Settle();
        check("endless boards");
        Press("DifficultyDialog/Panel/BtClose");
        Settle();
        Press("Canvas/Modes/BtChallenge");
        Settle();
        check("challenge");
        Press("DifficultyDialog/Panel/BtClose");
        Settle();
        Press("Canvas/Modes/BtTheme");
        Settle();
        check("theme map, first tab");
        Press("Canvas/DifficultyBar/BtMedium");
        Settle();
        check("theme map, second tab");
        Press("Canvas/DifficultyBar/BtBook");
        Settle();
        check("book");
    }

    // A tap at the object's centre, through the normal input path.
    void Press(const std::string& path) { Press(Object(path)); }
    void Press(GameObject& object) {
        const engine::Vector2 at = object.transform().worldCenter();
        backend.PushPointer(engine::PointerEvent::Kind::Down, at);
        Frames(1);
        backend.PushPointer(engine::PointerEvent::Kind::Up, at);
        Frames(1);
    }

    // Sixty Normal levels; sixteen Easy themes, theme 1 of twelve levels,
    // theme 2 of eight, theme 6 of twenty, the others of three; five Medium
    // themes; one Hard and one Pro theme.
    static ContentShape Shape() {
        ContentShape shape;
        shape.normalLevels = 60;
        std::vector<int> easy(16, 3);
        easy[0] = 12;
        easy[1] = 8;
        easy[5] = 20;
        shape.themeLevels = {easy, std::vector<int>(5, 4), std::vector<int>{3},
                             std::vector<int>{3}};
        return shape;
    }

    std::filesystem::path WrittenContent(const ContentShape& shape) {
        WriteContent(content_.path(), shape);
        return content_.path();
    }

    std::function<void(TemplateManager&)> extraTemplates;
    enginetest::TempDir content_;
    enginetest::TempDir data_;
    engine::HeadlessBackend backend;
    engine::Engine engine_;
};

}  // namespace scenetest
