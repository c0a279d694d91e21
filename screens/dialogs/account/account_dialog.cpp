/*
 * Runs the dialog that settles a finished puzzle. Enter picks one of four Set...Info methods,
 * which resets the opening, fills and shows its panel, chooses the scene to go on to and starts
 * ShowDiaLog. The opening ends either by making the dialog ready or by starting the progress bar,
 * whose end in ReachedTarget may hand out a gift. Until m_ready is set, a press on Next or on the
 * video button only completes the opening. After that, Next settles the shown gold, while a
 * watched video pays its own amount instead, and m_paid keeps the two from both paying.
 */
#include "screens/dialogs/account/account_dialog.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_placements.h"
#include "audio/audio_manager.h"
#include "data/data_manager.h"
#include "data/goods_type.h"
#include "platform/engine/debug_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/dialogs/reward/reward_dialog.h"
#include "screens/kit/widgets.h"
#include "screens/shell/scene_base.h"
#include "screens/shell/template_manager.h"

namespace {

constexpr const char* kHomeScene = "HomeScene";
constexpr const char* kThemeScene = "ThemeScene";

// A bar value this close to its target has reached it (the steps of 0.01 do
// not add up exactly in floating point).
constexpr float kBarEpsilon = 1e-4f;

// An empty reference is skipped, so a panel may lack a label, such as the bar's text, without its
// caller having to check.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) {
        t->SetText(value);
    }
}

std::string Plus(int gold) {
    return "+ " + std::to_string(gold);
}

// The first scene of the list that the game has (the last one regardless).
void LoadFirstPresent(std::initializer_list<const char*> names) {
    const engine::SceneManager& scenes = engine::Engine::Current().scenes();
    const char* chosen = nullptr;
    // With only the game scene present, the list theme, home, game ends at game. If none is
    // present, chosen is left at the last name, the check below fails and the error names that
    // scene.
    for (const char* name : names) {
        chosen = name;
        if (scenes.Has(name)) {
            break;
        }
    }
    if (chosen != nullptr && scenes.Has(chosen)) {
        engine::SceneManager::LoadScene(chosen);
    } else {
        engine::Debug::LogError(std::string("----no scene to go on to: ") +
                                (chosen != nullptr ? chosen : "") + "----");
    }
}

void LoadGame() {
    LoadFirstPresent({SceneBase::kGameScene});
}

void LoadHome() {
    LoadFirstPresent({kHomeScene, SceneBase::kGameScene});
}

void LoadThemeMap() {
    LoadFirstPresent({kThemeScene, kHomeScene, SceneBase::kGameScene});
}

}  // namespace

// The Set...Info methods use m_data without a check, so this must have run, with the managers in
// place, before Enter is called.
void AccountDialog::Awake() {
    m_data = DataManager::instance;
    m_ads = AdManager::instance;
    m_templates = TemplateManager::instance;
    m_audio = AudioManager::instance;
}

// Gives minutes and seconds with two digits each: 75 becomes "01:15" and 600 becomes "10:00".
// Minutes are not turned into hours, so 3600 gives "60:00". The time must not be negative.
std::string AccountDialog::FormatTwoTime(int totalSeconds) {
    const int m = totalSeconds / 60;
    const int s = totalSeconds - 60 * m;
    const std::string minutes = totalSeconds >= 600 ? std::to_string(m) : "0" + std::to_string(m);
    const std::string seconds = s > 9 ? std::to_string(s) : "0" + std::to_string(s);
    return minutes + ":" + seconds;
}

// Puts every animated part into its starting pose, which ShowDiaLog then animates from. It has to
// run first in each Set...Info, before the panel is shown.
void AccountDialog::InitDialogShow() {
    if (engine::GameObject* images = TopImages.get()) {
        engine::Vector3 p = images->transform().localPosition();
        p.y = kTopImagesStart;
        images->transform().SetLocalPosition(p);
    }
    if (engine::GameObject* light = TopLight.get()) {
        light->SetActive(false);
    }
    // At scale 0 the parts are invisible but still active, so the tweens can grow them.
    for (const auto& part : {DialogPart, TopPart, HornPart}) {
        if (engine::GameObject* o = part.get()) {
            o->transform().SetLocalScale(0.0f);
        }
    }
    for (const auto& star : Stars) {
        if (engine::GameObject* o = star.get()) {
            o->transform().SetLocalScale(0.0f);
        }
    }
    m_ready = false;
    m_opening.clear();
    // An empty routine has the id 0, which FinishOpening reads as "no bar is running".
    m_slider = {};
}

// The pointers lead to members of this dialog, so they are good only while it lives.
std::vector<const SettlementPanel*> AccountDialog::Panels() const {
    return {&LevelFinish, &ThemesFinish, &InfiniteFinish, &ChallengeFinish};
}

void AccountDialog::ShowPanel(const SettlementPanel& panel) {
    for (const SettlementPanel* p : Panels()) {
        if (engine::GameObject* o = p->root.get()) {
            // Panels are told apart by address. The argument must be one of the dialog's own four
            // members; a copy would match none and hide them all.
            o->SetActive(p == &panel);
        }
    }
    // The bar, its text and the gift picture are taken from the shown panel, so the code that
    // moves the bar need not know which kind of settlement it is.
    m_currentSlider = panel.giftSlider;
    m_currentSliderText = panel.giftText;
    m_currentGiftImage = panel.giftImage;
}

void AccountDialog::Enter(const SettlementEntry& entry) {
    switch (entry.kind) {
        case SettlementKind::Level:
            SetLevelInfo(entry.number);
            return;
        case SettlementKind::Themes:
            SetThemesInfo(entry.number);
            return;
        case SettlementKind::Infinite:
            SetInfiniteInfo();
            return;
        case SettlementKind::Challenge:
            SetChallengeInfo(entry.number);
            return;
    }
}

// Names the call that Enter makes for the same entry, with its number where it has one: level 12
// gives "SetLevelInfo 12".
std::string AccountDialog::EntryName(const SettlementEntry& entry) {
    switch (entry.kind) {
        case SettlementKind::Level:
            return "SetLevelInfo " + std::to_string(entry.number);
        case SettlementKind::Themes:
            return "SetThemesInfo " + std::to_string(entry.number);
        case SettlementKind::Infinite:
            return "SetInfiniteInfo";
        case SettlementKind::Challenge:
            return "SetChallengeInfo " + std::to_string(entry.number);
    }
    return {};
}

// Starts several sequences that run side by side and are all kept in m_opening, so that a press
// can complete them early. The last one takes 0.84 + 0.28 = 1.12 seconds and decides what follows:
// it calls next if there is one, otherwise the dialog becomes ready.
void AccountDialog::ShowDiaLog(Action next) {
    engine::Ref<AccountDialog> self = this;
    if (engine::GameObject* part = DialogPart.get()) {
        engine::Sequence s = engine::Sequence::Create();
        s.SetLink(gameObject());
        m_opening.push_back(s);
        s.Append(engine::DoScale(part->transform(), 1.1f, 0.32f));
        s.Append(engine::DoScale(part->transform(), 1.0f, 0.12f));
        // The gold is shown once the panel stands: its sound with it.
        s.AppendCallback([self] {
            // Callbacks run later, when the dialog may be gone, so each goes through the handle
            // and checks it.
            if (AccountDialog* d = self.get()) {
                if (AudioManager* audio = d->m_audio.get()) {
                    audio->PlayReward();
                }
                d->BurstCoins();
            }
        });
    }
    if (engine::GameObject* part = TopPart.get()) {
        engine::Sequence s = engine::Sequence::Create();
        s.SetLink(gameObject());
        m_opening.push_back(s);
        s.AppendInterval(0.24f);
        s.Append(engine::DoScale(part->transform(), 1.1f, 0.32f).SetEase(engine::Ease::OutSine));
        // The light comes on at the peak of the pop, after 0.24 + 0.32 = 0.56 seconds, before the
        // part settles back to its size.
        s.AppendCallback([self] {
            if (AccountDialog* d = self.get(); d != nullptr && d->TopLight) {
                d->TopLight->SetActive(true);
            }
        });
        s.Append(engine::DoScale(part->transform(), 1.0f, 0.12f).SetEase(engine::Ease::InQuad));
    }
    if (engine::GameObject* part = HornPart.get()) {
        engine::Sequence s = engine::Sequence::Create();
        s.SetLink(gameObject());
        m_opening.push_back(s);
        s.AppendInterval(0.4f);
        s.Append(engine::DoScale(part->transform(), 1.1f, 0.24f).SetEase(engine::Ease::OutSine));
        s.Append(engine::DoScale(part->transform(), 1.0f, 0.12f).SetEase(engine::Ease::InQuad));
    }
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        engine::GameObject* star = Stars[i].get();
        if (star == nullptr) {
            // The delay is taken from the index, so a missing star leaves its pause and the later
            // stars still come at their own times.
            continue;
        }
        // The sparkle is optional. It is held by a handle because the callbacks use it only after
        // this method has returned.
        engine::Ref<engine::GameObject> glint = star->FindChild("Sparkle");
        engine::Sequence pop = engine::Sequence::Create();
        pop.SetLink(gameObject());
        m_opening.push_back(pop);
        pop.AppendInterval(kFirstStarSeconds + kStarGapSeconds * static_cast<float>(i));
        pop.AppendCallback([glint] {
            if (engine::GameObject* g = glint.get()) {
                g->transform().SetLocalScale(0.4f);
                g->SetActive(true);
            }
        });
        pop.Append(engine::DoScale(star->transform(), kStarPopScale, kStarGrowSeconds)
                       .SetEase(engine::Ease::OutBack));
        if (engine::GameObject* g = glint.get()) {
            // Joined rather than appended, so the sparkle grows along with the star and not after
            // it.
            pop.Join(engine::DoScale(g->transform(), 1.4f, kSparkleSeconds));
        }
        pop.Append(engine::DoScale(star->transform(), 1.0f, kStarSettleSeconds)
                       .SetEase(engine::Ease::InQuad));
        pop.AppendCallback([glint] {
            if (engine::GameObject* g = glint.get()) {
                g->SetActive(false);
            }
        });
    }
    // This sequence is added to m_opening last, so when FinishOpening completes them in order, the
    // other parts already stand when its callback runs.
    engine::Sequence s = engine::Sequence::Create();
    s.SetLink(gameObject());
    m_opening.push_back(s);
    s.AppendInterval(0.84f);
    if (engine::GameObject* images = TopImages.get()) {
        s.Append(engine::DoLocalMoveY(images->transform(), kTopImagesEnd, 0.28f));
    } else {
        // The same 0.28 seconds as the move, so the dialog becomes ready at the same time without
        // the images.
        s.AppendInterval(0.28f);
    }
    s.AppendCallback([self, next = std::move(next)] {
        if (self.get() == nullptr) {
            return;
        }
        if (next) {
            // With a next step the dialog isn't ready yet: that step starts the bar, and
            // ReachedTarget sets m_ready at its end.
            next();
        } else {
            self->m_ready = true;
        }
    });
}

// Shows the bar at from and only stores to, in m_sliderValue and m_sliderText, for the routine to
// reach. For 2, 3 and 10 it shows "2/10" at 0.2 and heads for "3/10" at 0.3. The span is a divisor
// and must not be 0.
void AccountDialog::SetBar(int from, int to, int span) {
    const float s = static_cast<float>(span);
    if (engine::Image* bar = m_currentSlider.get()) {
        bar->SetFillAmount(static_cast<float>(from) / s);
    }
    SetText(m_currentSliderText, std::to_string(from) + "/" + std::to_string(span));
    m_sliderValue = static_cast<float>(to) / s;
    m_sliderText = std::to_string(to) + "/" + std::to_string(span);
}

// Settles a normal level. The bar counts the levels within the current ten, and each tenth level
// is a gift level.
void AccountDialog::SetLevelInfo(int level) {
    InitDialogShow();
    DataManager& data = *m_data;
    m_isLevelOrTheme = 0;
    m_levelId = level;
    m_isGetGift = data.GetLevelIsGetGiftLevel(level);
    m_difficulty = data.GetLevelDifficultyNormal();
    SetText(LevelFinish.level, "Level " + std::to_string(level));
    SetText(TitleText, "Level Complete");
    m_GoldNumber = data.GetOwedLevelGold(m_difficulty, 0, 0);
    SetText(LevelFinish.gold, Plus(m_GoldNumber));
    // Must match the amount OnVideoButtonClick asks for. With 30 gold the buttons promise 30 or
    // 60; the 60 takes the place of the 30 and is not added to it.
    SetText(LevelFinish.video, Plus(2 * m_GoldNumber));
    // The level Next plays: after the last one the levels start again from the first.
    int next = level + 1;
    data.GetCurrentNormalLevel(next);
    SetText(LevelFinish.next, "Level " + std::to_string(next));
    ShowPanel(LevelFinish);
    m_wayOn = LoadGame;

    int last = 0;
    // Level 23 counts from 20, so k is 3. Level 30 would start a new ten by plain division, so it
    // counts from 20 as well: k is 10, and the bar goes from 9 to a full 10.
    if (level % 10 != 0) {
        last = (level / 10) * 10;
    } else {
        m_isGiftLevel = true;
        last = level - 10;
    }
    const int k = level - last;
    SetBar(k - 1, k, 10);
    engine::Ref<AccountDialog> self = this;
    ShowDiaLog([self] {
        if (AccountDialog* d = self.get()) {
            // The routine is kept so that FinishOpening can stop it before it ends.
            d->m_slider = d->StartRoutine(d->SliderAddMove());
        }
    });
}

// Settles a level of a theme. The difficulty and theme come from the data manager, and the bar
// runs from the last chest passed to the next one.
void AccountDialog::SetThemesInfo(int level) {
    InitDialogShow();
    DataManager& data = *m_data;
    m_levelId = level;
    m_isLevelOrTheme = 1;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int themeId = 1;
    int current = 1;
    // On success the three arguments are filled in. Otherwise Easy and theme 1 stand in, and with
    // a level count of 0 the level is not taken for the theme's last.
    const bool playingTheme = data.GetCurrentThemeLevel(difficulty, themeId, current);
    if (playingTheme) {
        m_difficulty = difficulty;
        m_themeId = themeId;
    } else {
        m_difficulty = LevelDifficulty::Easy;
        m_themeId = 1;
    }
    SetText(ThemesFinish.level, "Level " + std::to_string(level));
    SetText(TitleText, "Sentence Collected");
    m_GoldNumber = data.GetOwedLevelGold(m_difficulty, m_themeId, level);
    SetText(ThemesFinish.gold, Plus(m_GoldNumber));
    SetText(ThemesFinish.video, Plus(2 * m_GoldNumber));
    // Theme ids start at 1, but the level count is asked for by an index from 0, hence the - 1.
    const int levelCount = playingTheme ? data.GetThemeLevelCount(m_difficulty, m_themeId - 1) : 0;
    // After a theme's last level there is no next one to name or to play.
    m_lastThemeLevel = levelCount > 0 && level >= levelCount;
    SetText(ThemesFinish.next,
            m_lastThemeLevel ? "Continue" : "Level " + std::to_string(level + 1));
    ShowPanel(ThemesFinish);
    m_wayOn = m_lastThemeLevel ? LoadThemeMap : LoadGame;

    // Each entry is the level at which a chest is reached, in rising order. With chests at 5, 12
    // and 20, level 8 falls to the chest at 12: index 1, and the bar goes from 2 to 3 out of 7.
    // Level 12 fills that bar to 7 of 7 and is a gift level.
    const std::vector<int> chests = data.GetThemesTreasureInfo(m_difficulty, m_themeId);
    int last = 0;
    bool found = false;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        if (last < level && level <= chests[i]) {
            m_themeIndex = static_cast<int>(i);
            m_isGiftLevel = level == chests[i];
            m_isGetGift = data.GetThemeIsGetTreasure(m_difficulty, m_themeId, m_themeIndex);
            SetBar(level - last - 1, level - last, chests[i] - last);
            found = true;
            break;
        }
        last = chests[i];
    }
    if (!found) {
        // A level past every chest: a full bar with nothing to hand out.
        SetBar(1, 1, 1);
    }
    engine::Ref<AccountDialog> self = this;
    ShowDiaLog([self] {
        if (AccountDialog* d = self.get()) {
            d->m_slider = d->StartRoutine(d->SliderAddMove());
        }
    });
}

void AccountDialog::SetInfiniteInfo() {
    InitDialogShow();
    DataManager& data = *m_data;
    m_difficulty = data.GetInfiniteDifficulty();
    SetText(InfiniteFinish.level, "Infinite");
    SetText(TitleText, "Level Complete");
    m_GoldNumber = data.GetOwedLevelGold(m_difficulty, 0, 0);
    SetText(InfiniteFinish.gold, Plus(m_GoldNumber));
    SetText(InfiniteFinish.video, Plus(2 * m_GoldNumber));
    SetText(InfiniteFinish.next, "Continue");
    ShowPanel(InfiniteFinish);
    m_wayOn = LoadGame;
    // There is no bar here, so without a next step the dialog is ready as soon as the opening
    // ends.
    ShowDiaLog(nullptr);
}

// Takes the time in seconds that the puzzle took. Like the infinite mode it has no bar and no
// gift.
void AccountDialog::SetChallengeInfo(int time) {
    InitDialogShow();
    DataManager& data = *m_data;
    m_difficulty = data.GetChallengeLevelInfo().m_difficulty;
    SetText(CTimeText, FormatTwoTime(time));
    SetText(TitleText, "Puzzle Solved");
    // The finish has drawn the gold already (and used the day's reward) unless the dialog
    // opens on its own.
    if (const std::optional<int> gold = data.GetOwedChallengeGold(m_difficulty)) {
        m_GoldNumber = *gold;
        SetText(ChallengeFinish.gold, Plus(m_GoldNumber));
        SetText(ChallengeFinish.video, Plus(2 * m_GoldNumber));
    } else {
        // With no gold left to give, the panel shows 0 and the video offers a fixed amount, since
        // twice 0 would be nothing. OnVideoButtonClick reads this flag to ask for the same amount.
        m_usedChallenge = true;
        m_GoldNumber = 0;
        SetText(ChallengeFinish.gold, Plus(0));
        SetText(ChallengeFinish.video, Plus(kUsedChallengeVideoGold));
    }
    // The "+ 0" beside a video's "+ 100" says why.
    if (engine::GameObject* note = ChallengeGoldNote.get()) {
        note->SetActive(m_usedChallenge);
    }
    SetText(ChallengeFinish.next, "Continue");
    ShowPanel(ChallengeFinish);
    // After a challenge the way on leads home, rather than into the same puzzle again.
    m_wayOn = LoadHome;
    ShowDiaLog(nullptr);
}

// Moves the bar by kBarStep at a time, with a wait between steps, and keeps no count of its own:
// each step starts from the fill the bar has now. It ends in ReachedTarget, also when there is no
// bar, so the dialog can't be left unready.
engine::Routine AccountDialog::SliderAddMove() {
    engine::Image* bar = m_currentSlider.get();
    // Under reduced motion the bar stands at its end at once.
    if (bar != nullptr && !engine().reducedMotion()) {
        while (true) {
            // The minimum keeps the last step from going past the target.
            const float value = std::min(m_sliderValue, bar->fillAmount() + kBarStep);
            bar->SetFillAmount(value);
            if (value >= m_sliderValue - kBarEpsilon) {
                break;
            }
            co_await engine::Wait(kBarStepSeconds);
            // The bar may have been destroyed during the wait, so it is fetched again before it is
            // used.
            bar = m_currentSlider.get();
            if (bar == nullptr) {
                break;
            }
        }
    }
    ReachedTarget();
}

// Puts the bar at its exact end and deals with the gift. Both the routine and FinishOpening come
// here; the check of m_ready makes sure a gift is handed out once only.
void AccountDialog::ReachedTarget() {
    if (m_ready) {
        return;
    }
    if (engine::Image* bar = m_currentSlider.get()) {
        bar->SetFillAmount(m_sliderValue);
    }
    SetText(m_currentSliderText, m_sliderText);
    // A gift collected earlier is only shown open. One that is due now and not yet collected goes
    // through HandOutGift, which opens the picture itself.
    if (m_isGetGift) {
        OpenGiftImage();
    }
    if (m_isGiftLevel && !m_isGetGift) {
        HandOutGift();
    }
    m_ready = true;
}

void AccountDialog::OpenGiftImage() {
    if (engine::Image* image = m_currentGiftImage.get()) {
        image->SetSprite(TOpenGiftSprite);
        // The open gift's sprite may differ in size from the closed one, so the size is taken
        // after the sprite is set.
        image->SetNativeSize();
    }
}

// Opens the reward dialog for the gift and records it as collected only in that dialog's callback.
// Until then a level's gift stays owed.
void AccountDialog::HandOutGift() {
    DataManager& data = *m_data;
    const std::string gift = data.GetAwardGiftInfo();
    const bool theme = m_isLevelOrTheme == 1;
    // A Normal gift not collected before a kill would come again only when the levels wrap:
    // it is owed until collected, and the home screen offers it again. A theme's chest stays
    // on the theme map until taken.
    if (!theme) {
        data.OweLevelGift(m_levelId, gift);
    }
    OpenGiftImage();
    TemplateManager& templates = *m_templates;
    // If no dialog comes up, nothing is marked as collected, and a level's gift has already been
    // noted as owed.
    RewardDialog* dialog = templates.RewardDialogTemplate.Instantiate();
    if (dialog == nullptr) {
        engine::Debug::LogWarning("----AccountDialog: no reward dialog for the gift " + gift +
                                  "----");
        return;
    }
    engine::Ref<RewardDialog> shown = dialog;
    // The callback may run when this dialog is gone, so it takes copies of what identifies the
    // gift and does not touch the dialog's members.
    const LevelDifficulty difficulty = m_difficulty;
    const int themeId = m_themeId;
    const int index = m_themeIndex;
    const int level = m_levelId;
    dialog->SetRewardDialogShow(
        gift,
        [shown, data = m_data, theme, difficulty, themeId, index, level] {
            if (RewardDialog* d = shown.get()) {
                d->Hide();
            }
            DataManager& progress = *data;
            if (theme) {
                progress.SetThemeIsGetTreasure(difficulty, themeId, index, true);
            } else {
                // The level is marked before the debt is cleared, so at no point between the two
                // is the gift neither collected nor owed.
                progress.SetLevelIsGetGiftLevel(level, true);
                progress.SettleOwedGift();
            }
        },
        theme, 0);
}

// Spawns the coin effect on the gold label of the panel being shown, which it finds as the active
// one, and stops after that. With no gold, as after a used challenge, there is no burst.
void AccountDialog::BurstCoins() {
    const TemplateManager* templates = m_templates.get();
    if (m_GoldNumber <= 0 || templates == nullptr || !templates->EffectCoin5.valid()) {
        return;
    }
    for (const SettlementPanel* panel : Panels()) {
        if (engine::Text* t = panel->gold.get();
            t != nullptr && t->gameObject().activeInHierarchy()) {
            engine::Instantiate(templates->EffectCoin5, &t->gameObject());
            return;
        }
    }
}

// Jumps to the end of the opening and of the bar, so that the next press counts. It is called only
// while the dialog isn't ready.
void AccountDialog::FinishOpening() {
    // Completing the last step starts the bar (or makes the panel ready); the bar then stops
    // where it would end.
    const std::vector<engine::Sequence> opening = std::move(m_opening);
    m_opening.clear();
    for (engine::Sequence s : opening) {
        // Killing with true completes the sequence, so its callbacks still run. The loop goes over
        // a local list, which leaves m_opening free for them.
        s.Kill(true);
    }
    // This check has to follow the loop, because completing the last sequence is what may start
    // the bar.
    if (m_slider.id() != 0) {
        StopRoutine(m_slider);
        ReachedTarget();
    }
    m_ready = true;
}

// The first press during the opening only completes it; a press once the dialog is ready pays and
// leaves.
void AccountDialog::OnNextButtonClick() {
    if (m_paid) {
        return;
    }
    if (!m_ready) {
        FinishOpening();
        return;
    }
    // Set before the ad is shown, so a second press while it is up can't settle the gold again.
    m_paid = true;
    m_data->SettleLevelGold(m_GoldNumber);
    m_ads->ShowInterstitialFor(m_advertRule, m_wayOn);
}

// Goes over all four panels, not just the shown one. The button is reached as the parent of its
// amount label, and a panel without that label is skipped.
void AccountDialog::ShowVideoButtonUsed() {
    for (const SettlementPanel* panel : Panels()) {
        const engine::Text* label = panel->video.get();
        engine::GameObject* button = label != nullptr ? label->gameObject().parent() : nullptr;
        if (button == nullptr) {
            continue;
        }
        kit::SetButtonKind(*button, kit::ButtonKind::Gray);
        if (auto* click = button->GetComponent<engine::Button>()) {
            click->SetInteractable(false);
        }
    }
}

// One try per dialog: m_isWatchVideo stays set even if no video plays, but Next remains usable and
// then pays the base gold.
void AccountDialog::OnVideoButtonClick() {
    if (m_paid || m_isWatchVideo) {
        return;
    }
    if (!m_ready) {
        FinishOpening();
        return;
    }
    m_isWatchVideo = true;
    ShowVideoButtonUsed();
    // What the video button shows; the base gold stays what the panel shows,
    // for Next or Continue when no video plays.
    const int amount = m_usedChallenge ? kUsedChallengeVideoGold : 2 * m_GoldNumber;
    // The reward leads where Next and Continue lead.
    std::function<void()> wayOn = m_wayOn;
    // The callback may come after the dialog is gone. It therefore owns the data reference and a
    // copy of the way on, and needs the dialog only to mark it as paid.
    engine::Ref<AccountDialog> self = this;
    m_ads->ShowRewardAds(AdPlacements::kDouble, static_cast<int>(GoodsType::Coin), amount,
                         [self, data = m_data, wayOn] {
                             // The video's reward, which the reward
                             // dialog has just paid in the same save,
                             // replaces the base gold.
                             data->SettleLevelGold(0);
                             if (AccountDialog* d = self.get()) {
                                 // Blocks Next from settling the base gold on top of the video's
                                 // reward.
                                 d->m_paid = true;
                             }
                             if (wayOn) {
                                 wayOn();
                             }
                         });
}
