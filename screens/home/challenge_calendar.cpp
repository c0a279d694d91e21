/*
 * Countdown arithmetic and unlock levels for the daily challenge, worked out from the arguments
 * alone with no stored state.
 */
#include "screens/home/challenge_calendar.h"

#include "screens/kit/texts.h"

long long ChallengeCalendar::SecondsToNextDay(const engine::LocalDateTime& now) {
    // At exactly midnight this gives 86400, not 0, so a fresh countdown starts at 24:00:00.
    return now.Midnight().PlusSeconds(86400).Seconds() - now.Seconds();
}

std::string ChallengeCalendar::GetRemainTimeString(long long n) {
    return n > 9 ? std::to_string(n) : "0" + std::to_string(n);
}

std::string ChallengeCalendar::CountdownText(long long remainSeconds) {
    const long long s = remainSeconds < 0 ? 0 : remainSeconds;
    // Hours are not wrapped at 24; 3725 seconds gives 1, 62 % 60 = 2 and 5, so 01:02:05.
    return kit::Tr("choose.challenge.countdown", {{"time", GetRemainTimeString(s / 3600) + ":" +
                                                               GetRemainTimeString(s / 60 % 60) +
                                                               ":" + GetRemainTimeString(s % 60)}});
}

int ChallengeCalendar::UnlockLevel(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Pro:
            return 50;
        case LevelDifficulty::Hard:
            return 20;
        default:
            return 1;
    }
}
