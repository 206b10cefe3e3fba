// Mean elements of the major planets.
#include <gtest/gtest.h>

#include "astro/major_planets.h"
#include "astro_fixture.h"

// Each planet at two dates against the elements worked out in long hand
// from the published coefficients (typed in afresh in the generator).
TEST(AstroMajorPlanets, ElementsAtTwoDates)
{
    auto rows = read_astro_fixture("major_planets.txt");
    // Eight planets at two dates each give 16 rows. The fixture reader returns an empty table when
    // the file cannot be opened, so without this check the loop would pass with nothing compared.
    ASSERT_EQ(rows.size(), 16u);
    for (const auto &r : rows) {
        int p = static_cast<int>(r[0]);
        // day_number is the input of compute_major_planet_elements and major_elements its output,
        // both shared globals, so the day must be set before each call.
        day_number = r[1];
        compute_major_planet_elements();
        const MAJOR_ELEMENTS &el = major_elements[p];
        EXPECT_NEAR(el.mean_longitude, r[2], 1e-9) << p << " at " << r[1];
        EXPECT_NEAR(el.daily_motion, r[3], 1e-12) << p;
        EXPECT_NEAR(el.perihelion_longitude, r[4], 1e-9) << p;
        EXPECT_NEAR(el.eccentricity, r[5], 1e-12) << p;
        EXPECT_NEAR(el.inclination, r[6], 1e-9) << p;
        EXPECT_NEAR(el.asc_node, r[7], 1e-9) << p;
    }
}

TEST(AstroMajorPlanets, Epoch1900GivesConstantTerms)
{
    // At day 0 every power of the time vanishes, leaving the constant terms, so exact equality can
    // be asked for.
    day_number = 0.0;
    compute_major_planet_elements();
    for (int p = 0; p < MAJOR_PLANET_COUNT; ++p) {
        const MAJOR_PLANET_TERMS &c = major_planet_terms[p];
        const MAJOR_ELEMENTS &el = major_elements[p];
        EXPECT_EQ(el.mean_longitude, c.mean_longitude[0]);
        EXPECT_EQ(el.perihelion_longitude, c.perihelion_longitude[0]);
        EXPECT_EQ(el.eccentricity, c.eccentricity[0]);
        EXPECT_EQ(el.inclination, c.inclination[0]);
        EXPECT_EQ(el.asc_node, c.asc_node[0]);
        EXPECT_EQ(el.semi_major_axis, c.semi_major_axis);
        EXPECT_EQ(el.diameter, c.diameter);
        EXPECT_EQ(el.magnitude, c.magnitude);
    }
    // The loop compares results with the program's own table, so a mistyped entry would pass
    // there; these literals pin a few entries independently.
    EXPECT_EQ(major_elements[0].mean_longitude, 178.179078);
    EXPECT_DOUBLE_EQ(major_elements[0].daily_motion, 415.2057519 * 0.009856263 + 0.0003011 / 36525.0);
    EXPECT_EQ(major_elements[7].semi_major_axis, 39.8151);
}

TEST(AstroMajorPlanets, BeforeAndLongAfter1900)
{
    for (double d : {-20000.0, -73050.0, -1.0, 1.0, 36525.0, 100000.0}) {
        day_number = d;
        compute_major_planet_elements();
        for (int p = 0; p < MAJOR_PLANET_COUNT; ++p) {
            EXPECT_GE(major_elements[p].mean_longitude, 0.0) << p << " " << d;
            // 360 itself is allowed, since adding 360 to a tiny negative remainder can round to
            // exactly 360.
            EXPECT_LE(major_elements[p].mean_longitude, 360.0) << p << " " << d;
        }
        // Pluto's elements other than L do not move.
        EXPECT_EQ(major_elements[7].perihelion_longitude, 224.017);
        // Exact equality even at day 100000, about 2.74 centuries on, leaves no room for a small
        // time term.
        EXPECT_EQ(major_elements[7].eccentricity, 0.25515);
        EXPECT_EQ(major_elements[7].inclination, 17.1329);
        EXPECT_EQ(major_elements[7].asc_node, 110.191);
    }
}
