// Calendar dates and Julian Days, both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "astro/calendar.h"
#include "astro/texts.h"
#include "astro_fixture.h"

namespace {

// Checks the conversions between calendar dates and Julian Days in both directions, using known
// dates, a reference fixture and extreme input. The formatting calls leave their result in global
// texts, so a test must convert first and read date_time_text or time_text before the next
// conversion. This helper does both steps and returns a copy, which lets one expectation compare
// two dates.
std::string date_text(double jd)
{
    format_julian_date(jd);
    return date_time_text;
}

}  // namespace

TEST(AstroCalendar, DateTextExamples)
{
    struct {
        double jd;
        const char *text;
        const char *time;
    } cases[] = {
        {2451290.5, "Thu 22 Apr 99  0:00", " 0:00"},
        {2451545.0, "Sat  1 Jan 00 12:00", "12:00"},
        {2415020.0, "Sun 31 Dec 99 12:00", "12:00"},
        {0.0, "Mon  1 Jan 4713 B.C. 12:00", "12:00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(date_text(c.jd), c.text) << "jd " << c.jd;
        EXPECT_STREQ(time_text, c.time) << "jd " << c.jd;   // the time part stays there
    }
}

// Julian Days start at noon, so day 1.5 gives a whole number and midnight gives a half. Doubles
// hold both exactly, which allows comparison without a tolerance. Year -4713 stands for 4713 B.C.
TEST(AstroCalendar, JulianDayExamplesAreExact)
{
    EXPECT_EQ(julian_day_from_date(2000, 1, 1.5), 2451545.0);
    EXPECT_EQ(julian_day_from_date(-4713, 1, 1.5), 0.0);
    EXPECT_EQ(julian_day_from_date(1999, 4, 22.0), 2451290.5);
    EXPECT_EQ(julian_day_from_date(1899, 12, 31.5), 2415020.0);
}

TEST(AstroCalendar, GregorianSwitch)
{
    double oct4 = julian_day_from_date(1582, 10, 4.0);
    double oct15 = julian_day_from_date(1582, 10, 15.0);
    // Oct 4 is the last Julian-calendar day, 2299159.5, and Oct 15 the first Gregorian one,
    // 2299160.5, so the ten dates between them take up no time.
    EXPECT_EQ(oct15 - oct4, 1.0);
    EXPECT_EQ(date_text(oct4), "Thu  4 Oct 82  0:00");
    EXPECT_EQ(date_text(oct15), "Fri 15 Oct 82  0:00");
    // The skipped days are taken as Julian-calendar dates.
    EXPECT_EQ(julian_day_from_date(1582, 10, 14.0), julian_day_from_date(1582, 10, 24.0));
}

TEST(AstroCalendar, BeforeChristNoYearZero)
{
    double bc = julian_day_from_date(-1, 12, 31.0);
    double ad = julian_day_from_date(1, 1, 1.0);
    // Year -1 is followed directly by year 1; counting a year 0 would put about a year between
    // these two days.
    EXPECT_EQ(ad - bc, 1.0);
    EXPECT_EQ(date_text(bc), "Fri 31 Dec 1 B.C.  0:00");
    EXPECT_EQ(date_text(ad), "Sat  1 Jan 01  0:00");
}

TEST(AstroCalendar, TimeTextTruncates)
{
    // 59 seconds past noon still shows 12:00, and one second before noon shows 11:59, so the
    // minutes are cut and not rounded.
    EXPECT_EQ(date_text(2451545.0 + 59.0 / 86400.0), "Sat  1 Jan 00 12:00");
    EXPECT_EQ(date_text(2451545.0 - 1.0 / 86400.0), "Sat  1 Jan 00 11:59");
}

// Both directions against ERFA (Gregorian dates) and PyEphem (Julian
// calendar, B.C. years): exact, as the arithmetic is integer.
TEST(AstroCalendar, ReferenceDatesBothWays)
{
    auto rows = read_astro_fixture("calendar.txt");
    // Stops the test when the fixture yields too few rows; with an empty one the loop would check
    // nothing and pass.
    ASSERT_GE(rows.size(), 100u);
    for (const auto &r : rows) {
        int year = static_cast<int>(r[0]), month = static_cast<int>(r[1]);
        double day = r[2], jd = r[3];
        EXPECT_NEAR(julian_day_from_date(year, month, day), jd, 1e-6)
            << year << "-" << month << "-" << day;
        int d, m, y;
        double hours;
        julian_day_to_date_parts(jd, &d, &m, &y, &hours);
        int historical_year = y;
        // The year part comes back positive for B.C. dates and only the text tells the era, so the
        // sign is restored here: 4713 with "B.C." becomes -4713, as in the fixture.
        if (std::strstr(date_time_text, "B.C.")) historical_year = -y;
        EXPECT_EQ(historical_year, year) << jd;
        EXPECT_EQ(m, month) << jd;
        EXPECT_EQ(d, static_cast<int>(day)) << jd;
        // The fraction of the fixture's day holds the time: day 1.5 must give day 1 and 12 hours.
        EXPECT_NEAR(hours, (day - static_cast<int>(day)) * 24.0, 1e-6) << jd;
    }
}

TEST(AstroCalendar, DatePartsFourDigitYear)
{
    int d, m, y;
    double hours;
    // A quarter day after noon is 18:00. The text made by this call has the year in four digits,
    // where format_julian_date shows "00".
    julian_day_to_date_parts(2451545.25, &d, &m, &y, &hours);
    EXPECT_STREQ(date_time_text, "Sat  1 Jan 2000 18:00");
    EXPECT_EQ(d, 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(y, 2000);
    EXPECT_DOUBLE_EQ(hours, 18.0);
    julian_day_to_date_parts(0.0, &d, &m, &y, &hours);
    EXPECT_STREQ(date_time_text, "Mon  1 Jan 4713 B.C. 12:00");
    EXPECT_EQ(y, 4713);
}

TEST(AstroCalendar, WeekdayRunsOnEveryDay)
{
    const char *names[7] = {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"};
    // Day 2451545 is a Saturday, so the names start there, and 14 days take the weekday through
    // its wrap twice.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(date_text(2451545.0 + i).substr(0, 3), names[i % 7]) << i;
}

// Before JD 0 the date runs on back in the Julian calendar, and no index
// leaves its table (a day not a number shows JD 0).
TEST(AstroCalendar, DaysBeforeZeroAndNotANumberStayInTables)
{
    EXPECT_EQ(date_text(-1.0), "Sun 31 Dec 4714 B.C. 12:00");
    EXPECT_EQ(date_text(-1461.0), "Wed  1 Jan 4717 B.C. 12:00");
    // 1461 days are four Julian years of 365.25 days, which leads from 4713 B.C. back to 4717 B.C.
    EXPECT_EQ(julian_day_from_date(-4717, 1, 1.5), -1461.0);
    EXPECT_EQ(date_text(NAN), date_text(0.0));
    date_text(-1e300);
    date_text(1e300);
    // Measures the text left by 1e300, the last call; being shorter than the buffer size leaves
    // room for the NUL.
    EXPECT_LT(std::strlen(date_time_text), static_cast<size_t>(DATE_TIME_TEXT_SIZE));
}

// Far years (a user file's date field can hold any number): the same
// integer steps without overflow.  Year 100000 March 1 is 36524250 days
// after 0000 March 1 (JD 1721119.5) in the Gregorian count.
TEST(AstroCalendar, FarYearsDoNotOverflow)
{
    EXPECT_EQ(julian_day_from_date(100000, 3, 1.0), 1721119.5 + 36524250.0);
    EXPECT_EQ(julian_day_from_date(-100000, 3, 1.0),
              julian_day_from_date(-99996, 3, 1.0) - 4 * 365.25);
    // Month 99 and day 99 name no real date, so only a finite result is asked for.
    EXPECT_TRUE(std::isfinite(julian_day_from_date(2147483647, 99, 99.0)));
    EXPECT_TRUE(std::isfinite(julian_day_from_date(-2147483647, 1, 1.0)));
}

TEST(AstroCalendar, GregorianOnlyAndDayNumberConverters)
{
    // The arguments run day, month, year, hours here, unlike the year-first order of
    // julian_day_from_date.
    EXPECT_EQ(julian_day_from_gregorian_date(1, 1, 2000, 12.0), 2451545.0);
    EXPECT_EQ(julian_day_from_gregorian_date(15, 10, 1582, 0.0), 2299160.5);
    // Gregorian throughout: 1582 Oct 4 of this count is ten days after the
    // Julian one.
    EXPECT_EQ(julian_day_from_gregorian_date(4, 10, 1582, 0.0), 2299149.5);

    // Starts at -1 so that the 0 expected first must have been written by the call.
    double days = -1.0;
    day_number_from_date(12, 31.5, 1899, &days);
    EXPECT_EQ(days, 0.0);
    day_number_from_date(1, 1.5, 2000, &days);
    EXPECT_EQ(days, 36525.0);
    day_number_from_date(10, 15.0, 1582, &days);
    EXPECT_EQ(days, 2299160.5 - 2415020.0);
    // This count follows the calendar switch: Oct 4 gives 2299159.5, ten days later than the
    // Gregorian-only converter above.
    day_number_from_date(10, 4.0, 1582, &days);
    EXPECT_EQ(days, 2299159.5 - 2415020.0);
}

TEST(AstroCalendar, SimpleDateIsGregorian)
{
    struct {
        double jd;
        int day, month, year;
        double hours;
    } cases[] = {
        {2451544.5, 1, 1, 2000, 0.0},
        {2451545.0, 1, 1, 2000, 12.0},
        {2299160.5, 15, 10, 1582, 0.0},
        {2415020.0, 31, 12, 1899, 12.0},
        {2460000.75, 25, 2, 2023, 6.0},
    };
    // Midnight lies at .5, so 2460000.75 is a quarter day later, 6 hours.
    for (const auto &c : cases) {
        int d, m, y;
        double h;
        julian_day_to_date_simple(c.jd, &d, &m, &y, &h);
        EXPECT_EQ(d, c.day) << c.jd;
        EXPECT_EQ(m, c.month) << c.jd;
        EXPECT_EQ(y, c.year) << c.jd;
        EXPECT_NEAR(h, c.hours, 1e-9) << c.jd;
    }
}
