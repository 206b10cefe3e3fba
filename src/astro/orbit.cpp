// Orbit engine: heliocentric equatorial coordinates of the Earth and of
// an object from its elements, and the geocentric right ascension and
// declination of a vector.
//
// Coordinates are rectangular, AU, referred to the mean equator and
// equinox of date.  Degrees become radians by dividing by RAD_TO_DEG
// (57.29577951), the factor this theory was built with.
//
// Reference: S. Newcomb's solar elements referred to 1900 (Explanatory
// Supplement to the Astronomical Ephemeris, 1961, sec. 4); J. Meeus,
// Astronomical Algorithms (1991), ch. 20 (reduction of elements) and 32.
#include "astro/orbit.h"

#include <cmath>

#include "astro/kepler.h"
#include "astro/precession.h"
#include "astro/units.h"

/*
 * compute_earth_position: the Earth's heliocentric position.
 *
 * Given:
 *   jd  Julian Day (used as the theory's time; UT passed, no Delta T)
 * Returned:
 *   x, y, z          heliocentric equatorial coordinates, AU, mean
 *                    equator and equinox of date
 *   r                Earth-Sun distance, AU
 *   obliquity        mean obliquity of date, radians
 *   eccentricity     of the Earth's orbit
 *   moon_elongation  the Moon's mean elongation, degrees, [0, 360)
 * Returned (function value): 0
 * Notes:
 *   1. An unperturbed Kepler ellipse with Newcomb's mean elements; the
 *      eccentric anomaly by three substitutions (error ~e^4, 1e-7 rad).
 *   2. Over 1900-2100 within 35 arc seconds in direction and 0.0001 AU in
 *      distance (the perturbations by the Moon and the planets are left
 *      out; UT taken as the time).
 */
int compute_earth_position(double jd, double *x, double *y, double *z, double *r,
                           double *obliquity, double *eccentricity,
                           double *moon_elongation)
{
    double d = jd - JD_1900;
    double t = d / DAYS_PER_JULIAN_CENTURY;
    double eps = (23.452294 - 0.0130125 * t) / RAD_TO_DEG;
    double sun_l = 279.69668 + 0.9856473354 * d + 0.000303 * t * t;
    sun_l -= 360.0 * std::floor(sun_l / 360.0);
    double e = 0.01675104 - 0.0000418 * t;
    double perihelion = 101.22083 + 0.0000470684 * d + 0.000453 * t * t;
    double earth_l = sun_l + 180.0;
    if (earth_l > 360.0) earth_l -= 360.0;
    double m = (earth_l - perihelion) / RAD_TO_DEG;
    double ea = m + e * std::sin(m + e * std::sin(m + e * std::sin(m)));
    double dist = 1.0 - e * std::cos(ea);
    double v = 2.0 * std::atan(std::tan(ea / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
    double lambda = v + perihelion / RAD_TO_DEG;
    *x = dist * std::cos(lambda);
    *y = dist * std::sin(lambda) * std::cos(eps);
    *z = dist * std::sin(lambda) * std::sin(eps);
    *r = dist;
    *obliquity = eps;
    *eccentricity = e;
    double elong = 350.737486 + 12.1907491914 * d;
    *moon_elongation = elong - 360.0 * std::floor(elong / 360.0);
    return 0;
}

namespace {

// The angles of the first-order reduction of elements from the ecliptic
// and equinox of J2000 to those of jd: eta (the ecliptic's tilt), Pi (the
// longitude of its rotation axis) and p (the general precession), radians.
struct ELEMENT_REDUCTION {
    double eta, pi_node, p;
};

ELEMENT_REDUCTION element_reduction(double jd)
{
    double t = (jd - 2451544.5) / DAYS_PER_TROPICAL_CENTURY;
    return {0.013076 * t / RAD_TO_DEG, (5.59258 + 0.241743 * t) / RAD_TO_DEG,
            1.396319 * t / RAD_TO_DEG};
}

}  // namespace

/*
 * reduce_elements_to_date: J2000 elements to the ecliptic and equinox of
 * jd, to first order.
 *
 * Given:
 *   jd               Julian Day of the equinox wanted
 *   i, node, omega   inclination, ascending node, argument of perihelion,
 *                    radians, J2000
 * Returned:
 *   i_date, node_date, omega_date  the same of date, radians; an i_date
 *                    of exactly 0 is taken as 1e-6
 * Notes: t in tropical centuries of 36524.22 days from JD 2451544.5;
 *   W = node + Pi, i' = i + eta cos W, w' = w + eta sin W / sin i',
 *   node' = node + p - eta sin W / tan i'.
 */
void reduce_elements_to_date(double jd, double i, double node, double omega, double *i_date,
                             double *node_date, double *omega_date)
{
    ELEMENT_REDUCTION red = element_reduction(jd);
    double w = node + red.pi_node;
    double id = i + red.eta * std::cos(w);
    if (id == 0.0) id = 0.000001;
    *i_date = id;
    *omega_date = omega + red.eta * std::sin(w) / std::sin(id);
    *node_date = node + red.p - red.eta * std::sin(w) / std::tan(id);
}

/*
 * reduce_elements_to_j2000: the inverse of reduce_elements_to_date.
 *
 * Given:
 *   jd                             Julian Day of the equinox given
 *   i_date, node_date, omega_date  elements of date, radians
 * Returned:
 *   i, node, omega  J2000 elements (radians, not reduced to one turn)
 *                   that reduce_elements_to_date carries back to the
 *                   elements given
 * Notes: the terms in sin i' and tan i' take the inclination of date
 *   given (0 counts as 1e-6, as there); W depends on the J2000 node
 *   sought, so it is solved by fixed-point rounds, each of which shrinks
 *   the error by about eta / tan i' (eta is 0.013 degrees a century):
 *   a few rounds for the planets, some twenty for an inclination of 0.1
 *   degree a century from 2000; at most 60.  Where eta exceeds tan i'
 *   (inclinations of a few hundredths of a degree, centuries from 2000)
 *   the node of such an orbit is not defined by the first-order terms
 *   and the rounds end at the cap.
 */
void reduce_elements_to_j2000(double jd, double i_date, double node_date, double omega_date,
                              double *i, double *node, double *omega)
{
    ELEMENT_REDUCTION red = element_reduction(jd);
    double id = i_date == 0.0 ? 0.000001 : i_date;
    double s = std::sin(id), tn = std::tan(id);
    double n0 = node_date - red.p;
    double i0 = i_date, w0 = omega_date;
    for (int round = 0; round < 60; ++round) {
        double w = n0 + red.pi_node;
        i0 = i_date - red.eta * std::cos(w);
        w0 = omega_date - red.eta * std::sin(w) / s;
        double next = node_date - red.p + red.eta * std::sin(w) / tn;
        bool settled = std::fabs(next - n0) <= 1e-15 * (1.0 + std::fabs(n0));
        n0 = next;
        if (settled) break;
    }
    *i = i0;
    *node = n0;
    *omega = w0;
}

/*
 * compute_planet_heliocentric: an object's heliocentric position.
 *
 * Given:
 *   jd            Julian Day
 *   n             daily motion, degrees per day
 *   a             semi-major axis, AU
 *   i, node, omega  inclination, longitude of the ascending node and
 *                 argument of perihelion, radians, ecliptic and equinox J2000
 *   t_perihelion  Julian Day of perihelion
 *   obliquity     mean obliquity of date, radians (compute_earth_position)
 *   e             eccentricity, [0, 1)
 * Returned:
 *   x, y, z  heliocentric equatorial coordinates, AU, mean equator and
 *            equinox of date
 *   r        Sun distance, AU
 * Returned (function value):
 *   0; -1 when e is not in [0, 1) or an input is not finite: then x, y,
 *   z and r are all 0 (never not a number), and the caller skips it.
 * Notes:
 *   1. The elements are carried from J2000 to the ecliptic of date to
 *      first order (eta, Pi, p in tropical centuries of 36524.22 days from
 *      JD 2451544.5); an inclination of date of exactly 0 is taken as 1e-6
 *      so the divisions by sin i' and tan i' stay finite.
 *   2. The mean anomaly is reduced by whole turns while above 360
 *      degrees (a negative one is kept); Kepler's equation is solved by
 *      solve_kepler_elliptic, which converges for every e below 1.
 */
int compute_planet_heliocentric(double jd, double *x, double *y, double *z, double *r,
                                double n, double a, double i, double node,
                                double omega, double t_perihelion,
                                double obliquity, double e)
{
    double i_date, node_date, omega_date;
    reduce_elements_to_date(jd, i, node, omega, &i_date, &node_date, &omega_date);

    double m = (jd - t_perihelion) * n;
    if (m > 360.0) {
        // As many whole turns as "subtract 360 while above 360" takes,
        // counted at once so no motion can make it loop for long.
        m -= 360.0 * std::ceil((m - 360.0) / 360.0);
        if (m > 360.0) m -= 360.0;
        if (m <= 0.0) m += 360.0;
    }
    m /= RAD_TO_DEG;

    double ea = solve_kepler_elliptic(m, e);
    double dist = a * (1.0 - e * std::cos(ea));
    double v = 2.0 * std::atan(std::tan(ea / 2.0) * std::sqrt((1.0 + e) / (1.0 - e)));
    double u = v + omega_date;

    double cn = std::cos(node_date), sn = std::sin(node_date);
    double cu = std::cos(u), su = std::sin(u);
    double ci = std::cos(i_date), si = std::sin(i_date);
    double ex = cn * cu - sn * su * ci;
    double ey = sn * cu + cn * su * ci;
    double ez = su * si;
    double ce = std::cos(obliquity), se = std::sin(obliquity);
    double px = dist * ex;
    double py = dist * (ey * ce - ez * se);
    double pz = dist * (ey * se + ez * ce);
    if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pz) || !std::isfinite(dist)) {
        *x = *y = *z = *r = 0.0;
        return -1;
    }
    *x = px;
    *y = py;
    *z = pz;
    *r = dist;
    return 0;
}

/*
 * geocentric_to_radec: right ascension and declination of a geocentric
 * vector.
 *
 * Given:
 *   jd          Julian Day (the equinox of the vector's date)
 *   dx, dy, dz  geocentric equatorial vector (AU), mean equinox of date;
 *               dx of exactly 0 is taken as 1e-5
 *   equinox     1: precess to B1950; 2: to J2000; else keep the date's
 * Returned:
 *   ra_hours_of_date, dec_radians_of_date  before precession
 *   dec_degrees                            after precession
 * Returned (function value): right ascension after precession, hours [0, 24).
 */
double geocentric_to_radec(double jd, double dx, double dy, double dz,
                           double *ra_hours_of_date, double *dec_radians_of_date,
                           double *dec_degrees, int equinox)
{
    if (dx == 0.0) dx = 0.00001;
    double ra = std::atan(dy / dx);
    if (dx < 0.0) ra += 180.0 / RAD_TO_DEG;
    if (ra < 0.0) ra += 360.0 / RAD_TO_DEG;
    double dec = std::atan(dz * std::cos(ra) / dx);
    double ra_hours = ra * RAD_TO_DEG / 15.0;
    *ra_hours_of_date = ra_hours;
    *dec_radians_of_date = dec;
    if (equinox == 1)
        precess_to_b1950(jd, &ra_hours, &dec, &ra);
    else if (equinox == 2)
        precess_to_j2000(jd, &ra_hours, &dec, &ra);
    *dec_degrees = dec * RAD_TO_DEG;
    return ra_hours;
}
