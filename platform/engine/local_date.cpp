/*
 * Converts between calendar fields, fixed-width text and a count of days since 1970-01-01.
 * Arithmetic goes through that count: PlusSeconds flattens the fields to seconds, splits the sum
 * into a day and a second of that day, and FromDayNumber rebuilds the fields. Parse checks ranges,
 * while the conversions trust the fields they are given.
 */
#include "platform/engine/local_date.h"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Floor division, so that days before 1970 fall on the right side.
long long FloorDiv(long long a, long long b) {
    // C++ division truncates toward zero, so -1 / 86400 gives 0; the correction makes it -1, the
    // day before the epoch.
    long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Reads exactly `width` digits at `at`.
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& out) {
    if (at + width > text.size()) {
        return false;
    }
    // from_chars alone would accept a minus sign or stop early at a non-digit and still report
    // success.
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const char* first = text.data() + at;
    return std::from_chars(first, first + width, out).ec == std::errc{};
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    LocalDateTime t;
    if (!Digits(text, 0, 4, t.year) || !Digits(text, 5, 2, t.month) || !Digits(text, 8, 2, t.day) ||
        !Digits(text, 11, 2, t.hour) || !Digits(text, 14, 2, t.minute) ||
        !Digits(text, 17, 2, t.second)) {
        return std::nullopt;
    }
    // The month is checked first because DaysInMonth indexes its table with it. Digits admits no
    // sign, so the time fields need no lower bound.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string LocalDateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

// The civil-calendar day count in eras of 400 years (146097 days each), with
// the year taken to start on 1 March so that the leap day ends it.
long long LocalDateTime::DayNumber() const {
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = FloorDiv(y, 400);
    const long long yearOfEra = y - era * 400;
    // March counts as 0 and February as 11. The next line turns that into days before the month:
    // April, m = 1, gives 155 / 5 = 31.
    const long long m = month > 2 ? month - 3 : month + 9;
    const long long dayOfYear = (153 * m + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count at 1970-01-01: era 4 gives 584388 and the day of the era is 135080, so
    // the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

LocalDateTime LocalDateTime::FromDayNumber(long long dayNumber, int secondOfDay) {
    const long long z = dayNumber + 719468;
    const long long era = FloorDiv(z, 146097);
    const long long dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. On an era's last day, 146096, this is 145999 / 365
    // = 399; without the final term it would be 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = secondOfDay / 3600;
    t.minute = secondOfDay / 60 % 60;
    t.second = secondOfDay % 60;
    return t;
}

LocalDateTime LocalDateTime::PlusSeconds(long long seconds) const {
    const long long total = Seconds() + seconds;
    const long long days = FloorDiv(total, 86400);
    // Flooring keeps the remainder within 0 to 86399: one second before the epoch is day -1,
    // second 86399.
    return FromDayNumber(days, static_cast<int>(total - days * 86400));
}

}  // namespace engine
