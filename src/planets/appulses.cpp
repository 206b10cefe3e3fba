/*
 * Keeps a fixed-size list of close approaches and fills it by testing one object against others in
 * its sky cell. find_planet_appulses measures the pairs and hands the near ones to add_appulse,
 * which counts each find but stores it only while there is room. The list and its counters are
 * globals, so without clear_appulses a new search adds to the old finds.
 */
#include "planets/appulses.h"

#include <climits>
#include <cmath>

#include "planets/planet_positions.h"
#include "planets/planet_store.h"

APPULSE appulses[MAX_APPULSES];
int appulse_count = 0;
int current_appulse = 0;
int appulses_found = 0;

void clear_appulses()
{
    appulse_count = 0;
    current_appulse = 0;
    appulses_found = 0;
}

int add_appulse(int planet, int other, double separation, int kind)
{
    if (appulse_count < 0)
        appulse_count = 0;
    if (appulses_found < appulse_count)
        appulses_found = appulse_count;
    // Stops at INT_MAX, since overflowing a signed int is undefined.
    if (appulses_found < INT_MAX)
        ++appulses_found;
    if (appulse_count >= MAX_APPULSES)
        return -1;
    APPULSE &a = appulses[appulse_count];
    a.kind = kind;
    a.planet = planet;
    a.other = other;
    a.separation = (float)separation;
    return ++appulse_count;
}

double appulse_separation(double ra1_hours, double dec1, double ra2_hours, double dec2)
{
    // An hour of right ascension is 15 degrees: 0.1 hours and 2 degrees apart gives sqrt(1.5^2 +
    // 2^2) = 2.5.
    double dra = 15.0 * (ra2_hours - ra1_hours);
    double ddec = dec2 - dec1;
    return std::sqrt(dra * dra + ddec * ddec);
}

int find_planet_appulses(int planet, double limit, int later_only)
{
    int count = planet_count < 0 ? 0 : (planet_count > MAX_PLANET_SLOTS ? MAX_PLANET_SLOTS : planet_count);
    if (planet < 0 || planet >= count)
        return 0;
    const PLANET_POS &p = planet_positions[planet];
    if (planet_levels[planet] == LEVEL_NONE || p.zone < 0 || p.zone >= SKY_CELL_COUNT)
        return 0;
    int found = 0;
    // With later_only, calling this for each slot in turn finds a pair once, not from both sides.
    for (int c = later_only ? planet + 1 : 0; c < count; ++c) {
        if (c == planet)
            continue;
        const PLANET_POS &q = planet_positions[c];
        if (planet_levels[c] == LEVEL_NONE || q.zone != p.zone)
            continue;
        double d = appulse_separation(p.ra, p.dec, q.ra, q.dec);
        if (d <= limit || std::isnan(d)) {
            // Full: the find is dropped, but counted.
            if (add_appulse(planet, c, d, APPULSE_TWO_PLANETS) > 0)
                ++found;
        }
    }
    return found;
}
