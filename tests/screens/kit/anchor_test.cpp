/*
 * Builds small trees of panels, labels, buttons and lists with the kit's builders in a headless
 * engine, then reads back where they landed, which colours they took and what a tap did. Most
 * checks compare world edges, worked out from an object's centre and size, with sums a reader can
 * redo by hand. Parents are made with no offset, so a panel 400 wide runs from -200 to 200 and y
 * grows upwards. Positions set through an anchor are read straight after a resize, while fitted
 * texts, list rows and destroyed objects are given a frame first.
 */
#include <string>

#include "platform/art/palette.h"
#include "screens/kit/kit.h"
#include "tests/screens/kit/kit_fixture.h"

namespace {

using kit::Anchor;
using kittest::GameObject;
using kittest::KitTest;
using kittest::Vector2;

struct Edges {
    float left, bottom, right, top;
};

// Half the size on either side of the centre gives the edges. A child of 160 x 60 centred on
// (-100, 50) yields left -180, bottom 20, right -20 and top 80.
Edges WorldEdges(const GameObject& o) {
    const Vector2 c = o.transform().worldCenter();
    const Vector2 s = o.transform().worldSize();
    return {c.x - s.x / 2, c.y - s.y / 2, c.x + s.x / 2, c.y + s.y / 2};
}

// An offset runs from the parent's anchor point to the same edge or corner of the child, positive
// to the right and upwards. An inset from the right or the top is therefore negative, as in {-8,
// 0} for Right.
struct AnchorCase {
    const char* name;
    Anchor anchor;
    Vector2 offset;
    // The child's centre in the parent's rectangle, before and after the
    // parent grows from 400 x 200 to 600 x 300 (the parent is centred on the
    // origin, the child is 100 x 40).
    Vector2 before;
    Vector2 after;
};

class AnchorPlacement : public KitTest, public ::testing::WithParamInterface<AnchorCase> {};

// No frame is stepped between a resize and the check after it, so an anchored child must give its
// new place as soon as it is asked. Growing the parent must move the child without stretching it,
// hence the last check on its size.
TEST_P(AnchorPlacement, HoldsItsPlaceWhenTheParentIsResized) {
    const AnchorCase& c = GetParam();
    GameObject& parent = Make("Panel");
    parent.transform().SetSize({400, 200});
    GameObject& child = kit::Node(parent, "Child", {100, 40}).At(c.anchor, c.offset);
    EXPECT_EQ(child.transform().worldCenter(), c.before);
    parent.transform().SetSize({600, 300});
    EXPECT_EQ(child.transform().worldCenter(), c.after);
    EXPECT_EQ(child.transform().size(), (Vector2{100, 40}));
}

// The sums for TopLeft: x is -200 + 20 + 50 = -130 and y is 100 - 20 - 20 = 60, half the child
// being 50 x 20. With the larger parent the same offset gives -300 + 70 = -230 and 150 - 40 = 110.
// The lambda names each case in the test's output, so a name must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Kit, AnchorPlacement,
    ::testing::Values(
        AnchorCase{"Centre", Anchor::Centre, {10, 20}, {10, 20}, {10, 20}},
        // The child's top edge lies 24 below the parent's top edge.
        AnchorCase{"Top", Anchor::Top, {0, -24}, {0, 100 - 24 - 20}, {0, 150 - 24 - 20}},
        AnchorCase{"Bottom", Anchor::Bottom, {0, 10}, {0, -100 + 10 + 20}, {0, -150 + 10 + 20}},
        AnchorCase{"Left", Anchor::Left, {8, 0}, {-200 + 8 + 50, 0}, {-300 + 8 + 50, 0}},
        AnchorCase{"Right", Anchor::Right, {-8, 0}, {200 - 8 - 50, 0}, {300 - 8 - 50, 0}},
        AnchorCase{"TopLeft", Anchor::TopLeft, {20, -20}, {-130, 60}, {-230, 110}},
        AnchorCase{"TopRight", Anchor::TopRight, {-20, -20}, {130, 60}, {230, 110}},
        AnchorCase{"BottomLeft", Anchor::BottomLeft, {20, 20}, {-130, -60}, {-230, -110}},
        AnchorCase{"BottomRight", Anchor::BottomRight, {-20, 20}, {130, -60}, {230, -110}}),
    [](const auto& param) { return std::string(param.param.name); });

// The anchor holds the child's own edge and not its centre. When the child grows from 100 to 160
// wide, the left edge stays at -200 + 20 = -180 and the right one moves from -80 to -20.
TEST_F(KitTest, ResizingAnAnchoredObjectKeepsItsAnchoredEdge) {
    GameObject& parent = Make("Panel");
    parent.transform().SetSize({400, 200});
    GameObject& child = kit::Node(parent, "Child", {100, 40}).At(Anchor::TopLeft, {20, -20});
    child.transform().SetSize({160, 60});
    Edges e = WorldEdges(child);
    EXPECT_EQ(e.left, -180);
    EXPECT_EQ(e.top, 80);
    EXPECT_EQ(e.right, -20);
    // And it still follows the parent.
    parent.transform().SetSize({600, 300});
    // The offset still counts from the corner after the child's own resize: -300 + 20 = -280 and
    // 150 - 20 = 130.
    e = WorldEdges(child);
    EXPECT_EQ(e.left, -280);
    EXPECT_EQ(e.top, 130);
}

// The text is lengthened after the label was placed, so its width has to be fitted again. The
// right edge must stay at 200 - 10 = 190 and the extra width go to the left, as a count beside a
// panel's edge would otherwise run over it.
TEST_F(KitTest, ATextThatFitsItsWidthGrowsAwayFromItsAnchor) {
    GameObject& parent = Make("Panel");
    parent.transform().SetSize({400, 200});
    kit::LabelView count =
        kit::Label(parent, "Count", "1", kit::Style::Body).FitWidth().At(Anchor::Right, {-10, 0});
    count->SetText("1234567");
    Frames(1);
    const Edges e = WorldEdges(count.object());
    EXPECT_FLOAT_EQ(e.right, 190);
    EXPECT_FLOAT_EQ(e.right - e.left, count->preferredWidth());
}

// The four margins of Stretch come in the order left, top, right, bottom. At 720 x 1280 the fill
// runs from -350 to 330 across and from -600 to 620 up. The bar keeps its height of 50 and starts
// 5 below the top, so only its width follows the parent, from -348 to 348.
TEST_F(KitTest, StretchAndWidthBarsFollowTheParentInsideTheirMargins) {
    GameObject& parent = Make("Panel");
    parent.transform().SetSize({400, 200});
    GameObject& fill = kit::Node(parent, "Fill").Stretch({10, 20, 30, 40});
    GameObject& bar = kit::Node(parent, "Bar");
    kit::FillWidth(bar, Anchor::Top, 50, -5, 12, 12);
    for (Vector2 size : {Vector2{400, 200}, Vector2{720, 1280}}) {
        parent.transform().SetSize(size);
        const Edges f = WorldEdges(fill);
        EXPECT_EQ(f.left, -size.x / 2 + 10);
        EXPECT_EQ(f.top, size.y / 2 - 20);
        EXPECT_EQ(f.right, size.x / 2 - 30);
        EXPECT_EQ(f.bottom, -size.y / 2 + 40);
        const Edges b = WorldEdges(bar);
        EXPECT_EQ(b.left, -size.x / 2 + 12);
        EXPECT_EQ(b.right, size.x / 2 - 12);
        EXPECT_EQ(b.top, size.y / 2 - 5);
        EXPECT_EQ(b.top - b.bottom, 50);
    }
}

engine::Color Engine(art::Colour c) {
    return art::EngineArt::ToColor(c);
}

// A label gets its colour from the surface it stands on, found through its parents. Row has no
// surface of its own, so its caption reads as one on the card, while the header inside the same
// card is asked for itself.
TEST_F(KitTest, LabelsTakeTheColoursThatReadOnTheSurfaceBelowThem) {
    GameObject& canvas = Canvas();
    GameObject& card = kit::Panel(canvas, "Card", kit::PanelKind::Card, {600, 400});
    GameObject& header = kit::Panel(card, "Header", kit::PanelKind::Header, {400, 90});
    GameObject& row = kit::Node(card, "Row", {500, 60});
    struct Case {
        GameObject* parent;
        kit::Style style;
        art::Colour colour;
    };
    const Case cases[] = {
        {&canvas, kit::Style::Heading, art::Palette::kText},
        {&canvas, kit::Style::Caption, art::Palette::kTextMuted},
        {&card, kit::Style::Body, art::Palette::kInk},
        {&row, kit::Style::Caption, art::Palette::kInkMuted},  // through a plain group
        {&header, kit::Style::Heading, art::Palette::kInk},    // a bright strip takes ink
    };
    for (const Case& c : cases) {
        engine::Text& text = kit::Label(*c.parent, "Text", "Words", c.style);
        EXPECT_EQ(text.color(), Engine(c.colour)) << c.parent->name();
        // The size is looked up for the dark surface even where the label stands on the card, so
        // this also holds that the size depends on the style alone.
        EXPECT_EQ(text.fontSize(), kit::StyleFor(c.style, kit::Surface::Dark).fontSize);
    }
    // Headings stand out over body text, captions sit under it.
    EXPECT_GT(kit::StyleFor(kit::Style::Heading, kit::Surface::Dark).fontSize,
              kit::StyleFor(kit::Style::Body, kit::Surface::Dark).fontSize);
    EXPECT_LT(kit::StyleFor(kit::Style::Caption, kit::Surface::Dark).fontSize,
              kit::StyleFor(kit::Style::Body, kit::Surface::Dark).fontSize);
}

// The button stands on a card, where a body label would take kInk, so the colour check shows that
// the label follows the button's face and not the surface around it.
TEST_F(KitTest, AButtonLabelIsWhiteOnEveryFaceAndClicks) {
    GameObject& canvas = Canvas();
    GameObject& card = kit::Panel(canvas, "Card", kit::PanelKind::Card, {600, 400});
    int clicks = 0;
    kit::ButtonView play =
        kit::Button(card, "BtPlay", "Play").At(Anchor::Bottom, {0, 20}).OnClick([&clicks] {
            ++clicks;
        });
    // The next lines read through this pointer, so the test has to stop here if there is no label.
    ASSERT_NE(play.label(), nullptr);
    EXPECT_EQ(play.label()->text(), "Play");
    EXPECT_EQ(play.label()->color(), Engine(art::Palette::kLetterFound));
    Tap(play.transform().worldCenter());
    EXPECT_EQ(clicks, 1);
}

// The window is 300 tall and centred on y = 100, so it shows y from -50 to 250. Those are the two
// edges the first and the last row have to meet.
TEST_F(KitTest, AScrollListStacksItsRowsFromTheTopAndScrollsToTheLast) {
    GameObject& canvas = Canvas();
    kit::ScrollListView list = kit::ScrollList(canvas, "List", {400, 300}, 10).At({0, 100});
    for (int i = 0; i < 6; ++i) {
        kit::Button(list.content(), "Row" + std::to_string(i), "Row", kit::ButtonKind::Light,
                    {380, 90});
    }
    Frames(1);
    // Six rows of 90 with five gaps of 10: 590 tall in a 300 window.
    EXPECT_EQ(list.scroll().maxScroll(), 290);
    const Edges first = WorldEdges(*list.content().GetChild(0));
    EXPECT_EQ(first.top, 250);
    // Far past the end on purpose: the scroll must stop at 290. The last row's bottom lies at 250
    // - 590 = -340 before scrolling, and 290 more brings it to -50, flush with the window.
    list.scroll().ScrollTo(1000);
    Frames(1);
    EXPECT_EQ(WorldEdges(*list.content().GetChild(5)).bottom, -50);
}

// Follow shows the amount at once, before the notification is raised, and each raise calls the
// getter again. That is why the lambda may hand out a plain variable which the test changes in
// between.
TEST_F(KitTest, AGoldChipShowsTheGoldWhileItLivesAndStopsListeningWhenDestroyed) {
    GameObject& canvas = Canvas();
    engine::Notification changed;
    int gold = 1250;
    kit::GoldChip& chip = kit::GoldChip::Create(canvas, "Gold", 0);
    chip.Follow(changed, [&gold] { return gold; });
    auto text = [&chip] {
        return chip.gameObject().FindChild("Text")->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(), "1,250");
    gold = 1234567;
    changed.Raise();
    EXPECT_EQ(text(), "1,234,567");
    // The chip and the text helper that refers to it must not be used from here on. A subscription
    // left behind would make the last Raise call into a destroyed object.
    engine::Destroy(&chip.gameObject());
    Frames(1);
    EXPECT_FALSE(changed.HasSubscribers());
    changed.Raise();  // nothing left to call into
}

// 999 and 1000 stand on either side of the first comma, -45000 shows that the sign is kept in
// front of the groups, and 2147483647 is the largest 32-bit int.
TEST(GoldChipFormat, PutsACommaBetweenThousands) {
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {-45000, "-45,000"},
                                                 {2147483647, "2,147,483,647"}};
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(kit::GoldChip::Format(amount), shown);
    }
}

}  // namespace
