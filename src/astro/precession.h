// Precession of right ascension and declination between equinoxes.
#ifndef KORVELIN_ASTRO_PRECESSION_H
#define KORVELIN_ASTRO_PRECESSION_H

// From the mean equinox of jd to J2000 (mid-point method; the rigorous
// IAU 1976 rotation where the declination at either end lies within 10
// degrees of a pole).  ra_hours and dec_radians are updated in place;
// ra_radians is read only.  The declination stays within +-90 degrees.
// Returns 0.
int precess_to_j2000(double jd, double *ra_hours, double *dec_radians, double *ra_radians);

// The same with the product sin(ra) tan(dec) given in place of the right
// ascension in radians (the position code has it from its vector).
int precess_to_j2000_with(double jd, double *ra_hours, double *dec_radians, double sin_ra_tan_dec);

// From the mean equinox of jd back to B1950, as precess_to_j2000.  Returns 0.
int precess_to_b1950(double jd, double *ra_hours, double *dec_radians, double *ra_radians);

// From the equinox of year_b to that of year_a (IAU 1976 angles, rigorous
// rotation).  ra in hours, dec in degrees, in place.  Returns 0.
int precess_between_years(int year_a, int year_b, double *ra_hours, double *dec_degrees);

#endif
