// The coordinate grid of the sky chart.
#include "chart/chart_grid.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>

#include "astro/units.h"
#include "chart/chart_field.h"
#include "chart/chart_layers.h"
#include "chart/projection.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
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

// One point of a projected grid line: its position, whether it may lie
// on the chart (chart_field.h) and whether a drawn step ending there
// carries the line's label.
struct GRID_SAMPLE {
    double ra_hours, dec_degrees;
    bool may_show;
    bool label;
};

// Most points of a line: the first, then 25 z of a declination line.
enum { MAX_GRID_SAMPLES = 25 * MAX_CHART_ZOOM + 1 };

// Steps a line by the run rule: sample 0 is only positioned on, samples
// 1..n are stepped.  A sample that cannot lie on the chart is projected
// only when a step drawn from it or to it needs its pixel: the one after
// a run on the chart (drawn while the count is above 0) and the one
// before a sample that may show.  Every other such sample would step with
// the count at 0 and draw nothing, so the lines and labels drawn are
// those of stepping every sample.
void step_grid_line(const GRID_SAMPLE *s, int n, int colour, const char *label, int dx, int dy)
{
    if (n >= 1 && s[1].may_show)
        radec_to_chart_pixel(s[0].ra_hours, s[0].dec_degrees);
    CHART_RUN run;
    for (int t = 1; t <= n; ++t) {
        const bool needed = s[t].may_show || run.count > 0 || (t < n && s[t + 1].may_show);
        if (needed && chart_run_step(&run, s[t].ra_hours, s[t].dec_degrees, colour) && s[t].label)
            chart_text(chart_point_x + dx, chart_point_y + dy, colour, label);
    }
}

void draw_projected_grid(int colour, int z)
{
    const CHART_FIELD field = current_chart_field();
    char text[LABEL_TEXT_SIZE];
    GRID_SAMPLE s[MAX_GRID_SAMPLES];

    // Hour lines, 0 to 24 (the last retraces the first): from -80 degrees
    // to 10 / z short of the pole, z points per 10 degrees.  The sines
    // and cosines of the declinations serve every hour line.
    const int hour_points = 17 * z;
    double sin_dec[MAX_GRID_SAMPLES], cos_dec[MAX_GRID_SAMPLES];
    for (int t = 0; t <= hour_points; ++t) {
        const double dec = t == 0 ? -10.0 * (9 * z - 1) / z : 10.0 * (t - 1 - 8 * z) / z;
        s[t].dec_degrees = dec;
        sin_dec[t] = std::sin(dec * DEG_TO_RAD);
        cos_dec[t] = std::cos(dec * DEG_TO_RAD);
    }
    for (int q = 0; q <= 24; ++q) {
        const double a = q * HOURS_TO_RAD;
        const double across = field.cx * std::cos(a) + field.cy * std::sin(a);
        for (int t = 0; t <= hour_points; ++t) {
            const int i = t - 1 - 8 * z;
            s[t].ra_hours = q;
            s[t].may_show = field_may_show(field, field.cz * sin_dec[t] + cos_dec[t] * across);
            s[t].label = t > 0 && i % z == 0 && q <= 23;
        }
        std::snprintf(text, sizeof text, "%dhr", q);
        step_grid_line(s, hour_points, colour, text, 2, -8);
    }

    // Declination lines: from 0 h to 25 h less a step (one hour twice), z
    // points per hour.
    const int dec_points = 25 * z;
    double across[MAX_GRID_SAMPLES];
    for (int t = 0; t <= dec_points; ++t) {
        const double ra = t == 0 ? 0.0 : (double)(t - 1) / z;
        const double a = ra * HOURS_TO_RAD;
        s[t].ra_hours = ra;
        across[t] = field.cx * std::cos(a) + field.cy * std::sin(a);
    }
    for (int d = LOWEST_DEC_LINE; d <= HIGHEST_DEC_LINE; d += DEC_LINE_STEP) {
        const double sd = std::sin(d * DEG_TO_RAD), cd = std::cos(d * DEG_TO_RAD);
        for (int t = 0; t <= dec_points; ++t) {
            const int j = t - 1;
            s[t].dec_degrees = d;
            s[t].may_show = field_may_show(field, field.cz * sd + cd * across[t]);
            s[t].label = t > 0 && j % z == 0 && j / z <= 23;
        }
        std::snprintf(text, sizeof text, "%+d", d);
        step_grid_line(s, dec_points, colour, text, 2, 2);
    }
}

}  // namespace

// Draws the segment to the new point when that point is inside, or when it is the first one
// outside after a run, so lines reach the chart's edge. Points out, in, in, out, out return 0, 1,
// 1, 1, 0. Use a fresh CHART_RUN for each line.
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
        // The line is parallel to this edge: it is either wholly outside or not limited by it, and
        // dividing by p must be avoided.
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return 0;
            continue;
        }
        // t is where the line crosses the edge. Negative p means entering, which raises t0;
        // positive p means leaving, which lowers t1. With w = 100, a level line from x = -50 to
        // 150 gets t0 = 0.245 and t1 = 0.75, so it is drawn from -1 to 100.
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
    draw_text_on(chart_bitmap, x, y, colour, text);
    return 0;
}

int draw_chart_grid()
{
    if (!chart_bitmap)
        return 0;
    const int colour = colour_table[SLOT_GRID];
    // The zoom doubles as the number of points per grid step, so it must not be 0 in the projected
    // branch, which divides by it.
    if (chart_zoom >= 2)
        draw_projected_grid(colour, chart_zoom);
    else
        draw_whole_sky_grid(colour, set_ints[SI_ORIENTATION] == 0);
    return 0;
}
