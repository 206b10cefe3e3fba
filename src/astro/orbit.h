// Orbit engine: heliocentric equatorial coordinates (mean equator and
// equinox of date, AU) of the Earth and of an object given its orbital
// elements, and the geocentric conversion of a vector.
#ifndef KORVELIN_ASTRO_ORBIT_H
#define KORVELIN_ASTRO_ORBIT_H

// The Earth's heliocentric x, y, z and distance r (AU), the mean
// obliquity of date (radians), the orbit's eccentricity and the Moon's
// mean elongation (degrees, [0, 360)).  Returns 0.
int compute_earth_position(double jd, double *x, double *y, double *z, double *r,
                           double *obliquity, double *eccentricity,
                           double *moon_elongation);

// J2000 elements (radians) to the ecliptic and equinox of jd, to first
// order, as compute_planet_heliocentric carries every orbit to its date;
// an inclination of date of exactly 0 comes out as 1e-6.
void reduce_elements_to_date(double jd, double i, double node, double omega, double *i_date,
                             double *node_date, double *omega_date);

// The inverse: elements of the ecliptic and equinox of jd (radians) to the
// J2000 elements that reduce_elements_to_date carries back to them.
void reduce_elements_to_j2000(double jd, double i_date, double node_date, double omega_date,
                              double *i, double *node, double *omega);

// An object's heliocentric x, y, z and distance r (AU) from its elements:
// n daily motion (deg/day), a (AU), i, node, omega (radians, J2000),
// t_perihelion (JD), e; obliquity as compute_earth_position gave it for
// the same jd.  Returns 0 for an elliptic orbit; -1 when e is not in
// [0, 1) or an input is not finite: then x, y, z and r are all 0 (never
// not a number) and the caller should skip the object.
int compute_planet_heliocentric(double jd, double *x, double *y, double *z, double *r,
                                double n, double a, double i, double node,
                                double omega, double t_perihelion,
                                double obliquity, double e);

// The orbit's directions in the equatorial frame of date: towards
// perihelion (p) and 90 degrees ahead in the orbit's plane (q), unit
// vectors.  They depend on the elements and jd alone.
struct ORBIT_ORIENTATION {
    double px, py, pz, qx, qy, qz;
};

// The orientation of an orbit of J2000 elements i, node, omega (radians)
// at jd, with the cosine and sine of the mean obliquity of jd: the first
// half of compute_planet_heliocentric.
void orbit_orientation(double jd, double i, double node, double omega, double cos_obliquity,
                       double sin_obliquity, ORBIT_ORIENTATION *o);

// The second half: the position at jd on the oriented orbit from n
// (deg/day), a (AU), t_perihelion (JD) and e.  Returns and writes as
// compute_planet_heliocentric.
int orbit_position(double jd, const ORBIT_ORIENTATION &o, double n, double a,
                   double t_perihelion, double e, double *x, double *y, double *z, double *r);

// Right ascension (hours of date) and declination (radians of date) of a
// geocentric vector, then precessed: equinox 1 to B1950, 2 to J2000, other
// values keep the equinox of date.  Writes the declination in degrees too;
// returns the right ascension in hours.
double geocentric_to_radec(double jd, double dx, double dy, double dz,
                           double *ra_hours_of_date, double *dec_radians_of_date,
                           double *dec_degrees, int equinox);

// The J2000 right ascension (hours) and declination (radians) of a
// geocentric vector of the mean equinox of jd, as the position code forms
// them: dx of exactly 0 taken as 1e-5; RA = atan(dy / dx) brought into
// [0, 2 pi) with 180 / RAD_TO_DEG and 360 / RAD_TO_DEG; Dec = atan2(dz,
// rho), rho = sqrt(dx^2 + dy^2); then precess_to_j2000_with, given
// sin(RA) tan(Dec) = dy dz / rho^2.
// Returns 0.
int geocentric_place_j2000(double jd, double dx, double dy, double dz, double *ra_hours,
                           double *dec_radians);

#endif
