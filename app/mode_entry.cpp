/*
 * Finds the mode the options name and enters it with their difficulty, theme and level; an unknown
 * name leaves the data untouched.
 */
#include "app/mode_entry.h"

#include "app/app_options.h"
#include "data/data_manager.h"
#include "play/modes/mode_table.h"

void ModeEntry::Apply(DataManager& data, const AppOptions& options) {
    const ModeRecord* mode = ModeTable::FindOption(options.mode);
    if (mode == nullptr) {
        return;
    }
    ModeTable::Enter(mode->mode,
                     {ParseDifficulty(options.difficulty), options.theme, options.level}, data);
}
