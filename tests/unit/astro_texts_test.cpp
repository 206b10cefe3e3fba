// Texts of times, dates and angles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "astro/calendar.h"
#include "astro/texts.h"

namespace {

using FORMATTER = int (*)(char *, double);

// Runs one formatter on a local buffer and returns its text as a string copied before the buffer
// goes; the int that the formatter returns is ignored.
std::string text_of(FORMATTER f, double v)
{
    char out[ASTRO_TEXT_SIZE];
    // No zero byte is left in the buffer, so the text can end in the right place only if the
    // formatter writes its own terminator.
    std::memset(out, 'x', sizeof out);
    f(out, v);
    return out;
}

}  // namespace

TEST(AstroTexts, SexagesimalFormatsRoundAndCarry)
{
    // Rounding differs by formatter. 5.99999 h is 5h 59m 59.96s and carries to 6 00 00, and
    // 23.99999 h becomes 24 rather than wrapping to 0, while format_hours_minutes cuts 7.999 h (7h
    // 59.94m) to 7:59. The hour formats drop a minus sign; the declination formats keep it even
    // for 0 degrees. In format_dec_dm_tenths the step to the next tenth lies between 0.085 and
    // 0.095 of a minute.
    struct {
        FORMATTER f;
        double value;
        const char *text;
    } cases[] = {
        {format_ra_hms, 5.99999, " 6 00 00"},
        {format_ra_hms, 23.99999, "24 00 00"},
        {format_ra_hms, 12.5, "12 30 00"},
        {format_ra_hms, 12.5 + 0.6 / 3600.0, "12 30 01"},
        {format_ra_hms, 12.5 + 0.5 / 3600.0, "12 30 00"},
        {format_ra_hms, 0.0, " 0 00 00"},
        {format_ra_hms_tenths, 12.5 + 1.25 / 3600.0, "12 30 01.2"},
        {format_ra_hms_tenths, 12.5 + 1.26 / 3600.0, "12 30 01.3"},
        {format_ra_hms_tenths, 23.999999, "24 00 00.0"},
        {format_ra_hms_tenths, -1.5, " 1 30 00.0"},
        {format_hours_minutes, 7.999, " 7:59"},
        {format_hours_minutes, -3.5, " 3:30"},
        {format_hours_minutes, 12.25, "12:15"},
        {format_dec_dms, -0.5, "- 0 30 00"},
        {format_dec_dms, 0.0, "+ 0 00 00"},
        {format_dec_dms, 45.999999, "+46 00 00"},
        {format_dec_dms, -89.5, "-89 30 00"},
        {format_dec_dms, 100.0, "+100 00 00"},
        {format_dec_dms, -100.0, "-100 00 00"},
        {format_dec_dms_wide, 5.25, "+  5 15 00"},
        {format_dec_dm_tenths, 45.999999, "+46 00.0"},
        {format_dec_dm_tenths, 10.0, "+10 00.0"},
        {format_dec_dm_tenths, -12.5 - 0.095 / 60.0, "-12 30.1"},
        {format_dec_dm_tenths, -12.5 - 0.085 / 60.0, "-12 30.0"},
        {format_dec_dm_tenths, 179.99, "+179 59.4"},
        {format_hours_hms_colon, -6.5, " 6:30:00"},
        {format_hours_hms_colon, 5.99999, " 6:00:00"},
    };
    for (const auto &c : cases) EXPECT_EQ(text_of(c.f, c.value), c.text) << c.value;
}

TEST(AstroTexts, TimeOfDayTruncates)
{
    // The argument is a fraction of a day: 0.999999 is 23:59:59.9, cut to the minute. The result
    // lands in the shared time_text, so each check has to follow its own call.
    format_time_of_day(0.999999, 0);
    EXPECT_STREQ(time_text, "23:59");
    format_time_of_day(0.5, 0);
    EXPECT_STREQ(time_text, "12:00");
    // 61.9 s past noon is 1 min 1.9 s, and the seconds are cut to 01. A second argument of 1
    // selects the form with unit letters and seconds.
    format_time_of_day(0.5 + 61.9 / 86400.0, 1);
    EXPECT_STREQ(time_text, " 12h 01m 01s ");
    format_time_of_day(-0.25, 0);   // 24 hours added
    EXPECT_STREQ(time_text, "18:00");
    format_time_of_day(1.0 - 1e-12, 0);  // never past the end of the day
    EXPECT_STREQ(time_text, "23:59");
}

// Every whole minute of a day set as a Julian Day (as MAKE MY DAY and the
// clock do) shows as that minute, although most such days carry a rounding
// error a little below it (22:00 on 2026-12-30 read 21:59).
TEST(AstroTexts, WholeMinutesOfAJulianDayShowAsThemselves)
{
    int wrong = 0;
    for (int minute = 0; minute < 1440; ++minute) {
        const int h = minute / 60, m = minute % 60;
        // Doubles near 2.46 million are about 4.7e-10 day (40 microseconds) apart, so few minutes
        // are held exactly and plain truncation could show the minute before.
        const double jd = julian_day_from_gregorian_date(30, 12, 2026, h + m / 60.0);
        format_julian_date(jd);
        char want[8];
        std::snprintf(want, sizeof want, "%2d:%02d", h, m);
        // The counter goes up only on a mismatch, because && stops early; the first five are
        // reported in full and the rest are just counted.
        if (std::strcmp(time_text, want) != 0 && ++wrong <= 5)
            ADD_FAILURE() << "JD " << jd << " shows " << time_text << ", want " << want;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(AstroTexts, RadianTextsTruncateWithoutCarry)
{
    const double pi = 3.14159265358979323846;
    format_angle_dms(-(10.0 + 30.0 / 60.0 + 15.25 / 3600.0) * pi / 180.0, 1);
    EXPECT_STREQ(angle_text, "- 10d 30' 15.25\"  ");
    format_angle_dms(45.5 * pi / 180.0, 0);
    EXPECT_STREQ(angle_text, "  45 30 00.00\"  ");
    format_angle_hms(pi / 2.0, 1);
    EXPECT_STREQ(time_text, "  6h 00m 00.000s  ");
    // A negative hour angle gets no sign but a full turn added: -pi/2 is -6 h and shows as 18 h.
    // format_angle_dms above keeps its minus sign instead.
    format_angle_hms(-pi / 2.0, 0);
    EXPECT_STREQ(time_text, " 18 00 00.000s  ");
}

// Both date texts name the weekday from one Sunday-first table: a week
// from Sunday 2000 Jan 2 shows every name once, in order, in both.
TEST(AstroTexts, BothDateTextsNameEveryWeekday)
{
    const char *const week[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i) {
        // Julian Days begin at noon, so .75 is 18 hours later, 6:00 on the next civil date:
        // Sunday, index 0 of the table.
        const double jd = 2451545.75 + i;   // 2000 Jan 2 + i, 6:00
        char out[ASTRO_TEXT_SIZE];
        format_date_time_long(out, jd);
        EXPECT_EQ(std::string(out, 3), week[i]) << out;
        format_julian_date(jd);
        EXPECT_EQ(std::string(date_time_text, 3), week[i]) << date_time_text;
    }
}

TEST(AstroTexts, LongAndShortDates)
{
    char out[ASTRO_TEXT_SIZE];
    format_date_time_long(out, 2451545.0);
    EXPECT_STREQ(out, "Sat  1 Jan 00 12:00");
    format_date_time_long(out, 2451290.75);
    EXPECT_STREQ(out, "Thu 22 Apr 99  6:00");
    format_date_time_long(out, 0.0);
    EXPECT_STREQ(out, "Mon  1 Jan 13 12:00");   // 4713 B.C.: the number mod 100
    format_date_dmy(out, 4, 10, 1582);
    EXPECT_STREQ(out, " 4 Oct 1582");
    format_date_dmy(out, 1, 0, 2000);
    EXPECT_STREQ(out, " 1 ??? 2000");
    format_date_dmy(out, 1, 99, 2000);   // outside the table: "???" as month 0
    EXPECT_STREQ(out, " 1 ??? 2000");
}

TEST(AstroTexts, AngleReductions)
{
    const double two_pi = 6.283185307179586;
    EXPECT_DOUBLE_EQ(reduce_degrees(370.0), 10.0);
    EXPECT_DOUBLE_EQ(reduce_degrees(-10.0), 350.0);
    EXPECT_DOUBLE_EQ(reduce_degrees(-370.0), 350.0);
    EXPECT_DOUBLE_EQ(reduce_degrees(360.0), 0.0);
    EXPECT_DOUBLE_EQ(reduce_degrees(720.5), 0.5);
    EXPECT_NEAR(reduce_angle_2pi(7.0), 7.0 - two_pi, 1e-15);
    EXPECT_NEAR(reduce_angle_2pi(-1.0), two_pi - 1.0, 1e-15);
    EXPECT_EQ(reduce_angle_2pi(0.0), 0.0);
    // Adding a turn to -1e-18 rounds to exactly two_pi in a double, which is outside the half-open
    // range, so this input needs care beyond the plain addition.
    double r = reduce_angle_2pi(-1e-18);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, two_pi);
    // Huge values end at once in range.
    r = reduce_degrees(1e300);
    // Subtracting 360 from 1e300 leaves it unchanged, so a reduction by repeated subtraction would
    // never end. The check lets 360 itself pass.
    EXPECT_TRUE(r >= 0.0 && r <= 360.0);
    EXPECT_TRUE(std::isnan(reduce_degrees(NAN)));
}

// Values out of any sensible range, or not a number, never overrun the
// caller's buffer or convert out of the int range.
TEST(AstroTexts, HostileValuesStayBounded)
{
    FORMATTER all[] = {format_ra_hms, format_ra_hms_tenths, format_hours_minutes,
                       format_dec_dms, format_dec_dms_wide, format_dec_dm_tenths,
                       format_hours_hms_colon};
    // 2147483648.0 is one more than the largest 32-bit int, the first whole value whose conversion
    // would be undefined.
    double values[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 2147483648.0};
    for (FORMATTER f : all)
        for (double v : values) EXPECT_LT(text_of(f, v).size(), size_t(ASTRO_TEXT_SIZE));
    // Not-a-number prints as a positive zero, with the degrees three wide, where a real 0.0 gives
    // "+ 0 00 00".
    EXPECT_EQ(text_of(format_dec_dms, NAN), "+  0 00 00");
    format_time_of_day(NAN, 1);
    format_angle_dms(INFINITY, 1);
    format_angle_hms(-1e300, 1);
    EXPECT_LT(std::strlen(time_text), size_t(ASTRO_TEXT_SIZE));
    EXPECT_LT(std::strlen(angle_text), size_t(ASTRO_TEXT_SIZE));
}
