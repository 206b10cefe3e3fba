// Mean obliquity, nutation, ecliptic coordinates, elongation, parallax,
// and Kepler's equation of the epoch-1900 routines.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/ecliptic.h"
#include "astro/kepler.h"
#include "astro/nutation.h"
#include "astro_fixture.h"

namespace {

const double PI = 3.14159265358979323846;
const double ARCSEC = PI / 180.0 / 3600.0;

}  // namespace

// Against the IAU 1980 series (ERFA eraNut80, 106 terms) and mean
// obliquity (eraObl80), 1900-2100: the thirteen largest terms in
// longitude and nine in obliquity leave out terms of up to 0.01" each,
// within 0.5" in all.  The mean obliquity is Newcomb's (46.845" a century
// against the IAU's 46.815", and 0.04" apart at 2000): within 0.1".
TEST(AstroNutation, AgainstIau1980)
{
    auto rows = read_astro_fixture("nutation.txt");
    ASSERT_GE(rows.size(), 50u);
    double worst_psi = 0.0, worst_eps = 0.0, worst_obl = 0.0;
    for (const auto &r : rows) {
        double deps, dpsi, eps0;
        compute_nutation(r[0], &deps, &dpsi);
        compute_mean_obliquity(r[0], &eps0);
        worst_psi = std::fmax(worst_psi, std::fabs(dpsi / ARCSEC - r[1]));
        worst_eps = std::fmax(worst_eps, std::fabs(deps / ARCSEC - r[2]));
        worst_obl = std::fmax(worst_obl, std::fabs(eps0 / ARCSEC - r[3]));
        EXPECT_NEAR(dpsi / ARCSEC, r[1], 0.5) << r[0];
        EXPECT_NEAR(deps / ARCSEC, r[2], 0.5) << r[0];
        EXPECT_NEAR(eps0 / ARCSEC, r[3], 0.1) << r[0];
    }
    std::printf("nutation: largest error %.3f\" in longitude, %.3f\" in obliquity; "
                "mean obliquity %.4f\"\n", worst_psi, worst_eps, worst_obl);
}

TEST(AstroNutation, CachedOnTheExactDayNumber)
{
    double e1, l1, e2, l2;
    compute_nutation(12345.5, &e1, &l1);
    EXPECT_EQ(nutation_cache_day, 12345.5);
    // A poisoned cache shows that the same day number is not recomputed.
    nutation_cache_longitude = 99.0;
    compute_nutation(12345.5, &e2, &l2);
    EXPECT_EQ(l2, 99.0);
    EXPECT_EQ(e2, e1);
    compute_nutation(12345.75, &e2, &l2);
    EXPECT_EQ(nutation_cache_day, 12345.75);
    EXPECT_NE(l2, 99.0);
    compute_nutation(12345.5, &e2, &l2);
    EXPECT_EQ(l2, l1);
    EXPECT_EQ(e2, e1);
}

TEST(AstroEcliptic, RoundTripAndPoles)
{
    const double day = 36525.0;
    for (double ra = 0.1; ra < 2.0 * PI; ra += 0.7) {
        for (double dec = -1.5; dec <= 1.5; dec += 0.5) {
            double lon, lat, ra2, dec2;
            convert_ecliptic_equatorial(1, day, ra, dec, &lon, &lat);
            convert_ecliptic_equatorial(-1, day, lon, lat, &ra2, &dec2);
            EXPECT_NEAR(ra2, ra, 1e-12) << ra << " " << dec;
            EXPECT_NEAR(dec2, dec, 1e-12) << ra << " " << dec;
            // The named wrappers take their arguments in the other order.
            double lat3, lon3;
            equatorial_to_ecliptic(day, ra, dec, &lat3, &lon3);
            EXPECT_EQ(lat3, lat);
            EXPECT_EQ(lon3, lon);
            ecliptic_to_equatorial(day, lat, lon, &ra2, &dec2);
            EXPECT_NEAR(ra2, ra, 1e-12);
        }
    }
    // The ecliptic pole of date is at 18 h, 90 - eps; the celestial pole
    // converts finitely.
    double eps0, deps, dpsi;
    compute_mean_obliquity(day, &eps0);
    compute_nutation(day, &deps, &dpsi);
    double ra, dec;
    ecliptic_to_equatorial(day, PI / 2.0, 0.0, &ra, &dec);
    EXPECT_NEAR(dec, PI / 2.0 - (eps0 + deps), 1e-9);
    EXPECT_NEAR(ra, 1.5 * PI, 1e-6);
    double lon, lat;
    convert_ecliptic_equatorial(1, day, 0.0, PI / 2.0, &lon, &lat);
    EXPECT_TRUE(std::isfinite(lon) && std::isfinite(lat));
    EXPECT_NEAR(lat, PI / 2.0 - (eps0 + deps), 1e-9);
    EXPECT_GE(lon, 0.0);
    EXPECT_LT(lon, 2.0 * PI);
}

TEST(AstroEcliptic, SignedElongationAndReduction)
{
    double e;
    double sun = 1.0;
    compute_signed_elongation(sun - 10.0 * PI / 180.0, 0.0, sun, &e);
    EXPECT_NEAR(e, -10.0 * PI / 180.0, 1e-12);
    compute_signed_elongation(sun + 10.0 * PI / 180.0, 0.0, sun, &e);
    EXPECT_NEAR(e, 10.0 * PI / 180.0, 1e-12);
    compute_signed_elongation(sun + PI, 0.0, sun, &e);
    EXPECT_NEAR(e, PI, 1e-12);

    double a = 7.0;
    reduce_angle(&a, 2.0 * PI);
    EXPECT_NEAR(a, 7.0 - 2.0 * PI, 1e-15);
    a = -1e-18;
    reduce_angle(&a, 2.0 * PI);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 2.0 * PI);
}

TEST(AstroEcliptic, ParallaxCorrection)
{
    const double hp = 0.95 * PI / 180.0;
    double h, d;
    // An object on the meridian over the observer's geocentric zenith
    // keeps its place; one on the equator seen from the north moves south.
    correct_parallax(0.0, 0.0, 0.0, 0.0, hp, &h, &d);
    EXPECT_NEAR(h, 0.0, 1e-12);
    EXPECT_NEAR(d, 0.0, 1e-12);
    correct_parallax(0.0, 0.0, 50.0 * PI / 180.0, 0.0, hp, &h, &d);
    EXPECT_LT(d, -0.5 * PI / 180.0);
    EXPECT_GT(d, -0.95 * PI / 180.0);
    // West of the meridian the hour angle grows.
    correct_parallax(1.0, 0.0, 50.0 * PI / 180.0, 0.0, hp, &h, &d);
    EXPECT_GT(h, 1.0);
    EXPECT_LT(h, 1.0 + hp);
}

TEST(AstroKepler, EllipticAndHyperbolic)
{
    double v, ea;
    solve_kepler(1.0, 0.0, &v, &ea);
    EXPECT_DOUBLE_EQ(ea, 1.0);
    EXPECT_NEAR(v, 1.0, 1e-15);
    solve_kepler(7.0, 0.0, &v, &ea);   // reduced to 7 - 2 pi first
    EXPECT_NEAR(ea, 7.0 - 2.0 * PI, 1e-15);
    for (double e : {0.0167, 0.3, 0.7, 0.95, 0.99}) {
        for (double m = -3.0; m <= 3.0; m += 0.5) {
            EXPECT_EQ(solve_kepler(m, e, &v, &ea), 0);
            EXPECT_LT(std::fabs(ea - e * std::sin(ea) - m), 1e-6) << e << " " << m;
            // v and E on the same side, |v| >= |E| for an ellipse.
            EXPECT_GE(std::fabs(v) + 1e-12, std::fabs(ea));
        }
    }
    for (double e : {1.0, 1.5, 3.0}) {
        for (double m : {-3.0, -0.5, 0.2, 2.5}) {
            solve_kepler(m, e, &v, &ea);
            EXPECT_LT(std::fabs(e * std::sinh(ea) - ea - m), 1e-6) << e << " " << m;
        }
    }
    // Not a number goes through without a hang.
    solve_kepler(NAN, 0.5, &v, &ea);
    EXPECT_TRUE(std::isnan(ea));
}
