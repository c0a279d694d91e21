#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/session/level_clock.h"
#include "play/title/title_part_base.h"

// The title part of the Normal, Infinite and Challenge modes: the level's
// words, at most nine at a time. A found word gives its slot to the first
// word still waiting, or is struck through when none waits; a waiting word
// found before its turn stops waiting. Whatever the order of the finds, the
// words shown to find are the first nine not found, in board order, so a
// resumed board lists the same ones to find and as many struck ones. For a
// timed level it also shows the clock the level session counts.
class NormalTitlePart : public TitlePartBase {
  public:
    // Set with the template: one word entry (its child "Text" shows the word,
    // "Text/ImgLine" strikes it through, hidden at first), and the object the
    // entries are made under.
    engine::Template m_wordItem;
    engine::Ref<engine::GameObject> WordList;
    // The countdown ring; its parent is the whole countdown display.
    engine::Ref<engine::Image> m_imgLoading;
    engine::Sprite m_redLoading;                  // the ring for the last third of the time
    engine::Sprite m_greenLoading;                // the ring at the start
    engine::Ref<engine::Text> ChallengeTimeText;  // the seconds left, as m:ss
    // The seconds' ink, and theirs in the last seconds.
    engine::Color ClockInk;
    engine::Color ClockWarningInk;

    std::vector<std::string> m_listLeft;  // words neither shown nor found, in board order
    // Words found while they waited, in board order: once nothing is left to
    // find, freed slots show them struck through.
    std::vector<std::string> m_listFoundLeft;
    std::vector<engine::Ref<engine::GameObject>> m_listText;  // entries shown
    bool m_bLoading = false;                                  // the clock shown last was running
    int m_shownSecond = -1;                                   // the seconds shown last

    static constexpr std::size_t kSlotCount = 9;
    // A word taking a freed slot grows into it from this scale.
    static constexpr float kPopFrom = 0.5f;
    static constexpr float kPopSeconds = 0.3f;
    // The last seconds of a countdown: each one pulses the seconds (from this scale back), in
    // the warning ink, and ticks.
    static constexpr int kWarningSeconds = 10;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseSeconds = 0.35f;

    // Fills the list (words found before are collected at once).
    void SetUI(const std::string& sTitle, const std::string& sSentence, const std::string& sWord,
               const std::string& sStatus);
    // A word of the level was found.
    void CollectWord(const std::string& sWord) override;
    // Shows a timed level's clock: the countdown appears with the first reading, and the ring
    // and the seconds follow the time left. Readings of a level without a clock change
    // nothing. True when the reading begins one of the last seconds of a running clock, for
    // the scene to tick.
    bool ShowClock(const ClockReading& clock);
    // The player's pause: a dialog that hides the board; the clock waits until it closes.
    void Pause();

    static constexpr const char* kPauseDialog = "PauseDialog";

  private:
    void InitWords();
    static bool IsStruck(engine::GameObject& entry);
    static void Strike(engine::GameObject& entry);
    // The entry shows `word` from now on, growing into its slot.
    void ShowInSlot(engine::GameObject& entry, const std::string& word);
};
