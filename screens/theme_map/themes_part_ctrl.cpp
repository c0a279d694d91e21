/*
 * Opens the chosen part of the theme map and folds the others back. Start numbers the part's
 * entries and picks up the level panel, which all parts share and which moves to whichever part is
 * opened. Both size methods take the previously open part from m_nThemePartId, so that value must
 * still be the old one when they run. Opening ends with WhenMoveEnd, while the chosen theme's ring
 * fills on its own timer.
 */
#include "screens/theme_map/themes_part_ctrl.h"

#include "data/data_manager.h"
#include "platform/engine/tween.h"
#include "screens/theme_map/theme_controller.h"
#include "screens/theme_map/theme_ctrl.h"
#include "screens/theme_map/theme_rules.h"

namespace {

// Adds to the present position, so repeated calls accumulate; a shift still running must be
// finished first or its missing distance would stay as an offset.
void MoveY(engine::Transform& t, float dy) {
    engine::Vector3 at = t.localPosition();
    t.SetLocalPosition({at.x, at.y + dy, at.z});
}

void SetY(engine::Transform& t, float y) {
    engine::Vector3 at = t.localPosition();
    t.SetLocalPosition({at.x, y, at.z});
}

}  // namespace

void ThemesPartCtrl::Start() {
    ThemeController& map = *ThemeController::instance;
    m_map = map;
    m_tableCloth = map.TableClothLevels;
    // The strip is looked up inside the panel, so the controller's TableClothLevels must be set
    // before this runs.
    m_clothBottom = m_tableCloth->FindChild("ClothBottom");
    m_tableObject = gameObject().FindChild("TableIamge");
    const auto entries = m_tableObject->children();
    for (const auto& child : entries) {
        // The table can also hold the level panel, which must not be counted as an entry.
        if (child->name() != "Theme") {
            continue;
        }
        if (auto* entry = child->GetComponent<ThemeCtrl>()) {
            // Theme numbers start at 1 and run on across parts: the third entry of part 1 gets 3 *
            // 1 + 2 + 1 = 6.
            entry->SetThemesInfo(map, ThemesPartIndex, 3 * ThemesPartIndex + themeNum + 1);
            ThemeList.emplace_back(entry);
            ++themeNum;
        }
    }
}

void ThemesPartCtrl::SetCurrentThemesSize(engine::Ref<engine::Image> lightObj, Action InitLevel1,
                                          Action InitLevel2, Action SetLZ) {
    ThemeController& map = *m_map;
    const int previous = map.data().m_nThemePartId;
    const int chosen = ThemesPartIndex;
    map.m_isMoving = true;
    m_move.Kill(true);  // a shift still under way ends where it was going
    m_currentThemeLight = std::move(lightObj);
    SetLightLz = std::move(SetLZ);
    engine::Transform& part = transform();
    part.SetSize({kWidth, kOpenHeight});
    MoveY(part, ThemeRules::ChosenPartMove(chosen, previous));

    engine::GameObject& table = *m_tableObject;
    engine::GameObject& cloth = *m_tableCloth;
    engine::GameObject& bottom = *m_clothBottom;
    engine::GameObject& row = *map.LevelContent;
    // Another theme of the part already open: nothing has to slide or unfold, so the panel is
    // shown at full scale at once and InitLevel1 is used instead of InitLevel2.
    if (chosen == previous) {
        LightImageAnimation();
        InitLevel1();
        SetY(table.transform(), kOpenTableY);
        OpenPanelHere();
        cloth.SetActive(true);
        bottom.SetActive(true);
        cloth.transform().SetLocalScale(1);
        bottom.transform().SetLocalScale(1);
        row.SetActive(true);
        map.WhenMoveEnd();
        return;
    }
    cloth.SetActive(false);
    bottom.SetActive(false);
    // Flattened to zero height so that the scale tweens below can unfold the panel first and its
    // strip after it.
    cloth.transform().SetLocalScale({1, 0, 1});
    bottom.transform().SetLocalScale({1, 0, 1});
    row.SetActive(false);

    // The callbacks run later, so each takes the part from this Ref again and stops if it has
    // become null.
    engine::Ref<ThemesPartCtrl> self = this;
    auto afterMove = [self, InitLevel2 = std::move(InitLevel2)] {
        ThemesPartCtrl* me = self.get();
        if (me == nullptr) {
            return;
        }
        me->OpenPanelHere();
        engine::GameObject& panel = *me->m_tableCloth;
        panel.SetActive(true);
        me->LightImageAnimation();
        engine::DoScale(panel.transform(), 1, 0.05f).OnComplete([self, InitLevel2] {
            ThemesPartCtrl* owner = self.get();
            if (owner == nullptr) {
                return;
            }
            engine::GameObject& clothBottom = *owner->m_clothBottom;
            clothBottom.SetActive(true);
            engine::DoScale(clothBottom.transform(), 1, 0.15f)
                .OnComplete([InitLevel2, map = owner->m_map] {
                    // The row is filled before it is shown, and WhenMoveEnd comes last, once
                    // everything is in place.
                    InitLevel2();
                    if (ThemeController* controller = map.get()) {
                        controller->LevelContent->SetActive(true);
                        controller->WhenMoveEnd();
                    }
                });
        });
    };
    // Going to a later part, the table slides for 0.2 s before the panel unfolds (0.05 s) and the
    // strip follows (0.15 s), about 0.4 s in all; going to an earlier one skips the slide.
    if (chosen > previous) {
        engine::DoLocalMoveY(table.transform(), kOpenTableY, 0.2f).OnComplete(std::move(afterMove));
    } else {
        SetY(table.transform(), kOpenTableY);
        afterMove();
    }
}

void ThemesPartCtrl::OpenPanelHere() {
    engine::GameObject& cloth = *m_tableCloth;
    cloth.SetParent(m_tableObject.get());
    // First among the siblings, the panel is drawn behind the entries.
    cloth.SetAsFirstSibling();
    cloth.transform().SetLocalPosition({0, kClothY, 0});
}

void ThemesPartCtrl::SetOtherThemesSize(int chooseTheme) {
    const int previous = m_map->data().m_nThemePartId;
    engine::Transform& part = transform();
    m_move.Kill(true);
    // A ring of this part still filling belongs to a theme no longer chosen:
    // it stops, so that the light goes to the chosen theme only.
    ++m_lightRun;
    part.SetSize({kWidth, kHeight});
    SetY(m_tableObject->transform(), kTableY);
    const ThemeRules::Move move = ThemeRules::OtherPartMove(ThemesPartIndex, chooseTheme, previous);
    if (move.dy == 0) {
        return;
    }
    if (move.seconds <= 0) {
        MoveY(part, move.dy);
        return;
    }
    // The target is computed from the resting position, which holds because the earlier shift was
    // completed above.
    m_move = engine::DoLocalMoveY(part, part.localPosition().y + move.dy, move.seconds);
    m_move.SetEase(engine::Ease::OutQuad);
}

void ThemesPartCtrl::LightImageAnimation() {
    // A new run number makes any step still waiting from an earlier run stop, so two chains never
    // fill the ring together.
    ++m_lightRun;
    LightStep(m_lightRun);
}

void ThemesPartCtrl::LightStep(int run) {
    engine::Image* light = m_currentThemeLight.get();
    // A later animation replaced this one.
    if (light == nullptr || run != m_lightRun) {
        return;
    }
    // An empty ring needs 34 steps of 0.03 to reach 1; the first is immediate, so it takes at
    // least 33 waits of 0.01 s, and only then is SetLightLz called.
    light->SetFillAmount(light->fillAmount() + 0.03f);
    if (light->fillAmount() >= 1) {
        if (SetLightLz) {
            SetLightLz();
        }
        return;
    }
    Invoke(0.01f, [this, run] { LightStep(run); });
}
