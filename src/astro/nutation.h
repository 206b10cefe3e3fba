// Mean obliquity of the ecliptic and nutation (epoch-1900 theory).
#ifndef KORVELIN_ASTRO_NUTATION_H
#define KORVELIN_ASTRO_NUTATION_H

// Cache of compute_nutation, keyed on the exact day number.
extern double nutation_cache_day;   // initial -10000.0
extern double nutation_cache_obliquity;
extern double nutation_cache_longitude;

// Mean obliquity (radians) of a day number (days since JD 2415020.0).
int compute_mean_obliquity(double day_number, double *obliquity);

// Nutation in obliquity and in longitude (radians).
int compute_nutation(double day_number, double *nutation_obliquity,
                     double *nutation_longitude);

#endif
