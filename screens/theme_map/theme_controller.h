#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/level_difficulty.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/shell/scene_base.h"

class DataManager;
class TemplateManager;
class ThemesPartCtrl;
class UnlockTheme;

// The controller of the theme map ("ThemeScene"): the themes of one
// difficulty in parts of three, the difficulty buttons, the chests of the
// open theme's level row, and the way home.
class ThemeController : public SceneBase {
  public:
    using SceneBase::SceneBase;

    static inline engine::Ref<ThemeController> instance;

    // (part, theme) of the selected theme. It starts on no theme, so that
    // the current theme opens when the map is entered.
    std::array<int, 2> m_clickInfo{-1, -1};
    bool m_isMoving = false;
    engine::Ref<engine::GameObject> ThemeLzObject;
    engine::Ref<engine::GameObject> LevelLzObject;
    engine::Ref<engine::GameObject> m_allThemesPart;
    engine::Ref<engine::GameObject> TableClothLevels;
    // The level row ("LevelContent") inside the level panel.
    engine::Ref<engine::GameObject> LevelContent;
    std::array<engine::Color, 3> TextColors{};
    std::array<engine::Color, 2> DifficultyColors{};
    std::array<engine::Ref<engine::Text>, 4> DifficultyTexts;
    std::array<engine::Ref<engine::Image>, 4> DifficultyButtons;
    std::array<engine::Sprite, 2> DifficultySprites;
    std::array<engine::Sprite, 2> ThemeSprites;
    std::vector<engine::Ref<engine::Image>> TreasureImage;
    std::array<engine::Sprite, 2> Treasuresprites;
    std::vector<engine::Ref<ThemesPartCtrl>> ThemesParts;
    bool isClickDifficulty = false;
    int m_currentThemePartId = 0;
    int m_currentThemeId = 0;
    LevelDifficulty m_levelDifficulty = LevelDifficulty::Easy;
    // The scroll view that moves the parts' container.
    engine::Ref<engine::ScrollView> m_scroll;
    // The sideways scroll view over the level row, so that every level of a
    // long theme can be reached.
    engine::Ref<engine::ScrollView> m_levelScroll;

    void InitThemeScene();
    void GetCurrentData();
    void OnDifficultyButtonClick(int index);
    // The opening animation of a part has ended: theme presses count again,
    // and a difficulty pressed meanwhile takes effect.
    void WhenMoveEnd();
    void OnTreasureButtonClick(int index);
    void OnRentunButtonClick();
    // The book button: the book of sentences over the map.
    void OnClickBtBook();
    LevelDifficulty GetLevelDifficulty() const { return m_levelDifficulty; }
    // The long-lived managers the map works with, found once when the controller wakes;
    // the map's parts and entries reach them through it.
    DataManager& data() const { return *m_data; }
    TemplateManager& templates() const { return *m_templates; }

    // The unlock dialog made before (shown or hidden), or null.
    UnlockTheme* ShownUnlockDialog() const;
    // The size of every theme title on the map: the one at which the longest
    // title of any difficulty fits `room`, so that all titles read alike, row
    // to row and from one difficulty to the next.
    int TitleFontSize(float room);

    static constexpr const char* kSceneName = "ThemeScene";
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kHomeScene = "HomeScene";

    // Room above the first part and below the last.
    static constexpr float kContentPad = 24;

    // The difficulty buttons, with `chosen` shown as the chosen one.
    void PaintDifficultyButtons(LevelDifficulty chosen);

  protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

  private:
    // Opens the reward dialog of a chest; `taken` runs when the player has
    // taken the reward.
    void OpenChestReward(const std::string& reward, std::function<void()> taken);
    // The height of the parts of the shown difficulty, for the scroll view.
    void FitContent();
    // Where the container of the parts would stand, as a scroll: 0 at the top.
    void ScrollContentTo(float y);
    engine::Ref<UnlockTheme> m_unlockDialog;
    engine::Ref<DataManager> m_data;
    engine::Ref<TemplateManager> m_templates;
    // A difficulty pressed while a part opened, to switch to when it is open.
    std::optional<int> m_pendingDifficulty;
    // TitleFontSize by room, once measured.
    std::map<float, int> m_titleFontSizes;
    friend class ThemeCtrl;
};
