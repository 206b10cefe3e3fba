// Precession between equinoxes.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/precession.h"
#include "astro/units.h"
#include "astro_fixture.h"

namespace {

void to_j2000(double jd, double *ra_h, double *dec_deg)
{
    double dec = *dec_deg / RAD_TO_DEG;
    double ra_rad = *ra_h * 15.0 / RAD_TO_DEG;
    precess_to_j2000(jd, ra_h, &dec, &ra_rad);
    *dec_deg = dec * RAD_TO_DEG;
}

}  // namespace

TEST(AstroPrecession, J2000IsUnchangedAndWrapsAtZeroHours)
{
    double ra = 5.5, dec = 20.0;
    to_j2000(2451545.0, &ra, &dec);
    EXPECT_EQ(ra, 5.5);
    EXPECT_DOUBLE_EQ(dec, 20.0);
    // A later date: the position moves back in right ascension, below 0 h
    // it comes out just below 24 h.
    ra = 0.0001;
    dec = 0.0;
    to_j2000(2451545.0 + 3652.5, &ra, &dec);
    EXPECT_GT(ra, 23.99);
    EXPECT_LT(ra, 24.0);
    // And just below 24 h before 2000 comes out just above 0 h.
    ra = 23.9999;
    dec = 0.0;
    to_j2000(2451545.0 - 3652.5, &ra, &dec);
    EXPECT_GE(ra, 0.0);
    EXPECT_LT(ra, 0.01);
}

// Against the IAU 1976 precession matrix (ERFA eraPmat76) at dates from
// 1900 to 2100.  The theory's annual rates are Newcomb's: its m is 1.6"
// a century below the IAU 1976 value, which is most of the error away
// from the poles (up to 1.6" at a century from 2000), so 2" holds below 80
// degrees of declination.  Nearer the poles the mid-point method's own
// second-order error (growing as tan^2(dec)) takes over: 41" at -89.06
// degrees in this table; it is bounded at 60" there.  That this is the
// method and not our code is shown by the next test: the same formulas
// evaluated independently give the same places to 1e-5".
TEST(AstroPrecession, ToJ2000AgainstIau1976)
{
    auto rows = read_astro_fixture("precession.txt");
    ASSERT_GE(rows.size(), 100u);
    double worst = 0.0, worst_polar = 0.0;
    for (const auto &r : rows) {
        double ra = r[1], dec = r[2];
        to_j2000(r[0], &ra, &dec);
        double sep = separation_arcsec(ra, dec, r[3], r[4]);
        if (std::fabs(r[2]) < 80.0) {
            worst = std::fmax(worst, sep);
            EXPECT_LT(sep, 2.0) << "jd " << r[0] << " dec " << r[2];
        } else {
            worst_polar = std::fmax(worst_polar, sep);
            EXPECT_LT(sep, 60.0) << "jd " << r[0] << " dec " << r[2];
        }
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 24.0);
    }
    std::printf("precession to J2000: largest error %.3f\" below 80 deg, %.3f\" above\n", worst,
                worst_polar);
}

// The same rows through the mid-point formulas as the reference script
// evaluates them on its own (midpoint_to_j2000 in Python): our routine
// agrees to rounding wherever neither end lies within 10 degrees of a
// pole, so the error there is the method's; in the polar caps it is the
// rotation, and agrees with the matrix instead.
TEST(AstroPrecession, ToJ2000IsTheMidPointMethodAwayFromThePoles)
{
    auto rows = read_astro_fixture("precession_midpoint.txt");
    auto iau = read_astro_fixture("precession.txt");
    ASSERT_EQ(rows.size(), iau.size());
    double worst = 0.0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto &r = rows[k];
        ASSERT_EQ(r[0], iau[k][0]);
        double ra = r[1], dec = r[2];
        to_j2000(r[0], &ra, &dec);
        if (std::fabs(r[2]) >= 80.0 || std::fabs(r[4]) >= 80.0) {
            EXPECT_LT(separation_arcsec(ra, dec, iau[k][3], iau[k][4]), 0.01) << "jd " << r[0];
            continue;
        }
        double sep = separation_arcsec(ra, dec, r[3], r[4]);
        worst = std::fmax(worst, sep);
        EXPECT_LT(sep, 1e-5) << "jd " << r[0] << " dec " << r[2];
        // And the method's distance from the matrix is ours.
        double method = separation_arcsec(r[3], r[4], iau[k][3], iau[k][4]);
        double ours = separation_arcsec(ra, dec, iau[k][3], iau[k][4]);
        EXPECT_NEAR(ours, method, 1e-4);
    }
    std::printf("precession to J2000: within %.1e\" of the mid-point formulas\n", worst);
}

// The whole sky on a grid, the polar caps in detail (to 0.01 degrees from
// the poles), at dates from 1900 to 2199, to J2000 and to B1950, against
// the IAU 1976 matrix: no declination past a pole, the polar caps as the
// rotation gives them, the rest within the mid-point method's error (2.5"
// within a century of the target epoch, up to 27" at 79.5 degrees two and
// a half centuries away, B1950 from 2199).
TEST(AstroPrecession, WholeSkyAndPolarCapsAgainstIau1976)
{
    auto rows = read_astro_fixture("precession_polar.txt");
    ASSERT_GE(rows.size(), 1000u);
    double worst_cap = 0.0, worst[2] = {0.0, 0.0};
    for (const auto &r : rows) {
        for (int to_b1950 = 0; to_b1950 < 2; ++to_b1950) {
            double ra = r[1], dec = r[2] / RAD_TO_DEG, ra_rad = ra * 15.0 / RAD_TO_DEG;
            if (to_b1950)
                precess_to_b1950(r[0], &ra, &dec, &ra_rad);
            else
                precess_to_j2000(r[0], &ra, &dec, &ra_rad);
            const double dec_deg = dec * RAD_TO_DEG;
            const double want_ra = r[3 + 2 * to_b1950], want_dec = r[4 + 2 * to_b1950];
            const double sep = separation_arcsec(ra, dec_deg, want_ra, want_dec);
            SCOPED_TRACE(testing::Message() << (to_b1950 ? "B1950" : "J2000") << " jd " << r[0]
                                            << " ra " << r[1] << " dec " << r[2]);
            EXPECT_LE(std::fabs(dec_deg), 90.0);
            EXPECT_GE(ra, 0.0);
            EXPECT_LT(ra, 24.0);
            if (std::fabs(r[2]) >= 80.0 || std::fabs(want_dec) >= 80.0) {
                EXPECT_LT(sep, 0.01);
                worst_cap = std::fmax(worst_cap, sep);
            } else {
                const double target = to_b1950 ? 2433282.423 : 2451545.0;
                EXPECT_LT(sep, std::fabs(r[0] - target) <= 36525.0 ? 2.5 : 30.0);
                worst[to_b1950] = std::fmax(worst[to_b1950], sep);
            }
        }
    }
    std::printf("whole sky to J2000 %.2f\", to B1950 %.2f\"; polar caps %.4f\"\n", worst[0],
                worst[1], worst_cap);
}

// The two cases that once came out past the pole.
TEST(AstroPrecession, NoDeclinationPastAPole)
{
    const double cases[][3] = {{2460676.5, 12.0, 89.99}, {2524594.0, 12.0, 89.5},
                               {2460676.5, 0.0, -89.99}, {2524594.0, 0.0, -89.5}};
    for (const auto &c : cases) {
        double ra = c[1], dec = c[2];
        to_j2000(c[0], &ra, &dec);
        EXPECT_LE(std::fabs(dec), 90.0) << c[0] << " " << c[2];
        EXPECT_GT(std::fabs(dec), 89.0) << c[0] << " " << c[2];
    }
}

// B1950 back from the date, and the rigorous between-years routine, both
// against the same IAU 1976 rotation: the years' epochs differ from the
// precession matrix's by the 1950-based count, so compare each against
// the other over short and long intervals.
TEST(AstroPrecession, B1950AndBetweenYearsAgree)
{
    double ra = 10.0, dec_deg = 30.0;
    double dec = dec_deg / RAD_TO_DEG, ra_rad = ra * 15.0 / RAD_TO_DEG;
    double jd2000 = 2433282.423 + 50.0 * 365.2422;
    precess_to_b1950(jd2000, &ra, &dec, &ra_rad);
    double ra2 = 10.0, dec2 = 30.0;
    precess_between_years(1950, 2000, &ra2, &dec2);
    EXPECT_LT(separation_arcsec(ra, dec * RAD_TO_DEG, ra2, dec2), 2.0);
    // There and back again.
    precess_between_years(2000, 1950, &ra2, &dec2);
    EXPECT_LT(separation_arcsec(ra2, dec2, 10.0, 30.0), 1e-6);
    // Equal years leave it alone; a right ascension stays in [0, 24).
    ra2 = 23.99999;
    dec2 = -10.0;
    precess_between_years(2000, 2000, &ra2, &dec2);
    EXPECT_NEAR(ra2, 23.99999, 1e-9);
    precess_between_years(2100, 2000, &ra2, &dec2);
    EXPECT_GE(ra2, 0.0);
    EXPECT_LT(ra2, 24.0);
}

// The two mid-point routines are each other's inverse over the 50 years
// between B1950 and J2000 to the size of their second-order terms.
TEST(AstroPrecession, B1950ThenJ2000ReturnsNear)
{
    for (double ra0 : {0.5, 6.0, 13.0, 20.0}) {
        for (double dec0 : {-60.0, -20.0, 0.0, 35.0, 65.0}) {
            double ra = ra0, dec = dec0 / RAD_TO_DEG, ra_rad = ra * 15.0 / RAD_TO_DEG;
            precess_to_b1950(2451545.0, &ra, &dec, &ra_rad);
            ra_rad = ra * 15.0 / RAD_TO_DEG;
            precess_to_j2000(2433282.423, &ra, &dec, &ra_rad);
            EXPECT_LT(separation_arcsec(ra, dec * RAD_TO_DEG, ra0, dec0), 2.0) << ra0 << " " << dec0;
        }
    }
}
