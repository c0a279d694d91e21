#pragma once

#include "platform/engine/template.h"

// The look of the settlement: a kit dialog whose panel ("DialogPart") holds
// the four mode panels, with a ribbon ("TopPart") on its top edge, a row of
// stars ("TopImages") that drops onto it before a glow ("TopLight") and two
// sparkles ("HornPart").
class AccountDialogView {
  public:
    static constexpr const char* kName = "AccountDialog";

    // The template; the parent a caller passes only names the scene it is
    // for (kit dialogs are roots of their own).
    static engine::Template Make();
};
