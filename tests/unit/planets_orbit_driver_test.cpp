// The single-object driver against the position code of the store.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/orbit.h"
#include "planets/orbit_driver.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "planets_test_util.h"

// One slot through the driver and through the position pass of the
// store: the same place (the pass steps to the next perihelion, the
// engine reduces whole turns; the pass keeps floats), the same
// one-object magnitude.
TEST(AstroOrbitDriver, AgreesWithThePositionCode)
{
    clear_planet_store();
    planets[8] = test_planet(1, "Ceres", 3.3f);
    planet_count = 9;
    for (double jd : {2451545.0, 2459800.5, 2460300.25}) {
        ASSERT_EQ(compute_planet_position(8, jd), 0);
        double ra_date, dec_date, dec_deg, delta, mag, phase, elong;
        double ra = compute_planet_radec_magnitude(8, jd, &ra_date, &dec_date, &dec_deg, &delta,
                                                   &mag, &phase, &elong, 2);
        const PLANET_POS &pos = planet_positions[8];
        EXPECT_NEAR(ra, pos.ra, 2e-5) << jd;
        EXPECT_NEAR(dec_deg, pos.dec, 2e-4) << jd;
        EXPECT_NEAR(delta, pos.delta, 1e-5) << jd;
        EXPECT_NEAR(mag, pos.magnitude, 1e-4) << jd;
        EXPECT_GE(phase, 0.0);
        EXPECT_LE(phase, 90.0);
        EXPECT_GE(elong, 0.0);
        EXPECT_LT(elong, 360.0);
        // Of date and B1950 differ from J2000 by the precession.
        double ra1950 = compute_planet_radec_magnitude(8, jd, &ra_date, &dec_date, &dec_deg,
                                                       &delta, &mag, &phase, &elong, 1);
        EXPECT_GT(std::fabs(std::remainder(ra1950 - ra, 24.0)), 0.01);
        double ra_of_date = compute_planet_radec_magnitude(8, jd, &ra_date, &dec_date, &dec_deg,
                                                           &delta, &mag, &phase, &elong, 0);
        EXPECT_EQ(ra_of_date, ra_date);
    }
}

TEST(AstroOrbitDriver, NoPlaceGivesZerosNotNumbers)
{
    clear_planet_store();
    planets[8] = test_planet(1, "Hyperbola", 10.0f);
    planets[8].eccentricity = 1.5f;
    planet_count = 9;
    double ra_date = -1, dec_date = -1, dec_deg = -1, delta = -1, mag = -1, phase = -1, elong;
    double ra = compute_planet_radec_magnitude(8, 2451545.0, &ra_date, &dec_date, &dec_deg,
                                               &delta, &mag, &phase, &elong, 2);
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(delta, 0.0);
    EXPECT_EQ(mag, 99.0);
    EXPECT_EQ(dec_deg, 0.0);
    ra = compute_planet_radec_magnitude(5000, 2451545.0, &ra_date, &dec_date, &dec_deg, &delta,
                                        &mag, &phase, &elong, 2);
    EXPECT_EQ(ra, 0.0);
    EXPECT_EQ(mag, 99.0);
}
