// The chart target: where the chart cursor and the chart centre point.
//
// The settings pages' GOTO keys point the chart (and with it the
// telescope view, which is centred on the chart centre) at a position, a
// minor planet, the first object of an appulse or an ephemeris entry.
// Each routine sets the cursor's sky position and the chart centre to
// the same right ascension (hours) and declination (degrees); the chart
// follows at its next redraw.
#ifndef KORVELIN_CHART_CHART_TARGET_H
#define KORVELIN_CHART_CHART_TARGET_H

// Escape key code: the result of a target routine that found its entry.
enum { TARGET_FOUND_KEY = 27 };

extern double cursor_ra;          // hours, 12.0 at start
extern double cursor_dec;         // degrees, 0.0 at start
extern double chart_centre_ra;    // hours, 12.0 at start
extern double chart_centre_dec;   // degrees, 0.0 at start

// The chart cursor in chart pixels; init_chart puts it at the chart
// centre, the sky-chart view moves it.
extern int cursor_x;
extern int cursor_y;

// All four targets := (ra_hours, dec_deg).  Returns 0.
int set_chart_target(double ra_hours, double dec_deg);

// The target := the computed position of store slot `slot`.  The slot is
// not tested against planet_count (callers pass a slot in use); one
// outside the position table changes nothing.  Returns 0.
int set_chart_target_planet(int slot);

// Entry 0..appulse_count-1: the target := its first object (a minor
// planet also when the partner is a star); returns 27.  Any other entry
// changes nothing and returns 0.
int set_chart_target_appulse(int entry);

// Entry 0..ephemeris_filled-1: the target := its position; returns 27.
// Any other entry changes nothing and returns 0.  Nothing in the
// program calls it.
int set_chart_target_ephemeris(int entry);

// Back to the values at program start (tests).
void reset_chart_target();

#endif
