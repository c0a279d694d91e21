#pragma once

#include "platform/engine/template.h"

// The statistics page's view: a dialog with the levels finished per mode and difficulty, the
// words found and props used, the Challenge times, the streak and the month's calendar.
class StatisticsDialogView {
  public:
    static constexpr const char* kName = "StatisticsDialog";
    static engine::Template Make();
};
