#pragma once

#include <string>

#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ThemeController;

// One theme entry of the map: its icon, title and progress, or what opens it
// while it is closed; pressing an open one opens its part and its level row.
class ThemeCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> m_ThemeTitle;
    engine::Ref<engine::GameObject> m_ThemeInfo;
    engine::Ref<engine::Text> m_LevelLock;
    engine::Ref<engine::Text> m_GoldLockText;
    int m_GoldLockNum = 0;
    engine::Ref<engine::Text> m_ProgressText;
    engine::Ref<engine::Image> m_LightImage;
    engine::Ref<engine::Image> m_ThemeImage;
    int ThemeIndex = 0;
    int ThemesPartIndex = 0;
    engine::Ref<engine::GameObject> m_levelParent;
    LevelDifficulty m_difficulty = LevelDifficulty::Easy;
    int levelCount = 0;
    int lastLevel = 0;
    std::string m_themeTitle;
    engine::Ref<ThemeController> m_map;

    // Binds the entry to its map (whose managers it uses from then on) and its place.
    void SetThemesInfo(ThemeController& map, int themesId, int themeId);
    void SetThemesInfo();
    void InitThemesIsOpen();
    void OnThemeButtonClick();
    void InitThemeLevelShow() { OnThemeButtonClick(); }
    void ThemeOpenEvent();
    void SetThemeLevels(float time);
    void SetSamePartIndexTheme() { SetThemeLevels(0.35f); }
    void SetOtherPartIndexTheme() { SetThemeLevels(0.2f); }
    void LightLzLocation();
    void HideLightImage();

    // Whether the shown difficulty has a theme of this entry's number; an
    // entry beyond its last theme is hidden.
    bool HasTheme() const;

    // How strongly an entry's card shows, open (as the view tints it) and
    // closed.
    static constexpr float kOpenFaceAlpha = 150.0f / 255.0f;
    static constexpr float kClosedFaceAlpha = 0.16f;
    // The title under an entry's badge: a row with a long name takes a
    // smaller size for its three titles, so that each stays inside its card.
    static constexpr int kTitleFontSize = 23;
    static constexpr int kTitleMinFontSize = 14;

  private:
    // The theme's name under its badge, at a size that fits, and its badge.
    void ShowTitle(const std::string& title);
    // The shade and lock over a closed entry's icon (its child "Closed").
    void ShowClosed(bool closed);
};
