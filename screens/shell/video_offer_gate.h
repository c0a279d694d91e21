#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_pacing.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "screens/kit/widgets.h"

// Keeps a video button honest. While the advertising service says when its
// next video will be ready, the button is grey, takes no press and says when
// ("Next video in 1:25", counting down); once one is ready it is the button it
// was built as. A service that cannot say leaves the button alone: a press
// then tells the player that no video is ready.
//
// A labelled button shows the wait in place of its label (the label itself is
// kept as its owner set it); a round icon button shows it on a caption below.
class VideoOfferGate : public engine::Component {
  public:
    static constexpr const char* kWaitName = "Wait";

    // Gates a button made with kit::Button (readyKind: its look while a video
    // is ready) or with kit::IconButton (no kind).
    static VideoOfferGate& Attach(engine::GameObject& button,
                                  std::optional<kit::ButtonKind> readyKind);

    explicit VideoOfferGate(std::optional<kit::ButtonKind> readyKind) : m_readyKind(readyKind) {}

    // "Next video in 1:25", "Next video in 1:02:03", "Next video tomorrow".
    static std::string WaitText(const VideoWait& wait);
    // The shorter form of a caption: "1:25", "Tomorrow".
    static std::string ShortWaitText(const VideoWait& wait);

    // The button is held back now.
    bool holding() const { return m_holding; }

  protected:
    void Awake() override;
    void Update(float dt) override;

  private:
    void Hold(const VideoWait& wait);
    void Release();
    engine::Text& WaitLabel();

    std::optional<kit::ButtonKind> m_readyKind;
    bool m_holding = false;
    engine::Ref<engine::Text> m_wait;
    // What the wait covers, shown again on release.
    std::vector<engine::Ref<engine::GameObject>> m_hidden;
};
