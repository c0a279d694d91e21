#pragma once

#include "play/modes/mode_rules.h"

// Infinite levels: the content's boards of the chosen difficulty in turn, none saved; the gold
// is owed from the last word. Adverts from the fourth level played.
class InfiniteRules : public ModeRules {
  public:
    static constexpr ModeType kMode = ModeType::Infinite;
    static constexpr const char* kOption = "infinite";

    ModeType mode() const override { return kMode; }
    LevelChoice CurrentChoice(const DataManager& data) const override;
    void Remember(const LevelChoice& choice, DataManager& data) const override;
    void Enter(const LevelRequest& request, DataManager& data) const override;
    BoardSource Choose(const LevelChoice& choice, LevelStores& stores, Level& level) const override;
    AdRule Adverts(const Level& level, const PlayerProgress& progress) const override;
    void RecordAtLastWord(const Level& level, LevelStores& stores) const override;
    SettlementEntry Settle(const Level& level, LevelStores& stores, int seconds) const override;

    static constexpr int kAdvertThreshold = 4;
};
