#include "screens/theme_map/theme_scene.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "platform/art/engine_art.h"
#include "platform/art/palette.h"
#include "platform/engine/backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "screens/kit/kit.h"
#include "screens/shell/template_manager.h"
#include "screens/theme_map/theme_controller.h"
#include "screens/theme_map/theme_ctrl.h"
#include "screens/theme_map/theme_level.h"
#include "screens/theme_map/themes_part_ctrl.h"

using art::EngineArt;
using art::Palette;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr const char* kDifficultyNames[4] = {"Easy", "Medium", "Hard", "Pro"};
constexpr float kEntryWidth = 184;
constexpr float kEntryHeight = 224;
constexpr float kBadgeY = 30;

// The most themes any difficulty has, and the most levels any theme has.
int MostThemes(const DataManager& data) {
    int most = 0;
    for (LevelDifficulty d : kAllDifficulties) {
        most = std::max(most, data.GetThemeCount(d));
    }
    return most;
}

int MostLevels(const DataManager& data) {
    int most = 0;
    for (LevelDifficulty d : kAllDifficulties) {
        // Themes are counted from 0 here, unlike the theme numbers in ThemeRules, which start at
        // 1.
        for (int t = 0; t < data.GetThemeCount(d); ++t) {
            most = std::max(most, data.GetThemeLevelCount(d, t));
        }
    }
    return most;
}

void SetPivotTop(GameObject& object) {
    object.transform().SetPivot({0.5f, 1});
}

// One theme entry: the light ring, the badge, the shade of a closed theme,
// the title and the line under it (progress, or what opens it).
void BuildEntry(GameObject& table, float x) {
    kit::PictureView face =
        kit::Picture(table, "Theme", "panel/outline", {kEntryWidth, kEntryHeight})
            .Tint(Palette::kText.WithAlpha(150))
            .At({x, 85});
    GameObject& entry = face;
    // The ring stays inside the card's top edge.
    kit::Picture(entry, "LightImage", "ring/fill", {138, 138})
        .Tint(Palette::kGold)
        .Filled(engine::FillMethod::Radial360, 0)
        .At({0, kBadgeY});
    kit::Picture(entry, "ThemeImage", "theme/0", {128, 128}).At({0, kBadgeY});
    GameObject& closed = kit::Node(entry, "Closed", {128, 128}).At({0, kBadgeY});
    // Dark enough that the badge's glyph does not show through the lock.
    kit::Picture(closed, "Shade", "line/cap", {130, 130})
        .Tint(Palette::kBackdropBottom.WithAlpha(205));
    kit::Picture(closed, "Lock", "node/locked", {64, 64});
    closed.SetActive(false);
    kit::Label(entry, "ThemeTitle", "", kit::Style::Caption)
        .FontSize(ThemeCtrl::kTitleFontSize)
        .Tint(Palette::kText)
        .Size({kEntryWidth - 10, 30})
        .At({0, -52});
    GameObject& info = kit::Node(entry, "ThemeInfo", {kEntryWidth, 34}).At({0, -86});
    // Full strength: the open card's glass lies over the level panel's.
    kit::Label(info, "ProgressText", "", kit::Style::Caption)
        .Tint(Palette::kText)
        .Size({kEntryWidth, 30});
    kit::Label(info, "LockLevel", "", kit::Style::Caption)
        .Tint(Palette::kTextMuted)
        .Size({kEntryWidth, 30});
    kit::LabelView gold = kit::Label(info, "GoldText", "", kit::Style::Caption)
                              .Tint(Palette::kGold)
                              .Size({90, 30})
                              .At({14, 0});
    kit::Icon(gold, "Coin", "icon/coin", 26).At({-44, 0});
    entry.AddComponent<engine::Button>();
    entry.AddComponent<ThemeCtrl>();
}

// Lays the column out with part 0 open and the others closed below it. ThemesPartCtrl later moves
// parts by relative amounts only, so every later layout builds on these positions.
GameObject& BuildPart(GameObject& content, int index) {
    const bool first = index == 0;
    const float height = first ? ThemesPartCtrl::kOpenHeight : ThemesPartCtrl::kHeight;
    // The top edge, measured downwards from the top of the column: part 2 starts at the padding
    // plus 320 for the open part plus 250 for part 1.
    const float top = -ThemeController::kContentPad -
                      (first ? 0
                             : ThemesPartCtrl::kOpenHeight +
                                   ThemesPartCtrl::kHeight * static_cast<float>(index - 1));
    GameObject& part =
        kit::Node(content, "ThemesPart" + std::to_string(index), {ThemesPartCtrl::kWidth, height});
    // Placed from the top of the column, which grows and shrinks with the
    // difficulty shown: not hung from its middle.
    part.transform().ClearStretch();
    part.transform().SetLocalPosition({0, top - height / 2, 0});
    GameObject& table = kit::Node(part, "TableIamge", {ThemesPartCtrl::kWidth, kEntryHeight});
    table.transform().SetLocalPosition(
        {0, first ? ThemesPartCtrl::kOpenTableY : ThemesPartCtrl::kTableY, 0});
    // The entries stand at x -194, 0 and 194. Being 184 wide, they leave gaps of 10 and take 572
    // of the part's 580.
    for (int k = 0; k < 3; ++k) {
        BuildEntry(table, (static_cast<float>(k) - 1) * 194);
    }
    // The index must be set before Start runs, because Start derives the theme numbers of the
    // entries from it.
    part.AddComponent<ThemesPartCtrl>().ThemesPartIndex = index;
    return part;
}

// The level panel: a glass card behind the chosen part's entries, its
// bottom strip holding the row of level buttons and chests.
GameObject& BuildLevelPanel(GameObject& firstTable, ThemeController& map, int levels) {
    kit::PictureView cloth = kit::Panel(firstTable, "TableClothLevels", kit::PanelKind::Glass,
                                        {600, ThemesPartCtrl::kClothHeight})
                                 .Tint(Palette::kText.WithAlpha(140));
    GameObject& panel = cloth;
    panel.SetAsFirstSibling();
    panel.transform().SetLocalPosition({0, ThemesPartCtrl::kClothY, 0});
    GameObject& bottom = kit::Panel(panel, "ClothBottom", kit::PanelKind::Rounded, {568, 84})
                             .Tint(Palette::kBackdropBottom.WithAlpha(200));
    SetPivotTop(bottom);
    // The row's strip hangs 27 units under the middle of the entries' table.
    bottom.transform().SetLocalPosition({0, -27 - ThemesPartCtrl::kClothY, 0});
    GameObject& window = kit::Node(bottom, "RowWindow", {552, 80});
    window.transform().SetPivot({0, 0.5f});
    window.transform().SetLocalPosition({-276, -42, 0});
    window.AddComponent<engine::RectMask>();
    auto& rowScroll = window.AddComponent<engine::ScrollView>();
    rowScroll.SetHorizontal(true);
    const float pitch = ThemeScene::kSlotSize + ThemeScene::kSlotGap;
    GameObject& row =
        kit::Node(window, "LevelContent", {pitch * static_cast<float>(levels + 3), 80});
    row.transform().SetPivot({0, 0.5f});
    row.transform().SetLocalPosition({0, 0, 0});
    auto& layout = row.AddComponent<engine::HorizontalLayout>();
    layout.SetSpacing(ThemeScene::kSlotGap);
    layout.SetPaddingLeft(ThemeScene::kSlotGap / 2);
    rowScroll.SetContent(row);

    for (int i = 0; i < levels; ++i) {
        kit::PictureView slot = kit::Picture(row, "Level" + std::to_string(i + 1), "button/round",
                                             {ThemeScene::kSlotSize, ThemeScene::kSlotSize});
        GameObject& button = slot;
        kit::Picture(button, "Ring", "ring/track",
                     {ThemeScene::kSlotSize - 6, ThemeScene::kSlotSize - 6})
            .Tint(Palette::kTextMuted.WithAlpha(120));
        engine::Text& text = kit::Label(button, "LevelText", "", kit::Style::Body)
                                 .FontSize(28)
                                 .Size({ThemeScene::kSlotSize, 40})
                                 .At({0, 1});
        auto& level = button.AddComponent<ThemeLevel>();
        level.m_LevelText = &text;
        level.m_LevelBackImage = &slot.image();
        level.m_map = &map;
        engine::Ref<ThemeLevel> self = &level;
        button.AddComponent<engine::Button>().AddOnClick([self] { self->OnClickButtontLevel(); });
        button.SetActive(false);
    }
    engine::Ref<ThemeController> controller = &map;
    for (int k = 0; k < 3; ++k) {
        kit::PictureView chest = kit::Picture(row, "Treasure" + std::to_string(k), "box/light",
                                              {ThemeScene::kSlotSize, ThemeScene::kSlotSize});
        chest.object().AddComponent<engine::Button>().AddOnClick(
            [controller, k] { controller->OnTreasureButtonClick(k); });
        chest.object().SetActive(false);
        map.TreasureImage.emplace_back(&chest.image());
    }
    // The current level's ring, moved onto its button.
    GameObject& levelMarker = kit::Picture(row, "LevelLz", "ring/fill",
                                           {ThemeScene::kSlotSize + 8, ThemeScene::kSlotSize + 8})
                                  .Tint(Palette::kGold);
    levelMarker.SetActive(false);

    map.TableClothLevels = &panel;
    map.LevelContent = &row;
    map.m_levelScroll = &rowScroll;
    map.LevelLzObject = &levelMarker;
    panel.SetActive(false);
    return panel;
}

void BuildDifficultyBar(GameObject& canvas, ThemeController& map) {
    kit::PictureView bar = kit::Panel(canvas, "DifficultyBar", kit::PanelKind::Glass, {680, 116})
                               .At(kit::Anchor::Bottom, {0, 36});
    engine::Ref<ThemeController> self = &map;
    for (int i = 0; i < 4; ++i) {
        kit::ButtonView button = kit::Button(bar, std::string("Bt") + kDifficultyNames[i],
                                             kDifficultyNames[i], kit::ButtonKind::Light, {134, 84})
                                     .At({-266 + static_cast<float>(i) * 140, 2})
                                     .OnClick([self, i] { self->OnDifficultyButtonClick(i); });
        map.DifficultyButtons[static_cast<std::size_t>(i)] =
            button.object().GetComponent<engine::Image>();
        map.DifficultyTexts[static_cast<std::size_t>(i)] = button.label();
    }
    // "Medium" is the longest name: every label takes the size it fits at, so
    // the four read alike.
    std::vector<engine::Text*> texts;
    for (const auto& text : map.DifficultyTexts) {
        texts.push_back(text.get());
    }
    kit::FitAlike(texts, 18);
}

}  // namespace

// The template is moved into the stored function, which owns it from then on, so Build can run
// again for a later visit to the scene.
void ThemeScene::Register(engine::SceneManager& scenes, engine::Template managers) {
    scenes.Register(ThemeController::kSceneName,
                    [managers = std::move(managers)] { Build(managers); });
}

void ThemeScene::Build(const engine::Template& managers) {
    GameObject& canvas = GameObject::Create(ThemeController::kCanvasName);
    kit::Fill(canvas);
    // The controller first: it makes sure the managers exist.
    auto& map =
        kit::Node(canvas, "ThemeController").object().AddComponent<ThemeController>(managers);
    const DataManager& data = *DataManager::instance;
    const engine::SpriteRegistry& sprites = canvas.engine().sprites();

    kit::Picture(canvas, "Backdrop", "bg/backdrop", {0, 0}).Stretch();

    GameObject& window = kit::Node(canvas, "ThemeMap");
    window.transform().SetStretch(
        {{0.5f, 0}, {0.5f, 1}, {-kMapWidth / 2, kMapBottomGap}, {kMapWidth / 2, -kMapTopGap}});
    GameObject& content =
        kit::Node(window, "ThemesContent", {kMapWidth, window.transform().size().y});
    SetPivotTop(content);
    auto& scroll = window.AddComponent<engine::ScrollView>();
    scroll.SetContent(content);

    const int parts = std::max(1, (MostThemes(data) + 2) / 3);
    GameObject* firstTable = nullptr;
    for (int p = 0; p < parts; ++p) {
        GameObject& part = BuildPart(content, p);
        if (p == 0) {
            firstTable = part.FindChild("TableIamge");
        }
    }
    BuildLevelPanel(*firstTable, map, std::max(1, MostLevels(data)));
    // A dark pill behind the chosen theme's title: a light one would wash out
    // the light title over the glass cards.
    GameObject& themeMarker = kit::Picture(content, "ThemeLz", "panel/rounded", {176, 36})
                                  .Tint(Palette::kBackdropBottom.WithAlpha(200));
    themeMarker.SetActive(false);

    BuildDifficultyBar(canvas, map);
    engine::Ref<ThemeController> self = &map;
    kit::IconButton(*canvas.FindChild("DifficultyBar"), "BtBook", "icon/book", kit::RoundKind::Blue,
                    84)
        .At({282, 2})
        .OnClick([self] { self->OnClickBtBook(); });

    map.m_allThemesPart = &content;
    map.m_scroll = &scroll;
    map.ThemeLzObject = &themeMarker;
    // Done levels, the level to play (on its warm face) and those ahead.
    // High contrast tells them apart by their faces alone, each in the strong ink.
    const bool highContrast = kit::Comfort::CurrentLook().highContrast;
    const art::Colour onDark = kit::StyleFor(kit::Style::Body, kit::Surface::Dark).colour;
    map.TextColors = {
        EngineArt::ToColor(highContrast ? onDark : Palette::kPrimaryLight),
        EngineArt::ToColor(kit::StyleFor(kit::Style::Body, kit::Surface::Bright).colour),
        EngineArt::ToColor(highContrast ? onDark : Palette::kTextMuted)};
    // Both faces are bright: the chosen tab is warm, the others pale.
    map.DifficultyColors = {
        EngineArt::ToColor(kit::StyleFor(kit::Style::Button, kit::Surface::Bright).colour),
        EngineArt::ToColor(kit::StyleFor(kit::Style::Button, kit::Surface::Bright).colour)};
    map.DifficultySprites = {sprites.Named("button/warm"), sprites.Named("button/light")};
    // A closed theme keeps only the outline of a card.
    map.ThemeSprites = {sprites.Named("panel/glass"), sprites.Named("panel/outline")};
    map.Treasuresprites = {sprites.Named("box/light"), sprites.Named("box/open")};
    // The first frames come before the first selection (0.02 s after the start): they show the
    // difficulty the map opens on as the chosen one already.
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int theme = 1;
    int level = 1;
    data.GetCurrentThemeLevel(difficulty, theme, level);
    map.PaintDifficultyButtons(difficulty);
}
