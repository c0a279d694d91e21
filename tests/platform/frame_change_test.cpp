// Which frames the engine draws: only those that differ from the last one,
// and how long a real-time loop may sleep between frames.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using enginetest::kFrame;

constexpr double kNever = std::numeric_limits<double>::infinity();

// A small screen in a headless engine: a panel with a row of a fitted label
// and a bar, a picture and a hidden badge; everything a view is made of, laid
// out every frame.
struct Screen {
    Screen() : engine(backend, {dir.path() / "data", dir.path() / "content"}) {
        engine::Debug::SetEchoToStderr(false);
        root = &GameObject::Create("Canvas");
        panel = &GameObject::Create("Panel", root);
        panel->AddComponent<engine::Image>().SetSprite(engine::Sprite{"panel", {40, 40}});
        row = &GameObject::Create("Row", panel);
        row->AddComponent<engine::HorizontalLayout>().SetSpacing(8);
        label = &GameObject::Create("Label", row);
        text = &label->AddComponent<engine::Text>();
        text->SetText("Level 3");
        text->SetFitWidth(true);
        bar = &GameObject::Create("Bar", row).AddComponent<engine::Slider>();
        bar->SetValue(0.5f);
        picture = &GameObject::Create("Picture", panel);
        image = &picture->AddComponent<engine::Image>();
        badge = &GameObject::Create("Badge", panel);
        badge->SetActive(false);
        Frames(3);  // the build and its first layout are drawn
    }
    ~Screen() { engine::Debug::SetEchoToStderr(true); }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            engine.Step(dt);
        }
    }
    // Frames drawn while stepping n frames.
    std::int64_t DrawnOver(int n, float dt = kFrame) {
        const std::int64_t before = engine.framesDrawn();
        Frames(n, dt);
        return engine.framesDrawn() - before;
    }

    enginetest::TempDir dir;
    engine::HeadlessBackend backend;
    engine::Engine engine;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GameObject* row = nullptr;
    GameObject* label = nullptr;
    GameObject* picture = nullptr;
    GameObject* badge = nullptr;
    engine::Text* text = nullptr;
    engine::Slider* bar = nullptr;
    engine::Image* image = nullptr;
};

class FrameChangeTest : public ::testing::Test, public Screen {};

TEST_F(FrameChangeTest, AStillScreenDrawsNoFrameAndNeedsNone) {
    EXPECT_EQ(DrawnOver(600), 0);
    EXPECT_FALSE(engine.lastFrameDrawn());
    EXPECT_EQ(engine.SecondsUntilDue(), kNever);
}

TEST_F(FrameChangeTest, EachChangeDrawsOneFrameAndSettingTheSameValueNone) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> change;
        int frames;
    };
    const Case cases[] = {
        {"a new text", [](Screen& t) { t.text->SetText("Level 4"); }, 1},
        {"the same text", [](Screen& t) { t.text->SetText("Level 3"); }, 0},
        {"a text colour",
         [](Screen& t) {
             t.text->SetColor({1, 0, 0, 1});
         },
         1},
        {"a font size", [](Screen& t) { t.text->SetFontSize(40); }, 1},
        {"a sprite",
         [](Screen& t) {
             t.image->SetSprite(engine::Sprite{"star", {8, 8}});
         },
         1},
        {"an image colour",
         [](Screen& t) {
             t.image->SetColor({1, 1, 1, 0.5f});
         },
         1},
        {"the same image colour", [](Screen& t) { t.image->SetColor(t.image->color()); }, 0},
        {"a fill amount", [](Screen& t) { t.image->SetFillAmount(0.25f); }, 1},
        {"a slider value", [](Screen& t) { t.bar->SetValue(0.75f); }, 1},
        {"an object shown", [](Screen& t) { t.badge->SetActive(true); }, 1},
        {"a hidden object hidden again", [](Screen& t) { t.badge->SetActive(false); }, 0},
        {"a component disabled", [](Screen& t) { t.image->SetEnabled(false); }, 1},
        {"a move",
         [](Screen& t) {
             t.picture->transform().SetLocalPosition({5, 0, 0});
         },
         1},
        {"no move",
         [](Screen& t) {
             t.picture->transform().SetLocalPosition({0, 0, 0});
         },
         0},
        {"a turn",
         [](Screen& t) {
             t.picture->transform().SetLocalEulerAngles({0, 0, 30});
         },
         1},
        {"a scale", [](Screen& t) { t.picture->transform().SetLocalScale(2.0f); }, 1},
        {"a size",
         [](Screen& t) {
             t.picture->transform().SetSize({10, 10});
         },
         1},
        {"a sibling order", [](Screen& t) { t.picture->SetAsFirstSibling(); }, 1},
        {"a new parent", [](Screen& t) { t.picture->SetParent(t.row); }, 1},
        {"a new object", [](Screen& t) { GameObject::Create("Extra", t.panel); }, 1},
        {"a destroyed object", [](Screen& t) { engine::Destroy(t.picture); }, 1},
        {"a new component", [](Screen& t) { t.badge->AddComponent<engine::Image>(); }, 1},
        {"a root's order", [](Screen& t) { t.root->SetSortingOrder(2); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen fresh;
        c.change(fresh);
        EXPECT_EQ(fresh.DrawnOver(30), c.frames);
        EXPECT_FALSE(fresh.engine.lastFrameDrawn());
    }
}

// A component changing one field every frame, as a spinner does.
class Spinner : public engine::Component {
  protected:
    void Update(float dt) override {
        Vector3 e = transform().localEulerAngles();
        e.z -= 90 * dt;
        transform().SetLocalEulerAngles(e);
    }
};

TEST_F(FrameChangeTest, SomethingMovingEveryFrameDrawsEveryFrame) {
    picture->AddComponent<Spinner>();
    EXPECT_EQ(DrawnOver(60), 60);
    EXPECT_EQ(engine.SecondsUntilDue(), kNever);  // its own changes draw it
}

TEST_F(FrameChangeTest, ATweenDrawsEachFrameToItsEndAndThenNone) {
    bool done = false;
    engine::DoLocalMove(picture->transform(), {60, 0, 0}, 0.5f).OnComplete([&done] {
        done = true;
    });
    EXPECT_EQ(engine.SecondsUntilDue(), 0);
    // Thirty frames of 1/60 s: the tween moves in each, the last one to its end.
    EXPECT_EQ(DrawnOver(30), 30);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(picture->transform().localPosition().x, 60);
    EXPECT_EQ(DrawnOver(60), 0);
    EXPECT_EQ(engine.SecondsUntilDue(), kNever);
}

TEST_F(FrameChangeTest, ATouchDrawsItsFrameEvenWhereItChangesNothing) {
    backend.PushPointer(engine::PointerEvent::Kind::Down, {300, 600});
    EXPECT_EQ(DrawnOver(1), 1);
    backend.PushPointer(engine::PointerEvent::Kind::Up, {300, 600});
    EXPECT_EQ(DrawnOver(10), 1);
    backend.RequestReturn();
    EXPECT_EQ(DrawnOver(10), 1);
}

TEST_F(FrameChangeTest, DrawingEveryFrameDrawsTheStillFramesToo) {
    engine.SetDrawEveryFrame(true);
    EXPECT_EQ(DrawnOver(20), 20);
}

class Timed : public engine::Component {
  public:
    engine::Routine WaitThenShow(float seconds, GameObject& what) {
        co_await engine::Wait(seconds);
        what.SetActive(true);
    }
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame();
        }
    }
};

TEST_F(FrameChangeTest, TheNextDueTimeIsTheFirstTimedWaitInRealSeconds) {
    Timed& timed = panel->AddComponent<Timed>();
    Frames(1);
    timed.Invoke(2.0f, [] {});
    timed.StartRoutine(timed.WaitThenShow(0.75f, *badge));
    EXPECT_NEAR(engine.SecondsUntilDue(), 0.75, 1e-6);
    Frames(15);  // a quarter second
    EXPECT_NEAR(engine.SecondsUntilDue(), 0.5, 1e-4);
    // At half speed half a second of game time takes a second.
    engine.clock().timeScale = 0.5f;
    EXPECT_NEAR(engine.SecondsUntilDue(), 1.0, 2e-4);
    // Held time holds every timed wait.
    engine.clock().timeScale = 0;
    EXPECT_EQ(engine.SecondsUntilDue(), kNever);
    engine.clock().timeScale = 1;

    // A wait of a whole half second in one frame (the loop slept) ends in it
    // and draws what it shows, once.
    EXPECT_EQ(DrawnOver(1, 0.5f), 1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(DrawnOver(1), 0);
    // The invoke has waited 0.25 + 0.5 + one frame of its 2 s.
    EXPECT_NEAR(engine.SecondsUntilDue(), 2.0 - 0.75 - kFrame, 1e-4);

    timed.StartRoutine(timed.EveryFrame());
    EXPECT_EQ(engine.SecondsUntilDue(), 0);
}

TEST_F(FrameChangeTest, WorkForTheEndOfAFrameIsDueAtOnce) {
    bool ran = false;
    engine.RunAfterFrame([&ran] { ran = true; });
    EXPECT_EQ(engine.SecondsUntilDue(), 0);
    EXPECT_EQ(DrawnOver(1), 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(engine.SecondsUntilDue(), kNever);
}

class Ticker : public engine::Component {
  public:
    double within = 0;

  protected:
    void Update(float) override { engine().RequestFrameWithin(within); }
};

TEST_F(FrameChangeTest, AComponentAsksForItsNextFrameEachFrame) {
    Ticker& ticker = panel->AddComponent<Ticker>();
    ticker.within = 0.3;
    Frames(2);  // the frame that added it is drawn
    EXPECT_NEAR(engine.SecondsUntilDue(), 0.3, 1e-9);
    EXPECT_FALSE(engine.lastFrameDrawn());  // asking for a frame draws none
    ticker.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(engine.SecondsUntilDue(), kNever);
}

}  // namespace
