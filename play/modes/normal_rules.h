#pragma once

#include "play/modes/mode_rules.h"

// Normal levels: played in order from the content, each board saved until the level has
// advanced; adverts from level 21.
class NormalRules : public ModeRules {
  public:
    static constexpr ModeType kMode = ModeType::Normal;
    static constexpr const char* kOption = "normal";

    ModeType mode() const override { return kMode; }
    LevelChoice CurrentChoice(const DataManager& data) const override;
    void Remember(const LevelChoice& choice, DataManager& data) const override;
    void Enter(const LevelRequest& request, DataManager& data) const override;
    BoardSource Choose(const LevelChoice& choice, LevelStores& stores, Level& level) const override;
    std::string SaveKey(const Level& level) const override;
    bool SizedByDifficulty() const override { return true; }
    bool ShowsLevelNumber() const override { return true; }
    // The level's number over the running count (a long word list shows nine words at a time).
    Whereabouts Place(const Level& level, const ContentCatalogue& content, int found,
                      int words) const override;
    AdRule Adverts(const Level& level, const PlayerProgress& progress) const override;
    SettlementEntry Settle(const Level& level, LevelStores& stores, int seconds) const override;
    void PassOver(const Level& level, LevelStores& stores) const override;

    static constexpr int kAdvertThreshold = 21;
};
