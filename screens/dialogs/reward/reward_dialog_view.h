#pragma once

#include "platform/engine/template.h"
#include "screens/dialogs/reward/reward_dialog.h"

class TemplateManager;

// The look of the reward dialog: a kit dialog with a header ribbon, the
// video-offer face and the reward face in one panel.
class RewardDialogView {
  public:
    static constexpr const char* kName = "RewardDialog";
    // What a toast says when a video was asked for and none is ready.
    static constexpr const char* kNoVideoText = "No video is ready right now.";

    // The template. Kit dialogs are roots of their own over the scene, so the
    // parent a caller passes (the scene's canvas) only names the scene it is
    // for; the dialog goes with that scene. refresh redraws a prop's button
    // after the dialog granted one.
    static engine::Template Make(RewardDialog::PropRefresh refresh = {});
};

// Fills RewardDialogTemplate and lets the advert policy open the reward
// dialog of a watched video from it, on the active scene's canvas, and tell
// the player with a toast when no video is ready.
void InstallRewardDialogTemplates(TemplateManager& templates,
                                  RewardDialog::PropRefresh refresh = {});
