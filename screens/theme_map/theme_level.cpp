/*
 * Paints one button of the level row and answers its press. SetLevelInfoShow stores the button's
 * place together with the theme's progress, then picks the look from comparing the two; the press
 * handler relies on those stored values, so it must run after it. The button reaches data, colours
 * and the one shared marker through m_map, which has to be set first.
 */
#include "screens/theme_map/theme_level.h"

#include <string>

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/kit/pulse.h"
#include "screens/kit/toast.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"
#include "screens/theme_map/theme_controller.h"

void ThemeLevel::SetLevelInfoShow(LevelDifficulty difficulty, int themeId, int levelId) {
    m_difficulty = difficulty;
    m_themeId = themeId;
    m_levelIndex = levelId;
    m_LevelText->SetText(std::to_string(levelId));
    ThemeController& map = *m_map;
    m_lastLevel = map.data().GetThemeProgress(difficulty, themeId);
    // Progress is the next level to play: with progress 4, buttons 1 to 3 are done, 4 is current
    // and 5 onwards are locked.
    if (m_levelIndex < m_lastLevel) {
        SetLevelBackAlpho(0);
        SetLevelTextColor(0);
    } else if (m_levelIndex == m_lastLevel) {
        SetLevelBackAlpho(1);
        SetLevelTextColor(1);
        if (engine::GameObject* marker = map.LevelLzObject.get()) {
            // One marker serves the whole row, so it is moved here; its position is set after the
            // new parent because it is local to that button.
            marker->SetParent(&gameObject());
            marker->SetAsFirstSibling();  // behind the number
            marker->transform().SetLocalPosition({0, 2.5f, 0});
            marker->SetActive(true);
            // The glow goes with the marker from button to button; made once.
            const engine::Template& glow = map.templates().EffectBtThemeLevel7;
            engine::GameObject* shown = marker->FindChild("EffectBtThemeLevel7");
            if (glow.valid() && shown == nullptr) {
                engine::Instantiate(glow, marker);
            } else if (auto* pulse = shown ? shown->GetComponent<kit::Pulse>() : nullptr) {
                pulse->Restart();  // it breathes again on its new level
            }
        }
    } else {
        SetLevelBackAlpho(0);
        SetLevelTextColor(2);
    }
}

void ThemeLevel::SetLevelBackAlpho(float a) {
    engine::Color c = m_LevelBackImage->color();
    c.a = a;
    m_LevelBackImage->SetColor(c);
}

void ThemeLevel::SetLevelTextColor(int index) {
    // The index must be 0 to 2; the cast would turn a negative one into a huge offset.
    m_LevelText->SetColor(m_map->TextColors[static_cast<std::size_t>(index)]);
}

void ThemeLevel::OnClickButtontLevel() {
    if (m_levelIndex > m_lastLevel) {
        // Locked: the press is told which level comes first.
        kit::Toast::Show("Play level " + std::to_string(m_lastLevel) + " first");
        return;
    }
    // A closed theme is opened on its entry, never played from a row.
    DataManager& data = m_map->data();
    if (!data.GetThemeState(m_difficulty, m_themeId)) {
        return;
    }
    // The choice is stored before the scene change is requested, using this button's own
    // difficulty and theme.
    data.SetCurrentThemeLevel(m_difficulty, m_themeId, m_levelIndex);
    engine::SceneManager::LoadScene(SceneBase::kGameScene);
}
