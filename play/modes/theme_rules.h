#pragma once

#include "data/search_config.h"
#include "play/modes/mode_rules.h"

// Theme levels: a board generated from the level's words, whose finish collects the level's
// sentence into the book; only an open theme is played. Adverts from a theme's level 4.
class ThemeRules : public ModeRules {
  public:
    static constexpr ModeType kMode = ModeType::Theme;
    static constexpr const char* kOption = "theme";

    ModeType mode() const override { return kMode; }
    LevelChoice CurrentChoice(const DataManager& data) const override;
    void Remember(const LevelChoice& choice, DataManager& data) const override;
    void Enter(const LevelRequest& request, DataManager& data) const override;
    BoardSource Choose(const LevelChoice& choice, LevelStores& stores, Level& level) const override;
    std::string SaveKey(const Level& level) const override;
    bool CollectsSentence() const override { return true; }
    std::string Title(const Level& level, const ContentCatalogue& content) const override;
    // The level among the theme's levels over the theme's name (the sentence shows the words).
    Whereabouts Place(const Level& level, const ContentCatalogue& content, int found,
                      int words) const override;
    AdRule Adverts(const Level& level, const PlayerProgress& progress) const override;
    void RecordAtLastWord(const Level& level, LevelStores& stores) const override;
    SettlementEntry Settle(const Level& level, LevelStores& stores, int seconds) const override;
    std::optional<LevelChoice> NextChoice(const Level& level) const override;
    std::string BackScene() const override { return kThemeScene; }

    static constexpr int kAdvertThreshold = 4;
    // A theme level's board holds at most this many of its words.
    static constexpr int kMostWords = SearchConfig::kThemeBoardWords;
};
