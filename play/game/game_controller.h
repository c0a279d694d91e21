#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "data/goods_type.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/template.h"
#include "platform/engine/tween.h"
#include "play/session/level_session.h"
#include "screens/dialogs/account/settlement_kind.h"
#include "screens/shell/scene_base.h"

namespace engine {
class Text;
}

class AccountDialog;
class AdManager;
class AudioManager;
class BoardSaves;
class CharPart;
class DataManager;
class HeadNode;
class TemplateManager;

// A prop button and the parts that show its stock: the price under it while none is in stock,
// the count badge once some is.
struct PropButtonView {
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> cost;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::GameObject> count;
    engine::Ref<engine::Text> countText;
};

// The controller of the game scene: the view over the level session, which holds the level,
// its board and its mode's rules. It sets up the parts around the grid (head bar, title part,
// book button and prop buttons), brings the board the session names (from the generator when
// the mode makes one), and shows the finish the session records: the pause or the Theme's
// book animation, then the settlement.
class GameController : public SceneBase {
  public:
    static inline engine::Ref<GameController> instance;

    // Why leaving part-way asks first, by whether the level is timed.
    static constexpr const char* kLeaveBoardReason =
        "The words you found on this board will be lost.";
    static constexpr const char* kLeaveChallengeReason =
        "This try ends here: the words you found will be lost.";

    explicit GameController(engine::Template managersTemplate);
    ~GameController() override;

    // Set on the scene object.
    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<CharPart> m_charPart;
    engine::Ref<engine::GameObject> m_btBook;
    PropButtonView m_btHint;
    PropButtonView m_btRemind;
    PropButtonView m_btMagic;
    engine::Ref<engine::GameObject> m_panelBlack;
    // Over the whole scene while the Theme finish runs: a tap on it skips to the finish's end.
    engine::Ref<engine::GameObject> m_finishSkip;
    // Where the title part goes, "GameCanvas/TitlePartNode".
    engine::Ref<engine::GameObject> m_titlePartNode;
    // The row of props under the grid (a first game's lesson puts its controls over it).
    engine::Ref<engine::GameObject> m_props;

    // The level played, from the controller's Awake on.
    LevelSession& session() { return *m_session; }
    const LevelSession& session() const { return *m_session; }
    // The long-lived managers the scene works with, found once when the controller wakes;
    // the scene's views reach them through it. Audio may be absent (null).
    TemplateManager& templates() const { return *m_templates; }
    DataManager& data() const { return *m_data; }
    AudioManager* audio() const { return m_audio.get(); }

    // The board from the generator is ready (null: none arrived).
    void WhenLevelDataCreated(std::shared_ptr<WordGame::Board> board);
    void SaveLevelData() { m_session->SaveBoard(); }
    // The last word was found: the finish the session records, then the settlement.
    void WhenLevelFinish();
    // Shows a prop button's stock, or its price when there is none.
    void propChange(GoodsType type);
    void OnClickBtBook();
    void OnClickBtAD();
    std::string GetJsonKey() const { return m_session->SaveKey(); }

    // The head bar's middle shows where the player is: once the board is there, and after
    // every found word.
    void ShowPlace();
    // Whether the level's finish has begun (it runs once).
    bool finishing() const { return m_session->finishing(); }
    // The Theme finish jumps to its end at once: its effects go, the sentence stands in the
    // title part again and the settlement opens, as at the animation's end (the level was
    // recorded with the last word). What a tap during the finish does; also its instant form.
    void SkipThemeFinish();

    static constexpr const char* kCanvasName = "GameCanvas";
    static constexpr const char* kTitlePartNodePath = "GameCanvas/TitlePartNode";

    // The durations of the Theme finish's six steps, in seconds.
    static constexpr float kBookSteps[6] = {1.0f, 1.0f, 0.4f, 2.0f, 0.4f, 1.0f};
    // The sentence carried into the book grows back in the title part at the end, collected,
    // rather than staying shrunk to a dot.
    static constexpr float kSentenceBackSeconds = 0.3f;
    // The pause on the finished grid before the settlement of the other modes.
    static constexpr float kFinishPause = 1.0f;

    // Anything over the grid holds a timed level's clock: a dialog, an advert, the window in
    // the back.
    bool GridCovered() const;

  protected:
    void Awake() override;
    void Start() override;
    // Steps a timed level's clock while the player can reach the grid.
    void Update(float dt) override;

  private:
    void AddScenePart();
    void GetLevelData();
    // The board is in the session: the grid, the title part, and the finish of a board saved
    // with every word found.
    void ShowLevel();
    void InitTitlePart();
    // A first game's lesson, where this level has one (FirstLesson::For).
    void ShowLesson();
    void ShowBtBook();
    void InitPropCost();
    // The prop's button, if it is one of the three.
    PropButtonView* PropButton(GoodsType type);
    // The time of a timed level ran out: whatever is open over the grid closes and the failure
    // dialog opens.
    void WhenTimeIsUp();

    engine::Routine PauseThenSettle();
    engine::Routine ThemeFinished();
    // The Theme finish's end, reached by the animation or by a skip (instant).
    void EndThemeFinish(bool instant);

    // The Theme finish's effects: a copy of the template (an empty object when
    // the slot is empty) under the canvas at a world position.
    engine::GameObject& SpawnEffect(const engine::Template& effect, engine::Vector3 at);
    engine::Vector3 BookButtonPosition() const;

    // No board arrived: the overlay goes and a short message offers the way
    // back.
    void ShowBoardMissing(const std::string& why);
    // Opens the settlement the session names through its template slot; without one, logs,
    // pays what the finish owes and goes on.
    void OpenSettlement(const SettlementEntry& entry);
    // Where the player goes after a level or from a level without a board.
    void GoOn();
    void GoBack();

    engine::Ref<TemplateManager> m_templates;
    engine::Ref<DataManager> m_data;
    engine::Ref<AdManager> m_ads;
    engine::Ref<AudioManager> m_audio;
    std::unique_ptr<BoardSaves> m_saves;
    std::unique_ptr<LevelSession> m_session;
    engine::Ref<HeadNode> m_headNode;
    // The Theme finish while it runs: its routine, the step that shrinks the sentence and the
    // effects it has placed, for a skip to end.
    engine::RoutineHandle m_themeFinish;
    bool m_themeFinishRunning = false;
    engine::Sequence m_bookStep;
    std::vector<engine::Ref<engine::GameObject>> m_bookEffects;
};
