#pragma once

#include "platform/engine/template.h"

// The look of the settings: a kit dialog with a ribbon, the music and sound
// switches side by side under their icons, and the privacy-policy button.
class SettingDialogView {
  public:
    static constexpr const char* kName = "SettingDialog";

    static engine::Template Make();
};
