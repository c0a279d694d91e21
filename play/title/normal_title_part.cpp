#include "play/title/normal_title_part.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween.h"
#include "play/title/word_flow_layout.h"
#include "screens/kit/dialog.h"
#include "screens/kit/kit.h"

namespace {

// Below this share of the time left the ring turns red.
constexpr float kRedShare = 1.0f / 3.0f;

void SetWordText(engine::GameObject& entry, const std::string& word) {
    if (auto* label = entry.FindChild("Text"); label != nullptr) {
        if (auto* text = label->GetComponent<engine::Text>(); text != nullptr) {
            text->SetText(word);
        }
    }
}

}  // namespace

void NormalTitlePart::SetUI(const std::string& sTitle, const std::string& sSentence,
                            const std::string& sWord, const std::string& sStatus) {
    TitlePartBase::SetUI(sTitle, sSentence, sWord, sStatus);
    InitWords();
}

void NormalTitlePart::InitWords() {
    m_listLeft = m_listWord;
    auto* parent = WordList.get();
    if (parent != nullptr && m_wordItem.valid()) {
        for (std::size_t i = 0; i < kSlotCount && i < m_listWord.size(); ++i) {
            engine::GameObject& entry = engine::Instantiate(m_wordItem, parent);
            entry.SetActive(true);
            SetWordText(entry, m_listWord[i]);
            entry.SetName(m_listWord[i]);
            m_listText.emplace_back(entry);
            // The word now has a slot; it leaves the waiting words (the first
            // of its spelling, should the list hold it twice).
            auto left = std::find(m_listLeft.begin(), m_listLeft.end(), m_listWord[i]);
            if (left != m_listLeft.end()) {
                m_listLeft.erase(left);
            }
        }
    }
    for (std::size_t i = 0; i < m_listWordStatus.size() && i < m_listWord.size(); ++i) {
        if (m_listWordStatus[i] == 1) {
            CollectWord(m_listWord[i]);
        }
    }
    if (parent != nullptr) {
        if (auto* layout = parent->GetComponent<WordFlowLayout>(); layout != nullptr) {
            layout->Apply();
        }
    }
}

void NormalTitlePart::CollectWord(const std::string& sWord) {
    auto shown = std::find_if(m_listText.begin(), m_listText.end(), [&](const auto& entry) {
        return entry && entry->name() == sWord && !IsStruck(*entry);
    });
    if (shown == m_listText.end()) {
        // Found before its turn: it stops waiting, so that no freed slot ever
        // shows it as one still to find.
        auto waiting = std::find(m_listLeft.begin(), m_listLeft.end(), sWord);
        if (waiting != m_listLeft.end()) {
            m_listLeft.erase(waiting);
            m_listFoundLeft.push_back(sWord);
        }
        return;
    }
    engine::GameObject& entry = **shown;
    if (!m_listLeft.empty()) {
        ShowInSlot(entry, m_listLeft.front());
        m_listLeft.erase(m_listLeft.begin());
        return;
    }
    // Nothing left to find waits. A word found while it waited takes the slot
    // struck through, so the player sees it listed as found; a resumed board,
    // which collects its found words in board order, shows the same.
    if (!m_listFoundLeft.empty()) {
        ShowInSlot(entry, m_listFoundLeft.front());
        m_listFoundLeft.erase(m_listFoundLeft.begin());
    }
    Strike(entry);
}

bool NormalTitlePart::IsStruck(engine::GameObject& entry) {
    auto* strike = entry.FindChild("Text/ImgLine");
    return strike != nullptr && strike->activeSelf();
}

void NormalTitlePart::Strike(engine::GameObject& entry) {
    if (auto* strike = entry.FindChild("Text/ImgLine"); strike != nullptr) {
        strike->SetActive(true);
    }
}

void NormalTitlePart::ShowInSlot(engine::GameObject& entry, const std::string& word) {
    SetWordText(entry, word);
    entry.SetName(word);
    // The new word pops into the freed slot.
    entry.transform().SetLocalScale(kPopFrom);
    engine::DoScale(entry.transform(), 1, kPopSeconds).SetEase(engine::Ease::OutBack);
}

bool NormalTitlePart::ShowClock(const ClockReading& clock) {
    if (!clock.timed()) {
        return false;
    }
    m_bLoading = clock.running;
    const float left = clock.left();
    // The ring moves with the seconds shown beside it, one step a second, so
    // that a still board costs one frame a second and not every frame.
    const float shownSeconds = std::ceil(left);
    if (auto* ring = m_imgLoading.get()) {
        if (auto* display = ring->gameObject().parent(); display != nullptr) {
            display->SetActive(true);
        }
        const float remaining = shownSeconds / clock.limit;
        ring->SetFillAmount(remaining);
        if (remaining < kRedShare && ring->sprite().name == m_greenLoading.name) {
            ring->SetSprite(m_redLoading);
        }
    }
    const int seconds = static_cast<int>(shownSeconds);
    const bool newSecond = seconds != m_shownSecond;
    m_shownSecond = seconds;
    const bool warning = seconds <= kWarningSeconds;
    const bool tick = newSecond && warning && clock.running && seconds > 0;
    if (auto* text = ChallengeTimeText.get()) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
        text->SetText(buffer);
        text->SetColor(warning ? ClockWarningInk : ClockInk);
        if (tick) {
            text->transform().SetLocalScale(kPulseScale);
            engine::DoScale(text->transform(), 1, kPulseSeconds).SetEase(engine::Ease::OutQuad);
        }
    }
    if (clock.running) {
        // The next frame that changes anything comes when the shown second does.
        const float scale = engine().clock().timeScale;
        if (scale > 0) {
            engine().RequestFrameWithin((left - (shownSeconds - 1)) / scale);
        }
    }
    return tick;
}

void NormalTitlePart::Pause() {
    if (!m_bLoading || !kit::Dialog::OpenDialogs().empty()) {
        return;
    }
    // Opaque, so that a paused board cannot be studied; an open dialog holds the clock.
    kit::Dialog& dialog = kit::Dialog::Open(kPauseDialog, {560, 380});
    dialog.HideBelow();
    engine::GameObject& panel = dialog.panel();
    kit::Label(panel, "Title", "Paused", kit::Style::Heading).At(kit::Anchor::Top, {0, -44});
    kit::Label(panel, "Text", "The clock waits for you.", kit::Style::Body)
        .Size({480, 48})
        .At(kit::Anchor::Top, {0, -130});
    engine::Ref<kit::Dialog> self = &dialog;
    kit::Button(panel, "BtGoOn", "Go on", kit::ButtonKind::Primary, {360, 96}, "icon/play")
        .At(kit::Anchor::Bottom, {0, 44})
        .OnClick([self] {
            if (auto* d = self.get()) {
                d->Close();
            }
        });
}
