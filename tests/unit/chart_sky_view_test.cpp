// The sky-chart view on memory bitmaps: every row of the key table and
// its edge cases, the pointer, the order of the layers of a redraw, the
// Sun and the Moon brought to J2000, and the status line.
#include "chart/sky_view.h"

#include <cmath>

#include "astro/moon.h"
#include "astro/units.h"
#include "chart/constellations.h"
#include "chart/screen_capture.h"
#include "chart/star_identify.h"
#include "chart/chart_planets.h"
#include "chart_view_support.h"
#include "platform/paths.h"
#include "screen/fonts.h"

namespace {

class SkyViewTest : public ChartViewTest {
protected:
    void SetUp() override
    {
        ChartViewTest::SetUp();
        run_sky_chart(1);   // the first pass draws the whole sky
    }
};

int pointer_x = 0, pointer_y = 0;
void test_pointer(int *x, int *y, int *b)
{
    *x = pointer_x;
    *y = pointer_y;
    *b = 0;
}

TEST_F(SkyViewTest, FirstPassDrawsTheWholeSkyAboutNoonAndTheEquator)
{
    EXPECT_EQ(chart_redraw, 0);
    EXPECT_EQ(chart_zoom, 0);
    EXPECT_EQ(cursor_x, chart_cx);
    EXPECT_EQ(cursor_y, chart_cy);
    EXPECT_DOUBLE_EQ(cursor_ra, 12.0);
    // Border in slot 14, the cursor sprite's circle in slot 4.
    EXPECT_EQ(at(0, 0), slot_colour(SLOT_CHART_BORDER));
    EXPECT_EQ(at(chart_width - 1, chart_height - 1), slot_colour(SLOT_CHART_BORDER));
    EXPECT_EQ(at(cursor_x + 5, cursor_y), slot_colour(SLOT_CURSOR));
    // The chart reached the drawing target at cell (2, 4).
    EXPECT_EQ(getpixel(target, chart_x, chart_y), slot_colour(SLOT_CHART_BORDER));
    EXPECT_STREQ(chart_status_text, "Zoom 0 xy:296 176 RA 12 00 00  Dec + 0 00.0");
}

TEST_F(SkyViewTest, KeyTableRows)
{
    struct KEY_CASE {
        const char *what;
        int key;
        int toggle;       // set_toggles index flipped, or -1
        int redraws;
    } cases[] = {
        {"# grid", '#', ST_GRID, 1},
        {"a planets", 'a', ST_MINOR_PLANETS, 1},
        {"c constellations", 'c', ST_CONSTELLATIONS, 1},
        {"T telescope", 'T', ST_TELESCOPE_VIEW, 1},
        {"t telescope", 't', ST_TELESCOPE_VIEW, 1},
        {"L lock", 'L', ST_CURSOR_LOCK, 1},
        {"l lock", 'l', ST_CURSOR_LOCK, 1},
        {"R redraw", 'R', -1, 1},
        {"F5 star", 319, -1, 0},
        {"F6 planet", 320, -1, 0},
        {"x nothing", 'x', -1, 0},
    };
    for (const KEY_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        const int before = c.toggle >= 0 ? set_toggles[c.toggle] : 0;
        // A redraw is seen by the cleared chart: mark a pixel first.
        putpixel(chart_bitmap, 50, 50, 12345);
        const int result = run_sky_chart(c.key);
        EXPECT_EQ(at(50, 50) != 12345, c.redraws == 1);
        EXPECT_EQ(result > 0, c.redraws == 1);
        if (c.toggle >= 0) {
            EXPECT_EQ(set_toggles[c.toggle], 1 - before);
            run_sky_chart(c.key);
            EXPECT_EQ(set_toggles[c.toggle], before);
        }
    }
    // F10 takes a capture before anything is drawn (no screen here: only
    // the counter moves) and redraws nothing.
    capture_counter = 0;
    putpixel(chart_bitmap, 50, 50, 12345);
    EXPECT_EQ(run_sky_chart(324), 0);
    EXPECT_EQ(capture_counter, 1);
    EXPECT_EQ(at(50, 50), 12345);
    // n turns the chart and back; the ORIENTATION row (and a project
    // saved now) shows what it set.
    run_sky_chart('n');
    EXPECT_EQ(set_ints[SI_ORIENTATION], 1);
    EXPECT_EQ(choice_lists[CHOICE_ORIENTATION].current, 1);
    run_sky_chart('n');
    EXPECT_EQ(set_ints[SI_ORIENTATION], 0);
    EXPECT_EQ(choice_lists[CHOICE_ORIENTATION].current, 0);
}

TEST_F(SkyViewTest, ZoomKeysAndTheirLimits)
{
    struct { int zoom_before; int key; int zoom_after; } cases[] = {
        {0, 318, 2}, {2, 318, 3}, {11, 318, 12}, {12, 318, 12},
        {3, 317, 2}, {2, 317, 0}, {0, 317, 0}, {7, '1', 0},
    };
    for (const auto &c : cases) {
        chart_zoom = c.zoom_before;
        run_sky_chart(c.key);
        EXPECT_EQ(chart_zoom, c.zoom_after) << c.zoom_before << " key " << c.key;
    }
    // F3 and F4 centre on the cursor, 1 keeps the centre.
    set_chart_target(12.0, 0.0);
    cursor_ra = 6.0;
    cursor_dec = 20.0;
    run_sky_chart(318);
    EXPECT_DOUBLE_EQ(chart_centre_ra, 6.0);
    EXPECT_DOUBLE_EQ(chart_centre_dec, 20.0);
    // The cursor keeps its sky position: at the centre of the new chart.
    EXPECT_EQ(cursor_x, chart_cx);
    EXPECT_EQ(cursor_y, chart_cy);
    run_sky_chart('1');
    EXPECT_DOUBLE_EQ(chart_centre_ra, 6.0);
    // F2 centres on the cursor without changing the zoom.
    chart_zoom = 5;
    cursor_ra = 3.0;
    cursor_dec = -10.0;
    run_sky_chart(316);
    EXPECT_EQ(chart_zoom, 5);
    EXPECT_DOUBLE_EQ(chart_centre_ra, 3.0);
    EXPECT_DOUBLE_EQ(chart_centre_dec, -10.0);
}

TEST_F(SkyViewTest, CursorMovesWrapsClampsAndSteps)
{
    const int w = chart_width, h = chart_height;
    struct {
        const char *what;
        int step, x, y, key;
        int want_x, want_y, want_step;
    } cases[] = {
        {"up", 2, 100, 100, 328, 100, 98, 2},
        {"left", 2, 100, 100, 331, 98, 100, 2},
        {"down", 2, 100, 100, 336, 100, 102, 2},
        {"right", 2, 100, 100, 333, 102, 100, 2},
        // Down at the bottom with step 16: (H + 6) mod H = 6, clamped to 10.
        {"down wraps", 16, 100, h - 10, 336, 100, 10, 16},
        {"down stays", 2, 100, h - 10, 336, 100, h - 10, 2},
        {"right wraps", 64, w - 20, 100, 333, 44, 100, 64},
        {"up stops", 16, 100, 12, 328, 100, 10, 16},
        {"left stops", 16, 12, 100, 331, 10, 100, 16},
        {"step up", 32, 100, 100, '+', 100, 100, 64},
        {"step up at 64", 64, 100, 100, '+', 100, 100, 64},
        {"step down", 2, 100, 100, '-', 100, 100, 1},
        {"step down at 1", 1, 100, 100, '-', 100, 100, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        cursor_step = c.step;
        cursor_x = c.x;
        cursor_y = c.y;
        run_sky_chart(c.key);
        EXPECT_EQ(cursor_x, c.want_x);
        EXPECT_EQ(cursor_y, c.want_y);
        EXPECT_EQ(cursor_step, c.want_step);
    }
    // A move takes the cursor's sky position with it, and repaints only
    // the area of the sprite: the old place shows the chart again.
    double ra, dec;
    chart_pixel_to_radec(200, 200, &ra, &dec);
    cursor_ra = ra / HOURS_TO_RAD;
    cursor_dec = dec / DEG_TO_RAD;
    run_sky_chart('R');
    // The redraw puts the cursor on the pixel of its sky position (the
    // truncations of the round trip may move it by one).
    ASSERT_NEAR(cursor_x, 200, 1);
    ASSERT_NEAR(cursor_y, 200, 1);
    const int x0 = cursor_x, y0 = cursor_y;
    EXPECT_EQ(at(x0 - 5, y0), slot_colour(SLOT_CURSOR));
    putpixel(chart_bitmap, 400, 50, 777);
    cursor_step = 16;
    run_sky_chart(333);
    EXPECT_EQ(cursor_x, x0 + 16);
    EXPECT_NE(at(x0 - 5, y0), slot_colour(SLOT_CURSOR));
    EXPECT_EQ(at(x0 + 11, y0), slot_colour(SLOT_CURSOR));
    EXPECT_EQ(at(400, 50), 777);   // no redraw
    chart_pixel_to_radec(x0 + 16, y0, &ra, &dec);
    EXPECT_NEAR(cursor_ra, ra / HOURS_TO_RAD, 1e-9);
    EXPECT_NEAR(cursor_dec, dec / DEG_TO_RAD, 1e-9);
}

TEST_F(SkyViewTest, PointerOverTheChartMovesTheCursorUnlessLocked)
{
    mouse_installed = 1;
    sky_chart_mouse_reader = test_pointer;
    pointer_x = chart_x + 123;
    pointer_y = chart_y + 77;
    run_sky_chart('x');   // any key
    EXPECT_EQ(cursor_x, 123);
    EXPECT_EQ(cursor_y, 77);
    // Over the chart the pointer wins over the keys.
    run_sky_chart(328);
    EXPECT_EQ(cursor_y, 77);
    // Outside the chart (and on its edge) the keys move the cursor.
    pointer_x = chart_x;
    run_sky_chart(328);
    EXPECT_EQ(cursor_y, 75);
    // Locked: the pointer is not looked at.
    pointer_x = chart_x + 300;
    run_sky_chart('L');
    EXPECT_EQ(set_toggles[ST_CURSOR_LOCK], 1);
    EXPECT_EQ(cursor_x, 123);
}

// The telescope panel hides the chart beneath it: a click on one of its
// buttons, or any key with the pointer over its face, leaves the cursor
// where it is; beside the panel, or with the view off, the pointer moves
// it.  The built-in skin's face is 270 x 350 at the chart's top left.
TEST_F(SkyViewTest, PointerOverTheTelescopePanelLeavesTheCursor)
{
    struct POINTER_CASE {
        const char *what;
        int view;        // the view on before the key
        int x, y;        // pointer in chart pixels
        int key;
        int moves;
    } cases[] = {
        {"pause button", 1, 20, 327, 23, 0},
        {"tracker button", 1, 60, 330, ' ', 0},
        {"inch button", 1, 100, 330, 'G', 0},
        {"jog button", 1, 140, 330, 'J', 0},
        {"up slew", 1, 247, 277, '^', 0},
        {"left jog", 1, 22, 236, ' ', 0},
        {"north flip", 1, 18, 270, 'N', 0},
        {"on/off switch", 1, 255, 18, 't', 0},
        {"face between buttons", 1, 150, 150, 'x', 0},
        {"beside the panel", 1, 400, 150, 'x', 1},
        {"view off", 0, 150, 150, 'x', 1},
    };
    mouse_installed = 1;
    sky_chart_mouse_reader = test_pointer;
    for (const POINTER_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        set_toggles[ST_TELESCOPE_VIEW] = c.view;
        pointer_x = 1;   // off the chart: the pass only places the panel
        pointer_y = 1;
        run_sky_chart('x');
        const int x0 = cursor_x, y0 = cursor_y;
        pointer_x = chart_x + c.x;
        pointer_y = chart_y + c.y;
        run_sky_chart(c.key);
        EXPECT_EQ(cursor_x != x0 || cursor_y != y0, c.moves == 1);
        if (c.moves) {
            EXPECT_EQ(cursor_x, c.x);
        }
    }
}

TEST_F(SkyViewTest, KeyZeroOnlyWritesTheStatusAndCopies)
{
    putpixel(chart_bitmap, 60, 60, 4242);
    clear_to_color(target, 0);
    cursor_x = 100;
    const int before_x = cursor_x;
    EXPECT_EQ(run_sky_chart(0), 0);
    EXPECT_EQ(at(60, 60), 4242);
    EXPECT_EQ(cursor_x, before_x);   // no clamp, no pointer
    EXPECT_EQ(getpixel(target, chart_x + 60, chart_y + 60), 4242);
    // The status box, slot 8, at the bottom of the target, its last
    // pixel row left clear.
    // (The built-in font's 8-pixel characters make it wider than 330.)
    const int right = chart_status_area().x2;
    EXPECT_GE(right, 330);
    EXPECT_EQ(getpixel(target, right, target->h - 2), slot_colour(SLOT_PANEL_FILL));
    EXPECT_EQ(getpixel(target, right + 1, target->h - 2), 0);
    EXPECT_EQ(getpixel(target, 0, target->h - 1), 0);
    EXPECT_EQ(std::string(chart_status_text).rfind("Zoom 0 xy:100 176 RA ", 0), 0u)
        << chart_status_text;
    debug_mode = 1;
    run_sky_chart(0);
    EXPECT_EQ(std::string(chart_status_text).rfind("Z0 (", 0), 0u) << chart_status_text;
}

// The status line in the program's fonts at the screen sizes: its text
// whole inside its area, nothing of it on the target's last pixel row,
// and the line after a long text equal to the same line drawn fresh.
TEST_F(SkyViewTest, StatusLineFitsItsAreaClearOfTheLastRow)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    struct { int w, h, font_no; } cases[] = {
        {640, 480, NORMAL_FONT}, {1280, 1024, NORMAL_FONT}, {1024, 768, 11}};
    BITMAP *own = target;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " font " << c.font_no);
        BITMAP *bmp = create_bitmap(c.w, c.h);
        draw_target = bmp;
        select_font(c.font_no);
        const int th = text_height(font);
        clear_to_color(bmp, 0);
        debug_mode = 1;
        run_sky_chart(0);   // the widest text
        debug_mode = 0;
        run_sky_chart(0);
        const SCREEN_AREA a = chart_status_area();
        EXPECT_EQ(a.x1, 0);
        EXPECT_GE(a.x2, 330);
        EXPECT_EQ(a.y2, c.h - 2);
        EXPECT_EQ(a.y2 - a.y1 + 1, th + 3);
        EXPECT_GE(a.x2, 2 + text_length(font, chart_status_text));
        // Text pixels (slot 2) only inside the area; the last row dark.
        int outside = 0, inside = 0;
        for (int y = c.h - 3 * th; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (getpixel(bmp, x, y) == slot_colour(2)) {
                    const bool in = x >= a.x1 && x <= a.x2 && y >= a.y1 + 1 && y <= a.y2 - 1;
                    (in ? inside : outside) += 1;
                }
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0);
        for (int x = 0; x < c.w; ++x)
            ASSERT_EQ(getpixel(bmp, x, c.h - 1), 0) << x;
        // Drawn fresh in the same state: the same pixels.
        BITMAP *fresh = create_bitmap(c.w, c.h);
        clear_to_color(fresh, 0);
        draw_target = fresh;
        run_sky_chart(0);
        int differ = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                differ += getpixel(bmp, x, y) != getpixel(fresh, x, y);
        EXPECT_EQ(differ, 0);
        destroy_bitmap(fresh);
        destroy_bitmap(bmp);
    }
    draw_target = own;
    unload_fonts();
}

TEST_F(SkyViewTest, StarKeySwitchesCataloguesKeepingTheOldStarsOnFailure)
{
    char dir[] = "/tmp/korvelin_skyview_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    set_data_directory(dir);   // no catalogue there
    install_stars({{star_at(12.0, 0.0, 100)}});
    catalogue_type = 0;
    run_sky_chart('*');
    EXPECT_EQ(catalogue_type, 1);
    EXPECT_STREQ(catalogue_name, "HIP");
    EXPECT_EQ(star_count, 1);
    run_sky_chart('*');
    EXPECT_EQ(catalogue_type, 0);
    EXPECT_STREQ(catalogue_name, "TYC");
    set_data_directory(nullptr);
    rmdir(dir);
}

// The layers in their order: grid, constellations, Sun, anti-Sun, Moon,
// minor planets, stars, cursor, border; each later one over the earlier.
TEST_F(SkyViewTest, RedrawOrderPutsLaterLayersOnTop)
{
    set_toggles[ST_GRID] = 1;
    set_toggles[ST_CONSTELLATIONS] = 1;
    set_toggles[ST_MINOR_PLANETS] = 1;
    // A minor planet on the 6 h grid line at +30 and a star on a planet
    // mark at 15 h, -20; the cursor on a star at 3 h, +10.
    put_object(8, "ON GRID", 100, 6.0, 30.0, 40);
    put_object(9, "UNDER STAR", 101, 15.0, -20.0, 41);
    install_stars({{star_at(15.0, -20.0, 50), star_at(3.0, 10.0, 50)}});
    cursor_ra = 3.0;
    cursor_dec = 10.0;
    run_sky_chart('R');
    // A minor planet on the whole-sky chart is one pixel, over the grid.
    radec_to_chart_pixel(6.0, 30.0);
    EXPECT_EQ(at(chart_point_x, chart_point_y), slot_colour(WHOLE_SKY_PLANET_SLOT));
    EXPECT_EQ(at(chart_point_x, chart_point_y + 2), slot_colour(SLOT_CAPTION));
    // The star over the planet.
    radec_to_chart_pixel(15.0, -20.0);
    const int star_colour = star_displays[stars[0].ra > 10.0f ? 0 : 1].colour;
    EXPECT_NE(star_colour, slot_colour(WHOLE_SKY_PLANET_SLOT));
    EXPECT_EQ(at(chart_point_x, chart_point_y), star_colour);
    // The cursor sprite stands over the star it sits on.
    EXPECT_EQ(at(cursor_x, cursor_y - 5), slot_colour(SLOT_CURSOR));
    // Constellations over the grid: the label of Orion over the equator
    // line; the border is the last layer.
    ASSERT_TRUE(radec_to_chart_pixel(5.566, 3.59));
    EXPECT_TRUE(text_shown(chart_point_x, chart_point_y, "Ori", SLOT_CONST_LABEL));
    EXPECT_EQ(at(0, chart_cy), slot_colour(SLOT_CHART_BORDER));
}

TEST_F(SkyViewTest, SunAntiSunAndMoonStandAtTheirJ2000Places)
{
    run_sky_chart('R');
    // 2026: the precession since 2000 moves right ascension by about 80
    // seconds of time near the equinox.
    EXPECT_NEAR((chart_sun_j2000_ra - chart_sun_ra) * 3600.0, -80.0, 10.0);
    EXPECT_NEAR((chart_moon_j2000_ra - moon_ephem.ra) * 3600.0, -78.0, 12.0);
    const int r = 3;   // a quarter of the whole-sky pixels per degree is below 1
    ASSERT_TRUE(radec_to_chart_pixel(chart_sun_j2000_ra, chart_sun_j2000_dec));
    EXPECT_EQ(at(chart_point_x + r, chart_point_y), slot_colour(SLOT_HIGHLIGHT));
    double anti = chart_sun_j2000_ra + 12.0;
    if (anti > 24.0)
        anti -= 24.0;
    ASSERT_TRUE(radec_to_chart_pixel(anti, -chart_sun_j2000_dec));
    EXPECT_EQ(at(chart_point_x, chart_point_y - 2 * r), slot_colour(SLOT_PANEL_FILL));
    ASSERT_TRUE(radec_to_chart_pixel(chart_moon_j2000_ra, chart_moon_j2000_dec));
    EXPECT_EQ(at(chart_point_x - r, chart_point_y), slot_colour(SLOT_LIGHT_EDGE));
    // Zoomed in far from the Sun, nothing of its colour.
    cursor_ra = 12.0;
    cursor_dec = 60.0;
    chart_zoom = 9;
    run_sky_chart(316);
    EXPECT_EQ(count_colour(SLOT_HIGHLIGHT), 0);
    // The radius grows with the scale: a quarter of the pixels per degree.
    cursor_ra = chart_sun_j2000_ra;
    cursor_dec = chart_sun_j2000_dec;
    run_sky_chart(316);
    const int big = (int)(chart_ppd * 0.25);
    EXPECT_GT(big, 3);
    EXPECT_EQ(at(chart_cx + big, chart_cy), slot_colour(SLOT_HIGHLIGHT));
}

}  // namespace
