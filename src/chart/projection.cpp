// Sky projection and chart geometry.
#include "chart/projection.h"

#include <allegro.h>
#include <cmath>

#include "chart/chart_target.h"
#include "astro/units.h"
#include "chart/star_catalogue.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/settings.h"

// Converts sky positions to chart pixels and back, and owns the bitmap the chart is drawn on. The
// scales come from the cell size and zoom in set_chart_zoom, which also calls centre_projection to
// turn the chart centre into the rotation constants that the projecting functions read. A new
// centre therefore has no effect until one of those two has run. Below zoom 2 right ascension and
// declination map straight to x and y; from zoom 2 on a position is first rotated so that the
// centre becomes longitude 0, latitude 0.
int chart_width = CHART_COLUMNS * 8;
int chart_height = CHART_ROWS * 16;
int chart_x = CHART_CELL_X * 8;
int chart_y = CHART_CELL_Y * 16;
int chart_cx = CHART_COLUMNS * 8 / 2;
int chart_cy = CHART_ROWS * 16 / 2;

BITMAP *chart_bitmap = nullptr;
BITMAP *cursor_sprite = nullptr;
BITMAP *cursor_save = nullptr;

// These scales stay zero until set_chart_zoom has run, and chart_pixel_to_radec divides by them.
int chart_zoom = 0;
double chart_ppd = 0.0;
double chart_dec_scale = 0.0;
double chart_pph = 0.0;
double chart_px_per_rad = 0.0;
int chart_px_per_circle = 0;

// The start values describe a centre at 12 h, 0 degrees, the one init_chart sets: 12 h + 12 h is a
// full turn, the same angle as 0.
double proj_ra0_rad = 0.0;
double proj_sin_dec0 = 0.0;
double proj_cos_dec0 = 1.0;

int chart_point_x = 0, chart_point_y = 0;
int chart_prev_x = 0, chart_prev_y = 0;

namespace {

const double TWO_PI = 2.0 * PI_VALUE;

// Each zoom step multiplies the scale by this (as written, not sqrt 2 to
// full precision).
const double ZOOM_STEP = 1.4142136;

// asin of a value that rounding may have carried just past +-1.
double safe_asin(double v)
{
    // A NaN fails both tests and comes out of asin as a NaN.
    if (v > 1.0)
        v = 1.0;
    else if (v < -1.0)
        v = -1.0;
    return std::asin(v);
}

// The rotation shared by stars and positions: a, d radians.
void rotate(double a, double sin_d, double cos_d, double *lat, double *lon)
{
    // The angle is taken from the point opposite the centre. A star at the centre has h = -12 h,
    // so cos_h is -1 and both longitude and latitude come out 0. One hour further east on the
    // equator, with the centre at declination 0, gives +15 degrees: longitude grows eastward.
    const double h = a - proj_ra0_rad;
    const double cos_h = std::cos(h);
    *lon = atan2_0_2pi(sin_d * proj_sin_dec0 - cos_d * cos_h * proj_cos_dec0,
                       -cos_d * std::sin(h));
    *lat = safe_asin(sin_d * proj_cos_dec0 + cos_d * cos_h * proj_sin_dec0);
}

bool north_up()
{
    return set_ints[SI_ORIENTATION] == 0;
}

}  // namespace

int chart_trunc(double v)
{
    // A NaN fails both range tests below, and converting it to int would be undefined, so it is
    // caught first. The limit of 16777216 leaves ample room in an int for the chart offsets that
    // callers add afterwards.
    if (std::isnan(v))
        return CHART_FAR_PIXEL;
    if (v >= (double)CHART_FAR_PIXEL)
        return CHART_FAR_PIXEL;
    if (v <= -(double)CHART_FAR_PIXEL)
        return -CHART_FAR_PIXEL;
    return (int)v;
}

int set_chart_geometry()
{
    // Cells of 8 x 16 pixels give a chart of 592 x 352 at (16, 64) with its centre pixel at (296,
    // 176).
    chart_width = CHART_COLUMNS * cell_w;
    chart_height = CHART_ROWS * cell_h;
    chart_x = CHART_CELL_X * cell_w;
    chart_y = CHART_CELL_Y * cell_h;
    chart_cx = chart_width / 2;
    chart_cy = chart_height / 2;
    return 0;
}

int paint_cursor_sprite()
{
    if (!cursor_sprite)
        return 0;
    const int c = CURSOR_SPRITE_SIZE / 2;
    // The colours are fixed in the sprite at this moment, so it has to be painted again after
    // colour_table changes.
    const int mark = colour_table[SLOT_CURSOR];
    clear_to_color(cursor_sprite, colour_table[MASK_SLOT]);
    circle(cursor_sprite, c, c, 5, mark);
    // The arms run from 0 to 7 and from 12 to 19, which leaves the centre (10, 10) in the mask
    // colour.
    line(cursor_sprite, 0, c, 7, c, mark);
    line(cursor_sprite, c, 0, c, 7, mark);
    line(cursor_sprite, 12, c, 19, c, mark);
    line(cursor_sprite, c, 12, c, 19, mark);
    return 0;
}

int init_chart()
{
    set_chart_geometry();

    // All three new bitmaps are made before an old one is freed, so a failure can drop the new
    // ones and leave the old pointers valid. The geometry has already changed by then.
    BITMAP *chart = create_bitmap(chart_width, chart_height);
    BITMAP *sprite = create_bitmap(CURSOR_SPRITE_SIZE, CURSOR_SPRITE_SIZE);
    BITMAP *save = create_bitmap(CURSOR_SPRITE_SIZE, CURSOR_SPRITE_SIZE);
    if (!chart || !sprite || !save) {
        if (chart)
            destroy_bitmap(chart);
        if (sprite)
            destroy_bitmap(sprite);
        if (save)
            destroy_bitmap(save);
        return -1;
    }
    if (chart_bitmap)
        destroy_bitmap(chart_bitmap);
    if (cursor_sprite)
        destroy_bitmap(cursor_sprite);
    if (cursor_save)
        destroy_bitmap(cursor_save);
    chart_bitmap = chart;
    cursor_sprite = sprite;
    cursor_save = save;
    clear_to_color(chart_bitmap, 0);
    clear_to_color(cursor_save, 0);

    paint_cursor_sprite();

    chart_zoom = 0;
    cursor_x = chart_cx;
    cursor_y = chart_cy;
    // The centre has to be set before set_chart_zoom, which derives the rotation constants from
    // it.
    chart_centre_ra = 12.0;
    chart_centre_dec = 0.0;

    set_chart_zoom(0);
    return 0;
}

int set_chart_zoom(int zoom)
{
    chart_zoom = zoom;
    chart_height = CHART_ROWS * cell_h;

    centre_projection();

    if (zoom <= 1) {
        chart_zoom = 0;
        // The two whole-sky scales are independent: a chart of 592 x 352 gets 1.96 pixels per
        // degree down but 24.67 per hour across.
        chart_ppd = chart_height / 180.0;
        chart_pph = chart_width / 24.0;
    } else {
        // The power counts from the whole-sky scale, so zoom 2 doubles it and zoom 12 enlarges it
        // 64 times, leaving about 2.8 degrees from top to bottom. Both axes now share one scale,
        // an hour being 15 degrees.
        chart_ppd = std::pow(ZOOM_STEP, zoom) * chart_height * (1.0 / 180.0);
        chart_pph = 15.0 * chart_ppd;
    }
    chart_dec_scale = chart_ppd;
    chart_px_per_circle = chart_trunc(360.0 * chart_ppd);
    chart_px_per_rad = chart_ppd / DEG_TO_RAD;
    return 0;
}

int centre_projection()
{
    proj_ra0_rad = (chart_centre_ra + 12.0) * HOURS_TO_RAD;
    // The cosine of 90 degrees minus the declination is the sine of the declination, hence the
    // crossed assignments below.
    const double colatitude = (90.0 - chart_centre_dec) * DEG_TO_RAD;
    proj_sin_dec0 = std::cos(colatitude);
    proj_cos_dec0 = std::sin(colatitude);
    return 0;
}

int wrap_circle_x(int x, int px_per_circle)
{
    // One circle at most is added or taken off. With a circle of 1408 pixels, x = -150 becomes
    // 1258, while -50 stays and remains just left of the chart.
    if (x < -100)
        x += px_per_circle;
    if (x >= px_per_circle)
        x -= px_per_circle;
    return x;
}

double opposite_ra(double ra_hours)
{
    // 13 h gives 1 h, but 12 h gives 24 h and not 0.
    const double ra = ra_hours + 12.0;
    return ra > 24.0 ? ra - 24.0 : ra;
}

double atan2_0_2pi(double x, double y)
{
    // The axes are settled first, which avoids dividing by zero; the origin itself gives 0.
    if (x == 0.0) {
        if (y > 0.0)
            return 0.5 * PI_VALUE;
        if (y < 0.0)
            return 1.5 * PI_VALUE;
        return 0.0;
    }
    if (y == 0.0)
        return x < 0.0 ? PI_VALUE : 0.0;
    // atan covers only the right half plane, so the quadrant is restored from the signs: (-1, 1)
    // gives -45 + 180 = 135 degrees, and (1, -1) gives -45 + 360 = 315.
    double a = std::atan(y / x);
    if (x > 0.0 && y < 0.0)
        a += TWO_PI;
    else if (x < 0.0)
        a += PI_VALUE;
    return a;
}

int project_star_lonlat(int star, double *lat, double *lon)
{
    if (star < 0 || star >= MAX_STARS) {
        *lat = 0.0;
        *lon = 0.0;
        return 0;
    }
    // The display record already holds the sine and cosine of the declination, so they are not
    // computed again for each star.
    const STAR_DISPLAY &d = star_displays[star];
    rotate(d.ra_rad, d.sin_dec, d.cos_dec, lat, lon);
    return d.colour;
}

int project_radec_lonlat(double ra_hours, double dec_degrees, double *lat, double *lon)
{
    const double d = dec_degrees * DEG_TO_RAD;
    rotate(ra_hours * HOURS_TO_RAD, std::sin(d), std::cos(d), lat, lon);
    return 0;
}

int lonlat_to_radec(double lat, double lon, double *ra_rad, double *dec_rad)
{
    const double sin_lat = std::sin(lat);
    const double cos_lat = std::cos(lat);
    const double cos_lon = std::cos(lon);
    *dec_rad = safe_asin(sin_lat * proj_cos_dec0 + cos_lat * cos_lon * proj_sin_dec0);
    // The formula has the same form as in rotate, with latitude and longitude in place of
    // declination and hour angle. For a centre at 6 h the point (0, 0) gives half a turn plus 18
    // h, which is 30 h, and the loop below brings it back to 6 h.
    double ra = atan2_0_2pi(sin_lat * proj_sin_dec0 - cos_lat * cos_lon * proj_cos_dec0,
                            -cos_lat * std::sin(lon)) + proj_ra0_rad;
    // A few turns at most for any centre the chart can have; a centre far
    // outside 0..24 h is brought in by the remainder instead, so the loop
    // ends for every value (an infinity becomes not a number).
    if (!std::isfinite(ra) || std::fabs(ra) > 8.0 * TWO_PI)
        ra = std::fmod(ra, TWO_PI);
    while (ra < 0.0)
        ra += TWO_PI;
    while (ra > TWO_PI)
        ra -= TWO_PI;
    *ra_rad = ra;
    return 0;
}

int chart_pixel_to_radec(int x, int y, double *ra_rad, double *dec_rad)
{
    if (chart_zoom >= 2) {
        const double k = chart_px_per_rad;
        double lon, lat;
        if (north_up()) {
            // East lies to the left with north up, so pixels left of the centre have positive
            // longitude. South up turns the picture by half a circle, which reverses both axes.
            lon = (chart_cx - x) / k;
            lat = (chart_cy - y) / k;
        } else {
            lon = (x - chart_cx) / k;
            lat = (y - chart_cy) / k;
        }
        return lonlat_to_radec(lat, lon, ra_rad, dec_rad);
    }
    // In the whole-sky view with north up the right edge is 0 h: on a chart 592 pixels wide, x =
    // 148 gives 444 / 24.67 = 18 h.
    if (north_up()) {
        *ra_rad = (chart_width - x) / chart_pph * HOURS_TO_RAD;
        *dec_rad = (chart_cy - y) / chart_dec_scale * DEG_TO_RAD;
    } else {
        *ra_rad = x / chart_pph * HOURS_TO_RAD;
        *dec_rad = (y - chart_cy) / chart_dec_scale * DEG_TO_RAD;
    }
    return 0;
}

int radec_to_chart_pixel(double ra_hours, double dec_degrees)
{
    // The pair moves on even when the new point falls off the chart, so a polyline keeps its order
    // of points.
    chart_prev_x = chart_point_x;
    chart_prev_y = chart_point_y;

    int x, y;
    if (chart_zoom >= 2) {
        double lat, lon;
        project_radec_lonlat(ra_hours, dec_degrees, &lat, &lon);
        // Longitude 350 degrees becomes -10, so a point just west of the centre lands beside it
        // and not almost a full circle away.
        if (lon > PI_VALUE)
            lon -= TWO_PI;
        const double k = chart_px_per_rad;
        if (north_up()) {
            x = chart_cx - chart_trunc(lon * k);
            y = chart_cy - chart_trunc(lat * k);
        } else {
            x = chart_cx + chart_trunc(lon * k);
            y = chart_cy + chart_trunc(lat * k);
        }
    } else if (north_up()) {
        // The offset is truncated before it is subtracted, so 0 h lands exactly on x = chart_width
        // and counts as off the chart.
        x = chart_width - chart_trunc(ra_hours * chart_pph);
        y = chart_cy - chart_trunc(dec_degrees * chart_dec_scale);
    } else {
        x = chart_trunc(ra_hours * chart_pph);
        y = chart_cy + chart_trunc(dec_degrees * chart_dec_scale);
    }
    x = wrap_circle_x(x, chart_px_per_circle);

    chart_point_x = x;
    chart_point_y = y;
    return x > 0 && x < chart_width && y > 0 && y < chart_height;
}

int blit_chart()
{
    if (chart_bitmap && draw_target)
        blit(chart_bitmap, draw_target, 0, 0, chart_x, chart_y, chart_width, chart_height);
    return 0;
}

int blit_chart_area(int x, int y, int w, int h)
{
    if (!chart_bitmap || !draw_target)
        return 0;
    // A part cut off at the left or top must also leave the size: x = -5 with w = 20 becomes x = 0
    // with w = 15. An area wholly outside ends with a size of zero or less and is not copied.
    if (x < 0) { w += x; x = 0; }
    if (y < 0) { h += y; y = 0; }
    if (x + w > chart_width) w = chart_width - x;
    if (y + h > chart_height) h = chart_height - y;
    if (w > 0 && h > 0)
        blit(chart_bitmap, draw_target, x, y, chart_x + x, chart_y + y, w, h);
    return 0;
}
