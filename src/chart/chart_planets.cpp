// The objects of the minor-planet store on the charts.
#include "chart/chart_planets.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/texts.h"
#include "chart/chart_layers.h"
#include "chart/chart_target.h"
#include "chart/projection.h"
#include "planets/current_planet.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/run_state.h"
#include "state/settings.h"

// Turns the positions and brightness levels of the planet store into marks on two kinds of bitmap
// and into one line of text. The drawing routines walk the slots in rising order, skip those whose
// level names no usable colour, project the position to a pixel and count a mark when that pixel
// falls strictly inside, so a later slot paints over an earlier one. The identification walks the
// same slots but stops at the first hit near the cursor. They share the chart's projection state
// (zoom, centre, scales), which must be up to date before a call.
char planet_info_line[INFO_LINE_SIZE];

namespace {

const int MAJOR_PLANET_SLOTS = 8;
const int MARK_ARM = 3;
const int NAME_DX = 4, NAME_DY = 3;
const int PLANET_NAME_MAX = 19;
const int INFO_TEXT_DY = 3;  // pixels from the row's top to the text

// Slots that can be read: those in use, never beyond the tables.
int slots_in_use()
{
    int n = planet_count;
    if (n > MAX_PLANET_SLOTS)
        n = MAX_PLANET_SLOTS;
    return n < 0 ? 0 : n;
}

// A level that names a colour slot, or 0 (no place: never drawn).
int drawable_level(int slot)
{
    // The level serves as a colour index both by itself and with TRACK_COLOUR_OFFSET added, so the
    // larger index is tested here once for both uses. A level that fails also hides the object on
    // the chart, where the offset is not applied.
    const int level = planet_levels[slot];
    return level > 0 && level + TRACK_COLOUR_OFFSET < MASK_SLOT ? level : 0;
}

void plus_sign(BITMAP *bmp, int x, int y, int colour)
{
    hline(bmp, x - MARK_ARM, y, x + MARK_ARM, colour);
    vline(bmp, x, y - MARK_ARM, y + MARK_ARM, colour);
}

// The slot's name, never more than a record holds.
void name_text(int slot, char *out, int size)
{
    // The precision stops the read after 19 characters, even if the name fills its record without
    // a terminator.
    std::snprintf(out, size, "%.*s", PLANET_NAME_MAX, planets[slot].name);
}

// The chart pixel of a position by the planet rule (x wraps at 0).
// Returns 1 when strictly inside the chart.
int planet_chart_pixel(double ra, double dec, int *px, int *py)
{
    const bool north = set_ints[SI_ORIENTATION] == 0;
    int x, y;
    // From zoom 2 on the pixel is an offset from the chart centre in projected longitude and
    // latitude; below that, right ascension and declination map linearly. With chart_width 960 and
    // chart_pph 40, 6 h falls at x 960 - 240 = 720 with orientation 0 and at 240 otherwise.
    if (chart_zoom >= 2) {
        double lat, lon;
        project_radec_lonlat(ra, dec, &lat, &lon);
        const double k = chart_px_per_rad;
        x = north ? chart_cx - chart_trunc(lon * k) : chart_cx + chart_trunc(lon * k);
        y = north ? chart_cy - chart_trunc(lat * k) : chart_cy + chart_trunc(lat * k);
    } else {
        x = north ? chart_width - chart_trunc(ra * chart_pph) : chart_trunc(ra * chart_pph);
        y = north ? chart_cy - chart_trunc(dec * chart_dec_scale)
                  : chart_cy + chart_trunc(dec * chart_dec_scale);
    }
    // One turn is added or taken off at most. On a circle of 1000 pixels, x -30 becomes 970, which
    // the final test may still reject.
    if (x < 0)
        x += chart_px_per_circle;
    if (x >= chart_px_per_circle)
        x -= chart_px_per_circle;
    *px = x;
    *py = y;
    // The pixel is written out even when the result is 0. The arms of a mark just inside the edge
    // reach past it and rely on the bitmap's clipping.
    return x > 0 && x < chart_width && y > 0 && y < chart_height;
}

void panel_pixel(const PLANET_PANEL *p, double ra, double dec, int *px, int *py)
{
    // The projection is the one the chart uses; the scale, centre and flips come from the panel,
    // and here the caller makes the inside test.
    double lat, lon;
    project_radec_lonlat(ra, dec, &lat, &lon);
    const double k = p->px_per_rad;
    int x = p->west_flip ? p->centre_x + chart_trunc(lon * k) : p->centre_x - chart_trunc(lon * k);
    const int y = p->north_flip ? p->centre_y + chart_trunc(lat * k)
                                : p->centre_y - chart_trunc(lat * k);
    if (x < 0)
        x += p->px_per_circle;
    if (x >= p->px_per_circle)
        x -= p->px_per_circle;
    *px = x;
    *py = y;
}

// Marks one placed slot on the whole chart; false when it lies outside.
bool mark_on_chart(int slot, int level, const PLANET_POS &pos, const PLANET_PANEL *)
{
    int x, y;
    if (!planet_chart_pixel(pos.ra, pos.dec, &x, &y))
        return false;
    if (chart_zoom >= 2) {
        const int colour = colour_table[level];
        plus_sign(chart_bitmap, x, y, colour);
        if (chart_zoom >= NAMED_PLANET_ZOOM) {
            char name[PLANET_NAME_MAX + 1];
            name_text(slot, name, sizeof name);
            chart_text(x + NAME_DX, y + NAME_DY, colour, name);
        }
    } else if (slot < MAJOR_PLANET_SLOTS) {
        plus_sign(chart_bitmap, x, y, colour_table[WHOLE_SKY_PLANET_SLOT]);
    } else {
        putpixel(chart_bitmap, x, y, colour_table[WHOLE_SKY_PLANET_SLOT]);
    }
    return true;
}

// Marks one placed slot in a panel, with its track and name where the
// panel shows them; false when it lies outside.
bool mark_in_panel(int slot, int level, const PLANET_POS &pos, const PLANET_PANEL *p)
{
    const int track_slot = level + TRACK_COLOUR_OFFSET;
    const int mark_slot = slot >= MAJOR_PLANET_SLOTS && pos.user_slot >= 0 ? track_slot : level;
    int x, y;
    panel_pixel(p, pos.ra, pos.dec, &x, &y);
    if (!(x > 0 && x < p->w && y > 0 && y < p->h))
        return false;
    plus_sign(p->bitmap, x, y, colour_table[mark_slot]);
    if (p->show_tracks) {
        int x2, y2;
        panel_pixel(p, pos.ra_next, pos.dec_next, &x2, &y2);
        if (std::abs(x2 - x) < p->w)
            clipped_line(p->bitmap, x, y, x2, y2, colour_table[track_slot]);
    }
    if (p->show_names) {
        char name[PLANET_NAME_MAX + 1];
        name_text(slot, name, sizeof name);
        draw_text_on(p->bitmap, x + NAME_DX, y + NAME_DY, colour_table[mark_slot], name);
    }
    return true;
}

// Hands every slot in use that has a place to mark, in slot order;
// returns how many it marked.
int mark_placed_slots(bool (*mark)(int slot, int level, const PLANET_POS &pos,
                                   const PLANET_PANEL *p),
                      const PLANET_PANEL *p)
{
    const int n = slots_in_use();
    int drawn = 0;
    for (int slot = 0; slot < n; ++slot) {
        const int level = drawable_level(slot);
        if (level && mark(slot, level, planet_positions[slot], p))
            ++drawn;
    }
    return drawn;
}

}  // namespace

int draw_planets_on_chart()
{
    if (!chart_bitmap)
        return 0;
    return mark_placed_slots(mark_on_chart, nullptr);
}

int draw_planets_in_panel(const PLANET_PANEL *p)
{
    if (!p || !p->bitmap || p->w <= 0 || p->h <= 0)
        return 0;
    return mark_placed_slots(mark_in_panel, p);
}

int format_planet_info(char *out, int number, const char *name, const double *ra_hours,
                       const double *dec_deg, const double *mag)
{
    char number_text[16], ra_text[ASTRO_TEXT_SIZE], dec_text[ASTRO_TEXT_SIZE];
    if (number >= 0)
        std::snprintf(number_text, sizeof number_text, "%4d", number);
    else
        std::snprintf(number_text, sizeof number_text, " ");
    format_ra_hms(ra_text, *ra_hours);
    format_dec_dm_tenths(dec_text, *dec_deg);
    // A magnitude no object has keeps the line its width.
    double m = std::isfinite(*mag) ? *mag : 99.99;
    // Clamping holds the number to five characters, or six with a minus sign, so the column stays
    // in place.
    if (m > 99.99)
        m = 99.99;
    if (m < -99.99)
        m = -99.99;
    // The widths pad short fields and the precisions cut long ones. The longest result is 68
    // characters, which fits the 80-byte buffer with its terminator.
    std::snprintf(out, PLANET_INFO_TEXT_SIZE, "%-6.11s %-16.24s %-10.10s %-12.12s %5.2f ",
                  number_text, name ? name : "", ra_text, dec_text, m);
    return 0;
}

namespace {

// Within 4 pixels of the chart cursor on both axes, inside the chart.
bool chart_within_reach(double ra_hours, double dec_deg)
{
    return radec_to_chart_pixel(ra_hours, dec_deg) &&
           std::abs(chart_point_x - cursor_x) <= PLANET_HIT_PIXELS &&
           std::abs(chart_point_y - cursor_y) <= PLANET_HIT_PIXELS;
}

}  // namespace

int identify_planet_at_cursor()
{
    return identify_planet_within(chart_within_reach, 2 * cell_w);
}

int identify_planet_within(PLANET_REACH reach, int text_x)
{
    const int n = slots_in_use();
    int found = -1;
    for (int slot = 0; slot < n && found < 0; ++slot) {
        if (!drawable_level(slot))
            continue;
        const PLANET_POS &pos = planet_positions[slot];
        if (reach(pos.ra, pos.dec))
            found = slot;
    }
    if (found >= 0) {
        char name[PLANET_NAME_MAX + 1] = "";
        const int number = get_planet_name(found, name);
        const PLANET_POS &pos = planet_positions[found];
        const double ra = pos.ra, dec = pos.dec, mag = pos.magnitude;
        char object[PLANET_INFO_TEXT_SIZE];
        format_planet_info(object, number, name, &ra, &dec, &mag);
        format_julian_date(chart_jd);
        std::snprintf(planet_info_line, sizeof planet_info_line, "%s %s UT", object,
                      date_time_text);
    } else {
        std::snprintf(planet_info_line, sizeof planet_info_line, "   Planet not found.");
    }
    draw_info_line_at(INFO_PLANET_ROW, text_x, colour_table[SLOT_HIGHLIGHT], planet_info_line);
    return found;
}

int draw_info_line(int row, int colour, const char *text)
{
    return draw_info_line_at(row, 2 * cell_w, colour, text);
}

int draw_info_line_at(int row, int x, int colour, const char *text)
{
    if (!draw_target)
        return 0;
    // The whole row, from the left edge to the right: a line holds up to
    // INFO_LINE_SIZE characters, wider than any fixed box, and a shorter
    // line never leaves the tail of a longer one.
    fill_box(0, row * cell_h, draw_target->w - 1, (row + 1) * cell_h - 1,
             colour_table[SLOT_BLACK]);
    draw_text(x, text_top_in_row(row, INFO_TEXT_DY), colour, text);
    return 0;
}
