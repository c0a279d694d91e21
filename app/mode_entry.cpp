#include "app/mode_entry.h"

#include "app/app_options.h"
#include "data/data_manager.h"
#include "platform/engine/local_clock.h"

void ModeEntry::Apply(DataManager& data, const AppOptions& options) {
    const auto difficulty = [&options](LevelDifficulty fallback) {
        return ParseDifficulty(options.difficulty).value_or(fallback);
    };
    const int level = options.level > 0 ? options.level : 1;
    if (options.mode == "normal") {
        data.SetCurrentModeType(ModeType::Normal);
        if (options.level > 0) {
            data.SetCurrentNormalLevel(options.level);
        }
    } else if (options.mode == "theme") {
        data.SetCurrentModeType(ModeType::Theme);
        data.SetCurrentThemeLevel(difficulty(LevelDifficulty::Easy),
                                  options.theme > 0 ? options.theme : 1, level);
    } else if (options.mode == "infinite") {
        data.SetCurrentModeType(ModeType::Infinite);
        data.SetInfiniteDifficulty(difficulty(LevelDifficulty::Easy));
    } else if (options.mode == "challenge") {
        data.SetCurrentModeType(ModeType::Challenge);
        data.SetChallengeLevelInfo(difficulty(LevelDifficulty::Medium),
                                   options.level > 0 ? options.level : 0);
        // The day's puzzle as the home screen offers it: the day rolls over first, as it does
        // whenever the home scene starts, so both agree (and the home screen does not roll the
        // same day over again). A puzzle asked for becomes that day's puzzle.
        data.RollChallengeDay(engine::LocalClock::CurrentNow());
        if (options.level > 0) {
            data.progress().SetChallengeIndex(options.level);
        }
    }
}
