// The chart target.
#include "chart/chart_target.h"

#include "planets/appulses.h"
#include "planets/ephemeris.h"
#include "planets/planet_positions.h"

// Keeps the sky position of the cursor and that of the chart centre, and moves them together. The
// planet, appulse and ephemeris routines check their index, look up a position and pass it on to
// set_chart_target; a rejected index leaves the target as it was. The cursor's pixel position is
// not touched by them, and nothing is redrawn here.
double cursor_ra = 12.0;
double cursor_dec = 0.0;
double chart_centre_ra = 12.0;
double chart_centre_dec = 0.0;
int cursor_x = 0;
int cursor_y = 0;

int set_chart_target(double ra_hours, double dec_deg)
{
    cursor_ra = ra_hours;
    chart_centre_ra = ra_hours;
    cursor_dec = dec_deg;
    chart_centre_dec = dec_deg;
    return 0;
}

int set_chart_target_planet(int slot)
{
    if (slot < 0 || slot >= MAX_PLANET_SLOTS || planet_levels[slot] == LEVEL_NONE)
        return 0;   // no place: the chart stays where it is
    const PLANET_POS &p = planet_positions[slot];
    set_chart_target(p.ra, p.dec);
    return 0;
}

int set_chart_target_appulse(int entry)
{
    if (entry < 0 || entry >= appulse_count || entry >= MAX_APPULSES)
        return 0;
    // The key code reports a valid entry: it is returned even when the planet has no place and the
    // target stays put.
    set_chart_target_planet(appulses[entry].planet);
    return TARGET_FOUND_KEY;
}

int set_chart_target_ephemeris(int entry)
{
    if (entry < 0 || entry >= ephemeris_filled || entry >= MAX_EPHEMERIDES ||
        ephemerides[entry].level == LEVEL_NONE)
        return 0;
    set_chart_target(ephemerides[entry].ra, ephemerides[entry].dec);
    return TARGET_FOUND_KEY;
}

void reset_chart_target()
{
    set_chart_target(12.0, 0.0);
    cursor_x = 0;
    cursor_y = 0;
}
