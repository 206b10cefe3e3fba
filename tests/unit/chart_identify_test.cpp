// Objects on the chart and under its cursor: planet marks in their level
// colours with names, the telescope panel's marks and tracks, the
// identification lines of stars, the Sun and objects, and the object line.
#include "chart/chart_planets.h"
#include "chart/star_identify.h"

#include <cmath>

#include "chart/visible_cells.h"
#include "chart_view_support.h"
#include "screen/fonts.h"

namespace {

class ChartIdentifyTest : public ChartViewTest {
protected:
    // The chart centred at (ra, dec) and zoom, cursor on the centre.
    void view(double ra, double dec, int zoom)
    {
        set_chart_target(ra, dec);
        chart_zoom = zoom;
        chart_redraw = 1;
        run_sky_chart('R');
    }
    // The cursor dx, dy pixels from the pixel of (ra, dec).
    void cursor_near(double ra, double dec, int dx, int dy)
    {
        ASSERT_TRUE(radec_to_chart_pixel(ra, dec));
        cursor_x = chart_point_x + dx;
        cursor_y = chart_point_y + dy;
    }
};

TEST_F(ChartIdentifyTest, ObjectLineColumns)
{
    char out[PLANET_INFO_TEXT_SIZE];
    const double ra = 5.5, dec = -12.25, mag = 8.5;
    format_planet_info(out, 1, "Ceres", &ra, &dec, &mag);
    EXPECT_STREQ(out, "   1   Ceres             5 30 00   -12 15.0      8.50 ");
    // No number: a blank column; a 19-character name widens its column.
    format_planet_info(out, -1, "ABCDEFGHIJKLMNOPQRS", &ra, &dec, &mag);
    EXPECT_STREQ(out, "       ABCDEFGHIJKLMNOPQRS  5 30 00   -12 15.0      8.50 ");
    // A six-digit number and a magnitude that is no number keep the line
    // within its buffer.
    const double bad = NAN;
    format_planet_info(out, 617103, "X", &ra, &dec, &bad);
    EXPECT_EQ(std::string(out).substr(0, 8), "617103 X");
    EXPECT_LT(std::strlen(out), (size_t)PLANET_INFO_TEXT_SIZE);
}

// An information line after a longer one shows as the same line drawn
// fresh: no tail of the longer one stays, on either row and in the
// normal font at the screen sizes.
TEST_F(ChartIdentifyTest, InformationLineAfterALongerOneEqualsItDrawnFresh)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    select_font(NORMAL_FONT);
    BITMAP *own = draw_target;
    const std::string longest(INFO_LINE_SIZE - 1, 'T');
    for (int w : {640, 1024, 1280}) {
        const int h = w == 1280 ? 1024 : w * 3 / 4;
        set_cell_size(w);
        for (int row : {(int)INFO_STAR_ROW, (int)INFO_PLANET_ROW}) {
            SCOPED_TRACE(testing::Message() << w << " row " << row);
            BITMAP *changed = create_bitmap(w, h), *fresh = create_bitmap(w, h);
            clear_to_color(changed, 0);
            clear_to_color(fresh, 0);
            draw_target = changed;
            draw_info_line(row, slot_colour(10), longest.c_str());
            draw_info_line(row, slot_colour(10), "   Planet not found.");
            draw_target = fresh;
            draw_info_line(row, slot_colour(10), "   Planet not found.");
            int differ = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    differ += getpixel(changed, x, y) != getpixel(fresh, x, y);
            EXPECT_EQ(differ, 0);
            destroy_bitmap(changed);
            destroy_bitmap(fresh);
        }
    }
    draw_target = own;
    set_cell_size(own->w);
    unload_fonts();
}

TEST_F(ChartIdentifyTest, MarksInLevelColoursWithNamesFromZoomSeven)
{
    put_object(0, "Jupiter", 0, 6.0, 23.0, MAJOR_PLANET_LEVEL);
    put_object(8, "Ceres", 1, 6.1, 22.0, 40);
    put_object(9, "Nowhere", 2, 6.05, 22.5, LEVEL_NONE);
    struct { int zoom; bool names; } cases[] = {{2, false}, {6, false}, {7, true}, {12, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zoom);
        set_chart_target(6.05, 22.5);
        set_chart_zoom(c.zoom);
        clear_to_color(chart_bitmap, 0);
        EXPECT_EQ(draw_planets_on_chart(), 2);
        for (int slot : {0, 8}) {
            const PLANET_POS &p = planet_positions[slot];
            // The mark's pixel: the longitude in [0, 2 pi) unfolded, x
            // wrapped at 0 (a pixel apart from radec_to_chart_pixel's
            // folded longitude west of the centre).
            double lat, lon;
            project_radec_lonlat(p.ra, p.dec, &lat, &lon);
            int x = chart_cx - (int)(lon * chart_px_per_rad);
            const int y = chart_cy - (int)(lat * chart_px_per_rad);
            if (x < 0)
                x += chart_px_per_circle;
            // Plus sign arms of 3 pixels.
            for (int d = -3; d <= 3; ++d) {
                EXPECT_EQ(at(x + d, y), slot_colour(planet_levels[slot])) << slot << " " << d;
                EXPECT_EQ(at(x, y + d), slot_colour(planet_levels[slot])) << slot << " " << d;
            }
            EXPECT_EQ(text_shown(x + 4, y + 3, planets[slot].name, planet_levels[slot]), c.names);
        }
    }
    // Whole sky: a plus for the major planet, a pixel for the minor one,
    // both in slot 10; the slot without a level is never drawn.
    set_chart_zoom(0);
    clear_to_color(chart_bitmap, 0);
    EXPECT_EQ(draw_planets_on_chart(), 2);
    radec_to_chart_pixel(6.0, 23.0);
    EXPECT_EQ(at(chart_point_x - 3, chart_point_y), slot_colour(WHOLE_SKY_PLANET_SLOT));
    radec_to_chart_pixel(6.1, 22.0);
    EXPECT_EQ(at(chart_point_x, chart_point_y), slot_colour(WHOLE_SKY_PLANET_SLOT));
    EXPECT_EQ(at(chart_point_x - 1, chart_point_y), 0);
    EXPECT_EQ(count_colour(WHOLE_SKY_PLANET_SLOT), 13 + 1);
}

TEST_F(ChartIdentifyTest, MarkOnTheChartEdgeIsNotDrawn)
{
    // Zoom 0, north up: 0 h falls on x = W, 24 h on x = 0; +90 on y = 0
    // lies just above the top row of the chart.
    put_object(8, "EDGE", 1, 0.0, 0.0, 40);
    put_object(9, "TOP", 2, 12.0, 90.0, 40);
    set_chart_zoom(0);
    clear_to_color(chart_bitmap, 0);
    EXPECT_EQ(draw_planets_on_chart(), 0);
}

TEST_F(ChartIdentifyTest, PanelMarksTracksAndSelectedColours)
{
    BITMAP *panel_bmp = create_sub_bitmap(chart_bitmap, 0, 0, 200, 150);
    set_chart_target(6.0, 20.0);
    set_chart_zoom(0);   // the panel shares the projection centre
    PLANET_PANEL panel = {panel_bmp, 200, 150, 100, 75, 300.0 * 180.0 / M_PI, 0, 0, 0, 1, 1};
    panel.px_per_circle = (int)(360.0 * 300.0);
    put_object(0, "Mars", 0, 6.0, 20.0, MAJOR_PLANET_LEVEL);
    put_object(8, "Vesta", 4, 6.0 + 0.1 / 15.0, 20.0, 40, 7.0, -1);
    put_object(9, "Pallas", 2, 6.0, 20.0 + 0.1, 41, 8.0, 3);   // in the user selection
    planet_positions[9].dec_next = (float)(20.0 + 0.15);
    clear_to_color(chart_bitmap, 0);
    EXPECT_EQ(draw_planets_in_panel(&panel), 3);
    // Mars at the centre in its level; Vesta 0.1 degree east: to the left.
    EXPECT_EQ(getpixel(panel_bmp, 100 + 3, 75), slot_colour(MAJOR_PLANET_LEVEL));
    int vx = 100 - (int)(0.1 * std::cos(20.0 * M_PI / 180.0) * 300.0);
    EXPECT_NEAR(vx, 72, 2);
    bool vesta = false;
    for (int x = vx - 1; x <= vx + 1; ++x)
        vesta |= getpixel(panel_bmp, x, 75 - 3) == slot_colour(40);
    EXPECT_TRUE(vesta);
    // Pallas, selected: mark and track in slot level + 141, the track
    // running north (up) from it.
    EXPECT_EQ(getpixel(panel_bmp, 100, 45 - 3), slot_colour(41 + TRACK_COLOUR_OFFSET));
    EXPECT_EQ(getpixel(panel_bmp, 100, 45 - 10), slot_colour(41 + TRACK_COLOUR_OFFSET));
    // Mirrored west: Vesta to the right.
    panel.west_flip = 1;
    clear_to_color(chart_bitmap, 0);
    draw_planets_in_panel(&panel);
    vesta = false;
    for (int x = 200 - vx - 1; x <= 200 - vx + 1; ++x)
        vesta |= getpixel(panel_bmp, x, 75 - 3) == slot_colour(40);
    EXPECT_TRUE(vesta);
    EXPECT_EQ(draw_planets_in_panel(nullptr), 0);
    destroy_bitmap(panel_bmp);
}

TEST_F(ChartIdentifyTest, PlanetUnderTheCursor)
{
    put_object(0, "Jupiter", 0, 6.9, 23.1, MAJOR_PLANET_LEVEL, -2.6);
    put_object(8, "Nowhere", 5, 6.9, 23.1, LEVEL_NONE);
    put_object(9, "Ceres", 1, 14.0, -10.0, 40, 8.7);
    put_object(10, "Twin", 7, 14.0, -10.0, 41, 9.0);
    view(12.0, 0.0, 0);
    // Within 4 pixels each way, the lowest slot; a slot without a level
    // is passed over, not a wall for those after it.
    struct { double ra, dec; int dx, dy; int want; } cases[] = {
        {14.0, -10.0, 4, -4, 9},
        {14.0, -10.0, 5, 0, -1},
        {14.0, -10.0, 0, -5, -1},
        {6.9, 23.1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        cursor_near(c.ra, c.dec, c.dx, c.dy);
        EXPECT_EQ(identify_planet_at_cursor(), c.want) << c.ra << " " << c.dx << " " << c.dy;
    }
    cursor_near(14.0, -10.0, 0, 0);
    identify_planet_at_cursor();
    EXPECT_EQ(std::string(planet_info_line).rfind("   1   Ceres ", 0), 0u) << planet_info_line;
    EXPECT_NE(std::string(planet_info_line).find("8.70  Sun  1 Mar 26 21:30"), std::string::npos)
        << planet_info_line;
    EXPECT_EQ(std::string(planet_info_line).substr(std::strlen(planet_info_line) - 3), " UT");
    // Written in slot 10 at (2 cells, row 27 + 3) on the drawing target.
    bool lit = false;
    for (int x = 2 * cell_w; x < 20 * cell_w; ++x)
        lit |= getpixel(target, x, 27 * cell_h + 3 + 3) == slot_colour(SLOT_HIGHLIGHT);
    EXPECT_TRUE(lit);
    cursor_near(3.0, 50.0, 0, 0);
    EXPECT_EQ(identify_planet_at_cursor(), -1);
    EXPECT_STREQ(planet_info_line, "   Planet not found.");
}

TEST_F(ChartIdentifyTest, StarUnderTheCursorByLevel)
{
    // Two level-1 stars within reach: the lower index wins; level-2
    // stars only when no level-1 star is near, and then the last one of
    // the visible cells.
    install_stars({{star_at(10.0, 10.0, 300, "K0", 11), star_at(10.0 + 2.0 / 37.0 / 10, 10.0, 200, "B5", 12)},
                   {star_at(16.0, 20.0, 800, "A0", 21), star_at(16.0, 20.0, 810, "A1", 22)}});
    view(12.0, 0.0, 0);
    cursor_near(10.0, 10.0, 1, 0);
    EXPECT_EQ(identify_star_at_cursor(), 0);
    EXPECT_NE(std::string(star_info_line).find("TYC "), std::string::npos) << star_info_line;
    EXPECT_EQ(std::string(star_info_line).substr(std::strlen(star_info_line) - 2), "K0");
    cursor_near(16.0, 20.0, -4, 4);
    EXPECT_EQ(identify_star_at_cursor(), 3);   // the later of the two level-2 stars
    EXPECT_EQ(std::string(star_info_line).substr(std::strlen(star_info_line) - 2), "A1");
    // A level-2 star of a cell not flagged visible is never found.
    std::memset(visible_chart_cells, 0, sizeof visible_chart_cells);
    EXPECT_EQ(identify_star_at_cursor(), -1);
}

TEST_F(ChartIdentifyTest, SunWhenNoStarIsNear)
{
    view(12.0, 0.0, 0);
    cursor_near(chart_sun_j2000_ra, chart_sun_j2000_dec, 2, 2);
    EXPECT_EQ(identify_star_at_cursor(), -1);
    EXPECT_EQ(std::string(star_info_line).rfind("       SUN ", 0), 0u) << star_info_line;
    EXPECT_NE(std::string(star_info_line).find("-26.70 "), std::string::npos) << star_info_line;
    bool red = false;
    for (int x = 2 * cell_w; x < 30 * cell_w; ++x)
        red |= getpixel(target, x, 26 * cell_h + 6) == slot_colour(SLOT_HIGHLIGHT);
    EXPECT_TRUE(red);
    cursor_near(chart_sun_j2000_ra, chart_sun_j2000_dec, 20, 0);
    identify_star_at_cursor();
    EXPECT_STREQ(star_info_line, "   Star not found.");
}

}  // namespace

namespace {

// i (and I) name both: the object on row 27, then the star on row 26,
// from the cursor as it stood before the pass; F5 and F6 one each.
TEST_F(ChartIdentifyTest, IdentifyKeysWriteTheirLines)
{
    put_object(9, "Ceres", 1, 14.0, -10.0, 40, 8.7);
    install_stars({{star_at(14.0, -10.0, 300, "K0", 11)}});
    view(12.0, 0.0, 0);
    cursor_near(14.0, -10.0, 1, 1);
    struct { int key; bool planet, star; } cases[] = {
        {'i', true, true}, {'I', true, true}, {320, true, false}, {319, false, true}};
    for (const auto &c : cases) {
        planet_info_line[0] = star_info_line[0] = '\0';
        run_sky_chart(c.key);
        EXPECT_EQ(std::string(planet_info_line).find("Ceres") != std::string::npos, c.planet)
            << c.key;
        EXPECT_EQ(std::string(star_info_line).find("TYC ") != std::string::npos, c.star) << c.key;
    }
}

}  // namespace
