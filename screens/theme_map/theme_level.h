#pragma once

#include "data/level_difficulty.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ThemeController;

// One level button of the theme map's level row: done levels can be played
// again, the current one is marked, later ones are locked.
class ThemeLevel : public engine::Component {
  public:
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Image> m_LevelBackImage;
    // The map the row belongs to: its marker, colours and managers.
    engine::Ref<ThemeController> m_map;
    LevelDifficulty m_difficulty = LevelDifficulty::Easy;
    int m_themeId = 0;
    int m_lastLevel = 0;
    int m_levelIndex = 0;

    void SetLevelInfoShow(LevelDifficulty difficulty, int themeId, int levelId);
    void SetLevelBackAlpho(float a);
    // 0 done, 1 current, 2 locked (ThemeController::TextColors).
    void SetLevelTextColor(int index);
    void OnClickButtontLevel();
};
