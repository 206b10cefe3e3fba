// Precession of right ascension and declination.
//
// The J2000 and B1950 routines use the mid-point method: the annual
// precession m + n sin(ra) tan(dec) in right ascension and n cos(ra) in
// declination, taken at the position half-way through the interval.  The
// half-way right ascension is formed in hours and turned into radians
// before its sine and cosine are taken.
//
// The method's second-order error grows as tan^2(dec) and is unbounded at
// the poles, where it can even carry a declination past 90 degrees.
// Against the IAU 1976 rotation, for the mean equinox of 2025 to J2000:
// 0.4" on the equator, 0.2" at 80 to 85 degrees, 0.6" at 88, 9" at 89.5,
// 240" at 89.9 and 960" at 89.99 degrees (+90.13 from +89.99 at 12 h);
// for 1900 or 2100 to J2000: 2" up to 80 degrees, 7" at 85, 39" at 88,
// 630" at 89.5 and 3900" at 89.99.  So where the declination at either
// end lies within 10 degrees of a pole, both routines use the rigorous
// rotation with the IAU 1976 angles instead.
//
// Reference: Explanatory Supplement to the Astronomical Ephemeris (1961),
// sec. 2B; J. H. Lieske et al., A&A 58 (1977) 1 (IAU 1976 angles); J. Meeus,
// Astronomical Algorithms (1991), ch. 20.
#include "astro/precession.h"

#include <cmath>

#include "astro/units.h"

namespace {

constexpr double JD_B1950 = 2433282.423;
constexpr double POLAR_CAP_DEC = 80.0;   // degrees: the rigorous rotation from here

// Hours of right ascension to radians with this theory's factor.
double hours_to_radians(double hours)
{
    return hours * 15.0 / RAD_TO_DEG;
}

// The rigorous rotation from the mean equinox of jd_from to that of
// jd_to with the IAU 1976 angles zeta, z, theta (T from J2000 to jd_from,
// t over the interval, Julian centuries).  Radians in place; the right
// ascension comes out in (-pi, pi] plus z.
void rotate_iau1976(double jd_from, double jd_to, double *ra, double *dec)
{
    double big_t = (jd_from - JD_J2000) / DAYS_PER_JULIAN_CENTURY;
    double t = (jd_to - jd_from) / DAYS_PER_JULIAN_CENTURY;
    double w = 2306.2181 + (1.39656 - 0.000139 * big_t) * big_t;
    double zeta = (w + ((0.30188 - 0.000344 * big_t) + 0.017998 * t) * t) * t * ARCSEC_TO_RAD;
    double zz = (w + ((1.09468 + 0.000066 * big_t) + 0.018203 * t) * t) * t * ARCSEC_TO_RAD;
    double theta = ((2004.3109 + (-0.85330 - 0.000217 * big_t) * big_t) +
                    ((-0.42665 - 0.000217 * big_t) - 0.041833 * t) * t) *
                   t * ARCSEC_TO_RAD;
    double a = std::cos(*dec) * std::sin(*ra + zeta);
    double b = std::cos(theta) * std::cos(*dec) * std::cos(*ra + zeta) - std::sin(theta) * std::sin(*dec);
    double c = std::sin(theta) * std::cos(*dec) * std::cos(*ra + zeta) + std::cos(theta) * std::sin(*dec);
    *ra = std::atan2(a, b) + zz;
    *dec = std::atan2(c, std::sqrt(a * a + b * b));
}

// Radians of right ascension to hours in [0, 24).
double radians_to_hours(double ra)
{
    double hours = std::fmod(ra * RAD_TO_DEG_FULL / 15.0, 24.0);
    if (hours < 0.0) hours += 24.0;
    return hours >= 24.0 ? 0.0 : hours;
}

bool in_polar_cap(double dec_radians)
{
    return !(std::fabs(dec_radians) * RAD_TO_DEG_FULL < POLAR_CAP_DEC);
}

// The rigorous result for the mid-point routines when either end lies in
// a polar cap (dec_start the given declination, dec_end the mid-point
// method's result); false, nothing changed, elsewhere.
bool polar_cap_rotation(double jd_from, double jd_to, double ra_hours_start, double dec_start,
                        double dec_end, double *ra_hours, double *dec_radians)
{
    if (!in_polar_cap(dec_start) && !in_polar_cap(dec_end))
        return false;
    double ra = ra_hours_start * 15.0 * DEG_TO_RAD_FULL;
    double dec = dec_start;
    rotate_iau1976(jd_from, jd_to, &ra, &dec);
    *ra_hours = radians_to_hours(ra);
    *dec_radians = dec;
    return true;
}

}  // namespace

/*
 * precess_to_j2000: from the mean equinox of jd to J2000.
 *
 * Given:
 *   jd           Julian Day of the equinox the position is referred to
 *   ra_hours     right ascension, hours
 *   dec_radians  declination, radians
 *   ra_radians   the same right ascension in radians (read only)
 * Returned:
 *   ra_hours     J2000 right ascension, hours, [0, 24)
 *   dec_radians  J2000 declination, radians
 * Returned (function value): 0
 * Notes:
 *   1. T is counted in tropical centuries of 36524.22 days, positive
 *      before 2000.
 *   2. Against the IAU 1976 rotation over 1900-2100: within 2 arc
 *      seconds below 80 degrees of declination (Newcomb's rate m is 1.6" a
 *      century below the IAU value).  Where the declination at either end
 *      lies within 10 degrees of a pole the rotation itself is used (the
 *      mid-point method is off there by up to 960" in 2025 and 3900" in
 *      1900 or 2100, see above).
 */
int precess_to_j2000(double jd, double *ra_hours, double *dec_radians, double *ra_radians)
{
    return precess_to_j2000_with(jd, ra_hours, dec_radians,
                                 std::sin(*ra_radians) * std::tan(*dec_radians));
}

/*
 * precess_to_j2000_with: precess_to_j2000 for a caller that has the
 * product sin(ra) tan(dec) of the position at hand (the position code
 * forms it from the geocentric vector, dy dz / (dx^2 + dy^2)).
 *
 * Given and returned: as precess_to_j2000, with sin_ra_tan_dec in place
 *   of the right ascension in radians.
 * Returned (function value): 0
 */
int precess_to_j2000_with(double jd, double *ra_hours, double *dec_radians, double sin_ra_tan_dec)
{
    const double ra_start = *ra_hours, dec_start = *dec_radians;
    double t = (JD_J2000 - jd) / DAYS_PER_TROPICAL_CENTURY;
    double m = t * (1.2807748 - 0.0003881 * t);
    double n = t * (0.5566618 + 0.0001186 * t);
    double a1 = m + n * sin_ra_tan_dec;
    double mid_ra = hours_to_radians(*ra_hours + a1 / 30.0);
    const double sin_mid = std::sin(mid_ra), cos_mid = std::cos(mid_ra);
    double mid_dec = *dec_radians + 0.5 * n * cos_mid / RAD_TO_DEG;
    double ra = *ra_hours + (m + n * sin_mid * std::tan(mid_dec)) / 15.0;
    double dec = *dec_radians + n * cos_mid / RAD_TO_DEG;
    if (polar_cap_rotation(jd, JD_J2000, ra_start, dec_start, dec, ra_hours, dec_radians))
        return 0;
    *dec_radians = dec;
    if (ra >= 24.0) ra -= 24.0;
    if (ra < 0.0) ra += 24.0;
    *ra_hours = ra;
    return 0;
}

/*
 * precess_to_b1950: from the mean equinox of jd back to B1950
 * (JD 2433282.423), the mid-point method of precess_to_j2000.
 *
 * Given and returned: as precess_to_j2000 (right ascension below 0 gets
 *   24 h added once).
 * Returned (function value): 0
 */
int precess_to_b1950(double jd, double *ra_hours, double *dec_radians, double *ra_radians)
{
    const double ra_start = *ra_hours, dec_start = *dec_radians;
    double t = (jd - JD_B1950) / DAYS_PER_TROPICAL_CENTURY;
    double m = t * (1.2805267 + 0.0003875 * t);
    double n = t * (0.5567376 - 0.0001183 * t);
    double a1 = m + n * std::sin(*ra_radians) * std::tan(*dec_radians);
    double mid_ra = hours_to_radians(*ra_hours - a1 / 30.0);
    double mid_dec = *dec_radians - 0.5 * n * std::cos(mid_ra) / RAD_TO_DEG;
    double ra = *ra_hours - (m + n * std::sin(mid_ra) * std::tan(mid_dec)) / 15.0;
    double dec = *dec_radians - n * std::cos(mid_ra) / RAD_TO_DEG;
    if (polar_cap_rotation(jd, JD_B1950, ra_start, dec_start, dec, ra_hours, dec_radians))
        return 0;
    *dec_radians = dec;
    if (ra < 0.0) ra += 24.0;
    *ra_hours = ra;
    return 0;
}

/*
 * precess_between_years: from the mean equinox of year_b to that of year_a.
 *
 * Given:
 *   year_a, year_b  years; the epochs are JD 2433282.423 + (year - 1950)
 *                   x 365.2422
 *   ra_hours        right ascension of equinox year_b, hours
 *   dec_degrees     declination, degrees
 * Returned:
 *   ra_hours, dec_degrees  of equinox year_a (ra in [0, 24))
 * Returned (function value): 0
 * Notes: the IAU 1976 angles zeta, z, theta (T from J2000 to the epoch of
 *   year_b, t over the interval, Julian centuries) with the rigorous
 *   rotation.
 */
int precess_between_years(int year_a, int year_b, double *ra_hours, double *dec_degrees)
{
    double jd_from = JD_B1950 + (year_b - 1950) * 365.2422;
    double jd_to = JD_B1950 + (year_a - 1950) * 365.2422;
    double ra = *ra_hours * 15.0 * DEG_TO_RAD_FULL;
    double dec = *dec_degrees * DEG_TO_RAD_FULL;
    rotate_iau1976(jd_from, jd_to, &ra, &dec);
    double hours = ra * RAD_TO_DEG_FULL / 15.0;
    hours = std::fmod(hours, 24.0);
    if (hours < 0.0) hours += 24.0;
    *ra_hours = hours;
    *dec_degrees = dec * RAD_TO_DEG_FULL;
    return 0;
}
