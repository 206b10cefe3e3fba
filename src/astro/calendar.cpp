// Calendar dates and Julian Days, both ways.
//
// Both directions use the Julian calendar up to 1582 October 4 and the
// Gregorian calendar from 1582 October 15 on, and count B.C. years
// historically on the way in (-1 is 1 B.C., no year 0).  All calendar
// arithmetic is in 32-bit ints with divisions truncating toward zero.
//
// Reference: J. Meeus, Astronomical Algorithms (1991), ch. 7;
// P. Duffett-Smith, Practical Astronomy with your Calculator (1988), sec. 4.
#include "astro/calendar.h"

#include <cmath>
#include <cstdio>

#include "astro/texts.h"

const char *const month_names[13] = {
    "???", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const day_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

char date_time_text[DATE_TIME_TEXT_SIZE];

namespace {

// Julian Days the integer conversion back takes: from 0 (4713 B.C.) to
// about A.D. 52000, where 100 * Z + 3204500 still fits an int.  Earlier
// days are moved into range by whole four-year Julian cycles.
constexpr double JD_CONVERT_MAX = 21000000.0;
constexpr double JD_CONVERT_MIN = -1.0e9;
constexpr int JULIAN_CYCLE_DAYS = 1461;  // four Julian years

// True when a date lies on or after 1582 October 15 (the test takes the
// year and month as the caller gave them).
bool is_gregorian(int year, int month, double day)
{
    if (year > 1582) return true;
    if (year < 1582) return false;
    if (month > 10) return true;
    return month == 10 && day >= 15.0;
}

struct CALENDAR_PARTS {
    int day;          // whole day of the month
    int month;        // 1..12
    int year;         // astronomical (0 = 1 B.C.)
    int weekday;      // 0 = Sunday
    double fraction;  // of the day since 0h, [0, 1)
};

// Splits a Julian Day into its calendar parts.  Not-a-number counts as
// JD 0, values outside the integer range are clamped to it.
void split_julian_day(double jd, CALENDAR_PARTS *parts)
{
    if (!(jd == jd)) jd = 0.0;
    if (jd > JD_CONVERT_MAX) jd = JD_CONVERT_MAX;
    if (jd < JD_CONVERT_MIN) jd = JD_CONVERT_MIN;

    double zd = std::trunc(jd + 0.5);
    double fraction = jd + 0.5 - zd;
    // Before JD -0.5 the truncation would leave a negative fraction: take
    // the day below instead.
    if (fraction < 0.0) {
        zd -= 1.0;
        fraction += 1.0;
    }
    long z_full = static_cast<long>(zd);
    int weekday = static_cast<int>(((z_full + 1) % 7 + 7) % 7);

    // Shift days before JD 0 up by whole Julian cycles (all before the
    // switch, so the Julian branch below applies unchanged).
    long cycles = 0;
    if (z_full < 0) cycles = (-z_full + JULIAN_CYCLE_DAYS - 1) / JULIAN_CYCLE_DAYS;
    int z = static_cast<int>(z_full + cycles * JULIAN_CYCLE_DAYS);

    int b;
    if (z < 2299160.5) {
        b = z + 1524;
    } else {
        int a = (100 * z + 3204500) / 3652425;
        b = z + 1486 + a - a / 4;
    }
    int k = (100 * b - 12210) / 36525;
    int d = 36525 * k / 100;
    int e = 100 * (b - d) / 3061;

    parts->day = b - d - 306 * e / 10;
    parts->month = e <= 13 ? e - 1 : e - 13;
    parts->year = (parts->month > 2 ? k - 4716 : k - 4715) - static_cast<int>(4 * cycles);
    parts->weekday = weekday;
    parts->fraction = fraction;
}

// Date text into date_time_text; with four_digit_year the A.D. year shows
// whole, else as two digits.
void build_date_time_text(const CALENDAR_PARTS &parts, bool four_digit_year)
{
    char year_text[24];
    if (parts.year <= 0)
        std::snprintf(year_text, sizeof year_text, "%ld B.C.", 1L - parts.year);
    else if (four_digit_year)
        std::snprintf(year_text, sizeof year_text, "%04ld", static_cast<long>(parts.year));
    else
        std::snprintf(year_text, sizeof year_text, "%02ld", static_cast<long>(parts.year % 100));

    format_time_of_day(parts.fraction, 0);
    std::snprintf(date_time_text, sizeof date_time_text, "%s %2d %s %.16s %.8s",
                  day_names[parts.weekday], parts.day, month_names[parts.month],
                  year_text, time_text);
}

}  // namespace

/*
 * julian_day_from_date: Julian Day of a calendar date.
 *
 * Given:
 *   year   historical year: positive A.D., negative B.C. (-1 = 1 B.C.; 0
 *          is taken as 1 B.C. too, as the count has no year 0)
 *   month  1..12
 *   day    day of the month with its fraction (1.0 = the first at 0h)
 * Returned (function value):
 *   Julian Day (days; .5 falls on midnight).
 * Notes:
 *   1. Dates up to 1582 October 14 are Julian-calendar dates, so October
 *      5 to 14 (which the Gregorian reform skipped) run on past October 4:
 *      1582-10-14.0 gives the Julian Day of 1582-10-24.0.
 *   2. Exact (integer arithmetic) from 4713 B.C. to about A.D. 50000;
 *      the integers are 64-bit, so no year or month overflows them.
 */
double julian_day_from_date(int year, int month, double day)
{
    // The same truncating integer steps, carried in 64 bits: identical
    // wherever 32 bits hold them, and defined for any year and month a
    // file can bring (36525 * y leaves 32 bits beyond A.D. 54000).
    long long y = (long long)year + 4800;
    if (year < 0) y += 1;
    long long m = month;
    if (month == 1 || month == 2) {
        m = month + 12;
        y = y - 1;
    }
    long long b;
    if (is_gregorian(year, month, day)) {
        long long a = y / 100;
        b = a / 4 - a;
    } else {
        b = -38;
    }
    return day + (double)(36525 * y / 100 + b + 306 * (m + 1) / 10) - 32167.5;
}

/*
 * format_julian_date: date and time text of a Julian Day.
 *
 * Given:
 *   jd   Julian Day (UT)
 * Returned:
 *   date_time_text  "Www dd Mmm yy hh:mm", e.g. "Sat  1 Jan 00 12:00";
 *                   a year of 1 B.C. or earlier as "4713 B.C."
 *   time_text       the time part, hours and minutes truncated
 * Returned (function value):
 *   0
 * Notes:
 *   Exact for Julian Days from 0 on.  Earlier days are counted back in
 *   the Julian calendar; a day not a number shows JD 0.
 */
int format_julian_date(double jd)
{
    CALENDAR_PARTS parts;
    split_julian_day(jd, &parts);
    build_date_time_text(parts, false);
    return 0;
}

/*
 * julian_day_to_date_parts: format_julian_date with a four-digit year and
 * the parts returned.
 *
 * Returned:
 *   day, month  whole day of the month, 1..12
 *   year        A.D. year, or for B.C. the number shown before "B.C."
 *   hours       time of day, hours [0, 24)
 *   date_time_text, time_text as format_julian_date
 * Returned (function value): 0
 */
int julian_day_to_date_parts(double jd, int *day, int *month, int *year, double *hours)
{
    CALENDAR_PARTS parts;
    split_julian_day(jd, &parts);
    build_date_time_text(parts, true);
    *day = parts.day;
    *month = parts.month;
    *year = parts.year <= 0 ? 1 - parts.year : parts.year;
    *hours = parts.fraction * 24.0;
    return 0;
}

/*
 * julian_day_from_gregorian_date: Julian Day of a Gregorian date.
 *
 * Given: day 1..31, month 1..12, year astronomical, hours of the day.
 * Returned (function value): Julian Day.
 * Notes: Gregorian calendar for every date (no switch).
 * Reference: Duffett-Smith, sec. 4.
 */
double julian_day_from_gregorian_date(int day, int month, int year, double hours)
{
    int m = month;
    int y = year;
    if (month <= 2) {
        m = month + 12;
        y = year - 1;
    }
    int a = y / 100;
    int b = 2 - a + a / 4;
    return std::trunc(365.25 * y) + std::trunc(30.6001 * (m + 1)) + day + b + 1720994.5 +
           hours / 24.0;
}

/*
 * day_number_from_date: days since JD 2415020.0 (1899 December 31, 12h).
 *
 * Given: month 1..12, day with fraction, year historical (-1 = 1 B.C.).
 * Returned: *days.
 * Returned (function value): 0
 * Notes: Gregorian from 1582 October 15, as julian_day_from_date.
 */
int day_number_from_date(int month, double day, int year, double *days)
{
    int y = year;
    if (year < 0) y += 1;
    int m = month;
    if (month <= 2) {
        m = month + 12;
        y = y - 1;
    }
    int b = 0;
    if (is_gregorian(year, month, day)) {
        int a = y / 100;
        b = 2 - a + a / 4;
    }
    double g = y < 0 ? std::trunc(365.25 * y - 0.75) : std::trunc(365.25 * y);
    *days = g - 694025 + b + std::trunc(30.6001 * (m + 1)) + day - 0.5;
    return 0;
}

/*
 * julian_day_to_date_simple: plain proleptic Gregorian date of a Julian Day.
 *
 * Given: jd Julian Day.
 * Returned: day, month, year (astronomical) and hours of the day from 0h.
 * Returned (function value): 0
 * Notes: the Gregorian calendar for every date (no switch), by whole
 *   400-year cycles of 146097 days counted from March 1 of year 0, so it
 *   agrees with format_julian_date from 1582 October 15 on.  A day not a
 *   number is taken as JD 0; the range is clamped to +-1e9 days.
 */
int julian_day_to_date_simple(double jd, int *day, int *month, int *year, double *hours)
{
    if (!(jd == jd)) jd = 0.0;
    if (jd > 1.0e9) jd = 1.0e9;
    if (jd < -1.0e9) jd = -1.0e9;
    double zd = std::floor(jd + 0.5);
    *hours = (jd + 0.5 - zd) * 24.0;

    // Days since 0000-03-01 (JD 1721119.5 is 0000-03-01 0h).
    long n = static_cast<long>(zd) - 1721120L;
    long era = (n >= 0 ? n : n - 146096) / 146097;
    long doe = n - era * 146097;                                  // [0, 146096]
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
    long mp = (5 * doy + 2) / 153;                                // [0, 11], March = 0
    *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *year = static_cast<int>(yoe + era * 400 + (*month <= 2 ? 1 : 0));
    return 0;
}

/*
 * format_date_time_long: "Www dd Mmm yy h:mm" of a Julian Day, e.g.
 * "Sat  1 Jan 00 12:00".
 * Overwrites date_time_text and time_text (julian_day_to_date_parts).
 */
int format_date_time_long(char *out, double jd)
{
    int day, month, year;
    double hours;
    julian_day_to_date_parts(jd, &day, &month, &year, &hours);
    char hm[ASTRO_TEXT_SIZE];
    format_hours_minutes(hm, hours);
    // The weekday of the day number trunc(jd + 0.5) (day 0 a Monday), kept
    // in the table for days before JD 0 too.
    long zi = static_cast<long>(std::trunc(jd == jd && std::fabs(jd) < 1e9 ? jd + 0.5 : 0.0));
    int sunday_first = static_cast<int>(((zi + 1) % 7 + 7) % 7);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%3s %2d %3s %02d %.8s", day_names[sunday_first], day,
                  month_names[month], year % 100, hm);
    return 0;
}

/*
 * format_date_dmy: "dd Mmm yyyy"; a month outside 1..12 shows "???".
 */
int format_date_dmy(char *out, int day, int month, int year)
{
    if (month < 0 || month > 12) month = 0;
    std::snprintf(out, ASTRO_TEXT_SIZE, "%2d %s %04d", day, month_names[month], year);
    return 0;
}
