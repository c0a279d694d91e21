#include "screens/kit/comfort.h"

#include <algorithm>
#include <vector>

#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/kit/surface_tone.h"
#include "screens/kit/widgets.h"

namespace kit {

using engine::GameObject;

namespace {

// The group's texts each fit on their own, then all take the smallest size.
void FitGroup(const std::vector<engine::Ref<TextRole>>& group, const Look& look) {
    int common = 0;
    bool first = true;
    for (const auto& ref : group) {
        if (TextRole* role = ref.get()) {
            role->cap = 0;
            role->Fit(look);
            const int size = role->gameObject().GetComponent<engine::Text>()->fontSize();
            common = first ? size : std::min(common, size);
            first = false;
        }
    }
    for (const auto& ref : group) {
        if (TextRole* role = ref.get()) {
            role->cap = common;
            role->Fit(look);
        }
    }
}

}  // namespace

const char* Comfort::KeyOf(ComfortSetting setting) {
    switch (setting) {
        case ComfortSetting::LargerText:
            return kLargerTextKey;
        case ComfortSetting::ReducedMotion:
            return kReducedMotionKey;
        case ComfortSetting::HighContrast:
            return kHighContrastKey;
    }
    return kLargerTextKey;
}

bool Comfort::IsOn(ComfortSetting setting) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine != nullptr && engine->prefs().GetInt(KeyOf(setting), 0) == 1;
}

Look Comfort::CurrentLook() {
    Look look;
    if (IsOn(ComfortSetting::LargerText)) {
        look.textScale = Look::kLargerTextScale;
    }
    look.highContrast = IsOn(ComfortSetting::HighContrast);
    return look;
}

void Comfort::Set(ComfortSetting setting, bool on) {
    engine::Engine& engine = engine::Engine::Current();
    const Look before = CurrentLook();
    engine.prefs().SetInt(KeyOf(setting), on ? 1 : 0);
    engine.prefs().Save();
    if (setting == ComfortSetting::ReducedMotion) {
        engine.SetReducedMotion(on);
    } else {
        Restyle(engine, before, CurrentLook());
    }
}

void Comfort::ApplySaved(engine::Engine& engine) {
    engine::PrefStore& prefs = engine.prefs();
    if (!prefs.HasKey(kReducedMotionKey)) {
        prefs.SetInt(kReducedMotionKey, engine.backend().PrefersReducedMotion() ? 1 : 0);
        prefs.Save();
    }
    engine.SetReducedMotion(prefs.GetInt(kReducedMotionKey, 0) == 1);
}

void Comfort::Restyle(engine::Engine& engine, const Look& before, const Look& look) {
    for (const auto& root : engine.roots()) {
        const auto roles = root->GetComponentsInChildren<TextRole>(true);
        for (TextRole* role : roles) {
            role->Restyle(before, look);
        }
        for (FaceRole* face : root->GetComponentsInChildren<FaceRole>(true)) {
            face->Restyle(look);
        }
        // A group fits again once its texts have their new sizes (from its
        // first text, so once).
        for (TextRole* role : roles) {
            if (!role->alike.empty() && role->alike.front().get() == role) {
                FitGroup(role->alike, look);
            }
        }
    }
}

int TextRole::Wanted(const Look& look) const {
    const int scaled = look.Scaled(baseSize);
    return cap > 0 ? std::min(scaled, cap) : scaled;
}

int TextRole::Floor(const Look& look) const {
    return std::min(Wanted(look), minSize > 0 ? minSize : baseSize);
}

void TextRole::OnLayout() {
    Fit(Comfort::CurrentLook());
}

void TextRole::Fit(const Look& look) {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (text == nullptr) {
        return;
    }
    const int wanted = Wanted(look);
    engine::Transform& box = gameObject().transform();
    engine::Backend& metrics = engine().backend();
    if (sizedByKit) {
        // A measured box grows to hold the text; it never shrinks below the
        // room it was built with, so the plain look keeps its layout.
        text->SetFontSize(wanted);
        const engine::Vector2 size = box.size();
        const float width =
            text->fitWidth()
                ? size.x
                : std::max(size.x, text->preferredWidth() + static_cast<float>(wanted));
        box.SetSize({width, std::max(size.y, LineHeightOf(wanted))});
        return;
    }
    // Down to the size asked for (a shrinking text: to its least size) while
    // the text is too wide for the box, measured before it is set so that a
    // text that fits marks nothing; the box grows to hold the line's height.
    const int floor = Floor(look);
    int size = wanted;
    while (size > floor && metrics.MeasureTextWidth(text->text(), size) > box.size().x) {
        --size;
    }
    text->SetFontSize(size);
    // A box stretched over its parent follows the parent: sizing it would
    // pin it.
    const auto& stretch = box.stretch();
    const bool stretched = stretch && stretch->anchorMin.y != stretch->anchorMax.y;
    if (!stretched && metrics.LineHeight(size) > box.size().y) {
        box.SetSize({box.size().x, LineHeightOf(size)});
    }
}

void TextRole::Restyle(const Look& before, const Look& look) {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (text == nullptr) {
        return;
    }
    // High contrast gives every text its surface's strong ink, a tinted one
    // too; back in the plain look a tinted text takes its tint again, and a
    // text in its role's ink the role's.
    const Surface surface = SurfaceTone::Under(gameObject());
    const engine::Color now = text->color();
    const engine::Color was = art::EngineArt::ToColor(StyleFor(style, surface, before).colour);
    const bool roleInk = now.r == was.r && now.g == was.g && now.b == was.b;
    engine::Color ink = now;
    if (look.highContrast) {
        ink = art::EngineArt::ToColor(StyleFor(style, surface, look).colour);
    } else if (before.highContrast && tint) {
        ink = *tint;
    } else if (roleInk) {
        ink = art::EngineArt::ToColor(StyleFor(style, surface, look).colour);
    }
    text->SetColor(ink.WithAlpha(now.a));
    Fit(look);
}

void FitAlike(const std::vector<engine::Text*>& texts, int minSize) {
    std::vector<engine::Ref<TextRole>> group;
    for (engine::Text* text : texts) {
        if (auto* role = text->gameObject().GetComponent<TextRole>()) {
            role->minSize = minSize;
            role->sizedByKit = false;
            group.emplace_back(role);
        }
    }
    for (const auto& ref : group) {
        ref->alike = group;
    }
    FitGroup(group, Comfort::CurrentLook());
}

namespace {

// How much darker a deep face turns in high contrast: white then reads at
// 7:1 over the whole of the green, blue and red faces.
constexpr float kDeepShade = 0.55f;
// The dim layer's cover in high contrast: what lies below barely shows.
constexpr float kDimCover = 0.92f;

}  // namespace

void FaceRole::Apply() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (image == nullptr) {
        return;
    }
    engine::Color colour = plainColour;
    std::string sprite = plainSprite;
    if (applied) {
        switch (kind) {
            case Kind::Deep:
                colour = {colour.r * kDeepShade, colour.g * kDeepShade, colour.b * kDeepShade,
                          colour.a};
                break;
            case Kind::Translucent:
                sprite = "panel/rounded";
                colour = art::EngineArt::ToColor(art::Palette::kBackdropBottom);
                break;
            case Kind::Dim:
                colour.a = kDimCover;
                break;
            case Kind::Glow:
                colour.a = 0;
                break;
            case Kind::Bright:
            case Kind::Light:
            case Kind::Cell:
                break;
        }
    }
    if (image->sprite().name != sprite) {
        image->SetSprite(NamedSprite(sprite));
    }
    image->SetColor(colour);

    GameObject* outline = gameObject().FindChild(kOutline);
    if (outlined && applied && outline == nullptr) {
        // The ring takes the ink of what lies around the face: dark on a
        // light panel or the board, white over the backdrop.
        const Surface around = gameObject().parent() != nullptr
                                   ? SurfaceTone::Under(*gameObject().parent())
                                   : Surface::Dark;
        const bool onDark = kind != Kind::Cell && around == Surface::Dark;
        outline = &Picture(gameObject(), kOutline, "panel/outline", {0, 0})
                       .Stretch()
                       .Tint(onDark ? art::Palette::kTextStrong : art::Palette::kInkStrong)
                       .object();
        outline->SetSiblingIndex(0);
    }
    if (outline != nullptr) {
        outline->SetActive(outlined && applied);
    }
}

void FaceRole::Restyle(const Look& look) {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (image == nullptr || look.highContrast == applied) {
        return;
    }
    if (look.highContrast) {
        // What the face is now is its plain look, to come back to.
        plainSprite = image->sprite().name;
        plainColour = image->color();
    }
    applied = look.highContrast;
    Apply();
}

void FaceRole::Retint(engine::Color colour) {
    plainColour = colour;
    if (applied) {
        Apply();
    } else if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->SetColor(colour);
    }
}

FaceRole& MarkFace(GameObject& face, FaceRole::Kind kind, bool outlined) {
    auto* role = face.GetComponent<FaceRole>();
    if (role == nullptr) {
        role = &face.AddComponent<FaceRole>();
    }
    role->kind = kind;
    role->outlined = outlined;
    role->Restyle(Comfort::CurrentLook());
    return *role;
}

void SetFontSize(engine::Text& text, int size) {
    auto* role = text.gameObject().GetComponent<TextRole>();
    if (role == nullptr) {
        text.SetFontSize(size);
        return;
    }
    role->baseSize = size;
    role->Fit(Comfort::CurrentLook());
}

}  // namespace kit
