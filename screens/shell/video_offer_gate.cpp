/*
 * Each frame the gate asks the ad manager how far away the next reward video is and keeps the
 * button either held or free. Hold runs on every frame of a wait, but changes the button only on
 * the first and just the text after that; Release undoes the change once. m_holding tells the two
 * states apart, and m_hidden carries the children switched off by Hold over to Release.
 */
#include "screens/shell/video_offer_gate.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/kit/kit.h"

namespace {

// Whole seconds left, rounded up, so that a wait never reads 0:00 before it ends.
long long SecondsLeft(const VideoWait& wait) {
    // A negative wait counts as zero; 84.2 seconds becomes 85 and so reads 1:25.
    return static_cast<long long>(std::ceil(std::max(0.0f, wait.seconds)));
}

std::string TwoDigits(long long n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Minutes are padded only behind an hour: 85 gives 1:25, while 3723 gives 1 hour, 62 % 60 = 2
// minutes and 3 seconds, so 1:02:03.
std::string Clock(long long seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = seconds / 60 % 60;
    const std::string tail = TwoDigits(seconds % 60);
    if (hours > 0) {
        return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + tail;
    }
    return std::to_string(minutes) + ":" + tail;
}

// A greyed icon button: the face and its icon at this opacity.
constexpr float kHeldAlpha = 0.45f;

void SetAlpha(engine::GameObject& button, float alpha) {
    for (engine::Image* image : button.GetComponentsInChildren<engine::Image>(true)) {
        // The opacity is replaced, not multiplied, so holding again and again does not fade the
        // button further.
        image->SetColor(image->color().WithAlpha(alpha));
    }
}

}  // namespace

std::string VideoOfferGate::WaitText(const VideoWait& wait) {
    if (wait.untilTomorrow) {
        return "Next video tomorrow";
    }
    return "Next video in " + Clock(SecondsLeft(wait));
}

std::string VideoOfferGate::ShortWaitText(const VideoWait& wait) {
    return wait.untilTomorrow ? "Tomorrow" : Clock(SecondsLeft(wait));
}

VideoOfferGate& VideoOfferGate::Attach(engine::GameObject& button,
                                       std::optional<kit::ButtonKind> readyKind) {
    return button.AddComponent<VideoOfferGate>(readyKind);
}

void VideoOfferGate::Awake() {
    // The first frame already shows the wait.
    Update(0);
}

void VideoOfferGate::Update(float /*dt*/) {
    AdManager* ads = AdManager::instance.get();
    // Without a manager there is no wait, so a button held at that moment is released.
    const std::optional<VideoWait> wait = ads != nullptr ? ads->RewardVideoWait() : std::nullopt;
    if (wait && (wait->seconds > 0 || wait->untilTomorrow)) {
        Hold(*wait);
    } else if (m_holding) {
        Release();
    }
}

engine::Text& VideoOfferGate::WaitLabel() {
    if (engine::Text* text = m_wait.get()) {
        return *text;
    }
    engine::GameObject& button = gameObject();
    const float height = button.transform().size().y;
    engine::Text* label = nullptr;
    if (engine::GameObject* own = button.FindChild("Text"); own != nullptr && m_readyKind) {
        // In the label's place, at its size.
        label = &kit::Label(button, kWaitName, "", kit::Style::Button)
                     .FontSize(own->GetComponent<engine::Text>()->fontSize())
                     .Size({button.transform().size().x - 40, height * 0.7f})
                     .At({0, height * 0.03f})
                     .text();
    } else {
        label = &kit::Label(button, kWaitName, "", kit::Style::Caption)
                     .Size({height * 2, 40})
                     .At({0, -height / 2 - 24})
                     .text();
    }
    m_wait = label;
    return *label;
}

void VideoOfferGate::Hold(const VideoWait& wait) {
    engine::GameObject& button = gameObject();
    auto* click = button.GetComponent<engine::Button>();
    // The wait takes the label's place only on a button with both a kind and a Text child; this
    // also picks the long or the short wording below.
    const bool inPlace = m_readyKind && button.FindChild("Text") != nullptr;
    if (!m_holding) {
        // A button its owner has turned off (a video already used) stays as it is.
        if (click != nullptr && !click->interactable()) {
            // Returning before m_holding is set also keeps Release from switching that button on
            // later; the check is made again next frame while the wait lasts.
            return;
        }
        m_holding = true;
        if (click != nullptr) {
            click->SetInteractable(false);
        }
        if (m_readyKind) {
            kit::SetButtonKind(button, kit::ButtonKind::Gray);
        } else {
            SetAlpha(button, kHeldAlpha);
        }
        engine::Text& label = WaitLabel();
        if (inPlace) {
            // What the button offers (its label, an amount's coin) gives way to the wait.
            for (int i = 0; i < button.childCount(); ++i) {
                engine::GameObject* child = button.GetChild(i);
                // Only children that are active now are noted, so Release does not show one that
                // its owner had hidden.
                if (child->activeSelf() && child != &label.gameObject() &&
                    child->name() != "Icon") {
                    child->SetActive(false);
                    m_hidden.emplace_back(child);
                }
            }
        }
        label.gameObject().SetActive(true);
    }
    WaitLabel().SetText(inPlace ? WaitText(wait) : ShortWaitText(wait));
    // The countdown moves on the next whole second, on a screen where nothing else moves.
    const float fraction = wait.seconds - std::floor(wait.seconds);
    // At 84.25 seconds the text reads 1:25 and turns to 1:24 after 0.25, so that is the delay
    // asked for. On or just past a whole second, a full second is asked for instead of a delay
    // near zero.
    engine().RequestFrameWithin(fraction > 0.01f ? fraction : 1.0f);
}

void VideoOfferGate::Release() {
    m_holding = false;
    engine::GameObject& button = gameObject();
    if (auto* click = button.GetComponent<engine::Button>()) {
        click->SetInteractable(true);
    }
    if (m_readyKind) {
        kit::SetButtonKind(button, *m_readyKind);
    } else {
        SetAlpha(button, 1);
    }
    for (const engine::Ref<engine::GameObject>& hidden : m_hidden) {
        if (engine::GameObject* child = hidden.get()) {
            child->SetActive(true);
        }
    }
    m_hidden.clear();
    if (engine::Text* label = m_wait.get()) {
        label->gameObject().SetActive(false);
    }
}
