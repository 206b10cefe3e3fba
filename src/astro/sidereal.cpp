// Julian Day of a local date and time, and the local sidereal time.
//
// Reference: Fliegel & Van Flandern, Comm. ACM 11 (1968) 657 (the
// day-number formulas); S. Newcomb's sidereal time at 0h UT referred to
// 1900 January 0.5 (Explanatory Supplement to the Astronomical Ephemeris,
// 1961, sec. 3).
#include "astro/sidereal.h"

#include <cmath>

#include "astro/units.h"

// 1999 April 19, 0h UT until the clock is first read.
double time_jd = 2451290.5;
double lst_hours = 0.0;

namespace {

constexpr double PER_MINUTE = 1.0 / 60.0;
constexpr double PER_SECOND = 1.0 / 3600.0;
constexpr double PER_HOUR = 1.0 / 24.0;

}  // namespace

/*
 * julian_day_of_local_time: the Julian Day of a local date and time.
 *
 * Given:
 *   year, month, day      civil date (Gregorian from 1582 October 15,
 *                         Julian before; days past a month's end run on
 *                         into the next month)
 *   zone                  hours ahead of Greenwich (east positive), with
 *                         its fraction (+5.5, +5.75, -9.5)
 *   hour, minute, second  local clock time (out-of-range values shift the
 *                         day the same way)
 * Returned (function value):
 *   Julian Day (UT).
 * Notes:
 *   Integer divisions truncate toward zero; they are done in 64 bits, so
 *   no year an int holds overflows them.
 */
double julian_day_of_local_time(int year, int month, int day, double zone,
                                int hour, int minute, double second)
{
    long long y = year, m = month, d = day;
    bool gregorian = year > 1582 || (year == 1582 && month > 10) ||
                     (year == 1582 && month == 10 && day >= 15);
    long long n;
    if (gregorian)
        n = 367 * y - 7 * (y + (m + 9) / 12) / 4 - (3 * ((y + (m - 9) / 7) / 100) + 3) / 4 +
            275 * m / 9 + d + 1721029;
    else
        n = 367 * y - 7 * (y + 5001 + (m - 9) / 7) / 4 + 275 * m / 9 + d + 1729777;
    return static_cast<double>(n) +
           (static_cast<double>(hour) - 12.0 - zone + minute * PER_MINUTE + second * PER_SECOND) *
               PER_HOUR;
}

void julian_day_from_local_time(int year, int month, int day, double zone,
                                int hour, int minute, double second)
{
    time_jd = julian_day_of_local_time(year, month, day, zone, hour, minute, second);
}

/*
 * compute_sidereal_time: sets time_jd to julian_day_of_local_time, then
 * lst_hours.
 *
 * Given:
 *   (as julian_day_of_local_time), and
 *   west_longitude  degrees west of Greenwich (east negative)
 * Returned:
 *   time_jd    Julian Day (UT)
 *   lst_hours  local mean sidereal time, hours, [0, 24)
 * Notes:
 *   1. GMST at 0h UT = 6.6460656 h + 2400.051262 h T + 2.581e-5 h T^2,
 *      T in Julian centuries from 1900 January 0.5 to that 0h; the hours
 *      since 0h count at 1.002737908 sidereal per solar.
 *   2. At exactly 0h UT the fraction u is 1.0 and T is counted from the
 *      day before, which gives the same sidereal time.
 *   3. Agrees with IAU 1982 GMST within 0.2 s over 1900-2100 (UT1 taken
 *      as UT).
 */
void compute_sidereal_time(int year, int month, int day, double zone,
                           int hour, int minute, double second,
                           double west_longitude)
{
    set_sidereal_time_of_julian_day(
        julian_day_of_local_time(year, month, day, zone, hour, minute, second), west_longitude);
}

void set_sidereal_time_of_julian_day(double jd, double west_longitude)
{
    time_jd = jd;
    double f = std::fmod(time_jd, 1.0);
    double u = f <= 0.5 ? f + 0.5 : f - 0.5;
    double t = (time_jd - u - JD_1900) * DAY_TO_JULIAN_CENTURY;
    double s = 6.6460656 + 2400.051262 * t + 2.581e-5 * t * t + 24.0 * 1.002737908 * u -
               west_longitude * DEG_TO_HOURS;
    double lst = std::fmod(s, 24.0);
    if (lst < 0.0) lst += 24.0;
    lst_hours = lst;
}
