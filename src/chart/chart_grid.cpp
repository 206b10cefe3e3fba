// The coordinate grid of the sky chart.
#include "chart/chart_grid.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>

#include "chart/chart_layers.h"
#include "chart/projection.h"
#include "screen/colours.h"
#include "state/settings.h"

namespace {

enum { SLOT_GRID = SLOT_CAPTION };
const int LOWEST_DEC_LINE = -80;
const int HIGHEST_DEC_LINE = 80;
const int DEC_LINE_STEP = 10;
const int LABEL_TEXT_SIZE = 16;
// Pixel rows between a whole-sky hour label and the chart's edge (the
// border's row included).
const int HOUR_LABEL_GAP = 2;

void draw_whole_sky_grid(int colour, bool north)
{
    char text[LABEL_TEXT_SIZE];
    const int w = chart_width, h = chart_height;
    // The hour labels stand whole inside the chart along its north edge
    // (the top when north is up): no constellation label lies north of
    // +75 degrees, while along the south edge Oct, Cha and Men would fall
    // on them.
    const int label_h = font ? text_height(font) : 0;
    const int label_y = north ? HOUR_LABEL_GAP : h - HOUR_LABEL_GAP - label_h;
    for (int q = 1; q <= 23; ++q) {
        const int x = chart_trunc(q * chart_pph);
        line(chart_bitmap, x, 1, x, h - 1, colour);
        std::snprintf(text, sizeof text, "%02d", north ? 24 - q : q);
        chart_text(x + 2, label_y, colour, text);
    }
    for (int d = LOWEST_DEC_LINE; d <= HIGHEST_DEC_LINE; d += DEC_LINE_STEP) {
        const int dy = chart_trunc(d * chart_dec_scale);
        const int y = north ? chart_cy - dy : chart_cy + dy;
        line(chart_bitmap, 0, y, w - 1, y, colour);
        std::snprintf(text, sizeof text, "%d", d);
        chart_text(2, y + 2, colour, text);
    }
}

void draw_projected_grid(int colour, int z)
{
    char text[LABEL_TEXT_SIZE];
    // Hour lines, 0 to 24 (the last retraces the first): from -80 degrees
    // to 10 / z short of the pole, z points per 10 degrees.
    for (int q = 0; q <= 24; ++q) {
        radec_to_chart_pixel(q, -10.0 * (9 * z - 1) / z);
        CHART_RUN run;
        for (int i = -8 * z; i <= 9 * z - 1; ++i) {
            if (chart_run_step(&run, q, 10.0 * i / z, colour) && i % z == 0 && q <= 23) {
                std::snprintf(text, sizeof text, "%dhr", q);
                chart_text(chart_point_x + 2, chart_point_y - 8, colour, text);
            }
        }
    }
    // Declination lines: from 0 h to 25 h less a step (one hour twice), z
    // points per hour.
    for (int d = LOWEST_DEC_LINE; d <= HIGHEST_DEC_LINE; d += DEC_LINE_STEP) {
        radec_to_chart_pixel(0.0, d);
        CHART_RUN run;
        for (int j = 0; j <= 25 * z - 1; ++j) {
            if (chart_run_step(&run, (double)j / z, d, colour) && j % z == 0 && j / z <= 23) {
                std::snprintf(text, sizeof text, "%+d", d);
                chart_text(chart_point_x + 2, chart_point_y + 2, colour, text);
            }
        }
    }
}

}  // namespace

int chart_run_step(CHART_RUN *run, double ra_hours, double dec_degrees, int colour)
{
    const int inside = radec_to_chart_pixel(ra_hours, dec_degrees);
    if (inside)
        ++run->count;
    else if (run->count > 0)
        run->count = 0;
    else
        return 0;
    chart_line(chart_prev_x, chart_prev_y, chart_point_x, chart_point_y, colour);
    return 1;
}

int chart_line(int x1, int y1, int x2, int y2, int colour)
{
    return clipped_line(chart_bitmap, x1, y1, x2, y2, colour);
}

int clipped_line(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour)
{
    if (!bmp)
        return 0;
    // Liang-Barsky against the bitmap widened by a pixel, in doubles: the
    // library's own clipping multiplies pixel differences in ints, which
    // far points of a zoomed-in chart (tens of thousands of pixels) overflow.
    const double lo_x = -1.0, hi_x = bmp->w, lo_y = -1.0, hi_y = bmp->h;
    const double dx = (double)x2 - x1, dy = (double)y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return 0;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            if (t > t1)
                return 0;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return 0;
            if (t < t1)
                t1 = t;
        }
    }
    line(bmp, (int)std::lround(x1 + t0 * dx), (int)std::lround(y1 + t0 * dy),
         (int)std::lround(x1 + t1 * dx), (int)std::lround(y1 + t1 * dy), colour);
    return 1;
}

int chart_text(int x, int y, int colour, const char *text)
{
    if (chart_bitmap && text)
        textout_ex(chart_bitmap, font, text, x, y, colour, -1);
    return 0;
}

int draw_chart_grid()
{
    if (!chart_bitmap)
        return 0;
    const int colour = colour_table[SLOT_GRID];
    if (chart_zoom >= 2)
        draw_projected_grid(colour, chart_zoom);
    else
        draw_whole_sky_grid(colour, set_ints[SI_ORIENTATION] == 0);
    return 0;
}
