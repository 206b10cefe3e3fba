// Angle reduction, ecliptic <-> equatorial with the true obliquity,
// signed elongation and the topocentric parallax correction.
#ifndef KORVELIN_ASTRO_ECLIPTIC_H
#define KORVELIN_ASTRO_ECLIPTIC_H

// Cache of the true obliquity's sine and cosine, keyed on the day number.
extern double obliquity_cache_day;   // initial -10000.0
extern double obliquity_cache_sin;
extern double obliquity_cache_cos;

// angle = angle - modulus floor(angle / modulus), in place.
void reduce_angle(double *angle, double modulus);

// direction +1: equatorial (x ra, y dec) -> ecliptic (p longitude, q
// latitude); -1: ecliptic (x longitude, y latitude) -> equatorial.
// Radians; p in [0, 2pi).
int convert_ecliptic_equatorial(int direction, double day_number, double x, double y,
                                double *p, double *q);
int ecliptic_to_equatorial(double day_number, double latitude, double longitude,
                           double *right_ascension, double *declination);
int equatorial_to_ecliptic(double day_number, double right_ascension, double declination,
                           double *latitude, double *longitude);

// Elongation (radians) from the Sun, negative west of the Sun.
int compute_signed_elongation(double longitude, double latitude, double sun_longitude,
                              double *elongation);

// Topocentric hour angle and declination (radians); latitude radians,
// height in Earth radii, horizontal parallax radians.
int correct_parallax(double hour_angle, double declination, double latitude,
                     double height, double horizontal_parallax,
                     double *topocentric_hour_angle, double *topocentric_declination);

#endif
