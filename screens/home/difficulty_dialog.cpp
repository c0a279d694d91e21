#include "screens/home/difficulty_dialog.h"

#include <algorithm>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/local_clock.h"
#include "platform/engine/scene_manager.h"
#include "screens/home/challenge_calendar.h"
#include "screens/kit/dialog.h"
#include "screens/kit/widgets.h"
#include "screens/shell/scene_base.h"

void DifficultyDialog::InitDialogInfo() {
    if (DataManager::instance->CurrentModeType() == ModeType::Challenge) {
        InfinitePart->SetActive(false);
        ChallengePart->SetActive(true);
        m_isChallengeMode = true;
        InitChallengeData();
    } else {
        InfinitePart->SetActive(true);
        ChallengePart->SetActive(false);
        m_isChallengeMode = false;
    }
    // The frame reopens last, when the right part is already active and filled.
    if (kit::Dialog* dialog = m_dialog.get()) {
        dialog->Reopen();
    }
}

void DifficultyDialog::InitChallengeData() {
    DataManager& data = *DataManager::instance;
    // The home visit may have begun on an earlier day: the dialog shows the puzzle of the
    // day it is open on.
    const engine::LocalDateTime now = engine::LocalClock::CurrentNow();
    data.RollChallengeDay(now);
    m_oneseconds = 0;
    m_remainTime = ChallengeCalendar::SecondsToNextDay(now);
    WriteCountdown();
    ChallengeThemeText->SetText(data.GetChallengeTitle());

    int todo = 1;
    data.GetNormalTodoLevel(todo);
    for (LevelDifficulty d : kAllDifficulties) {
        const auto i = static_cast<std::size_t>(d);
        engine::Image& gift = *ChallengeGitfs[i];
        gift.SetSprite(data.GetChallengeDifficutyIsReward(d) ? OpenBoxSprite : LightBoxSprite);
        const bool unlocked = ChallengeCalendar::IsUnlocked(d, todo);
        if (!unlocked) {
            gift.SetSprite(GrayBoxSprite);
        }
        gift.SetNativeSize();
        engine::Image& button = *ChallengeButtons[i];
        kit::SetButtonKind(button.gameObject(),
                           unlocked ? kit::ButtonKind::Primary : kit::ButtonKind::Gray);
        if (auto* click = button.gameObject().GetComponent<engine::Button>()) {
            click->SetInteractable(unlocked);
        }
        if (engine::GameObject* lock = ChallengeLocks[i].get()) {
            lock->SetActive(!unlocked);
        }
    }
}

void DifficultyDialog::Update(float dt) {
    if (!m_isChallengeMode) {
        return;
    }
    m_oneseconds += dt;
    // The time past the full second is kept, and a sum of frame times that
    // falls short of 1 by rounding alone counts as a second, so the countdown
    // keeps pace with the clock; a long frame (after the loop slept) counts
    // every second it spans.
    bool ticked = false;
    while (m_oneseconds >= 1 - kRounding) {
        m_oneseconds = std::max(0.0f, m_oneseconds - 1);
        if (m_remainTime > 0) {
            --m_remainTime;
        }
        ticked = true;
    }
    if (ticked && m_remainTime <= 0) {
        // Midnight with the dialog open: the new day's puzzle takes the old one's place and
        // the countdown starts again (if the clock still reads the old day, it asks again a
        // second later).
        InitChallengeData();
    } else if (ticked) {
        WriteCountdown();
    }
    const float scale = engine().clock().timeScale;
    if (m_remainTime > 0 && scale > 0) {
        engine().RequestFrameWithin((1 - m_oneseconds) / scale);
    }
}

void DifficultyDialog::WriteCountdown() {
    ChallengeTimeText->SetText(ChallengeCalendar::CountdownText(m_remainTime));
}

void DifficultyDialog::OnDifficultyButtonClick(int index) {
    // The check keeps a value outside the four difficulties out of the cast; such an index leaves
    // the last choice in place.
    if (index >= 0 && index <= 3) {
        m_levelDifficulty = static_cast<LevelDifficulty>(index);
    }
    DataManager& data = *DataManager::instance;
    if (m_isChallengeMode) {
        data.SetChallengeLevelInfo(m_levelDifficulty, 0);
    } else {
        data.SetInfiniteDifficulty(m_levelDifficulty);
    }
    engine::SceneManager::LoadScene(SceneBase::kGameScene);
}

void DifficultyDialog::OnCloseButtonClick() {
    if (kit::Dialog* dialog = m_dialog.get()) {
        dialog->Close();
    }
}

std::string DifficultyDialog::GetRemainTimeString(long long nTime) {
    return ChallengeCalendar::GetRemainTimeString(nTime);
}
