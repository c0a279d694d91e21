#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/template.h"

class TitlePartBase;

// Every view template slot, once: X(field, class view) for each, where view is the
// component a copy carries at its root (engine::GameObject for a view with
// none of its own, the effects); "class View" declares it, so the shell
// includes nothing of the layers above. The fields and the name table both
// come from this list: a new view is one line here and one line where its
// subsystem installs it.
#define WS_VIEW_SLOTS(X)                                \
    X(EffectWordRight2, engine::GameObject)             \
    X(EffectTuowei4, engine::GameObject)                \
    X(EffectCoin5, engine::GameObject)                  \
    X(EffectChooseTheme6, engine::GameObject)           \
    X(EffectBtThemeLevel7, engine::GameObject)          \
    X(EffectRemind8_1, engine::GameObject)              \
    X(EffectRemind8_2, engine::GameObject)              \
    X(EffectBtBook9, engine::GameObject)                \
    X(EffectHint10, engine::GameObject)                 \
    X(EffectFlyLight12, engine::GameObject)             \
    X(EffectOpenBook13, engine::GameObject)             \
    X(EffectCloseBook14, engine::GameObject)            \
    X(EffectBookLight15, engine::GameObject)            \
    X(HeadNodeTemplate, class HeadNode)                 \
    X(ThemeTitlePartTemplate, class TitlePartBase)      \
    X(NormalTitlePartTemplate, class TitlePartBase)     \
    X(SentenceWordTemplate, class SentenceWord)         \
    X(SentenceLineTemplate, class SentenceLine)         \
    X(AccountDialogTemplate, class AccountDialog)       \
    X(BookDialogTemplate, class BookDialog)             \
    X(SettingDialogTemplate, class SettingDialog)       \
    X(StatisticsDialogTemplate, class StatisticsDialog) \
    X(ChallengeFailureTemplate, class ChallengeFailure) \
    X(DifficultyDialogTemplate, class DifficultyDialog) \
    X(RewardDialogTemplate, class RewardDialog)         \
    X(UnlockThemeTemplate, class UnlockTheme)           \
    X(LinkLineTemplate, class LinkLineCtrl)

// A copy of the template under parent; an empty one is logged under the
// slot's name and gives null.
engine::GameObject* InstantiateTemplate(const engine::Template& slot, std::string_view slotName,
                                        engine::GameObject* parent);
void LogMissingView(std::string_view slotName);

// A view template slot whose copies carry the component View at their root:
// Instantiate builds a copy and hands that component back, so a controller
// holds a typed handle instead of looking the view up. An empty slot (a view
// this build does not have), or a copy without View, is logged and gives null.
// A dialog is a root of its own and takes no parent.
template <class View>
class ViewSlot : public engine::Template {
  public:
    explicit ViewSlot(const char* slotName) : slotName_(slotName) {}
    // A slot stays where it is; it is filled with a template.
    ViewSlot(const ViewSlot&) = delete;
    ViewSlot& operator=(const ViewSlot&) = delete;
    ViewSlot& operator=(engine::Template filled) {
        engine::Template::operator=(std::move(filled));
        return *this;
    }

    const char* slotName() const { return slotName_; }

    // A copy with nothing asked of it: its root object, or null.
    engine::GameObject* InstantiateObject(engine::GameObject* parent = nullptr) const {
        return InstantiateTemplate(*this, slotName_, parent);
    }

    View* Instantiate(engine::GameObject* parent = nullptr) const {
        engine::GameObject* root = InstantiateObject(parent);
        if constexpr (std::is_same_v<View, engine::GameObject>) {
            return root;
        } else {
            View* view = root != nullptr ? root->GetComponent<View>() : nullptr;
            if (root != nullptr && view == nullptr) {
                LogMissingView(slotName_);
            }
            return view;
        }
    }

  private:
    const char* slotName_;
};

class TemplateManager : public engine::Component {
  public:
    static inline engine::Ref<TemplateManager> instance;

#define WS_VIEW_SLOT_FIELD(field, view) ViewSlot<view> field{#field};
    WS_VIEW_SLOTS(WS_VIEW_SLOT_FIELD)
#undef WS_VIEW_SLOT_FIELD

    // Every template slot by its field name, in the list's order.
    using Slot = engine::Template& (*)(TemplateManager&);
    static const std::vector<std::pair<std::string_view, Slot>>& Slots();
    // The slot of that field name, or null.
    engine::Template* FindSlot(std::string_view name);
    // A copy of the template in the slot of that field name, under parent; an
    // empty slot (a view this build does not have) is logged and gives null.
    // For scripts and tools that name a view; code uses the typed field.
    engine::GameObject* InstantiateSlot(std::string_view name, engine::GameObject* parent);

    void ShowLoading();
    void HideLoading();
    // The overlay object, or null when this object has no child "UI".
    engine::GameObject* LoadingOverlay() const;

    void SetTitlePart(engine::Ref<TitlePartBase> titlePart) {
        m_titlePart = std::move(titlePart);
    }
    const engine::Ref<TitlePartBase>& GetTitlePart() const {
        return m_titlePart;
    }

    static constexpr const char* kOverlayName = "UI";

  protected:
    void Awake() override;

  private:
    engine::Ref<TitlePartBase> m_titlePart;
};
