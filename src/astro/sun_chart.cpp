// The chart's Sun: apparent right ascension and declination of the true
// equinox of date, from the solar theory referred to 1900 with a one-term
// nutation; and the sidereal-time, rising, setting and horizontal routines
// of an observatory place.
//
// Degrees become radians by dividing by RAD_TO_DEG (57.29577951); this
// code's own pi is 3.1415926536.
//
// Reference: P. Duffett-Smith, Practical Astronomy with your Calculator
// (1988), sec. 12, 33, 42 and 46; J. Meeus, Astronomical Formulae for
// Calculators (1982), ch. 18.
#include "astro/sun_chart.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/calendar.h"
#include "astro/texts.h"
#include "astro/units.h"

/*
 * compute_sun_equatorial: the Sun's apparent place for the chart.
 *
 * Given:
 *   jd  Julian Day (UT used as the theory's time)
 * Returned:
 *   ra_hours                right ascension, hours, [0, 24), true equinox of date
 *   dec_degrees             declination, degrees
 *   equation_of_time_hours  hours
 *   nutation_longitude      degrees
 *   nutation_obliquity      degrees
 *   true_obliquity          degrees
 * Returned (function value): 0
 * Notes:
 *   1. Kepler ellipse with Newcomb's elements (three Newton steps), the
 *      18.6-year nutation term only, no aberration; the declination is
 *      taken from the longitude without the nutation.
 *   2. Against the apparent place over 1900-2100: within 50 arc seconds
 *      (the 20.5" of aberration left out is the largest part).
 *   3. The right ascension is brought into [0, 24) also before 1900,
 *      where the mean longitude is left whole turns below 0.
 */
int compute_sun_equatorial(double jd, double *ra_hours, double *dec_degrees,
                           double *equation_of_time_hours, double *nutation_longitude,
                           double *nutation_obliquity, double *true_obliquity)
{
    double d = jd - JD_1900;
    double t = d / DAYS_PER_JULIAN_CENTURY;
    double e = 0.01675104 - (0.0000408 + 0.000000126 * t) * t;
    double m_deg = 0.985600267 * d - 1.52417 - (0.00015 + 0.000003 * t) * t * t;
    if (m_deg > 360.0) {
        // "Subtract 360 while above 360", with the turns counted at once.
        m_deg -= 360.0 * std::ceil((m_deg - 360.0) / 360.0);
        if (m_deg > 360.0) m_deg -= 360.0;
        if (m_deg <= 0.0) m_deg += 360.0;
    }
    double m = m_deg / RAD_TO_DEG;
    double ea = m;
    for (int step = 0; step < 3; ++step) ea = ea + (m - ea + e * std::sin(ea)) / (1.0 - e * std::cos(ea));
    double v = 2.0 * std::atan(std::tan(ea / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
    if (v < 0.0) v += SUN_CHART_TWO_PI;

    double eps0 = 23.452294 - 0.0130125 * t;
    double w = (281.22083 + 0.0000470684 * d + 0.000453 * t * t) / RAD_TO_DEG;
    double node = (259.183275 - 0.0529539222 * d + 0.003078 * t * t) / RAD_TO_DEG;
    double nut_obl = (0.0025583333 + 0.00000025 * t) * std::cos(node);
    double eps = (eps0 + nut_obl) / RAD_TO_DEG;
    double nut_lon = -(0.0047872222 + 0.00000472222 * t) * std::sin(node);

    double lambda0 = v + w;
    double s = std::sin(eps) * std::sin(lambda0);
    double dec = std::atan(s / std::sqrt(1.0 - s * s));

    double l = w + m;
    if (l < 0.0) l += SUN_CHART_TWO_PI;
    if (l > SUN_CHART_TWO_PI) l -= SUN_CHART_TWO_PI;
    double lambda = lambda0 + nut_lon / RAD_TO_DEG;
    if (lambda < 0.0) lambda += SUN_CHART_TWO_PI;
    if (lambda > SUN_CHART_TWO_PI) lambda -= SUN_CHART_TWO_PI;

    double th = std::tan(eps / 2.0);
    double ce = (1.0 - th * th) / (1.0 + th * th);
    double a0 = std::atan(ce * std::tan(lambda));
    double q = (a0 - l) - SUN_CHART_PI * std::floor((a0 - l) / SUN_CHART_PI);
    if (q > 0.9 * SUN_CHART_PI) q -= SUN_CHART_PI;

    double ra = l + q;
    if (ra > SUN_CHART_TWO_PI) ra -= SUN_CHART_TWO_PI;
    // Before 1900 the mean anomaly is negative and is not reduced, so the
    // mean longitude L, and with it L + q, lies whole turns below 0 (a
    // right ascension of -944 h in 1858): those turns are taken off.
    if (ra < 0.0) ra -= SUN_CHART_TWO_PI * std::floor(ra / SUN_CHART_TWO_PI);
    if (ra >= SUN_CHART_TWO_PI) ra = 0.0;
    *ra_hours = ra * RAD_TO_DEG / 15.0;
    *dec_degrees = dec * RAD_TO_DEG;
    *equation_of_time_hours = q * RAD_TO_DEG / 15.0;
    *nutation_longitude = nut_lon;
    *nutation_obliquity = nut_obl;
    *true_obliquity = eps * RAD_TO_DEG;
    return 0;
}

/*
 * greenwich_sidereal_time_0h: mean sidereal time at Greenwich, hours, of
 * T = (jd - 2415020) / 36525: 24 x frac(0.276919398 + 100.0021359 T +
 * 0.000001075 T^2), the fraction keeping its sign.
 */
double greenwich_sidereal_time_0h(double jd)
{
    double t = (jd - JD_1900) / DAYS_PER_JULIAN_CENTURY;
    double x = 0.276919398 + 100.0021359 * t + 0.000001075 * t * t;
    return (x - std::trunc(x)) * 24.0;
}

/*
 * local_sidereal_time: local mean sidereal time, hours.
 *
 * Given:
 *   day, month, year  Gregorian date
 *   ut_hours          Universal Time of the date, hours
 *   west_longitude    degrees west of Greenwich
 * Returned (function value): hours; 24 is subtracted once above 24.
 */
double local_sidereal_time(int day, int month, int year, double ut_hours,
                           double west_longitude)
{
    double st = greenwich_sidereal_time_0h(julian_day_from_gregorian_date(day, month, year, 0.0));
    st = st + 1.002737908 * ut_hours - west_longitude / 15.0;
    if (st > 24.0) st -= 24.0;
    return st;
}

namespace {

// Rising (sign -1) or setting (+1) time at the place given.
double rise_or_set(double jd, double ra_hours, double dec_degrees, char *out,
                   double latitude, double west_longitude, double sign)
{
    double q = std::tan(latitude / RAD_TO_DEG) * std::tan(dec_degrees / RAD_TO_DEG);
    if (!(std::fabs(q) < 1.0)) {
        std::snprintf(out, ASTRO_TEXT_SIZE, "%s", "none ");
        return 99.0;
    }
    double h = std::acos(-q) * RAD_TO_DEG / 15.0;
    double t = (ra_hours + west_longitude / 15.0 + sign * h - greenwich_sidereal_time_0h(jd)) *
               0.99727;
    if (!std::isfinite(t)) {
        std::snprintf(out, ASTRO_TEXT_SIZE, "%s", "none ");
        return 99.0;
    }
    // "Plus 24 while below 0, minus 24 while above 24", the turns counted
    // at once.
    if (t < 0.0) t += 24.0 * std::ceil(-t / 24.0);
    if (t > 24.0) t -= 24.0 * std::ceil((t - 24.0) / 24.0);
    format_hours_minutes(out, t);
    return t;
}

}  // namespace

/*
 * compute_rise_time_at: rising time of a right ascension and declination.
 *
 * Given:
 *   jd              Julian Day of the date (its 0h sidereal time is used)
 *   ra_hours        right ascension, hours
 *   dec_degrees     declination, degrees
 *   latitude        of the place, degrees north
 *   west_longitude  of the place, degrees west
 * Returned:
 *   out  "h:mm" of the time, or "none " when the object never rises or
 *        never sets (|tan(latitude) tan(dec)| of 1 or more)
 * Returned (function value): UT hours [0, 24], or 99.0 for "none ".
 * Notes: no refraction, no semi-diameter; the sidereal interval is turned
 *   into solar time with 0.99727.
 */
double compute_rise_time_at(double jd, double ra_hours, double dec_degrees, char *out,
                            double latitude, double west_longitude)
{
    return rise_or_set(jd, ra_hours, dec_degrees, out, latitude, west_longitude, -1.0);
}

/* compute_set_time_at: as compute_rise_time_at, for the setting. */
double compute_set_time_at(double jd, double ra_hours, double dec_degrees, char *out,
                           double latitude, double west_longitude)
{
    return rise_or_set(jd, ra_hours, dec_degrees, out, latitude, west_longitude, 1.0);
}

/*
 * equatorial_to_horizontal_at: azimuth and altitude.
 *
 * Given:
 *   jd                     Julian Day (UT)
 *   ra_hours, dec_radians  position of date
 *   latitude               degrees north; west_longitude degrees west
 * Returned:
 *   azimuth   degrees from the south through the west, [0, 360]
 *   altitude  degrees
 * Returned (function value): 0
 * Notes: the hour angle lst - ra is taken as it comes (not reduced); a
 *   negative one puts the azimuth on the east side (360 - A).
 */
int equatorial_to_horizontal_at(double jd, double *azimuth, double *altitude,
                                double ra_hours, double dec_radians,
                                double latitude, double west_longitude)
{
    int day, month, year;
    double hours;
    // julian_day_to_date_parts also writes the shared date texts; keep
    // what a caller may have left in them.
    char saved_date[DATE_TIME_TEXT_SIZE];
    char saved_time[ASTRO_TEXT_SIZE];
    std::memcpy(saved_date, date_time_text, sizeof saved_date);
    std::memcpy(saved_time, time_text, sizeof saved_time);
    julian_day_to_date_parts(jd, &day, &month, &year, &hours);
    std::memcpy(date_time_text, saved_date, sizeof saved_date);
    std::memcpy(time_text, saved_time, sizeof saved_time);

    double lst = local_sidereal_time(day, month, year, hours, west_longitude);
    double h = lst - ra_hours;
    double phi = latitude / RAD_TO_DEG;
    double cz = std::sin(phi) * std::sin(dec_radians) +
                std::cos(phi) * std::cos(dec_radians) * std::cos(15.0 * h / RAD_TO_DEG);
    if (cz > 1.0) cz = 1.0;
    if (cz < -1.0) cz = -1.0;
    double zd = std::acos(cz);
    *altitude = 90.0 - zd * RAD_TO_DEG;
    double ca = (std::sin(phi) * cz - std::sin(dec_radians)) / (std::cos(phi) * std::sin(zd));
    if (ca > 1.0) ca = 1.0;
    if (ca < -1.0) ca = -1.0;
    double az = std::acos(ca) * RAD_TO_DEG;
    *azimuth = h < 0.0 ? 360.0 - az : az;
    return 0;
}
