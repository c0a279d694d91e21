/*
 * Checks how pointer input finds objects and turns into clicks, driving a real engine one frame at
 * a time. Tests build objects with touch areas, then either ask the raycaster directly what lies
 * at a world point or push pointer events into the backend and step the engine. Pushed events show
 * up in the input state, and in the button's click count, after the step that follows them, so the
 * order of pushes and steps is part of each test.
 */
#include <string>
#include <vector>

#include "platform/engine/raycaster.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/button.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using engine::TouchArea;
using engine::Vector2;
using enginetest::EngineTest;

// Shared helpers for building touchable objects and probing them. The names double as the expected
// results, so objects that can be hit in one test need distinct names.
class TouchTest : public EngineTest {
  protected:
    // The area is added without a size of its own, so the size set on the transform is what can be
    // touched. A null parent makes the object a root.
    GameObject& Area(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject& o = Make(name, parent);
        o.transform().SetLocalPosition({pos.x, pos.y, 0});
        o.transform().SetSize(size);
        o.AddComponent<TouchArea>();
        return o;
    }
    // Keeps the raycaster's order, front to back, so a test can compare the whole stack and not
    // just membership.
    std::vector<std::string> HitNames(Vector2 at) {
        std::vector<std::string> names;
        for (const auto& h : engine.raycaster().CastAll(at)) {
            names.push_back(h.object->name());
        }
        return names;
    }
    // Steps once after each event, so the down and the up land in separate frames.
    void Tap(Vector2 at) {
        backend.PushPointer(PointerEvent::Kind::Down, at);
        engine.Step(enginetest::kFrame);
        backend.PushPointer(PointerEvent::Kind::Up, at);
        engine.Step(enginetest::kFrame);
    }
};

TEST_F(TouchTest, HitsComeFrontToBackInReverseDrawOrder) {
    GameObject& canvas = Make("Canvas");
    GameObject& grid = Area("grid", &canvas, {0, 0}, {400, 400});
    Area("cell", &grid, {0, 0}, {80, 80});
    Area("button", &canvas, {0, 0}, {100, 50});
    GameObject& top = Make("Top");  // a later root draws in front
    Area("dialog", &top, {0, 0}, {720, 1280});
    // A child draws over its parent, so cell comes before grid; button is a later sibling of grid,
    // so it beats both; dialog sits in a later root and beats the whole canvas.
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"dialog", "button", "cell", "grid"}));
    // A root with a higher sorting order draws in front of later roots.
    canvas.SetSortingOrder(5);
    EXPECT_EQ(HitNames({10, 10}).front(), "button");
}

TEST_F(TouchTest, SkipsInactiveObjectsAndDisabledAreas) {
    GameObject& canvas = Make("Canvas");
    GameObject& hidden = Area("hidden", &canvas, {0, 0}, {100, 100});
    // Has no area itself. It is here to show that a child which is active on its own is still
    // skipped when its parent is inactive.
    GameObject& parentOff = Make("parentOff", &canvas);
    Area("underHidden", &parentOff, {0, 0}, {100, 100});
    GameObject& disabled = Area("disabled", &canvas, {0, 0}, {100, 100});
    Area("live", &canvas, {0, 0}, {100, 100});
    hidden.SetActive(false);
    parentOff.SetActive(false);
    disabled.GetComponent<TouchArea>()->SetEnabled(false);
    EXPECT_EQ(HitNames({0, 0}), (std::vector<std::string>{"live"}));
}

TEST_F(TouchTest, AreaFollowsSizeScaleAndTurnOfItsObject) {
    struct Case {
        const char* what;
        Vector2 point;
        bool hit;
    };
    GameObject& parent = Make("parent");
    parent.transform().SetLocalScale(2);
    GameObject& bar = Area("bar", &parent, {50, 0}, {40, 10});  // world: centre (100, 0), 80 x 20
    (void)bar;
    // Half of 80 x 20 around (100, 0) gives x from 60 to 140 and y from -10 to 10. Points exactly
    // on the border count as hits.
    const Case flat[] = {
        {"centre", {100, 0}, true},      {"inside the scaled edge", {139, 9}, true},
        {"border", {140, 10}, true},     {"outside x", {141, 0}, false},
        {"outside y", {100, 11}, false}, {"left border", {60, 0}, true},
    };
    for (const Case& c : flat) {
        EXPECT_EQ(!HitNames(c.point).empty(), c.hit) << c.what;
    }
    // The turn swaps the extents to x 90..110 and y -40..40, so (100, 39) is now inside and (130,
    // 0) is outside.
    bar.transform().SetLocalEulerAngles({0, 0, 90});  // now 20 wide, 80 tall around (100, 0)
    EXPECT_TRUE(HitNames({100, 39}).size() == 1);
    EXPECT_TRUE(HitNames({130, 0}).empty());
    // 40 x 40 under the parent's scale of 2 is 80 x 80 in the world, reaching x = 140, so (130, 0)
    // is hit again.
    bar.transform().SetSize({40, 40});
    EXPECT_FALSE(HitNames({130, 0}).empty());
    bar.transform().SetLocalScale(0);  // nothing left to touch
    EXPECT_TRUE(HitNames({100, 0}).empty());
}

TEST_F(TouchTest, AnAreaOfItsOwnSize) {
    GameObject& o = Area("o", nullptr, {0, 0}, {10, 10});
    // The area now spans x 0..100 and y -10..10, independent of the 10 x 10 object. The object's
    // own size would reach x = -5, so the miss there shows that it no longer counts.
    o.GetComponent<TouchArea>()->SetSize({100, 20});
    o.GetComponent<TouchArea>()->SetOffset({50, 0});
    EXPECT_FALSE(HitNames({99, 0}).empty());
    EXPECT_TRUE(HitNames({-5, 0}).empty());
}

TEST_F(TouchTest, PointerDownHeldAndUpLastOneFrameEach) {
    backend.PushPointer(PointerEvent::Kind::Down, {10, 20});
    engine.Step(enginetest::kFrame);
    const auto& in = engine.input();
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    // The input keeps screen coordinates, while events are pushed in world ones, hence the
    // conversion before comparing.
    EXPECT_EQ(engine.ScreenToWorld(in.pointerPosition()), (Vector2{10, 20}));
    engine.Step(enginetest::kFrame);
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    // Both events fall in one frame; the frame reports the up and the last position.
    backend.PushPointer(PointerEvent::Kind::Move, {30, 40});
    backend.PushPointer(PointerEvent::Kind::Up, {30, 40});
    engine.Step(enginetest::kFrame);
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_FALSE(in.GetPointer());
    EXPECT_EQ(engine.ScreenToWorld(in.pointerPosition()), (Vector2{30, 40}));
    engine.Step(enginetest::kFrame);
    EXPECT_FALSE(in.GetPointerUp());
}

TEST_F(TouchTest, TouchesReportTheirPhases) {
    const auto& in = engine.input();
    backend.PushPointer(PointerEvent::Kind::Down, {0, 0}, 0);
    backend.PushPointer(PointerEvent::Kind::Down, {100, 0}, 1);
    engine.Step(enginetest::kFrame);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).phase, engine::TouchPhase::Began);
    backend.PushPointer(PointerEvent::Kind::Move, {110, 0}, 1);
    engine.Step(enginetest::kFrame);
    // Touch 0 got no event this frame, so it is Stationary, not Began, although it is still down.
    EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(1).phase, engine::TouchPhase::Moved);
    backend.PushPointer(PointerEvent::Kind::Up, {110, 0}, 1);
    engine.Step(enginetest::kFrame);
    // An ended touch stays readable for the frame of its up and leaves the list on the next step.
    EXPECT_EQ(in.GetTouch(1).phase, engine::TouchPhase::Ended);
    engine.Step(enginetest::kFrame);
    EXPECT_EQ(in.touchCount(), 1);
}

// Adds one 200 x 80 button centred on the origin and counts its clicks.
class ButtonTest : public TouchTest {
  protected:
    ButtonTest() {
        GameObject& canvas = Make("Canvas");
        GameObject& o = Make("Ok", &canvas);
        o.transform().SetSize({200, 80});
        button = &o.AddComponent<engine::Button>();
        button->AddOnClick([this] { ++clicks; });
        Make("Label", &o).transform().SetSize({50, 20});  // a child without an area of its own
    }
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, APressIsADownAndUpOverTheButton) {
    // (10, 10) is within the button and also on the edge of the 50 x 20 label, so the label must
    // not swallow the press.
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // Down on the button, up elsewhere: no click.
    backend.PushPointer(PointerEvent::Kind::Down, {0, 0});
    engine.Step(enginetest::kFrame);
    backend.PushPointer(PointerEvent::Kind::Up, {300, 300});
    engine.Step(enginetest::kFrame);
    // Down elsewhere, up on the button: no click.
    backend.PushPointer(PointerEvent::Kind::Down, {300, 300});
    engine.Step(enginetest::kFrame);
    backend.PushPointer(PointerEvent::Kind::Up, {0, 0});
    engine.Step(enginetest::kFrame);
    // Still the one click from the first tap; neither split press added to it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, WhatLiesInFrontTakesThePress) {
    // Made after the canvas, so as a later root it draws in front and covers the button
    // completely.
    GameObject& dialog = Make("Dialog");
    dialog.transform().SetSize({720, 1280});
    dialog.AddComponent<TouchArea>();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    dialog.SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANonInteractableOrHiddenButtonDoesNothing) {
    button->SetInteractable(false);
    Tap({0, 0});
    // Restored before hiding, so that the second tap tests the inactive object alone.
    button->SetInteractable(true);
    button->gameObject().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
