/*
 * Checks the object tree and the transforms that hang on it: lookup by path, tag and component,
 * the order of siblings, and how the position, turn, scale, stretch and pivot of parent and child
 * combine into world values. The tests build their trees by hand and read results straight back,
 * mostly without stepping a frame, so a change of activity, parent or size has to show at once.
 */
#include <cmath>

#include "platform/engine/transform.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Stretch;
using engine::Vector2;
using engine::Vector3;
using enginetest::EngineTest;

using HierarchyTest = EngineTest;

// Lists the direct children in sibling order, so one comparison checks both who is there and
// where.
std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (const auto& c : o.children()) {
        names.push_back(c->name());
    }
    return names;
}

TEST_F(HierarchyTest, FindsByPathFromTheRootAndBelowAnObject) {
    GameObject& canvas = Make("GameCanvas");
    GameObject& title = Make("TitlePartNode", &canvas);
    GameObject& text = Make("Text", &title);
    GameObject& line = Make("ImgLine", &text);
    line.SetActive(false);
    // Find takes a path that begins with the root's name, while FindChild leaves out the name of
    // the object it starts from.
    EXPECT_EQ(GameObject::Find("GameCanvas/TitlePartNode"), &title);
    EXPECT_EQ(GameObject::Find("GameCanvas"), &canvas);
    EXPECT_EQ(title.FindChild("Text/ImgLine"), &line);  // inactive children are found
    EXPECT_EQ(GameObject::Find("GameCanvas/Nothing"), nullptr);
    EXPECT_EQ(title.FindChild("ImgLine"), nullptr);  // only direct children per segment
    EXPECT_EQ(line.Path(), "GameCanvas/TitlePartNode/Text/ImgLine");

    canvas.SetActive(false);
    EXPECT_EQ(GameObject::Find("GameCanvas"), nullptr);  // an inactive root is not found
}

TEST_F(HierarchyTest, FindsOnlyActiveObjectsWithATag) {
    GameObject& root = Make("root");
    GameObject& a = Make("a", &root);
    GameObject& b = Make("b", &root);
    GameObject& hidden = Make("hidden", &root);
    for (GameObject* o : {&a, &b, &hidden}) {
        o->SetTag("Dialog");
    }
    hidden.SetActive(false);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Dialog"), (std::vector<GameObject*>{&a, &b}));
    EXPECT_EQ(GameObject::FindWithTag("Dialog"), &a);
    // a and b are still active themselves; the inactive parent alone takes them out of the search.
    root.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Dialog"), nullptr);
}

TEST_F(HierarchyTest, ComponentsBelowAnObjectSkipInactiveOnesUnlessAsked) {
    GameObject& word = Make("word");
    GameObject& hidden = Make("hidden", &word);
    auto& hiddenText = hidden.AddComponent<engine::Text>();
    GameObject& shown = Make("shown", &word);
    auto& shownText = shown.AddComponent<engine::Text>();
    hidden.SetActive(false);
    EXPECT_EQ(word.GetComponentInChildren<engine::Text>(), &shownText);
    // Passing true lets the inactive child in, and it is found first because it was made first.
    EXPECT_EQ(word.GetComponentInChildren<engine::Text>(true), &hiddenText);
    EXPECT_EQ(word.GetComponentsInChildren<engine::Text>(),
              (std::vector<engine::Text*>{&shownText}));
    EXPECT_EQ(word.GetComponentsInChildren<engine::Text>(true),
              (std::vector<engine::Text*>{&hiddenText, &shownText}));
    // The starting object counts too: shown is active itself, yet nothing is returned below an
    // inactive word.
    word.SetActive(false);
    EXPECT_TRUE(word.GetComponentsInChildren<engine::Text>().empty());
}

TEST_F(HierarchyTest, SiblingIndexChanges) {
    struct Case {
        const char* what;
        int index;  // -1: SetAsFirstSibling, -2: SetAsLastSibling
        std::vector<std::string> order;
    };
    // c starts at index 2 of a, b, c, d, and the index given is its place after the move, so 1
    // makes a, c, b, d. As -1 and -2 stand for the two other methods, the clamp below zero is
    // tried with -50.
    const Case cases[] = {
        {"to front", -1, {"c", "a", "b", "d"}},
        {"to back", -2, {"a", "b", "d", "c"}},
        {"to index 1", 1, {"a", "c", "b", "d"}},
        {"past the end is clamped", 99, {"a", "b", "d", "c"}},
        {"below zero is clamped", -50, {"c", "a", "b", "d"}},
    };
    for (const Case& c : cases) {
        GameObject& parent = Make("parent");
        for (const char* n : {"a", "b", "c", "d"}) {
            Make(n, &parent);
        }
        GameObject& moved = *parent.FindChild("c");
        if (c.index == -1) {
            moved.SetAsFirstSibling();
        } else if (c.index == -2) {
            moved.SetAsLastSibling();
        } else {
            moved.SetSiblingIndex(c.index);
        }
        EXPECT_EQ(ChildNames(parent), c.order) << c.what;
        // Destroy only marks the tree and the frame removes it, so the next case starts without
        // this one.
        engine::Destroy(&parent);
        Frames(1);
    }
}

TEST_F(HierarchyTest, WorldPositionComposesParentMoveTurnAndScale) {
    GameObject& parent = Make("parent");
    parent.transform().SetLocalPosition({100, 50, 0});
    parent.transform().SetLocalScale(2);
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& child = Make("child", &parent);
    child.transform().SetLocalPosition({10, 0, 0});
    // (10, 0) scaled by 2 is (20, 0), turned a quarter counter-clockwise is (0, 20).
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 70, 1e-4);
    EXPECT_FLOAT_EQ(child.transform().lossyScale().x, 2);

    // The reverse way: a world position equal to the parent's own must become local (0, 0), with
    // the parent's move, turn and scale undone.
    child.transform().SetPosition({100, 50, 0});
    EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-4);
    EXPECT_NEAR(child.transform().localPosition().y, 0, 1e-4);
}

TEST_F(HierarchyTest, SetParentKeepsLocalOrWorldPosition) {
    GameObject& a = Make("a");
    a.transform().SetLocalPosition({100, 0, 0});
    GameObject& b = Make("b");
    b.transform().SetLocalPosition({30, 40, 0});

    GameObject& keepsWorld = Make("keepsWorld");
    keepsWorld.transform().SetLocalPosition({30, 40, 0});
    // b keeps its local (30, 40), so its world x becomes 100 + 30 = 130. Passing true for the
    // other keeps its world place instead, which makes its local position (-70, 40).
    b.SetParent(&a);
    keepsWorld.SetParent(&a, true);
    EXPECT_EQ(b.transform().position(), (Vector3{130, 40, 0}));
    EXPECT_EQ(keepsWorld.transform().position(), (Vector3{30, 40, 0}));
    EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"b", "keepsWorld"}));
    // b is already a child of a, so this would close a loop.
    EXPECT_THROW(a.SetParent(&b), std::logic_error);  // no cycles
}

TEST_F(HierarchyTest, StretchFollowsTheParentRectangle) {
    GameObject& panel = Make("panel");
    panel.transform().SetSize({400, 200});
    GameObject& fill = Make("fill", &panel);
    fill.transform().SetStretch(Stretch{});  // fills the parent
    EXPECT_EQ(fill.transform().size(), (Vector2{400, 200}));
    EXPECT_EQ(fill.transform().worldCenter(), (Vector2{0, 0}));

    GameObject& rightHalf = Make("right", &panel);
    // The first two pairs are corners as fractions of the parent, the last two are offsets from
    // them. Across, 0.5 to 1 of the 400 width runs from 0 to 200 right of the centre; the offsets
    // cut that to 10 to 190, so the width is 180 and the centre 100. Upwards, 200 less 10 at each
    // end is 180, centred on 0.
    rightHalf.transform().SetStretch({{0.5f, 0}, {1, 1}, {10, 10}, {-10, -10}});
    EXPECT_EQ(rightHalf.transform().size(), (Vector2{180, 180}));
    EXPECT_EQ(rightHalf.transform().worldCenter(), (Vector2{100, 0}));

    panel.transform().SetSize({600, 200});  // the stretch follows
    EXPECT_EQ(fill.transform().size(), (Vector2{600, 200}));

    // Moving a stretched object shifts both offsets: it keeps following.
    fill.transform().SetLocalPosition({0, 50, 0});
    EXPECT_EQ(fill.transform().worldCenter(), (Vector2{0, 50}));
    panel.transform().SetSize({300, 200});
    // The width follows the panel from 600 to 300 while the shift of 50 stays.
    EXPECT_EQ(fill.transform().size(), (Vector2{300, 200}));
    EXPECT_EQ(fill.transform().worldCenter(), (Vector2{0, 50}));
    // Setting a size ends the stretch where it stands.
    fill.transform().SetSize({10, 10});
    EXPECT_FALSE(fill.transform().stretch().has_value());
    // Only the size changes; the centre stays at the height the stretch had given it.
    EXPECT_EQ(fill.transform().worldCenter(), (Vector2{0, 50}));

    // A root stretches over the 720 x 1280 canvas.
    GameObject& canvas = Make("Canvas");
    canvas.transform().SetStretch(Stretch{});
    EXPECT_EQ(canvas.transform().size(), (Vector2{720, 1280}));
}

TEST_F(HierarchyTest, PivotPlacesTheRectangleAroundThePosition) {
    GameObject& line = Make("line");
    line.transform().SetPivot({0, 0.5f});  // the middle of its starting edge
    line.transform().SetSize({320, 30});
    line.transform().SetLocalPosition({-40, 0, 0});
    // The position marks the left edge, so the centre lies half the width further on: -40 + 160 =
    // 120.
    EXPECT_EQ(line.transform().worldCenter(), (Vector2{120, 0}));
    line.transform().SetLocalEulerAngles({0, 0, 90});
    // The quarter turn swings the line about its pivot, not its centre, so the 160 now points
    // upwards and x is back at -40.
    EXPECT_NEAR(line.transform().worldCenter().x, -40, 1e-3);
    EXPECT_NEAR(line.transform().worldCenter().y, 160, 1e-3);
}

}  // namespace
