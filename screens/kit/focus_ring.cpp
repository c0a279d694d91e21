/*
 * Moves a keyboard focus over the buttons that can be clicked, presses the focused one and keeps a
 * ring drawn round it. Keys arrive through OnKey, while Update picks up what changes between keys:
 * dialogs, pointer presses, buttons that go away. Both call FollowLayer first, so that the focus
 * belongs to the front-most layer before it is used. `focused_` remembers a place and `shown_`
 * says whether it counts, so hiding the ring does not lose the place. The candidates are collected
 * afresh from the scene for each move.
 */
#include "screens/kit/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "screens/kit/dialog.h"

namespace kit {

using engine::GameObject;
using engine::Vector2;

namespace {

// The list a button scrolls with, or null.
engine::ScrollView* ListOf(const GameObject& button) {
    // The search starts at the parent, so the nearest enclosing list wins where lists are nested.
    for (GameObject* o = button.parent(); o != nullptr; o = o->parent()) {
        if (auto* list = o->GetComponent<engine::ScrollView>()) {
            return list;
        }
    }
    return nullptr;
}

// An object holds itself; a null `inner` is held by nothing.
bool Holds(const GameObject& outer, const GameObject* inner) {
    for (const GameObject* o = inner; o != nullptr; o = o->parent()) {
        if (o == &outer) {
            return true;
        }
    }
    return false;
}

// A button a click could reach now: active, interactable, and the front-most button at its
// centre. One in a scrolling list counts while the list itself can be touched, in view or
// not: focusing it scrolls it into view.
bool Reachable(const engine::Engine& engine, GameObject& button) {
    engine::Component* taker = engine::Engine::ClickTaker(button);
    if (taker == nullptr || !taker->isActiveAndEnabled()) {
        return false;
    }
    // A taker that is not an engine::Button has no interactable state to ask and passes.
    if (auto* widget = dynamic_cast<engine::Button*>(taker); widget && !widget->interactable()) {
        return false;
    }
    const auto* area = button.GetComponent<engine::TouchArea>();
    if (area == nullptr || !area->isActiveAndEnabled()) {
        return false;
    }
    // The list's centre is probed in place of the button's, which may be scrolled out of view. If
    // something outside the list is hit first there, none of its buttons count.
    if (const engine::ScrollView* list = ListOf(button)) {
        const auto hits = engine.raycaster().CastAll(list->transform().worldCenter());
        return !hits.empty() && Holds(list->gameObject(), hits.front().object);
    }
    return engine.ButtonAt(button.transform().worldCenter()) == &button;
}

struct Box {
    Vector2 centre;
    Vector2 size;
};

Box BoxOf(const GameObject& object) {
    return {object.transform().worldCenter(), object.transform().worldSize()};
}

// Puts items in reading order: rows from the top (y grows upwards), an item joining the row
// whose first item's middle band holds its centre, each row from left to right.
template <class Item, class BoxFn>
void ReadingOrder(std::vector<Item>& items, BoxFn box) {
    // Rows are cut in a second step because a comparison with a tolerance would not be a
    // consistent sort order. Items at equal height keep their incoming order.
    std::stable_sort(items.begin(), items.end(), [&box](const Item& a, const Item& b) {
        return box(a).centre.y > box(b).centre.y;
    });
    auto rowStart = items.begin();
    while (rowStart != items.end()) {
        // With a first item at y 500 and 100 high, centres down to 450 join its row and 449 starts
        // the next. The first item always joins its own row, so the loop advances.
        const Box first = box(*rowStart);
        auto rowEnd = std::find_if(rowStart, items.end(), [&](const Item& i) {
            return first.centre.y - box(i).centre.y > first.size.y / 2;
        });
        std::stable_sort(rowStart, rowEnd, [&box](const Item& a, const Item& b) {
            return box(a).centre.x < box(b).centre.x;
        });
        rowStart = rowEnd;
    }
}

void CollectButtons(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeSelf() || o.destroyPending()) {
        return;
    }
    if (engine::Engine::ClickTaker(o) != nullptr) {
        out.push_back(&o);
    }
    for (const auto& child : o.children()) {
        CollectButtons(*child, out);
    }
}

bool IsMove(const engine::KeyEvent& key) {
    return key.Is("Up") || key.Is("Down") || key.Is("Left") || key.Is("Right");
}

bool IsPress(const engine::KeyEvent& key) {
    return key.Is("Return") || key.Is("Space") || key.Is("Keypad Enter");
}

}  // namespace

FocusRing& FocusRing::Build(GameObject& parent) {
    GameObject& holder = GameObject::Create(kObjectName, &parent);
    GameObject& ring = GameObject::Create(kRingName, &holder);
    ring.AddComponent<engine::Image>().SetSprite("panel/focus");
    ring.SetActive(false);
    // The component sits on the holder because PlaceRing switches the ring object off while
    // nothing is focused.
    auto& focus = holder.AddComponent<FocusRing>();
    focus.ring_ = &ring;
    return focus;
}

std::vector<GameObject*> FocusRing::Targets() const {
    return Ordered(nullptr);
}

// `keep` stays in the result even when it cannot be reached, provided it is still active and
// clickable enough to be collected.
std::vector<GameObject*> FocusRing::Ordered(const GameObject* keep) const {
    std::vector<GameObject*> roots;
    engine().RootsInDrawOrder(roots);
    std::vector<GameObject*> buttons;
    for (GameObject* root : roots) {
        CollectButtons(*root, buttons);
    }
    std::erase_if(buttons,
                  [this, keep](GameObject* b) { return b != keep && !Reachable(engine(), *b); });

    // A list's buttons keep together, read where the list lies.
    struct Entry {
        Box box;
        std::vector<GameObject*> buttons;
    };
    std::vector<Entry> entries;
    std::vector<std::pair<const engine::ScrollView*, std::size_t>> listEntries;
    for (GameObject* b : buttons) {
        const engine::ScrollView* list = ListOf(*b);
        if (list == nullptr) {
            entries.push_back({BoxOf(*b), {b}});
            continue;
        }
        const auto at = std::find_if(listEntries.begin(), listEntries.end(),
                                     [list](const auto& l) { return l.first == list; });
        if (at != listEntries.end()) {
            entries[at->second].buttons.push_back(b);
        } else {
            // The size is read before the push below, so it is the new entry's index. An index
            // stays good when the vector reallocates, where a pointer would not.
            listEntries.emplace_back(list, entries.size());
            entries.push_back({BoxOf(list->gameObject()), {b}});
        }
    }
    // A list counts as one item here, so Tab goes through all its reachable buttons before a
    // button under the list, however far its rows are scrolled.
    ReadingOrder(entries, [](const Entry& e) { return e.box; });
    std::vector<GameObject*> out;
    for (Entry& e : entries) {
        ReadingOrder(e.buttons, [](GameObject* b) { return BoxOf(*b); });
        out.insert(out.end(), e.buttons.begin(), e.buttons.end());
    }
    return out;
}

GameObject* FocusRing::focused() const {
    return shown_ ? focused_.get() : nullptr;
}

bool FocusRing::OnKey(const engine::KeyEvent& key) {
    FollowLayer();
    if (key.Is("Tab")) {
        Move(key.shift ? -1 : 1);
        return true;
    }
    // While the ring is hidden a press is not consumed, and the caller gets false.
    if (IsPress(key) && focused() != nullptr) {
        GameObject& button = *focused_;
        if (engine::Component* taker = engine::Engine::ClickTaker(button)) {
            // The click may close the dialog that holds the button, so the button is not read
            // afterwards.
            taker->OnClick();
        }
        return true;
    }
    if (IsMove(key)) {
        Hide();  // the arrows belong to the grid
    }
    return false;
}

void FocusRing::Move(int step) {
    // The focused button keeps its place in the order while it cannot be reached (greyed
    // out, say), so that the ring moves on from there.
    GameObject* from = focused_.get();
    const std::vector<GameObject*> targets = Ordered(from);
    const auto at = std::find(targets.begin(), targets.end(), from);
    // A null `from` is not among the targets, so the first test keeps it from being dereferenced.
    const bool reachable = at != targets.end() && Reachable(engine(), *from);
    // There is nowhere to go when the only target is the kept button and it cannot be reached.
    if (targets.empty() || (targets.size() == 1 && at != targets.end() && !reachable)) {
        Hide();
        return;
    }
    // Without a remembered place, Tab starts at the first button and Shift+Tab at the last.
    if (at == targets.end()) {
        focused_ = step > 0 ? targets.front() : targets.back();
    } else if (shown_ || !reachable) {
        // A hidden ring comes back where it was; a shown one moves on, round the ends.
        const auto count = static_cast<std::ptrdiff_t>(targets.size());
        // Adding `count` keeps the dividend from going negative: with three targets, stepping back
        // from index 0 gives (0 - 1 + 3) % 3 = 2.
        const std::ptrdiff_t next = ((at - targets.begin()) + step + count) % count;
        focused_ = targets[static_cast<std::size_t>(next)];
    }
    shown_ = true;
    // Scrolling comes first because the ring is placed from the button's position.
    Reveal(*focused_);
    PlaceRing();
}

void FocusRing::Hide() {
    shown_ = false;
    PlaceRing();
}

// `below_` is a stack of the layers left behind, each with the button it had focused; `layer_` is
// the one in front now.
void FocusRing::FollowLayer() {
    const Dialog* top = Dialog::TopMost();
    GameObject* root = top != nullptr ? &top->gameObject() : nullptr;
    // The `screen` flag tells the screen from a dialog whose root has been destroyed, as both have
    // a null root.
    const auto same = [root](const Layer& l) {
        return root == nullptr ? l.screen : !l.screen && l.root.get() == root;
    };
    if (same(layer_)) {
        return;
    }
    std::erase_if(below_, [](const Layer& l) { return !l.screen && !l.root; });
    for (std::size_t i = below_.size(); i-- > 0;) {
        if (same(below_[i])) {
            // Back in a layer below: the ring goes back where it was.
            layer_ = below_[i];
            // Drops the found entry, now current, and those above it. With the screen and dialog A
            // stacked under B, closing both at once returns to the screen and empties the stack.
            below_.resize(i);
            focused_ = layer_.focused;
            shown_ = shown_ && focused_.get() != nullptr;
            PlaceRing();
            return;
        }
    }
    layer_.focused = focused_;
    below_.push_back(layer_);
    layer_ = Layer{root, root == nullptr, {}};
    focused_ = nullptr;
    // A visible ring jumps to the new layer's first button; a hidden one stays hidden until Tab.
    if (shown_) {
        const std::vector<GameObject*> targets = Targets();
        if (!targets.empty()) {
            focused_ = targets.front();
        }
        shown_ = focused_.get() != nullptr;
    }
    PlaceRing();
}

void FocusRing::Reveal(GameObject& button) const {
    engine::ScrollView* list = ListOf(button);
    if (list == nullptr) {
        return;
    }
    const Box view = BoxOf(list->gameObject());
    const Box item = BoxOf(button);
    float shift = 0;
    if (list->horizontal()) {
        const float left = (view.centre.x - view.size.x / 2) - (item.centre.x - item.size.x / 2);
        const float right = (item.centre.x + item.size.x / 2) - (view.centre.x + view.size.x / 2);
        shift = left > 0 ? -left : std::max(0.0f, right);
    } else {
        const float above = (item.centre.y + item.size.y / 2) - (view.centre.y + view.size.y / 2);
        const float below = (view.centre.y - view.size.y / 2) - (item.centre.y - item.size.y / 2);
        // A view from -200 to 200 and an item from -270 to -190 give `below` = 70, so the list
        // scrolls on by 70. If both edges stick out, the top one decides.
        shift = above > 0 ? -above : std::max(0.0f, below);
    }
    if (shift != 0) {
        list->ScrollTo(list->scroll() + shift);
    }
}

void FocusRing::Update(float /*dt*/) {
    FollowLayer();
    if (engine().input().GetPointerDown()) {
        Hide();
    }
    // A button that is only greyed out keeps its ring.
    if (shown_ && (!focused_ || !focused_->activeInHierarchy())) {
        shown_ = false;
    }
    // Placing it each frame lets the ring follow a button that moves or changes size, as in a
    // scrolling list or an opening dialog.
    PlaceRing();
}

void FocusRing::PlaceRing() {
    GameObject* ring = ring_.get();
    if (ring == nullptr) {
        return;
    }
    GameObject* target = focused();
    ring->SetActive(target != nullptr);
    if (target == nullptr) {
        return;
    }
    const Box box = BoxOf(*target);
    ring->transform().SetPosition({box.centre.x, box.centre.y, 0});
    ring->transform().SetSize(
        {std::round(box.size.x + 2 * kMargin), std::round(box.size.y + 2 * kMargin)});
}

}  // namespace kit
