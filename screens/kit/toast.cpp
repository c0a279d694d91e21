/*
 * Shows one line of text on a pill that pops in, waits, fades and then removes itself. Show builds
 * the whole toast and leaves the rest to tweens, so the caller has nothing to close, and the
 * object it gets back lives for about 2.1 seconds at most.
 */
#include "screens/kit/toast.h"

#include "platform/art/palette.h"
#include "platform/engine/ease.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "screens/kit/anchor.h"
#include "screens/kit/widgets.h"

namespace kit {

using engine::GameObject;

namespace {

constexpr float kHeight = 80;
constexpr float kPadding = 36;

}  // namespace

GameObject& Toast::Show(const std::string& text) {
    // Searched for before the new toast is created, because both carry the same name.
    if (GameObject* old = GameObject::Find(kName)) {
        engine::Destroy(old);
    }
    GameObject& root = GameObject::Create(kName);
    root.SetSortingOrder(kSortingOrder);
    Fill(root);
    // Over the middle of the screen, as wide as its line.
    PictureView pill = Panel(root, "Pill", PanelKind::Rounded, {0, kHeight})
                           .Tint(art::Palette::kBackdropBottom.WithAlpha(235));
    engine::Text& label =
        Label(pill, "Text", text, Style::Body).Tint(art::Palette::kLetterFound).text();
    // The pill starts with no width, as the label must exist before it can be measured. A 300 wide
    // line gives 300 + 2 * 36 = 372.
    pill.Size({label.preferredWidth() + 2 * kPadding, kHeight});
    label.gameObject().transform().SetSize({label.preferredWidth(), kHeight});

    pill.object().transform().SetLocalScale(0.9f);
    engine::DoScale(pill.object().transform(), 1.0f, 0.15f).SetEase(engine::Ease::OutBack);
    engine::DoFade(pill.image(), 0, kFadeSeconds).SetDelay(kShowSeconds);
    engine::Ref<GameObject> self = &root;
    engine::DoFade(label, 0, kFadeSeconds).SetDelay(kShowSeconds).OnComplete([self] {
        if (GameObject* o = self.get()) {
            engine::Destroy(o);
        }
    });
    return root;
}

}  // namespace kit
