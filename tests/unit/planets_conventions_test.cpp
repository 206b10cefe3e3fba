// One object's elements along every path into the store: the converter's
// two sources, the database file and its loader, the user file read with
// a date or a Julian Day as its epoch, and the user file written and read
// again.  Each must give the place that the source elements give, which
// holds only if every path agrees on what the epoch, the mean anomaly and
// the time of perihelion mean (a half-day slip is 0.1 degrees of a
// main-belt object's orbit, minutes of arc on the sky).
#include "astro/orbit.h"
#include "astro/units.h"
#include "astro_fixture.h"
#include "convert/element_sources.h"
#include "planets_test_util.h"

namespace {

// Source elements in double precision: epoch an instant (JD), angles in
// degrees, n in degrees a day.
struct SOURCE_ORBIT {
    double epoch_jd, mean_anomaly, arg_perihelion, node, inclination, e, a, n;
};

// The place the source elements give at jd, straight from the orbit
// engine: the time of perihelion is the epoch's instant less M / n.
void source_place(const SOURCE_ORBIT &s, double jd, double *ra, double *dec)
{
    double xe, ye, ze, re, obliquity, ecc, elong;
    compute_earth_position(jd, &xe, &ye, &ze, &re, &obliquity, &ecc, &elong);
    double tp = s.epoch_jd - s.mean_anomaly / s.n;
    double x, y, z, r;
    ASSERT_EQ(compute_planet_heliocentric(jd, &x, &y, &z, &r, s.n, s.a, s.inclination / RAD_TO_DEG,
                                          s.node / RAD_TO_DEG, s.arg_perihelion / RAD_TO_DEG, tp,
                                          obliquity, s.e),
              0);
    double rh, dr;
    *ra = geocentric_to_radec(jd, x - xe, y - ye, z - ze, &rh, &dr, dec, 2);
}

// Ceres as kstars-data gives it: epoch MJD 59800 (JD 2459800.5, 0h).
const SOURCE_ORBIT CERES_KSTARS = {2459800.5, 334.3272, 73.5316, 80.2664, 10.5868, 0.0785,
                                   2.7666, 0.9856076686 / std::pow(2.7666, 1.5)};

const char CERES_JSON[] =
    "{\"fields\":[\"full_name\",\"H\",\"G\",\"epoch_mjd\",\"e\",\"a\",\"i\",\"om\",\"w\",\"ma\"],"
    "\"data\":[[\"     1 Ceres (A801 AA)\",\"3.33\",\"0.12\",\"59800\",\".0785\",\"2.7666\","
    "\"10.5868\",\"80.2664\",\"73.5316\",\"334.3272\"]]}";

// And as a line of MPCORB.DAT: epoch K2555, 2025 May 5.0 (JD 2460800.5).
const char CERES_MPCORB[] =
    "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres              20241101";
const SOURCE_ORBIT CERES_MPC = {2460800.5, 188.70269, 73.27343, 80.25221, 10.58780, 0.0794013,
                                2.7660512, 0.21424651};

// The float32 fields and the file's float time of perihelion leave well
// under half an arc second; a convention that slips half a day is 100"
// and more.
const double TOLERANCE_ARCSEC = 0.5;

class PlanetConventionsTest : public PlanetFilesTest {
protected:
    // Writes the record after the major planets, loads the file and
    // compares the loaded object's place with the source's at each date.
    void check_through_database(const PLANET &record, const SOURCE_ORBIT &source)
    {
        write_database("kvldat.bin", with_major_planets({record}));
        ASSERT_EQ(load_default_planet_database(), 0);
        ASSERT_EQ(planet_count, 9);
        check_slot(8, source);
    }
    void check_slot(int slot, const SOURCE_ORBIT &source)
    {
        for (double offset : {-500.0, 0.0, 0.25, 365.5}) {
            double jd = source.epoch_jd + offset;
            ASSERT_EQ(compute_planet_position(slot, jd), 0);
            double ra, dec;
            source_place(source, jd, &ra, &dec);
            EXPECT_LT(separation_arcsec(planet_positions[slot].ra, planet_positions[slot].dec, ra,
                                        dec),
                      TOLERANCE_ARCSEC)
                << planets[slot].name << " at JD " << jd;
        }
    }
};

}  // namespace

TEST_F(PlanetConventionsTest, KstarsRowThroughTheDatabaseFile)
{
    PLANET record;
    int skipped = 0;
    ASSERT_EQ(parse_kstars_asteroids(CERES_JSON, sizeof CERES_JSON - 1, &record, 1, &skipped), 1);
    check_through_database(record, CERES_KSTARS);
}

TEST_F(PlanetConventionsTest, MpcorbLineThroughTheDatabaseFile)
{
    PLANET record;
    ASSERT_EQ(parse_mpcorb_line(CERES_MPCORB, &record), 0);
    check_through_database(record, CERES_MPC);
}

// The user file derives the motion from the axis (360 / (a^1.5 x
// 365.2422) degrees a day, not Gauss's constant): the source is given
// that motion, so what is compared is the meaning of the epoch.
TEST_F(PlanetConventionsTest, UserFileWithADateOrAJulianDayAndWrittenBack)
{
    write_database("kvldat.bin", with_major_planets({}));
    ASSERT_EQ(load_default_planet_database(), 0);
    SOURCE_ORBIT source = CERES_KSTARS;
    source.n = (float)(360.0 / (std::pow(2.7666, 1.5) * 365.2422));
    char line[256];
    // 2022 August 9 is MJD 59800: the mean anomaly of its 0h.
    std::snprintf(line, sizeof line, "%6d %-18s %ld %6.2f %10.6f %10.6f %10.6f %10.6f %10.8f %10.7f\n",
                  1, "Ceres", 20220809L, 3.33, source.mean_anomaly, source.arg_perihelion,
                  source.node, source.inclination, source.e, source.a);
    std::string text = line;
    // The same orbit with its epoch as the Julian Day of the noon before,
    // and the mean anomaly of that noon.
    std::snprintf(line, sizeof line, "%6d %-18s %ld %6.2f %10.6f %10.6f %10.6f %10.6f %10.8f %10.7f\n",
                  2, "Ceres noon", 2459800L, 3.33, source.mean_anomaly - 0.5 * source.n,
                  source.arg_perihelion, source.node, source.inclination, source.e, source.a);
    text += line;
    write_bytes("user.txt", text);
    ASSERT_EQ(load_user_planets("user.txt"), 2);
    ASSERT_EQ(planet_count, 10);
    check_slot(8, source);
    check_slot(9, source);

    // Written (the date becomes the whole Julian Day, the mean anomaly
    // that noon's) and read into a fresh store: the same places.
    ASSERT_EQ(save_user_planets("user.txt"), 0);
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(load_user_planets("user.txt"), 2);
    EXPECT_EQ(planets[8].epoch, 2459800);
    check_slot(8, source);
    check_slot(9, source);
}

// A database object exported to the user file and read back into a store
// without it keeps its place at the epoch (there the motion rules do not
// enter).
TEST_F(PlanetConventionsTest, DatabaseObjectExportedToTheUserFile)
{
    PLANET record;
    ASSERT_EQ(parse_mpcorb_line(CERES_MPCORB, &record), 0);
    write_database("kvldat.bin", with_major_planets({record}));
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(select_planet(8), 1);
    ASSERT_EQ(save_user_planets("user.txt"), 0);
    write_database("kvldat.bin", with_major_planets({}));
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(load_user_planets("user.txt"), 1);
    ASSERT_EQ(planet_count, 9);
    for (double jd : {CERES_MPC.epoch_jd - 0.5, CERES_MPC.epoch_jd}) {
        ASSERT_EQ(compute_planet_position(8, jd), 0);
        double ra, dec;
        source_place(CERES_MPC, jd, &ra, &dec);
        EXPECT_LT(separation_arcsec(planet_positions[8].ra, planet_positions[8].dec, ra, dec),
                  TOLERANCE_ARCSEC)
            << jd;
    }
}
