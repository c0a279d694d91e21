/*
 * Runs the home scene from the two managers that Awake looks up; the later methods use them
 * directly, so both must exist by then. Start fills the progress text, adds the head node, rolls
 * the challenge day and only then may open the difficulty dialog or offer an owed gift. The click
 * handlers store the chosen mode first; Normal and Theme then load a scene, while Infinite and
 * Challenge stay here and open the dialog.
 */
#include "screens/home/home_controller.h"

#include <string>

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/scene_manager.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/texts.h"
#include "screens/shell/template_manager.h"

void HomeController::Awake() {
    SceneBase::Awake();
    m_data = DataManager::instance;
    m_templates = TemplateManager::instance;
}

void HomeController::Start() {
    SceneBase::Start();
    InitThemeProgress();
    AddScenePart();
    InitChallengeDayData();
    const ModeType mode = m_data->CurrentModeType();
    // The mode is the one already stored in the data manager, so a start with Infinite or
    // Challenge set opens the dialog without a click.
    if (mode == ModeType::Infinite || mode == ModeType::Challenge) {
        ShowDifficultyDialog();
    }
    OfferOwedGift();
}

void HomeController::InitThemeProgress() {
    const DataManager& data = *m_data;
    m_textThemeProgress->SetText(kit::Tr(
        "home.progress.count",
        {{"done", data.GetAllDoneThemeLevelCount()}, {"all", data.GetAllThemeLevelCount()}}));
}

void HomeController::AddScenePart() {
    m_templates->HeadNodeTemplate.InstantiateObject(&SceneCanvas());
}

void HomeController::InitChallengeDayData() {
    m_data->RollChallengeDay(engine::LocalClock::CurrentNow());
}

void HomeController::ShowDifficultyDialog() {
    if (!m_difficultyDialog) {
        DifficultyDialog* dialog = m_templates->DifficultyDialogTemplate.Instantiate();
        if (dialog == nullptr) {
            return;
        }
        m_difficultyDialog = dialog;
    }
    // Runs for a kept dialog as well as a new one, since the mode may have changed between two
    // clicks.
    m_difficultyDialog->InitDialogInfo();
}

void HomeController::OfferOwedGift() {
    const std::string gift = m_data->GetOwedGift();
    if (gift.empty()) {
        return;
    }
    RewardDialog* dialog = m_templates->RewardDialogTemplate.Instantiate();
    if (dialog == nullptr) {
        return;  // it stays owed
    }
    // The callback holds refs and tests each one separately, so the gift is still settled when the
    // dialog is already gone.
    engine::Ref<RewardDialog> shown = dialog;
    // Collecting grants the goods and marks the gift taken in one save.
    dialog->SetRewardDialogShow(
        gift,
        [shown, owner = m_data] {
            if (RewardDialog* d = shown.get()) {
                d->Hide();
            }
            if (DataManager* data = owner.get()) {
                data->SettleOwedGift();
            }
        },
        false, 0);
}

void HomeController::OnClickBtNormal() {
    m_data->SetCurrentModeType(ModeType::Normal);
    engine::SceneManager::LoadScene(kGameScene);
}

void HomeController::OnClickBtTheme() {
    m_data->SetCurrentModeType(ModeType::Theme);
    engine::SceneManager::LoadScene("ThemeScene");
}

void HomeController::OnClickBtInfinite() {
    m_data->SetCurrentModeType(ModeType::Infinite);
    ShowDifficultyDialog();
}

void HomeController::OnClickBtChallenge() {
    m_data->SetCurrentModeType(ModeType::Challenge);
    ShowDifficultyDialog();
}
