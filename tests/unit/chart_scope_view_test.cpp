// The telescope view on memory bitmaps: scales and field by zoom, the
// panel pixel of a sky position with and without mirroring, the visible
// sky cells, the CCD frame and appulse circle, the three ways a star is
// drawn, the cell rule of the star drawing, the view's keys, and the
// Sun, Moon and minor planets in the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "astro/texts.h"
#include "astro/units.h"
#include "chart/ccd_table.h"
#include "chart/chart_planets.h"
#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "platform/paths.h"
#include "screen/skin/skin.h"
#include "state/settings.h"
#include "chart/sky_view.h"
#include "chart/star_identify.h"
#include "chart_star_test_support.h"
#include "chart_view_support.h"
#include "test_allegro.h"

namespace {

const char *const SHIPPED_DATA = KORVELIN_SOURCE_DIR "/data/";

// The built-in skin's panel: 230 x 220 at (10, 30) of a 270 x 350 face.
const int PANEL_W = 230, PANEL_H = 220, FACE_W = 270;

class ScopeViewTest : public AllegroTest {
protected:
    // An empty data directory: the skin named in the settings is not
    // found and the built-in skin is used.
    std::unique_ptr<SCRATCH_DATA_DIR> scratch;

    void SetUp() override
    {
        AllegroTest::SetUp();
        scratch.reset(new SCRATCH_DATA_DIR);
        reset_settings();
        reset_chart_target();
        reset_ccd_table();
        set_normal_palette();
        clear_star_catalogue();
        clear_star_images();
        reset_scope_view();
        ASSERT_EQ(init_chart_and_scope(), 0);   // 640 x 480: a 592 x 352 chart
        ASSERT_NE(scope_bitmap, nullptr);
        ASSERT_EQ(scope_panel_w, PANEL_W);
        ASSERT_EQ(scope_panel_h, PANEL_H);
    }
    void TearDown() override
    {
        reset_scope_view();
        clear_star_images();
        clear_star_catalogue();
        scratch.reset();
        AllegroTest::TearDown();
    }

    void centre(double ra, double dec, int zoom = 0)
    {
        chart_centre_ra = ra;
        chart_centre_dec = dec;
        set_scope_zoom(zoom);
    }

    // One star of the store at (ra, dec), single-level catalogue.
    void one_star(double ra, double dec, int mag100, const char *spectral = "G2")
    {
        clear_star_catalogue();
        stars[0] = STAR{};
        stars[0].number = 5;
        stars[0].mag100 = (int16_t)mag100;
        stars[0].spectral[0] = spectral[0];
        stars[0].spectral[1] = spectral[1];
        stars[0].ra = (float)ra;
        stars[0].dec = (float)dec;
        build_star_display(0);
        star_count = 1;
        star_level_counts[0] = 1;
    }

    std::vector<int> panel_pixels() const
    {
        std::vector<int> p;
        for (int y = 0; y < scope_panel_h; ++y)
            for (int x = 0; x < scope_panel_w; ++x)
                p.push_back(getpixel(scope_bitmap, x, y));
        return p;
    }
    int slot_at(int x, int y, int slot) const
    {
        return getpixel(scope_bitmap, x, y) == colour_table[slot];
    }
};

}  // namespace

TEST_F(ScopeViewTest, ScaleMagnificationAndFieldFollowTheZoom)
{
    const int magnification[13] = {10, 14, 20, 28, 40, 56, 80, 113, 160, 226, 320, 452, 640};
    for (int z = 0; z <= MAX_SCOPE_ZOOM; ++z) {
        set_scope_zoom(z);
        EXPECT_NEAR(scope_ppd, 55.0 * std::pow(1.4142136, z), 1e-9) << z;
        EXPECT_EQ(scope_px_per_circle, (int)(360.0 * scope_ppd)) << z;
        EXPECT_NEAR(scope_px_per_rad, scope_ppd / DEG_TO_RAD, 1e-6) << z;
        EXPECT_EQ(scope_magnification(), magnification[z]) << z;
    }
    char text[ASTRO_TEXT_SIZE];
    set_scope_zoom(0);
    format_ra_hms(text, scope_panel_h / scope_ppd);
    EXPECT_STREQ(text, " 4 00 00");
    set_scope_zoom(MAX_SCOPE_ZOOM);
    format_ra_hms(text, scope_panel_h / scope_ppd);
    EXPECT_STREQ(text, " 0 03 45");   // 1/16 degree

    // The zoom keys stop at both ends.
    set_scope_zoom(0);
    run_scope_view('3');
    EXPECT_EQ(scope_zoom, 0);
    for (int k = 0; k < 14; ++k)
        run_scope_view('4');
    EXPECT_EQ(scope_zoom, MAX_SCOPE_ZOOM);
    run_scope_view('3');
    EXPECT_EQ(scope_zoom, MAX_SCOPE_ZOOM - 1);
}

TEST_F(ScopeViewTest, PanelPixelOfASkyPosition)
{
    // Half a degree due north of the centre: 27.5 pixels up, truncated.
    struct { int north_flip, west_flip, x, y; } cases[] = {
        {0, 0, 115, 83}, {1, 0, 115, 137}, {0, 1, 115, 83}, {1, 1, 115, 137}};
    for (const auto &c : cases) {
        scope_north_flip = c.north_flip;
        scope_west_flip = c.west_flip;
        for (double dec0 : {-60.0, 0.0, 35.0}) {
            centre(5.5, dec0);
            EXPECT_EQ(radec_to_scope_pixel(5.5, dec0 + 0.5), 1);
            EXPECT_EQ(scope_point_x, c.x) << dec0;
            EXPECT_EQ(scope_point_y, c.y) << dec0;
            // East of the centre is left, or right when mirrored.
            radec_to_scope_pixel(5.5 + 0.5 / 15.0 / std::cos(dec0 * DEG_TO_RAD), dec0);
            if (c.west_flip) {
                EXPECT_GT(scope_point_x, 115 + 25) << dec0;
            } else {
                EXPECT_LT(scope_point_x, 115 - 25) << dec0;
            }
            // The crosshair's position is the true centre whatever the mirroring.
            double ra, dec;
            scope_pixel_to_radec(scope_centre_x, scope_centre_y, &ra, &dec);
            EXPECT_NEAR(ra / HOURS_TO_RAD, 5.5, 1e-6);
            EXPECT_NEAR(dec / DEG_TO_RAD, dec0, 1e-5);
        }
    }
    scope_north_flip = scope_west_flip = 0;

    // The edge row and column are off the panel; the pixel is kept.
    centre(5.5, 10.0);
    const double k = scope_px_per_rad;
    EXPECT_EQ(radec_to_scope_pixel(5.5, 10.0 + 110.5 / k / DEG_TO_RAD), 0);
    EXPECT_EQ(scope_point_y, 0);
    EXPECT_EQ(radec_to_scope_pixel(5.5, 10.0 + 109.5 / k / DEG_TO_RAD), 1);
    EXPECT_EQ(scope_point_y, 1);
    EXPECT_EQ(radec_to_scope_pixel(5.5, 10.0 - 110.5 / k / DEG_TO_RAD), 0);
    EXPECT_EQ(scope_point_y, PANEL_H);
    // The far side of the sky lands far off the panel.
    EXPECT_EQ(radec_to_scope_pixel(17.5, -10.0), 0);
}

TEST_F(ScopeViewTest, VisibleCellsAtHighDeclinationAndAcrossZeroHours)
{
    auto marked = [](int column, int band) { return visible_scope_cells[column + 24 * band] == 99; };

    // Above +85 the polar band and every hour column.
    centre(3.0, 86.0);
    const int n86 = mark_visible_scope_cells();
    EXPECT_EQ(n86 % 24, 0);
    for (int c = 0; c < 24; ++c)
        EXPECT_TRUE(marked(c, 17)) << c;

    // At +84 exactly the half width is 84 * 84 / 3250 + 0.4 = 2.571 hours.
    centre(10.0, 84.0);
    // Hours 7.43 to 12.57: columns 7 to 12, all in the polar band.
    EXPECT_EQ(mark_visible_scope_cells(), 6);
    for (int c = 7; c <= 12; ++c)
        EXPECT_TRUE(marked(c, 17)) << c;
    EXPECT_FALSE(marked(6, 17));
    EXPECT_FALSE(marked(13, 17));

    // Below -85 the south polar band.
    centre(3.0, -86.0);
    mark_visible_scope_cells();
    EXPECT_TRUE(marked(20, 0));

    // Near 0 h the columns 23 and 0, in the bands the panel covers.
    centre(23.8, 0.0);
    EXPECT_EQ(mark_visible_scope_cells(), 4);
    for (int band : {8, 9}) {
        EXPECT_TRUE(marked(23, band));
        EXPECT_TRUE(marked(0, band));
        EXPECT_FALSE(marked(22, band));
        EXPECT_FALSE(marked(1, band));
    }
    centre(0.1, 45.0);
    mark_visible_scope_cells();
    EXPECT_TRUE(marked(23, 13));
    EXPECT_TRUE(marked(0, 13));
}

TEST_F(ScopeViewTest, CcdFrameOfCamerasOfTheTable)
{
    set_toggles[ST_CCD_FRAME] = 1;
    centre(6.0, 30.0);
    set_doubles[SD_FOCAL_LENGTH] = 1000.0;
    struct { int camera, zoom; } cases[] = {{0, 0}, {0, 4}, {3, 2}, {22, 0}, {26, 3}};
    for (const auto &c : cases) {
        select_ccd_camera(c.camera);
        while (scope_zoom < c.zoom)
            run_scope_view('4');
        while (scope_zoom > c.zoom)
            run_scope_view('3');
        run_scope_view(0);
        const double f = scope_ppd / 120.0;
        const int hw = (int)(f * set_doubles[SD_CCD_FOV_H]), hh = (int)(f * set_doubles[SD_CCD_FOV_V]);
        int w, h;
        scope_ccd_half_size(&w, &h);
        EXPECT_EQ(w, hw);
        EXPECT_EQ(h, hh);
        ASSERT_LT(hw, 90) << c.camera;
        ASSERT_LT(hh, 90) << c.camera;
        const int cx = scope_cross_x, cy = scope_cross_y;
        EXPECT_TRUE(slot_at(cx - hw, cy, SCOPE_SLOT_CCD)) << c.camera;
        EXPECT_TRUE(slot_at(cx + hw, cy, SCOPE_SLOT_CCD)) << c.camera;
        EXPECT_TRUE(slot_at(cx, cy - hh, SCOPE_SLOT_CCD)) << c.camera;
        EXPECT_TRUE(slot_at(cx, cy + hh, SCOPE_SLOT_CCD)) << c.camera;
        EXPECT_EQ(getpixel(scope_bitmap, cx - hw - 1, cy), 0) << c.camera;
        EXPECT_EQ(getpixel(scope_bitmap, cx - hw + 1, cy), 0) << c.camera;
    }
    // AP1 at 1000 mm and zoom 0: 23.7 x 15.8 arc minutes, 10 x 7 pixels each way.
    select_ccd_camera(0);
    set_scope_zoom(0);
    int w, h;
    scope_ccd_half_size(&w, &h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 7);
}

TEST_F(ScopeViewTest, AppulseCircleAndCrosshair)
{
    centre(6.0, 30.0);
    set_toggles[ST_APPULSE_CIRCLE] = 1;
    set_doubles[SD_APPULSE_DISTANCE] = 0.5;
    run_scope_view(0);
    EXPECT_EQ(scope_appulse_radius(), 27);
    const int cx = scope_cross_x, cy = scope_cross_y;
    EXPECT_EQ(cx, PANEL_W / 2);
    EXPECT_EQ(cy, PANEL_H / 2);
    for (auto p : {std::pair<int, int>{cx + 27, cy}, {cx - 27, cy}, {cx, cy - 27}, {cx, cy + 27}})
        EXPECT_TRUE(slot_at(p.first, p.second, SCOPE_SLOT_APPULSE)) << p.first << "," << p.second;
    EXPECT_EQ(getpixel(scope_bitmap, cx + 26, cy), 0);
    EXPECT_EQ(getpixel(scope_bitmap, cx, cy), 0);   // crosshair off after the skin load

    run_scope_view('Z');
    EXPECT_TRUE(slot_at(cx, 5, SCOPE_SLOT_CROSSHAIR));
    EXPECT_TRUE(slot_at(5, cy, SCOPE_SLOT_CROSSHAIR));

    // A distance that is not a number, or far larger than the panel,
    // draws no circle and stops nothing.
    for (double d : {std::nan(""), 1e12, -3.0}) {
        set_doubles[SD_APPULSE_DISTANCE] = d;
        run_scope_view('Z');   // crosshair off again on the first, on the second ...
        run_scope_view('Z');
        EXPECT_EQ(getpixel(scope_bitmap, cx + 27, cy + 1), 0) << d;
    }
}

TEST_F(ScopeViewTest, StarsAsSpritesPixelImagesOrDots)
{
    centre(6.0, 30.0);
    const double dec = 30.2;
    radec_to_scope_pixel(6.0, dec);
    const int x = scope_point_x, y = scope_point_y;

    clear_star_catalogue();
    run_scope_view(0);
    const std::vector<int> empty_panel = panel_pixels();

    // Without the sprite sheet: dots, whatever the image source says.
    for (int source : {0, 1}) {
        set_toggles[ST_STAR_IMAGE_SOURCE] = source;
        one_star(6.0, dec, 800);           // dot size 1: one pixel
        run_scope_view(0);
        EXPECT_EQ(getpixel(scope_bitmap, x, y), star_displays[0].colour);
        EXPECT_EQ(getpixel(scope_bitmap, x + 1, y), 0);
        one_star(6.0, dec, -100);          // dot size 10: a disc of radius 3
        run_scope_view(0);
        EXPECT_EQ(getpixel(scope_bitmap, x + 3, y), star_displays[0].colour);
        EXPECT_EQ(getpixel(scope_bitmap, x + 4, y), 0);
    }

    set_data_directory(SHIPPED_DATA);
    ASSERT_EQ(load_star_sprites(), 1);
    one_star(6.0, dec, 150, "K0");     // class 4, row 5
    const int sx = star_displays[0].sprite & 511, sy = star_displays[0].sprite >> 16;
    ASSERT_EQ(sx, 4 * 32);
    ASSERT_EQ(sy, 5 * 32);

    // The sprite: its image with the star on (15, 15), black left as it was.
    set_toggles[ST_STAR_IMAGE_SOURCE] = 1;
    run_scope_view(0);
    EXPECT_EQ(getpixel(scope_bitmap, x, y), getpixel(star_sprites, sx + 15, sy + 15));
    EXPECT_EQ(getpixel(scope_bitmap, x - 15, y - 15), 0);

    // Pixel images off: no star at all.
    set_toggles[ST_STAR_IMAGE_SOURCE] = 0;
    run_scope_view(0);
    EXPECT_EQ(panel_pixels(), empty_panel);

    // Pixel images on: the blend of the class's image over black.
    ASSERT_EQ(load_star_pixels(), 1);
    run_scope_view(0);
    const STAR_PIXEL *centre_pixel = nullptr;
    for (int k = 0; k < star_pixel_counts[5][4]; ++k) {
        const STAR_PIXEL &p = star_pixels[star_pixel_firsts[5][4] + k];
        if (p.dx == 15 && p.dy == 15)
            centre_pixel = &p;
    }
    ASSERT_NE(centre_pixel, nullptr);
    const TEST_RGB got = pixel_rgb(scope_bitmap, x, y);
    EXPECT_NEAR(got.r, centre_pixel->r, 8);
    EXPECT_NEAR(got.g, centre_pixel->g, 8);
    EXPECT_NEAR(got.b, centre_pixel->b, 8);

    // Labels: with the star identify button on, its number and magnitude.
    star_pixels_enabled = 0;
    run_scope_view(0);
    ASSERT_EQ(panel_pixels(), empty_panel);
    run_scope_view('5');
    EXPECT_NE(panel_pixels(), empty_panel);
    run_scope_view('5');
    EXPECT_EQ(panel_pixels(), empty_panel);
}

TEST_F(ScopeViewTest, StarsComeFromTheVisibleCellsOfAnIndexedCatalogue)
{
    centre(6.0, 30.0);
    radec_to_scope_pixel(6.0, 30.2);
    const int x = scope_point_x, y = scope_point_y;
    const int cell = star_sky_cell(6.0, 30.2);

    // Single-level: every level-1 star, without any cell table.
    one_star(6.0, 30.2, 800);
    run_scope_view(0);
    EXPECT_NE(getpixel(scope_bitmap, x, y), 0);

    // Four levels: only through the cell tables.  The same star as a
    // level-2 star filed under its own cell is drawn; filed under a cell
    // the panel does not show, it is not.
    star_level_counts[0] = 0;
    star_level_counts[1] = 1;
    level2_cell_counts[cell] = 1;
    level2_cell_starts[cell] = 0;
    run_scope_view(0);
    EXPECT_NE(getpixel(scope_bitmap, x, y), 0);
    level2_cell_counts[cell] = 0;
    level2_cell_counts[(cell + 12) % 432] = 1;
    run_scope_view(0);
    EXPECT_EQ(getpixel(scope_bitmap, x, y), 0);
    // A table that points past the store draws nothing and reads nothing.
    level2_cell_counts[(cell + 12) % 432] = 0;
    level2_cell_counts[cell] = 50;
    level2_cell_starts[cell] = MAX_STARS - 2;
    run_scope_view(0);
}

TEST_F(ScopeViewTest, KeysActOnTheirButtonsAndSettings)
{
    // Button states after a skin load: 17 on, the others off.
    struct { int key, element, before; int *setting; } toggles[] = {
        {'5', SCOPE_BUTTON_STAR_LABELS, 1, nullptr},
        {'6', SCOPE_BUTTON_PLANET_NAMES, 1, nullptr},
        {'A', SCOPE_BUTTON_PLANETS, 2, nullptr},
        {'D', SCOPE_BUTTON_TRACKS, 1, nullptr},
        {'Z', SCOPE_BUTTON_CROSSHAIR, 1, nullptr},
        {'C', SCOPE_BUTTON_CCD, 1, &set_toggles[ST_CCD_FRAME]},
        {'F', SCOPE_BUTTON_APPULSE, 1, &set_toggles[ST_APPULSE_CIRCLE]},
        {'N', SCOPE_BUTTON_NORTH, 1, &scope_north_flip},
        {'W', SCOPE_BUTTON_WEST, 1, &scope_west_flip},
    };
    run_scope_view(0);
    for (const auto &t : toggles) {
        EXPECT_EQ(get_skin_state(t.element), t.before) << (char)t.key;
        run_scope_view(t.key);
        EXPECT_EQ(get_skin_state(t.element), 3 - t.before) << (char)t.key;
        if (t.setting) {
            EXPECT_EQ(*t.setting, t.before == 1) << (char)t.key;
        }
        run_scope_view(t.key);
        EXPECT_EQ(get_skin_state(t.element), t.before) << (char)t.key;
        if (t.setting) {
            EXPECT_EQ(*t.setting, 0) << (char)t.key;
        }
    }

    // A settings change of the CCD and appulse toggles shows at the next pass.
    set_toggles[ST_CCD_FRAME] = 1;
    set_toggles[ST_APPULSE_CIRCLE] = 1;
    run_scope_view(0);
    EXPECT_EQ(get_skin_state(SCOPE_BUTTON_CCD), 2);
    EXPECT_EQ(get_skin_state(SCOPE_BUTTON_APPULSE), 2);

    // 2: the star image source.
    const int source = set_toggles[ST_STAR_IMAGE_SOURCE];
    run_scope_view('2');
    EXPECT_EQ(set_toggles[ST_STAR_IMAGE_SOURCE], 1 - source);

    // R: the other side, its face ending at the chart's right edge; twice: back.
    run_scope_view('R');
    EXPECT_EQ(scope_skin_x, chart_width - FACE_W);
    EXPECT_EQ(scope_skin_x + FACE_W, chart_bitmap->w);
    EXPECT_EQ(scope_bitmap->x_ofs, chart_width - FACE_W + 10);
    run_scope_view('R');
    EXPECT_EQ(scope_skin_x, 0);
    EXPECT_EQ(scope_bitmap->x_ofs, 10);

    // O: the colour switch cycles normal, red, grey, inverse.
    EXPECT_EQ(get_skin_state(SCOPE_BUTTON_COLOUR), 0);
    const int expect_red[4] = {252, 252, 3, 252};      // slot 15 in red, grey, inverse, normal
    const int expect_green[4] = {0, 252, 3, 252};
    for (int k = 0; k < 4; ++k) {
        run_scope_view('O');
        const int state = (k + 1) % 4;
        EXPECT_EQ(get_skin_state(SCOPE_BUTTON_COLOUR), state);
        const TEST_RGB c = packed_rgb(depth, colour_table[15]);
        EXPECT_NEAR(c.r, expect_red[k], 8) << state;
        EXPECT_NEAR(c.g, expect_green[k], 8) << state;
    }

    // Keys of the sky chart and buttons without an action change nothing here.
    std::vector<int> states;
    for (int e = 0; e < 60; ++e)
        states.push_back(get_skin_state(e));
    const int zoom = scope_zoom, north = scope_north_flip, west = scope_west_flip;
    const int ccd = set_toggles[ST_CCD_FRAME], circle_on = set_toggles[ST_APPULSE_CIRCLE];
    const int other_keys[] = {'a', 'c', 'n', 'z', 'r', 'K', 'G', 'J', 'M', '^', 'v', '<', '>', 'S', 'g', 23, 32, 1, 316};
    for (int key : other_keys) {
        run_scope_view(key);
        for (int e = 0; e < 60; ++e)
            EXPECT_EQ(get_skin_state(e), states[e]) << key << " element " << e;
        EXPECT_EQ(scope_zoom, zoom);
        EXPECT_EQ(scope_north_flip, north);
        EXPECT_EQ(scope_west_flip, west);
        EXPECT_EQ(set_toggles[ST_CCD_FRAME], ccd);
        EXPECT_EQ(set_toggles[ST_APPULSE_CIRCLE], circle_on);
    }
}

TEST_F(ScopeViewTest, AMaskOffTheChartOrOfNoSizeLeavesNoPicture)
{
    // The panel is the part of the mask's place on the chart bitmap.
    struct { int x, y, w, h, panel_w, panel_h; } cases[] = {
        {10, 30, 0, 220, 0, 0}, {10, 30, 230, 0, 0, 0},        // no size: no scale to draw with
        {5000, 30, 230, 220, 0, 0}, {-300, 30, 230, 220, 0, 0}, // wholly off the chart
        {-30, 200, 230, 220, 200, 152},                         // partly off: cut
    };
    for (const auto &c : cases) {
        SKIN_ELEMENT &mask = skin_elements[SKIN_TELESCOPE_MASK];
        mask.x = c.x;
        mask.y = c.y;
        mask.w = c.w;
        mask.h = c.h;
        for (int key : {0, (int)'4', (int)'C', (int)'F', (int)'Z'})
            run_scope_view(key);
        EXPECT_EQ(scope_panel_w, c.panel_w) << c.x << "," << c.y;
        EXPECT_EQ(scope_panel_h, c.panel_h) << c.x << "," << c.y;
        EXPECT_EQ(scope_bitmap != nullptr, c.panel_w > 0);
        if (scope_bitmap) {
            EXPECT_EQ(scope_bitmap->x_ofs, 0);
            EXPECT_EQ(scope_bitmap->y_ofs, 200);
        }
    }
}

namespace {

// The chart's Sun, Moon and minor planets as the sky chart leaves them.
class ScopeMarksTest : public ChartViewTest {};

}  // namespace

TEST_F(ScopeMarksTest, SunMoonAndPlanetsAtTheirJ2000Places)
{
    set_chart_target(6.0, 30.0);
    run_scope_view(0);
    const int cx = scope_centre_x, cy = scope_centre_y, r = 13;   // a quarter degree
    auto is = [](int x, int y, int slot) { return getpixel(scope_bitmap, x, y) == colour_table[slot]; };

    // The Sun's place of date lies elsewhere: the J2000 one is drawn.
    chart_sun_ra = 6.5;
    chart_sun_dec = 31.0;
    chart_sun_j2000_ra = 6.0;
    chart_sun_j2000_dec = 30.0;
    chart_moon_j2000_ra = 6.0;
    chart_moon_j2000_dec = 30.5;
    run_scope_view(0);
    EXPECT_TRUE(is(cx, cy, SCOPE_SLOT_SUN));
    EXPECT_TRUE(is(cx + r, cy, SCOPE_SLOT_SUN));
    EXPECT_FALSE(is(cx + r + 1, cy, SCOPE_SLOT_SUN));
    EXPECT_TRUE(is(cx + r, cy - 27, SCOPE_SLOT_MOON));
    EXPECT_FALSE(is(cx, cy - 27, SCOPE_SLOT_MOON));

    // The anti-Sun point: a circle of half a degree.
    chart_sun_j2000_ra = 18.0;
    chart_sun_j2000_dec = -30.0;
    run_scope_view(0);
    EXPECT_TRUE(is(cx - 2 * r, cy, SCOPE_SLOT_ANTI_SUN));
    EXPECT_FALSE(is(cx, cy, SCOPE_SLOT_SUN));

    // A minor planet a third of a degree south, while the planet button is on.
    put_object(8, "Vesta", 4, 6.0, 30.0 - 1.0 / 3.0, 40);
    run_scope_view(0);
    EXPECT_TRUE(is(cx + 3, cy + 18, 40));
    run_scope_view('A');
    EXPECT_FALSE(is(cx + 3, cy + 18, 40));
}

TEST_F(ScopeMarksTest, StarAtTheCrosshairIsNamed)
{
    set_chart_target(6.0, 30.0);
    run_scope_view(0);
    const double px = 1.0 / 55.0;   // a pixel at zoom 0, degrees
    // Level 1: 4 pixels south is within reach; level 2, 5 pixels north, is not.
    install_stars({{star_at(6.0, 30.0 - 4.2 * px, 700, "K0", 3)}, {star_at(6.0, 30.0 + 5.5 * px, 750)}});
    run_scope_view(0);
    EXPECT_EQ(identify_star_at_scope_cursor(), 0);
    EXPECT_NE(std::string(star_info_line).find("TYC"), std::string::npos) << star_info_line;
    install_stars({{star_at(6.0, 30.0 - 5.5 * px, 700)}, {star_at(6.0, 30.0 + 3.2 * px, 750)}});
    run_scope_view(0);
    EXPECT_EQ(identify_star_at_scope_cursor(), 1);
    // None within reach: the Sun there, else nothing found.
    install_stars({{star_at(6.0, 31.0, 700)}});
    chart_sun_j2000_ra = 6.0;
    chart_sun_j2000_dec = 30.0;
    EXPECT_EQ(identify_star_at_scope_cursor(), -1);
    EXPECT_NE(std::string(star_info_line).find("SUN"), std::string::npos) << star_info_line;
    chart_sun_j2000_dec = -30.0;
    EXPECT_EQ(identify_star_at_scope_cursor(), -1);
    EXPECT_STREQ(star_info_line, "   Star not found.");
}

TEST_F(ScopeMarksTest, PlanetAtTheCrosshairIsNamed)
{
    set_chart_target(6.0, 30.0);
    run_scope_view(0);
    const double px = 1.0 / 55.0;                                 // a pixel at zoom 0, degrees
    const double px_ra = px / 15.0 / std::cos(30.0 * M_PI / 180.0);  // the same east-west, hours
    // Within 4 pixels each way, the lowest slot; a slot without a level
    // at the crosshair itself is passed over.
    struct { double ra, dec; int want; } cases[] = {
        {6.0, 30.0 - 4.2 * px, 9},         // 4 pixels south
        {6.0, 30.0 + 4.2 * px, 9},         // 4 north
        {6.0 + 4.2 * px_ra, 30.0, 9},      // 4 east
        {6.0 - 4.2 * px_ra, 30.0, 9},      // 4 west
        {6.0, 30.0 - 5.5 * px, 10},        // 5 south: out of reach, the twin behind it found
        {6.0 + 5.5 * px_ra, 30.0, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.want);
        put_object(8, "Nowhere", 5, 6.0, 30.0, LEVEL_NONE);
        put_object(9, "Vesta", 4, c.ra, c.dec, 40, 6.5);
        put_object(10, "Twin", 7, 6.0, 30.0 + 2.0 * px, 41);
        EXPECT_EQ(identify_planet_at_scope_cursor(), c.want);
    }
    put_object(9, "Vesta", 4, 6.0, 30.0 + 3.0 * px, 40, 6.5);
    chart_jd = 2461101.5 - 2.5 / 24.0;
    // The line in text row 27: the whole row cleared to slot 0, the text in
    // slot 10 from x 3.
    const int top = INFO_PLANET_ROW * cell_h;
    rectfill(target, 0, top, target->w - 1, top + cell_h - 1, colour_table[5]);
    EXPECT_EQ(identify_planet_at_scope_cursor(), 9);
    EXPECT_EQ(std::string(planet_info_line).rfind("   4   Vesta ", 0), 0u) << planet_info_line;
    EXPECT_NE(std::string(planet_info_line).find(" 6.50 "), std::string::npos) << planet_info_line;
    EXPECT_EQ(std::string(planet_info_line).substr(std::strlen(planet_info_line) - 3), " UT");
    EXPECT_EQ(getpixel(target, 0, top), colour_table[SLOT_BLACK]);
    EXPECT_EQ(getpixel(target, target->w - 1, top + cell_h - 1), colour_table[SLOT_BLACK]);
    EXPECT_EQ(getpixel(target, 0, top - 1), 0);
    int first_lit = -1;
    for (int x = 0; x < target->w && first_lit < 0; ++x)
        for (int y = top; y < top + cell_h && first_lit < 0; ++y)
            if (getpixel(target, x, y) == colour_table[SLOT_HIGHLIGHT])
                first_lit = x;
    EXPECT_GE(first_lit, 3);
    EXPECT_LT(first_lit, 3 + text_length(font, "   4"));
    // Off the crosshair: nothing found.
    put_object(9, "Vesta", 4, 6.0, 31.0, 40);
    put_object(10, "Twin", 7, 6.0, 29.0, 41);
    EXPECT_EQ(identify_planet_at_scope_cursor(), -1);
    EXPECT_STREQ(planet_info_line, "   Planet not found.");
}
