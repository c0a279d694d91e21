/*
 * Keeps one row per mode and finds it by mode or by option word with a linear scan. Enter and
 * ModeRules::For start from the same scan and then build a rules object through the row's make
 * function.
 */
#include "play/modes/mode_table.h"

#include "data/data_manager.h"
#include "play/modes/challenge_rules.h"
#include "play/modes/infinite_rules.h"
#include "play/modes/normal_rules.h"
#include "play/modes/theme_rules.h"

const std::vector<ModeRecord>& ModeTable::All() {
    // Built once, on the first call, and never changed, so the row pointers that Find and
    // FindOption return stay valid.
    static const std::vector<ModeRecord> table = {
        Row<NormalRules>(),
        Row<ThemeRules>(),
        Row<InfiniteRules>(),
        Row<ChallengeRules>(),
    };
    return table;
}

const ModeRecord* ModeTable::Find(ModeType mode) {
    for (const ModeRecord& row : All()) {
        if (row.mode == mode) {
            return &row;
        }
    }
    return nullptr;
}

const ModeRecord* ModeTable::FindOption(std::string_view option) {
    for (const ModeRecord& row : All()) {
        if (option == row.option) {
            return &row;
        }
    }
    return nullptr;
}

std::string ModeTable::OptionList() {
    std::string list;
    for (const ModeRecord& row : All()) {
        list += list.empty() ? "" : ", ";
        list += row.option;
    }
    return list;
}

bool ModeTable::Enter(ModeType mode, const LevelRequest& request, DataManager& data) {
    const ModeRecord* row = Find(mode);
    // Checked before anything is written: an unknown mode leaves data untouched.
    if (row == nullptr) {
        return false;
    }
    data.SetCurrentModeType(mode);
    row->make()->Enter(request, data);
    return true;
}

std::unique_ptr<ModeRules> ModeRules::For(ModeType mode) {
    const ModeRecord* row = ModeTable::Find(mode);
    // The fallback is the first row, so NormalRules has to stay at the front of the table.
    return row != nullptr ? row->make() : ModeTable::All().front().make();
}
