/*
 * Turns view slots into live objects and switches the loading overlay. A lookup by name goes from
 * InstantiateSlot through FindSlot to InstantiateTemplate, where the typed ViewSlot fields also
 * end up, so an empty slot is logged the same way on both paths. The overlay is looked up by child
 * name at each call, and without one showing and hiding do nothing.
 */
#include "screens/shell/template_manager.h"

#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"

// The table is built on the first call and shared by all managers: each entry pairs a field's name
// with a captureless lambda, stored as a plain function pointer, that picks that field from the
// manager it is given.
const std::vector<std::pair<std::string_view, TemplateManager::Slot>>& TemplateManager::Slots() {
#define WS_VIEW_SLOT_ENTRY(field, view) \
    {#field, [](TemplateManager& m) -> engine::Template& { return m.field; }},
    static const std::vector<std::pair<std::string_view, Slot>> slots = {
        WS_VIEW_SLOTS(WS_VIEW_SLOT_ENTRY)};
#undef WS_VIEW_SLOT_ENTRY
    return slots;
}

engine::Template* TemplateManager::FindSlot(std::string_view name) {
    for (const auto& [slotName, slot] : Slots()) {
        if (slotName == name) {
            return &slot(*this);
        }
    }
    return nullptr;
}

engine::GameObject* TemplateManager::InstantiateSlot(std::string_view name,
                                                     engine::GameObject* parent) {
    const engine::Template* slot = FindSlot(name);
    if (slot == nullptr) {
        engine::Debug::Log("----" + std::string(name) + " is not a view slot----");
        return nullptr;
    }
    return InstantiateTemplate(*slot, name, parent);
}

engine::GameObject* InstantiateTemplate(const engine::Template& slot, std::string_view slotName,
                                        engine::GameObject* parent) {
    if (!slot.valid()) {
        engine::Debug::Log("----" + std::string(slotName) + " is not set----");
        return nullptr;
    }
    return &engine::Instantiate(slot, parent);
}

void LogMissingView(std::string_view slotName) {
    engine::Debug::LogWarning("----" + std::string(slotName) + " made no view of its kind----");
}

void TemplateManager::Awake() {
    instance = this;
}

engine::GameObject* TemplateManager::LoadingOverlay() const {
    return gameObject().FindChild(kOverlayName);
}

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
