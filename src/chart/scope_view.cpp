// The telescope view.
#include "chart/scope_view.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/texts.h"
#include "astro/units.h"
#include "chart/chart_planets.h"
#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/sky_view.h"
#include "chart/star_identify.h"
#include "chart/star_images.h"
#include "chart/star_plot.h"
#include "chart/star_records.h"
#include "screen/colours.h"
#include "screen/display_state.h"
#include "screen/frame.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/skin/skin_draw.h"
#include "screen/text_screen.h"
#include "state/run_state.h"
#include "state/settings.h"

// Draws a telescope field with its skin into the chart bitmap and finds the star or planet under
// its crosshair. run_scope_view builds a whole picture: it places the panel, applies the key, sets
// the scale and then draws layer by layer. The panel is a sub-bitmap sharing the chart's pixels,
// so it has to be destroyed before the chart bitmap is. Positions pass through the chart's
// rotation constants and then through the panel's own scale and flips. That scale depends on the
// panel height, so set_scope_zoom must follow make_scope_panel.
int scope_skin_x = 0, scope_skin_y = 0;
BITMAP *scope_bitmap = nullptr;
int scope_panel_w = 0, scope_panel_h = 0;
int scope_centre_x = 0, scope_centre_y = 0;
int scope_cross_x = 100, scope_cross_y = 100;
int scope_zoom = 0;
double scope_ppd = 0.0;
int scope_px_per_circle = 0;
double scope_px_per_rad = 0.0;
int scope_north_flip = 0, scope_west_flip = 0;
int scope_point_x = 0, scope_point_y = 0;
// The index is column + SKY_CELL_COLUMNS * band. Drawing takes any value above 0 as visible, and
// the star search gets the same table.
int visible_scope_cells[SKY_CELLS];

namespace {

const double TWO_PI = 2.0 * PI_VALUE;

// set_ints entry of the telescope settings mask.
enum { SI_SCOPE_BUTTONS = 20 };

// The buttons of the telescope settings mask and their bits.
const struct { int element, bit; } MASK_BITS[] = {
    {SCOPE_BUTTON_STAR_LABELS, 1}, {SCOPE_BUTTON_PLANET_NAMES, 2}, {SCOPE_BUTTON_PLANETS, 16},
    {SCOPE_BUTTON_TRACKS, 4}, {SCOPE_BUTTON_CROSSHAIR, 64}};
// These two bits stand apart from MASK_BITS because they are taken from set_toggles and not from a
// button's state.
enum { MASK_CCD_FRAME = 128, MASK_APPULSE_CIRCLE = 256 };

// Where the object line of the crosshair's minor planet starts, pixels.
enum { SCOPE_INFO_TEXT_X = 3 };

// Pixels of a sprite's corner from the star: the star sits on (15, 15).
const int SPRITE_OFFSET = STAR_SPRITE_CENTRE;

// Sky cells: a band is 10 degrees, a column an hour.
int sky_band(double dec_deg)
{
    // The offset of 9 puts -90 degrees in band 0 and the equator in band 9.
    const double v = dec_deg * 0.1 + 9.0;
    // The negated test also sends a NaN to band 0, so it never reaches the conversion to int.
    if (!(v > 0.0))
        return 0;
    return v >= SKY_CELL_BANDS - 1 ? SKY_CELL_BANDS - 1 : (int)v;
}

int button_on(int element)
{
    // The result is exactly 0 or 1, which flip_button_with and the planet panel store as a
    // setting.
    return get_skin_state(element) == SCOPE_BUTTON_ON;
}

// A button that goes 2 -> 1 and from any other state to 2.
void flip_button(int element)
{
    set_skin_state(element, button_on(element) ? SCOPE_BUTTON_OFF : SCOPE_BUTTON_ON);
}

// The same for a button that carries a setting: the setting follows it.
void flip_button_with(int element, int *setting)
{
    flip_button(element);
    *setting = button_on(element);
}

// Panel offsets of a point of the rotated frame (radians).
void frame_to_panel(double lat, double lon, int *x, int *y)
{
    // Longitude may arrive as -180..180 or as 0..360 degrees. At 50 pixels per degree, 359 degrees
    // with east to the left gives centre - 17950, and the wrap by 18000 brings it to centre + 50,
    // one degree west.
    const int dx = chart_trunc(lon * scope_px_per_rad);
    const int dy = chart_trunc(lat * scope_px_per_rad);
    *x = scope_west_flip ? scope_centre_x + dx : scope_centre_x - dx;
    *y = scope_north_flip ? scope_centre_y + dy : scope_centre_y - dy;
    *x = wrap_circle_x(*x, scope_px_per_circle);
}

int inside_panel(int x, int y)
{
    // The test is made on an object's centre, so a star, Sun or Moon whose centre lies off the
    // panel is left out even if its edge would reach in.
    return x > 0 && x < scope_panel_w && y > 0 && y < scope_panel_h;
}

// The distance from (x, y) to the panel corner farthest from it: a
// circle about (x, y) of a larger radius shows nothing on the panel.
double farthest_corner(int x, int y)
{
    // In a panel of 200 x 100 the point (50, 30) is 150 and 70 away from the far edges, so the
    // distance is about 165.5. This holds for points inside the panel.
    const double dx = x > scope_panel_w / 2 ? x : scope_panel_w - x;
    const double dy = y > scope_panel_h / 2 ? y : scope_panel_h - y;
    return std::sqrt(dx * dx + dy * dy);
}

// A circle (filled or not) about a panel pixel; radii beyond what the
// panel can show are held there, a filled one covering the panel.
void panel_circle(int x, int y, double radius, int colour, bool filled)
{
    // Written this way the test rejects a NaN as well as a negative radius.
    if (!(radius >= 0.0))
        return;
    // The extra pixel makes up for the truncation below: 165.5 + 1 becomes 166, which still
    // reaches the far corner. The limit also keeps the conversion to int in range.
    const double reach = farthest_corner(x, y) + 1.0;
    if (radius > reach) {
        if (!filled)
            return;
        radius = reach;
    }
    const int r = (int)radius;
    if (filled)
        circlefill(scope_bitmap, x, y, r, colour);
    else
        circle(scope_bitmap, x, y, r, colour);
}

// The Sun, the anti-Sun point and the Moon of the chart's last redraw,
// at J2000 like the stars.
void draw_sun_and_moon()
{
    // A quarter of a degree in pixels, truncated once here so that the anti-Sun circle is exactly
    // twice the Sun's radius.
    const double r = std::trunc(scope_ppd * 0.25);
    // A successful test leaves the pixel in scope_point_x and scope_point_y, so each body must be
    // drawn before the next one is projected.
    if (radec_to_scope_pixel(chart_sun_j2000_ra, chart_sun_j2000_dec))
        panel_circle(scope_point_x, scope_point_y, r, colour_table[SCOPE_SLOT_SUN], true);
    // The opposite point has the right ascension 12 hours on and the declination with its sign
    // reversed.
    if (radec_to_scope_pixel(opposite_ra(chart_sun_j2000_ra), -chart_sun_j2000_dec))
        panel_circle(scope_point_x, scope_point_y, 2.0 * r, colour_table[SCOPE_SLOT_ANTI_SUN], false);
    if (radec_to_scope_pixel(chart_moon_j2000_ra, chart_moon_j2000_dec))
        panel_circle(scope_point_x, scope_point_y, r, colour_table[SCOPE_SLOT_MOON], false);
}

void draw_ccd_frame()
{
    int hw, hh;
    scope_ccd_half_size(&hw, &hh);
    rect(scope_bitmap, scope_cross_x - hw, scope_cross_y - hh, scope_cross_x + hw,
         scope_cross_y + hh, colour_table[SCOPE_SLOT_CCD]);
}

void draw_field_texts()
{
    char value[ASTRO_TEXT_SIZE], ra_text[ASTRO_TEXT_SIZE + 8], dec_text[ASTRO_TEXT_SIZE + 8];
    double ra, dec;
    // This reads the position back through the current scale and flips, so the text is right only
    // after set_scope_zoom.
    scope_pixel_to_radec(scope_cross_x, scope_cross_y, &ra, &dec);
    format_ra_hms(value, ra / HOURS_TO_RAD);
    std::snprintf(ra_text, sizeof ra_text, "RA: %s", value);
    format_dec_dm_tenths(value, dec / DEG_TO_RAD);
    std::snprintf(dec_text, sizeof dec_text, "DEC: %s", value);
    draw_coordinate_displays(chart_bitmap, scope_skin_x, scope_skin_y, ra_text, dec_text);

    char mag_text[16], fov_text[ASTRO_TEXT_SIZE + 8];
    std::snprintf(mag_text, sizeof mag_text, "x%d", scope_magnification());
    // The field height is in degrees, but the hour formatter splits it into sixtieths just the
    // same. At zoom 0 the value is 4.
    format_ra_hms(value, scope_panel_h / scope_ppd);
    std::snprintf(fov_text, sizeof fov_text, "FOV: %s", value);
    draw_eyepiece_displays(chart_bitmap, scope_skin_x, scope_skin_y, mag_text, fov_text);
}

// Within 4 pixels of the crosshair on both axes, strictly inside the panel.
bool scope_within_reach(double ra_hours, double dec_deg)
{
    // The projection has to come first in this condition, since the two distance tests read the
    // pixel it stores.
    return radec_to_scope_pixel(ra_hours, dec_deg) && std::abs(scope_point_x - scope_cross_x) <= 4 &&
           std::abs(scope_point_y - scope_cross_y) <= 4;
}

// The key table.  Returns 1 when the key was the view's.
int apply_scope_key(int key)
{
    switch (key) {
    // run_scope_view has already flipped the side button; the case remains so that the key counts
    // as handled and is not flipped twice.
    case 'R': break;   // the side: applied before the panel is placed
    case '2': set_toggles[ST_STAR_IMAGE_SOURCE] = 1 - set_toggles[ST_STAR_IMAGE_SOURCE]; break;
    case '3': if (scope_zoom > 0) --scope_zoom; break;
    case '4': if (scope_zoom < MAX_SCOPE_ZOOM) ++scope_zoom; break;
    case '5':
        // This differs from flip_button for a state that is neither on nor off: here it goes to
        // off, there to on.
        set_skin_state(SCOPE_BUTTON_STAR_LABELS,
                       get_skin_state(SCOPE_BUTTON_STAR_LABELS) == SCOPE_BUTTON_OFF ? SCOPE_BUTTON_ON
                                                                                   : SCOPE_BUTTON_OFF);
        break;
    case '6': flip_button(SCOPE_BUTTON_PLANET_NAMES); break;
    case 'A': flip_button(SCOPE_BUTTON_PLANETS); break;
    case 'D': flip_button(SCOPE_BUTTON_TRACKS); break;
    case 'Z': flip_button(SCOPE_BUTTON_CROSSHAIR); break;
    case 'C': flip_button_with(SCOPE_BUTTON_CCD, &set_toggles[ST_CCD_FRAME]); break;
    case 'F': flip_button_with(SCOPE_BUTTON_APPULSE, &set_toggles[ST_APPULSE_CIRCLE]); break;
    case 'N': flip_button_with(SCOPE_BUTTON_NORTH, &scope_north_flip); break;
    case 'W': flip_button_with(SCOPE_BUTTON_WEST, &scope_west_flip); break;
    // The new button state is passed on as the display state. As keys are applied before drawing,
    // the same picture already uses it.
    case 'O': change_display_state(cycle_skin_state(SCOPE_BUTTON_COLOUR)); break;
    default: return 0;
    }
    return 1;
}

}  // namespace

int make_scope_panel(int x, int y)
{
    if (scope_bitmap)
        destroy_bitmap(scope_bitmap);
    // Pointer and sizes are cleared before anything can fail, so after a return of -1 the panel is
    // empty and inside_panel rejects every pixel.
    scope_bitmap = nullptr;
    scope_panel_w = scope_panel_h = 0;
    scope_centre_x = scope_centre_y = 0;

    int mx, my, mw, mh;
    get_telescope_mask_rect(x, y, &mx, &my, &mw, &mh);
    if (!chart_bitmap)
        return -1;
    // The part of the mask's place that lies on the chart bitmap.
    if (mx < 0) {
        // Cutting the left edge shortens the width by the same amount: mx = -10 with mw = 100
        // becomes 0 with 90.
        mw += mx;
        mx = 0;
    }
    if (my < 0) {
        mh += my;
        my = 0;
    }
    if (mx + mw > chart_bitmap->w)
        mw = chart_bitmap->w - mx;
    if (my + mh > chart_bitmap->h)
        mh = chart_bitmap->h - my;
    // A mask place wholly off the chart leaves nothing to draw on, and no sub-bitmap is asked for.
    if (mw <= 0 || mh <= 0)
        return -1;
    scope_bitmap = create_sub_bitmap(chart_bitmap, mx, my, mw, mh);
    if (!scope_bitmap)
        return -1;
    // The sizes are read back from the bitmap, so panel coordinates start at its own corner and
    // not at the chart's.
    scope_panel_w = scope_bitmap->w;
    scope_panel_h = scope_bitmap->h;
    scope_centre_x = scope_panel_w / 2;
    scope_centre_y = scope_panel_h / 2;
    return 0;
}

int load_telescope_skin()
{
    scope_skin_x = 0;
    scope_skin_y = 0;
    load_skin(colour_depth, set_strings[SS_SKIN]);
    // The result is not needed here, because run_scope_view makes the panel again on each redraw.
    make_scope_panel(0, 0);
    // The skin is drawn into the chart bitmap with its origin at (0, 0)
    // and its buttons are hit-tested at the chart's screen position.
    set_skin_origin(chart_bitmap, 0, 0, chart_x, chart_y);
    return 0;
}

int init_chart_and_scope()
{
    // The telescope panel is a part of the chart bitmap that init_chart
    // replaces: it goes first.
    reset_scope_view();
    // On failure the telescope view stays in its reset state without a panel.
    if (init_chart() != 0)
        return -1;
    load_telescope_skin();
    return 0;
}

int set_scope_zoom(int zoom)
{
    // The rotation constants are shared with the chart, so they are brought up to date with the
    // chart centre before anything is projected.
    centre_projection();

    scope_zoom = zoom < 0 ? 0 : zoom > MAX_SCOPE_ZOOM ? MAX_SCOPE_ZOOM : zoom;
    // At zoom 0 the panel is 4 degrees high. A panel of 200 pixels then has 50 pixels per degree,
    // 18000 per circle and about 2865 per radian.
    scope_ppd = std::pow(SCOPE_ZOOM_FACTOR, scope_zoom) * scope_panel_h * 0.25;
    scope_px_per_circle = chart_trunc(360.0 * scope_ppd);
    scope_px_per_rad = scope_ppd / DEG_TO_RAD;
    return 0;
}

int mark_visible_scope_cells()
{
    const int w = scope_panel_w, h = scope_panel_h;
    // The corners and the middles of the top and bottom edges are sampled, as the extreme
    // declination along an edge can lie at its middle or at its ends.
    const int xs[3] = {0, w / 2, w};
    double lowest = 90.0, highest = -90.0;
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k) {
            double ra, dec;
            scope_pixel_to_radec(xs[k], row ? h : 0, &ra, &dec);
            dec /= DEG_TO_RAD;
            if (dec < lowest)
                lowest = dec;
            if (dec > highest)
                highest = dec;
        }
    int lo = sky_band(lowest), hi = sky_band(highest);
    const double d0 = chart_centre_dec;
    // Close to a pole the samples on the edges can miss the pole inside the panel, so the range is
    // extended to the last band on that side.
    if (d0 < -85.0)
        lo = 0;
    if (d0 > 85.0)
        hi = SKY_CELL_BANDS - 1;

    // Within 6 degrees of a pole the field can cross any hour, so all columns are kept.
    int first = 0, columns = SKY_CELL_COLUMNS;
    if (!(std::fabs(d0) > 84.0)) {
        // The half width in hours grows with declination because the hour circles draw together:
        // 0.4 at the equator, about 1.5 at 60 degrees and 2.6 at 84.
        const double k = d0 * d0 * 0.0003076923 + 0.4;
        const double r0 = chart_centre_ra;
        // The added 12 keeps the sum positive near 0 h, where truncation toward zero would
        // otherwise round the wrong way. With the 12 added in the loop it makes a full turn: a
        // centre at 0 h on the equator gives 11 and 12, which become columns 23 and 0.
        const int a = chart_trunc(r0 - k + 12.0), b = chart_trunc(r0 + k + 12.0);
        first = a;
        columns = b - a + 1;
        // The limit keeps a column from being marked and counted twice in one band.
        if (columns > SKY_CELL_COLUMNS || columns < 1)
            columns = SKY_CELL_COLUMNS;
    }

    for (int i = 0; i < SKY_CELLS; ++i)
        visible_scope_cells[i] = 0;
    int marked = 0;
    for (int band = lo; band <= hi; ++band)
        for (int j = 0; j < columns; ++j) {
            int column = (first + 12 + j) % SKY_CELL_COLUMNS;
            // The remainder of a negative number is negative in C++, so it is moved back into the
            // table.
            if (column < 0)
                column += SKY_CELL_COLUMNS;
            visible_scope_cells[column + SKY_CELL_COLUMNS * band] = 99;
            ++marked;
        }
    return marked;
}

int radec_to_scope_pixel(double ra_hours, double dec_deg)
{
    double lat, lon;
    project_radec_lonlat(ra_hours, dec_deg, &lat, &lon);
    // Longitudes past half a turn become negative, so both sides of the centre are measured from
    // it directly.
    if (lon > PI_VALUE)
        lon -= TWO_PI;
    frame_to_panel(lat, lon, &scope_point_x, &scope_point_y);
    return inside_panel(scope_point_x, scope_point_y);
}

int scope_pixel_to_radec(int x, int y, double *ra_rad, double *dec_rad)
{
    const double k = scope_px_per_rad;
    // This undoes frame_to_panel and must treat the flips in the same way. It divides by the
    // scale, so set_scope_zoom has to have run with a panel.
    const double lat = (scope_north_flip ? y - scope_centre_y : scope_centre_y - y) / k;
    const double lon = (scope_west_flip ? x - scope_centre_x : scope_centre_x - x) / k;
    return lonlat_to_radec(lat, lon, ra_rad, dec_rad);
}

int draw_star_pixels(int x, int y, int row, int mag_class)
{
    return blend_star_pixels(scope_bitmap, x, y, row, mag_class);
}

int draw_scope_star_range(int first, int count)
{
    // A range may reach past the store: the start has to lie inside it, and the count is cut to
    // fit.
    if (!scope_bitmap || first < 0 || count <= 0)
        return 0;
    if (first >= MAX_STARS)
        return 0;
    // Comparing with MAX_STARS - first avoids the sum first + count, which could overflow.
    if (count > MAX_STARS - first)
        count = MAX_STARS - first;
    const int labels = get_skin_state(SCOPE_BUTTON_STAR_LABELS) == SCOPE_BUTTON_ON;
    BITMAP *const sprites = shown_star_sprites();
    for (int i = first; i < first + count; ++i) {
        double lat, lon;
        const int star_colour = project_star_lonlat(i, &lat, &lon);
        int x, y;
        frame_to_panel(lat, lon, &x, &y);
        if (!inside_panel(x, y))
            continue;
        const int colour = shown_colour(star_colour);
        const STAR_DISPLAY &d = star_displays[i];
        if (star_sprites_loaded) {
            // The sprite's place on the sheet is packed in one number: the low 9 bits are its x,
            // the bits from 16 up its y.
            const int sx = d.sprite & 511, sy = d.sprite >> 16;
            // Both ways put the star on the same pixel. The toggle chooses between copying the
            // sprite from the sheet and blending it from its row and magnitude class, which are
            // the sheet position divided by the sprite size.
            if (set_toggles[ST_STAR_IMAGE_SOURCE])
                masked_blit(sprites, scope_bitmap, sx, sy, x - SPRITE_OFFSET, y - SPRITE_OFFSET,
                            STAR_SPRITE_SIZE, STAR_SPRITE_SIZE);
            else
                draw_star_pixels(x - SPRITE_OFFSET, y - SPRITE_OFFSET, sy / STAR_SPRITE_SIZE,
                                 sx / STAR_SPRITE_SIZE);
        } else {
            // Without a loaded sheet the star is a plain dot of the size in its display record.
            draw_star_dot(scope_bitmap, x, y, d.dot_size, colour);
        }
        if (labels) {
            char number[STAR_NUMBER_TEXT_SIZE], label[STAR_NUMBER_TEXT_SIZE + 16];
            format_star_number(i, number);
            // Magnitudes are stored times 100, so 230 is shown as 2.3.
            std::snprintf(label, sizeof label, "%s %3.1f", number, stars[i].mag100 * 0.01);
            draw_text_on(scope_bitmap, x + 3, y, colour, label);
        }
    }
    return 0;
}

int draw_scope_stars()
{
    // With level 1 empty the whole of level 0 is drawn without looking at the cell marks, and
    // inside_panel alone sorts out the stars that do not show.
    if (star_level_counts[1] == 0) {
        draw_scope_star_range(0, star_level_counts[0]);
        return 0;
    }
    for (int cell = 0; cell < SKY_CELLS; ++cell) {
        if (visible_scope_cells[cell] <= 0)
            continue;
        // Within a visible cell each level has its own run of stars, given by a start and a count;
        // empty levels are passed over.
        for (int level = 0; level < STAR_LEVELS; ++level)
            if (star_level_counts[level] != 0)
                draw_scope_star_range(star_cell_starts[level][cell], star_cell_counts[level][cell]);
    }
    return 0;
}

int draw_planets_in_scope()
{
    // The planets get the panel's size, scale and flips in one record, so they are placed to match
    // the stars. Names and tracks follow their own buttons, but run_scope_view calls this just
    // when the planets button is on.
    PLANET_PANEL panel;
    panel.bitmap = scope_bitmap;
    panel.w = scope_panel_w;
    panel.h = scope_panel_h;
    panel.centre_x = scope_centre_x;
    panel.centre_y = scope_centre_y;
    panel.px_per_rad = scope_px_per_rad;
    panel.px_per_circle = scope_px_per_circle;
    panel.north_flip = scope_north_flip;
    panel.west_flip = scope_west_flip;
    panel.show_names = button_on(SCOPE_BUTTON_PLANET_NAMES);
    panel.show_tracks = button_on(SCOPE_BUTTON_TRACKS);
    return draw_planets_in_panel(&panel);
}

int scope_ccd_half_size(int *half_w, int *half_h)
{
    // Dividing by 60 gives pixels per arcminute and by 2 the half size. At 60 pixels per degree a
    // setting of 30 gives 15 pixels on each side of the crosshair.
    const double f = scope_ppd / 120.0;
    *half_w = chart_trunc(f * set_doubles[SD_CCD_FOV_H]);
    *half_h = chart_trunc(f * set_doubles[SD_CCD_FOV_V]);
    return 0;
}

int scope_appulse_radius()
{
    // The distance setting is in degrees, as it is multiplied by pixels per degree.
    return chart_trunc(scope_ppd * set_doubles[SD_APPULSE_DISTANCE]);
}

int scope_magnification()
{
    // The magnification is 40 divided by the field height in degrees, truncated: 4 degrees give
    // x10, 1.5 degrees give x26.
    return chart_trunc(40.0 / (scope_panel_h / scope_ppd));
}

int run_scope_view(int key)
{
    // The side decides where the panel goes, so this key is handled before the panel is placed.
    if (key == 'R')
        flip_button(SCOPE_BUTTON_SIDE);
    if (!chart_bitmap)
        return 0;
    scope_skin_y = 0;
    // With the side button on, the skin stands against the right edge of the chart, otherwise at
    // the left.
    scope_skin_x = button_on(SCOPE_BUTTON_SIDE) ? chart_bitmap->w - skin_elements[SCOPE_SKIN_FACE].w : 0;
    // The panel is made again for each redraw, since both the side and the chart bitmap may have
    // changed. Without one, the key, the skin and its buttons still work.
    const int have_panel = make_scope_panel(scope_skin_x, scope_skin_y) == 0;
    set_skin_origin(chart_bitmap, scope_skin_x, scope_skin_y, chart_x, chart_y);
    scope_cross_x = scope_panel_w / 2;
    scope_cross_y = scope_panel_h / 2;
    // The two setting buttons are matched to their toggles before the key is applied.
    // flip_button_with flips the button and copies it back, so an outdated button would turn the
    // setting the wrong way.
    set_skin_state(SCOPE_BUTTON_CCD, set_toggles[ST_CCD_FRAME] ? SCOPE_BUTTON_ON : SCOPE_BUTTON_OFF);
    set_skin_state(SCOPE_BUTTON_APPULSE, set_toggles[ST_APPULSE_CIRCLE] ? SCOPE_BUTTON_ON : SCOPE_BUTTON_OFF);
    apply_scope_key(key);

    draw_telescope_skin(chart_bitmap, scope_skin_x, scope_skin_y);
    if (have_panel) {
        // Pixel value 0 in the normal state; the display state's black
        // otherwise (white when inverted), as the palette shows it at 8 bits.
        clear_to_color(scope_bitmap, colour_table[SLOT_BLACK]);
        // The key may have changed the zoom, and the new panel its height, so the scale is
        // computed here, before anything is projected.
        set_scope_zoom(scope_zoom);
        // The cells are found by reading pixels back to positions, which needs the scale just set;
        // draw_scope_stars then relies on them.
        mark_visible_scope_cells();
        if (button_on(SCOPE_BUTTON_CROSSHAIR)) {
            const int c = colour_table[SCOPE_SLOT_CROSSHAIR];
            line(scope_bitmap, scope_cross_x, 0, scope_cross_x, scope_panel_h, c);
            line(scope_bitmap, 0, scope_cross_y, scope_panel_w, scope_cross_y, c);
        }
        if (button_on(SCOPE_BUTTON_CCD))
            draw_ccd_frame();
        if (button_on(SCOPE_BUTTON_APPULSE))
            panel_circle(scope_cross_x, scope_cross_y, scope_appulse_radius(),
                         colour_table[SCOPE_SLOT_APPULSE], false);
        draw_sun_and_moon();
        if (button_on(SCOPE_BUTTON_PLANETS))
            draw_planets_in_scope();
        // The stars come after the crosshair, frames, Sun, Moon and planets, and so lie on top of
        // them.
        draw_scope_stars();
        // The mask goes over the finished field, so it has to follow all drawing in the panel. The
        // texts and buttons come later still and are not covered by it.
        draw_telescope_mask(chart_bitmap, scope_skin_x, scope_skin_y);
        draw_field_texts();
    }
    draw_skin_buttons(chart_bitmap, scope_skin_x, scope_skin_y);
    return 0;
}

int blit_scope()
{
    if (scope_bitmap && draw_target)
        blit(scope_bitmap, draw_target, 0, 0, scope_skin_x, scope_skin_y, scope_panel_w, scope_panel_h);
    return 0;
}

int get_scope_button_mask()
{
    int mask = 0;
    // The bits are added up: the CCD frame with star labels and planets on gives 128 + 1 + 16 =
    // 145.
    if (set_toggles[ST_CCD_FRAME])
        mask += MASK_CCD_FRAME;
    if (set_toggles[ST_APPULSE_CIRCLE])
        mask += MASK_APPULSE_CIRCLE;
    for (const auto &b : MASK_BITS)
        if (get_skin_state(b.element) > 1)
            mask += b.bit;
    set_ints[SI_SCOPE_BUTTONS] = mask;
    return mask;
}

int set_scope_buttons_from_mask()
{
    // Buttons are only switched on here; one whose bit is clear keeps its state. The CCD and
    // appulse buttons follow their toggles, whatever the mask holds.
    const int mask = set_ints[SI_SCOPE_BUTTONS];
    if (set_toggles[ST_CCD_FRAME])
        set_skin_state(SCOPE_BUTTON_CCD, SCOPE_BUTTON_ON);
    if (set_toggles[ST_APPULSE_CIRCLE])
        set_skin_state(SCOPE_BUTTON_APPULSE, SCOPE_BUTTON_ON);
    for (const auto &b : MASK_BITS)
        if (mask & b.bit)
            set_skin_state(b.element, SCOPE_BUTTON_ON);
    return mask;
}

int identify_star_at_scope_cursor()
{
    // The search uses the scale, crosshair and cell marks left by the last redraw, so the view
    // must have been drawn first.
    return identify_star_within(scope_within_reach, visible_scope_cells);
}

int identify_planet_at_scope_cursor()
{
    return identify_planet_within(scope_within_reach, SCOPE_INFO_TEXT_X);
}

void reset_scope_view()
{
    // Destroying the sub-bitmap leaves the chart's pixels alone, but it must happen while the
    // chart bitmap still exists, as init_chart_and_scope arranges.
    if (scope_bitmap)
        destroy_bitmap(scope_bitmap);
    scope_bitmap = nullptr;
    scope_skin_x = scope_skin_y = 0;
    scope_panel_w = scope_panel_h = 0;
    scope_centre_x = scope_centre_y = 0;
    scope_cross_x = scope_cross_y = 100;
    scope_zoom = 0;
    scope_ppd = 0.0;
    scope_px_per_circle = 0;
    scope_px_per_rad = 0.0;
    scope_north_flip = scope_west_flip = 0;
    scope_point_x = scope_point_y = 0;
    // Cleared marks keep draw_scope_stars from using cells of an earlier field.
    for (int i = 0; i < SKY_CELLS; ++i)
        visible_scope_cells[i] = 0;
}
