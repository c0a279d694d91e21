#pragma once

#include "platform/engine/component.h"
#include "screens/dialogs/statistics/statistics_figures.h"

// The statistics page, opened from the home screen's head bar: what the player has done, as
// the play statistics hold it on the day it opens. The return key and the close button shut it.
class StatisticsDialog : public engine::Component {
  public:
    // The figures as of the local clock's today, from the data manager.
    static StatisticsFigures Current();

    void OnCloseButtonClick();
};
