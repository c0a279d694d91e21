/*
 * Gives access by name to the template members and switches the loading overlay on and off. Slots
 * pairs names with member pointers, FindSlot resolves one against this object, and InstantiateSlot
 * makes an object from it. A name or overlay that can't be found shows up as null or as a call
 * that does nothing.
 */
#include "screens/shell/template_manager.h"

#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"

const std::vector<std::pair<std::string_view, TemplateManager::Slot>>& TemplateManager::Slots() {
    // Built once, on the first call. Pointers to members belong to no particular object, so one
    // table serves any instance. A new template member needs an entry here before it can be found
    // by name.
    static const std::vector<std::pair<std::string_view, Slot>> slots = {
        {"EffectWordRight2", &TemplateManager::EffectWordRight2},
        {"EffectTuowei4", &TemplateManager::EffectTuowei4},
        {"EffectCoin5", &TemplateManager::EffectCoin5},
        {"EffectChooseTheme6", &TemplateManager::EffectChooseTheme6},
        {"EffectBtThemeLevel7", &TemplateManager::EffectBtThemeLevel7},
        {"EffectRemind8_1", &TemplateManager::EffectRemind8_1},
        {"EffectRemind8_2", &TemplateManager::EffectRemind8_2},
        {"EffectBtBook9", &TemplateManager::EffectBtBook9},
        {"EffectHint10", &TemplateManager::EffectHint10},
        {"EffectFlyLight12", &TemplateManager::EffectFlyLight12},
        {"EffectOpenBook13", &TemplateManager::EffectOpenBook13},
        {"EffectCloseBook14", &TemplateManager::EffectCloseBook14},
        {"EffectBookLight15", &TemplateManager::EffectBookLight15},
        {"HeadNodeTemplate", &TemplateManager::HeadNodeTemplate},
        {"ThemeTitlePartTemplate", &TemplateManager::ThemeTitlePartTemplate},
        {"NormalTitlePartTemplate", &TemplateManager::NormalTitlePartTemplate},
        {"SentenceWordTemplate", &TemplateManager::SentenceWordTemplate},
        {"SentenceLineTemplate", &TemplateManager::SentenceLineTemplate},
        {"HintNodeTemplate", &TemplateManager::HintNodeTemplate},
        {"AccountDialogTemplate", &TemplateManager::AccountDialogTemplate},
        {"BookDialogTemplate", &TemplateManager::BookDialogTemplate},
        {"SettingDialogTemplate", &TemplateManager::SettingDialogTemplate},
        {"ChallengeFailureTemplate", &TemplateManager::ChallengeFailureTemplate},
        {"DifficultyDialogTemplate", &TemplateManager::DifficultyDialogTemplate},
        {"RewardDialogTemplate", &TemplateManager::RewardDialogTemplate},
        {"UnlockThemeTemplate", &TemplateManager::UnlockThemeTemplate},
        {"LinkLineTemplate", &TemplateManager::LinkLineTemplate},
    };
    return slots;
}

// The result points into this manager, so it must not outlive it, and writing through it changes
// the slot itself.
engine::Template* TemplateManager::FindSlot(std::string_view name) {
    for (const auto& [slotName, slot] : Slots()) {
        if (slotName == name) {
            return &(this->*slot);
        }
    }
    return nullptr;
}

engine::GameObject* TemplateManager::InstantiateSlot(std::string_view name,
                                                     engine::GameObject* parent) {
    const engine::Template* slot = FindSlot(name);
    // An unknown name and a known slot left unset end the same way: a log line such as
    // "----HintNodeTemplate is not set----" and a null result, which callers must expect.
    if (slot == nullptr || !slot->valid()) {
        engine::Debug::Log("----" + std::string(name) + " is not set----");
        return nullptr;
    }
    return &engine::Instantiate(*slot, parent);
}

void TemplateManager::Awake() {
    instance = this;
}

// Searched afresh on each call, so no pointer to the overlay can go stale.
engine::GameObject* TemplateManager::LoadingOverlay() const {
    return gameObject().FindChild(kOverlayName);
}

// Calls are not counted: after two ShowLoading calls, a single HideLoading hides the overlay.
void TemplateManager::ShowLoading() {
    if (engine::GameObject* overlay = LoadingOverlay()) {
        overlay->SetActive(true);
    }
}

void TemplateManager::HideLoading() {
    if (engine::GameObject* overlay = LoadingOverlay()) {
        overlay->SetActive(false);
    }
}
