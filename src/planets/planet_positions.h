// Geocentric places, magnitudes and brightness levels of the objects of
// the store for a Julian Day, in tables parallel to `planets`.
#ifndef KORVELIN_PLANETS_PLANET_POSITIONS_H
#define KORVELIN_PLANETS_PLANET_POSITIONS_H

#include <cstdint>

#include "planets/planet_record.h"

enum {
    SKY_CELL_COUNT = 432,          // 24 hours x 18 bands of 10 degrees
    NO_SKY_CELL = -1,              // zone of a slot whose place could not be computed
    MAJOR_PLANET_LEVEL = 10,
    LEVEL_NONE = 0,                // no place computed: not drawn, "undefined" in the lists
    ALL_OBJECTS_LOWEST_LEVEL = 35,
    ONE_OBJECT_LOWEST_LEVEL = 33,
    BRIGHTEST_LEVEL = 47
};

struct PLANET_POS {
    int32_t user_slot;   // entry in selected_planets, or -1
    float ra;            // geocentric right ascension, hours, J2000
    float dec;           // declination, degrees, J2000
    float delta;         // distance from the Earth, AU
    float magnitude;
    int32_t zone;        // sky cell 0..431, or NO_SKY_CELL
    float ra_next;       // one day later
    float dec_next;
    int32_t phase_pct;   // trunc(100 |cos phase angle|), 0..100
};

extern PLANET_POS planet_positions[MAX_PLANET_SLOTS];
extern int planet_levels[MAX_PLANET_SLOTS];

// All slots of the store at jd (and their places at jd + 1), levels by
// the all-objects rule, then both list orders.  Returns 0.
int compute_all_planet_positions(double jd);

// One slot at jd: place, distance, magnitude and level by the one-object
// rule; zone, phase and next-day place stay.  Returns 0, -1 for a slot
// outside the table.
int compute_planet_position(int slot, double jd);

// The geocentric place of one slot at jd in double precision, as every
// computation forms it before storing (the Earth computed for jd):
// right ascension (hours) and declination (degrees) of J2000, distances
// from the Earth and the Sun (AU), the absolute phase cosine.  Returns 0;
// -1 for a slot outside the table or an orbit that gives no place.
struct GEOCENTRIC_PLACE {
    double ra_hours, dec_degrees, delta, r, q;
};
int compute_geocentric_place(int slot, double jd, GEOCENTRIC_PLACE *out);

// ra_next, dec_next of all slots at jd.  Returns 0.
int compute_next_day_positions(double jd);

// compute_planet_position at jd + 1, keeping that place as the slot's
// next-day place, then at jd.  Returns 0.
int compute_planet_motion(int slot, double jd);

// The slot's elements as doubles: angles in radians except the mean
// anomaly (degrees), epoch as the Julian Day `epoch` + 0.5, perihelion
// time in full precision.  Returns 0, -1 for a slot outside the table
// (outputs untouched).
int get_planet_elements(int slot, double *h, double *mean_anomaly, double *node,
                        double *arg_perihelion, double *inclination, double *e,
                        double *n, double *a, double *k, double *epoch_jd,
                        double *period, double *t_perihelion);

// First perihelion passage at or after jd into *t (the stored one when
// the daily motion is not a positive finite number, or the slot is
// invalid); returns the record's period in years (0 for an invalid slot).
double find_next_perihelion(int slot, double jd, double *t);

// Brightness levels of a magnitude: 35..47 (all objects) and 33..47 (one
// object), trunc(64 - 2 m) clamped; a NaN magnitude gets the lowest.
int all_objects_level(double magnitude);
int one_object_level(double magnitude);

// Sky cell of a place: trunc(ra) + 24 trunc(dec / 10 + 9), each part
// brought into the table (ra 24 h in column 23, dec +90 in band 17);
// NO_SKY_CELL when either is not a finite number.
int sky_cell_of(double ra_hours, double dec_degrees);

// The Julian-Day line that every all-objects computation shows:
// julian_date_line_text := "JD %10.2f  %s epoc %d" of jd.  Returns 0.
enum { JULIAN_DATE_LINE_SIZE = 80 };
extern char julian_date_line_text[JULIAN_DATE_LINE_SIZE];
int format_julian_date_line(double jd);

// What draws that line on the screen, set by the shell (which owns the
// screen); compute_all_planet_positions calls it with the new text when
// it is set.
extern int (*julian_date_line_drawer)(const char *text);

#endif
