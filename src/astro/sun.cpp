// Sun theory referred to 1900: geometric ecliptic longitude and distance
// with five periodic perturbations in each.
//
// Reference: S. Newcomb, Tables of the Sun (1895), with the perturbations
// by Venus, Mars, Jupiter and the Moon as given in J. Meeus, Astronomical
// Formulae for Calculators (1982), ch. 18.
#include "astro/sun.h"

#include <cmath>

#include "astro/ecliptic.h"
#include "astro/kepler.h"
#include "astro/units.h"

namespace {

double frac(double x)
{
    return x - std::trunc(x);
}

}  // namespace

/*
 * compute_sun_ecliptic: the Sun's geometric ecliptic longitude and distance.
 *
 * Given:
 *   day_number  days since JD 2415020.0 (the theory's time)
 * Returned:
 *   longitude   radians, [0, 2pi), mean equinox of date, no aberration
 *   distance    Earth-Sun, AU
 * Returned (function value): 0
 * Notes:
 *   Over 1900-2100 within 15 arc seconds in longitude and 1.5e-5 AU in
 *   distance of the geometric place (UT taken as the time).
 */
int compute_sun_ecliptic(double day_number, double *longitude, double *distance)
{
    double t = day_number / DAYS_PER_JULIAN_CENTURY;
    double t2 = t * t;
    double l = 279.69668 + 0.0003025 * t2 + 360.0 * frac(100.0021359 * t);
    double m = 358.47583 - (0.00015 + 0.0000033 * t) * t2 + 360.0 * frac(99.99736042000039 * t);
    double e = 0.016751 - 0.0000418 * t - 0.000000126 * t2;
    double v, ea;
    solve_kepler(m * DEG_TO_RAD_FULL, e, &v, &ea);
    double a1 = (153.23 + 360.0 * frac(62.55209472000015 * t)) * DEG_TO_RAD_FULL;
    double a2 = (216.57 + 360.0 * frac(125.1041894 * t)) * DEG_TO_RAD_FULL;
    double a3 = (312.69 + 360.0 * frac(91.56766028 * t)) * DEG_TO_RAD_FULL;
    double a4 = (350.74 - 0.00144 * t2 + 360.0 * frac(1236.853095 * t)) * DEG_TO_RAD_FULL;
    double a5 = (231.19 + 20.2 * t) * DEG_TO_RAD_FULL;
    double a6 = (353.4 + 360.0 * frac(183.1353208 * t)) * DEG_TO_RAD_FULL;
    double lon = v + (l - m + 0.00134 * std::cos(a1) + 0.00154 * std::cos(a2) +
                      0.002 * std::cos(a3) + 0.00179 * std::sin(a4) + 0.00178 * std::sin(a5)) *
                         DEG_TO_RAD_FULL;
    reduce_angle(&lon, TWO_PI_FULL);
    *longitude = lon;
    *distance = 1.0000002 * (1.0 - e * std::cos(ea)) + 0.00000543 * std::sin(a1) +
                0.00001575 * std::sin(a2) + 0.00001627 * std::sin(a3) +
                0.00003076 * std::cos(a4) + 0.00000927 * std::sin(a6);
    return 0;
}

/*
 * compute_sun_mean_anomaly: the Sun's mean anomaly, radians (not reduced),
 * of a day number (days since JD 2415020.0).  Returns 0.
 */
int compute_sun_mean_anomaly(double day_number, double *mean_anomaly)
{
    double t = day_number / DAYS_PER_JULIAN_CENTURY;
    double m = 358.47583 - (0.00015 + 0.0000033 * t) * t * t + 360.0 * frac(99.99736042 * t);
    *mean_anomaly = m * DEG_TO_RAD_FULL;
    return 0;
}
