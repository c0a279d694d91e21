/*
 * Checks a scene's head bar the way a player meets it, in a headless run: the scenes' controllers
 * put the bar on the canvas, and the tests read its parts or send it pointer and return-key input.
 * Go moves between scenes and steps enough frames for the bar to start; Bar, Gold and Press then
 * work on whichever scene is active. Mode, level and gold are kept in the DataManager instance,
 * which carries them across scene changes, so a test sets them there and watches what the bar
 * makes of them.
 */
#include "play/head/head_node.h"

#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/text.h"
#include "play/head/head_node_view.h"
#include "screens/shell/managers_template.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"
#include "tests/platform/temp_dir.h"
#include "tests/screens/shell/screens_harness.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;

// A scene controller that puts up the head bar as every scene's does.
class BarController : public SceneBase {
  public:
    using SceneBase::SceneBase;

  protected:
    void Start() override {
        // The bar goes under the controller's parent, which is the canvas, and so becomes the
        // controller's sibling; Bar looks for it at that path.
        SceneBase::Start();
        engine::Instantiate(TemplateManager::instance->HeadNodeTemplate, gameObject().parent());
    }
};

// The members are built in the order they are declared, so the temporary folder exists before the
// run that is given its path and, torn down in reverse, outlasts it.
class HeadNodeTest : public testing::Test {
  protected:
    HeadNodeTest() : run(dir.path()) {
        ManagersSetup setup;
        setup.setTemplates = [](TemplateManager& templates) { InstallHeadBarTemplates(templates); };
        // Set before any Register call, because each scene builder copies managers when it is
        // registered and would otherwise keep an empty template.
        managers = ManagersTemplate::Make(std::move(setup));
        // "Plain" has no head bar.
        for (std::string name : {"HomeScene", "ThemeScene", "GameScene", "Plain"}) {
            Register(name);
        }
    }
    void Register(const std::string& name) {
        // The name is captured by value: the builder runs when the scene is loaded, by which time
        // the string passed in here may be gone.
        run.engine.scenes().Register(name, [name, m = managers] {
            GameObject& canvas = GameObject::Create(CanvasOf(name));
            canvas.transform().SetSize({720, 1280});
            if (name != "Plain") {
                GameObject::Create("Controller", &canvas).AddComponent<BarController>(m);
            } else {
                GameObject::Create("Controller", &canvas).AddComponent<PlainController>(m);
            }
        });
    }

    // The active scene's name is empty until the engine has started, so the first call starts it
    // and later ones load. Going to the scene already shown builds it anew with a new bar, which
    // the test that changes the mode within GameScene relies on.
    void Go(const std::string& scene) {
        if (run.engine.scenes().activeScene().empty()) {
            run.engine.Start(scene);
        } else {
            engine::SceneManager::LoadScene(scene);
        }
        // Built, then its controller starts and puts up the bar, which starts.
        run.Frames(3);
    }
    std::string Canvas() { return CanvasOf(run.engine.scenes().activeScene()); }
    // Gives null when the active scene has no bar, as in "Plain". Gold dereferences the result, so
    // it may be called only where a bar is up.
    HeadNode* Bar() {
        GameObject* bar = GameObject::Find(Canvas() + "/HeadNode");
        return bar != nullptr ? bar->GetComponent<HeadNode>() : nullptr;
    }
    std::string Gold() {
        return Bar()->m_coinBg->FindChild("Text")->GetComponent<engine::Text>()->text();
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. Down and up go
    // out a frame apart at the button's own centre, so a press passes through the run's pointer
    // input and not straight to the click handler.
    void Press(const engine::Ref<GameObject>& button) {
        ASSERT_TRUE(button && button->activeInHierarchy());
        const engine::Vector2 at = button->transform().worldCenter();
        run.backend.PushPointer(PointerEvent::Kind::Down, at);
        run.Frames(1);
        run.backend.PushPointer(PointerEvent::Kind::Up, at);
        run.Frames(2);
    }
    DataManager& data() { return *DataManager::instance; }

    enginetest::TempDir dir;
    HeadlessRun run;
    engine::Template managers;
};

// The bar is expected to take the 720 by 1280 set by the scene builder.
TEST_F(HeadNodeTest, FillsTheCanvasUnderItsName) {
    Go("HomeScene");
    ASSERT_NE(Bar(), nullptr);
    const auto& t = Bar()->gameObject().transform();
    EXPECT_FLOAT_EQ(t.worldSize().x, 720);
    EXPECT_FLOAT_EQ(t.worldSize().y, 1280);
    EXPECT_FLOAT_EQ(t.worldCenter().y, 0);
}

// No mode is set here, so the level label in GameScene rests on the mode the data starts with.
TEST_F(HeadNodeTest, ShowsItsPartsByScene) {
    struct Case {
        const char* scene;
        bool level;
        bool back;
        bool setting;
    };
    for (const Case& c :
         {Case{"HomeScene", false, false, true}, Case{"ThemeScene", false, true, false},
          Case{"GameScene", true, true, true}}) {
        SCOPED_TRACE(c.scene);
        Go(c.scene);
        HeadNode& bar = *Bar();
        EXPECT_EQ(bar.m_levelBg->activeSelf(), c.level);
        EXPECT_EQ(bar.m_btReturn->activeSelf(), c.back);
        EXPECT_EQ(bar.m_btSetting->activeSelf(), c.setting);
        EXPECT_TRUE(bar.m_coinBg->activeSelf());
    }
}

TEST_F(HeadNodeTest, TheGameSceneShowsTheNormalLevelOnlyInNormalMode) {
    Go("HomeScene");
    data().SetCurrentNormalLevel(37);
    data().SetCurrentModeType(ModeType::Normal);
    Go("GameScene");
    EXPECT_TRUE(Bar()->m_levelBg->activeSelf());
    EXPECT_EQ(Bar()->m_levelBg->FindChild("Text")->GetComponent<engine::Text>()->text(),
              "Level 37");
    // Each turn loads GameScene over itself, so that a new bar is built under the mode just set.
    for (ModeType mode : {ModeType::Theme, ModeType::Infinite, ModeType::Challenge}) {
        data().SetCurrentModeType(mode);
        Go("GameScene");
        EXPECT_FALSE(Bar()->m_levelBg->activeSelf()) << ToString(mode);
    }
}

// Its Start comes a frame after it is built, and the frame between is drawn:
// that frame already shows the level, not the template's "Level 1".
TEST_F(HeadNodeTest, ABarShowsTheNormalLevelInTheFrameItIsBuilt) {
    Go("HomeScene");
    data().SetCurrentNormalLevel(12);
    data().SetCurrentModeType(ModeType::Normal);
    Go("GameScene");
    // Go has already put one bar on this canvas, so the test keeps the reference returned here: a
    // lookup by path could find the other. No frame is stepped before the checks, so this bar's
    // Start has not run.
    GameObject& bar = engine::Instantiate(TemplateManager::instance->HeadNodeTemplate,
                                          GameObject::Find("GameCanvas"));
    HeadNode& head = *bar.GetComponent<HeadNode>();
    EXPECT_TRUE(head.m_levelBg->activeSelf());
    EXPECT_EQ(head.m_levelBg->FindChild("Text")->GetComponent<engine::Text>()->text(), "Level 12");
}

// No frame is stepped between a change and its check: the label must be updated within the call
// that changes the gold.
TEST_F(HeadNodeTest, TheGoldFollowsEveryChange) {
    Go("ThemeScene");
    EXPECT_EQ(Gold(), std::to_string(data().GetCurrentGoldCount()));
    data().AddGoldNumber(250);
    EXPECT_EQ(Gold(), std::to_string(data().GetCurrentGoldCount()));
    // A theme unlock paid while the theme map is shown.
    data().MinusGoldNumber(200);
    EXPECT_EQ(Gold(), std::to_string(data().GetCurrentGoldCount()));
    // A prop bought with gold.
    data().SetGoodCount(GoodsType::Hint, 0);
    ASSERT_TRUE(data().MinusGoodNumber(GoodsType::Hint, 1));
    EXPECT_EQ(Gold(), std::to_string(data().GetCurrentGoldCount()));
}

TEST_F(HeadNodeTest, AfterASceneChangeOnlyTheNewBarIsNotified) {
    Go("HomeScene");
    engine::Ref<HeadNode> old = Bar();
    Go("GameScene");
    // The Ref reads as null once its object is destroyed, which shows that the home bar went with
    // its scene.
    EXPECT_EQ(old.get(), nullptr);
    data().AddGoldNumber(5);
    EXPECT_EQ(Gold(), std::to_string(data().GetCurrentGoldCount()));
    Go("Plain");
    // The event is static and outlives the scenes, so a bar that stayed subscribed would still be
    // called after its destruction.
    EXPECT_FALSE(DataManager::onCurrentGoldChanged.HasSubscribers())
        << "no bar is left listening once its scene is gone";
    // With no subscriber left the change must still go through. Gold cannot be read here, as there
    // is no bar.
    data().AddGoldNumber(5);
}

// The destination depends on the scene as well as the mode: Theme leads from GameScene to
// ThemeScene, but from ThemeScene to HomeScene.
TEST_F(HeadNodeTest, TheReturnButtonLeadsBackByMode) {
    struct Case {
        const char* from;
        ModeType mode;
        const char* to;
    };
    for (const Case& c : {Case{"GameScene", ModeType::Theme, "ThemeScene"},
                          Case{"GameScene", ModeType::Normal, "HomeScene"},
                          Case{"GameScene", ModeType::Infinite, "HomeScene"},
                          Case{"GameScene", ModeType::Challenge, "HomeScene"},
                          Case{"ThemeScene", ModeType::Theme, "HomeScene"}}) {
        SCOPED_TRACE(std::string(c.from) + " " + ToString(c.mode));
        Go(c.from);
        // Set after the bar is up, so the button has to go by the mode at the moment of the press.
        data().SetCurrentModeType(c.mode);
        Press(Bar()->m_btReturn);
        EXPECT_EQ(run.engine.scenes().activeScene(), c.to);
    }
}

TEST_F(HeadNodeTest, TheReturnKeyActsAsTheReturnButton) {
    Go("GameScene");
    data().SetCurrentModeType(ModeType::Normal);
    run.backend.RequestReturn();
    run.Frames(2);
    EXPECT_EQ(run.engine.scenes().activeScene(), "HomeScene");
    run.backend.RequestReturn();
    run.Frames(2);
    EXPECT_EQ(run.engine.scenes().activeScene(), "HomeScene") << "the home bar has no return";
}

TEST_F(HeadNodeTest, WithoutTheSceneToGoBackToTheBarLogsAndStays) {
    // A run whose game has no home scene yet.
    enginetest::TempDir other;
    // A second run with its own folder is needed, since the fixture's constructor has already
    // registered HomeScene in the first.
    HeadlessRun lone(other.path());
    ManagersSetup setup;
    setup.setTemplates = [](TemplateManager& templates) { InstallHeadBarTemplates(templates); };
    const engine::Template m = ManagersTemplate::Make(std::move(setup));
    lone.engine.scenes().Register("GameScene", [m] {
        GameObject& canvas = GameObject::Create("GameCanvas");
        GameObject::Create("Controller", &canvas).AddComponent<BarController>(m);
    });
    lone.engine.Start("GameScene");
    lone.Frames(3);
    // Capturing starts only now, so the message found below comes from the click and not from
    // start-up.
    engine::LogCapture log;
    GameObject::Find("GameCanvas/HeadNode")->GetComponent<HeadNode>()->OnClickBtReturn();
    lone.Frames(2);
    EXPECT_EQ(lone.engine.scenes().activeScene(), "GameScene");
    EXPECT_TRUE(log.Contains("no scene \"HomeScene\""));
}

TEST_F(HeadNodeTest, TheSettingsButtonOpensTheSettingsTemplateWhenThereIsOne) {
    Go("HomeScene");
    engine::LogCapture log;
    Press(Bar()->m_btSetting);
    EXPECT_TRUE(log.Contains("SettingDialogTemplate is not set"));
    TemplateManager::instance->SettingDialogTemplate = {
        "SettingDialog", [](GameObject* parent) -> GameObject& {
            return GameObject::Create("SettingDialog", parent);
        }};
    // The same bar is pressed again, so the template must be looked up at the press and not kept
    // from when the bar was built.
    Press(Bar()->m_btSetting);
    EXPECT_NE(GameObject::Find("Canvas/SettingDialog"), nullptr);
}

TEST_F(HeadNodeTest, TheGameSceneHasTheSettingsBesideTheReturnButton) {
    Go("GameScene");
    TemplateManager::instance->SettingDialogTemplate = {
        "SettingDialog", [](GameObject* parent) -> GameObject& {
            return GameObject::Create("SettingDialog", parent);
        }};
    HeadNode& bar = *Bar();
    const engine::Transform& back = bar.m_btReturn->transform();
    const engine::Transform& setting = bar.m_btSetting->transform();
    // On the same row, apart, and clear of the level label between them and
    // the gold.
    EXPECT_FLOAT_EQ(setting.worldCenter().y, back.worldCenter().y);
    // Half of each width plus a gap of 8: two buttons 80 wide would need centres at least 88
    // apart.
    EXPECT_GE(setting.worldCenter().x - back.worldCenter().x,
              (back.worldSize().x + setting.worldSize().x) / 2 + 8);
    const engine::Transform& level = bar.m_levelBg->FindChild("Text")->transform();
    // The settings button's right edge may touch the left edge of the level text but not pass it.
    EXPECT_LE(setting.worldCenter().x + setting.worldSize().x / 2,
              level.worldCenter().x - level.worldSize().x / 2);

    Press(bar.m_btSetting);
    EXPECT_NE(GameObject::Find("GameCanvas/SettingDialog"), nullptr);
    EXPECT_EQ(run.engine.scenes().activeScene(), "GameScene");
    // The dialog made above is an empty object, so it does not keep the press from the return
    // button.
    Press(Bar()->m_btReturn);
    run.Frames(2);
    EXPECT_EQ(run.engine.scenes().activeScene(), "HomeScene");
}

}  // namespace
