#pragma once

#include "play/modes/mode_rules.h"

// The daily challenge: the day's puzzle at the chosen difficulty, played against the clock and
// not saved; the day's reward is owed (and used) at the last word. Adverts only once they are
// on; the way on leads home.
class ChallengeRules : public ModeRules {
  public:
    static constexpr ModeType kMode = ModeType::Challenge;
    static constexpr const char* kOption = "challenge";

    ModeType mode() const override { return kMode; }
    LevelChoice CurrentChoice(const DataManager& data) const override;
    void Remember(const LevelChoice& choice, DataManager& data) const override;
    void Enter(const LevelRequest& request, DataManager& data) const override;
    BoardSource Choose(const LevelChoice& choice, LevelStores& stores, Level& level) const override;
    std::string Title(const Level& level, const ContentCatalogue& content) const override;
    float TimeLimit() const override { return kSeconds; }
    AdRule Adverts(const Level& level, const PlayerProgress& progress) const override;
    void RecordAtLastWord(const Level& level, LevelStores& stores) const override;
    SettlementEntry Settle(const Level& level, LevelStores& stores, int seconds) const override;
    std::string NextScene() const override { return kHomeScene; }

    // The time a day's puzzle may take.
    static constexpr float kSeconds = 120;
};
