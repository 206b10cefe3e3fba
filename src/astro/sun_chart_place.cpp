// Rising, setting and horizontal coordinates at the active observatory
// place.  The place itself (active_place_latitude, degrees north, and
// active_place_west_longitude, degrees west) belongs to the observatory
// places of the shell.
#include "astro/sun_chart.h"

extern double active_place_latitude;
extern double active_place_west_longitude;

/* compute_rise_time: compute_rise_time_at for the active place. */
double compute_rise_time(double jd, double ra_hours, double dec_degrees, char *out)
{
    return compute_rise_time_at(jd, ra_hours, dec_degrees, out, active_place_latitude,
                                active_place_west_longitude);
}

/* compute_set_time: compute_set_time_at for the active place. */
double compute_set_time(double jd, double ra_hours, double dec_degrees, char *out)
{
    return compute_set_time_at(jd, ra_hours, dec_degrees, out, active_place_latitude,
                               active_place_west_longitude);
}

/* equatorial_to_horizontal: equatorial_to_horizontal_at for the active place. */
int equatorial_to_horizontal(double jd, double *azimuth, double *altitude,
                             double ra_hours, double dec_radians)
{
    return equatorial_to_horizontal_at(jd, azimuth, altitude, ra_hours, dec_radians,
                                       active_place_latitude, active_place_west_longitude);
}
