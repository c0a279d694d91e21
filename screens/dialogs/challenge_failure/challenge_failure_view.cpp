/*
 * Builds the time-out dialog and wires it to its ChallengeFailure component. The component sits on
 * the dialog's root and works through the Refs filled in here: the panel, which it may shorten,
 * and the three buttons, which it may hide or move. Row positions come from the component's
 * kRowPitch, so the built layout and the one Start changes it to stay in step.
 */
#include "screens/dialogs/challenge_failure/challenge_failure_view.h"

#include "platform/art/palette.h"
#include "screens/dialogs/challenge_failure/challenge_failure.h"
#include "screens/kit/kit.h"

using art::Palette;
using engine::GameObject;
using engine::Ref;
using kit::Anchor;
using kit::Style;

namespace {

// The height is tied to the rows: the buttons' origin is 290 below the top and the last row 300
// below that, which leaves 100 under its position. Without the skip the panel is 590 high and the
// last row 200 below the origin, which leaves 100 again.
constexpr engine::Vector2 kPanelSize{580, 690};
constexpr engine::Vector2 kButtonSize{400, 84};
// The buttons hang from this point below the panel's top edge, so that they
// keep their place when the panel loses the skip's row.
constexpr float kButtonsFromTop = 290;

}  // namespace

engine::Template ChallengeFailureView::Make() {
    return engine::Template(kName, [](GameObject* /*parent*/) -> GameObject& {
        kit::Dialog& dialog = kit::Dialog::Open(kName, kPanelSize);
        GameObject& root = dialog.gameObject();
        GameObject& panel = dialog.panel();
        auto& f = root.AddComponent<ChallengeFailure>();
        f.Panel = &panel;
        Ref<ChallengeFailure> self = &f;
        // Turns a member function into a click action. The inner lambda copies the Ref and the
        // handler, so it does not depend on this builder's locals, and a press after the component
        // is gone does nothing.
        const auto on = [self](void (ChallengeFailure::*handler)()) {
            return [self, handler] {
                if (ChallengeFailure* target = self.get()) {
                    (target->*handler)();
                }
            };
        };

        kit::PictureView header = kit::Panel(panel, "Header", kit::PanelKind::Header, {440, 100})
                                      .At(Anchor::Top, {0, 44});
        kit::Label(header, "Text", "Time's Up", Style::Heading).At({0, 4});

        GameObject& clock = kit::Node(panel, "Clock", {140, 140}).At(Anchor::Top, {0, -90});
        kit::Icon(clock, "Track", "ring/track", 132).Tint(Palette::kInkMuted);
        // The red ring starts with a fill of 0 over the full track, which gives the clock its
        // run-out look.
        kit::Icon(clock, "Ring", "ring/red", 132).Filled(engine::FillMethod::Radial360, 0);
        kit::Icon(clock, "Timer", "icon/timer", 68).Tint(Palette::kDanger);
        kit::Label(panel, "Text", "Every word in two minutes!", Style::Body)
            .At(Anchor::Top, {0, -250});

        // The three buttons share this parent because Start sets their local heights: kTryAgainY
        // and kGiveUpY count from here, not from the panel.
        GameObject& buttons = kit::Node(panel, "Buttons").At(Anchor::Top, {0, -kButtonsFromTop});
        f.SkipLevelButton = &kit::Button(buttons, "BtSkipLevel", "Skip Level",
                                         kit::ButtonKind::Warm, kButtonSize, "icon/video")
                                 .At({0, -ChallengeFailure::kRowPitch})
                                 .OnClick(on(&ChallengeFailure::OnSkipLevelButtonClick))
                                 .object();
        // Second row, at -200; without the skip Start lifts it to -100, the place the skip leaves
        // free. Give Up goes from -300 to -200 in the same way.
        f.TryAgainButton =
            &kit::Button(buttons, "BtTryAgain", "Try Again", kit::ButtonKind::Primary, kButtonSize)
                 .At({0, -2 * ChallengeFailure::kRowPitch})
                 .OnClick(on(&ChallengeFailure::OnTryagainButtonClick))
                 .object();
        f.GiveUpButton =
            &kit::Button(buttons, "BtGiveUp", "Give Up", kit::ButtonKind::Secondary, kButtonSize)
                 .At({0, -3 * ChallengeFailure::kRowPitch})
                 .OnClick(on(&ChallengeFailure::OnGiveupButtonClick))
                 .object();
        // The return key gives up: the level cannot go on without time.
        dialog.OnReturn(on(&ChallengeFailure::OnGiveupButtonClick));
        return root;
    });
}
