// GameController: the finish of a level as the session records it, with the Theme finish's
// book animation.
#include "data/data_manager.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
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

}  // namespace

void GameController::WhenLevelFinish() {
    if (!m_session->BeginFinish()) {
        return;
    }
    // From here the level is over: no prop may spend on a finished board, and no way out may
    // leave before the finish has recorded the level.
    if (engine::GameObject* canvas = m_canvas.get()) {
        for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>(true)) {
            button->SetInteractable(false);
        }
    }
    // The clock of a timed level stopped with the last word.
    if (auto* title = dynamic_cast<NormalTitlePart*>(m_templates->GetTitlePart().get())) {
        title->ShowClock(m_session->clock());
    }
    if (const std::optional<LevelChoice> next = m_session->NextChoice()) {
        m_data->SetCurrentModeType(next->mode);
        m_session->rules().Remember(*next, *m_data);
    }
    if (m_session->rules().CollectsSentence()) {
        // The one button that answers during the finish, in front of everything.
        if (engine::GameObject* skip = m_finishSkip.get()) {
            skip->SetActive(true);
            skip->SetAsLastSibling();
            if (auto* button = skip->GetComponent<engine::Button>()) {
                button->SetInteractable(true);
            }
        }
        m_themeFinishRunning = true;
        if (engine().reducedMotion()) {
            // The book animation is waits as much as tweens: with reduced motion it is
            // skipped whole rather than shortened.
            EndThemeFinish(true);
        } else {
            m_themeFinish = StartRoutine(ThemeFinished());
        }
    } else {
        StartRoutine(PauseThenSettle());
    }
}

engine::Routine GameController::PauseThenSettle() {
    co_await engine::Wait(kFinishPause);
    OpenSettlement(m_session->EndFinish());
}

engine::GameObject& GameController::SpawnEffect(const engine::Template& effect,
                                                engine::Vector3 at) {
    engine::GameObject& object = effect.valid()
                                     ? engine::Instantiate(effect, m_canvas.get())
                                     : engine::GameObject::Create(effect.name(), m_canvas.get());
    object.transform().SetPosition(at);
    m_bookEffects.emplace_back(&object);
    return object;
}

engine::Vector3 GameController::BookButtonPosition() const {
    if (engine::GameObject* book = m_btBook.get()) {
        return book->transform().position();
    }
    return {};
}

engine::Routine GameController::ThemeFinished() {
    TemplateManager& templates = *m_templates;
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
        m_bookStep = engine::Sequence::Create();
        engine::Sequence& step = m_bookStep;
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
    EndThemeFinish(false);
}

void GameController::SkipThemeFinish() {
    if (!m_themeFinishRunning) {
        return;
    }
    StopRoutine(m_themeFinish);
    m_bookStep.Kill();
    for (const engine::Ref<engine::GameObject>& effect : m_bookEffects) {
        engine::Destroy(effect.get());
    }
    EndThemeFinish(true);
}

void GameController::EndThemeFinish(bool instant) {
    m_themeFinishRunning = false;
    m_bookEffects.clear();
    for (const auto& cover : {m_panelBlack, m_finishSkip}) {
        if (engine::GameObject* o = cover.get()) {
            o->SetActive(false);
        }
    }
    if (auto* title = dynamic_cast<ThemeTitlePart*>(m_templates->GetTitlePart().get())) {
        if (engine::GameObject* sentence = title->GetSentenceNode()) {
            if (instant) {
                sentence->transform().SetLocalScale(1.0f);
            } else {
                engine::DoScale(sentence->transform(), 1.0f, kSentenceBackSeconds)
                    .SetEase(engine::Ease::OutBack);
            }
        }
    }
    OpenSettlement(m_session->EndFinish());
}
