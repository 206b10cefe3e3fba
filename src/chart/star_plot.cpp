// Star plotting on the sky chart.
#include "chart/star_plot.h"

#include <allegro.h>

#include "chart/projection.h"
#include "chart/star_catalogue.h"
#include "chart/visible_cells.h"
#include "screen/colours.h"
#include "state/settings.h"

namespace {

// Whole-sky magnitude rule (mag100 limits).
const int BIG_DOT_MAG100 = 119;
const int SMALL_DOT_MAG100 = 329;
// Limits are inclusive and in hundredths of a magnitude, so 639 is 6.39; the whole-sky chart
// leaves out fainter stars.
const int PIXEL_MAG100 = 639;

// The chart's geometry, copied once per draw so that the plotting functions work from the same
// values. The bitmap is borrowed, not owned.
struct PLOT_FRAME {
    BITMAP *bitmap;
    int w, h, cx, cy, circle;
    double k;
    bool north;
};

bool inside(const PLOT_FRAME &f, int x, int y)
{
    return x > 0 && x < f.w && y > 0 && y < f.h;
}

// Right ascension and declination map linearly to pixels, with no projection. With north up, x
// falls as right ascension grows; the other orientation flips both axes, which turns the chart by
// half a circle.
void plot_whole_sky(const PLOT_FRAME &f)
{
    int n = star_level_counts[0];
    if (n > star_count)
        n = star_count;
    for (int i = 0; i < n; ++i) {
        const STAR &s = stars[i];
        int x, y;
        if (f.north) {
            x = f.w - chart_trunc(s.ra * chart_pph);
            y = f.cy - chart_trunc(s.dec * chart_dec_scale);
        } else {
            x = chart_trunc(s.ra * chart_pph);
            y = f.cy + chart_trunc(s.dec * chart_dec_scale);
        }
        if (!inside(f, x, y))
            continue;
        // The colour comes from the display table here, since project_star_lonlat, which returns
        // it for projected stars, is not called.
        const int colour = shown_colour(star_displays[i].colour);
        if (s.mag100 <= BIG_DOT_MAG100)
            circlefill(f.bitmap, x, y, 2, colour);
        else if (s.mag100 <= SMALL_DOT_MAG100)
            circlefill(f.bitmap, x, y, 1, colour);
        else if (s.mag100 <= PIXEL_MAG100)
            putpixel(f.bitmap, x, y, colour);
    }
}

// lat and lon are scaled by pixels per radian and laid off from the chart centre, with both signs
// reversed between the two orientations.
void plot_projected(const PLOT_FRAME &f, int i)
{
    double lat, lon;
    const int colour = project_star_lonlat(i, &lat, &lon);
    int x, y;
    if (f.north) {
        x = f.cx - chart_trunc(lon * f.k);
        y = f.cy - chart_trunc(lat * f.k);
    } else {
        x = f.cx + chart_trunc(lon * f.k);
        y = f.cy + chart_trunc(lat * f.k);
    }
    // Brings a star from the far side of the circle back by one full turn: with a circle of 3600
    // pixels, x = -150 becomes 3450 and x = 3700 becomes 100. An x from -100 to 0 stays as it is
    // and is dropped by inside.
    if (x < -100)
        x += f.circle;
    if (x >= f.circle)
        x -= f.circle;
    if (!inside(f, x, y))
        return;
    draw_star_dot(f.bitmap, x, y, star_displays[i].dot_size, shown_colour(colour));
}

// The stars of one level in one cell, from the level's cell tables, kept
// within the stars loaded whatever the tables say.
void plot_cell_level(const PLOT_FRAME &f, int level, int cell)
{
    long first, end;
    star_cell_range(level, cell, &first, &end);
    for (long i = first; i < end; ++i)
        plot_projected(f, (int)i);
}

}  // namespace

int draw_star_dot(BITMAP *bmp, int x, int y, int dot_size, int colour)
{
    // The division is whole-number: sizes 4 and 5 give radius 1, size 6 gives radius 2.
    if (dot_size > 3)
        circlefill(bmp, x, y, dot_size / 3, colour);
    else
        putpixel(bmp, x, y, colour);
    return 0;
}

int draw_chart_stars()
{
    if (!chart_bitmap)
        return 0;
    PLOT_FRAME f;
    f.bitmap = chart_bitmap;
    f.w = chart_width;
    f.h = chart_height;
    f.cx = chart_cx;
    f.cy = chart_cy;
    f.circle = chart_px_per_circle;
    f.k = chart_px_per_rad;
    f.north = set_ints[SI_ORIENTATION] == 0;

    if (chart_zoom <= 1) {
        plot_whole_sky(f);
        return 0;
    }

    // Without stars at level index 1 the cell tables are not used, and the whole first level is
    // projected at any higher zoom too.
    if (chart_zoom < CELL_PLOT_ZOOM || star_level_counts[1] <= 0) {
        int n = star_level_counts[0];
        if (n > star_count)
            n = star_count;
        for (int i = 0; i < n; ++i)
            plot_projected(f, i);
        return 0;
    }

    // The flags must match the present centre and zoom before the loop reads them;
    // identify_star_at_cursor searches by the same array.
    mark_visible_chart_cells();
    const bool deep = chart_zoom >= DEEP_LEVEL_ZOOM;
    for (int cell = 0; cell < SKY_CELLS; ++cell) {
        if (visible_chart_cells[cell] <= 0)
            continue;
        plot_cell_level(f, 0, cell);
        plot_cell_level(f, 1, cell);
        if (deep && star_level_counts[2] > 0)
            plot_cell_level(f, 2, cell);
        if (deep && star_level_counts[3] > 0)
            plot_cell_level(f, 3, cell);
    }
    return 0;
}
