// The chart's Sun: apparent right ascension and declination of the true
// equinox of date from the 1900 solar theory with a one-term nutation;
// with the sidereal-time, rising, setting and horizontal routines of an
// observatory place the caller gives (the active place belongs to the
// shell, which passes its latitude and west longitude).
#ifndef KORVELIN_ASTRO_SUN_CHART_H
#define KORVELIN_ASTRO_SUN_CHART_H

// ra (hours), dec (degrees), equation of time (hours), nutation in
// longitude and obliquity and the true obliquity (degrees).  Returns 0.
int compute_sun_equatorial(double jd, double *ra_hours, double *dec_degrees,
                           double *equation_of_time_hours, double *nutation_longitude,
                           double *nutation_obliquity, double *true_obliquity);

// Greenwich mean sidereal time at 0h of jd's date, hours (sign kept).
double greenwich_sidereal_time_0h(double jd);

// Local sidereal time (hours) of a Gregorian date, ut_hours UT, for a
// place west_longitude degrees west.
double local_sidereal_time(int day, int month, int year, double ut_hours,
                           double west_longitude);

// Rising and setting time (UT hours; 99.0 and "none " when the object
// never crosses the horizon) with its "%2d:%02d" text into out
// (ASTRO_TEXT_SIZE bytes), and azimuth and altitude (degrees), for a
// place at latitude degrees north and west_longitude degrees west.
double compute_rise_time_at(double jd, double ra_hours, double dec_degrees, char *out,
                            double latitude, double west_longitude);
double compute_set_time_at(double jd, double ra_hours, double dec_degrees, char *out,
                           double latitude, double west_longitude);
int equatorial_to_horizontal_at(double jd, double *azimuth, double *altitude,
                                double ra_hours, double dec_radians,
                                double latitude, double west_longitude);

#endif
