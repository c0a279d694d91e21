#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class GameObject;
}

namespace kit {

// Play by keys outside the grid: Tab and Shift+Tab move a ring between the buttons a click
// could reach now (those of the front-most dialog, else of the screen), in reading order, and
// Return or Space clicks the one it is on. The ring lies over everything, drawn by this one
// component for every screen and dialog; a touch or a click hides it, an arrow key hides it
// and goes on to the grid.
//
// A dialog opened over the screen takes the focus (the next Tab starts in it, or the ring
// moves into it when it was showing); once it closes, the ring goes back to the button it
// was on below.
class FocusRing : public engine::Component {
  public:
    static constexpr const char* kObjectName = "FocusRing";
    static constexpr const char* kRingName = "Ring";
    // How far the ring stands out of a button's rectangle on each side.
    static constexpr float kMargin = 8;

    // Builds the ring's object under `parent` (an object that lives for the run and is drawn
    // above every dialog).
    static FocusRing& Build(engine::GameObject& parent);

    // The buttons Tab visits now, in reading order: top to bottom, then left to right
    // along a row.
    std::vector<engine::GameObject*> Targets() const;
    // The button under the ring; null while the ring is hidden.
    engine::GameObject* focused() const;
    bool shown() const { return shown_; }

    bool OnKey(const engine::KeyEvent& key) override;

  protected:
    void Update(float dt) override;

  private:
    // A dialog's root, or no object for the screen beneath every dialog.
    struct Layer {
        engine::Ref<engine::GameObject> root;
        bool screen = true;
        engine::Ref<engine::GameObject> focused;  // where the ring was in it
    };

    // The reachable buttons in reading order, with `keep` among them even when it is not.
    std::vector<engine::GameObject*> Ordered(const engine::GameObject* keep) const;
    void Move(int step);
    void Hide();
    // Follows a dialog opened or closed since the last frame.
    void FollowLayer();
    // Scrolls the list that holds the focused button until the button is in view.
    void Reveal(engine::GameObject& button) const;
    void PlaceRing();

    engine::Ref<engine::GameObject> ring_;
    engine::Ref<engine::GameObject> focused_;
    Layer layer_;
    std::vector<Layer> below_;  // the layers under the current one, bottom first
    bool shown_ = false;
};

}  // namespace kit
