// The chart's Sun and the Sun theory.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/kepler.h"
#include "astro/sun.h"
#include "astro/sun_chart.h"
#include "astro/texts.h"
#include "astro/units.h"
#include "astro_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

struct CHART_SUN {
    double ra, dec, eot, nut_lon, nut_obl, true_obl;
};

CHART_SUN chart_sun(double jd)
{
    CHART_SUN s;
    compute_sun_equatorial(jd, &s.ra, &s.dec, &s.eot, &s.nut_lon, &s.nut_obl, &s.true_obl);
    return s;
}

}  // namespace

TEST(AstroSunChart, Examples)
{
    CHART_SUN s = chart_sun(2451545.0);
    EXPECT_NEAR(s.ra, 18.75, 0.005);
    EXPECT_NEAR(s.dec, -23.03, 0.005);
    // T = 0: the mean obliquity is the constant term.
    s = chart_sun(2415020.0);
    EXPECT_NEAR(s.true_obl - s.nut_obl, 23.452294, 1e-7);
    EXPECT_NEAR(s.nut_obl, 0.0025583333 * std::cos(259.183275 / RAD_TO_DEG), 1e-12);
    EXPECT_NEAR(s.nut_lon, -0.0047872222 * std::sin(259.183275 / RAD_TO_DEG), 1e-12);
    // The equation of time stays within its yearly range (about +-16 min).
    for (double jd = 2451545.0; jd < 2451545.0 + 366.0; jd += 5.0)
        EXPECT_LT(std::fabs(chart_sun(jd).eot), 0.3) << jd;
}

// At the March equinox (2000 March 20, 7:35 UT) the right ascension
// passes from just below 24 h to just above 0 h.
TEST(AstroSunChart, MarchEquinoxWrapsRightAscension)
{
    double equinox = 2451623.816;
    CHART_SUN before = chart_sun(equinox - 0.5);
    CHART_SUN after = chart_sun(equinox + 0.5);
    EXPECT_GT(before.ra, 23.9);
    EXPECT_LT(before.ra, 24.0);
    EXPECT_GE(after.ra, 0.0);
    EXPECT_LT(after.ra, 0.1);
    EXPECT_LT(before.dec, 0.0);
    EXPECT_GT(after.dec, 0.0);
}

// Against the apparent place (PyEphem, true equinox of date), 1900-2100.
// The theory is an unperturbed ellipse (up to ~30" off in longitude),
// applies no aberration (20.5") and takes UT as its time (Delta T moves
// the Sun 0.04" a second); within 1 arc minute.
TEST(AstroSunChart, ApparentPlaceWithinOneArcMinute)
{
    auto rows = read_astro_fixture("sun_apparent.txt");
    ASSERT_GE(rows.size(), 100u);
    double worst = 0.0;
    for (const auto &r : rows) {
        CHART_SUN s = chart_sun(r[0]);
        double sep = separation_arcsec(s.ra, s.dec, r[1], r[2]);
        worst = std::fmax(worst, sep);
        EXPECT_LT(sep, 60.0) << "jd " << r[0];
        EXPECT_GE(s.ra, 0.0);
        EXPECT_LT(s.ra, 24.0);
    }
    std::printf("chart Sun: largest error %.2f arcsec\n", worst);
}

// Before 1900 the mean anomaly is negative and not reduced: the right
// ascension must still come out in [0, 24) (read literally it is whole
// turns below 0, -944 h in 1858), and the place as good as after 1900
// (the theory's rates lose a few arc seconds a century).
TEST(AstroSunChart, BeforeNineteenHundredTheRightAscensionStaysInOneTurn)
{
    auto rows = read_astro_fixture("sun_apparent_1800s.txt");
    ASSERT_GE(rows.size(), 40u);
    double worst = 0.0;
    for (const auto &r : rows) {
        CHART_SUN s = chart_sun(r[0]);
        EXPECT_GE(s.ra, 0.0) << "jd " << r[0];
        EXPECT_LT(s.ra, 24.0) << "jd " << r[0];
        double sep = separation_arcsec(s.ra, s.dec, r[1], r[2]);
        worst = std::fmax(worst, sep);
        EXPECT_LT(sep, 60.0) << "jd " << r[0];
    }
    std::printf("chart Sun 1800-1900: largest error %.2f arcsec\n", worst);
    for (double jd : {2.0, 1000000.5, 2299160.5}) {
        CHART_SUN s = chart_sun(jd);
        EXPECT_GE(s.ra, 0.0) << jd;
        EXPECT_LT(s.ra, 24.0) << jd;
    }
}

TEST(AstroSunChart, SiderealTimeAtZeroHours)
{
    EXPECT_NEAR(greenwich_sidereal_time_0h(2451544.5), 6.6645, 0.0005);
    EXPECT_NEAR(local_sidereal_time(1, 1, 2000, 0.0, 0.0), 6.6645, 0.0005);
    EXPECT_NEAR(local_sidereal_time(1, 1, 2000, 6.0, 15.0), 6.6645 + 6.0 * 1.002737908 - 1.0, 0.0005);
    // Before 1900 the fraction keeps its sign.
    EXPECT_LT(greenwich_sidereal_time_0h(2415020.0 - 3652.5), 0.0);
}

TEST(AstroSunChart, RiseSetAndHorizon)
{
    char out[ASTRO_TEXT_SIZE];
    // Circumpolar and never rising.
    EXPECT_EQ(compute_rise_time_at(2451545.0, 6.0, 80.0, out, 50.0, 0.0), 99.0);
    EXPECT_STREQ(out, "none ");
    EXPECT_EQ(compute_set_time_at(2451545.0, 6.0, -60.0, out, 50.0, 0.0), 99.0);
    EXPECT_STREQ(out, "none ");
    // On the equator at latitude 0 an object is up for 12 sidereal hours.
    double rise = compute_rise_time_at(2451544.5, 12.0, 0.0, out, 0.0, 0.0);
    char rise_text[ASTRO_TEXT_SIZE];
    format_hours_minutes(rise_text, rise);
    EXPECT_STREQ(out, rise_text);
    double set = compute_set_time_at(2451544.5, 12.0, 0.0, out, 0.0, 0.0);
    EXPECT_NEAR(std::remainder(set - rise, 24.0), 12.0 * 0.99727, 1e-9);

    // At transit an object of declination 20 seen from latitude 50 stands
    // 60 degrees high, due south (azimuth counted from the south).
    double jd = 2451545.0;   // 12h UT
    double lst = local_sidereal_time(1, 1, 2000, 12.0, 10.0);
    double az, alt;
    equatorial_to_horizontal_at(jd, &az, &alt, lst, 20.0 / RAD_TO_DEG, 50.0, 10.0);
    EXPECT_NEAR(alt, 60.0, 1e-6);
    EXPECT_NEAR(std::fmin(az, 360.0 - az), 0.0, 1e-3);
    // Three hours later it is lower and to the west.
    equatorial_to_horizontal_at(jd, &az, &alt, lst - 3.0, 20.0 / RAD_TO_DEG, 50.0, 10.0);
    EXPECT_LT(alt, 60.0);
    EXPECT_GT(az, 0.0);
    EXPECT_LT(az, 180.0);
}

TEST(AstroSunTheory, Examples)
{
    double lon, dist;
    compute_sun_ecliptic(36525.0, &lon, &dist);
    EXPECT_NEAR(lon * 180.0 / PI, 280.38, 0.005);
    EXPECT_NEAR(dist, 0.98332, 0.00001);
    // d = 0: the unperturbed distance of M = 358.47583, e = 0.016751, and
    // periodic terms of at most 0.0000775.
    compute_sun_ecliptic(0.0, &lon, &dist);
    double v, ea;
    solve_kepler(358.47583 * PI / 180.0, 0.016751, &v, &ea);
    EXPECT_LE(std::fabs(dist - 1.0000002 * (1.0 - 0.016751 * std::cos(ea))), 0.0000775);
    double expected_lon = v + (279.69668 - 358.47583) * PI / 180.0;
    expected_lon -= 2.0 * PI * std::floor(expected_lon / (2.0 * PI));
    EXPECT_NEAR(lon, expected_lon, 0.01 * PI / 180.0);   // the five terms: at most 0.00825 deg
    double m;
    compute_sun_mean_anomaly(0.0, &m);
    EXPECT_DOUBLE_EQ(m, 358.47583 * PI / 180.0);
}

TEST(AstroSunTheory, LongitudeInRangeBefore1900)
{
    for (double d = -200000.0; d < 80000.0; d += 777.7) {
        double lon, dist;
        compute_sun_ecliptic(d, &lon, &dist);
        EXPECT_GE(lon, 0.0) << d;
        EXPECT_LT(lon, 2.0 * PI) << d;
        EXPECT_GT(dist, 0.98);
        EXPECT_LT(dist, 1.02);
    }
}

// Against ERFA's Earth (the Sun's geometric place, mean ecliptic and
// equinox of date), 1900-2100.  The five perturbations of the distance
// leave it within 0.00003 AU; the longitude (Newcomb's elements with five
// terms, UT as the time) stays within 30".
TEST(AstroSunTheory, AgainstReference)
{
    auto rows = read_astro_fixture("sun_theory.txt");
    ASSERT_GE(rows.size(), 100u);
    double worst_lon = 0.0, worst_r = 0.0;
    for (const auto &r : rows) {
        double lon, dist;
        compute_sun_ecliptic(r[0] - 2415020.0, &lon, &dist);
        double dlon = std::remainder(lon * 180.0 / PI - r[1], 360.0) * 3600.0;
        worst_lon = std::fmax(worst_lon, std::fabs(dlon));
        worst_r = std::fmax(worst_r, std::fabs(dist - r[2]));
        EXPECT_LT(std::fabs(dist - r[2]), 0.00003) << "jd " << r[0];
        EXPECT_LT(std::fabs(dlon), 30.0) << "jd " << r[0];
    }
    std::printf("Sun theory: largest error %.2f arcsec, %.7f AU\n", worst_lon, worst_r);
}
