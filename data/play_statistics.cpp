/*
 * Counts game events in the key-value store and answers the statistics page from the same
 * counters. A plain count goes through Add, which reads the old value, adds to it and saves; the
 * getters build the same key and read it through Count, where a missing key gives 0. The challenge
 * streak stands apart: RecordChallengeDay writes the last day, the run, the longest run and the
 * month's calendar bits in one batch, and CurrentStreak and IsSolvedDay work their answers out
 * from those without writing.
 */
#include "data/play_statistics.h"

#include <string>

#include "data/stored_range.h"
#include "platform/engine/local_date.h"
#include "platform/prefs/key_value_store.h"

namespace {

std::string LevelKey(ModeType mode, LevelDifficulty difficulty) {
    return "stats" + ToString(mode) + ToString(difficulty) + "levels";
}

// The key holds the enum's number, so renumbering GoodsType would hand one prop's count to
// another.
std::string PropKey(GoodsType prop) {
    return "statsprop" + std::to_string(static_cast<int>(prop));
}

std::string TimeKey(LevelDifficulty difficulty, const char* what) {
    return "statschallenge" + ToString(difficulty) + what;
}

// One key a month, a bit a day: the calendar reads a month at once.
std::string MonthKey(const engine::LocalDateTime& day) {
    // March 2024 gives 202403: the month takes the last two digits, so no two months share a key.
    return "statsdays" + std::to_string(day.year * 100 + day.month);
}

constexpr const char* kWords = "statswords";
// The day number of the last day solved, and the streak up to it.
constexpr const char* kLastDay = "statslastday";
constexpr const char* kRun = "statsrun";
constexpr const char* kLongest = "statslongest";

}  // namespace

PlayStatistics::PlayStatistics(engine::KeyValueStore& store) : store_(store) {}

int PlayStatistics::Count(const char* key) const {
    return StoredRange{}.Read(store_, key, 0);
}

void PlayStatistics::Add(const char* key, int change) {
    store_.SetInt(key, StoredRange::SaturatingAdd(Count(key), change));
    store_.Save();
}

void PlayStatistics::RecordLevel(ModeType mode, LevelDifficulty difficulty) {
    Add(LevelKey(mode, difficulty).c_str(), 1);
}

void PlayStatistics::RecordWord() {
    Add(kWords, 1);
}

void PlayStatistics::RecordProp(GoodsType prop) {
    Add(PropKey(prop).c_str(), 1);
}

void PlayStatistics::RecordChallengeDay(const engine::LocalDateTime& day) {
    const long long number = day.DayNumber();
    const bool any = store_.HasKey(kLastDay);
    const long long last = store_.GetInt(kLastDay, 0);
    // Without a stored day, last is just the default 0, so it counts only when the key exists. A
    // repeated or earlier day leaves here, before its calendar bit is set.
    if (any && number <= last) {
        return;
    }
    engine::KeyValueStore::WriteBatch together(store_);
    // With day 100 last and a run of 4, day 101 gives 5 and day 103 gives 1.
    const int run = any && number == last + 1 ? StoredRange::SaturatingAdd(Count(kRun), 1) : 1;
    store_.SetInt(kLastDay, static_cast<int>(number));
    store_.SetInt(kRun, run);
    if (run > Count(kLongest)) {
        store_.SetInt(kLongest, run);
    }
    const std::string month = MonthKey(day);
    // Day 1 is bit 0 and day 31 is bit 30, so a month fits a 32-bit int without touching the sign;
    // day 3 adds 4. The or keeps the days already marked.
    store_.SetInt(month, store_.GetInt(month, 0) | (1 << (day.day - 1)));
    store_.Save();
}

void PlayStatistics::RecordChallengeTime(LevelDifficulty difficulty, int seconds) {
    if (seconds < 1) {
        return;
    }
    engine::KeyValueStore::WriteBatch together(store_);
    const std::string best = TimeKey(difficulty, "best");
    // 0 stands for no best time yet; without that test no time could ever be below it.
    if (BestTime(difficulty) == 0 || seconds < BestTime(difficulty)) {
        store_.SetInt(best, seconds);
    }
    // Times of 30 and 50 seconds leave a total of 80 and a timed count of 2, from which
    // AverageTime gets 40.
    Add(TimeKey(difficulty, "total").c_str(), seconds);
    Add(TimeKey(difficulty, "timed").c_str(), 1);
}

int PlayStatistics::LevelsFinished(ModeType mode, LevelDifficulty difficulty) const {
    return Count(LevelKey(mode, difficulty).c_str());
}

int PlayStatistics::WordsFound() const {
    return Count(kWords);
}

int PlayStatistics::PropsUsed(GoodsType prop) const {
    return Count(PropKey(prop).c_str());
}

int PlayStatistics::BestTime(LevelDifficulty difficulty) const {
    return Count(TimeKey(difficulty, "best").c_str());
}

int PlayStatistics::AverageTime(LevelDifficulty difficulty) const {
    const int timed = Count(TimeKey(difficulty, "timed").c_str());
    return timed > 0 ? Count(TimeKey(difficulty, "total").c_str()) / timed : 0;
}

// With day 100 last solved, day 101 still shows the run and day 102 shows 0. The stored run stays
// as it is until RecordChallengeDay replaces it.
int PlayStatistics::CurrentStreak(const engine::LocalDateTime& today) const {
    if (!store_.HasKey(kLastDay)) {
        return 0;
    }
    // A clock set back shows the streak as it stands; a day passed unsolved ends it.
    return today.DayNumber() <= store_.GetInt(kLastDay, 0) + 1LL ? Count(kRun) : 0;
}

int PlayStatistics::LongestStreak() const {
    return Count(kLongest);
}

bool PlayStatistics::IsSolvedDay(const engine::LocalDateTime& day) const {
    return (store_.GetInt(MonthKey(day), 0) >> (day.day - 1) & 1) != 0;
}
