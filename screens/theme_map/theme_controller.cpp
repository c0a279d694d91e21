/*
 * Runs the theme map: it gathers the parts, opens the theme last played, and answers the
 * difficulty buttons and the chests. Start collects the parts and, a moment later, InitThemeScene
 * opens the current theme by calling the entry's own press handler, the path a difficulty switch
 * takes too. Entries and controller share m_levelDifficulty, m_clickInfo and m_isMoving; a
 * difficulty pressed while m_isMoving is set waits in m_pendingDifficulty until WhenMoveEnd
 * replays it. Progress and taken chests are kept by the DataManager, not here.
 */
#include "screens/theme_map/theme_controller.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "platform/engine/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/dialog.h"
#include "screens/kit/theme_badge.h"
#include "screens/kit/toast.h"
#include "screens/kit/widgets.h"
#include "screens/shell/template_manager.h"
#include "screens/theme_map/theme_ctrl.h"
#include "screens/theme_map/theme_rules.h"
#include "screens/theme_map/themes_part_ctrl.h"
#include "screens/theme_map/unlock_theme.h"

// Every title of every difficulty is measured, so the result is kept per room. The key is the
// exact float, and the titles are taken not to change while the controller lives.
int ThemeController::TitleFontSize(float room) {
    if (const auto found = m_titleFontSizes.find(room); found != m_titleFontSizes.end()) {
        return found->second;
    }
    const DataManager& data = *m_data;
    std::vector<std::string> titles;
    for (const LevelDifficulty difficulty : kAllDifficulties) {
        for (int t = 0; t < data.GetThemeCount(difficulty); ++t) {
            titles.push_back(data.GetThemeTitle(difficulty, t));
        }
    }
    const int size =
        kit::CommonFontSize(titles, ThemeCtrl::kTitleFontSize, ThemeCtrl::kTitleMinFontSize, room);
    m_titleFontSizes.emplace(room, size);
    return size;
}

void ThemeController::Awake() {
    SceneBase::Awake();
    instance = this;
    m_data = DataManager::instance;
    m_templates = TemplateManager::instance;
}

void ThemeController::Start() {
    SceneBase::Start();
    engine::GameObject& content = *m_allThemesPart;
    ThemesParts.clear();
    for (int i = 0; i < content.childCount(); ++i) {
        if (auto* part = content.GetChild(i)->GetComponent<ThemesPartCtrl>()) {
            // The index is the child's place in the container, while InitThemeScene looks parts up
            // by place in ThemesParts; the two agree as long as every child is a part.
            part->ThemesPartIndex = i;
            ThemesParts.emplace_back(part);
        }
    }
    // The entries set themselves up in this frame for the difficulty last
    // played, not for Easy first.
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int theme = 1;
    int level = 1;
    data().GetCurrentThemeLevel(difficulty, theme, level);
    m_levelDifficulty = difficulty;
    templates().HeadNodeTemplate.InstantiateObject(&SceneCanvas());
    // Delayed, because InitThemeScene presses an entry, which must have set itself up by then.
    Invoke(0.02f, [this] { InitThemeScene(); });
}

void ThemeController::Update(float /*dt*/) {
    if (kit::ReturnKey::Pressed(*this)) {
        OnRentunButtonClick();
    }
}

void ThemeController::GetCurrentData() {
    DataManager& data = *m_data;
    m_currentThemePartId = data.m_nThemePartId;
    // The part number is used up by reading it; ThemeOpenEvent writes it again as soon as a theme
    // opens.
    data.m_nThemePartId = 0;
    int level = 0;
    data.GetCurrentThemeLevel(m_levelDifficulty, m_currentThemeId, level);
}

void ThemeController::InitThemeScene() {
    GetCurrentData();
    // With the flag down, the OnDifficultyButtonClick call below only stores and paints the
    // difficulty; it neither waits for a part that is opening nor jumps to theme 1, and it raises
    // the flag for the presses that follow.
    isClickDifficulty = false;
    FitContent();
    const int part = std::clamp(m_currentThemePartId, 0, static_cast<int>(ThemesParts.size()) - 1);
    if (ThemesPartCtrl* p = ThemesParts.empty() ? nullptr : ThemesParts[part].get()) {
        const int position = ThemeRules::PositionOf(m_currentThemeId);
        if (position < static_cast<int>(p->ThemeList.size())) {
            if (ThemeCtrl* entry = p->ThemeList[static_cast<std::size_t>(position)].get()) {
                entry->OnThemeButtonClick();
            }
        }
    }
    OnDifficultyButtonClick(static_cast<int>(m_levelDifficulty));
    if (m_currentThemePartId > 1) {
        // Parts 0 and 1 need no scroll; part 3 scrolls by 250 * 2 = 500.
        ScrollContentTo(250.0f * static_cast<float>(m_currentThemePartId - 1));
    }
}

void ThemeController::OnDifficultyButtonClick(int index) {
    // An index outside 0 to 3 keeps the current difficulty, but a press still takes the map back
    // to its first theme.
    const bool known = index >= 0 && index <= 3;
    if (isClickDifficulty && m_isMoving) {
        // The part being opened draws its row for the difficulty it was
        // opened in, and theme 1 cannot be pressed until it is open: the
        // switch waits for the end of the opening. The button answers now.
        m_pendingDifficulty = index;
        PaintDifficultyButtons(known ? static_cast<LevelDifficulty>(index) : m_levelDifficulty);
        return;
    }
    if (known) {
        m_levelDifficulty = static_cast<LevelDifficulty>(index);
    }
    PaintDifficultyButtons(m_levelDifficulty);
    if (isClickDifficulty) {
        // Themes count from 1, so {0, 0} matches no entry and the press on the first theme below
        // is not dropped as a repeat.
        m_clickInfo = {0, 0};
        ScrollContentTo(0);
        if (!ThemesParts.empty() && ThemesParts[0] && !ThemesParts[0]->ThemeList.empty()) {
            if (ThemeCtrl* first = ThemesParts[0]->ThemeList[0].get()) {
                first->OnThemeButtonClick();
            }
        }
        // Every entry reads the new difficulty again; one whose theme number it lacks hides
        // itself.
        for (const auto& part : ThemesParts) {
            if (ThemesPartCtrl* p = part.get()) {
                for (const auto& entry : p->ThemeList) {
                    if (ThemeCtrl* e = entry.get()) {
                        e->InitThemesIsOpen();
                    }
                }
            }
        }
        FitContent();
    }
    isClickDifficulty = true;
}

void ThemeController::WhenMoveEnd() {
    // Cleared before the replay, or OnDifficultyButtonClick would put the press off again; the
    // exchange empties the slot, since the replay may start a new opening.
    m_isMoving = false;
    if (const std::optional<int> pending = std::exchange(m_pendingDifficulty, std::nullopt)) {
        OnDifficultyButtonClick(*pending);
    }
}

void ThemeController::PaintDifficultyButtons(LevelDifficulty chosen) {
    for (int i = 0; i < 4; ++i) {
        const bool isChosen = i == static_cast<int>(chosen);
        if (engine::Image* button = DifficultyButtons[static_cast<std::size_t>(i)].get()) {
            button->SetSprite(DifficultySprites[isChosen ? 0 : 1]);
        }
        if (engine::Text* text = DifficultyTexts[static_cast<std::size_t>(i)].get()) {
            text->SetColor(DifficultyColors[isChosen ? 0 : 1]);
        }
    }
}

void ThemeController::OnTreasureButtonClick(int index) {
    DataManager& data = *m_data;
    m_currentThemePartId = data.m_nThemePartId;
    int level = 0;
    // Asked anew on each press: ThemeOpenEvent records the opened theme there, and the chests
    // shown belong to it.
    data.GetCurrentThemeLevel(m_levelDifficulty, m_currentThemeId, level);
    const std::vector<int> chests = data.GetThemesTreasureInfo(m_levelDifficulty, m_currentThemeId);
    if (index < 0 || index >= static_cast<int>(chests.size())) {
        return;
    }
    if (data.GetThemeIsGetTreasure(m_levelDifficulty, m_currentThemeId, index)) {
        return;
    }
    const int chestLevel = chests[static_cast<std::size_t>(index)];
    // Progress runs one ahead of the finished count the entries show: a chest at level 5 opens at
    // progress 5, shown as 4 done.
    if (data.GetThemeProgress(m_levelDifficulty, m_currentThemeId) < chestLevel) {
        // Its level not reached yet: the press is told which level opens it.
        kit::Toast::Show("Opens at level " + std::to_string(chestLevel));
        return;
    }
    const std::string reward = data.GetAwardGiftInfo();
    engine::Ref<ThemeController> self = this;
    OpenChestReward(reward, [self, index] {
        ThemeController* map = self.get();
        if (map == nullptr) {
            return;
        }
        map->data().SetThemeIsGetTreasure(map->m_levelDifficulty, map->m_currentThemeId, index,
                                          true);
        if (engine::Image* chest = map->TreasureImage[static_cast<std::size_t>(index)].get()) {
            chest->SetSprite(map->Treasuresprites[1]);
        }
    });
}

void ThemeController::OnRentunButtonClick() {
    engine::SceneManager::LoadScene(kHomeScene);
}

void ThemeController::OnClickBtBook() {
    templates().BookDialogTemplate.InstantiateObject();
}

UnlockTheme* ThemeController::ShownUnlockDialog() const {
    return m_unlockDialog.get();
}

void ThemeController::OpenChestReward(const std::string& reward, std::function<void()> taken) {
    RewardDialog* reward_dialog = templates().RewardDialogTemplate.Instantiate();
    if (reward_dialog == nullptr) {
        return;  // without the dialog the chest stays for later
    }
    engine::Ref<RewardDialog> shown = reward_dialog;
    reward_dialog->SetRewardDialogShow(
        reward,
        [shown, taken = std::move(taken)] {
            if (RewardDialog* d = shown.get()) {
                d->Hide();
            }
            taken();
        },
        true, 0);
}

void ThemeController::FitContent() {
    engine::GameObject* content = m_allThemesPart.get();
    if (content == nullptr) {
        return;
    }
    const int themes = data().GetThemeCount(m_levelDifficulty);
    // Three themes to a part, rounded up: 7 themes give (7 + 2) / 3 = 3 parts. With no themes one
    // part remains.
    const int parts = std::max(1, (themes + 2) / 3);
    for (const auto& part : ThemesParts) {
        if (ThemesPartCtrl* p = part.get()) {
            p->gameObject().SetActive(p->ThemesPartIndex < parts);
        }
    }
    // One part counts at its open height and the others closed, so 3 parts need one open, two
    // closed and both pads.
    const float height = ThemesPartCtrl::kOpenHeight +
                         ThemesPartCtrl::kHeight * static_cast<float>(parts - 1) + 2 * kContentPad;
    content->transform().SetSize({content->transform().size().x, height});
}

void ThemeController::ScrollContentTo(float y) {
    if (engine::ScrollView* scroll = m_scroll.get()) {
        scroll->ScrollTo(y);
    }
}
