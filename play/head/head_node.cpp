#include "play/head/head_node.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/modes/mode_rules.h"
#include "screens/kit/anchor.h"
#include "screens/kit/dialog.h"
#include "screens/kit/gold_chip.h"
#include "screens/kit/widgets.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"

namespace {

constexpr const char* kHomeScene = "HomeScene";
constexpr const char* kThemeScene = "ThemeScene";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) {
        o->SetActive(active);
    }
}

// The settings button of the game scene sits this far to the right of the
// return button, and the home screen's statistics button as far right of the
// settings button in the corner.
constexpr float kButtonGap = 16;

// Puts the follower beside the leader, to its right on the same row.
void PlaceBeside(const engine::Ref<engine::GameObject>& leader,
                 const engine::Ref<engine::GameObject>& follower) {
    engine::GameObject* lead = leader.get();
    engine::GameObject* follow = follower.get();
    if (lead == nullptr || follow == nullptr || !lead->transform().stretch()) {
        return;
    }
    engine::Stretch s = *lead->transform().stretch();
    const float shift = lead->transform().size().x + kButtonGap;
    s.offsetMin.x += shift;
    s.offsetMax.x += shift;
    follow->transform().SetStretch(s);
}

// Loads the scene when the game has it; a scene still to be built is logged
// and the player stays where they are.
void LoadIfThere(const char* scene) {
    if (engine::Engine::Current().scenes().Has(scene)) {
        engine::SceneManager::LoadScene(scene);
    } else {
        engine::Debug::Log(std::string("----HeadNode: no scene \"") + scene + "\" to go to----");
    }
}

}  // namespace

void HeadNode::Start() {
    SetTransform();
    SetUI();
    UpdateGold();
    // Tied to this component as well, so a bar that goes without its
    // OnDestroy (the run ending) is never called.
    m_goldSubscription =
        DataManager::onCurrentGoldChanged.Subscribe(*this, [this] { UpdateGold(); });
}

void HeadNode::OnDestroy() {
    DataManager::onCurrentGoldChanged.Unsubscribe(m_goldSubscription);
}

void HeadNode::Update(float /*dt*/) {
    // The key answers as the button would: not while the button is turned off (a finishing level).
    const engine::Button* button =
        m_btReturn ? m_btReturn->GetComponent<engine::Button>() : nullptr;
    if (m_btReturn && m_btReturn->activeInHierarchy() && (!button || button->interactable()) &&
        kit::ReturnKey::Pressed(*this)) {
        OnClickBtReturn();
    }
}

void HeadNode::SetTransform() {
    engine::GameObject& self = gameObject();
    self.transform().SetLocalScale(1);
    self.SetName(kName);
    kit::Fill(self);
}

void HeadNode::SetUI() {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    if (scene == SceneBase::kGameScene) {
        DataManager& data = *DataManager::instance;
        const bool numbered = ModeRules::For(data.CurrentModeType())->ShowsLevelNumber();
        SetActive(m_levelBg, numbered);
        if (numbered) {
            int level = 1;
            data.GetCurrentNormalLevel(level);
            if (engine::Text* text = m_levelText.get()) {
                text->SetText("Level " + std::to_string(level));
            }
        }
        ApplyPlace();
        SetActive(m_btReturn, true);
        // Sound and music can be switched during play as well.
        PlaceBeside(m_btReturn, m_btSetting);
        SetActive(m_btSetting, true);
        SetActive(m_btStatistics, false);
    } else if (scene == kHomeScene) {
        SetActive(m_levelBg, false);
        SetActive(m_btReturn, false);
        SetActive(m_btSetting, true);
        PlaceBeside(m_btSetting, m_btStatistics);
        SetActive(m_btStatistics, true);
    } else if (scene == kThemeScene) {
        SetActive(m_levelBg, false);
        SetActive(m_btReturn, true);
        SetActive(m_btSetting, false);
        SetActive(m_btStatistics, false);
    }
}

void HeadNode::ShowPlace(const Whereabouts& place) {
    m_place = place;
    ApplyPlace();
}

void HeadNode::ApplyPlace() {
    engine::GameObject* label = m_levelBg.get();
    if (label == nullptr || m_place.main.empty()) {
        return;
    }
    label->SetActive(true);
    engine::Text* detail = m_levelDetail.get();
    const bool twoLines = !m_place.detail.empty() && detail != nullptr;
    if (engine::Text* main = m_levelText.get()) {
        main->SetText(m_place.main);
        main->SetFontSize(twoLines ? kTwoLineMainFont : kMainFont);
        kit::Place(main->gameObject(), kit::Anchor::Centre, {0, twoLines ? kTwoLineMainY : 0});
        kit::ShrinkToFit(*main, kSmallestFont);
    }
    if (detail != nullptr) {
        detail->gameObject().SetActive(twoLines);
        detail->SetText(m_place.detail);
        detail->SetFontSize(kDetailFont);
        kit::ShrinkToFit(*detail, kSmallestFont);
    }
}

void HeadNode::FitLabel(float barWidth) {
    engine::GameObject* label = m_levelBg.get();
    if (label == nullptr) {
        return;
    }
    // The label is centred on the bar: it must clear whichever side reaches further in,
    // the return and settings buttons or the gold, with a little air to spare.
    constexpr float kAir = 4;
    const auto width = [](const engine::Ref<engine::GameObject>& o) {
        const engine::GameObject* object = o.get();
        return object != nullptr ? object->transform().size().x : 0.0f;
    };
    const float buttons = kBarMargin + width(m_btReturn) + kButtonGap + width(m_btSetting);
    const float gold = kBarMargin + width(m_coinBg);
    const float room =
        std::clamp(2 * (barWidth / 2 - std::max(buttons, gold) - kAir), 0.0f, kLabelWidth);
    if (label->transform().size().x == room) {
        return;
    }
    label->transform().SetSize({room, label->transform().size().y});
    for (const engine::Ref<engine::Text>& line : {m_levelText, m_levelDetail}) {
        if (engine::Text* text = line.get()) {
            engine::Transform& box = text->gameObject().transform();
            box.SetSize({room, box.size().y});
        }
    }
    ApplyPlace();
}

void HeadNode::UpdateGold() {
    if (kit::GoldChip* chip = m_goldChip.get()) {
        chip->SetAmount(DataManager::instance->GetCurrentGoldCount());
    }
}

void HeadNode::OnClickBtReturn() {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    if (scene == SceneBase::kGameScene) {
        const std::string back =
            ModeRules::For(DataManager::instance->CurrentModeType())->BackScene();
        auto leave = [back] { LoadIfThere(back.empty() ? kHomeScene : back.c_str()); };
        if (m_leaveGuard) {
            m_leaveGuard(leave);
        } else {
            leave();
        }
    } else if (scene == kThemeScene) {
        LoadIfThere(kHomeScene);
    }
}

void HeadNode::OnClickBtSetting() {
    // Over the scene the bar stands in: the root above it.
    TemplateManager::instance->SettingDialogTemplate.InstantiateObject(&gameObject().Root());
}

void HeadNode::OnClickBtStatistics() {
    TemplateManager::instance->StatisticsDialogTemplate.InstantiateObject(&gameObject().Root());
}
