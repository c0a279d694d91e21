/*
 * Shows one gallery page at a time, chosen by index or by name, and labels it with its name and
 * position.
 */
#include "screens/gallery/gallery_controller.h"

#include "platform/engine/engine.h"
#include "screens/kit/dialog.h"

namespace gallery {

void GalleryController::ShowPage(int index) {
    int count = pageCount();
    if (count == 0) {
        return;
    }
    // Wraps in both directions; adding count handles C++'s negative remainder. With 5 pages, -1
    // becomes 4 and 5 becomes 0. The empty case has returned above, so count is not zero here.
    current_ = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* page = pages_[static_cast<std::size_t>(i)].get()) {
            page->SetActive(i == current_);
        }
    }
    if (engine::Text* label = label_.get()) {
        engine::GameObject* page = pages_[static_cast<std::size_t>(current_)].get();
        label->SetText((page ? page->name() : std::string("?")) + "  " +
                       std::to_string(current_ + 1) + " / " + std::to_string(count));
    }
}

void GalleryController::Update(float /*dt*/) {
    if (kit::ReturnKey::Pressed(*this)) {
        Prev();
    }
}

// The first page with a matching name wins; without a match the current page stays.
bool GalleryController::ShowPage(const std::string& name) {
    for (int i = 0; i < pageCount(); ++i) {
        engine::GameObject* page = pages_[static_cast<std::size_t>(i)].get();
        if (page && page->name() == name) {
            ShowPage(i);
            return true;
        }
    }
    return false;
}

}  // namespace gallery
