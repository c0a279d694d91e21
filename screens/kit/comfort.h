#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "screens/kit/text_style.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace kit {

// The player's comfort switches, each kept in the preference store (1 on,
// 0 off) and applied to what is on screen the moment it changes.
enum class ComfortSetting { LargerText, ReducedMotion, HighContrast };

class Comfort {
  public:
    static constexpr const char* kLargerTextKey = "comfortlargertext";
    static constexpr const char* kReducedMotionKey = "comfortreducedmotion";
    static constexpr const char* kHighContrastKey = "comforthighcontrast";

    static const char* KeyOf(ComfortSetting setting);
    // The stored switch of the current engine; off when there is no engine.
    static bool IsOn(ComfortSetting setting);
    // Stores the switch (on the disk when this returns) and applies it at
    // once: texts rescale or change ink in place, motion stops.
    static void Set(ComfortSetting setting, bool on);
    // At the start of a run. The first time, reduced motion takes the
    // system's wish as its stored default; from then on the stored choice
    // wins. The stored choices are applied.
    static void ApplySaved(engine::Engine& engine);
    // The look texts are built in now.
    static Look CurrentLook();
    // Restyles every kit text on screen from one look to the other.
    static void Restyle(engine::Engine& engine, const Look& before, const Look& look);
};

// What a kit text was asked to be (its role and its font size before
// scaling), so that a changed look can redo it in place, and it fits again
// whenever its text or box changes. The box of a label the kit measured
// grows to hold a larger text; a box the screen sized keeps its width, and
// the text then takes the largest size that fits it, never smaller than it
// was asked for (or than the least size a shrinking text allows); either
// grows to the line's height. Neither shrinks below the size it was built
// with, so the plain look keeps its layout.
class TextRole : public engine::Component {
  public:
    Style style = Style::Body;
    int baseSize = 28;
    int minSize = 0;  // 0: never below baseSize
    int cap = 0;      // 0: no ceiling; else the size a group of texts shares
    bool sizedByKit = true;
    // The colour a screen gave the text (LabelView::Tint), if any.
    std::optional<engine::Color> tint;
    // The texts that read alike with this one (FitAlike), itself among them.
    std::vector<engine::Ref<TextRole>> alike;

    // The size the look asks for, and the least the text may take.
    int Wanted(const Look& look) const;
    int Floor(const Look& look) const;
    // Sets the font size for the look and fits the box or the text.
    void Fit(const Look& look);
    void Restyle(const Look& before, const Look& look);

  protected:
    // A text changed or its box did: it fits again.
    void OnLayout() override;
};

// What a kit face (a panel, a button, a dialog's dim layer, a grid cell) is
// in the plain look, so that high contrast can change it in place: deep
// faces darker, so that white reads on them at 7:1; translucent panels and
// the dim layer solid; buttons and cells outlined.
class FaceRole : public engine::Component {
  public:
    // Glow: a translucent decoration, gone in high contrast.
    enum class Kind { Deep, Bright, Light, Translucent, Dim, Cell, Glow };
    Kind kind = Kind::Light;
    bool outlined = false;

    // The name of the outline drawn in high contrast, the face's first child.
    static constexpr const char* kOutline = "ContrastOutline";

    // Takes the look's form: high contrast keeps the plain sprite and
    // colour to go back to.
    void Restyle(const Look& look);
    // A new plain colour (a builder's or a screen's tint), shown in the look.
    void Retint(engine::Color colour);
    bool highContrast() const { return applied; }

  private:
    void Apply();

    bool applied = false;
    std::string plainSprite;
    engine::Color plainColour;
};

// Makes the face (with an engine::Image) take the look's high-contrast form
// now and whenever the look changes.
FaceRole& MarkFace(engine::GameObject& face, FaceRole::Kind kind, bool outlined);

// Texts that read alike (the tabs of a bar): each takes the largest size,
// down to minSize, at which all of them fit their boxes.
void FitAlike(const std::vector<engine::Text*>& texts, int minSize);

// Sets a kit text's font size as asked (before the look's scaling) and fits
// it; a text without a role just takes the size.
void SetFontSize(engine::Text& text, int size);

}  // namespace kit
