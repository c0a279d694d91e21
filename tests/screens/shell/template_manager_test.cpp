/*
 * Exercises the template manager inside a headless run: the loading overlay and its spinner, the
 * template slots reached by name, and the handle to the title part. The fixture registers the
 * scenes with the real managers template, starts GameScene and steps one frame, so the singleton
 * exists before a test body begins. The helpers look the overlay and spinner up again on each call
 * instead of keeping pointers across scene changes. Time passes only when a test steps frames,
 * which makes the spinner's angles predictable.
 */
#include "screens/shell/template_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene_manager.h"
#include "platform/ui/image.h"
#include "screens/shell/img_loading.h"
#include "screens/shell/managers_template.h"
#include "tests/screens/shell/screens_harness.h"

// Stands in for the game's title part: the registry only keeps a handle to it.
class TitlePartBase : public engine::Component {};

namespace {

class TemplateManagerTest : public testing::Test {
  protected:
    // Set up here and not in the constructor because ASSERT_TRUE needs a void function; when it
    // fails, GoogleTest skips the test body.
    void SetUp() override {
        RegisterScenes(run.engine, ManagersTemplate::Make());
        run.engine.Start("GameScene");
        run.Frames(1);
        ASSERT_TRUE(TemplateManager::instance);
    }

    TemplateManager& manager() { return *TemplateManager::instance; }
    // Throws when there is no overlay, since a fatal assertion cannot be used in a function that
    // returns a reference.
    engine::GameObject& overlay() {
        engine::GameObject* ui = manager().LoadingOverlay();
        if (ui == nullptr) {
            throw std::logic_error("no loading overlay");
        }
        return *ui;
    }
    engine::GameObject& spinner() { return *overlay().FindChild("ImgLoading"); }

    // Must come before run, which is initialised from its path and destroyed ahead of it.
    enginetest::TempDir data;
    HeadlessRun run{data.path()};
};

enum class Call { Show, Hide };

struct OverlayCase {
    std::string name;
    std::vector<Call> calls;
    bool visible;
};

void PrintTo(const OverlayCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LoadingOverlay : public TemplateManagerTest,
                       public testing::WithParamInterface<OverlayCase> {};

// Shows are not counted: after show, show, hide the overlay is hidden, so one hide undoes any
// number of shows.
TEST_P(LoadingOverlay, IsShownOnlyAfterAShowWithNoHideSince) {
    EXPECT_FALSE(overlay().activeSelf()) << "the overlay starts hidden";
    for (Call call : GetParam().calls) {
        call == Call::Show ? manager().ShowLoading() : manager().HideLoading();
        run.Frames(1);
    }
    // activeInHierarchy also requires the overlay's ancestors to be active, which activeSelf would
    // not reveal.
    EXPECT_EQ(overlay().activeInHierarchy(), GetParam().visible);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Calls, LoadingOverlay,
    testing::Values(OverlayCase{"nothing", {}, false}, OverlayCase{"show", {Call::Show}, true},
                    OverlayCase{"showHide", {Call::Show, Call::Hide}, false},
                    OverlayCase{"showTwiceHideOnce", {Call::Show, Call::Show, Call::Hide}, false},
                    OverlayCase{"hideThenShow", {Call::Hide, Call::Show}, true}),
    [](const testing::TestParamInfo<OverlayCase>& param) { return param.param.name; });

TEST_F(TemplateManagerTest, OverlaySurvivesSceneChangesAndDrawsAboveTheScene) {
    manager().ShowLoading();
    engine::SceneManager::LoadScene("HomeScene");
    run.Frames(2);
    ASSERT_TRUE(TemplateManager::instance);
    EXPECT_TRUE(overlay().activeInHierarchy());

    std::vector<engine::GameObject*> roots;
    run.engine.RootsInDrawOrder(roots);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(roots.empty());
    // Roots are compared because the overlay itself may sit deeper in its tree.
    EXPECT_EQ(&roots.back()->Root(), &overlay().Root()) << "the overlay's root is drawn last";
}

// The run registers the art's sprites when it is built, so a sprite width of zero here means the
// name was not found.
TEST_F(TemplateManagerTest, OverlayIsDrawnWithSpritesTheArtKnows) {
    for (engine::GameObject* object : {&overlay(), &spinner()}) {
        const auto* image = object->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << object->name();
        EXPECT_GT(image->sprite().nativeSize.x, 0) << image->sprite().name << " is not in the art";
    }
}

TEST_F(TemplateManagerTest, SpinnerTurnsClockwiseAt200DegreesASecond) {
    manager().ShowLoading();
    run.Frames(1);
    const float start = spinner().transform().localEulerAngles().z;
    // Half a second in frames of 1/60 s, then a second in uneven frames.
    run.Frames(30);
    // Half a second at 200 degrees a second is 100, negative for clockwise. The remainder brings
    // the difference into -180 to 180, so a whole turn dropped from the stored angle does not
    // matter.
    EXPECT_NEAR(std::remainder(spinner().transform().localEulerAngles().z - start, 360.0f), -100.0f,
                0.05f);
    // The steps add up to 1.0 s, so the turn must follow elapsed time and not the number of
    // frames.
    for (float dt : {0.1f, 0.25f, 0.05f, 0.3f, 0.3f}) {
        run.engine.Step(dt);
    }
    // 1.5 s in all: 300 degrees clockwise, which is 60 counter-clockwise.
    EXPECT_NEAR(std::remainder(spinner().transform().localEulerAngles().z - start, 360.0f), 60.0f,
                0.05f);
}

// The overlay starts hidden and is never shown here, so the angle must be exactly equal, with no
// tolerance.
TEST_F(TemplateManagerTest, SpinnerHoldsStillWhileTheOverlayIsHidden) {
    const float start = spinner().transform().localEulerAngles().z;
    run.Frames(30);
    EXPECT_EQ(spinner().transform().localEulerAngles().z, start);
}

TEST_F(TemplateManagerTest, SpinnerAngleStaysWithinOneTurn) {
    manager().ShowLoading();
    run.Frames(60 * 60);  // a minute of loading
    const float z = spinner().transform().localEulerAngles().z;
    EXPECT_GT(z, -360.0f);
    // The tolerance below is wider than in the speed test, leaving room for rounding summed over
    // 3600 steps.
    EXPECT_LE(z, 360.0f);
    // 12000 degrees is 33 turns and 120 degrees.
    EXPECT_NEAR(std::remainder(z, 360.0f), -120.0f, 0.5f);
}

// Works in two passes: the first writes into each slot a template bearing the slot's name, the
// second reads them all back. If two names led to one field, the later write would replace the
// earlier and the second pass would find the wrong name.
TEST_F(TemplateManagerTest, EverySlotNameReachesItsOwnField) {
    std::set<std::string> names;
    for (const auto& [name, slot] : TemplateManager::Slots()) {
        names.insert(std::string(name));
        engine::Template* found = manager().FindSlot(name);
        ASSERT_NE(found, nullptr) << name;
        *found = engine::Template(std::string(name),
                                  [](engine::GameObject* parent) -> engine::GameObject& {
                                      return engine::GameObject::Create("View", parent);
                                  });
    }
    EXPECT_EQ(names.size(), TemplateManager::Slots().size()) << "a name appears twice";
    // Each write went to a field of its own: every slot still holds its name.
    for (const auto& [name, slot] : TemplateManager::Slots()) {
        // Reads through the table's accessor what was written through FindSlot, so both routes
        // must reach the same field.
        EXPECT_EQ(slot(manager()).name(), name);
    }
    EXPECT_EQ(manager().AccountDialogTemplate.name(), "AccountDialogTemplate");
    EXPECT_EQ(manager().FindSlot("NoSuchTemplate"), nullptr);
}

TEST_F(TemplateManagerTest, TitlePartHandleReadsNullOnceItsSceneIsGone) {
    engine::GameObject& node = *engine::GameObject::Find("GameCanvas");
    // Created under the scene's canvas so that it is destroyed with the scene, while the manager
    // holding the handle lives on.
    auto& titlePart =
        engine::GameObject::Create("TitlePartNode", &node).AddComponent<TitlePartBase>();
    manager().SetTitlePart(&titlePart);
    EXPECT_EQ(manager().GetTitlePart().get(), &titlePart);

    engine::SceneManager::LoadScene("HomeScene");
    run.Frames(2);
    EXPECT_FALSE(manager().GetTitlePart());
}

}  // namespace
