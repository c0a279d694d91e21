#pragma once

#include <functional>

#include "platform/art/colour.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/kit/anchor.h"
#include "screens/kit/side_placement.h"
#include "screens/kit/surface_tone.h"

namespace kit {

// The handle a kit builder returns: the new object, with chained calls that
// place it. A handle is for the statement that builds the view; keep an
// engine::Ref to the object or widget across frames.
template <class Self>
class Placed {
  public:
    explicit Placed(engine::GameObject& object) : object_(&object) {}

    engine::GameObject& object() const { return *object_; }
    operator engine::GameObject&() const { return *object_; }  // NOLINT: reads as the object
    engine::Transform& transform() const { return object_->transform(); }

    // Against a point of the parent, shifted by offset (see Anchor).
    Self& At(Anchor anchor, engine::Vector2 offset = {}) {
        Place(*object_, anchor, offset);
        return self();
    }
    // Centred on the parent's centre, shifted by offset.
    Self& At(engine::Vector2 offset) { return At(Anchor::Centre, offset); }
    // A new size; the anchored point stays where it is.
    Self& Size(engine::Vector2 size) {
        object_->transform().SetSize(size);
        return self();
    }
    // Over the whole parent, inside the margins.
    Self& Stretch(Margins margins = {}) {
        Fill(*object_, margins);
        return self();
    }
    // Centred on the parent's centre shifted by offset, and scaled, while
    // the canvas is on its side; placed as now while it is upright.
    Self& Sideways(engine::Vector2 offset, float scale = 1) {
        PlaceSideways(*object_, offset, scale);
        return self();
    }
    // Another size while the canvas is on its side, the anchored point held.
    Self& SizeSideways(engine::Vector2 size) {
        ResizeSideways(*object_, size);
        return self();
    }
    Self& Turn(float degrees) {
        object_->transform().SetLocalEulerAngles({0, 0, degrees});
        return self();
    }
    Self& Scale(float scale) {
        object_->transform().SetLocalScale(scale);
        return self();
    }
    Self& Active(bool active) {
        object_->SetActive(active);
        return self();
    }
    // What the object's face is, for the labels built below it: a light
    // word background, a coloured badge.
    Self& Tone(Surface surface) {
        MarkSurface(*object_, surface);
        return self();
    }

  protected:
    Self& self() { return static_cast<Self&>(*this); }

  private:
    engine::GameObject* object_;
};

// A plain object: a group, a page, a row.
class NodeView : public Placed<NodeView> {
  public:
    using Placed::Placed;
};

// An object with a text.
class LabelView : public Placed<LabelView> {
  public:
    LabelView(engine::GameObject& object, engine::Text& text) : Placed(object), text_(&text) {}

    engine::Text& text() const { return *text_; }
    operator engine::Text&() const { return *text_; }  // NOLINT
    engine::Text* operator->() const { return text_; }

    LabelView& Align(engine::TextAlign align) {
        text_->SetAlignment(align);
        return *this;
    }
    // A colour other than the style's, for a text that means something
    // (gold, a warning).
    LabelView& Tint(art::Colour colour);
    // A size other than the style's, for the rare text that shows a size
    // (scaled by the look as the style's is).
    LabelView& FontSize(int size);
    // A box of the screen's choosing: the text keeps to it, taking the
    // largest size up to its look's that fits.
    LabelView& Size(engine::Vector2 size);
    LabelView& Stretch(Margins margins = {});
    // The object's width follows the text's measured width every frame.
    LabelView& FitWidth() {
        text_->SetFitWidth(true);
        object().transform().SetSize({text_->preferredWidth(), object().transform().size().y});
        return *this;
    }

  private:
    engine::Text* text_;
};

// An object with a sprite.
class PictureView : public Placed<PictureView> {
  public:
    PictureView(engine::GameObject& object, engine::Image& image)
        : Placed(object), image_(&image) {}

    engine::Image& image() const { return *image_; }
    operator engine::Image&() const { return *image_; }  // NOLINT
    engine::Image* operator->() const { return image_; }

    PictureView& Tint(art::Colour colour);
    // Uncovers the sprite by `amount` (0 to 1) along the method.
    PictureView& Filled(engine::FillMethod method, float amount) {
        image_->SetType(engine::ImageType::Filled);
        image_->SetFillMethod(method);
        image_->SetFillAmount(amount);
        return *this;
    }

  private:
    engine::Image* image_;
};

// A clickable object.
class ButtonView : public Placed<ButtonView> {
  public:
    ButtonView(engine::GameObject& object, engine::Button& button)
        : Placed(object), button_(&button) {}

    engine::Button& button() const { return *button_; }
    operator engine::Button&() const { return *button_; }  // NOLINT
    engine::Button* operator->() const { return button_; }

    ButtonView& OnClick(std::function<void()> handler) {
        button_->AddOnClick(std::move(handler));
        return *this;
    }
    ButtonView& Interactable(bool on) {
        button_->SetInteractable(on);
        return *this;
    }
    // The button's label ("Text"), or null for an icon button.
    engine::Text* label() const;

  private:
    engine::Button* button_;
};

// A scrolling list: the view clips and takes the drags; rows go under
// content(), a column that grows with them.
class ScrollListView : public Placed<ScrollListView> {
  public:
    ScrollListView(engine::GameObject& object, engine::ScrollView& scroll)
        : Placed(object), scroll_(&scroll) {}

    engine::ScrollView& scroll() const { return *scroll_; }
    operator engine::ScrollView&() const { return *scroll_; }  // NOLINT
    engine::GameObject& content() const { return *scroll_->content(); }

  private:
    engine::ScrollView* scroll_;
};

}  // namespace kit
