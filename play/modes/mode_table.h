#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/mode_type.h"
#include "play/modes/mode_rules.h"

class DataManager;

// One mode as the game offers it: its number, the word --mode takes for it and its rules.
struct ModeRecord {
    ModeType mode;
    const char* option;
    std::unique_ptr<ModeRules> (*make)();
};

// Every mode the game has, in one list: the game scene, the --mode option and the tests ask
// it rather than naming the modes one by one. A mode is its rules class and one row here.
class ModeTable {
  public:
    // In the order of the modes' numbers.
    static const std::vector<ModeRecord>& All();
    static const ModeRecord* Find(ModeType mode);
    static const ModeRecord* FindOption(std::string_view option);
    // The option words of every mode, as "normal, theme, ...".
    static std::string OptionList();
    // Makes `mode` the run's mode and leaves in `data` the level `request` names, as the
    // mode's screen does before it opens the game scene. False for a mode the table lacks.
    static bool Enter(ModeType mode, const LevelRequest& request, DataManager& data);

  private:
    template <class Rules>
    static ModeRecord Row() {
        return {Rules::kMode, Rules::kOption,
                []() -> std::unique_ptr<ModeRules> { return std::make_unique<Rules>(); }};
    }
};
