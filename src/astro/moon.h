// Moon theory referred to 1900 and the Moon ephemeris of the chart.
#ifndef KORVELIN_ASTRO_MOON_H
#define KORVELIN_ASTRO_MOON_H

struct MOON_EPHEM {
    double distance;      // Earth-Moon, km
    double sun_distance;  // Sun-Moon, AU
    double phase;         // 0 new .. 100 full, linear in the elongation
    double magnitude;
    double ra;            // hours, true equator and equinox of date
    double elongation;    // degrees, negative west of the Sun
    double dec;           // degrees, true equator and equinox of date
    double diameter;      // arcseconds
    double lambda;        // apparent ecliptic longitude, radians, [0, 2pi)
    double beta;          // ecliptic latitude, radians
};
static_assert(sizeof(MOON_EPHEM) == 10 * sizeof(double), "ten doubles");

extern MOON_EPHEM moon_ephem;

// Geocentric ecliptic longitude ([0, 2pi)), latitude and horizontal
// parallax (radians) of a day number (days since JD 2415020.0).
int compute_moon_position(double day_number, double *longitude, double *latitude,
                          double *horizontal_parallax);

// moon_ephem for the Julian Day jd (UT); leaves jd - 2415020 in
// day_number.  Returns 0.
int compute_moon_ephemeris(double jd);

#endif
