#pragma once

#include "platform/engine/template.h"

class TemplateManager;

// The look of the difficulty dialog: a kept kit dialog with the Infinite part
// (four difficulty buttons) and the Challenge part (today's puzzle, the
// countdown, a gift and a button per difficulty).
class DifficultyDialogView {
  public:
    static engine::Template Template();

    static constexpr const char* kName = "DifficultyDialog";
    // The difficulty buttons by LevelDifficulty, in each part.
    static constexpr const char* kButtonNames[4] = {"BtEasy", "BtMedium", "BtHard", "BtPro"};
};

// Puts the home screen's templates into their TemplateManager slots.
void InstallHomeTemplates(TemplateManager& templates);
