#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "screens/home/difficulty_dialog.h"
#include "screens/shell/scene_base.h"

class DataManager;
class TemplateManager;

// The controller of the home scene: the overall theme progress, the daily
// challenge's day change, the four mode buttons, and a gift left uncollected.
class HomeController : public SceneBase {
  public:
    using SceneBase::SceneBase;

    engine::Ref<DifficultyDialog> m_difficultyDialog;
    engine::Ref<engine::Text> m_textThemeProgress;

    void InitThemeProgress();
    void AddScenePart();
    void InitChallengeDayData();
    void ShowDifficultyDialog();
    // A Normal level's gift that a settlement drew and the player had not collected when
    // the game stopped: offered again through the reward dialog.
    void OfferOwedGift();

    void OnClickBtNormal();
    void OnClickBtTheme();
    void OnClickBtInfinite();
    void OnClickBtChallenge();

    static constexpr const char* kSceneName = "HomeScene";
    static constexpr const char* kCanvasName = "Canvas";

  protected:
    // Finds the long-lived managers the home scene works with, once.
    void Awake() override;
    void Start() override;

  private:
    engine::Ref<DataManager> m_data;
    engine::Ref<TemplateManager> m_templates;
};
