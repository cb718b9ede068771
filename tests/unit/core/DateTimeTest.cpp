/*
 * Checks the date and time span types: ticks counted from year 1, calendar fields, strict text
 * parsing, truncating day counts and conversion between UTC and local time. Dates go in as parts
 * or text, become ticks, and are read back from these. The clock tests replace the shared clock,
 * and the zone test replaces the process's TZ variable, so the fixture and ZoneScope put both back
 * for the tests that follow.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace wg {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
    // The test clock is static state; left in place it would feed a fixed time to later tests in
    // the same process.
    void TearDown() override { DateTime::ResetClock(); }
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // MaxTicks is the last tick of the last second, so the start of that second lies
    // TicksPerSecond - 1 below it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(),
              DateTime::MaxTicks - (TimeSpan::TicksPerSecond - 1));
    // A known value: 2024-02-29 12:34:56 is 63844806896 seconds after year 1.
    EXPECT_EQ(DateTime(2024, 2, 29, 12, 34, 56).Ticks(), 638'448'068'960'000'000);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
}

TEST_F(DateTimeTest, CalendarFieldsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // Century years are the traps: 1600 and 2000 divide by 400 and have a 29 February, while 1900
    // and 2100 do not.
    const Case cases[] = {{1, 1, 1, 0, 0, 0},      {1600, 2, 29, 1, 2, 3},     {1900, 2, 28, 23, 59, 59},
                          {1970, 1, 1, 0, 0, 0},   {1999, 12, 31, 23, 59, 59}, {2000, 2, 29, 12, 0, 0},
                          {2023, 3, 26, 2, 30, 0}, {2100, 3, 1, 0, 0, 1},      {9999, 12, 31, 23, 59, 59}};
    for (const Case& c : cases) {
        const DateTime date(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // Rebuilding from the bare ticks makes the fields below come from the calendar arithmetic,
        // not from the numbers passed in.
        const DateTime back = DateTime::FromTicks(date.Ticks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
    }
    // Consecutive days are one day of ticks apart across month, year and leap edges.
    EXPECT_EQ((DateTime(2000, 3, 1) - DateTime(2000, 2, 28)).Days(), 2);
    EXPECT_EQ((DateTime(1900, 3, 1) - DateTime(1900, 2, 28)).Days(), 1);
    // 2024 has a 29 February, hence 366 days and not 365.
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).Days(), 366);
}

TEST_F(DateTimeTest, ImpossibleDatesAreRefused) {
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(2024, 4, 31, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24, 0, 0));
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29, 23, 59, 59));
    // The constructor has no empty result to return as FromParts does, so it throws for the same
    // impossible date.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST_F(DateTimeTest, FormatAndStrictParse) {
    const DateTime date(2024, 3, 7, 5, 4, 9);
    EXPECT_EQ(date.ToString(), "2024-03-07 05:04:09");
    const auto parsed = DateTime::Parse("2024-03-07 05:04:09", DateTimeKind::Utc);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, date);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);

    // Parsing accepts one fixed layout with nothing before or after it. The entry with "+3" has
    // the right length and would pass a number reader that allows signs; others have the right
    // shape but a day, hour, minute, second or year out of range.
    const char* refused[] = {
        "",
        "0",
        "2024-03-07",
        "2024-03-07 05:04",
        "2024-03-07T05:04:09",
        "2024-3-07 05:04:09",
        " 2024-03-07 05:04:09",
        "2024-03-07 05:04:09 ",
        "2024-03-07 05:04:09Z",
        "2024-02-30 00:00:00",
        "2024-03-07 24:00:00",
        "2024-03-07 23:60:00",
        "2024-03-07 23:59:60",
        "0000-01-01 00:00:00",
        "2024-+3-07 05:04:09",
        "07.03.2024 05:04:09",
        "3/7/2024 5:04:09 AM",
    };
    for (const char* text : refused) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
}

TEST_F(DateTimeTest, DaysTruncateTowardZeroBothWays) {
    const DateTime start(2024, 1, 10, 12, 0, 0);
    struct Case {
        TimeSpan later;
        int days;
    };
    // Rounding down would give -1 for -23 hours and -2 for -25; truncation gives 0 and -1,
    // mirroring the positive cases.
    const Case cases[] = {
        {TimeSpan::FromHours(23), 0},   {TimeSpan::FromHours(25), 1}, {TimeSpan::FromHours(-23), 0},
        {TimeSpan::FromHours(-25), -1}, {TimeSpan::FromDays(10), 10}, {-TimeSpan::FromDays(10), -10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(((start + c.later) - start).Days(), c.days);
    }
    const TimeSpan span = DateTime(2024, 1, 1, 0, 2, 30) - DateTime(2024, 1, 1);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 150.0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 150.0 / 86400.0);
    // -1500 ms is -1.5 seconds, which also truncates toward zero.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1500).Seconds(), -1);
}

TEST_F(DateTimeTest, TestClockDrivesNowAndLocalTime) {
    // 22:30 UTC plus three hours is 01:30 on the next day, so the local date must roll over as
    // well.
    DateTime::SetClockForTesting(DateTime(2024, 5, 1, 22, 30, 0), TimeSpan::FromHours(3));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-05-01 22:30:00");
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().ToString(), "2024-05-02 01:30:00");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());

    DateTime::AdvanceClockForTesting(TimeSpan::FromMinutes(10));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-05-01 22:40:00");
}

TEST_F(DateTimeTest, SystemClockIsNearTheCLibrarysTime) {
    // Reading the C clock before and after brackets the value, so a second that ticks over in
    // between cannot fail the test.
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::UtcNow();
    const std::time_t after = std::time(nullptr);
    const std::int64_t seconds = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
}

// Runs with the process's time zone set to `zone`, restoring it afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The value is copied into a string because the pointer from getenv may not survive the
        // setenv that follows.
        if (const char* old = std::getenv("TZ")) _saved = old;
        setenv("TZ", zone, 1);
        // The C library takes up the changed TZ here; the destructor needs the same call after
        // restoring it.
        tzset();
    }
    ~ZoneScope() {
        if (_saved) {
            setenv("TZ", _saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Holds no value when TZ was not set, in which case the destructor removes the variable.
    std::optional<std::string> _saved;
};

TEST_F(DateTimeTest, LocalTimeFollowsTheSystemZoneAndItsSummerTime) {
    // A POSIX rule, in which -1 means one hour ahead of UTC. Summer time adds another hour from
    // the last Sunday of March to the last Sunday of October, so noon UTC is 13:00 in January and
    // 14:00 in July.
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime().ToString(), "2024-01-15 13:00:00");
    EXPECT_EQ(summer.ToLocalTime().ToString(), "2024-07-15 14:00:00");
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local).ToUniversalTime(), summer);
    // Across midnight: a late UTC evening is the next local day.
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 30, 0, DateTimeKind::Utc).ToLocalTime().ToString(),
              "2025-01-01 00:30:00");
}

}  // namespace
}  // namespace wg
