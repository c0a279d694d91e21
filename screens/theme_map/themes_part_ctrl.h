#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween.h"
#include "platform/ui/image.h"

class ThemeCtrl;
class ThemeController;

// One part of the theme map: three theme entries side by side. The chosen
// part grows to hold the level panel; the others shrink and shift to make
// room, like an accordion.
class ThemesPartCtrl : public engine::Component {
  public:
    using Action = std::function<void()>;

    int themeNum = 0;
    int ThemesPartIndex = 0;
    engine::Ref<engine::GameObject> m_tableObject;
    engine::Ref<engine::GameObject> m_tableCloth;
    engine::Ref<engine::GameObject> m_clothBottom;
    engine::Ref<engine::Image> m_currentThemeLight;
    Action SetLightLz;
    std::vector<engine::Ref<ThemeCtrl>> ThemeList;
    // The map this part belongs to, found when the part starts; its entries get it from here.
    engine::Ref<ThemeController> m_map;

    // This part is chosen: it grows, and the level panel opens under its
    // entries. InitLevel1 fills the row when the part was open already,
    // InitLevel2 when the panel comes over from another part; SetLZ runs when
    // the light is full.
    void SetCurrentThemesSize(engine::Ref<engine::Image> lightObj, Action InitLevel1,
                              Action InitLevel2, Action SetLZ);
    // Another part is chosen: this one shrinks and moves out of its way.
    void SetOtherThemesSize(int chooseTheme);
    void LightImageAnimation();

    static constexpr float kWidth = 580;
    static constexpr float kHeight = 250;
    static constexpr float kOpenHeight = 320;
    static constexpr float kTableY = -85;
    static constexpr float kOpenTableY = -50;
    // The level panel under the chosen part's entries, from their table: tall
    // enough to frame the entries' tops as well as the level row below them.
    static constexpr float kClothY = 47;
    static constexpr float kClothHeight = 324;

  protected:
    void Start() override;

  private:
    void OpenPanelHere();
    void LightStep(int run);

    engine::Tween m_move;  // the part's own shift, when one runs
    int m_lightRun = 0;
};
