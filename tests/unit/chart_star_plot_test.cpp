// Star plotting on memory bitmaps: the whole-sky magnitude rule, dot
// sizes of the projected chart, which levels each zoom plots, and cell
// tables that point outside the store.
#include <gtest/gtest.h>

#include <vector>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_plot.h"
#include "convert/catalogue_writer.h"
#include "state/settings.h"
#include "test_allegro.h"

namespace {

STAR make_star(double ra, double dec, int mag100, const char *spectral = "A0")
{
    STAR s = {};
    s.number = 1;
    s.mag100 = (int16_t)mag100;
    s.spectral[0] = spectral[0];
    s.spectral[1] = spectral[1];
    s.ra = (float)ra;
    s.dec = (float)dec;
    return s;
}

class ChartStarPlotTest : public AllegroTest {
protected:
    void SetUp() override
    {
        depth = 32;
        AllegroTest::SetUp();
        reset_settings();
        reset_chart_target();
        set_normal_palette();
        clear_star_catalogue();
        ASSERT_EQ(init_chart_and_scope(), 0);
    }
    void TearDown() override
    {
        clear_star_catalogue();
        AllegroTest::TearDown();
    }

    // Installs levels (each sorted by cell and indexed) as a loaded
    // four-level catalogue would leave them.
    void install(std::vector<std::vector<STAR>> levels, bool indexed = true)
    {
        clear_star_catalogue();
        int base = 0;
        for (size_t l = 0; l < levels.size(); ++l) {
            std::vector<STAR> &lv = levels[l];
            sort_stars_by_cell(lv.data(), (int)lv.size());
            for (size_t i = 0; i < lv.size(); ++i)
                stars[base + i] = lv[i];
            if (indexed)
                build_cell_index(&stars[base], (int)lv.size(), base, star_cell_counts[l],
                                 star_cell_starts[l]);
            star_level_counts[l] = (int)lv.size();
            base += (int)lv.size();
        }
        star_count = base;
        star_cells_indexed = indexed;
        for (int i = 0; i < star_count; ++i)
            build_star_display(i);
    }

    void show(double ra, double dec, int zoom, int orientation = 0)
    {
        chart_centre_ra = ra;
        chart_centre_dec = dec;
        set_ints[SI_ORIENTATION] = orientation;
        set_chart_zoom(zoom);
        clear_to_color(chart_bitmap, 0);
        draw_chart_stars();
    }

    bool lit(int x, int y) { return getpixel(chart_bitmap, x, y) != 0; }

    // The chart pixel of store star i as the plotting computes it: at
    // zoom 0 as radec_to_chart_pixel does; projected, from the longitude
    // in [0, 2 pi) unfolded and wrapped by the pixels of a full circle,
    // which can differ from radec_to_chart_pixel's folded longitude by a
    // pixel west of the centre.
    void pixel_of(int i, int *x, int *y)
    {
        if (chart_zoom == 0) {
            radec_to_chart_pixel(stars[i].ra, stars[i].dec);
            *x = chart_point_x;
            *y = chart_point_y;
            return;
        }
        double lat, lon;
        project_star_lonlat(i, &lat, &lon);
        const int sign = set_ints[SI_ORIENTATION] == 0 ? -1 : 1;
        *x = chart_cx + sign * (int)(lon * chart_px_per_rad);
        *y = chart_cy + sign * (int)(lat * chart_px_per_rad);
        if (*x < -100)
            *x += chart_px_per_circle;
        if (*x >= chart_px_per_circle)
            *x -= chart_px_per_circle;
    }

    int find_star(int mag100)
    {
        for (int i = 0; i < star_count; ++i)
            if (stars[i].mag100 == mag100)
                return i;
        return -1;
    }
};

}  // namespace

// Whole sky: up to 1.19 a radius-2 circle, up to 3.29 radius 1, up to
// 6.39 one pixel, 6.40 and fainter nothing; both orientations.
TEST_F(ChartStarPlotTest, WholeSkyMagnitudeRule)
{
    install({{make_star(3.0, 10.0, 119), make_star(8.0, -20.0, 120),
              make_star(14.0, 30.0, 639), make_star(20.0, -40.0, 640)}});
    for (int orientation = 0; orientation < 2; ++orientation) {
        show(12.0, 0.0, 0, orientation);
        int x, y;
        pixel_of(find_star(119), &x, &y);
        EXPECT_TRUE(lit(x + 2, y) && lit(x, y - 2)) << orientation;
        EXPECT_FALSE(lit(x + 3, y));
        pixel_of(find_star(120), &x, &y);
        EXPECT_TRUE(lit(x + 1, y));
        EXPECT_FALSE(lit(x + 2, y));
        pixel_of(find_star(639), &x, &y);
        EXPECT_TRUE(lit(x, y));
        EXPECT_FALSE(lit(x + 1, y) || lit(x, y + 1));
        pixel_of(find_star(640), &x, &y);
        EXPECT_FALSE(lit(x, y));
    }
}

TEST_F(ChartStarPlotTest, PlotsInTheDisplayColour)
{
    install({{make_star(12.5, 5.0, 300, "K5"), make_star(11.5, -5.0, 300, "B2")}});
    show(12.0, 0.0, 0);
    for (int i = 0; i < 2; ++i) {
        int x, y;
        pixel_of(i, &x, &y);
        const TEST_RGB got = pixel_rgb(chart_bitmap, x, y);
        const TEST_RGB want = packed_rgb(32, star_displays[i].colour);
        EXPECT_EQ(got.r, want.r) << i;
        EXPECT_EQ(got.g, want.g) << i;
        EXPECT_EQ(got.b, want.b) << i;
    }
}

// Projected: dot size 3 one pixel, 4 and 5 a radius-1 circle, 10 radius 3.
TEST_F(ChartStarPlotTest, ProjectedDotSizes)
{
    // dot size = trunc((910 - mag100) / 100)
    const struct { int mag100, radius; } cases[] = {{610, 0}, {510, 1}, {410, 1}, {-90, 3}};
    std::vector<STAR> level;
    for (int k = 0; k < 4; ++k)
        level.push_back(make_star(6.0 + 0.1 * k, 20.0, cases[k].mag100));
    install({level});
    for (int orientation = 0; orientation < 2; ++orientation) {
        show(6.15, 20.0, 6, orientation);
        for (const auto &c : cases) {
            const int i = find_star(c.mag100);
            int x, y;
            pixel_of(i, &x, &y);
            ASSERT_TRUE(x > 5 && x < chart_width - 5);
            EXPECT_TRUE(lit(x + c.radius, y)) << c.mag100;
            EXPECT_FALSE(lit(x + c.radius + 1, y)) << c.mag100;
        }
    }
}

// Zooms 2 to 4 plot level 1; from 5 the visible cells' levels 1 and 2;
// from 7 levels 3 and 4 as well.
TEST_F(ChartStarPlotTest, LevelsByZoom)
{
    // Faint stars (one pixel each) a degree or so apart in one cell.
    install({{make_star(9.0, 40.0, 700)}, {make_star(9.1, 40.5, 710)},
             {make_star(8.9, 41.0, 720)}, {make_star(9.05, 39.0, 730)}});
    const struct { int zoom; bool want[4]; } cases[] = {
        {2, {true, false, false, false}}, {4, {true, false, false, false}},
        {5, {true, true, false, false}},  {6, {true, true, false, false}},
        {7, {true, true, true, true}},    {12, {true, true, true, true}},
    };
    for (const auto &c : cases) {
        show(9.0, 40.0, c.zoom);
        for (int i = 0; i < 4; ++i) {
            int x, y;
            pixel_of(i, &x, &y);
            EXPECT_EQ(lit(x, y), c.want[i]) << "zoom " << c.zoom << " level " << i + 1;
        }
    }
}

// A fall-back file brings level 1 without a cell index: every zoom from
// 2 to 12 projects all of it.
TEST_F(ChartStarPlotTest, SingleLevelCatalogueAtEveryZoom)
{
    install({{make_star(17.0, -30.0, 500), make_star(17.001, -30.01, 600)}}, false);
    for (int zoom = 2; zoom <= MAX_CHART_ZOOM; ++zoom) {
        show(17.0, -30.0, zoom);
        for (int i = 0; i < 2; ++i) {
            int x, y;
            pixel_of(i, &x, &y);
            EXPECT_TRUE(lit(x, y)) << zoom << " " << i;
        }
    }
}

// Cell tables that point outside the stars loaded draw nothing from
// outside the store (the sanitizer build checks the reads).
TEST_F(ChartStarPlotTest, CellTablesOutsideTheStore)
{
    install({{make_star(9.0, 40.0, 400)}, {make_star(9.02, 40.1, 700)}});
    const int cell = star_sky_cell(9.0, 40.0);
    level2_cell_starts[cell] = MAX_STARS - 1;
    level2_cell_counts[cell] = 100000;
    level1_cell_starts[cell] = -50;
    level1_cell_counts[cell] = 60;
    show(9.0, 40.0, 8);
    int x, y;
    pixel_of(0, &x, &y);
    EXPECT_TRUE(lit(x, y));
}

TEST_F(ChartStarPlotTest, CursorSpriteAndChartCopy)
{
    EXPECT_EQ(chart_bitmap->w, chart_width);
    EXPECT_EQ(chart_bitmap->h, chart_height);
    EXPECT_EQ(cursor_x, chart_cx);
    EXPECT_EQ(cursor_y, chart_cy);
    const TEST_RGB ring = pixel_rgb(cursor_sprite, 15, 10);
    const TEST_RGB want = packed_rgb(32, colour_table[SLOT_CURSOR]);
    EXPECT_EQ(ring.r, want.r);
    EXPECT_EQ(ring.g, want.g);
    EXPECT_EQ(ring.b, want.b);
    EXPECT_EQ(getpixel(cursor_sprite, 2, 2), colour_table[MASK_SLOT]);
    EXPECT_NE(getpixel(cursor_sprite, 3, 10), colour_table[MASK_SLOT]);

    clear_to_color(chart_bitmap, makecol(10, 200, 30));
    blit_chart();
    const TEST_RGB copied = pixel_rgb(draw_target, chart_x + 5, chart_y + 5);
    EXPECT_EQ(copied.g, 200);
    EXPECT_EQ(getpixel(draw_target, chart_x - 1, chart_y), 0);
}
