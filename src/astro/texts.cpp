// Texts of times, dates and angles.
//
// A value is split into its whole part and its fraction (both with the
// value's sign); the fraction becomes a count of the last unit shown,
// fraction x units + a fixed rounding offset, truncated; where a format
// carries, a count of one whole unit becomes 0 and adds one to the whole
// part (23h 59m 59.6s shows 24 00 00: the whole part is not wrapped).
// Every text is bounded by ASTRO_TEXT_SIZE.
#include "astro/texts.h"

#include <cmath>
#include <cstdio>

#include "astro/units.h"

char time_text[ASTRO_TEXT_SIZE];
char angle_text[ASTRO_TEXT_SIZE];

namespace {

// Largest whole part any text shows; values beyond it (and values that
// are not a number, which count as 0) are clamped so no conversion to an
// int overflows.
constexpr double TEXT_VALUE_LIMIT = 999999.0;

double clamp_value(double v)
{
    if (!(v == v)) return 0.0;
    if (v > TEXT_VALUE_LIMIT) return TEXT_VALUE_LIMIT;
    if (v < -TEXT_VALUE_LIMIT) return -TEXT_VALUE_LIMIT;
    return v;
}

// Whole part and rounded count of the last unit, with the carry when
// carry is set (else a full count is held one below it).
void split_rounded(double v, int units, double offset, bool carry, int *whole, int *count)
{
    double whole_part;
    double fraction = std::modf(v, &whole_part);
    int w = static_cast<int>(whole_part);
    int c = static_cast<int>(fraction * units + offset);
    if (c >= units) {
        if (carry) {
            c = 0;
            w += 1;
        } else {
            c = units - 1;
        }
    }
    *whole = w;
    *count = c;
}

// Whole part and whole minutes of v, truncated toward zero, and the
// seconds left (no rounding, no carry).
void split_truncated(double v, int *whole, int *minutes, double *seconds)
{
    *whole = static_cast<int>(v);
    const double m = (v - *whole) * 60.0;
    *minutes = static_cast<int>(m);
    *seconds = (m - *minutes) * 60.0;
}

// "sdd mm ss" of v with the degrees in `places` places (arc-seconds
// rounded with 0.45, carried); the sign is '-' below 0, else '+'.
int format_signed_dms(char *out, double v, int places)
{
    int whole, count;
    split_rounded(std::fabs(v), 3600, 0.45, true, &whole, &count);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%c%*d %02d %02d", v < 0.0 ? '-' : '+', places, whole,
                  count / 60, count % 60);
    return 0;
}

}  // namespace

/*
 * format_time_of_day: time of day into time_text.
 *
 * Given:
 *   day_fraction  fraction of the day since 0h, [0, 1) (negative: + 24 h)
 *   with_seconds  nonzero: "%3dh %02dm %02ds " (trailing space), else "%2d:%02d"
 * Notes: hours, minutes and seconds are all truncated, no rounding.
 */
namespace {
constexpr double TIME_TEXT_NUDGE_HOURS = 1.0 / 3600000.0;  // a millisecond (hours)
}  // namespace

int format_time_of_day(double day_fraction, int with_seconds)
{
    double hours = clamp_value(day_fraction * 24.0);
    if (hours < 0.0) hours += 24.0;
    // A day fraction taken from a Julian Day near 2.46 million carries
    // about 40 microseconds of rounding, so that a whole minute such as
    // 22:00 comes out as 21:59.99999: truncate a millisecond later (never
    // past the end of the day).
    hours = std::fmin(hours + TIME_TEXT_NUDGE_HOURS, std::nextafter(24.0, 0.0));
    int h, m;
    double seconds;
    split_truncated(hours, &h, &m, &seconds);
    const int s = static_cast<int>(seconds);
    if (with_seconds)
        std::snprintf(time_text, sizeof time_text, "%3dh %02dm %02ds ", h, m, s);
    else
        std::snprintf(time_text, sizeof time_text, "%2d:%02d", h, m);
    return 0;
}

/*
 * format_ra_hms: right ascension "hh mm ss" (seconds rounded with 0.45,
 * carried).  hours in [0, 24); a value rounding up to 24 h shows "24 00 00".
 */
int format_ra_hms(char *out, double hours)
{
    int whole, count;
    split_rounded(clamp_value(hours), 3600, 0.45, true, &whole, &count);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%2d %02d %02d", whole, count / 60, count % 60);
    return 0;
}

/*
 * format_ra_hms_tenths: "hh mm ss.s" of the absolute hours (tenths of a
 * second rounded with 0.45, carried).
 */
int format_ra_hms_tenths(char *out, double hours)
{
    int whole, count;
    split_rounded(std::fabs(clamp_value(hours)), 36000, 0.45, true, &whole, &count);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%2d %02d %02d.%1d", whole, (count / 10) / 60,
                  (count / 10) % 60, count % 10);
    return 0;
}

/*
 * format_hours_minutes: "h:mm" of the absolute hours (minutes rounded
 * with 0.45; a count of 60 is held at 59, no carry: 7.999 h shows 7:59).
 */
int format_hours_minutes(char *out, double hours)
{
    int whole, count;
    split_rounded(std::fabs(clamp_value(hours)), 60, 0.45, false, &whole, &count);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%2d:%02d", whole, count);
    return 0;
}

/*
 * format_dec_dms: declination "sdd mm ss" (arc-seconds rounded with 0.45,
 * carried); the sign is '-' below 0, else '+'.  Values of 100 degrees or
 * more in size, and values not a number, go to format_dec_dms_wide.
 */
int format_dec_dms(char *out, double degrees)
{
    if (!(degrees == degrees) || degrees >= 100.0 || degrees <= -100.0)
        return format_dec_dms_wide(out, degrees);
    return format_signed_dms(out, degrees, 2);
}

/*
 * format_dec_dms_wide: as format_dec_dms with three places for the
 * degrees: "sddd mm ss".
 */
int format_dec_dms_wide(char *out, double degrees)
{
    return format_signed_dms(out, clamp_value(degrees), 3);
}

/*
 * format_dec_dm_tenths: "sdd mm.m" (tenths of an arc-minute rounded with
 * 0.1, carried); also used for longitudes up to 180 degrees.
 */
int format_dec_dm_tenths(char *out, double degrees)
{
    double v = clamp_value(degrees);
    int whole, count;
    split_rounded(std::fabs(v), 600, 0.1, true, &whole, &count);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%c%2d %02d.%1d", v < 0.0 ? '-' : '+', whole,
                  count / 10, count % 10);
    return 0;
}

/*
 * format_hours_hms_colon: "hh:mm:ss" of the absolute hours, rounded and
 * carried as format_ra_hms.
 */
int format_hours_hms_colon(char *out, double hours)
{
    int whole, count;
    split_rounded(std::fabs(clamp_value(hours)), 3600, 0.45, true, &whole, &count);
    std::snprintf(out, ASTRO_TEXT_SIZE, "%2d:%02d:%02d", whole, count / 60, count % 60);
    return 0;
}

/*
 * format_angle_dms: an angle in radians as degrees, minutes and seconds
 * with two decimals into angle_text; sign '-' or a space.  Degrees and
 * minutes truncated, no carry.  With units: "sddd" "d mm' ss.ss\"  ".
 */
int format_angle_dms(double radians, int with_units)
{
    double degrees = clamp_value(radians * 180.0 / PI_VALUE);
    char sign = ' ';
    if (degrees < 0.0) {
        sign = '-';
        degrees = -degrees;
    }
    int d, m;
    double s;
    split_truncated(degrees, &d, &m, &s);
    if (with_units)
        std::snprintf(angle_text, sizeof angle_text, "%c%3dd %02d' %05.2f\"  ", sign, d, m, s);
    else
        std::snprintf(angle_text, sizeof angle_text, "%c%3d %02d %05.2f\"  ", sign, d, m, s);
    return 0;
}

/*
 * format_angle_hms: an angle in radians as hours, minutes and seconds
 * with three decimals into time_text (24 h added once when negative);
 * truncated, no carry.
 */
int format_angle_hms(double radians, int with_units)
{
    double hours = clamp_value(radians * 12.0 / PI_VALUE);
    if (hours < 0.0) hours += 24.0;
    int h, m;
    double s;
    split_truncated(hours, &h, &m, &s);
    if (with_units)
        std::snprintf(time_text, sizeof time_text, "%3dh %02dm %06.3fs  ", h, m, s);
    else
        std::snprintf(time_text, sizeof time_text, "%3d %02d %06.3fs  ", h, m, s);
    return 0;
}

/*
 * reduce_degrees: degrees into [0, 360] (360 itself stays).
 */
double reduce_degrees(double degrees)
{
    double r = degrees - std::trunc(degrees / 360.0) * 360.0;
    // For huge values the product above is off by far more than a turn;
    // fmod keeps the loops below to a step or two.
    if (!(std::fabs(r) < 720.0)) r = std::fmod(degrees, 360.0);
    while (r < 0.0) r += 360.0;
    while (r > 360.0) r -= 360.0;
    return r;
}

/*
 * reduce_angle_2pi: radians into [0, 2pi).
 */
double reduce_angle_2pi(double radians)
{
    double r = radians - std::floor(radians / TWO_PI_FULL) * TWO_PI_FULL;
    if (!(std::fabs(r) < 2.0 * TWO_PI_FULL)) r = std::fmod(radians, TWO_PI_FULL);
    while (r < 0.0) r += TWO_PI_FULL;
    while (r >= TWO_PI_FULL) r -= TWO_PI_FULL;
    return r;
}
