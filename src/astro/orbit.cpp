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
 * orbit_orientation: the directions of an orbit in the equatorial frame
 * of date.
 *
 * Given:
 *   jd               Julian Day
 *   i, node, omega   inclination, ascending node, argument of perihelion,
 *                    radians, ecliptic and equinox J2000
 *   cos_obliquity, sin_obliquity  of the mean obliquity of jd
 * Returned:
 *   o  unit vectors towards perihelion (p) and 90 degrees ahead of it in
 *      the orbit's plane (q), heliocentric equatorial, mean equator and
 *      equinox of date
 * Notes: the elements of date as reduce_elements_to_date gives them; the
 *   direction of argument of latitude u = v + omega' is then
 *   cos v p + sin v q, the product of the rotations by omega', i' and
 *   node' and by the obliquity that compute_planet_heliocentric applies.
 *   It depends on the object and jd only, so a pass computes it once per
 *   object.
 */
void orbit_orientation(double jd, double i, double node, double omega, double cos_obliquity,
                       double sin_obliquity, ORBIT_ORIENTATION *o)
{
    ELEMENT_REDUCTION red = element_reduction(jd);
    const double w = node + red.pi_node;
    const double sw = std::sin(w), cw = std::cos(w);
    double id = i + red.eta * cw;
    if (id == 0.0) id = 0.000001;
    const double si = std::sin(id), ci = std::cos(id);
    const double omega_date = omega + red.eta * sw / si;
    const double node_date = node + red.p - red.eta * sw * ci / si;
    const double so = std::sin(omega_date), co = std::cos(omega_date);
    const double sn = std::sin(node_date), cn = std::cos(node_date);
    // Ecliptic directions of perihelion (u = omega') and of u = omega' + 90.
    const double px = cn * co - sn * so * ci, py = sn * co + cn * so * ci, pz = so * si;
    const double qx = -cn * so - sn * co * ci, qy = -sn * so + cn * co * ci, qz = co * si;
    o->px = px;
    o->py = py * cos_obliquity - pz * sin_obliquity;
    o->pz = py * sin_obliquity + pz * cos_obliquity;
    o->qx = qx;
    o->qy = qy * cos_obliquity - qz * sin_obliquity;
    o->qz = qy * sin_obliquity + qz * cos_obliquity;
}

/*
 * orbit_position: an object's heliocentric position on its oriented
 * orbit.
 *
 * Given:
 *   jd            Julian Day
 *   o             orbit_orientation of the object for jd
 *   n             daily motion, degrees per day
 *   a             semi-major axis, AU
 *   t_perihelion  Julian Day of perihelion
 *   e             eccentricity, [0, 1)
 * Returned:
 *   x, y, z, r    as compute_planet_heliocentric
 * Returned (function value): 0; -1 as compute_planet_heliocentric.
 * Notes: the mean anomaly as there; from the eccentric anomaly E, r cos v
 *   = a (cos E - e) and r sin v = a sqrt(1 - e^2) sin E, the same true
 *   anomaly as 2 atan(tan(E / 2) sqrt((1 + e) / (1 - e))).
 */
int orbit_position(double jd, const ORBIT_ORIENTATION &o, double n, double a,
                   double t_perihelion, double e, double *x, double *y, double *z, double *r)
{
    double m = (jd - t_perihelion) * n;
    if (m > 360.0) {
        // As many whole turns as "subtract 360 while above 360" takes,
        // counted at once so no motion can make it loop for long.
        m -= 360.0 * std::ceil((m - 360.0) / 360.0);
        if (m > 360.0) m -= 360.0;
        if (m <= 0.0) m += 360.0;
    }
    m /= RAD_TO_DEG;

    double sin_e, cos_e;
    solve_kepler_elliptic_sincos(m, e, &sin_e, &cos_e);
    const double dist = a * (1.0 - e * cos_e);
    const double along = a * (cos_e - e);                          // r cos v
    const double across = a * std::sqrt((1.0 - e) * (1.0 + e)) * sin_e;   // r sin v
    const double px = along * o.px + across * o.qx;
    const double py = along * o.py + across * o.qy;
    const double pz = along * o.pz + across * o.qz;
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
 *   3. orbit_orientation, then orbit_position.
 */
int compute_planet_heliocentric(double jd, double *x, double *y, double *z, double *r,
                                double n, double a, double i, double node,
                                double omega, double t_perihelion,
                                double obliquity, double e)
{
    ORBIT_ORIENTATION o;
    orbit_orientation(jd, i, node, omega, std::cos(obliquity), std::sin(obliquity), &o);
    return orbit_position(jd, o, n, a, t_perihelion, e, x, y, z, r);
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
    // The angle of dz over the length in the equator: dz cos(ra) / dx
    // would divide the turn's excess over pi in ra by a vanishing dx near
    // 6 h and 18 h.
    double dec = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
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

/*
 * geocentric_place_j2000: J2000 right ascension and declination of a
 * geocentric vector of date, for the position code.
 *
 * Given:
 *   jd          Julian Day (the equinox of the vector's date)
 *   dx, dy, dz  geocentric equatorial vector (AU), mean equinox of date;
 *               dx of exactly 0 is taken as 1e-5
 * Returned:
 *   ra_hours     right ascension, hours [0, 24), J2000
 *   dec_radians  declination, radians, J2000
 * Returned (function value): 0
 * Notes: the declination is the angle of dz over the vector's length in
 *   the equator, rho = sqrt(dx^2 + dy^2), and the precession's
 *   sin(RA) tan(Dec) is dy / rho times dz / rho, so neither divides by dx
 *   and both stay smooth through 6 h and 18 h.  The right ascension adds
 *   the half and full turns as 180 / RAD_TO_DEG and 360 / RAD_TO_DEG and
 *   is turned into hours with the same factor, so they are 12 h and 24 h.
 */
int geocentric_place_j2000(double jd, double dx, double dy, double dz, double *ra_hours,
                           double *dec_radians)
{
    if (dx == 0.0) dx = 1e-5;
    double ra = std::atan(dy / dx);
    if (dx < 0.0) ra += 180.0 / RAD_TO_DEG;
    if (ra < 0.0) ra += 360.0 / RAD_TO_DEG;
    const double rho = std::sqrt(dx * dx + dy * dy);
    double dec = std::atan2(dz, rho);
    double hours = ra * RAD_TO_DEG * DEG_TO_HOURS;
    precess_to_j2000_with(jd, &hours, &dec, (dy / rho) * (dz / rho));
    *ra_hours = hours;
    *dec_radians = dec;
    return 0;
}
