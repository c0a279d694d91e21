#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace gallery {

// Shows one page of the gallery at a time; the Prev and Next buttons (and
// the return button of a page) step through them.
class GalleryController : public engine::Component {
  public:
    void AddPage(engine::GameObject& page) { pages_.emplace_back(&page); }
    void SetPageLabel(engine::Text& label) { label_ = &label; }

    // Shows page index (wrapping around) and hides the others.
    void ShowPage(int index);
    // Shows the page whose object has that name; false when there is none.
    bool ShowPage(const std::string& name);
    void Next() { ShowPage(current_ + 1); }
    void Prev() { ShowPage(current_ - 1); }
    int current() const { return current_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

  protected:
    // Escape (the return button) steps back a page, unless a dialog takes it.
    void Update(float dt) override;

  private:
    std::vector<engine::Ref<engine::GameObject>> pages_;
    engine::Ref<engine::Text> label_;
    int current_ = 0;
};

}  // namespace gallery
