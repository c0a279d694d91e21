#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"

namespace engine {

// A clickable object. A click is a pointer that goes down and comes up over
// the button, where "over" means the button's object (or one of its children)
// is the front-most touch area hit at that point: whatever lies in front,
// such as a dialog's backdrop, takes the press instead. Adding a Button adds
// a TouchArea to its object when it has none.
class Button : public Component {
  public:
    using Handler = std::function<void()>;

    // Handlers run in the order they were added.
    void AddOnClick(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllOnClick() { handlers_.clear(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // Runs the handlers (the input system calls this on a click). Does nothing
    // when not interactable or not active and enabled.
    void Click();

    bool TakesClicks() const override { return true; }
    void OnClick() override { Click(); }

  protected:
    void Awake() override;

  private:
    std::vector<Handler> handlers_;
    bool interactable_ = true;
};

}  // namespace engine
