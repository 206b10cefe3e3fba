// Sun theory referred to 1900: geometric ecliptic longitude and distance.
#ifndef KORVELIN_ASTRO_SUN_H
#define KORVELIN_ASTRO_SUN_H

// Longitude (radians, [0, 2pi)) and Earth-Sun distance (AU) of a day
// number (days since JD 2415020.0).
int compute_sun_ecliptic(double day_number, double *longitude, double *distance);

// The Sun's mean anomaly (radians, not reduced).
int compute_sun_mean_anomaly(double day_number, double *mean_anomaly);

#endif
