/*
 * Assigns the templates that the template manager holds for the dialogs around play, and the coin
 * burst, each replacing what its slot held before.
 */
#include "screens/dialogs/play_dialog_templates.h"

#include "screens/dialogs/account/account_dialog_view.h"
#include "screens/dialogs/challenge_failure/challenge_failure_view.h"
#include "screens/dialogs/setting/setting_dialog_view.h"
#include "screens/dialogs/statistics/statistics_dialog_view.h"
#include "screens/kit/flourish.h"
#include "screens/shell/template_manager.h"

void InstallPlayDialogTemplates(TemplateManager& templates) {
    templates.AccountDialogTemplate = AccountDialogView::Make();
    templates.ChallengeFailureTemplate = ChallengeFailureView::Make();
    templates.SettingDialogTemplate = SettingDialogView::Make();
    templates.StatisticsDialogTemplate = StatisticsDialogView::Make();
    // Coins that spring from the settlement's gold as it is shown.
    templates.EffectCoin5 =
        engine::Template("EffectCoin5", [](engine::GameObject* parent) -> engine::GameObject& {
            // The coins are built on the parent, which is dereferenced here, so this template must
            // be instantiated with one, unlike the settlement's, which ignores it.
            return kit::Flourish::CoinBurst(*parent, "EffectCoin5", 8, 120, 0.9f);
        });
}
