// The database converter's integration of minor-planet orbits: the
// planet table against ERFA itself, elements to a state and back, and
// what becomes of a body that is carried, or comes too close to a planet.
// Built into the unit tests where Boost.Odeint is installed.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvldat/element_integration.h"

namespace {

constexpr double DEG = 180.0 / 3.14159265358979323846;

SOURCE_ELEMENTS ceres_2022()
{
    // kstars-data's Ceres, epoch MJD 59800 (2022-08-09.0).
    return {2459800.5,        334.3271698971151, 73.53162522557164, 80.2664361119415,
            10.58679512153367, 0.07863575691875528, 2.766619044655007};
}

PLANET record_of(const SOURCE_ELEMENTS &el)
{
    PLANET p;
    std::memset(&p, 0, sizeof p);
    p.number = 1;
    std::strcpy(p.name, "Test");
    p.h_mag = 3.3f;
    p.slope_g = 0.12f;
    EXPECT_EQ(make_planet_record(1, "Test", 3.3, 0.12, el.epoch_jd, el.mean_anomaly,
                                 el.arg_perihelion, el.node, el.inclination, el.e, el.a, 0.0, &p),
              0);
    return p;
}

}  // namespace

// Between the tabulated days the planets are interpolated: against ERFA
// called at the instant, within 2e-8 AU for Mercury and 1e-9 AU for the
// others (a planet's pull would not notice 1e-6 AU).
TEST(ElementIntegration, PlanetTableFollowsErfaBetweenItsDays)
{
    PLANET_TABLE table;
    ASSERT_EQ(build_planet_table(2459800.5, 2461400.5, &table), 0);
    const double eps = 84381.448 / 3600.0 / DEG;
    double worst[8] = {0};
    for (double jd = 2459801.13; jd < 2461400.0; jd += 13.37) {
        for (int k = 0; k < 8; ++k) {
            double pv[2][3], pvb[2][3];
            if (k == 2)
                ASSERT_GE(eraEpv00(jd, 0.0, pv, pvb), 0);
            else
                ASSERT_GE(eraPlan94(jd, 0.0, k + 1, pv), 0);
            const double want[3] = {pv[0][0], pv[0][1] * std::cos(eps) + pv[0][2] * std::sin(eps),
                                    -pv[0][1] * std::sin(eps) + pv[0][2] * std::cos(eps)};
            double got[3];
            planet_position(table, k, jd, got);
            const double d = std::sqrt((got[0] - want[0]) * (got[0] - want[0]) +
                                       (got[1] - want[1]) * (got[1] - want[1]) +
                                       (got[2] - want[2]) * (got[2] - want[2]));
            worst[k] = std::fmax(worst[k], d);
        }
    }
    std::printf("largest interpolation error (AU): Mercury %.1e Venus %.1e Earth %.1e Mars %.1e "
                "Jupiter %.1e Saturn %.1e\n", worst[0], worst[1], worst[2], worst[3], worst[4],
                worst[5]);
    EXPECT_LT(worst[0], 2e-8);
    for (int k = 1; k < 8; ++k)
        EXPECT_LT(worst[k], 1e-9) << k;
}

// Elements to a heliocentric state and back through the converter's own
// osculating-element routine, for round, eccentric and steep orbits.
TEST(ElementIntegration, ElementsToAStateAndBack)
{
    const SOURCE_ELEMENTS cases[] = {
        ceres_2022(),
        {2459800.5, 300.0, 10.0, 200.0, 45.0, 0.53, 2.66},    // Ganymed-like
        {2459800.5, 358.0, 311.0, 144.0, 11.9, 0.85, 506.0},  // Sedna-like
        {2459800.5, 1.0, 120.0, 10.0, 160.0, 0.97, 8.0},      // retrograde, near-parabolic
    };
    for (const SOURCE_ELEMENTS &el : cases) {
        SCOPED_TRACE(el.e);
        double r[3], v[3];
        state_from_elements(el, r, v);
        PLANET p;
        std::memset(&p, 0, sizeof p);
        ASSERT_EQ(record_from_state(r, v, 0.01720209895 * 0.01720209895, el.epoch_jd, &p), 0);
        EXPECT_NEAR(p.semi_major_axis, el.a, 1e-6 * el.a);
        EXPECT_NEAR(p.eccentricity, el.e, 1e-6);
        EXPECT_NEAR(p.inclination, el.inclination, 1e-4);
        EXPECT_NEAR(std::remainder(p.asc_node - el.node, 360.0), 0.0, 1e-4);
        EXPECT_NEAR(std::remainder(p.arg_perihelion - el.arg_perihelion, 360.0), 0.0, 1e-4);
        // The record's mean anomaly belongs to the noon before the epoch.
        const double m = el.mean_anomaly - 0.5 * p.daily_motion;
        EXPECT_NEAR(std::remainder(p.mean_anomaly - m, 360.0), 0.0, 1e-3);
    }
}

// A carried body passes the step-halving check, keeps its number, name,
// H and G, and has its elements at the new epoch; carried to its own
// epoch it keeps its orbit.
TEST(ElementIntegration, CarriedBodyGetsElementsOfTheEpoch)
{
    const SOURCE_ELEMENTS el = ceres_2022();
    PLANET_TABLE table;
    ASSERT_EQ(build_planet_table(el.epoch_jd, 2461400.5, &table), 0);
    PLANET p = record_of(el);
    const CARRY_REPORT report = carry_elements(table, el, 2461400.5, &p);
    EXPECT_EQ(report.result, CARRIED);
    EXPECT_LE(report.check_arcsec, STEP_CHECK_ARCSEC);
    EXPECT_GT(report.steps, 10);
    EXPECT_EQ(p.number, 1);
    EXPECT_STREQ(p.name, "Test");
    EXPECT_FLOAT_EQ(p.h_mag, 3.3f);
    EXPECT_FLOAT_EQ(p.slope_g, 0.12f);
    EXPECT_EQ(p.epoch, 2461400);
    // Jupiter moves Ceres' axis by some 1e-3 AU over four years, not more.
    EXPECT_NEAR(p.semi_major_axis, el.a, 0.01);
    EXPECT_GT(std::fabs(p.semi_major_axis - el.a), 1e-6);

    PLANET same = record_of(el);
    const PLANET before = same;
    EXPECT_EQ(carry_elements(table, el, el.epoch_jd, &same).result, CARRIED);
    EXPECT_NEAR(same.semi_major_axis, before.semi_major_axis, 1e-6);
    EXPECT_NEAR(same.eccentricity, before.eccentricity, 1e-6);
    EXPECT_NEAR(std::remainder(same.mean_anomaly - before.mean_anomaly, 360.0), 0.0, 1e-4);
}

// A body that comes within CLOSE_APPROACH_AU of a planet is not carried:
// its record keeps the source elements.  Here one starts 0.005 AU from
// the Earth, moving with it.
TEST(ElementIntegration, CloseApproachKeepsTheSourceElements)
{
    const double jd = 2459800.5;
    PLANET_TABLE table;
    ASSERT_EQ(build_planet_table(jd, jd + 60.0, &table), 0);
    double pvh[2][3], pvb[2][3];
    ASSERT_GE(eraEpv00(jd, 0.0, pvh, pvb), 0);
    const double eps = 84381.448 / 3600.0 / DEG;
    double r[3], v[3];
    for (int k = 0; k < 2; ++k) {
        double *out = k == 0 ? r : v;
        out[0] = pvh[k][0];
        out[1] = pvh[k][1] * std::cos(eps) + pvh[k][2] * std::sin(eps);
        out[2] = -pvh[k][1] * std::sin(eps) + pvh[k][2] * std::cos(eps);
    }
    r[2] += 0.005;
    PLANET p;
    std::memset(&p, 0, sizeof p);
    ASSERT_EQ(record_from_state(r, v, 0.01720209895 * 0.01720209895, jd, &p), 0);
    const SOURCE_ELEMENTS el = {jd,
                                p.mean_anomaly + 0.5 * p.daily_motion,
                                p.arg_perihelion,
                                p.asc_node,
                                p.inclination,
                                p.eccentricity,
                                p.semi_major_axis};
    PLANET record = record_of(el);
    const PLANET before = record;
    EXPECT_EQ(carry_elements(table, el, jd + 60.0, &record).result, CLOSE_APPROACH);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}
