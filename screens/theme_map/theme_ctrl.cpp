/*
 * Draws one theme's entry on the map and carries out a press on it. The SetThemesInfo that takes
 * the controller binds the widgets and must come first, since the other methods use what it sets;
 * InitThemesIsOpen then redraws the entry, also after a difficulty switch. A press ends in a
 * toast, in the unlock dialog or, for an open theme, in ThemeOpenEvent, which moves the selection
 * and tells the parts to resize. SetThemeLevels fills the one level row that all entries share,
 * and LightLzLocation brings the shared marker to this entry.
 */
#include "screens/theme_map/theme_ctrl.h"

#include "data/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "screens/kit/comfort.h"
#include "screens/kit/dialog.h"
#include "screens/kit/theme_badge.h"
#include "screens/kit/toast.h"
#include "screens/shell/template_manager.h"
#include "screens/theme_map/theme_controller.h"
#include "screens/theme_map/theme_level.h"
#include "screens/theme_map/theme_rules.h"
#include "screens/theme_map/theme_scene.h"
#include "screens/theme_map/themes_part_ctrl.h"
#include "screens/theme_map/unlock_theme.h"

namespace {

// For children the entry cannot work without: a missing one stops here with its path, not later at
// a null pointer.
engine::GameObject& Child(engine::GameObject& parent, const char* path) {
    engine::GameObject* child = parent.FindChild(path);
    if (child == nullptr) {
        throw std::logic_error(std::string("a theme entry without ") + path);
    }
    return *child;
}

template <class T>
T* Widget(engine::GameObject& parent, const char* path) {
    return Child(parent, path).GetComponent<T>();
}

}  // namespace

void ThemeCtrl::SetThemesInfo(ThemeController& map, int themesId, int themeId) {
    m_map = map;
    // Counts from 1: progress and state are asked with ThemeIndex, but titles, level counts and
    // badges with ThemeIndex - 1.
    ThemeIndex = themeId;
    ThemesPartIndex = themesId;
    m_difficulty = map.m_levelDifficulty;
    m_levelParent = map.LevelContent;
    engine::GameObject& self = gameObject();
    m_LightImage = Widget<engine::Image>(self, "LightImage");
    m_ThemeImage = Widget<engine::Image>(self, "ThemeImage");
    m_ThemeTitle = Widget<engine::Text>(self, "ThemeTitle");
    m_ThemeInfo = &Child(self, "ThemeInfo");
    m_ProgressText = Widget<engine::Text>(*m_ThemeInfo, "ProgressText");
    m_LevelLock = Widget<engine::Text>(*m_ThemeInfo, "LockLevel");
    m_GoldLockText = Widget<engine::Text>(*m_ThemeInfo, "GoldText");

    // The theme's own badge comes with its title.
    m_ThemeImage->SetSprite(kit::ThemeBadge::Sprite(ThemeIndex - 1));
    // Sized here once; ShowTitle later changes the sprite without sizing it again.
    m_ThemeImage->SetNativeSize();
    InitThemesIsOpen();
    engine::Ref<ThemeCtrl> entry = this;
    if (auto* button = self.GetComponent<engine::Button>()) {
        button->AddOnClick([entry] { entry->OnThemeButtonClick(); });
    }
}

bool ThemeCtrl::HasTheme() const {
    return ThemeIndex <= m_map->data().GetThemeCount(m_difficulty);
}

// Refreshes the numbers of an open theme. SetThemeLevels calls it first, because it lays the row
// out by lastLevel and levelCount.
void ThemeCtrl::SetThemesInfo() {
    const DataManager& data = m_map->data();
    m_difficulty = m_map->m_levelDifficulty;
    lastLevel = data.GetThemeProgress(m_difficulty, ThemeIndex);
    levelCount = data.GetThemeLevelCount(m_difficulty, ThemeIndex - 1);
    ShowTitle(data.GetThemeTitle(m_difficulty, ThemeIndex - 1));
    // The count shown is progress minus one: progress 5 in a theme of 12 levels reads 4/12.
    m_ProgressText->SetText(std::to_string(lastLevel - 1) + "/" + std::to_string(levelCount));
}

void ThemeCtrl::InitThemesIsOpen() {
    ThemeController& map = *m_map;
    DataManager& data = map.data();
    m_difficulty = map.m_levelDifficulty;
    gameObject().SetActive(HasTheme());
    if (!HasTheme()) {
        return;
    }
    ShowTitle(data.GetThemeTitle(m_difficulty, ThemeIndex - 1));
    const bool open = data.GetThemeState(m_difficulty, ThemeIndex);
    m_ProgressText->gameObject().SetActive(open);
    auto* face = gameObject().GetComponent<engine::Image>();
    if (open) {
        lastLevel = data.GetThemeProgress(m_difficulty, ThemeIndex);
        levelCount = data.GetThemeLevelCount(m_difficulty, ThemeIndex - 1);
        m_ProgressText->SetText(std::to_string(lastLevel - 1) + "/" + std::to_string(levelCount));
        face->SetSprite(map.ThemeSprites[0]);
        m_LevelLock->gameObject().SetActive(false);
        m_GoldLockText->gameObject().SetActive(false);
        ShowClosed(false);
        return;
    }
    face->SetSprite(map.ThemeSprites[1]);
    ShowClosed(true);
    // The way a theme opens is asked by its number alone, whatever the difficulty. Each branch
    // sets both texts, so the one that does not apply never stays on.
    if (ThemeRules::OpeningOf(ThemeIndex) == ThemeRules::Opening::ByNormalLevel) {
        m_LevelLock->SetText(ThemeRules::ClosedLabel(ThemeIndex));
        m_LevelLock->gameObject().SetActive(true);
        m_GoldLockText->gameObject().SetActive(false);
    } else {
        // Kept because the unlock dialog is given this price on a press; a theme that opens by
        // level does not set it.
        m_GoldLockNum = ThemeRules::Price(ThemeIndex);
        m_GoldLockText->SetText(std::to_string(m_GoldLockNum));
        m_GoldLockText->gameObject().SetActive(true);
        m_LevelLock->gameObject().SetActive(false);
    }
}

void ThemeCtrl::ShowTitle(const std::string& title) {
    m_themeTitle = title;
    m_ThemeTitle->SetText(m_themeTitle);
    kit::SetFontSize(*m_ThemeTitle, m_map->TitleFontSize(m_ThemeTitle->transform().size().x));
    m_ThemeImage->SetSprite(kit::ThemeBadge::SpriteFor(m_map->data(), m_themeTitle));
}

void ThemeCtrl::ShowClosed(bool closed) {
    // Optional, unlike the widgets fetched with Child: an entry without this shade only changes
    // its face.
    if (engine::GameObject* shade = gameObject().FindChild("Closed")) {
        shade->SetActive(closed);
    }
    // A closed theme's card is a faint outline, quieter than an open one's.
    if (auto* face = gameObject().GetComponent<engine::Image>()) {
        face->SetColor(face->color().WithAlpha(closed ? kClosedFaceAlpha : kOpenFaceAlpha));
    }
}

void ThemeCtrl::OnThemeButtonClick() {
    ThemeController& map = *m_map;
    // While a part is opening, presses are dropped, not kept as a difficulty press is.
    if (map.m_isMoving) {
        return;
    }
    if (map.m_clickInfo[0] == ThemesPartIndex && map.m_clickInfo[1] == ThemeIndex) {
        return;
    }
    m_difficulty = map.m_levelDifficulty;
    if (map.data().GetThemeState(m_difficulty, ThemeIndex)) {
        ThemeOpenEvent();
        return;
    }
    if (ThemeRules::OpeningOf(ThemeIndex) != ThemeRules::Opening::ByPurchase) {
        // It opens by itself at its Normal level; the press is told which.
        kit::Toast::Show("Opens at Normal level " +
                         std::to_string(ThemeRules::OpeningLevel(ThemeIndex)));
        return;
    }
    // One dialog serves all entries: the first press makes it and leaves it with the map for later
    // ones.
    UnlockTheme* dialog = map.ShownUnlockDialog();
    if (dialog == nullptr) {
        dialog = map.templates().UnlockThemeTemplate.Instantiate();
        map.m_unlockDialog = dialog;
    }
    if (dialog == nullptr) {
        return;
    }
    engine::Ref<ThemeCtrl> entry = this;
    dialog->InitUnlockThemeShow(m_difficulty, ThemeIndex, m_GoldLockNum, m_themeTitle, [entry] {
        // The callback runs later, so the entry is checked for still being there before its lock
        // and price are redrawn.
        if (ThemeCtrl* e = entry.get()) {
            e->InitThemesIsOpen();
        }
    });
}

void ThemeCtrl::ThemeOpenEvent() {
    ThemeController& map = *m_map;
    DataManager& data = map.data();
    // Recorded first, because the chest buttons ask the data for the current theme.
    data.SetCurrentThemeLevel(m_difficulty, ThemeIndex, 0);
    map.m_clickInfo = {ThemesPartIndex, ThemeIndex};
    engine::Ref<ThemeCtrl> entry = this;
    for (const auto& partRef : map.ThemesParts) {
        ThemesPartCtrl* part = partRef.get();
        if (part == nullptr) {
            continue;
        }
        for (const auto& other : part->ThemeList) {
            if (ThemeCtrl* e = other.get()) {
                // Every ring is emptied, this entry's too, before the part is handed this one to
                // fill.
                e->HideLightImage();
            }
        }
        // The pressed theme's part gets the ring and the steps to run as callbacks; the others are
        // only told which part opens.
        if (part->ThemesPartIndex == ThemesPartIndex) {
            part->SetCurrentThemesSize(
                m_LightImage, [entry] { entry->SetSamePartIndexTheme(); },
                [entry] { entry->SetOtherPartIndexTheme(); },
                [entry] { entry->LightLzLocation(); });
        } else {
            part->SetOtherThemesSize(ThemesPartIndex);
        }
    }
    // Read by GetCurrentData when the map is next entered, so that it opens at this part.
    data.m_nThemePartId = ThemesPartIndex;
}

// Lays out the shared level row for this theme: buttons first, then the row's length and scroll,
// then the chests in between, with buttons and chests growing from nothing over the same time.
void ThemeCtrl::SetThemeLevels(float time) {
    SetThemesInfo();
    ThemeController& map = *m_map;
    DataManager& data = map.data();
    engine::GameObject& row = *m_levelParent;
    // The button of the current level shows the marker again; a finished
    // theme has none, and the marker must not stay where another theme left it.
    if (engine::GameObject* marker = map.LevelLzObject.get()) {
        marker->SetActive(false);
    }
    int used = 0;
    const auto children = row.children();  // copied: the chests move below
    for (const auto& child : children) {
        auto* level = child->GetComponent<ThemeLevel>();
        if (level == nullptr) {
            continue;
        }
        child->SetActive(false);
        // Levels are numbered by the buttons' order in the row; buttons beyond levelCount stay
        // hidden.
        if (used < levelCount) {
            ++used;
            level->SetLevelInfoShow(m_difficulty, ThemeIndex, used);
            child->transform().SetLocalScale(0);
            child->SetActive(true);
            engine::DoScale(child->transform(), 1, time);
        }
    }
    const std::vector<int> chests = data.GetThemesTreasureInfo(m_difficulty, ThemeIndex);
    // The row is as long as this theme's buttons and chests, so the finger
    // scrolls it from the first level to the last and no further.
    const float pitch = ThemeScene::kSlotSize + ThemeScene::kSlotGap;
    // 10 buttons and 2 chests make 12 slots. Counting the buttons used, not levelCount, makes the
    // length match what is shown if the row has fewer buttons than levels.
    const auto slots = static_cast<float>(used + static_cast<int>(chests.size()));
    row.transform().SetSize({pitch * slots, row.transform().size().y});
    if (engine::ScrollView* scroll = map.m_levelScroll.get()) {
        scroll->ScrollTo(-ThemeRules::LevelRowX(lastLevel, levelCount));
    }

    const std::vector<int> places = ThemeRules::ChestChildIndices(chests);
    // Every chest to the row's end first, so that only level buttons lie
    // before the place each one takes.
    for (const auto& chest : map.TreasureImage) {
        if (engine::Image* c = chest.get()) {
            c->gameObject().SetAsLastSibling();
        }
    }
    for (std::size_t k = 0; k < map.TreasureImage.size(); ++k) {
        engine::Image* chest = map.TreasureImage[k].get();
        if (chest == nullptr) {
            continue;
        }
        if (k < chests.size()) {
            // Grown in with the level buttons: at its full size among them, a chest would
            // sweep along the row as they grow.
            chest->transform().SetLocalScale(0);
            chest->gameObject().SetActive(true);
            engine::DoScale(chest->transform(), 1, time);
            // The order of the loop matters: each chest pushes the later children one place on.
            // With ten buttons, index 5 puts the first chest after five of them.
            chest->gameObject().SetSiblingIndex(places[k]);
            const bool taken =
                data.GetThemeIsGetTreasure(m_difficulty, ThemeIndex, static_cast<int>(k));
            chest->SetSprite(map.Treasuresprites[taken ? 1 : 0]);
        } else {
            chest->gameObject().SetActive(false);
        }
    }
}

void ThemeCtrl::LightLzLocation() {
    engine::GameObject* marker = m_map->ThemeLzObject.get();
    if (marker == nullptr) {
        return;
    }
    // One marker is shared by the whole map, so it changes parent; its position is set after that
    // because it is local to the ring.
    marker->SetParent(&m_LightImage->gameObject());
    // Behind the title, which sits 82 units under the ring's centre.
    marker->transform().SetLocalPosition({0, -82, 0});
    marker->SetActive(true);
    // The ring has filled: a light opens once behind the entry's picture.
    const engine::Template& flare = m_map->templates().EffectChooseTheme6;
    if (flare.valid()) {
        engine::GameObject& light = engine::Instantiate(flare, &gameObject());
        light.transform().SetPosition(m_LightImage->transform().position());
        light.SetAsFirstSibling();
    }
}

void ThemeCtrl::HideLightImage() {
    // Empties the ring but leaves it active, as the marker may be its child.
    m_LightImage->SetFillAmount(0);
}
