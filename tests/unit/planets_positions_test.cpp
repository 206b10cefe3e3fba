// Places and magnitudes of the store's objects, against PyEphem, and
// the brightness levels, sky cells and perihelion steps.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "astro/orbit.h"
#include "astro/units.h"
#include "astro_fixture.h"
#include "planets_test_util.h"

namespace {

struct REFERENCE_ROW {
    char kind;
    int id;
    PLANET record;
    double load_jd;   // 'D' rows: the records are made at this date
    double jd, ra, dec;
};

std::vector<REFERENCE_ROW> read_reference()
{
    std::vector<REFERENCE_ROW> rows;
    for (const std::string &line : fixture_data_lines("planets_reference.txt")) {
        std::istringstream s(line);
        REFERENCE_ROW r;
        std::memset(&r.record, 0, sizeof r.record);
        s >> r.kind >> r.id;
        if (r.kind == 'M' || r.kind == 'S') {
            double m, w, node, inc, e, n, a, tperi = 0;
            s >> r.record.epoch >> m >> w >> node >> inc >> e >> n >> a;
            if (r.kind == 'S')
                s >> tperi;
            PLANET &p = r.record;
            p.number = r.kind == 'M' ? r.id : 0;
            set_reference_orbit(p, m, w, node, inc, e, n, a);
            p.h_mag = 10.0f;
            p.log_r_factor = 1.0f;
            // Through the loader's own rule for the time of perihelion.
            p.t_perihelion = r.kind == 'S' ? (float)tperi : (float)derived_perihelion_jd(&p);
            as_stored_record(p);
        }
        r.load_jd = 0.0;
        if (r.kind == 'D')
            s >> r.load_jd;
        s >> r.jd >> r.ra >> r.dec;
        if (s)
            rows.push_back(r);
    }
    return rows;
}

class PlanetPositionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        reset_run_state();
        clear_planet_store();
    }
};

}  // namespace

// The minor planets: the theory has no light time, aberration or Delta T
// and its Earth is the unperturbed 1900 solar ellipse (about 30" in
// direction); PyEphem's astrometric place includes light time (10 to 20
// arc seconds for a main-belt object).  Hence a median below 30" and no
// object above 90".
TEST_F(PlanetPositionsTest, MinorPlanetsAgreeWithPyEphem)
{
    std::vector<double> seps;
    for (const REFERENCE_ROW &r : read_reference()) {
        if (r.kind != 'M')
            continue;
        planets[8] = r.record;
        planet_count = 9;
        ASSERT_EQ(compute_planet_position(8, r.jd), 0);
        double sep = separation_arcsec(planet_positions[8].ra, planet_positions[8].dec, r.ra, r.dec);
        EXPECT_LT(sep, 90.0) << "number " << r.id << " at JD " << r.jd;
        seps.push_back(sep);
    }
    ASSERT_GE(seps.size(), 36u);
    std::sort(seps.begin(), seps.end());
    double median = seps[seps.size() / 2];
    EXPECT_LT(median, 30.0);
    std::printf("minor planets: %zu places, median %.1f\", largest %.1f\"\n", seps.size(), median,
                seps.back());
}

namespace {

// Mercury to Jupiter against the reference rows of one kind, each row's
// records made by make_records; the largest separations into worst.
template <typename MAKE>
void check_inner_planets(char kind, const double limit[4], double worst[4], MAKE make_records)
{
    for (const REFERENCE_ROW &r : read_reference()) {
        if (r.kind != kind)
            continue;
        make_records(r);
        planet_count = 8;
        ASSERT_EQ(compute_planet_position(r.id, r.jd), 0);
        double sep = separation_arcsec(planet_positions[r.id].ra, planet_positions[r.id].dec, r.ra,
                                       r.dec);
        EXPECT_LT(sep, limit[r.id]) << MAJOR_PLANET_NAMES[r.id] << " at JD " << r.jd;
        worst[r.id] = std::max(worst[r.id], sep);
    }
}

}  // namespace

// Mercury to Jupiter from the mean elements of the date (no
// perturbations): within 5' for the inner planets, 30' for Jupiter, whose
// mean elements leave out the great inequality with Saturn.
TEST_F(PlanetPositionsTest, InnerPlanetsFromMeanElementsAgreeWithPyEphem)
{
    double worst[4] = {0, 0, 0, 0};
    const double limit[4] = {300, 300, 300, 1800};
    check_inner_planets('P', limit, worst,
                        [](const REFERENCE_ROW &r) { update_major_planet_records(r.jd); });
    std::printf("largest: Mercury %.0f\" Venus %.0f\" Mars %.0f\" Jupiter %.0f\"\n", worst[0],
                worst[1], worst[2], worst[3]);
}

// Mercury to Jupiter from records made once and kept: the records hold
// J2000 elements, so their motion must be that of the mean longitude
// without the general precession, or precession enters twice (about 50"
// a year in longitude).  Made at JD 2459800 and computed up to thirty
// years either side: within the mean elements' own accuracy.
TEST_F(PlanetPositionsTest, InnerPlanetRecordsHoldFarFromTheirLoadDate)
{
    double worst[4] = {0, 0, 0, 0};
    const double limit[4] = {120, 120, 900, 1200};
    check_inner_planets('D', limit, worst, [](const REFERENCE_ROW &r) {
        make_major_planet_record(r.id, r.load_jd, &planets[r.id]);
    });
    EXPECT_GT(worst[0], 0.0);   // the rows were there
    std::printf("made at JD 2459800, 1990-2050, largest: Mercury %.0f\" Venus %.0f\" Mars %.0f\" "
                "Jupiter %.0f\"\n",
                worst[0], worst[1], worst[2], worst[3]);
}

// Saturn to Pluto from the database's stored elements (Saturn to Neptune
// osculating at the file's epoch with the mean motion fitted over ten
// years, Pluto's from a J2000 mean set): two-body motion leaves out the
// periodic perturbations, within 10' over five years either side.
TEST_F(PlanetPositionsTest, OuterPlanetsFromStoredElementsAgreeWithPyEphem)
{
    double worst[8] = {0};
    for (const REFERENCE_ROW &r : read_reference()) {
        if (r.kind != 'S')
            continue;
        planets[r.id] = r.record;
        planet_count = 8;
        ASSERT_EQ(compute_planet_position(r.id, r.jd), 0);
        double sep = separation_arcsec(planet_positions[r.id].ra, planet_positions[r.id].dec, r.ra,
                                       r.dec);
        EXPECT_LT(sep, 600.0) << MAJOR_PLANET_NAMES[r.id] << " at JD " << r.jd;
        worst[r.id] = std::max(worst[r.id], sep);
    }
    std::printf("largest: Saturn %.0f\" Uranus %.0f\" Neptune %.0f\" Pluto %.0f\"\n", worst[4],
                worst[5], worst[6], worst[7]);
}

namespace {

// x of the geocentric vector of date of a slot at jd, as the engine forms
// it: 0 where the right ascension of date is 6 h or 18 h.
double geocentric_x_of_date(int slot, double jd)
{
    double xe, ye, ze, re, obliquity, ecc, elongation;
    compute_earth_position(jd, &xe, &ye, &ze, &re, &obliquity, &ecc, &elongation);
    double h, m, node, w, i, e, n, a, k, epoch, period, tp;
    get_planet_elements(slot, &h, &m, &node, &w, &i, &e, &n, &a, &k, &epoch, &period, &tp);
    find_next_perihelion(slot, jd, &tp);
    double x, y, z, r;
    compute_planet_heliocentric(jd, &x, &y, &z, &r, n, a, i, node, w, tp, obliquity, e);
    return x - xe;
}

}  // namespace

// (2158) Tietjen from its record of the shipped database, through 18 h
// of date on 1976 March 2 (JD 2442806.59996, where the place was once
// 37' off): over a thousandth of a day in steps of 1e-6 the declination
// stays on a smooth curve, and what the all-objects pass and the
// one-object routine store there lies on it too.
TEST_F(PlanetPositionsTest, DeclinationStaysSmoothThroughEighteenHoursOfDate)
{
    PLANET p;
    std::memset(&p, 0, sizeof p);
    p.number = 2158;
    std::snprintf(p.name, sizeof p.name, "Tietjen");
    p.epoch = 2461400;
    set_reference_orbit(p, 145.06161499023438, 101.44872283935547, 187.22283935546875,
                        1.5860869884490967, 0.17936019599437714, 0.1832551807165146,
                        3.069718360900879);
    p.h_mag = 11.86f;
    p.slope_g = 0.15f;
    p.log_r_factor = 1.0f;
    p.t_perihelion = (float)derived_perihelion_jd(&p);
    as_stored_record(p);
    planets[8] = p;
    planet_count = 9;

    const double first = 2442806.5995, step = 1e-6, crossing = 2442806.59996;
    const int steps = 1000;
    ASSERT_LT(geocentric_x_of_date(8, first) * geocentric_x_of_date(8, first + steps * step), 0.0)
        << "the sweep no longer crosses 18 h of date";
    std::vector<double> dec;
    for (int k = 0; k <= steps; ++k) {
        GEOCENTRIC_PLACE place;
        ASSERT_EQ(compute_geocentric_place(8, first + k * step, &place), 0);
        dec.push_back(place.dec_degrees);
    }
    for (int k = 1; k < steps; ++k)
        EXPECT_LT(std::fabs(dec[k] - 0.5 * (dec[k - 1] + dec[k + 1])) * 3600.0, 1e-4)
            << "jd " << first + k * step << " dec " << dec[k];
    // The declination moves by about 0.02" over the sweep.
    const double smooth = dec[0] + (dec[steps] - dec[0]) * (crossing - first) / (steps * step);
    EXPECT_LT(std::fabs(dec[steps] - dec[0]) * 3600.0, 0.1);
    compute_all_planet_positions(crossing);
    EXPECT_NEAR(planet_positions[8].dec, smooth, 0.01 / 3600.0) << "all-objects pass";
    ASSERT_EQ(compute_planet_position(8, crossing), 0);
    EXPECT_NEAR(planet_positions[8].dec, smooth, 0.01 / 3600.0) << "one-object routine";
}

// The state before anything has loaded.  The check runs in a process of
// its own, started afresh from the test binary ("threadsafe" death-test
// style), so the tests run before it in this process do not matter.
TEST(PlanetStoreStart, EmptyWithNoUserSlots)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int faults = 0;
            if (planet_count != 0) {
                std::fprintf(stderr, "planet_count %d\n", planet_count);
                ++faults;
            }
            for (int i = 0; i < MAX_PLANET_SLOTS && faults < 10; ++i)
                if (planet_positions[i].user_slot != -1) {
                    std::fprintf(stderr, "user_slot of slot %d: %d\n", i,
                                 (int)planet_positions[i].user_slot);
                    ++faults;
                }
            for (int k = 0; k < MAX_SELECTED_PLANETS && faults < 20; ++k)
                if (selected_planets[k] != -1) {
                    std::fprintf(stderr, "selected_planets[%d]: %d\n", k, selected_planets[k]);
                    ++faults;
                }
            std::exit(faults == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PlanetLevels, BothRulesOnATableOfMagnitudes)
{
    struct {
        double magnitude;
        int all_objects, one_object;
    } cases[] = {
        {14.0, 36, 36}, {14.6, 35, 34}, {16.0, 35, 33}, {8.5, 47, 47},  {2.0, 47, 47},
        {13.9, 36, 36}, {14.5, 35, 35}, {0.0, 47, 47},  {30.0, 35, 33}, {NAN, 35, 33},
        {INFINITY, 35, 33}, {-INFINITY, 47, 47}, {-1e300, 47, 47}, {1e300, 35, 33},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.magnitude);
        EXPECT_EQ(all_objects_level(c.magnitude), c.all_objects);
        EXPECT_EQ(one_object_level(c.magnitude), c.one_object);
    }
}

TEST(PlanetLevels, SkyCellsStayInsideTheTable)
{
    struct {
        double ra, dec;
        int cell;
    } cases[] = {
        {23.99, -0.5, 215}, {0.5, 0.5, 216},   {0.0, -90.0, 0},      {23.99, 89.99, 431},
        {0.0, 90.0, 408},   {24.0, 0.0, 239},  {-0.01, 0.0, 216},    {12.3, 45.0, 12 + 24 * 13},
        {NAN, 0.0, NO_SKY_CELL}, {1.0, INFINITY, NO_SKY_CELL}, {1e30, -1e30, 23},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ra);
        EXPECT_EQ(sky_cell_of(c.ra, c.dec), c.cell);
    }
}

TEST(PlanetPerihelion, NextPassageIsFoundWithoutLoopingOnAnyMotion)
{
    clear_planet_store();
    PLANET p = test_planet(1, "Ceres", 3.3f);
    set_planet_perihelion(&p, 2450000.0);
    p.daily_motion = 0.2f;   // 1800-day period
    planets[8] = p;
    double t;
    find_next_perihelion(8, 2449000.0, &t);
    EXPECT_EQ(t, 2450000.0);   // already after jd
    find_next_perihelion(8, 2450000.0, &t);
    EXPECT_EQ(t, 2450000.0);
    find_next_perihelion(8, 2450001.0, &t);
    EXPECT_NEAR(t, 2450000.0 + 360.0 / 0.2f, 1e-6);
    find_next_perihelion(8, 2450000.0 + 3 * 360.0 / 0.2f + 0.5, &t);
    EXPECT_NEAR(t, 2450000.0 + 4 * 360.0 / 0.2f, 1e-6);
    const float motions[] = {0.0f, -0.3f, NAN, 1e-30f};
    for (float n : motions) {
        planets[8].daily_motion = n;
        double period = find_next_perihelion(8, 2460000.0, &t);   // ends at once
        EXPECT_TRUE(t == 2450000.0 || t >= 2460000.0);
        EXPECT_EQ(period, p.period);
    }
}

TEST_F(PlanetPositionsTest, AllObjectsPassFillsLevelsAndLeavesUnusedSlots)
{
    for (int i = 0; i < 8; ++i)
        make_major_planet_record(i, 2459800.0, &planets[i]);
    planets[8] = test_planet(1, "Ceres", 3.3f);
    planets[9] = test_planet(2, "Faint", 30.0f);
    planets[10] = test_planet(3, "Hyperbola", 10.0f);
    planets[10].eccentricity = 1.5f;
    planets[11] = test_planet(4, "NoNumbers", 10.0f);
    planets[11].semi_major_axis = NAN;
    planet_count = 12;
    planet_levels[12] = 99;
    compute_all_planet_positions(2459900.5);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(planet_levels[slot], 10) << slot;
    EXPECT_GE(planet_levels[8], 35);
    EXPECT_EQ(planet_levels[9], 35);
    EXPECT_EQ(planet_levels[12], 0);   // beyond planet_count
    // No place for an orbit the engine cannot solve: no level, no cell.
    for (int slot : {10, 11}) {
        EXPECT_EQ(planet_levels[slot], 0);
        EXPECT_EQ(planet_positions[slot].zone, NO_SKY_CELL);
        EXPECT_FALSE(std::isnan(planet_positions[slot].ra));
    }
    const PLANET_POS &c = planet_positions[8];
    EXPECT_EQ(c.zone, sky_cell_of(c.ra, c.dec));
    EXPECT_GE(c.phase_pct, 90);
    EXPECT_NEAR(c.ra_next, c.ra, 0.05);   // a day's motion
    EXPECT_NE(c.ra_next, c.ra);
    EXPECT_STREQ(julian_date_line_text, "JD 2459900.50  Thu 17 Nov 22  0:00 epoc 2000");
}

// A time of perihelion that is no number (a damaged record, a user's
// edit) gives no place in either computation, never a place made of
// whatever the unpacking left.
TEST_F(PlanetPositionsTest, PerihelionThatIsNoNumberGivesNoPlace)
{
    for (double t : {(double)NAN, (double)INFINITY, -(double)INFINITY}) {
        SCOPED_TRACE(t);
        planets[8] = test_planet(1, "Ceres", 3.3f);
        planets[8].perihelion_jd = t;
        planet_count = 9;
        compute_all_planet_positions(2459900.5);
        EXPECT_EQ(planet_levels[8], LEVEL_NONE);
        EXPECT_EQ(planet_positions[8].zone, NO_SKY_CELL);
        EXPECT_EQ(planet_positions[8].magnitude, 0.0f);
        EXPECT_EQ(planet_positions[8].ra_next, 0.0f);
        ASSERT_EQ(compute_planet_position(8, 2459900.5), 0);
        EXPECT_EQ(planet_levels[8], LEVEL_NONE);
        EXPECT_FALSE(std::isnan(planet_positions[8].ra));
    }
}

TEST_F(PlanetPositionsTest, TheTwoMagnitudeRulesAndTheOneObjectPass)
{
    planets[8] = test_planet(1, "Ceres", 3.3f);
    planet_count = 9;
    const double jd = 2459900.5;
    compute_all_planet_positions(jd);
    PLANET_POS all = planet_positions[8];
    ASSERT_EQ(compute_planet_position(8, jd + 10), 0);
    PLANET_POS one = planet_positions[8];
    // Zone, phase and next-day place are those of the all-objects pass.
    EXPECT_EQ(one.zone, all.zone);
    EXPECT_EQ(one.phase_pct, all.phase_pct);
    EXPECT_EQ(one.ra_next, all.ra_next);
    EXPECT_NE(one.ra, all.ra);
    // At the same date the two rules agree (k = 1: one bracket, one phase
    // term); the levels are each rule's own.
    ASSERT_EQ(compute_planet_position(8, jd), 0);
    EXPECT_NEAR(planet_positions[8].magnitude, all.magnitude, 1e-5);
    EXPECT_EQ(planet_levels[8], one_object_level(planet_positions[8].magnitude));
    EXPECT_EQ(compute_planet_position(-1, jd), -1);
    EXPECT_EQ(compute_planet_position(MAX_PLANET_SLOTS, jd), -1);
}

// Both magnitude rules on the Sun distance r, the Earth distance delta
// and the signed phase cosine formed here from the orbit engine's
// vectors, with the record's slope G of 0.32 (the record's k of 2 shows
// in the one-object bracket only); the phase percentage stays that of
// the absolute cosine.
TEST_F(PlanetPositionsTest, MagnitudesFromTheDistancesAndThePhase)
{
    planets[8] = test_planet(1, "Ceres", 6.25f);
    planets[8].log_r_factor = 2.0f;
    planets[8].slope_g = 0.32f;
    const double g = 0.32f;
    planet_count = 9;
    for (double jd : {2459800.5, 2459900.5, 2460000.5}) {
        SCOPED_TRACE(jd);
        double xe, ye, ze, re, obliquity, ecc, elong;
        compute_earth_position(jd, &xe, &ye, &ze, &re, &obliquity, &ecc, &elong);
        const PLANET &p = planets[8];
        double tp;
        find_next_perihelion(8, jd, &tp);
        double x, y, z, r;
        ASSERT_EQ(compute_planet_heliocentric(jd, &x, &y, &z, &r, p.daily_motion, p.semi_major_axis,
                                              p.inclination / RAD_TO_DEG, p.asc_node / RAD_TO_DEG,
                                              p.arg_perihelion / RAD_TO_DEG, tp, obliquity,
                                              p.eccentricity),
                  0);
        double delta = std::sqrt((x - xe) * (x - xe) + (y - ye) * (y - ye) + (z - ze) * (z - ze));
        double c = (r * r + delta * delta - re * re) / (2.0 * r * delta);
        double t = std::tan(0.5 * std::acos(c));
        double phase = -2.5 * std::log10((1.0 - g) * std::exp(-3.33 * std::pow(t, 0.63)) +
                                         g * std::exp(-1.87 * std::pow(t, 1.22)));
        EXPECT_GT(phase, 0.1);
        compute_all_planet_positions(jd);
        EXPECT_NEAR(planet_positions[8].magnitude, 6.25 + 5.0 * std::log10(r * delta) + phase, 1e-5);
        EXPECT_NEAR(planet_positions[8].delta, delta, 1e-6);
        EXPECT_EQ(planet_positions[8].phase_pct, (int)(100.0 * std::fabs(c)));
        ASSERT_EQ(compute_planet_position(8, jd), 0);
        double one = 6.25 + 2.17147 * (std::log(delta) + 2.0 * std::log(r)) + phase;
        EXPECT_NEAR(planet_positions[8].magnitude, one, 1e-5);
        EXPECT_EQ(planet_levels[8], (int)(64.0 - 2.0 * one));
    }
}

TEST_F(PlanetPositionsTest, MotionRoutineKeepsTheNextDayPlace)
{
    planets[8] = test_planet(1, "Ceres", 3.3f);
    planet_count = 9;
    compute_planet_motion(8, 2459900.5);
    PLANET_POS m = planet_positions[8];
    compute_planet_position(8, 2459901.5);
    EXPECT_EQ(m.ra_next, planet_positions[8].ra);
    EXPECT_EQ(m.dec_next, planet_positions[8].dec);
}

TEST(PlanetMajorRecords, MeanElementsOfTheDayConvertedToJ2000)
{
    clear_planet_store();
    update_major_planet_records(2451290.5);
    EXPECT_EQ(day_number, 36270.0);
    for (int slot = 0; slot < 4; ++slot) {
        const PLANET &p = planets[slot];
        EXPECT_EQ(p.epoch, 2451290);
        EXPECT_STREQ(p.name, MAJOR_PLANET_NAMES[slot]);
        EXPECT_EQ(p.number, 0);
        EXPECT_EQ(p.log_r_factor, 1.0f);
        EXPECT_FLOAT_EQ(p.period, std::pow(p.semi_major_axis, 1.5f));
        EXPECT_NEAR(p.perihelion_jd, p.epoch - (double)p.mean_anomaly / p.daily_motion, 1e-9);
        EXPECT_GE(p.mean_anomaly, 0.0f);
        EXPECT_GE(p.arg_perihelion, 0.0f);
        EXPECT_LT(p.arg_perihelion, 360.0f);
    }
    EXPECT_FLOAT_EQ(planets[0].h_mag, -0.42f);
    EXPECT_FLOAT_EQ(planets[3].size, 196.74f);
    // Node of date back to J2000: in April 1999 the equinox stands 0.0097
    // degrees short of 2000.0, so the J2000 node is larger by that (and
    // by the small term of the ecliptic's tilt, under 0.001 degrees).
    double t = (2451290.0 - 2415020.0) / 36525.0;
    double node_of_date = 47.145944 + 1.1852083 * t + 0.0001739 * t * t;
    EXPECT_NEAR(planets[0].asc_node - node_of_date, 1.396319 * (2451544.5 - 2451290.0) / 36524.22,
                1e-3);
}

// The records hold J2000 elements which the orbit engine's own reduction
// carries back to the mean elements of the record's day, so precession is
// applied once.  Far from 2000 (1900, 2100), where the node of date and
// the J2000 node differ by 1.4 degrees, to float precision.
TEST(PlanetMajorRecords, EngineReductionGivesBackTheMeanElementsOfTheDay)
{
    for (double jd : {2415020.5, 2451290.5, 2488070.5}) {
        for (int planet = 0; planet < REBUILT_MAJOR_PLANETS; ++planet) {
            PLANET p;
            ASSERT_EQ(make_major_planet_record(planet, jd, &p), 0);
            // The mean elements of that whole day, straight from the table.
            day_number = std::floor(jd) - 2415020.0;
            compute_major_planet_elements();
            const MAJOR_ELEMENTS &el = major_elements[planet];
            double id, nd, wd;
            reduce_elements_to_date(p.epoch, p.inclination / RAD_TO_DEG, p.asc_node / RAD_TO_DEG,
                                    p.arg_perihelion / RAD_TO_DEG, &id, &nd, &wd);
            const double tol = 2e-5;   // degrees: the float fields
            EXPECT_NEAR(id * RAD_TO_DEG, el.inclination, tol) << planet << " " << jd;
            EXPECT_NEAR(std::remainder(nd * RAD_TO_DEG - el.asc_node, 360.0), 0.0, tol)
                << planet << " " << jd;
            EXPECT_NEAR(std::remainder(wd * RAD_TO_DEG -
                                           (el.perihelion_longitude - el.asc_node), 360.0),
                        0.0, tol)
                << planet << " " << jd;
            if (jd < 2420000.0) {
                // 1900: the J2000 node is larger by p, 1.4 degrees, give or
                // take the tilt's term eta sin W / tan i.
                double tilt = 0.013076 / std::tan(el.inclination / RAD_TO_DEG);
                EXPECT_NEAR(p.asc_node - el.asc_node, 1.396319 * 36524.5 / 36524.22, tilt);
            }
        }
    }
    // The degree form the records use, at a date and back.
    double i0, n0, w0;
    ecliptic_elements_to_j2000(2415020.0, 7.0, 48.0, 29.0, &i0, &n0, &w0);
    double id, nd, wd;
    reduce_elements_to_date(2415020.0, i0 / RAD_TO_DEG, n0 / RAD_TO_DEG, w0 / RAD_TO_DEG, &id, &nd,
                            &wd);
    EXPECT_NEAR(id * RAD_TO_DEG, 7.0, 1e-11);
    EXPECT_NEAR(nd * RAD_TO_DEG, 48.0, 1e-11);
    EXPECT_NEAR(wd * RAD_TO_DEG, 29.0, 1e-11);
    EXPECT_GT(n0, 49.0);
}
