// Julian Day of a local date and time, and the observer's local sidereal
// time.
#ifndef KORVELIN_ASTRO_SIDEREAL_H
#define KORVELIN_ASTRO_SIDEREAL_H

extern double time_jd;    // Julian Day (UT) of the date and time last set
extern double lst_hours;  // local sidereal time, hours, [0, 24)

// The Julian Day (UT) of a civil date and a local clock time; zone is the
// hours, fraction included, that the local time is ahead of Greenwich
// (east positive: India +5.5, Nepal +5.75).
double julian_day_of_local_time(int year, int month, int day, double zone,
                                int hour, int minute, double second);

// Sets time_jd to julian_day_of_local_time of the same arguments.
void julian_day_from_local_time(int year, int month, int day, double zone,
                                int hour, int minute, double second);

// Sets time_jd as above, then lst_hours for a place west_longitude
// degrees west of Greenwich (east negative).
void compute_sidereal_time(int year, int month, int day, double zone,
                           int hour, int minute, double second,
                           double west_longitude);

// Sets time_jd to jd (UT) itself and lst_hours as compute_sidereal_time
// does for it.
void set_sidereal_time_of_julian_day(double jd, double west_longitude);

#endif
