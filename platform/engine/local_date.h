#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day on the device's local clock, to the second.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Reads "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T); none for any
    // other text or for a date or time that does not exist.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // The date and time of a day number (days since 1970-01-01) and a second
    // of that day (0 to 86399).
    static LocalDateTime FromDayNumber(long long dayNumber, int secondOfDay = 0);

    // "YYYY-MM-DDTHH:MM:SS", which Parse reads back.
    std::string ToString() const;
    // Days since 1970-01-01 (negative before it).
    long long DayNumber() const;
    int SecondOfDay() const { return hour * 3600 + minute * 60 + second; }
    // Seconds since 1970-01-01 00:00:00 on the same clock.
    long long Seconds() const { return DayNumber() * 86400 + SecondOfDay(); }
    // The same day at 00:00:00.
    LocalDateTime Midnight() const { return FromDayNumber(DayNumber()); }
    // Later (or, for a negative count, earlier) by that many seconds.
    LocalDateTime PlusSeconds(long long seconds) const;

    // The last moment the text form holds (four-digit years).
    static LocalDateTime Latest() { return {9999, 12, 31, 23, 59, 59}; }

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace engine
