#include "planets/planet_positions.h"

#include <cmath>

#include "astro/orbit.h"
#include "astro/precession.h"
#include "astro/units.h"
#include "planets/list_orders.h"
#include "planets/magnitudes.h"
#include "planets/planet_store.h"

PLANET_POS planet_positions[MAX_PLANET_SLOTS];
int planet_levels[MAX_PLANET_SLOTS];

namespace {

// No slot is in the user selection before the first load.
struct USER_SLOTS_AT_START {
    // Static storage starts as zeros, which would leave user_slot at 0 instead of -1.
    USER_SLOTS_AT_START()
    {
        for (PLANET_POS &p : planet_positions)
            p.user_slot = -1;
    }
} user_slots_at_start;

// What every place of a pass shares: the Earth, and the cosine and sine
// of the obliquity of date that orient every orbit.
struct EARTH_STATE {
    double x, y, z, r, obliquity, cos_obliquity, sin_obliquity;
};

void compute_earth(double jd, EARTH_STATE *earth)
{
    double e, elongation;
    compute_earth_position(jd, &earth->x, &earth->y, &earth->z, &earth->r,
                           &earth->obliquity, &e, &elongation);
    earth->cos_obliquity = std::cos(earth->obliquity);
    earth->sin_obliquity = std::sin(earth->obliquity);
}

struct PLACE_RESULT {
    double ra_hours, dec_degrees;
    double delta, r, sun_earth;   // AU: from the Earth, from the Sun, Sun to Earth
    double q;                     // |cos phase angle|
    double h, g, k;               // absolute magnitude, slope, exponent on r
};

int slots_in_use()
{
    if (planet_count < 0)
        return 0;
    return planet_count < MAX_PLANET_SLOTS ? planet_count : MAX_PLANET_SLOTS;
}

// The geocentric place of one slot at jd; -1 when the orbit gives no
// usable place (e of 1 or more, elements that are not numbers, an
// absolute magnitude that is not a number).
int geocentric_place(int slot, double jd, const EARTH_STATE &earth, PLACE_RESULT *out)
{
    double h, m, node, w, i, e, n, a, k, epoch_jd, period, t_peri;
    if (get_planet_elements(slot, &h, &m, &node, &w, &i, &e, &n, &a, &k, &epoch_jd, &period,
                            &t_peri) != 0)
        return -1;
    if (!std::isfinite(h))
        return -1;
    double t = NAN;
    find_next_perihelion(slot, jd, &t);
    if (!std::isfinite(t))
        return -1;
    // The heliocentric position (compute_planet_heliocentric in its two
    // halves, with the obliquity's cosine and sine of the pass).
    ORBIT_ORIENTATION orientation;
    orbit_orientation(jd, i, node, w, earth.cos_obliquity, earth.sin_obliquity, &orientation);
    double x, y, z, r;
    if (orbit_position(jd, orientation, n, a, t, e, &x, &y, &z, &r) != 0)
        return -1;
    double dx = x - earth.x, dy = y - earth.y, dz = z - earth.z;
    double delta = std::sqrt(dx * dx + dy * dy + dz * dz);
    out->q = std::fabs((r * r + delta * delta - earth.r * earth.r) / (2.0 * r * delta));
    double ra_hours, dec;
    geocentric_place_j2000(jd, dx, dy, dz, &ra_hours, &dec);
    out->ra_hours = ra_hours;
    out->dec_degrees = dec * RAD_TO_DEG;
    out->delta = delta;
    out->r = r;
    out->sun_earth = earth.r;
    out->h = h;
    out->g = planets[slot].slope_g;
    out->k = k;
    if (!std::isfinite(out->ra_hours) || !std::isfinite(out->dec_degrees))
        return -1;
    return 0;
}

void clear_place(PLANET_POS *pos)
{
    pos->ra = 0.0f;
    pos->dec = 0.0f;
    pos->delta = 0.0f;
    pos->magnitude = 0.0f;
}

// A slot whose orbit gives no place: level 0, which every reader takes as
// "no place" (never drawn, searched or ordered among the placed ones).
void mark_no_place(int slot, bool all_objects)
{
    PLANET_POS &pos = planet_positions[slot];
    clear_place(&pos);
    // The single-slot computation leaves zone and phase_pct alone, with or without a place; they
    // belong to the all-objects pass.
    if (all_objects) {
        pos.zone = NO_SKY_CELL;
        pos.phase_pct = 0;
    }
    planet_levels[slot] = LEVEL_NONE;
}

// One pass over the slots in use at jd: the Earth once, then each slot's
// place handed to take (null where the orbit gives none).
void place_every_slot(double jd, void (*take)(int slot, const PLACE_RESULT *place))
{
    int count = slots_in_use();
    EARTH_STATE earth = {0, 0, 0, 0, 0, 1, 0};
    if (count > 0)
        compute_earth(jd, &earth);
    for (int slot = 0; slot < count; ++slot) {
        PLACE_RESULT place;
        take(slot, geocentric_place(slot, jd, earth, &place) == 0 ? &place : nullptr);
    }
}

}  // namespace

// Node, perihelion argument and inclination are handed out in radians, while the mean anomaly
// stays in degrees and the motion in degrees a day. For an invalid slot it returns -1 and the
// outputs are not written.
int get_planet_elements(int slot, double *h, double *mean_anomaly, double *node,
                        double *arg_perihelion, double *inclination, double *e,
                        double *n, double *a, double *k, double *epoch_jd,
                        double *period, double *t_perihelion)
{
    if (!planet_slot_valid(slot))
        return -1;
    const PLANET &p = planets[slot];
    *h = p.h_mag;
    *mean_anomaly = p.mean_anomaly;
    *node = p.asc_node / RAD_TO_DEG;
    *arg_perihelion = p.arg_perihelion / RAD_TO_DEG;
    *inclination = p.inclination / RAD_TO_DEG;
    *e = p.eccentricity;
    *n = p.daily_motion;
    *a = p.semi_major_axis;
    *k = p.log_r_factor;
    *epoch_jd = p.epoch + 0.5;
    *period = p.period;
    *t_perihelion = p.perihelion_jd;
    return 0;
}

// Moves the recorded perihelion forward by whole periods to the first one not before jd. With
// perihelion 2450000, motion 0.25 and jd 2453000, the period is 1440 days, 3000 / 1440 rounds up
// to 3, and the result is 2454320. A perihelion already at or after jd, or a motion that is not
// positive and finite, leaves the recorded value.
double find_next_perihelion(int slot, double jd, double *t)
{
    if (!planet_slot_valid(slot)) {
        *t = jd;
        return 0.0;
    }
    const PLANET &p = planets[slot];
    double tp = p.perihelion_jd;
    double n = p.daily_motion;
    if (tp < jd && n > 0.0 && std::isfinite(n)) {
        // The number of whole periods is computed at once, so no motion
        // can make this a long or endless loop.
        double period_days = 360.0 / n;
        double steps = std::ceil((jd - tp) / period_days);
        if (std::isfinite(steps)) {
            tp += steps * period_days;
            // Rounding in the product can land just short of jd; one more period makes up for it.
            if (tp < jd)
                tp += period_days;
        }
    }
    *t = tp;
    return p.period;
}

// One level is half a magnitude: 10.3 gives 43.4, cut to 43 if within the limits. The limits are
// applied before the cast, so an infinite value never reaches the conversion to int.
int all_objects_level(double magnitude)
{
    double v = 64.0 - 2.0 * magnitude;
    if (!(v >= ALL_OBJECTS_LOWEST_LEVEL))   // trunc(v) <= 34, or NaN
        return ALL_OBJECTS_LOWEST_LEVEL;
    if (v >= BRIGHTEST_LEVEL + 1)
        return BRIGHTEST_LEVEL;
    return (int)v;
}

int one_object_level(double magnitude)
{
    double v = 64.0 - 2.0 * magnitude;
    // Written as a negated comparison so that NaN also takes the lowest level; a magnitude of plus
    // infinity ends here too.
    if (!(v >= ONE_OBJECT_LOWEST_LEVEL))
        return ONE_OBJECT_LOWEST_LEVEL;
    if (v >= BRIGHTEST_LEVEL + 1)
        return BRIGHTEST_LEVEL;
    return (int)v;
}

int sky_cell_of(double ra_hours, double dec_degrees)
{
    if (!std::isfinite(ra_hours) || !std::isfinite(dec_degrees))
        return NO_SKY_CELL;
    double column = std::trunc(ra_hours);
    double band = std::trunc(dec_degrees * 0.1 + 9.0);
    if (column < 0.0)
        column = 0.0;
    if (column > 23.0)
        column = 23.0;
    if (band < 0.0)
        band = 0.0;
    if (band > 17.0)
        band = 17.0;
    return (int)column + 24 * (int)band;
}

int compute_geocentric_place(int slot, double jd, GEOCENTRIC_PLACE *out)
{
    if (!planet_slot_valid(slot))
        return -1;
    EARTH_STATE earth;
    compute_earth(jd, &earth);
    PLACE_RESULT place;
    if (geocentric_place(slot, jd, earth, &place) != 0)
        return -1;
    out->ra_hours = place.ra_hours;
    out->dec_degrees = place.dec_degrees;
    out->delta = place.delta;
    out->r = place.r;
    out->q = place.q;
    return 0;
}

int compute_next_day_positions(double jd)
{
    place_every_slot(jd, [](int slot, const PLACE_RESULT *place) {
        PLANET_POS &pos = planet_positions[slot];
        if (place) {
            pos.ra_next = (float)place->ra_hours;
            pos.dec_next = (float)place->dec_degrees;
        } else {
            pos.ra_next = 0.0f;
            pos.dec_next = 0.0f;
        }
    });
    return 0;
}

int compute_all_planet_positions(double jd)
{
    for (int i = 0; i < MAX_PLANET_SLOTS; ++i) {
        planet_levels[i] = 0;
        opposition_order[i] = 0;
        ra_order[i] = 0;
    }
    format_julian_date_line(jd);
    if (julian_date_line_drawer)
        julian_date_line_drawer(julian_date_line_text);
    compute_next_day_positions(jd + 1.0);

    place_every_slot(jd, [](int slot, const PLACE_RESULT *place) {
        PLANET_POS &pos = planet_positions[slot];
        double magnitude = 0.0;
        if (place)
            magnitude = all_objects_magnitude(place->h, place->g, place->r, place->delta,
                                              place->sun_earth);
        else
            magnitude = NAN;
        if (std::isnan(magnitude)) {
            mark_no_place(slot, true);
            return;
        }
        pos.ra = (float)place->ra_hours;
        pos.dec = (float)place->dec_degrees;
        pos.delta = (float)place->delta;
        pos.magnitude = (float)magnitude;
        pos.zone = sky_cell_of(place->ra_hours, place->dec_degrees);
        double pct = std::trunc(100.0 * place->q);
        pos.phase_pct = (pct >= 0.0 && pct <= 100.0) ? (int)pct : (pct > 100.0 ? 100 : 0);
        planet_levels[slot] =
            slot < MAJOR_PLANET_COUNT ? (int)MAJOR_PLANET_LEVEL : all_objects_level(magnitude);
    });
    sort_planets_by_opposition_and_ra(jd);
    return 0;
}

int compute_planet_position(int slot, double jd)
{
    if (!planet_slot_valid(slot))
        return -1;
    EARTH_STATE earth;
    compute_earth(jd, &earth);
    PLACE_RESULT place;
    PLANET_POS &pos = planet_positions[slot];
    double magnitude = NAN;
    if (geocentric_place(slot, jd, earth, &place) == 0)
        magnitude = one_object_magnitude(place.h, place.g, place.k, place.r, place.delta,
                                         place.sun_earth);
    if (std::isnan(magnitude)) {   // an infinite one (phase angle 180 degrees) still has a place
        mark_no_place(slot, false);
        return 0;
    }
    pos.ra = (float)place.ra_hours;
    pos.dec = (float)place.dec_degrees;
    pos.delta = (float)place.delta;
    pos.magnitude = (float)magnitude;
    planet_levels[slot] =
        slot < MAJOR_PLANET_COUNT ? (int)MAJOR_PLANET_LEVEL : one_object_level(magnitude);
    return 0;
}

int compute_planet_motion(int slot, double jd)
{
    if (!planet_slot_valid(slot))
        return -1;
    // The later day goes first because both calls write the same ra and dec; this order leaves the
    // slot holding the place, magnitude and level for jd.
    compute_planet_position(slot, jd + 1.0);
    float ra = planet_positions[slot].ra;
    float dec = planet_positions[slot].dec;
    compute_planet_position(slot, jd);
    planet_positions[slot].ra_next = ra;
    planet_positions[slot].dec_next = dec;
    return 0;
}
