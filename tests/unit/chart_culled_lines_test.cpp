// The zoomed chart's grid and constellation boundaries skip what lies off
// the chart: the lines drawn must stay those of stepping every point.
// Each case draws the layer as the program does and as the plain rule
// does (every point of every line and edge through the projection and
// the run rule), on memory bitmaps, and compares them pixel for pixel,
// over zooms, centres (the equator, both poles, 0 h, the ecliptic) and
// both orientations, at two chart sizes.
#include <cstdio>

#include "chart/chart_grid.h"
#include "chart/chart_layers.h"
#include "chart/constellations.h"
#include "chart_view_support.h"

namespace {

// The grid by the plain rule.
void grid_every_point(int colour, int z)
{
    char text[16];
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
    for (int d = -80; d <= 80; d += 10) {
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

// Labels and boundaries by the plain rule: one run over the whole table,
// every edge in 10 steps.
void constellations_every_point(int label_colour, int line_colour)
{
    char text[CONST_TEXT_SIZE];
    double ra, dec;
    for (int i = 0; i < CONST_LABEL_COUNT; ++i) {
        get_constellation_label(i, text, &ra, &dec);
        if (radec_to_chart_pixel(ra, dec))
            chart_text(chart_point_x, chart_point_y, label_colour, text);
    }
    CHART_RUN run;
    double prev_ra = 0.0, prev_dec = 0.0;
    for (int i = 0; i < boundary_vertex_count; ++i) {
        const int pen = get_boundary_vertex(i, &ra, &dec);
        if (pen == 1) {
            radec_to_chart_pixel(prev_ra, prev_dec);
            const double d_ra = (ra - prev_ra) * 0.1, d_dec = (dec - prev_dec) * 0.1;
            for (int j = 0; j <= 10; ++j)
                chart_run_step(&run, prev_ra + j * d_ra, prev_dec + j * d_dec, line_colour);
        }
        prev_ra = ra;
        prev_dec = dec;
    }
}

struct VIEW {
    double ra, dec;
};
const VIEW VIEWS[] = {{6.0, 22.0}, {0.05, 0.0}, {23.97, -12.5}, {12.0, -45.0}, {18.0, 66.56},
                      {2.0, 86.0}, {7.5, -89.5}, {14.2, 89.9}, {20.5, 40.0}};
const int ZOOMS[] = {2, 3, 4, 5, 7, 9, 12};

class CulledLinesTest : public ChartViewTest {
protected:
    // Draws with draw_layer into the chart bitmap and with reference into
    // a second bitmap of its size; returns the number of pixels that
    // differ, and in lit the number the reference lit.
    template <typename DRAW, typename REFERENCE>
    int compare(DRAW draw_layer, REFERENCE reference, int *lit)
    {
        BITMAP *const chart = chart_bitmap;
        BITMAP *plain = create_bitmap(chart->w, chart->h);
        clear_to_color(chart, 0);
        draw_layer();
        chart_bitmap = plain;
        clear_to_color(plain, 0);
        reference();
        chart_bitmap = chart;
        int differ = 0;
        *lit = 0;
        for (int y = 0; y < chart->h; ++y)
            for (int x = 0; x < chart->w; ++x) {
                const int want = getpixel(plain, x, y);
                *lit += want != 0;
                differ += getpixel(chart, x, y) != want;
            }
        destroy_bitmap(plain);
        return differ;
    }

    void check_every_view()
    {
        int views_with_lines = 0, cases = 0;
        for (const VIEW &v : VIEWS)
            for (int z : ZOOMS)
                for (int orientation = 0; orientation <= 1; ++orientation) {
                    chart_centre_ra = v.ra;
                    chart_centre_dec = v.dec;
                    set_ints[SI_ORIENTATION] = orientation;
                    set_chart_zoom(z);
                    SCOPED_TRACE(testing::Message() << "centre " << v.ra << " h " << v.dec
                                                    << " deg, zoom " << z << ", orientation "
                                                    << orientation << ", chart " << chart_width
                                                    << " x " << chart_height);
                    int lit_grid = 0, lit_lines = 0;
                    EXPECT_EQ(compare([] { draw_chart_grid(); },
                                      [z] { grid_every_point(colour_table[SLOT_CAPTION], z); },
                                      &lit_grid),
                              0);
                    EXPECT_EQ(compare([] { draw_constellations(); },
                                      [] {
                                          constellations_every_point(
                                              colour_table[SLOT_CONST_LABEL],
                                              colour_table[SLOT_CONST_BOUNDARY]);
                                      },
                                      &lit_lines),
                              0);
                    views_with_lines += lit_grid > 0 && lit_lines > 0;
                    ++cases;
                }
        // The comparison means something only where lines are drawn.
        EXPECT_GT(views_with_lines, cases * 3 / 4);
    }
};

class CulledLinesLargeChartTest : public CulledLinesTest {
protected:
    CulledLinesLargeChartTest()
    {
        width = 1024;
        height = 768;
    }
};

TEST_F(CulledLinesTest, GridAndBoundariesAsEveryPointDrawsThem)
{
    check_every_view();
}

TEST_F(CulledLinesLargeChartTest, GridAndBoundariesAsEveryPointDrawsThem)
{
    ASSERT_EQ(chart_width, 888);
    check_every_view();
}

}  // namespace
