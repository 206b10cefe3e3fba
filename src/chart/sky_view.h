// The sky-chart view: the program's home page.  The main loop hands it
// every key code; it applies the key, redraws its bitmap when something
// changed, writes its status line and copies itself to the drawing
// target.
//
// Keys: arrows move the cursor (Down and Right wrap, Up and Left stop at
// 10 pixels from the edge), + and - double and halve the step (1..64),
// F10 screen capture, # grid, a minor planets, n north or south up, c
// constellations, T or t telescope view, * Tycho or Hipparcos, 1 whole
// sky, F2 centre on the cursor, F3 and F4 zoom out and in (centring on
// the cursor), L or l cursor lock, F5 star, F6 object, i or I both
// identified, R redraw.  Without the lock the cursor follows the pointer
// over the chart on every key, but not over the telescope panel that
// hides part of it.
#ifndef KORVELIN_CHART_SKY_VIEW_H
#define KORVELIN_CHART_SKY_VIEW_H

#include "screen/pointer.h"

enum {
    CURSOR_MARGIN = 10,       // the keys keep the cursor this far inside
    MIN_CURSOR_STEP = 1,
    MAX_CURSOR_STEP = 64,
    CHART_STATUS_TEXT_SIZE = 96
};

extern int cursor_step;       // pixels per arrow key, 2 at start
extern int chart_redraw;      // a redraw is pending, 1 at start

// The Sun of the last redraw at chart_jd: of the true equinox of date
// (for every reader but the chart), and brought to J2000 as the chart,
// the identification and the telescope view use it.  Likewise the Moon.
extern double chart_sun_ra, chart_sun_dec;            // hours, degrees, of date
extern double chart_sun_j2000_ra, chart_sun_j2000_dec;
extern double chart_moon_j2000_ra, chart_moon_j2000_dec;

// Where the chart reads the pointer (the mouse device; tests replace it).
extern MOUSE_READER sky_chart_mouse_reader;

// One pass: applies key, redraws when pending, status line, telescope
// view, copy to the drawing target.  Key 0 skips the key handling and the
// redraw.  Returns the visible-cell count of this pass's redraw, 0 when
// it did not redraw.  A pass of an arrow key or of + or - that does not
// redraw (with the telescope view off) changes the chart only where the
// cursor left and where it entered, and copies just those two areas; the
// drawing target's chart then equals the chart bitmap as after a whole
// copy, since every other pass copies the whole chart.
int run_sky_chart(int key);

// The status line's text of the last pass (tests).
extern char chart_status_text[CHART_STATUS_TEXT_SIZE];

// A rectangle of the drawing target in pixels, both corners included.
struct SCREEN_AREA {
    int x1, y1, x2, y2;
};

// The status line's area on the drawing target, for the current font:
// from the left edge, at least 330 pixels wide and as wide as the widest
// status text, as tall as the font with 2 pixels above and 1 below, and
// clear of the target's last pixel row.  Every drawing of the status line
// fills exactly this area.  All zero without a drawing target.
SCREEN_AREA chart_status_area();

// Clears the status line's area to the screen's background, for a page
// that covers the chart; the chart's next pass writes the line again.
// Returns 0.
int clear_chart_status_line();

// Back to the state at program start: step 2, redraw pending (tests).
void reset_sky_chart();

// The Sun and the Moon at chart_jd into the chart_sun_* and
// chart_moon_* values (moon_ephem too).  Returns 0.
int compute_chart_sun_moon();

// The whole redraw of the chart bitmap, as a pending redraw does it.
// Returns the visible-cell count.
int redraw_sky_chart();

#endif
