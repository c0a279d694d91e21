/*
 * Fills the unlock dialog for one offer and carries out the player's choice. InitUnlockThemeShow
 * has to come first, since it stores the difficulty, theme id, price and refresh callback that
 * later button presses read. Paying with gold and watching a video both end in Unlock, which
 * records the open theme, runs the callback and closes the dialog.
 */
#include "screens/theme_map/unlock_theme.h"

#include <utility>

#include "ads/ad_manager.h"
#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "screens/kit/comfort.h"
#include "screens/kit/dialog.h"
#include "screens/kit/theme_badge.h"
#include "screens/kit/widgets.h"
#include "screens/theme_map/theme_controller.h"

void UnlockTheme::Awake() {
    m_data = DataManager::instance;
    m_ads = AdManager::instance;
}

void UnlockTheme::InitUnlockThemeShow(LevelDifficulty difficulty, int themeId, int goldnum,
                                      const std::string& themeName, Action refreshTheme) {
    m_difficulty = difficulty;
    m_themeId = themeId;
    m_goldNumber = goldnum;
    RefreshThemeEffent = std::move(refreshTheme);
    TipsText->SetText("Unlock \u201C" + themeName + "\u201D?");
    // One line: a long theme name takes a smaller size rather than running out.
    kit::SetFontSize(*TipsText, kTipsFontSize);
    kit::ShrinkToFit(*TipsText, kTipsMinFontSize);
    if (engine::Image* badge = BadgeImage.get()) {
        badge->SetSprite(kit::ThemeBadge::SpriteFor(*m_data, themeName));
    }
    GoldButtonText->SetText("x" + std::to_string(goldnum));
    // Gold equal to the price is enough: with a price of 100, a player with 100 sees a white
    // button and one with 99 sees the tint and the note.
    const bool short_ = m_data->GetCurrentGoldCount() < goldnum;
    GoldButtonImage->SetColor(short_ ? engine::Color{kShortTint, kShortTint, kShortTint, 1}
                                     : engine::Color::White());
    if (engine::GameObject* note = ShortNote.get()) {
        note->SetActive(short_);
    }
    if (kit::Dialog* dialog = m_dialog.get()) {
        dialog->Reopen();
    }
}

void UnlockTheme::OnBuyButtonClick() {
    DataManager& data = *m_data;
    // The tint alone does not switch the button off, so the press compares the gold again before
    // anything is taken.
    if (data.GetCurrentGoldCount() < m_goldNumber) {
        return;
    }
    // The price and the open theme in one save.
    auto together = data.WriteTogether();
    data.MinusGoldNumber(m_goldNumber);
    // Runs while together is still in scope, so the theme state is written before the joint save
    // ends.
    Unlock();
}

void UnlockTheme::OnVideoButtonClick() {
    // The video ends long after this call, and the dialog may be destroyed by then. The callback
    // therefore holds a Ref and does nothing when it gives null.
    engine::Ref<UnlockTheme> self = this;
    // Without a ready video the policy runs nothing and the dialog stays.
    m_ads->ShowRewardUnlockThemeAd([self] {
        if (UnlockTheme* dialog = self.get()) {
            dialog->Unlock();
        }
    });
}

void UnlockTheme::Unlock() {
    // The state changes before the callback runs, so a refresh that reads it finds the theme open.
    m_data->SetThemeStateOpen(m_difficulty, m_themeId);
    if (RefreshThemeEffent) {
        RefreshThemeEffent();
    }
    OnCloseButtonClose();
}

void UnlockTheme::OnCloseButtonClose() {
    if (kit::Dialog* dialog = m_dialog.get()) {
        dialog->Close();
    }
}

bool UnlockTheme::IsShown() const {
    const kit::Dialog* dialog = m_dialog.get();
    // A closed dialog is kept, so a non-null pointer alone does not mean it is on screen.
    return dialog != nullptr && gameObject().activeSelf() && !dialog->closing();
}
