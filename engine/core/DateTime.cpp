/*
 * Converts between tick counts and calendar fields, and between UTC and local time. Calendar work
 * goes through a day number relative to 1970, shifted by kDaysTo0001 to match ticks that start at
 * year 1. Public values are built through FromParts, which rejects bad fields, or FromTicks, which
 * clamps. A mutex-guarded test clock, when active, replaces both the system time and the zone
 * offset.
 */
#include "engine/core/DateTime.h"

#include <ctime>
#include <mutex>
#include <stdexcept>

namespace wg {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the very end: 2024-02-29 belongs to
    // year 2023 here and gets day-of-year 365.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to make the 400-year era
    // round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Counted from March 1 as day 0; January 1 gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

// Inverse of DaysFromCivil: splits the day number into era, year of era and day of a March-based
// year, then moves January and February to the next calendar year.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before dividing by 365. For the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

// Works out to -719162, the day number of 0001-01-01 counted from 1970.
constexpr std::int64_t kDaysTo0001 = DaysFromCivil(1, 1, 1);

constexpr bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Expects ticks of zero or more, as the plain division would round a negative value up to the
// wrong day.
Civil CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay + kDaysTo0001);
}

struct TestClock {
    std::mutex mutex;
    bool active = false;
    std::int64_t utcTicks = 0;
    TimeSpan localOffset;
};

TestClock& Clock() {
    static TestClock clock;
    return clock;
}

// Rounds toward negative infinity: one tick before 1970 must fall in second -1, while plain
// division would put it in second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset of local time from UTC at the UTC instant given, in the system's zone
// (or the test clock's fixed offset).
TimeSpan LocalOffsetAtUtc(std::int64_t utcTicks) {
    {
        // The lock lives only in this block, so it is released before the system's zone lookup.
        TestClock& clock = Clock();
        std::lock_guard lock(clock.mutex);
        if (clock.active) return clock.localOffset;
    }
    const std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // A failed conversion yields a zero offset, leaving local time equal to UTC.
    if (localtime_r(&t, &local) == nullptr) return {};
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

// Offset in force at a local wall-clock time; ambiguous and skipped hours
// resolve as the C library's mktime does.
TimeSpan LocalOffsetAtLocal(std::int64_t localTicks) {
    {
        TestClock& clock = Clock();
        std::lock_guard lock(clock.mutex);
        if (clock.active) return clock.localOffset;
    }
    const Civil civil = CivilOf(localTicks);
    std::tm local{};
    local.tm_year = civil.year - 1900;
    local.tm_mon = static_cast<int>(civil.month) - 1;
    local.tm_mday = static_cast<int>(civil.day);
    local.tm_hour = static_cast<int>(localTicks / TimeSpan::TicksPerHour % 24);
    local.tm_min = static_cast<int>(localTicks / TimeSpan::TicksPerMinute % 60);
    local.tm_sec = static_cast<int>(localTicks / TimeSpan::TicksPerSecond % 60);
    // -1 makes mktime work out for itself whether daylight saving applies; it then fills in
    // tm_gmtoff, which is read below.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return {};
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

// The caller must make sure pos + count lies within text. Signs and spaces are refused, and out is
// left untouched on failure.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// Writes digits from the right, so 7 with width 2 becomes "07". Needs a value of zero or more and
// a width of at most 8, the buffer's size; digits beyond the width are dropped.
void AppendPadded(std::string& out, int value, int width) {
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buffer, static_cast<std::size_t>(width));
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // Must follow the month check, since DaysInMonth indexes its table by month.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDaysTo0001;
    const std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::optional<DateTime> made = FromParts(year, month, day, hour, minute, second, kind);
    // Same checks as FromParts, but a bad date becomes an exception instead of an empty result.
    if (!made) throw std::out_of_range("DateTime: no such date or time");
    *this = *made;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0) ticks = 0;
    if (ticks > MaxTicks) ticks = MaxTicks;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    {
        TestClock& clock = Clock();
        std::lock_guard lock(clock.mutex);
        // These ticks came from a DateTime or through FromTicks, so they are already in range.
        if (clock.active) return DateTime(clock.utcTicks, DateTimeKind::Utc);
    }
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    // One tick is 100 ns, hence the nanoseconds are divided by 100.
    const std::int64_t ticks =
        UnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100;
    return FromTicks(ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return CivilOf(_ticks).year;
}
int DateTime::Month() const {
    return static_cast<int>(CivilOf(_ticks).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilOf(_ticks).day);
}

// The offset is looked up by the UTC instant, whereas ToUniversalTime has to look it up by
// wall-clock time. With an offset of +2 hours, 10:00 UTC becomes 12:00 local, and the result is
// clamped at the ends of the range.
DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return FromTicks(_ticks + LocalOffsetAtUtc(_ticks).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return FromTicks(_ticks - LocalOffsetAtLocal(_ticks).Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    const Civil civil = CivilOf(_ticks);
    std::string out;
    out.reserve(19);
    AppendPadded(out, civil.year, 4);
    out += '-';
    AppendPadded(out, static_cast<int>(civil.month), 2);
    out += '-';
    AppendPadded(out, static_cast<int>(civil.day), 2);
    out += ' ';
    AppendPadded(out, Hour(), 2);
    out += ':';
    AppendPadded(out, Minute(), 2);
    out += ':';
    AppendPadded(out, Second(), 2);
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    // The exact length is checked first, which keeps every fixed index below within the text.
    if (text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second)) {
        return std::nullopt;
    }
    // Digits alone don't make a date: "2023-02-29 00:00:00" gets this far and is refused by
    // FromParts.
    return FromParts(year, month, day, hour, minute, second, kind);
}

// Only the ticks of utcNow are used; its kind is ignored.
void DateTime::SetClockForTesting(DateTime utcNow, TimeSpan localOffset) {
    TestClock& clock = Clock();
    std::lock_guard lock(clock.mutex);
    clock.active = true;
    clock.utcTicks = utcNow._ticks;
    clock.localOffset = localOffset;
}

void DateTime::AdvanceClockForTesting(TimeSpan span) {
    TestClock& clock = Clock();
    std::lock_guard lock(clock.mutex);
    // A negative span moves the clock back, and FromTicks keeps it within the valid range.
    clock.utcTicks = FromTicks(clock.utcTicks + span.Ticks())._ticks;
}

void DateTime::ResetClock() {
    TestClock& clock = Clock();
    std::lock_guard lock(clock.mutex);
    // The stored time and offset stay behind but are ignored by UtcNow and the offset lookups
    // while inactive; SetClockForTesting overwrites both.
    clock.active = false;
}

}  // namespace wg
