#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/touch_area.h"
#include "platform/ui/image.h"
#include "screens/kit/widgets.h"

namespace kit {

// The look of a dialog without its behaviour: a dim layer ("Dim") over the
// whole of `parent` and a panel ("Panel") of `size` centred on it. Dialog
// builds its own from it; a page that shows a dialog's look uses it directly.
struct DialogFrame {
    engine::GameObject& dim;
    engine::GameObject& panel;
    static DialogFrame Build(engine::GameObject& parent, engine::Vector2 size,
                             PanelKind kind = PanelKind::Dialog, std::string panelName = "Panel");
};

// A modal dialog. It is a scene root of its own, drawn over the scene and
// over every dialog opened before it; its dim layer takes every touch, so
// nothing below it is clicked while it is open.
//
// The return key (Escape, a phone's back key) goes to the front-most open
// dialog only: by default it closes it (OnReturn changes that). Screens ask
// ReturnKey::Pressed(*this) instead of reading the key from the input, so a
// screen under a dialog does not answer the key the dialog took.
//
// Opening scales the panel up and fades the dim in; Close plays the reverse
// and destroys the dialog. From the moment Close is called the dialog takes
// no more touches or keys, so what lies below answers at once. The
// animations run on unscaled time: a dialog opened while the game is paused
// still opens. Under reduced motion it is open, or gone, in one frame.
class Dialog : public engine::Component {
  public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.18f;
    // Dialogs are drawn from this root sorting order up.
    static constexpr int kFirstOrder = 100;
    // The tag of every dialog's root.
    static constexpr const char* kTag = "Dialog";

    // Opens a dialog named `name` with a panel of `size`; build its content
    // under panel().
    static Dialog& Open(std::string name, engine::Vector2 size, PanelKind kind = PanelKind::Dialog);

    engine::GameObject& panel() const { return *panel_; }
    bool closing() const { return closing_; }
    // Fully open: the opening animation is over and Close was not called.
    bool settled() const { return !closing_ && progress_ >= 1; }

    // Starts closing (once; later calls do nothing). The close handlers run
    // at once, in the order they were added.
    void Close();
    void AddOnClose(std::function<void()> handler) { onClose_.push_back(std::move(handler)); }
    // A kept dialog is hidden at the end of its close animation instead of
    // destroyed, for a screen that shows the same dialog again and again.
    void SetKeepOnClose(bool keep) { keepOnClose_ = keep; }
    // The dim layer hides what lies below entirely (a paused timed board is not to be
    // studied), instead of letting it show through.
    void HideBelow();
    // Shows a kept dialog again, in front of every open dialog, with its
    // opening animation; does nothing while it is open.
    void Reopen();
    // What the return key does while this dialog is front-most (Close when
    // none is set).
    void OnReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }
    // For a dialog that moves its panel by itself: opening and closing then
    // fade the dim layer only and leave the panel's scale alone.
    void LeavePanelScale() { scalesPanel_ = false; }
    // For a dialog that lays out parts of its own beside its panel under the
    // root (a ribbon over it): where the panel and those parts, at their own
    // size (their animated scales aside), do not fit the canvas, the whole
    // dialog shrinks about the middle of their box instead of the panel
    // alone, the dim layer and the touch blocker still over the whole canvas.
    // Parts that fly in from afar are left out of `parts`.
    void FitWholeDialog(std::vector<engine::Ref<engine::GameObject>> parts) {
        wholeParts_ = std::move(parts);
        fitsWhole_ = true;
        Apply();
    }

    // Takes the panel and the dim off the screen while the dialog stays open,
    // for one that another dialog answers in front of it until it is closed.
    void Conceal();

    // Open dialogs that have not begun to close, back to front.
    static std::vector<Dialog*> OpenDialogs();
    // The front-most of them, or null.
    static Dialog* TopMost();
    // Whether an open dialog lies in front of the object (the object is not
    // inside that dialog): input the object reads by itself is not for it.
    static bool Covers(const engine::GameObject& object);

  protected:
    void Update(float dt) override;
    // A panel taller or wider than the canvas (a phone turned on its side)
    // is scaled down to fit inside it.
    void OnLayout() override { Apply(); }

  private:
    friend class ReturnKey;

    void Apply();

    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::Image> dim_;
    std::vector<std::function<void()>> onClose_;
    std::function<void()> onReturn_;
    // The scale, at most 1, at which the panel fits the canvas.
    float FitScale() const;
    // Scales and moves the root so its parts fit the canvas (FitWholeDialog).
    void FitWhole();

    float dimAlpha_ = 1;
    float progress_ = 0;  // 0 closed, 1 open
    bool closing_ = false;
    bool keepOnClose_ = false;
    bool scalesPanel_ = true;
    bool fitsWhole_ = false;
    std::vector<engine::Ref<engine::GameObject>> wholeParts_;
    std::int64_t closedInFrame_ = -1;
    // The touch areas Close turned off, for Reopen to turn on again.
    std::vector<engine::Ref<engine::TouchArea>> disabledAreas_;
};

// The return key, routed: in a frame in which it was pressed, exactly one
// place answers it. That is the front-most open dialog when there is one,
// else anything outside the dialogs.
class ReturnKey {
  public:
    // Whether `listener` answers the return key this frame.
    static bool Pressed(const engine::Component& listener);
};

}  // namespace kit
