/*
 * Reads the figures for the page as of the local clock's now, and closes the page through the kit
 * dialog on the component's own object.
 */
#include "screens/dialogs/statistics/statistics_dialog.h"

#include "data/data_manager.h"
#include "platform/engine/local_clock.h"
#include "screens/kit/dialog.h"

StatisticsFigures StatisticsDialog::Current() {
    return StatisticsFigures::Read(DataManager::instance->statistics(),
                                   engine::LocalClock::CurrentNow());
}

void StatisticsDialog::OnCloseButtonClick() {
    if (auto* dialog = gameObject().GetComponent<kit::Dialog>()) {
        dialog->Close();
    }
}
