#include "screens/kit/dialog.h"

#include <algorithm>
#include <cmath>

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/ease.h"
#include "platform/engine/engine.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/rect_mask.h"
#include "screens/kit/comfort.h"

namespace kit {

using engine::GameObject;

namespace {

constexpr float kClosedScale = 0.8f;
// The least room left around a panel that had to shrink to fit.
constexpr float kFitMargin = 8;

// The size of the box centred on the panel's pivot that holds the panel and
// everything drawn over its edges (a ribbon, a close button), in the panel's
// own units: the panel is scaled about its pivot.
engine::Vector2 ReachOf(const GameObject& panel) {
    const engine::Transform& t = panel.transform();
    const engine::Vector2 pivot = t.position().xy();
    const engine::Vector2 scale = t.lossyScale();
    if (scale.x <= 0 || scale.y <= 0) {
        return t.size();
    }
    engine::Vector2 reach = t.size() * 0.5f;
    auto walk = [&](auto&& self, const GameObject& o) -> void {
        for (const auto& child : o.children()) {
            if (!child->activeSelf()) {
                continue;
            }
            const engine::Vector2 c = child->transform().worldCenter() - pivot;
            const engine::Vector2 h = child->transform().worldSize() * 0.5f;
            reach = {std::max(reach.x, (std::fabs(c.x) + h.x) / scale.x),
                     std::max(reach.y, (std::fabs(c.y) + h.y) / scale.y)};
            // A mask's window counts, not the scrolled rows it clips.
            if (child->GetComponent<engine::RectMask>() == nullptr) {
                self(self, *child);
            }
        }
    };
    walk(walk, panel);
    return reach * 2;
}

// The dialogs among the roots, back to front.
std::vector<Dialog*> AllDialogs(engine::Engine& engine) {
    std::vector<GameObject*> roots;
    engine.RootsInDrawOrder(roots);
    std::vector<Dialog*> out;
    for (GameObject* root : roots) {
        // Leaves out kept dialogs that are hidden and roots waiting to be destroyed, so they
        // neither raise the next sorting order nor take the return key.
        if (root->activeSelf() && !root->destroyPending()) {
            if (auto* dialog = root->GetComponent<Dialog>()) {
                out.push_back(dialog);
            }
        }
    }
    return out;
}

// Where a root lies in draw order; -1 when it is not drawn.
int DrawIndex(engine::Engine& engine, const GameObject& root) {
    std::vector<GameObject*> roots;
    engine.RootsInDrawOrder(roots);
    const auto it = std::find(roots.begin(), roots.end(), &root);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

const GameObject& RootOf(const GameObject& object) {
    const GameObject* o = &object;
    while (o->parent() != nullptr) {
        o = o->parent();
    }
    return *o;
}

}  // namespace

DialogFrame DialogFrame::Build(GameObject& parent, engine::Vector2 size, PanelKind kind,
                               std::string panelName) {
    PictureView dim =
        Picture(parent, "Dim", "panel/solid", {0, 0}).Stretch().Tint(art::Palette::kDim);
    MarkFace(dim.object(), FaceRole::Kind::Dim, false);
    PictureView panel = Panel(parent, std::move(panelName), kind, size);
    return {dim.object(), panel.object()};
}

Dialog& Dialog::Open(std::string name, engine::Vector2 size, PanelKind kind) {
    engine::Engine& engine = engine::Engine::Current();
    int order = kFirstOrder;
    for (Dialog* other : AllDialogs(engine)) {
        order = std::max(order, other->gameObject().sortingOrder() + 1);
    }
    GameObject& root = GameObject::Create(std::move(name));
    // The tag by which the game's grid knows to take no touches while a
    // dialog is up.
    root.SetTag(kTag);
    root.SetSortingOrder(order);
    Fill(root);
    // Takes every touch over the canvas, so nothing below the dialog is hit.
    root.AddComponent<engine::TouchArea>();
    const DialogFrame frame = DialogFrame::Build(root, size, kind);
    auto& dialog = root.AddComponent<Dialog>();
    dialog.panel_ = frame.panel;
    dialog.dim_ = frame.dim.GetComponent<engine::Image>();
    dialog.dimAlpha_ = dialog.dim_->color().a;
    dialog.progress_ = engine.reducedMotion() ? 1 : 0;
    dialog.Apply();
    return dialog;
}

void Dialog::HideBelow() {
    dimAlpha_ = 1;
    Apply();
}

void Dialog::Close() {
    if (closing_) {
        return;
    }
    // Set before the handlers run, so a handler that calls Close again returns at once instead of
    // starting a second round.
    closing_ = true;
    closedInFrame_ = engine().clock().frameCount;
    disabledAreas_.clear();
    for (auto* area : gameObject().GetComponentsInChildren<engine::TouchArea>(true)) {
        // Only areas that were on are remembered, so Reopen does not turn on one that was already
        // off.
        if (area->enabled()) {
            area->SetEnabled(false);
            disabledAreas_.emplace_back(area);
        }
    }
    // Runs over a copy, so a handler may add another without upsetting the loop. The handlers stay
    // in onClose_ and run again at the next Close after a Reopen.
    const auto handlers = onClose_;
    for (const auto& handler : handlers) {
        handler();
    }
}

void Dialog::Reopen() {
    if (!closing_ && gameObject().activeSelf()) {
        return;
    }
    int order = kFirstOrder;
    for (Dialog* other : AllDialogs(engine())) {
        if (other != this) {
            order = std::max(order, other->gameObject().sortingOrder() + 1);
        }
    }
    gameObject().SetSortingOrder(order);
    for (const auto& area : disabledAreas_) {
        if (engine::TouchArea* a = area.get()) {
            a->SetEnabled(true);
        }
    }
    disabledAreas_.clear();
    closing_ = false;
    closedInFrame_ = -1;
    progress_ = engine().reducedMotion() ? 1 : 0;
    if (GameObject* panel = panel_.get()) {
        panel->SetActive(true);
    }
    if (engine::Image* dim = dim_.get()) {
        dim->gameObject().SetActive(true);
    }
    Apply();
    gameObject().SetActive(true);
}

// The root and its touch area stay active, so touches below remain blocked and the dialog still
// counts in OpenDialogs.
void Dialog::Conceal() {
    if (GameObject* panel = panel_.get()) {
        panel->SetActive(false);
    }
    if (engine::Image* dim = dim_.get()) {
        dim->gameObject().SetActive(false);
    }
}

void Dialog::Update(float /*dt*/) {
    if (ReturnKey::Pressed(*this)) {
        if (onReturn_) {
            onReturn_();
        } else {
            Close();
        }
    }
    // Under reduced motion a dialog opens and closes in one frame.
    const bool instant = engine().reducedMotion();
    const float step = engine().clock().unscaledDeltaTime;
    if (closing_) {
        progress_ = instant ? 0.0f : std::max(0.0f, progress_ - step / kCloseSeconds);
        Apply();
        if (progress_ <= 0) {
            if (keepOnClose_) {
                gameObject().SetActive(false);
            } else {
                engine::Destroy(&gameObject());
            }
        }
    } else if (progress_ < 1) {
        progress_ = instant ? 1.0f : std::min(1.0f, progress_ + step / kOpenSeconds);
        Apply();
    }
}

void Dialog::Apply() {
    const float eased = closing_ ? engine::Evaluate(engine::Ease::InQuad, progress_)
                                 : engine::Evaluate(engine::Ease::OutBack, progress_);
    if (GameObject* panel = panel_.get(); panel != nullptr && scalesPanel_) {
        const float fit = fitsWhole_ ? 1 : FitScale();
        panel->transform().SetLocalScale((kClosedScale + (1 - kClosedScale) * eased) * fit);
    }
    if (fitsWhole_) {
        FitWhole();
    }
    if (engine::Image* dim = dim_.get()) {
        engine::Color c = dim->color();
        c.a = dimAlpha_ * std::clamp(progress_, 0.0f, 1.0f);
        dim->SetColor(c);
    }
}

float Dialog::FitScale() const {
    const GameObject* panel = panel_.get();
    if (panel == nullptr) {
        return 1;
    }
    return kit::FitScale(ReachOf(*panel), engine().canvasSize(), kFitMargin);
}

void Dialog::FitWhole() {
    GameObject& root = gameObject();
    engine::Image* dim = dim_.get();
    // The box of the panel and the parts at their own size, in the root's units.
    engine::Vector2 lo{};
    engine::Vector2 hi{};
    std::vector<engine::Ref<GameObject>> parts = wholeParts_;
    parts.push_back(panel_);
    for (const auto& part : parts) {
        const GameObject* child = part.get();
        if (child == nullptr || child->parent() != &root) {
            continue;
        }
        const engine::Transform& t = child->transform();
        const engine::Vector2 a = t.localPosition().xy() + t.rectMin();
        const engine::Vector2 b = a + t.size();
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
    }
    const engine::Vector2 canvas = engine().canvasSize();
    const float scale = kit::FitScale(hi - lo, canvas, kFitMargin);
    // Shrunk, the box's middle goes to the canvas's; at full size nothing moves.
    const engine::Vector2 shift = scale < 1 ? (lo + hi) * (-0.5f * scale) : engine::Vector2{};
    engine::Stretch whole;
    whole.offsetMin = shift;
    whole.offsetMax = shift;
    root.transform().SetStretch(whole);
    root.transform().SetLocalScale(scale);
    // The dim layer and the touch blocker keep covering the canvas: in the
    // root's units it reaches 1 / scale as far, from the moved middle.
    if (dim != nullptr) {
        const engine::Vector2 reach = canvas * (0.5f / scale);
        const engine::Vector2 centre = shift * (-1 / scale);
        engine::Stretch cover;
        cover.offsetMin = centre - reach + canvas * 0.5f;
        cover.offsetMax = centre + reach - canvas * 0.5f;
        dim->gameObject().transform().SetStretch(cover);
    }
    if (auto* blocker = root.GetComponent<engine::TouchArea>()) {
        if (scale < 1) {
            blocker->SetSize(canvas * (1 / scale));
            blocker->SetOffset(shift * (-1 / scale));
        } else {
            blocker->FollowObjectSize();
            blocker->SetOffset({});
        }
    }
}

std::vector<Dialog*> Dialog::OpenDialogs() {
    std::vector<Dialog*> out = AllDialogs(engine::Engine::Current());
    std::erase_if(out, [](const Dialog* d) { return d->closing_; });
    return out;
}

Dialog* Dialog::TopMost() {
    const auto open = OpenDialogs();
    return open.empty() ? nullptr : open.back();
}

bool Dialog::Covers(const GameObject& object) {
    engine::Engine& engine = object.engine();
    const GameObject& root = RootOf(object);
    const int at = DrawIndex(engine, root);
    for (Dialog* dialog : OpenDialogs()) {
        const GameObject& own = dialog->gameObject();
        // A root that is not drawn has index -1, so an open dialog with another root counts as in
        // front of it. The dialog holding the object is left out.
        if (&own != &root && DrawIndex(engine, own) > at) {
            return true;
        }
    }
    return false;
}

bool ReturnKey::Pressed(const engine::Component& listener) {
    engine::Engine& engine = listener.engine();
    if (!engine.input().GetReturnDown()) {
        return false;
    }
    // A dialog that began to close this frame took this frame's key (in
    // whichever order the dialogs update), so the one below it does not
    // close on the same press.
    const std::int64_t frame = engine.clock().frameCount;
    Dialog* target = nullptr;
    for (Dialog* dialog : AllDialogs(engine)) {
        if (!dialog->closing_ || dialog->closedInFrame_ == frame) {
            // No break here: the list runs back to front, so the last match is the front-most.
            target = dialog;
        }
    }
    const GameObject& root = RootOf(listener.gameObject());
    if (target != nullptr) {
        // Roots are compared, so a component anywhere inside the target dialog gets the key too,
        // not just the Dialog itself.
        return &root == &target->gameObject();
    }
    // With no target, a listener inside a dialog that is still closing gets false and one outside
    // the dialogs gets true.
    return root.GetComponent<Dialog>() == nullptr;
}

}  // namespace kit
