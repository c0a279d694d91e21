// The statistics page: the figures read from a stored history (the month's calendar laid out
// from Monday with its solved days, times as minutes and seconds), and the page opened over
// the game showing them where the player reads them, closed by its button or the return key.
#include <memory>
#include <string>
#include <vector>

#include "data/play_statistics.h"
#include "platform/engine/local_clock.h"
#include "platform/prefs/memory_store.h"
#include "screens/dialogs/statistics/statistics_dialog_view.h"
#include "screens/dialogs/statistics/statistics_figures.h"
#include "screens/shell/template_manager.h"
#include "tests/play/scene/play_fixture.h"

namespace {

using L = LevelDifficulty;

// The time is fixed at noon, so only the date matters to the callers. The parse result is
// dereferenced unchecked, so the date must be a well-formed year-month-day string with two-digit
// month and day.
engine::LocalDateTime Day(const char* date) {
    return *engine::LocalDateTime::Parse(std::string(date) + "T12:00:00");
}

// A history: levels of three modes, words, props, two Challenge times on Medium, and the
// Challenge solved on the 2nd to the 4th of January, then the 6th (the 5th skipped).
void RecordHistory(PlayStatistics& stats) {
    // Each call adds one to a single mode and difficulty pair, so these three become the 3 in the
    // Easy column of the Normal row.
    for (int i = 0; i < 3; ++i) {
        stats.RecordLevel(ModeType::Normal, L::Easy);
    }
    stats.RecordLevel(ModeType::Theme, L::Medium);
    stats.RecordLevel(ModeType::Challenge, L::Pro);
    for (int i = 0; i < 12; ++i) {
        stats.RecordWord();
    }
    stats.RecordProp(GoodsType::Hint);
    stats.RecordProp(GoodsType::Hint);
    stats.RecordProp(GoodsType::Magic);
    // The two times give different figures for best and average: the best is 65 seconds, or 1:05,
    // and the average is (65 + 125) / 2 = 95 seconds, or 1:35.
    stats.RecordChallengeTime(L::Medium, 65);
    stats.RecordChallengeTime(L::Medium, 125);
    // The gap splits the days into a run of three and a run of one, so the longest and the current
    // streak can't be mistaken for each other.
    for (const char* day : {"2027-01-02", "2027-01-03", "2027-01-04", "2027-01-06"}) {
        stats.RecordChallengeDay(Day(day));
    }
}

TEST(StatisticsFiguresTest, AStoredHistoryReadsAsThePageShowsIt) {
    engine::MemoryStore store;
    PlayStatistics stats(store);
    RecordHistory(stats);
    // Today is the last solved day, so the run that holds the 6th is still the current one.
    const StatisticsFigures f = StatisticsFigures::Read(stats, Day("2027-01-06"));

    // A fatal check, because the rows are indexed below. The columns run Easy, Medium, Hard, Pro;
    // row 2 belongs to a mode the history never touches and must still be present, filled with
    // zeros.
    ASSERT_EQ(f.levels.size(), 4u);
    EXPECT_EQ(f.levels[0].name, "Normal");
    EXPECT_EQ(f.levels[0].levels, (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_EQ(f.levels[1].levels, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(f.levels[2].levels, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(f.levels[3].levels, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(f.words, 12);
    EXPECT_EQ(f.hints, 2);
    EXPECT_EQ(f.reminds, 0);
    EXPECT_EQ(f.magics, 1);
    ASSERT_EQ(f.times.size(), 3u) << "Medium, Hard and Pro: there is no Easy Challenge";
    EXPECT_EQ(f.times[0].best, "1:05");
    EXPECT_EQ(f.times[0].average, "1:35");
    // Row 1 is Hard, which has no recorded time and so reads as a dash rather than 0:00.
    EXPECT_EQ(f.times[1].best, "-");
    EXPECT_EQ(f.currentStreak, 1) << "the skipped 5th ended the first run";
    EXPECT_EQ(f.longestStreak, 3);

    // January 2027 begins on a Friday: four empty places first, five weeks in all.
    EXPECT_EQ(f.month.title, "January 2027");
    EXPECT_EQ(f.month.today, 6);
    // Four empty places plus 31 days make 35, so the last place, index 34, holds the 31st and
    // nothing follows it.
    ASSERT_EQ(f.month.days.size(), 35u);
    EXPECT_EQ(std::vector<int>(f.month.days.begin(), f.month.days.begin() + 6),
              (std::vector<int>{0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(f.month.days[34], 31);
    std::vector<int> solved;
    // The solved flags run parallel to the days, empty places included, so one index serves both
    // and the flag's position gives back the day number.
    for (std::size_t i = 0; i < f.month.days.size(); ++i) {
        if (f.month.solved[i]) {
            solved.push_back(f.month.days[i]);
        }
    }
    EXPECT_EQ(solved, (std::vector<int>{2, 3, 4, 6}));
}

TEST(StatisticsFiguresTest, MonthsOfEveryShapeFillWholeWeeksFromMonday) {
    const struct {
        const char* today;
        std::size_t leading;  // empty places before the 1st
        int length;
    } cases[] = {
        {"2027-02-10", 0, 28},  // a Monday the 1st: no empty place, four weeks exactly
        {"2028-02-29", 1, 29},  // a leap February
        {"2027-08-31", 6, 31},  // a Sunday the 1st: six weeks
        {"2026-12-31", 1, 31},  // the year's last day
    };
    // An empty store is enough, since the layout under test depends only on the date passed in;
    // all the cases can share it.
    engine::MemoryStore store;
    const PlayStatistics stats(store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        const StatisticsFigures::Month m = StatisticsFigures::Read(stats, Day(c.today)).month;
        ASSERT_EQ(m.days.size() % 7, 0u);
        // This must hold before the next lines index the first day and step an iterator past the
        // empty places.
        ASSERT_GT(m.days.size(), c.leading);
        EXPECT_EQ(m.days[c.leading], 1);
        EXPECT_EQ(std::count(m.days.begin(), m.days.begin() + static_cast<long>(c.leading), 0),
                  static_cast<long>(c.leading));
        EXPECT_EQ(*std::max_element(m.days.begin(), m.days.end()), c.length);
        // Fewer than seven places may remain after the last day. August 2027 uses 6 + 31 = 37
        // places and is filled up to 42, leaving 5; February 2027 uses exactly 28 and leaves none.
        EXPECT_LT(m.days.size() - (c.leading + static_cast<std::size_t>(c.length)), 7u)
            << "no empty week at the end";
    }
}

TEST(StatisticsFiguresTest, TimesReadAsMinutesAndTwoDigitSeconds) {
    // Zero and negative values both count as no time. The others cover the padded seconds, the
    // step from 59 to 60, and two-digit minutes: 754 = 12 * 60 + 34.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "-"}, {-5, "-"}, {1, "0:01"}, {59, "0:59"}, {60, "1:00"}, {754, "12:34"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StatisticsFigures::TimeText(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(StatisticsFigures::Days(1), "1 day");
    EXPECT_EQ(StatisticsFigures::Days(4), "4 days");
}

// The trailing slash lets the paths below be appended directly.
constexpr const char* kPanel = "StatisticsDialog/Panel/";

class StatisticsPage : public PlayTest {
  protected:
    // Both tests call Start first, so that the game is running beneath the page. The wait gives
    // the page time to open before anything is looked up in it.
    void Open() {
        TemplateManager::instance->StatisticsDialogTemplate.InstantiateObject(nullptr);
        Wait(0.4f);
    }
    static std::string At(const std::string& path) { return TextAt(kPanel + path); }
};

TEST_F(StatisticsPage, ShowsTheStoredFiguresInTheirPlaces) {
    Data().SetCurrentNormalLevel(1);
    RecordHistory(Data().stats());
    // The calendar and the current streak depend on today's date, so the clock is set before the
    // page opens; with the machine's own date, the month title and "Now 1 day" would not match.
    engine->SetLocalClock(
        std::make_unique<engine::SetLocalClock>(Day("2027-01-06"), engine->clock()));
    Start();
    Open();
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"Levels/Normal/Easy", "3"},        {"Levels/Normal/Medium", "0"},
        {"Levels/Theme/Medium", "1"},       {"Levels/Challenge/Pro", "1"},
        {"Levels/Difficulty/Hard", "Hard"}, {"Counts/Totals/Words", "12"},
        {"Counts/Totals/Hints", "2"},       {"Counts/Totals/Reminds", "0"},
        {"Counts/Totals/Magics", "1"},      {"Times/Medium/Best", "1:05"},
        {"Times/Medium/Average", "1:35"},   {"Times/Pro/Best", "-"},
        {"Calendar/Current", "Now 1 day"},  {"Calendar/Longest", "Longest 3 days"},
        {"Calendar/Month", "January 2027"}, {"Calendar/Days/Day31/Text", "31"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(At(c.path), c.text) << c.path;
    }
    for (int day : {2, 3, 4, 6}) {
        EXPECT_NE(Find(std::string(kPanel) + "Calendar/Days/Day" + std::to_string(day) + "/Solved"),
                  nullptr)
            << day;
    }
    // An unsolved day has no Solved object at all. The three days are the one before the first
    // run, the skipped one, and the one after today.
    for (int day : {1, 5, 7}) {
        EXPECT_EQ(Find(std::string(kPanel) + "Calendar/Days/Day" + std::to_string(day) + "/Solved"),
                  nullptr)
            << day;
    }
}

TEST_F(StatisticsPage, ItsCloseButtonAndTheReturnKeyShutIt) {
    Data().SetCurrentNormalLevel(1);
    Start();
    Open();
    EXPECT_EQ(At("Levels/Normal/Easy"), "0") << "a fresh data folder counts nothing";
    EXPECT_EQ(At("Calendar/Current"), "Now 0 days");
    Press(std::string(kPanel) + "BtClose");
    Wait(0.4f);
    EXPECT_EQ(Find("StatisticsDialog"), nullptr);

    // The first page is gone by now, so this opens a new one and the key is tested separately from
    // the button.
    Open();
    Key("Escape");
    Wait(0.4f);
    EXPECT_EQ(Find("StatisticsDialog"), nullptr);
    EXPECT_EQ(engine->scenes().activeScene(), "GameScene")
        << "the key closed the page and went no further";
}

}  // namespace
