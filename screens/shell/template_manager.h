#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/template.h"

class TitlePartBase;

// The registry of view templates from which views and dialogs are made, the
// holder of the loading overlay (its child object "UI") and of the title part
// of the current game scene. The template slots are filled by whoever builds
// the managers (the game sets every view it has).
class TemplateManager : public engine::Component {
  public:
    static inline engine::Ref<TemplateManager> instance;

    engine::Template EffectWordRight2;
    engine::Template EffectTuowei4;
    engine::Template EffectCoin5;
    engine::Template EffectChooseTheme6;
    engine::Template EffectBtThemeLevel7;
    engine::Template EffectRemind8_1;
    engine::Template EffectRemind8_2;
    engine::Template EffectBtBook9;
    engine::Template EffectHint10;
    engine::Template EffectFlyLight12;
    engine::Template EffectOpenBook13;
    engine::Template EffectCloseBook14;
    engine::Template EffectBookLight15;
    engine::Template HeadNodeTemplate;
    engine::Template ThemeTitlePartTemplate;
    engine::Template NormalTitlePartTemplate;
    engine::Template SentenceWordTemplate;
    engine::Template SentenceLineTemplate;
    engine::Template HintNodeTemplate;
    engine::Template AccountDialogTemplate;
    engine::Template BookDialogTemplate;
    engine::Template SettingDialogTemplate;
    engine::Template ChallengeFailureTemplate;
    engine::Template DifficultyDialogTemplate;
    engine::Template RewardDialogTemplate;
    engine::Template UnlockThemeTemplate;
    engine::Template LinkLineTemplate;

    // Every template slot by its field name, in declaration order.
    using Slot = engine::Template TemplateManager::*;
    static const std::vector<std::pair<std::string_view, Slot>>& Slots();
    // The slot of that field name, or null.
    engine::Template* FindSlot(std::string_view name);
    // A copy of the template in the slot of that field name, under parent; an
    // empty slot (a view this build does not have) is logged and gives null.
    engine::GameObject* InstantiateSlot(std::string_view name, engine::GameObject* parent);

    void ShowLoading();
    void HideLoading();
    // The overlay object, or null when this object has no child "UI".
    engine::GameObject* LoadingOverlay() const;

    void SetTitlePart(engine::Ref<TitlePartBase> titlePart) { m_titlePart = std::move(titlePart); }
    const engine::Ref<TitlePartBase>& GetTitlePart() const { return m_titlePart; }

    static constexpr const char* kOverlayName = "UI";

  protected:
    void Awake() override;

  private:
    engine::Ref<TitlePartBase> m_titlePart;
};
