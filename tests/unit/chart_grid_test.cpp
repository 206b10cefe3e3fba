// The chart grid on memory bitmaps: the whole-sky lines and their labels
// in both orientations, the projected polylines with their labels, and
// the run rule that draws a step unless both its ends are off the chart.
#include "chart/chart_grid.h"

#include "chart/chart_layers.h"
#include "chart/constellations.h"
#include "screen/fonts.h"
#include "chart_view_support.h"

namespace {

class ChartGridTest : public ChartViewTest {
protected:
    void draw(int zoom, int orientation = 0, double ra = 12.0, double dec = 0.0)
    {
        chart_centre_ra = ra;
        chart_centre_dec = dec;
        set_ints[SI_ORIENTATION] = orientation;
        set_chart_zoom(zoom);
        clear_to_color(chart_bitmap, 0);
        draw_chart_grid();
    }
};

TEST_F(ChartGridTest, WholeSkyLinesAndLabelsInBothOrientations)
{
    struct { int orientation; const char *left; const char *right; } cases[] = {
        {0, "23", "01"}, {1, "01", "23"}};
    for (const auto &c : cases) {
        draw(0, c.orientation);
        SCOPED_TRACE(c.orientation);
        const int h = chart_height;
        for (int q = 1; q <= 23; ++q) {
            const int x = (int)(q * chart_pph);
            EXPECT_EQ(at(x, 1), slot_colour(1)) << q;
            EXPECT_EQ(at(x, h / 3), slot_colour(1)) << q;
        }
        // The hour labels stand along the north edge, whole inside the
        // chart: the top when north is up, the bottom when south is.
        const int left = (int)chart_pph, right = (int)(23 * chart_pph);
        const int label_y = c.orientation == 0 ? 2 : h - 2 - text_height(font);
        EXPECT_TRUE(text_shown(left + 2, label_y, c.left, 1));
        EXPECT_TRUE(text_shown(right + 2, label_y, c.right, 1));
        for (int d = -80; d <= 80; d += 10) {
            const int dy = (int)(d * chart_dec_scale);
            const int y = c.orientation == 0 ? chart_cy - dy : chart_cy + dy;
            EXPECT_EQ(at(chart_width / 3 + 1, y), slot_colour(1)) << d;
            char label[8];
            std::snprintf(label, sizeof label, "%d", d);
            EXPECT_TRUE(text_shown(2, y + 2, label, 1)) << d;
        }
    }
    // No line at 0 h / 24 h, none at the poles: the edges stay dark.
    EXPECT_EQ(at(0, chart_cy + 5), 0);
}

// In the font the chart is drawn in (the normal one, 12 pixels tall) every
// whole-sky hour label lies inside the chart, clear of its border rows,
// and none shares a pixel with a constellation label (Oct, Cha and Men
// stand near the south edge, where the labels stood in the 8-pixel font).
TEST_F(ChartGridTest, WholeSkyHourLabelsFitTheFontAndMissTheConstellationLabels)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    select_font(NORMAL_FONT);
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        draw(0, orientation);
        const int h = chart_height, th = text_height(font);
        const int label_y = orientation == 0 ? 2 : h - 2 - th;
        EXPECT_GE(label_y, 2);
        EXPECT_LE(label_y + th - 1, h - 3);
        EXPECT_TRUE(text_shown((int)(12 * chart_pph) + 2, label_y, "12", 1));
        // The constellations alone; no lit pixel of an hour label may
        // fall on one of their labels.
        clear_to_color(chart_bitmap, 0);
        draw_constellations();
        const int label_colour = slot_colour(SLOT_CONST_LABEL);
        int shared = 0;
        for (int q = 1; q <= 23; ++q) {
            char text[4];
            std::snprintf(text, sizeof text, "%02d", orientation == 0 ? 24 - q : q);
            const int x0 = (int)(q * chart_pph) + 2;
            const int w = text_length(font, text);
            BITMAP *probe = create_bitmap(w, th);
            clear_to_color(probe, 0);
            textout_ex(probe, font, text, 0, 0, 1, -1);
            for (int j = 0; j < th; ++j)
                for (int i = 0; i < w; ++i)
                    if (getpixel(probe, i, j) == 1 &&
                        getpixel(chart_bitmap, x0 + i, label_y + j) == label_colour)
                        ++shared;
            destroy_bitmap(probe);
        }
        EXPECT_EQ(shared, 0);
    }
    unload_fonts();
}

TEST_F(ChartGridTest, ProjectedLinesThroughTheCentreWithLabels)
{
    for (int zoom : {2, 5, 12}) {
        draw(zoom);
        SCOPED_TRACE(zoom);
        // The 12 h line runs straight up through the centre, the equator
        // straight across it.
        EXPECT_EQ(at(chart_cx, chart_cy - 40), slot_colour(1));
        EXPECT_EQ(at(chart_cx, chart_cy + 40), slot_colour(1));
        EXPECT_EQ(at(chart_cx - 40, chart_cy), slot_colour(1));
        EXPECT_EQ(at(chart_cx + 40, chart_cy), slot_colour(1));
        // Labels of the crossing at the centre: "12hr" above right of it on
        // the hour line, "+0" below right on the declination line.
        EXPECT_TRUE(text_shown(chart_cx + 2, chart_cy - 8, "12hr", 1));
        EXPECT_TRUE(text_shown(chart_cx + 2, chart_cy + 2, "+0", 1));
    }
    // South up, centred on +45: the 3 h line's label at the +40 crossing.
    draw(3, 1, 3.0, 45.0);
    radec_to_chart_pixel(3.0, 40.0);
    EXPECT_TRUE(text_shown(chart_point_x + 2, chart_point_y - 8, "3hr", 1));
    EXPECT_TRUE(text_shown(chart_point_x + 2, chart_point_y + 2, "+40", 1));
}

TEST_F(ChartGridTest, RunRuleDrawsUnlessBothEndsAreOffTheChart)
{
    set_chart_zoom(0);
    // Points along the equator at zoom 0: RA 12 h is on the chart, 0 h
    // (x = W) and 24 h (x = 0) are not.
    struct { std::vector<double> ras; std::vector<int> drawn; } cases[] = {
        {{12, 11, 10}, {1, 1, 1}},          // on, on, on (the first from the last pixel)
        {{12, 0, 0, 11}, {1, 1, 0, 1}},     // leaves, stays off (nothing), comes back
        {{0, 0, 12, 0}, {0, 0, 1, 1}},      // off, off, on, and the step leaving again
    };
    for (const auto &c : cases) {
        radec_to_chart_pixel(0.0, 0.0);
        CHART_RUN run;
        for (size_t i = 0; i < c.ras.size(); ++i)
            EXPECT_EQ(chart_run_step(&run, c.ras[i], 0.0, 1), c.drawn[i]) << i;
    }
}

TEST_F(ChartGridTest, LinesToFarPixelsAreClippedNotWrapped)
{
    // A step from the centre to a point tens of thousands of pixels away
    // (zoom 12, far from the centre): drawn toward it, as far as the edge,
    // and nowhere else.
    clear_to_color(chart_bitmap, 0);
    EXPECT_EQ(chart_line(chart_cx, chart_cy, chart_cx + 40000, chart_cy + 20000, 7), 1);
    EXPECT_EQ(at(chart_cx, chart_cy), 7);
    EXPECT_EQ(at(chart_cx + 20, chart_cy + 10), 7);
    EXPECT_EQ(at(chart_cx - 20, chart_cy - 10), 0);
    EXPECT_EQ(chart_line(-50000, -10, -30000, -10, 7), 0);
    EXPECT_EQ(chart_line(CHART_FAR_PIXEL, 5, -CHART_FAR_PIXEL, 5, 7), 1);
    EXPECT_EQ(at(3, 5), 7);
}

}  // namespace
