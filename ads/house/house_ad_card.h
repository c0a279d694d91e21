#pragma once

#include <functional>

#include "ads/house/house_ad_copy.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kit {
class Dialog;
}

// A full-screen house advert over everything: a card about one of the
// game's modes. An interstitial can be closed once it has been up for a few
// seconds; a rewarded video counts down to its reward and can be closed at
// any time, before the end without the reward. It counts on unscaled time.
class HouseAdCard : public engine::Component {
  public:
    enum class Kind { Interstitial, Video };
    // Called once, when the card starts to close; finished tells whether a
    // video ran to its reward (always true for an interstitial).
    using OnClosed = std::function<void(bool finished)>;

    static constexpr const char* kInterstitialName = "HouseInterstitial";
    static constexpr const char* kVideoName = "HouseVideo";

    // Opens the card; onGiven runs when a video reaches its reward. seconds is
    // a video's length, or how long an interstitial is locked.
    static HouseAdCard& Open(Kind kind, const HouseAdCopy& copy, float seconds,
                             std::function<void()> onGiven, OnClosed onClosed);

    HouseAdCard(Kind kind, float seconds, std::function<void()> onGiven, OnClosed onClosed);

    Kind kind() const { return m_kind; }
    float elapsed() const { return m_elapsed; }
    // The close button works (an interstitial after its lock, a video always).
    bool closable() const;
    // A video that reached its reward.
    bool rewarded() const { return m_rewarded; }
    bool closing() const { return m_closing; }

    // What the close button and the return key do.
    void CloseCard();

  protected:
    void Update(float dt) override;

  private:
    void Refresh();

    Kind m_kind;
    float m_seconds;
    std::function<void()> m_onGiven;
    OnClosed m_onClosed;
    float m_elapsed = 0;
    bool m_rewarded = false;
    bool m_closing = false;

    engine::Ref<kit::Dialog> m_dialog;
    engine::Ref<engine::Button> m_close;
    engine::Ref<engine::Image> m_ring;
    engine::Ref<engine::Text> m_ringText;
    engine::Ref<engine::Text> m_status;
};
