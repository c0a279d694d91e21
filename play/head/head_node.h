#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/notification.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "play/modes/mode_rules.h"
#include "screens/kit/gold_chip.h"

// The strip at the top of every scene: the player's gold, kept current by the
// gold notification; the Normal level while a Normal level is played; the
// return button on the game scene and the theme map; the settings button and the statistics
// page's beside it on the home screen, and beside the return button in the game scene. The return
// key acts as the return button where it is shown.
class HeadNode : public engine::Component {
  public:
    // The level label and its text, and the smaller line under it: what the game scene adds
    // (the running count, the theme, the mode).
    engine::Ref<engine::GameObject> m_levelBg;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_levelDetail;
    engine::Ref<engine::GameObject> m_btReturn;
    // The gold display.
    engine::Ref<engine::GameObject> m_coinBg;
    engine::Ref<kit::GoldChip> m_goldChip;
    engine::Ref<engine::GameObject> m_btSetting;
    // The statistics page's button, beside the settings on the home screen.
    engine::Ref<engine::GameObject> m_btStatistics;

    // Scale 1, named "HeadNode", filling its parent.
    void SetTransform();
    // Shows and hides the elements by scene and mode.
    void SetUI();
    void UpdateGold();
    // Where the player is, in the label of the game scene (the scene tells it when the board
    // is there and after every found word); a place without a main line leaves the label as
    // the scene's set-up made it.
    void ShowPlace(const Whereabouts& place);
    void OnClickBtReturn();
    void OnClickBtSetting();

    // Asked before the return button or key leaves the game scene: it runs
    // `leave` at once, later once the player agreed, or never.
    using LeaveGuard = std::function<void(std::function<void()> leave)>;
    void SetLeaveGuard(LeaveGuard guard) { m_leaveGuard = std::move(guard); }
    void OnClickBtStatistics();

    static constexpr const char* kName = "HeadNode";
    // The label's widest box, and the margin between the bar's controls and its edges.
    static constexpr float kLabelWidth = 280;
    static constexpr float kBarMargin = 16;
    // Narrows the label to the room a bar of this width leaves between the buttons on
    // the left and the gold on the right (a bar over half a canvas on its side), its
    // lines shrunk to fit again.
    void FitLabel(float barWidth);
    // The label's lines: the main one alone, or over the detail.
    static constexpr int kMainFont = 40;
    static constexpr int kTwoLineMainFont = 32;
    static constexpr int kDetailFont = 22;
    static constexpr int kSmallestFont = 16;
    static constexpr float kTwoLineMainY = 13;
    static constexpr float kDetailY = -22;

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void ApplyPlace();

    engine::Notification::Id m_goldSubscription = 0;
    Whereabouts m_place;
    LeaveGuard m_leaveGuard;
};
