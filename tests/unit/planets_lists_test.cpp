// List orders, the ephemeris list, appulse pairs and the current object.
#include "astro/sun_chart.h"
#include "planets/major_planet_records.h"
#include "planets_test_util.h"

namespace {

double anti_solar_ra(double jd)
{
    double ra, dec, eot, dpsi, deps, eps;
    compute_sun_equatorial(jd, &ra, &dec, &eot, &dpsi, &deps, &eps);
    double a = ra - 12.0;
    return a < 0.0 ? a + 24.0 : a;
}

double wrap_hours(double h)
{
    h = std::fmod(h, 24.0);
    return h < 0.0 ? h + 24.0 : h;
}

class PlanetListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        reset_run_state();
        clear_planet_store();
        clear_appulses();
        clear_ephemerides();
        std::memset(planet_positions, 0, sizeof planet_positions);
        for (PLANET_POS &p : planet_positions)
            p.user_slot = -1;
    }
    void place(int slot, double ra, double dec)
    {
        planet_positions[slot].ra = (float)ra;
        planet_positions[slot].dec = (float)dec;
        planet_positions[slot].zone = sky_cell_of(ra, dec);
        planet_levels[slot] = 35;
    }
};

}  // namespace

TEST(PlanetListKeys, OppositionAndRightAscensionKeys)
{
    struct {
        double ra, anti_solar;
        int opposition, ra_key;
    } cases[] = {
        {5.0, 5.0, 0, 50},     {5.19, 5.0, 0, 51},   {5.2, 5.0, 1, 52},   {4.81, 5.0, 0, 48},
        {16.9, 5.0, 59, 169},  {17.1, 5.0, 59, 171}, {17.0, 5.0, 60, 170}, {23.99, 0.0, 0, 239},
        {0.0, 23.9, 0, 0},     {12.0, 0.0, 60, 120}, {24.0, 0.0, 0, 240},
        {NAN, 5.0, -1, -1},    {-1.0, 5.0, 30, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ra);
        EXPECT_EQ(opposition_key_of(c.ra, c.anti_solar), c.opposition);
        EXPECT_EQ(ra_key_of(c.ra), c.ra_key);
    }
}

TEST_F(PlanetListsTest, BothOrdersAreStableWithinAKey)
{
    const double jd = 2459900.5;
    double a = anti_solar_ra(jd);
    planet_count = 50;
    for (int s = 0; s < planet_count; ++s)
        place(s, wrap_hours(a + 6.0), 0.0);   // key 30 for the rest
    place(12, 5.03, 0.0);
    place(40, 5.07, 0.0);
    place(3, wrap_hours(a + 11.9), 0.0);
    place(4, wrap_hours(a + 12.1), 0.0);
    place(20, a, 0.0);
    place(30, a, 0.0);
    place(7, wrap_hours(a + 12.0), 0.0);   // the Sun's own right ascension
    planet_positions[45].ra = NAN;     // a place that is not a number
    planet_positions[46].ra = 0.0f;    // no place (level 0), stored as 0 h
    planet_levels[46] = LEVEL_NONE;
    for (int i = 0; i < MAX_PLANET_SLOTS; ++i)
        opposition_order[i] = ra_order[i] = 0;
    sort_planets_by_opposition_and_ra(jd);

    EXPECT_EQ(opposition_order[0], 20);   // at the anti-solar point, lowest slot first
    EXPECT_EQ(opposition_order[1], 30);
    int i3 = -1, i4 = -1, i7 = -1;
    for (int i = 0; i < 48; ++i) {
        if (opposition_order[i] == 3) i3 = i;
        if (opposition_order[i] == 4) i4 = i;
        if (opposition_order[i] == 7) i7 = i;
    }
    EXPECT_EQ(i3 + 1, i4);   // both key 59
    EXPECT_EQ(i7, 47);       // key 60 comes last among the placed
    EXPECT_EQ(opposition_order[48], 46);  // then the slot without a place
    EXPECT_EQ(opposition_order[49], 0);   // the NaN slot is not placed

    int i12 = -1, i40 = -1;
    for (int i = 0; i < 48; ++i) {
        if (ra_order[i] == 12) i12 = i;
        if (ra_order[i] == 40) i40 = i;
    }
    ASSERT_GE(i12, 0);
    EXPECT_EQ(i12 + 1, i40);
    EXPECT_NE(ra_order[0], 46);  // not at 0 h, where its zeros would put it
    EXPECT_EQ(ra_order[48], 46);
    EXPECT_EQ(ra_order[49], 0);
    for (int i = 1; i < 48; ++i)
        EXPECT_LE(ra_key_of(planet_positions[ra_order[i - 1]].ra),
                  ra_key_of(planet_positions[ra_order[i]].ra));
}

// Objects whose orbit gives no place (a parabola, a hyperbola, an
// absolute magnitude or element that is not a number) stay out of every
// use of a place: level 0, after every placed object in both orders, in
// no appulse pair, and ephemeris rows without numbers.
TEST_F(PlanetListsTest, ObjectsWithoutAPlaceAreNeverUsedAsOne)
{
    const double jd = 2459900.5;
    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i)
        make_major_planet_record(i, 2459800.0, &planets[i]);
    planets[8] = test_planet(1, "Parabola", 10.0f);
    planets[8].eccentricity = 1.0f;
    planets[9] = test_planet(2, "Ceres", 3.3f);
    planets[10] = test_planet(3, "Hyperbola", 10.0f);
    planets[10].eccentricity = 1.2f;
    planets[11] = test_planet(4, "NoMagnitude", NAN);
    planets[12] = test_planet(5, "NoNode", 10.0f);
    planets[12].asc_node = NAN;
    planets[13] = test_planet(6, "Twin", 3.3f);   // Ceres' orbit: a pair with it
    planet_count = 14;
    const std::vector<int> placeless = {8, 10, 11, 12};
    compute_all_planet_positions(jd);
    for (int slot : placeless) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(planet_levels[slot], LEVEL_NONE);
        EXPECT_EQ(planet_positions[slot].zone, NO_SKY_CELL);
    }
    EXPECT_GE(planet_levels[9], 35);

    // Both orders: the ten placed slots, then the placeless in slot order.
    for (const int *order : {opposition_order, ra_order}) {
        std::vector<int> tail(order + 10, order + 14);
        EXPECT_EQ(tail, placeless);
        for (int i = 0; i < 10; ++i)
            EXPECT_NE(planet_levels[order[i]], LEVEL_NONE) << i;
    }

    // Appulses: the real pair only, whichever object the search starts from.
    for (int slot = 0; slot < planet_count; ++slot)
        find_planet_appulses(slot, 1.0, 1);
    ASSERT_EQ(appulse_count, 1);
    EXPECT_EQ(appulses[0].planet, 9);
    EXPECT_EQ(appulses[0].other, 13);

    // Ephemeris rows: level 0 and no numbers for the placeless; the slot's
    // state is as it was.
    set_ints[SI_EPHEM_COUNT] = 3;
    set_doubles[SD_EPHEM_START] = jd;
    set_doubles[SD_EPHEM_INTERVAL] = 10.0;
    for (int slot : {10, 11, 9}) {
        SCOPED_TRACE(slot);
        const int first = ephemeris_pos;
        const int level = planet_levels[slot];
        generate_ephemeris(slot);
        EXPECT_EQ(planet_levels[slot], level);
        for (int e = first; e < ephemeris_pos; ++e) {
            const bool placed = slot == 9;
            EXPECT_EQ(ephemerides[e].level != LEVEL_NONE, placed);
            for (double v : {ephemerides[e].ra, ephemerides[e].dec, ephemerides[e].delta,
                             ephemerides[e].magnitude})
                EXPECT_EQ(std::isfinite(v), placed);
        }
    }
}

TEST_F(PlanetListsTest, EphemerisBatchesInTheirRing)
{
    planets[8] = test_planet(1, "Ceres", 3.3f);
    planet_count = 9;
    compute_all_planet_positions(2459900.5);
    PLANET_POS before = planet_positions[8];
    int level_before = planet_levels[8];
    set_doubles[SD_EPHEM_START] = 2459900.5;
    set_doubles[SD_EPHEM_INTERVAL] = 2.0;

    struct {
        int count, pos_after, filled_after, first_entry, batch;
    } runs[] = {
        {40, 40, 40, 0, 0},  {40, 80, 80, 40, 1}, {40, 40, 80, 0, 2},   // the third starts again
        {50, 90, 90, 40, 3}, {50, 50, 90, 0, 4},                     // 90 + 50 > 99
        {49, 99, 99, 50, 5}, {0, 99, 99, -1, 6},                     // 0 writes nothing
        {100, 100, 100, 0, 7}, {150, 100, 100, 0, 8},
        {-4, 0, 100, -1, 9},   // 100 + 0 > 99: even an empty run starts again
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(r.batch);
        EXPECT_EQ(ephemeris_batch, r.batch);
        set_ints[SI_EPHEM_COUNT] = r.count;
        EXPECT_EQ(generate_ephemeris(8), r.pos_after);
        EXPECT_EQ(ephemeris_filled, r.filled_after);
        if (r.first_entry >= 0) {
            const EPHEM_ENTRY &e = ephemerides[r.first_entry];
            EXPECT_EQ(e.batch, r.batch);
            EXPECT_EQ(e.planet, 8);
            EXPECT_EQ(e.jd, 2459900.5);
            EXPECT_EQ(ephemerides[r.first_entry + 1].jd, 2459902.5);
        }
    }
    // Left over from an earlier batch after the third run of 40: checked
    // on a fresh ring.
    clear_ephemerides();
    set_ints[SI_EPHEM_COUNT] = 40;
    for (int i = 0; i < 3; ++i) {
        set_ints[SI_EPHEM_COUNT] = 40;
        generate_ephemeris(8);
    }
    EXPECT_EQ(ephemerides[39].batch, 2);
    EXPECT_EQ(ephemerides[40].batch, 1);

    // The store's computed state is as it was.
    EXPECT_EQ(planet_positions[8].ra, before.ra);
    EXPECT_EQ(planet_positions[8].magnitude, before.magnitude);
    EXPECT_EQ(planet_levels[8], level_before);

    // Entries: the one-object magnitude at each date.
    compute_planet_position(8, 2459900.5);
    EXPECT_FLOAT_EQ((float)ephemerides[0].magnitude, planet_positions[8].magnitude);
    EXPECT_FLOAT_EQ((float)ephemerides[0].ra, planet_positions[8].ra);
    EXPECT_EQ(generate_ephemeris(-1), ephemeris_pos);
}

TEST_F(PlanetListsTest, BatchNumbersWrapAfterOneHundred)
{
    planets[8] = test_planet(1, "Ceres", 3.3f);
    planet_count = 9;
    set_ints[SI_EPHEM_COUNT] = 0;
    for (int i = 0; i <= 100; ++i)
        generate_ephemeris(8);
    EXPECT_EQ(ephemeris_batch, 0);   // the run after 100 is numbered 0
    set_ints[SI_EPHEM_COUNT] = 1;
    generate_ephemeris(8);
    EXPECT_EQ(ephemerides[0].batch, 0);
    EXPECT_EQ(ephemeris_batch, 1);
}

TEST_F(PlanetListsTest, AppulsePairsWithinOneSkyCell)
{
    struct {
        double ra1, dec1, ra2, dec2, limit;
        bool pair;
    } cases[] = {
        {5.50, 5.0, 5.51, 5.0, 0.16, true},    // 0.15 degrees apart
        {5.50, 5.0, 5.51, 5.0, 0.14, false},
        {5.50, 65.0, 5.51, 65.0, 0.16, true},  // no cos(dec): the same at 60 degrees
        {5.50, 9.99, 5.50, 10.01, 100.0, false},   // across a cell border
        {5.99, 1.0, 6.01, 1.0, 100.0, false},
        {5.50, 5.0, 5.50, 5.0, 0.0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dec1);
        clear_appulses();
        planet_count = 10;
        for (int s = 0; s < 10; ++s)
            place(s, 20.0 + 0.01 * s, -70.0 + 3 * s);   // far away, cells of their own
        place(8, c.ra1, c.dec1);
        place(9, c.ra2, c.dec2);
        EXPECT_EQ(find_planet_appulses(8, c.limit, 1), c.pair ? 1 : 0);
        ASSERT_EQ(appulse_count, c.pair ? 1 : 0);
        if (c.pair) {
            EXPECT_EQ(appulses[0].kind, 0);
            EXPECT_EQ(appulses[0].planet, 8);
            EXPECT_EQ(appulses[0].other, 9);
            EXPECT_NEAR(appulses[0].separation,
                        std::sqrt(std::pow(15 * (c.ra2 - c.ra1), 2) + std::pow(c.dec2 - c.dec1, 2)),
                        1e-5);
        }
    }
}

TEST_F(PlanetListsTest, AppulseDirectionsNaNAndAFullList)
{
    planet_count = 4;
    place(0, 3.5, 20.5);
    place(1, 3.5, 20.6);
    place(2, 3.51, 20.5);
    place(3, 3.5, 20.5);
    planet_positions[3].dec = NAN;   // its cell is still 0..431
    planet_positions[3].zone = planet_positions[0].zone;
    EXPECT_EQ(find_planet_appulses(1, 1.0, 1), 2);   // slots 2 and 3 only
    EXPECT_EQ(find_planet_appulses(1, 1.0, 0), 3);   // every other object of the cell
    EXPECT_TRUE(std::isnan(appulses[1].separation));
    planet_positions[2].zone = NO_SKY_CELL;
    planet_positions[1].zone = NO_SKY_CELL;
    EXPECT_EQ(find_planet_appulses(1, 1.0, 0), 0);   // no cell, no pairs
    EXPECT_EQ(find_planet_appulses(-1, 1.0, 0), 0);
    EXPECT_EQ(find_planet_appulses(4, 1.0, 0), 0);

    clear_appulses();
    for (int i = 0; i < MAX_APPULSES; ++i)
        ASSERT_EQ(add_appulse(0, i, 0.5, 1), i + 1);
    EXPECT_EQ(add_appulse(0, 1, 0.5, 1), -1);
    EXPECT_EQ(find_planet_appulses(0, 1.0, 1), 0);   // its finds are dropped
    EXPECT_EQ(appulse_count, MAX_APPULSES);
}

TEST_F(PlanetListsTest, CurrentObjectBetweenRecordAndPage)
{
    update_major_planet_records(2451290.5);
    planets[8] = test_planet(433, "Eros", 10.0f);
    planet_count = 9;
    ASSERT_EQ(select_current_planet(0), 0);
    EXPECT_EQ(set_ints[SI_PLANET_NUMBER], 0);
    EXPECT_EQ(set_ints[SI_PLANET_EPOCH], 2451290);
    EXPECT_STREQ(set_strings[SS_PLANET_NAME], "Mercury");
    char name[PLANET_NAME_SIZE];
    EXPECT_EQ(get_planet_name(3, name), 0);
    EXPECT_STREQ(name, "Jupiter");
    EXPECT_EQ(get_planet_name(8, name), 433);
    EXPECT_STREQ(name, "Eros");
    EXPECT_EQ(get_planet_name(-2, name), -1);
    EXPECT_STREQ(name, "");

    ASSERT_EQ(select_current_planet(8), 0);
    EXPECT_EQ(current_planet, 8);
    EXPECT_EQ(set_ints[SI_PLANET_SLOT], 8);
    EXPECT_DOUBLE_EQ(set_doubles[SD_PLANET_PERI_JD], planets[8].perihelion_jd);
    EXPECT_DOUBLE_EQ(set_doubles[SD_PLANET_DAILY_MOTION], planets[8].daily_motion);

    const double jd = 2459900.5;
    compute_planet_position(8, jd);
    PLANET_POS before = planet_positions[8];
    // A new mean anomaly is stored but does not move the object ...
    set_doubles[SD_PLANET_MEAN_ANOMALY] = 10.0;
    ASSERT_EQ(store_current_planet(8), 0);
    EXPECT_EQ(planets[8].mean_anomaly, 10.0f);
    compute_planet_position(8, jd);
    EXPECT_EQ(planet_positions[8].ra, before.ra);
    EXPECT_EQ(planet_positions[8].dec, before.dec);
    // ... an H larger by 2 makes it fainter by 2.0, at any phase.
    set_doubles[SD_PLANET_H] = 12.0;
    store_current_planet(8);
    compute_planet_position(8, jd);
    EXPECT_NEAR(planet_positions[8].magnitude - before.magnitude, 2.0, 1e-5);
    // The name field is cut to the record's 19 characters.
    std::snprintf(set_strings[SS_PLANET_NAME], SET_STRING_SIZE, "%s",
                  "A name much longer than nineteen");
    store_current_planet(8);
    EXPECT_STREQ(planets[8].name, "A name much longer ");
    EXPECT_EQ(select_current_planet(MAX_PLANET_SLOTS), -1);
    EXPECT_EQ(current_planet, 8);
    EXPECT_EQ(store_current_planet(-1), -1);
}
