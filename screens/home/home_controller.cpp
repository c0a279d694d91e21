#include "screens/home/home_controller.h"

#include <string>

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/scene_manager.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/shell/template_manager.h"

void HomeController::Start() {
    SceneBase::Start();
    InitThemeProgress();
    AddScenePart();
    InitChallengeDayData();
    const ModeType mode = DataManager::instance->CurrentModeType();
    if (mode == ModeType::Infinite || mode == ModeType::Challenge) {
        ShowDifficultyDialog();
    }
    OfferOwedGift();
}

void HomeController::InitThemeProgress() {
    const DataManager& data = *DataManager::instance;
    m_textThemeProgress->SetText(std::to_string(data.GetAllDoneThemeLevelCount()) + " / " +
                                 std::to_string(data.GetAllThemeLevelCount()));
}

void HomeController::AddScenePart() {
    TemplateManager::instance->HeadNodeTemplate.InstantiateObject(&SceneCanvas());
}

void HomeController::InitChallengeDayData() {
    DataManager::instance->RollChallengeDay(engine::LocalClock::CurrentNow());
}

void HomeController::ShowDifficultyDialog() {
    if (!m_difficultyDialog) {
        DifficultyDialog* dialog =
            TemplateManager::instance->DifficultyDialogTemplate.Instantiate();
        if (dialog == nullptr) {
            return;
        }
        m_difficultyDialog = dialog;
    }
    m_difficultyDialog->InitDialogInfo();
}

void HomeController::OfferOwedGift() {
    const std::string gift = DataManager::instance->GetOwedGift();
    if (gift.empty()) {
        return;
    }
    RewardDialog* dialog = TemplateManager::instance->RewardDialogTemplate.Instantiate();
    if (dialog == nullptr) {
        return;  // it stays owed
    }
    engine::Ref<RewardDialog> shown = dialog;
    // Collecting grants the goods and marks the gift taken in one save.
    dialog->SetRewardDialogShow(
        gift,
        [shown] {
            if (RewardDialog* d = shown.get()) {
                d->Hide();
            }
            DataManager::instance->SettleOwedGift();
        },
        false, 0);
}

void HomeController::OnClickBtNormal() {
    DataManager::instance->SetCurrentModeType(ModeType::Normal);
    engine::SceneManager::LoadScene(kGameScene);
}

void HomeController::OnClickBtTheme() {
    DataManager::instance->SetCurrentModeType(ModeType::Theme);
    engine::SceneManager::LoadScene("ThemeScene");
}

void HomeController::OnClickBtInfinite() {
    DataManager::instance->SetCurrentModeType(ModeType::Infinite);
    ShowDifficultyDialog();
}

void HomeController::OnClickBtChallenge() {
    DataManager::instance->SetCurrentModeType(ModeType::Challenge);
    ShowDifficultyDialog();
}
