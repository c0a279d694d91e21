#pragma once

#include "platform/engine/template.h"

// The look of the settings: a kit dialog with a ribbon, a row for each switch
// (its icon, its name, the switch), the privacy-policy button under them; the
// panel grows with the rows.
class SettingDialogView {
  public:
    static constexpr const char* kName = "SettingDialog";

    static engine::Template Make();
};
