#include "platform/ui/scroll_view.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using engine::ScrollView;
using engine::Vector2;
using enginetest::EngineTest;

// A list of 20 rows of 100 units in a view 400 x 600 at the centre: it
// scrolls 1400 units. Each row is a button that counts its clicks.
class ScrollViewTest : public EngineTest {
  protected:
    ScrollViewTest()
        : view(Make("List")),
          content(Make("Content", &view)),
          scroller(view.AddComponent<ScrollView>()) {
        view.transform().SetSize({400, 600});
        content.transform().SetSize({400, 0});
        auto& column = content.AddComponent<engine::VerticalLayout>();
        column.SetFitHeight(true);
        for (int i = 0; i < 20; ++i) {
            GameObject& row = Make("Row" + std::to_string(i), &content);
            row.transform().SetSize({380, 100});
            row.AddComponent<engine::Button>().AddOnClick([this, i] { clicks.push_back(i); });
        }
        scroller.SetContent(content);
        Frames(1);
    }

    void Down(Vector2 at) {
        backend.PushPointer(PointerEvent::Kind::Down, at);
        Frames(1);
    }
    void Move(Vector2 at) {
        backend.PushPointer(PointerEvent::Kind::Move, at);
        Frames(1);
    }
    void Up(Vector2 at) {
        backend.PushPointer(PointerEvent::Kind::Up, at);
        Frames(1);
    }
    // A drag in `steps` moves of one frame each.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            Move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        Up(to);
    }
    float RowTop(int i) {
        const auto& t = content.GetChild(i)->transform();
        return t.worldCenter().y + t.worldSize().y / 2;
    }

    GameObject& view;
    GameObject& content;
    ScrollView& scroller;
    std::vector<int> clicks;
};

TEST_F(ScrollViewTest, TheContentStartsAtTheTopAndFollowsTheFinger) {
    EXPECT_EQ(scroller.maxScroll(), 1400);
    EXPECT_EQ(RowTop(0), 300);
    Down({0, 0});
    Move({0, 40});  // past the threshold: a drag from here
    const float before = scroller.scroll();
    Move({0, 100});
    Move({0, 160});
    EXPECT_EQ(scroller.scroll() - before, 120);
    EXPECT_EQ(RowTop(0), 300 + scroller.scroll());
    // And back down with the finger.
    Move({0, 70});
    EXPECT_EQ(scroller.scroll() - before, 30);
}

TEST_F(ScrollViewTest, ATapClicksARowAndADragClicksNothing) {
    // Row 1 spans 100..200 below the top: its centre lies at y = 150.
    Down({0, 150});
    Up({0, 150});
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    // A little wobble under the threshold is still a tap.
    Down({0, 150});
    Move({0, 158});
    Up({0, 158});
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
    // A drag that starts and ends on the same row clicks nothing.
    clicks.clear();
    Down({0, 150});
    Move({0, 190});
    Move({0, 150});
    Up({0, 150});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(scroller.dragging());
}

TEST_F(ScrollViewTest, AFlingCarriesOnAndSlowsDownUntilItStops) {
    Drag({0, -100}, {0, 100}, 8);  // 25 units a frame, 1500 a second
    const float released = scroller.scroll();
    float speed = scroller.velocity();
    EXPECT_GT(speed, 1200);
    // A fling at v slowing by rate r a second goes about v / -ln r further
    // (-ln 0.135 is almost exactly 2), short of the end here.
    const float expected = speed / 2.0f;
    ASSERT_LT(released + expected * 1.2f, scroller.maxScroll());
    float last = released;
    int frames = 0;
    while (scroller.velocity() != 0 && frames < 600) {
        Frames(1);
        ++frames;
        EXPECT_GE(scroller.scroll(), last);
        EXPECT_LE(scroller.velocity(), speed);
        last = scroller.scroll();
        speed = scroller.velocity();
    }
    EXPECT_LT(frames, 600) << "never stopped";
    EXPECT_NEAR(scroller.scroll() - released, expected, expected * 0.2f);
}

TEST_F(ScrollViewTest, BothEndsHoldTheContent) {
    // Pulling down at the top does not move it.
    Drag({0, 0}, {0, -300}, 6);
    EXPECT_EQ(scroller.scroll(), 0);
    EXPECT_EQ(RowTop(0), 300);
    // Hard flings up stop at the end, with the last row's bottom at the view's.
    for (int i = 0; i < 4; ++i) {
        Drag({0, -250}, {0, 250}, 3);
    }
    Frames(240);
    EXPECT_EQ(scroller.scroll(), 1400);
    EXPECT_EQ(scroller.velocity(), 0);
    EXPECT_EQ(RowTop(19) - 100, -300);
}

TEST_F(ScrollViewTest, AFingerHeldStillBeforeLiftingDoesNotFling) {
    Down({0, -100});
    for (int i = 1; i <= 5; ++i) {
        Move({0, -100 + 40.0f * static_cast<float>(i)});
    }
    Frames(10);  // held where it is
    Up({0, 100});
    const float at = scroller.scroll();
    Frames(30);
    EXPECT_NEAR(scroller.scroll(), at, 1);
}

TEST_F(ScrollViewTest, ATapOnAMovingListStopsItWithoutAClick) {
    Drag({0, -200}, {0, 200}, 8);
    Frames(2);
    ASSERT_NE(scroller.velocity(), 0);
    Down({0, 0});
    const float stopped = scroller.scroll();
    Up({0, 0});
    Frames(10);
    EXPECT_EQ(scroller.scroll(), stopped);
    EXPECT_TRUE(clicks.empty());
    // The next tap clicks.
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewAreNeitherTouchedNorDrawn) {
    // Row 7 lies at -400..-300 below the view's bottom edge; a button under
    // the view there takes the tap instead.
    GameObject& below = Make("Below");
    below.transform().SetSize({400, 200});
    below.transform().SetLocalPosition({0, -400, 0});
    below.SetAsFirstSibling();  // drawn before the list, so behind it
    int belowClicks = 0;
    below.AddComponent<engine::Button>().AddOnClick([&belowClicks] { ++belowClicks; });
    Down({0, -350});
    Up({0, -350});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(belowClicks, 1);

    engine::DrawList items;
    engine.BuildDrawList(items);
    int clippedRows = 0;
    for (const auto& item : items) {
        if (item.object->parent() == &content) {
            ++clippedRows;
            EXPECT_TRUE(item.clipped);
            EXPECT_EQ(item.clipMin, (Vector2{-200, -300}));
            EXPECT_EQ(item.clipMax, (Vector2{200, 300}));
        }
    }
    EXPECT_EQ(clippedRows, 20);
}

TEST_F(ScrollViewTest, AShorterListKeepsItsScrollWithinTheNewEnd) {
    scroller.ScrollTo(5000);
    EXPECT_EQ(scroller.scroll(), 1400);
    for (int i = 19; i >= 8; --i) {
        engine::Destroy(content.GetChild(i));
    }
    Frames(2);
    // Eight rows: 800 units, 200 to scroll.
    EXPECT_EQ(scroller.maxScroll(), 200);
    EXPECT_EQ(scroller.scroll(), 200);
    EXPECT_EQ(RowTop(7) - 100, -300);
}

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AColumnStacksItsRowsFromTheTopAndFitsItsHeight) {
    GameObject& column = Make("Column");
    column.transform().SetSize({300, 50});
    auto& layout = column.AddComponent<engine::VerticalLayout>();
    layout.SetSpacing(10);
    layout.SetPaddingTop(20);
    layout.SetPaddingBottom(30);
    const float heights[] = {40, 60, 80};
    for (int i = 0; i < 3; ++i) {
        Make("r" + std::to_string(i), &column).transform().SetSize({100, heights[i]});
    }
    GameObject& hidden = Make("hidden", &column);
    hidden.transform().SetSize({100, 500});
    hidden.SetActive(false);
    Frames(1);
    EXPECT_EQ(column.transform().size().y, 50);  // not fitting: keeps its height
    // Top at 25: rows begin 20 below it.
    EXPECT_EQ(column.GetChild(0)->transform().localPosition().y, 25 - 20 - 20);
    EXPECT_EQ(column.GetChild(1)->transform().localPosition().y, 25 - 20 - 40 - 10 - 30);

    layout.SetFitHeight(true);
    Frames(1);
    EXPECT_EQ(column.transform().size().y, 20 + 40 + 10 + 60 + 10 + 80 + 30);
    const float top = column.transform().size().y / 2;
    EXPECT_EQ(column.GetChild(2)->transform().localPosition().y, top - 20 - 40 - 10 - 60 - 10 - 40);
    EXPECT_EQ(column.GetChild(2)->transform().localPosition().x, 0);
}

// A row of 10 buttons of 100 units in a view 400 wide scrolls sideways:
// 600 units, the first button's left edge at the view's left edge.
TEST_F(LayoutTest, ASidewaysViewScrollsItsRowWithTheFingerAndHoldsBothEnds) {
    GameObject& view = Make("Row");
    view.transform().SetSize({400, 100});
    GameObject& row = Make("Content", &view);
    row.transform().SetSize({1000, 100});
    row.AddComponent<engine::HorizontalLayout>();
    std::vector<int> clicks;
    for (int i = 0; i < 10; ++i) {
        GameObject& cell = Make("Cell" + std::to_string(i), &row);
        cell.transform().SetSize({100, 100});
        cell.AddComponent<engine::Button>().AddOnClick([&clicks, i] { clicks.push_back(i); });
    }
    auto& scroller = view.AddComponent<ScrollView>();
    scroller.SetHorizontal(true);
    scroller.SetContent(row);
    Frames(1);
    const auto leftOf = [&row](int i) {
        const auto& t = row.GetChild(i)->transform();
        return t.worldCenter().x - t.worldSize().x / 2;
    };
    const auto push = [this](PointerEvent::Kind kind, Vector2 at) {
        backend.PushPointer(kind, at);
        Frames(1);
    };
    EXPECT_EQ(scroller.maxScroll(), 600);
    EXPECT_EQ(leftOf(0), -200);

    // The finger to the left carries the row with it; up and down does not.
    push(PointerEvent::Kind::Down, {150, 0});
    push(PointerEvent::Kind::Move, {120, 0});  // past the threshold
    push(PointerEvent::Kind::Move, {20, 30});
    push(PointerEvent::Kind::Move, {-80, -30});
    EXPECT_EQ(scroller.scroll(), 200);
    EXPECT_EQ(leftOf(0), -400);
    push(PointerEvent::Kind::Up, {-80, -30});
    EXPECT_TRUE(clicks.empty());

    // Stopped there, a tap clicks the button under the finger: cell 3 spans
    // -100..0 with the row 200 along.
    scroller.ScrollTo(200);
    Frames(1);
    push(PointerEvent::Kind::Down, {-50, 0});
    push(PointerEvent::Kind::Up, {-50, 0});
    EXPECT_EQ(clicks, (std::vector<int>{3}));

    // Neither end lets the row go further.
    scroller.ScrollTo(5000);
    Frames(1);
    EXPECT_EQ(scroller.scroll(), 600);
    EXPECT_EQ(leftOf(9) + 100, 200);
    push(PointerEvent::Kind::Down, {-190, 0});
    for (float x = -130; x <= 190; x += 80) {
        push(PointerEvent::Kind::Move, {x, 0});
    }
    push(PointerEvent::Kind::Up, {190, 0});
    Frames(240);
    EXPECT_EQ(scroller.scroll(), 0);
    EXPECT_EQ(leftOf(0), -200);
}

// Records the order in which the layout step reaches components.
class LayoutProbe : public engine::Component {
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    void Update(float) override { log->push_back("update " + gameObject().name()); }
    void OnLayout() override { log->push_back("layout " + gameObject().name()); }
};

TEST_F(LayoutTest, EveryComponentJoinsTheLayoutStepInnerObjectsFirst) {
    std::vector<std::string> log;
    GameObject& outer = Make("outer");
    GameObject& inner = Make("inner", &outer);
    GameObject& hidden = Make("hidden", &outer);
    hidden.SetActive(false);
    for (GameObject* o : {&outer, &inner, &hidden}) {
        o->AddComponent<LayoutProbe>().log = &log;
    }
    Frames(1);  // components start in their first frame, but lay out from it
    log.clear();
    inner.transform().SetSize({50, 50});  // something a layout reads
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update outer", "update inner", "layout inner",
                                             "layout outer"}));
}

// A tree whose every object logs its layout: a row of two texts under a root,
// and a hidden object.
class DirtyLayoutTest : public LayoutTest {
  protected:
    DirtyLayoutTest()
        : root(Make("root")),
          row(Make("row", &root)),
          first(Make("first", &row)),
          second(Make("second", &row)),
          hidden(Make("hidden", &root)) {
        hidden.SetActive(false);
        for (GameObject* o : {&root, &row, &first, &second, &hidden}) {
            o->AddComponent<LayoutProbe>().log = &log;
        }
        layout = &row.AddComponent<engine::HorizontalLayout>();
        text = &first.AddComponent<engine::Text>();
        text->SetFitWidth(true);
        Frames(3);
    }

    // The objects laid out in the next frame.
    std::vector<std::string> LaidOutNextFrame() {
        log.clear();
        Frames(1);
        std::vector<std::string> laid;
        for (const std::string& line : log) {
            if (line.starts_with("layout ")) {
                laid.push_back(line.substr(7));
            }
        }
        return laid;
    }

    std::vector<std::string> log;
    GameObject& root;
    GameObject& row;
    GameObject& first;
    GameObject& second;
    GameObject& hidden;
    engine::HorizontalLayout* layout = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(DirtyLayoutTest, AFrameThatChangedNothingALayoutReadsLaysNothingOut) {
    EXPECT_EQ(LaidOutNextFrame(), std::vector<std::string>{});
    // Moving, turning and tinting are not read by any layout.
    second.transform().SetLocalPosition({30, 40, 0});
    row.transform().SetLocalEulerAngles({0, 0, 30});
    text->SetColor(engine::Color::Black());
    EXPECT_EQ(LaidOutNextFrame(), std::vector<std::string>{});
}

TEST_F(DirtyLayoutTest, EachChangeALayoutReadsLaysTheTreeOutInTheNextFrame) {
    const std::vector<std::string> all = {"first", "second", "row", "root"};
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> laid;
    } cases[] = {
        {"a child added", [this] { Make("third", &row); }, all},
        {"a child resized",
         [this] {
             second.transform().SetSize({70, 20});
         },
         all},
        {"a child scaled",
         [this] {
             second.transform().SetLocalScale({2, 2, 1});
         },
         all},
        {"a pivot moved",
         [this] {
             second.transform().SetPivot({0, 0});
         },
         all},
        {"a text changed", [this] { text->SetText("longer words"); }, all},
        {"a layout's setting", [this] { layout->SetSpacing(12); }, all},
        {"a component disabled", [this] { layout->SetEnabled(false); }, all},
        {"a sibling order",
         [this] { second.SetSiblingIndex(0); },
         {"second", "first", "row", "root"}},
        {"an object shown",
         [this] { hidden.SetActive(true); },
         {"second", "first", "row", "hidden", "root"}},
        {"a child destroyed",
         [this] { engine::Destroy(&first); },
         {"second", "row", "hidden", "root"}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(LaidOutNextFrame(), c.laid) << c.what;
        // A text that fitted a new width lays out once more; then all is still.
        LaidOutNextFrame();
        EXPECT_EQ(LaidOutNextFrame(), std::vector<std::string>{}) << c.what;
    }
}

TEST_F(DirtyLayoutTest, ARowPlacesATextThatGrewInTheFrameItGrew) {
    text->SetText("a");
    Frames(2);
    const float width = first.transform().size().x;
    const float x = second.transform().localPosition().x;
    text->SetText("a much longer line");
    Frames(1);
    const float grown = first.transform().size().x - width;
    EXPECT_EQ(first.transform().size().x, text->preferredWidth());
    EXPECT_GT(grown, 0);
    EXPECT_FLOAT_EQ(second.transform().localPosition().x - x, grown);
}

}  // namespace
