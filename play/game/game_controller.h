#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/board.h"
#include "board/difficulty_info.h"
#include "data/goods_type.h"
#include "data/level_difficulty.h"
#include "data/mode_type.h"
#include "data/search_config.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/template.h"
#include "screens/shell/scene_base.h"

class AccountDialog;
class CharPart;

// The controller of the game scene: which level is played and where its board
// comes from, the board's save while the level runs, and the finish of the
// level's mode. It also sets up the parts around the grid: head bar, title
// part, book button and prop buttons.
class GameController : public SceneBase {
  public:
    static inline engine::Ref<GameController> instance;

    explicit GameController(engine::Template managersTemplate)
        : SceneBase(std::move(managersTemplate)) {}

    // Set on the scene object.
    engine::Ref<CharPart> m_charPart;
    engine::Ref<engine::GameObject> m_btBook;
    engine::Ref<engine::GameObject> m_btHint;
    engine::Ref<engine::GameObject> m_btRemind;
    engine::Ref<engine::GameObject> m_btMagic;
    engine::Ref<engine::GameObject> m_panelBlack;

    std::optional<SearchConfig::LevelItem> m_levelItem;
    std::optional<SearchConfig::DataItem> m_dataItem;
    std::optional<SearchConfig::ChallengeItem> m_challengeItem;
    LevelDifficulty m_levelDifficulty = LevelDifficulty::Easy;
    WordGame::DifficultyInfo difficultyInfo{};
    int m_nThemeId = 1;
    int m_nLevel = 1;
    ModeType m_modeType = ModeType::Normal;
    std::shared_ptr<WordGame::Board> m_board;

    // The board is ready (null: none arrived).
    void WhenLevelDataCreated(std::shared_ptr<WordGame::Board> board);
    void SaveLevelData();
    void WhenLevelFinish();
    void propChange(GoodsType type);
    void OnClickBtBook();
    void OnClickBtAD();
    std::string GetJsonKey() const;

    // Whether the level's finish has begun (it runs once).
    bool finishing() const { return m_finishing; }

    static constexpr const char* kCanvasName = "GameCanvas";
    static constexpr const char* kTitlePartNodePath = "GameCanvas/TitlePartNode";
    static constexpr const char* kHomeScene = "HomeScene";
    static constexpr const char* kThemeScene = "ThemeScene";

    // The durations of the Theme finish's six steps, in seconds.
    static constexpr float kBookSteps[6] = {1.0f, 1.0f, 0.4f, 2.0f, 0.4f, 1.0f};

  protected:
    void Awake() override;
    void Start() override;

  private:
    void AddScenePart();
    void GetLevelData();
    bool GetSavedData();
    void GetAssetData(const std::string& text, const std::string& what);
    void GetGenerateData();
    void GetNormalData();
    void GetThemeData();
    void GetInfiniteData();
    void GetChallengeData();
    void InitTitlePart();
    void ShowBtBook();
    void InitPropCost();
    void DeleteLevelData();

    engine::Routine NormalFinished();
    engine::Routine InfiniteFinished();
    engine::Routine ChallengeFinished(float time);
    engine::Routine ThemeFinished();
    // The sentence, the theme's progress and the level's gold, in one save.
    void RecordThemeLevel();
    void ThemeLevelFinished();

    // The Theme finish's effects: a copy of the template (an empty object when
    // the slot is empty) under the canvas at a world position.
    engine::GameObject& SpawnEffect(const engine::Template& effect, engine::Vector3 at);
    engine::Vector3 BookButtonPosition() const;

    // No board arrived: the overlay goes and a short message offers the way
    // back.
    void ShowBoardMissing(const std::string& why);
    // Opens the settlement through its template slot and calls `enter`, its
    // entry operation; without one, logs and goes on. `info` names the entry.
    void OpenSettlement(const std::string& info, const std::function<void(AccountDialog&)>& enter);
    // Where the player goes after a level or from a level without a board.
    void GoOn();
    void GoBack();

    bool m_finishing = false;
};
