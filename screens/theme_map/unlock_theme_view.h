#pragma once

#include "platform/engine/template.h"

class TemplateManager;

// The look of the unlock dialog: a kept kit dialog with the question, the
// gold button and the video button.
class UnlockThemeView {
  public:
    static engine::Template Template();

    static constexpr const char* kName = "UnlockTheme";
};

// Puts the theme map's templates into their TemplateManager slots.
void InstallThemeMapTemplates(TemplateManager& templates);
