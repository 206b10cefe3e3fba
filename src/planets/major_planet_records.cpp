#include "planets/major_planet_records.h"

#include <cmath>
#include <cstring>

#include "astro/major_planets.h"
#include "astro/orbit.h"
#include "astro/texts.h"
#include "astro/units.h"
#include "planets/planet_store.h"

const char *const MAJOR_PLANET_NAMES[MAJOR_PLANET_COUNT] = {
    "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

namespace {

// The general precession in longitude, 5029.0966" per Julian century, in
// degrees a day.  The mean longitude of date moves by the planet's motion
// plus this; a record's elements are for J2000, so its motion is the
// planet's alone, or precession would enter a second time (the orbit
// engine carries the J2000 elements to the date itself).
const double GENERAL_PRECESSION_PER_DAY = 5029.0966 / 3600.0 / 36525.0;

}  // namespace

void ecliptic_elements_to_j2000(double jd, double inclination, double node, double arg_peri,
                                double *inclination_j2000, double *node_j2000,
                                double *arg_peri_j2000)
{
    double i0, node0, w0;
    reduce_elements_to_j2000(jd, inclination / RAD_TO_DEG, node / RAD_TO_DEG,
                             arg_peri / RAD_TO_DEG, &i0, &node0, &w0);
    *inclination_j2000 = i0 * RAD_TO_DEG;
    *node_j2000 = reduce_degrees(node0 * RAD_TO_DEG);
    *arg_peri_j2000 = reduce_degrees(w0 * RAD_TO_DEG);
}

int make_major_planet_record(int planet, double jd, PLANET *out)
{
    if (planet < 0 || planet >= MAJOR_PLANET_COUNT)
        return -1;
    if (!std::isfinite(jd) || std::fabs(jd) > 1e8)
        return -1;   // no date to evaluate the polynomials for
    double whole_day = std::floor(jd);
    day_number = whole_day - JD_1900;
    compute_major_planet_elements();
    MAJOR_ELEMENTS &el = major_elements[planet];

    double m = el.mean_longitude - el.perihelion_longitude;
    if (m < 0.0)
        m += 360.0;
    el.mean_longitude = m;
    double w = el.perihelion_longitude - el.asc_node;
    if (w < 0.0)
        w += 360.0;
    el.perihelion_longitude = w;

    double i2000, node2000, w2000;
    ecliptic_elements_to_j2000(whole_day, el.inclination, el.asc_node, w, &i2000, &node2000,
                               &w2000);

    PLANET &p = *out;
    std::memset(p.name, 0, sizeof p.name);
    std::strncpy(p.name, MAJOR_PLANET_NAMES[planet], PLANET_NAME_SIZE - 1);
    p.number = 0;
    p.h_mag = (float)el.magnitude;
    p.mean_anomaly = (float)m;
    p.arg_perihelion = (float)w2000;
    p.asc_node = (float)node2000;
    p.inclination = (float)i2000;
    p.eccentricity = (float)el.eccentricity;
    p.daily_motion = (float)(el.daily_motion - GENERAL_PRECESSION_PER_DAY);
    p.size = (float)el.diameter;
    p.semi_major_axis = (float)el.semi_major_axis;
    p.period = (float)std::pow((double)p.semi_major_axis, 1.5);
    p.epoch = (int32_t)whole_day;
    p.slope_g = 0.15f;
    p.reserved = 0.0f;
    p.log_r_factor = 1.0f;
    set_planet_perihelion(&p, derived_perihelion_jd(&p));
    return 0;
}

int update_major_planet_records(double jd)
{
    for (int planet = 0; planet < REBUILT_MAJOR_PLANETS; ++planet)
        make_major_planet_record(planet, jd, &planets[planet]);
    return 0;
}
