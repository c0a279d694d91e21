// GameController: the finish of a level, by mode, with the Theme finish's book
// animation.
#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "play/game/game_controller.h"
#include "play/title/normal_title_part.h"
#include "play/title/theme_title_part.h"
#include "screens/dialogs/account/account_dialog.h"
#include "screens/shell/template_manager.h"

namespace {

// Waits until the tween has run to its end (or died with its target).
engine::Routine Until(engine::Tween tween) {
    while (tween.IsActive()) {
        co_await engine::NextFrame();
    }
}

engine::GameObject* Canvas() {
    return engine::GameObject::Find(GameController::kCanvasName);
}

}  // namespace

void GameController::WhenLevelFinish() {
    if (m_finishing) {
        return;
    }
    m_finishing = true;
    // From here the level is over: no prop may spend on a finished board, and no way out may
    // leave before the finish has recorded the level.
    if (engine::GameObject* canvas = Canvas()) {
        for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>(true)) {
            button->SetInteractable(false);
        }
    }
    DataManager& data = *DataManager::instance;
    switch (m_modeType) {
        case ModeType::Normal:
            // The saved board, all of it found, stays until the level has advanced: a crash in
            // the second between resumes it and finishes it again.
            StartRoutine(NormalFinished());
            break;
        case ModeType::Infinite:
            // The level's number moved on when it started and nothing of it is saved: its gold
            // is owed from now on, not from the settlement a second later.
            data.GetOwedLevelGold(m_levelDifficulty, 0, 0);
            StartRoutine(InfiniteFinished());
            break;
        case ModeType::Challenge: {
            float time = 0;
            if (auto* title = dynamic_cast<NormalTitlePart*>(
                    TemplateManager::instance->GetTitlePart().get())) {
                time = title->ChallengeSuccess();
            }
            // As for Infinite: the day's reward is owed (and used) now.
            data.GetOwedChallengeGold(m_levelDifficulty);
            StartRoutine(ChallengeFinished(time));
            break;
        }
        case ModeType::Theme:
            // What the level achieved goes to the store, in one save, before its saved board
            // is deleted; a crash at any moment after keeps the level done.
            RecordThemeLevel();
            DeleteLevelData();
            StartRoutine(ThemeFinished());
            break;
    }
}

engine::Routine GameController::NormalFinished() {
    co_await engine::Wait(1.0f);
    DataManager& data = *DataManager::instance;
    int n = 0;
    if (data.GetCurrentNormalLevel(n)) {
        {
            // The next level and the gold the settlement draws, in one save, and only then
            // the saved board goes.
            auto together = data.WriteTogether();
            data.SetCurrentNormalLevel(n + 1);
            data.SetNormalTodoLevel(n + 1);
            OpenSettlement("SetLevelInfo " + std::to_string(n),
                           [n](AccountDialog& dialog) { dialog.SetLevelInfo(n); });
        }
        DeleteLevelData();
    }
}

engine::Routine GameController::InfiniteFinished() {
    co_await engine::Wait(1.0f);
    OpenSettlement("SetInfiniteInfo", [](AccountDialog& dialog) { dialog.SetInfiniteInfo(); });
}

engine::Routine GameController::ChallengeFinished(float time) {
    co_await engine::Wait(1.0f);
    // The settlement is told whole seconds, the fraction cut off.
    const int seconds = static_cast<int>(time);
    OpenSettlement("SetChallengeInfo " + std::to_string(seconds),
                   [seconds](AccountDialog& dialog) { dialog.SetChallengeInfo(seconds); });
}

engine::GameObject& GameController::SpawnEffect(const engine::Template& effect,
                                                engine::Vector3 at) {
    engine::GameObject& object = effect.valid()
                                     ? engine::Instantiate(effect, Canvas())
                                     : engine::GameObject::Create(effect.name(), Canvas());
    object.transform().SetPosition(at);
    return object;
}

engine::Vector3 GameController::BookButtonPosition() const {
    if (engine::GameObject* book = m_btBook.get()) {
        return book->transform().position();
    }
    return {};
}

engine::Routine GameController::ThemeFinished() {
    TemplateManager& templates = *TemplateManager::instance;
    const engine::Vector3 centre{0, 0, 0};

    // 1: a pause on the finished grid.
    co_await engine::Wait(kBookSteps[0]);

    // 2: the scene darkens and a light flies from the book to the centre.
    if (engine::GameObject* panel = m_panelBlack.get()) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
    }
    {
        engine::GameObject& light = SpawnEffect(templates.EffectFlyLight12, BookButtonPosition());
        engine::Ref<engine::GameObject> handle = &light;
        co_await Until(engine::DoMove(light.transform(), centre, kBookSteps[1]));
        engine::Destroy(handle.get());
    }

    // 3: the book opens.
    {
        engine::GameObject& open = SpawnEffect(templates.EffectOpenBook13, centre);
        engine::Ref<engine::GameObject> handle = &open;
        co_await Until(engine::DoMoveX(open.transform(), 0, kBookSteps[2]));
        engine::Destroy(handle.get());
    }

    // 4: the sentence shrinks away and its light flies into the book.
    {
        engine::GameObject& bookLight = SpawnEffect(templates.EffectBookLight15, centre);
        engine::GameObject* sentence = nullptr;
        if (auto* title = dynamic_cast<ThemeTitlePart*>(templates.GetTitlePart().get())) {
            sentence = title->GetSentenceNode();
        }
        const engine::Vector3 from =
            sentence != nullptr ? sentence->transform().position() : centre;
        engine::GameObject& light = SpawnEffect(templates.EffectFlyLight12, from);
        light.SetActive(false);
        engine::Ref<engine::GameObject> lightHandle = &light;
        engine::Ref<engine::GameObject> bookHandle = &bookLight;
        engine::Sequence step = engine::Sequence::Create();
        step.SetLink(gameObject());
        if (sentence != nullptr) {
            step.Insert(0.5f, engine::DoScale(sentence->transform(), 0.01f, 0.5f));
        }
        step.InsertCallback(0.75f, [lightHandle] {
            if (engine::GameObject* l = lightHandle.get()) {
                l->SetActive(true);
            }
        });
        step.Insert(1.5f, engine::DoMove(light.transform(), centre, 0.5f));
        step.InsertCallback(kBookSteps[3], [] {});
        while (step.IsActive()) {
            co_await engine::NextFrame();
        }
        engine::Destroy(lightHandle.get());
        engine::Destroy(bookHandle.get());
    }

    // 5: the book closes.
    {
        engine::GameObject& close = SpawnEffect(templates.EffectCloseBook14, centre);
        engine::Ref<engine::GameObject> handle = &close;
        co_await Until(engine::DoMoveX(close.transform(), 0, kBookSteps[4]));
        engine::Destroy(handle.get());
    }

    // 6: a light carries the sentence back to the book button.
    {
        engine::GameObject& light = SpawnEffect(templates.EffectFlyLight12, centre);
        engine::Ref<engine::GameObject> handle = &light;
        co_await Until(engine::DoMove(light.transform(), BookButtonPosition(), kBookSteps[5]));
        engine::Destroy(handle.get());
    }
    if (engine::GameObject* panel = m_panelBlack.get()) {
        panel->SetActive(false);
    }
    ThemeLevelFinished();
}

void GameController::RecordThemeLevel() {
    DataManager& data = *DataManager::instance;
    auto together = data.WriteTogether();
    if (m_levelItem && !data.IsSentenceComplete(m_levelItem->sentenceID)) {
        data.SetSentenceComplete(m_levelItem->sentenceID);
        if (const auto* theme = data.GetThemeItem(m_levelDifficulty, m_nThemeId)) {
            data.SetCompleteSentenceNumberByThemeName(
                theme->themeName, data.GetCompleteSentenceNumberByThemeName(theme->themeName) + 1);
        }
    }
    data.SetCurrentThemeLevel(m_levelDifficulty, m_nThemeId, m_nLevel + 1);
    data.SetThemeProgress(m_levelDifficulty, m_nThemeId, m_nLevel + 1);
    // Drawn after the progress, as the settlement would draw it.
    data.GetOwedLevelGold(m_levelDifficulty, m_nThemeId, m_nLevel);
}

void GameController::ThemeLevelFinished() {
    const int level = m_nLevel;
    OpenSettlement("SetThemesInfo " + std::to_string(level),
                   [level](AccountDialog& dialog) { dialog.SetThemesInfo(level); });
}
