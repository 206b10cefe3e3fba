// Chart target: a position, a minor planet, an appulse entry and an
// ephemeris entry, and entries outside their lists.
#include <gtest/gtest.h>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "planets/appulses.h"
#include "planets/ephemeris.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "screen/text_screen.h"
#include "state/settings.h"

namespace {

class ChartTargetTest : public ::testing::Test {
protected:
    // Every object and entry has a place unless a test takes it away.
    void SetUp() override
    {
        reset_chart_target();
        clear_appulses();
        ephemeris_filled = 0;
        set_levels(35);
    }
    void TearDown() override
    {
        clear_appulses();
        ephemeris_filled = 0;
        set_levels(LEVEL_NONE);
    }
    static void set_levels(int level)
    {
        for (int &l : planet_levels)
            l = level;
        for (EPHEM_ENTRY &e : ephemerides)
            e.level = level;
    }

    void expect_target(double ra, double dec)
    {
        EXPECT_EQ(cursor_ra, ra);
        EXPECT_EQ(chart_centre_ra, ra);
        EXPECT_EQ(cursor_dec, dec);
        EXPECT_EQ(chart_centre_dec, dec);
    }
};

}  // namespace

TEST_F(ChartTargetTest, StartsAtTwelveHoursOnTheEquator)
{
    expect_target(12.0, 0.0);
}

TEST_F(ChartTargetTest, Position)
{
    set_chart_target(18.5, -23.25);
    expect_target(18.5, -23.25);
}

// A planet's target is the float32 position of its record, widened.
TEST_F(ChartTargetTest, PlanetTakesTheFloatPosition)
{
    planet_positions[42].ra = 3.1234567f;
    planet_positions[42].dec = -12.345678f;
    set_chart_target_planet(42);
    expect_target((double)3.1234567f, (double)-12.345678f);
    EXPECT_NE(cursor_ra, 3.1234567);

    set_chart_target(1.0, 2.0);
    set_chart_target_planet(-1);
    set_chart_target_planet(MAX_PLANET_SLOTS);
    planet_levels[42] = LEVEL_NONE;   // an orbit that gives no place
    set_chart_target_planet(42);
    expect_target(1.0, 2.0);
}

// An appulse entry targets its first object, also when the partner is a
// star; an entry equal to the count or negative changes nothing.
TEST_F(ChartTargetTest, AppulseTargetsTheFirstObject)
{
    planet_positions[5].ra = 7.5f;
    planet_positions[5].dec = 21.0f;
    planet_positions[9].ra = 7.51f;
    planet_positions[9].dec = 21.1f;
    add_appulse(9, 5, 0.1, APPULSE_TWO_PLANETS);
    add_appulse(5, 1234, 0.05, APPULSE_PLANET_STAR);

    EXPECT_EQ(set_chart_target_appulse(1), TARGET_FOUND_KEY);
    expect_target(7.5, 21.0);
    EXPECT_EQ(set_chart_target_appulse(0), 27);
    expect_target((double)7.51f, (double)21.1f);

    set_chart_target(1.0, 2.0);
    EXPECT_EQ(set_chart_target_appulse(2), 0);
    EXPECT_EQ(set_chart_target_appulse(-1), 0);
    expect_target(1.0, 2.0);
}

TEST_F(ChartTargetTest, EphemerisEntry)
{
    ephemerides[0].ra = 22.123456789;
    ephemerides[0].dec = -5.987654321;
    ephemerides[1].ra = 22.2;
    ephemerides[1].dec = -6.0;
    ephemeris_filled = 2;
    EXPECT_EQ(set_chart_target_ephemeris(0), TARGET_FOUND_KEY);
    expect_target(22.123456789, -5.987654321);
    EXPECT_EQ(set_chart_target_ephemeris(1), 27);
    expect_target(22.2, -6.0);

    EXPECT_EQ(set_chart_target_ephemeris(2), 0);
    EXPECT_EQ(set_chart_target_ephemeris(-3), 0);
    ephemerides[0].level = LEVEL_NONE;   // a row without a place
    EXPECT_EQ(set_chart_target_ephemeris(0), 0);
    expect_target(22.2, -6.0);
}

// A star (through the catalogue's centring) and a planet put the chart
// centre on themselves: at the next zoom set-up they project onto the
// chart's centre pixel, in either orientation.
TEST_F(ChartTargetTest, StarAndPlanetTargetsCentreTheChart)
{
    reset_settings();
    set_cell_size(800);
    set_chart_geometry();
    clear_star_catalogue();
    stars[0].ra = 5.5877f;      // a bright star near the belt of Orion
    stars[0].dec = -5.9099f;
    stars[0].mag100 = 200;
    star_count = star_level_counts[0] = 1;
    build_star_display(0);
    planet_positions[3].ra = 20.1f;
    planet_positions[3].dec = 38.7f;

    for (int orientation = 0; orientation < 2; ++orientation) {
        set_ints[SI_ORIENTATION] = orientation;
        centre_chart_on_star(0);
        expect_target((double)stars[0].ra, (double)stars[0].dec);
        set_chart_zoom(9);
        EXPECT_EQ(radec_to_chart_pixel(cursor_ra, cursor_dec), 1);
        EXPECT_EQ(chart_point_x, chart_cx);
        EXPECT_EQ(chart_point_y, chart_cy);

        set_chart_target_planet(3);
        set_chart_zoom(9);
        EXPECT_EQ(radec_to_chart_pixel(planet_positions[3].ra, planet_positions[3].dec), 1);
        EXPECT_EQ(chart_point_x, chart_cx);
        EXPECT_EQ(chart_point_y, chart_cy);
    }
    clear_star_catalogue();
}
