// The Moon theory and the Moon ephemeris.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/major_planets.h"
#include "astro/moon.h"
#include "astro/nutation.h"
#include "astro_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

void moon_at(double jd)
{
    compute_moon_ephemeris(jd);
}

}  // namespace

TEST(AstroMoon, EphemerisAtJ2000)
{
    moon_at(2451545.0);
    EXPECT_EQ(day_number, 36525.0);
    EXPECT_NEAR(moon_ephem.ra, 14.83, 0.005);
    EXPECT_NEAR(moon_ephem.dec, -10.90, 0.005);
    EXPECT_NEAR(moon_ephem.lambda * 180.0 / PI, 223.3, 0.05);
    EXPECT_NEAR(moon_ephem.beta * 180.0 / PI, 5.17, 0.005);
    EXPECT_NEAR(moon_ephem.distance, 402000.0, 1000.0);
    EXPECT_LT(moon_ephem.elongation, 0.0);   // a waning Moon, west of the Sun
}

// Derived fields follow from the theory's outputs by fixed formulas.
TEST(AstroMoon, DerivedFields)
{
    for (double jd = 2451545.0; jd < 2451575.0; jd += 1.3) {
        moon_at(jd);
        double e = moon_ephem.elongation * PI / 180.0;
        EXPECT_NEAR(moon_ephem.phase, std::fabs(e) * 100.0 / PI, 1e-9);
        double mag = 2.5 * (std::log10(PI) - std::log10((1.000001 - std::cos(e)) * PI / 2.0)) - 12.7;
        EXPECT_NEAR(moon_ephem.magnitude, mag, 1e-9);
        // distance x diameter = 6378.14 x 112410.432 for any parallax.
        EXPECT_NEAR(moon_ephem.distance * moon_ephem.diameter / (6378.14 * 112410.432), 1.0, 1e-12);
        EXPECT_GT(moon_ephem.sun_distance, 0.97);
        EXPECT_LT(moon_ephem.sun_distance, 1.03);
        EXPECT_GE(moon_ephem.lambda, 0.0);
        EXPECT_LT(moon_ephem.lambda, 2.0 * PI);
        EXPECT_GE(moon_ephem.ra, 0.0);
        EXPECT_LT(moon_ephem.ra, 24.0);
    }
    // New and full Moon: the ends of the magnitude formula.
    EXPECT_NEAR(2.5 * (std::log10(PI) - std::log10(0.000001 * PI / 2.0)) - 12.7,
                2.5 * std::log10(2000000.0) - 12.7, 1e-9);
    moon_at(2451564.697);   // full Moon, 2000 January 21, 4:44 UT
    EXPECT_GT(moon_ephem.phase, 97.0);
    EXPECT_NEAR(moon_ephem.magnitude, -12.70, 0.02);
    moon_at(2451550.26);    // new Moon, 2000 January 6, 18:14 UT
    EXPECT_LT(moon_ephem.phase, 5.0);
    EXPECT_GT(moon_ephem.magnitude, -6.0);   // the thin crescent's end of the formula
}

TEST(AstroMoon, ParallaxGivesDistanceAndDiameter)
{
    double lon, lat, hp;
    compute_moon_position(36525.0, &lon, &lat, &hp);
    moon_at(2451545.0);
    EXPECT_NEAR(moon_ephem.distance, 6378.14 / std::sin(hp), 1e-6);
    EXPECT_NEAR(moon_ephem.diameter, 112410.432 * std::sin(hp), 1e-9);
    // The mean parallax 0.950724 deg: about 384 thousand km, 31 arc minutes.
    double mean_hp = 0.950724 * PI / 180.0;
    EXPECT_NEAR(6378.14 / std::sin(mean_hp), 384400.0, 500.0);
    EXPECT_NEAR(112410.432 * std::sin(mean_hp) / 60.0, 31.1, 0.1);
}

TEST(AstroMoon, LongitudeInRangeBefore1900)
{
    for (double d = -100000.0; d < 0.0; d += 123.45) {
        double lon, lat, hp;
        compute_moon_position(d, &lon, &lat, &hp);
        EXPECT_GE(lon, 0.0) << d;
        EXPECT_LT(lon, 2.0 * PI) << d;
        EXPECT_LT(std::fabs(lat), 5.4 * PI / 180.0);
    }
}

// The nutation and obliquity caches serve the ephemeris's two calls with
// one day number: the second computation uses the cached pair.
TEST(AstroMoon, UsesNutationCacheOfTheDay)
{
    moon_at(2451600.25);
    EXPECT_EQ(nutation_cache_day, 2451600.25 - 2415020.0);
}

// Against the apparent geocentric Moon (PyEphem) over 1950-2050, with UT
// as the theory's time.  The abridged theory is good to ~10" in
// longitude and ~3" in latitude; Delta T (32 to 70 s here) puts the Moon
// 0.55" a second behind, up to 40"; within 1.5 arc minutes.  The
// distance from the 30-term parallax series is within 100 km.
TEST(AstroMoon, ApparentPlaceWithinOneAndAHalfArcMinutes)
{
    auto rows = read_astro_fixture("moon_apparent.txt");
    ASSERT_GE(rows.size(), 100u);
    double worst = 0.0, worst_km = 0.0;
    for (const auto &r : rows) {
        moon_at(r[0]);
        double sep = separation_arcsec(moon_ephem.ra, moon_ephem.dec, r[1], r[2]);
        worst = std::fmax(worst, sep);
        worst_km = std::fmax(worst_km, std::fabs(moon_ephem.distance - r[3]));
        EXPECT_LT(sep, 90.0) << "jd " << r[0];
        EXPECT_LT(std::fabs(moon_ephem.distance - r[3]), 100.0) << "jd " << r[0];
    }
    std::printf("Moon: largest error %.2f arcsec, %.1f km\n", worst, worst_km);
}
