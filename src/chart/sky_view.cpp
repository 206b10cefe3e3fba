// The sky-chart view.
#include "chart/sky_view.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>

#include "astro/moon.h"
#include "astro/precession.h"
#include "astro/sun_chart.h"
#include "astro/texts.h"
#include "astro/units.h"
#include "chart/chart_grid.h"
#include "chart/chart_planets.h"
#include "chart/chart_target.h"
#include "chart/constellations.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/screen_capture.h"
#include "chart/star_catalogue.h"
#include "chart/star_identify.h"
#include "chart/star_plot.h"
#include "chart/visible_cells.h"
#include "platform/devices.h"
#include "screen/colours.h"
#include "screen/skin/skin.h"
#include "screen/text_screen.h"
#include "state/run_state.h"
#include "state/settings.h"

// Turns key codes and pointer positions into a drawn sky chart. run_sky_chart lets apply_key
// change settings or a proposed cursor pixel, lets the pointer override that pixel, then clamps
// it, moves the cursor and redraws if chart_redraw is set. The cursor lives twice, as a pixel and
// as a sky position: move_cursor derives the position from the pixel, and redraw_sky_chart derives
// the pixel from the position. The background under the sprite is kept in cursor_save, so it must
// be put back before the cursor pixel changes.
int cursor_step = 2;
int chart_redraw = 1;
double chart_sun_ra = 0.0, chart_sun_dec = 0.0;
double chart_sun_j2000_ra = 0.0, chart_sun_j2000_dec = 0.0;
double chart_moon_j2000_ra = 0.0, chart_moon_j2000_dec = 0.0;
MOUSE_READER sky_chart_mouse_reader = device_read_mouse;
char chart_status_text[CHART_STATUS_TEXT_SIZE];

namespace {

// Key codes of the chart's table (character codes and 256 + scan code).
enum {
    // Extended keys are 256 plus the scan code, so Up is 256 + 72 = 328. Case matters: a, n and c
    // act on the chart, while their capitals are telescope keys in run_scope_view.
    KEY_REDRAW = 'R', KEY_UP = 328, KEY_LEFT = 331, KEY_DOWN = 336, KEY_RIGHT = 333,
    KEY_STEP_UP = '+', KEY_STEP_DOWN = '-', KEY_CAPTURE = 324, KEY_GRID = '#',
    KEY_PLANETS = 'a', KEY_ORIENTATION = 'n', KEY_CONSTELLATIONS = 'c',
    KEY_SCOPE = 'T', KEY_SCOPE_LOWER = 't', KEY_CATALOGUE = '*', KEY_WHOLE_SKY = '1',
    KEY_CENTRE = 316, KEY_ZOOM_OUT = 317, KEY_ZOOM_IN = 318, KEY_LOCK = 'L', KEY_LOCK_LOWER = 'l',
    KEY_IDENTIFY_PLANET = 320, KEY_IDENTIFY_STAR = 319, KEY_IDENTIFY = 'i', KEY_IDENTIFY_UPPER = 'I'
};

// Colour slots of the marks and the status line.
enum { SLOT_SUN = 10, SLOT_ANTI_SUN = 8, SLOT_MOON = 15, SLOT_STATUS_BOX = 8, SLOT_STATUS_TEXT = 2 };

// The status line: the least right edge of its box, the text's x, the
// pixel rows above the text and below it, and the row left clear at the
// target's foot.
enum { STATUS_RIGHT = 330, STATUS_TEXT_X = 2, STATUS_ABOVE = 2, STATUS_BELOW = 1,
       STATUS_FOOT = 1 };

// As wide as any status text can be (the debug one, with the widest
// values): the box keeps this width, so a shorter text never leaves the
// tail of a longer one.
const char status_widest_text[] = "Z12 (0000000) xy:0000 0000 RA -00.000  Dec -00.000 0000";

const int HALF_SPRITE = CURSOR_SPRITE_SIZE / 2;

// Works only for a value that is already 0 or 1; flip_toggle also takes any other nonzero value as
// on.
void flip(int *value)
{
    *value = 1 - *value;
}

void flip_toggle(int index)
{
    set_toggles[index] = set_toggles[index] ? 0 : 1;
}

void centre_on_cursor()
{
    chart_centre_ra = cursor_ra;
    chart_centre_dec = cursor_dec;
}

// The chart's key table.  Moves act on (x, y); everything else on the
// settings and the view.  Returns 0.
int apply_key(int key, int *x, int *y)
{
    switch (key) {
    case KEY_UP: *y -= cursor_step; break;
    case KEY_LEFT: *x -= cursor_step; break;
    case KEY_DOWN: *y = chart_height > 0 ? (*y + cursor_step) % chart_height : *y; break;
    case KEY_RIGHT: *x = chart_width > 0 ? (*x + cursor_step) % chart_width : *x; break;
    case KEY_STEP_UP: cursor_step *= 2; break;
    case KEY_STEP_DOWN: cursor_step /= 2; break;
    case KEY_CAPTURE: save_screen_pcx(); break;
    case KEY_GRID: flip_toggle(ST_GRID); chart_redraw = 1; break;
    case KEY_PLANETS: flip_toggle(ST_MINOR_PLANETS); chart_redraw = 1; break;
    case KEY_ORIENTATION:
        // The ORIENTATION row shows what the key set, in a saved project too.
        flip(&set_ints[SI_ORIENTATION]);
        choice_lists[CHOICE_ORIENTATION].current = set_ints[SI_ORIENTATION];
        chart_redraw = 1;
        break;
    case KEY_CONSTELLATIONS: flip_toggle(ST_CONSTELLATIONS); chart_redraw = 1; break;
    case KEY_SCOPE:
    case KEY_SCOPE_LOWER: flip_toggle(ST_TELESCOPE_VIEW); chart_redraw = 1; break;
    case KEY_CATALOGUE:
        catalogue_type = catalogue_type + 1 > 1 ? 0 : catalogue_type + 1;
        load_star_catalogue(catalogue_type);
        chart_redraw = 1;
        break;
    case KEY_WHOLE_SKY: chart_zoom = 0; chart_redraw = 1; break;
    case KEY_CENTRE: centre_on_cursor(); chart_redraw = 1; break;
    case KEY_ZOOM_OUT:
        chart_zoom = chart_zoom > 2 ? chart_zoom - 1 : 0;
        centre_on_cursor();
        chart_redraw = 1;
        break;
    case KEY_ZOOM_IN:
        chart_zoom = chart_zoom > 1 ? chart_zoom + 1 : 2;
        if (chart_zoom > MAX_CHART_ZOOM)
            chart_zoom = MAX_CHART_ZOOM;
        centre_on_cursor();
        chart_redraw = 1;
        break;
    case KEY_LOCK:
    case KEY_LOCK_LOWER: flip_toggle(ST_CURSOR_LOCK); chart_redraw = 1; break;
    case KEY_IDENTIFY_PLANET: identify_planet_at_cursor(); break;
    case KEY_IDENTIFY_STAR: identify_star_at_cursor(); break;
    case KEY_IDENTIFY:
    case KEY_IDENTIFY_UPPER:
        identify_planet_at_cursor();
        identify_star_at_cursor();
        break;
    default: break;
    }
    return 0;
}

int clamp_int(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Saves the background first and draws the sprite second; the other order would store the sprite
// itself and leave a copy behind at the next move.
void save_under_cursor()
{
    blit(chart_bitmap, cursor_save, cursor_x - HALF_SPRITE, cursor_y - HALF_SPRITE, 0, 0,
         CURSOR_SPRITE_SIZE, CURSOR_SPRITE_SIZE);
    masked_blit(cursor_sprite, chart_bitmap, 0, 0, cursor_x - HALF_SPRITE, cursor_y - HALF_SPRITE,
                CURSOR_SPRITE_SIZE, CURSOR_SPRITE_SIZE);
}

void move_cursor(int x, int y)
{
    // Restores the background at the old pixel, so this must run before cursor_x and cursor_y are
    // overwritten.
    blit(cursor_save, chart_bitmap, 0, 0, cursor_x - HALF_SPRITE, cursor_y - HALF_SPRITE,
         CURSOR_SPRITE_SIZE, CURSOR_SPRITE_SIZE);
    cursor_x = x;
    cursor_y = y;
    double ra, dec;
    chart_pixel_to_radec(x, y, &ra, &dec);
    cursor_ra = ra / HOURS_TO_RAD;
    cursor_dec = dec / DEG_TO_RAD;
    save_under_cursor();
}

// A mark circle when the position is on the chart.
void mark(double ra, double dec, int radius, int slot)
{
    // The projection leaves its pixel in the shared chart_point_x and chart_point_y, which hold
    // only until the next position is projected.
    if (radec_to_chart_pixel(ra, dec))
        circle(chart_bitmap, chart_point_x, chart_point_y, radius, colour_table[slot]);
}

// From the true equinox of date to J2000 (hours, degrees in place).
void to_j2000(double jd, double *ra_hours, double *dec_degrees)
{
    // Values that are not finite are left as they are and never reach the precession.
    if (!std::isfinite(*ra_hours) || !std::isfinite(*dec_degrees))
        return;
    double dec = *dec_degrees * DEG_TO_RAD_FULL;
    double ra_rad = *ra_hours * 15.0 * DEG_TO_RAD_FULL;
    // The right ascension comes back in hours through ra_hours; the declination comes back in
    // radians and still has to be turned into degrees.
    precess_to_j2000(jd, ra_hours, &dec, &ra_rad);
    *dec_degrees = dec * RAD_TO_DEG_FULL;
}

void write_status_line(int result)
{
    double ra, dec;
    chart_pixel_to_radec(cursor_x, cursor_y, &ra, &dec);
    const double ra_hours = ra / HOURS_TO_RAD, dec_degrees = dec / DEG_TO_RAD;
    if (debug_mode) {
        std::snprintf(chart_status_text, sizeof chart_status_text,
                      "Z%d (%05d) xy:%03d %03d RA %-6.3f  Dec %-6.3f %d", chart_zoom,
                      chart_px_per_circle, cursor_x, cursor_y, ra_hours, dec_degrees, result);
    } else {
        char ra_text[ASTRO_TEXT_SIZE], dec_text[ASTRO_TEXT_SIZE];
        format_ra_hms(ra_text, ra_hours);
        format_dec_dm_tenths(dec_text, dec_degrees);
        std::snprintf(chart_status_text, sizeof chart_status_text, "Zoom %d xy:%03d %03d RA %s  Dec %s",
                      chart_zoom, cursor_x, cursor_y, ra_text, dec_text);
    }
    if (!draw_target)
        return;
    const SCREEN_AREA a = chart_status_area();
    fill_box(a.x1, a.y1, a.x2, a.y2, colour_table[SLOT_STATUS_BOX]);
    draw_text(STATUS_TEXT_X, a.y1 + STATUS_ABOVE, colour_table[SLOT_STATUS_TEXT],
              chart_status_text);
}

// Keys whose pass, when it does not redraw, changes the chart bitmap only
// under the cursor's old and new places.
bool cursor_only_key(int key)
{
    return key == KEY_UP || key == KEY_LEFT || key == KEY_DOWN || key == KEY_RIGHT ||
           key == KEY_STEP_UP || key == KEY_STEP_DOWN;
}

void copy_cursor_area(int x, int y)
{
    blit_chart_area(x - HALF_SPRITE, y - HALF_SPRITE, CURSOR_SPRITE_SIZE, CURSOR_SPRITE_SIZE);
}

}  // namespace

SCREEN_AREA chart_status_area()
{
    SCREEN_AREA a = {0, 0, 0, 0};
    if (!draw_target)
        return a;
    const int text_h = font ? text_height(font) : 0;
    a.y2 = draw_target->h - 1 - STATUS_FOOT;
    a.y1 = a.y2 - STATUS_BELOW - text_h - STATUS_ABOVE + 1;
    if (a.y1 < 0)
        a.y1 = 0;
    const char *widest = status_widest_text;
    if (font && text_length(font, chart_status_text) > text_length(font, widest))
        widest = chart_status_text;
    // A pixel of the box to the right of the text.
    a.x2 = text_box_right(0, STATUS_RIGHT, STATUS_TEXT_X + 1, widest);
    return a;
}

int clear_chart_status_line()
{
    if (!draw_target)
        return 0;
    const SCREEN_AREA a = chart_status_area();
    fill_box(a.x1, a.y1, a.x2, a.y2, colour_table[SLOT_BLACK]);
    return 0;
}

void reset_sky_chart()
{
    cursor_step = 2;
    chart_redraw = 1;
    chart_sun_ra = chart_sun_dec = 0.0;
    chart_sun_j2000_ra = chart_sun_j2000_dec = 0.0;
    chart_moon_j2000_ra = chart_moon_j2000_dec = 0.0;
    sky_chart_mouse_reader = device_read_mouse;
    chart_status_text[0] = '\0';
}

int compute_chart_sun_moon()
{
    double eot, nut_lon, nut_obl, obliquity;
    compute_sun_equatorial(chart_jd, &chart_sun_ra, &chart_sun_dec, &eot, &nut_lon, &nut_obl,
                           &obliquity);
    chart_sun_j2000_ra = chart_sun_ra;
    chart_sun_j2000_dec = chart_sun_dec;
    to_j2000(chart_jd, &chart_sun_j2000_ra, &chart_sun_j2000_dec);
    compute_moon_ephemeris(chart_jd);
    chart_moon_j2000_ra = moon_ephem.ra;
    chart_moon_j2000_dec = moon_ephem.dec;
    to_j2000(chart_jd, &chart_moon_j2000_ra, &chart_moon_j2000_dec);
    return 0;
}

int redraw_sky_chart()
{
    if (!chart_bitmap)
        return 0;
    clear_to_color(chart_bitmap, colour_table[SLOT_BLACK]);
    set_chart_zoom(chart_zoom);
    const int result = mark_visible_chart_cells();
    int r = chart_trunc(chart_ppd * 0.25);
    if (r <= 2)
        r = 3;
    if (set_toggles[ST_GRID])
        draw_chart_grid();
    if (set_toggles[ST_CONSTELLATIONS])
        draw_constellations();
    compute_chart_sun_moon();
    mark(chart_sun_j2000_ra, chart_sun_j2000_dec, r, SLOT_SUN);
    mark(opposite_ra(chart_sun_j2000_ra), -chart_sun_j2000_dec, 2 * r, SLOT_ANTI_SUN);
    mark(chart_moon_j2000_ra, chart_moon_j2000_dec, r, SLOT_MOON);
    radec_to_chart_pixel(cursor_ra, cursor_dec);
    cursor_x = chart_point_x;
    cursor_y = chart_point_y;
    if (set_toggles[ST_MINOR_PLANETS])
        draw_planets_on_chart();
    draw_chart_stars();
    paint_cursor_sprite();
    save_under_cursor();
    rect(chart_bitmap, 0, 0, chart_width - 1, chart_height - 1, colour_table[SLOT_CHART_BORDER]);
    return result;
}

int run_sky_chart(int key)
{
    int result = 0;
    bool redrawn = false;
    const int left_x = cursor_x, left_y = cursor_y;
    // The telescope panel as the last pass left it on the screen: the
    // pointer over it is over the panel, not over the chart it hides.
    const bool panel_shown = set_toggles[ST_TELESCOPE_VIEW] != 0;
    if (key == KEY_REDRAW)
        chart_redraw = 1;
    if (key != 0 && chart_bitmap) {
        int x = cursor_x, y = cursor_y;
        apply_key(key, &x, &y);
        if (!set_toggles[ST_CURSOR_LOCK] && mouse_installed && sky_chart_mouse_reader) {
            int mx = 0, my = 0, buttons = 0;
            sky_chart_mouse_reader(&mx, &my, &buttons);
            if (chart_x < mx && mx < chart_x + chart_width && chart_y < my &&
                my < chart_y + chart_height && !(panel_shown && hit_test_skin(mx, my) >= 0)) {
                x = mx - chart_x;
                y = my - chart_y;
            }
        }
        y = clamp_int(y, CURSOR_MARGIN, chart_height - CURSOR_MARGIN);
        x = clamp_int(x, CURSOR_MARGIN, chart_width - CURSOR_MARGIN);
        cursor_step = clamp_int(cursor_step, MIN_CURSOR_STEP, MAX_CURSOR_STEP);
        if (x != cursor_x || y != cursor_y)
            move_cursor(x, y);
        if (chart_redraw) {
            result = redraw_sky_chart();
            redrawn = true;
        }
        chart_redraw = 0;
    }
    write_status_line(result);
    if (set_toggles[ST_TELESCOPE_VIEW]) {
        const int state = display_state;
        run_scope_view(key);
        // The view's colour switch changed the display state.  Above 8
        // bits every pixel keeps the colour it was drawn in, and at every
        // depth a text's colour is chosen for its ground as shown, so the
        // chart, its status line and the view are drawn again in the new
        // state.
        if (display_state != state && chart_bitmap) {
            result = redraw_sky_chart();
            write_status_line(result);
            run_scope_view(0);
        }
    }
    if (cursor_only_key(key) && !redrawn && !set_toggles[ST_TELESCOPE_VIEW]) {
        if (cursor_x != left_x || cursor_y != left_y) {
            copy_cursor_area(left_x, left_y);
            copy_cursor_area(cursor_x, cursor_y);
        }
    } else {
        blit_chart();
    }
    return result;
}
