// Element sources of the database converter: kstars-data's asteroid
// table, MPCORB.DAT lines, osculating elements and the major planets.
#include "convert/element_sources.h"
#include "planets_test_util.h"
#include "platform/regular_file.h"

namespace {

// Lines in MPCORB.DAT's fixed columns (as the Minor Planet Center
// documents them: packed designation 1-7, H 9-13, G 15-19, packed epoch
// 21-25, M 27-35, peri 38-46, node 49-57, incl 60-68, e 71-79, n 81-91,
// a 93-103, readable designation 167-194).
const char *const MPCORB_LINES[] = {
    "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres              20241101",
    "00433   10.38  0.46 K2555 107.08926  178.90296  304.27688   10.82830  0.2228359  0.55986311   1.4580341  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000    (433) Eros               20241101",
    "A0000    9.72  0.15 K2555 236.26424   84.41006  329.65013   10.15493  0.2010082  0.24659779   2.6320306  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000 (100000) Astronautica       20241101",
    "K23A01A 18.10  0.15 K2555 312.00000   12.34567   45.67890    3.21000  0.1500000  0.30000000   2.2000000  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000          2023 AA1           20241101",
    // Numbered without a name: the provisional designation, year and all.
    "r3868   17.02  0.15 K2555 101.21500  211.43210   22.12340    9.87650  0.1234560  0.24567890   2.5432100  0 E2024-V47    42   5 2014-2024 0.50 M-v 3Ek MPCLINUX   0000 (533868) 2014 OG394         20241101",
    "C5679   15.60  0.15 K2555 200.50000   33.33330  111.11110    4.44440  0.0987650  0.27654320   2.3456780  0 E2024-V47   120   9 2001-2024 0.55 M-v 3Ek MPCLINUX   0000 (125679) 2001 XW            20241101",
};

}  // namespace

TEST(PlanetSources, DesignationsGiveNumberAndName)
{
    struct {
        const char *text;
        int number;
        const char *name;
    } cases[] = {
        {"     1 Ceres (A801 AA)", 1, "Ceres"},
        {"  5480 (1989 YK8)", 5480, "1989 YK8"},
        {"       (2022 OH10)", 0, "2022 OH10"},
        {"433 Eros", 433, "Eros"},
        {"   42 A name that is far too long (1999 X)", 42, "A name that is far "},
        {"", 0, ""},
        {"(unterminated", 0, "unterminated"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        char name[PLANET_NAME_SIZE];
        EXPECT_EQ(split_designation(c.text, name), c.number);
        EXPECT_STREQ(name, c.name);
    }
}

TEST(PlanetSources, KstarsRowsMapToRecords)
{
    const char json[] =
        "{\"signature\":{\"source\":\"x\"},\"fields\":[\"full_name\",\"neo\",\"H\",\"G\",\"epoch_mjd\","
        "\"e\",\"a\",\"q\",\"i\",\"om\",\"w\",\"ma\"],\"data\":["
        "[\"     1 Ceres (A801 AA)\",\"N\",\"3.33\",\"0.12\",\"59800\",\".0786\",\"2.7666\",\"2.549\","
        "\"10.5868\",\"80.2664\",\"73.5316\",\"0.1\"],"
        "[\"       (2022 OH10)\",\"N\",\"10.557\",null,\"59800\",\".24\",\"19.58\",null,\"22.1\","
        "\"257.5\",\"65.3\",\"348.1\"],"
        "[\"   9 Gone (X)\",\"N\",\"7\",null,\"59800\",null,\"2.4\",null,\"5\",\"6\",\"7\",\"8\"],"
        "[\"  10 Open (X)\",\"N\",\"7\",null,\"59800\",\"1.2\",\"2.4\",null,\"5\",\"6\",\"7\",\"8\"]"
        "],\"count\":4}";
    PLANET out[4];
    int skipped = 0;
    ASSERT_EQ(parse_kstars_asteroids(json, sizeof json - 1, out, 4, &skipped), 2);
    EXPECT_EQ(skipped, 2);   // a missing element, and e >= 1
    const PLANET &c = out[0];
    EXPECT_EQ(c.number, 1);
    EXPECT_STREQ(c.name, "Ceres");
    EXPECT_EQ(c.epoch, 2459800);   // the noon before MJD 59800 0h
    double n = GAUSS_DAILY_MOTION / std::pow(2.7666, 1.5);
    EXPECT_FLOAT_EQ(c.daily_motion, n);
    // Its mean anomaly is brought back half a day, to that noon; the time
    // of perihelion is the 0h instant's.
    EXPECT_FLOAT_EQ(c.mean_anomaly, 360.0 + 0.1 - 0.5 * n);
    // (Brought back past 0, the mean anomaly is 360 - 0.02: the record's
    // perihelion is the one a period earlier.)
    EXPECT_NEAR(c.perihelion_jd, 2459800.5 - 0.1 / n - 360.0 / n, 1e-3);
    EXPECT_EQ(c.perihelion_jd, derived_perihelion_jd(&c));
    EXPECT_FLOAT_EQ(c.slope_g, 0.12f);
    EXPECT_FLOAT_EQ(c.period, std::pow(2.7666, 1.5));
    EXPECT_FLOAT_EQ(c.asc_node, 80.2664f);
    EXPECT_FLOAT_EQ(c.arg_perihelion, 73.5316f);
    EXPECT_EQ(out[1].number, 0);
    EXPECT_STREQ(out[1].name, "2022 OH10");
    EXPECT_FLOAT_EQ(out[1].slope_g, 0.15f);   // none given

    // Not such a table, or broken off: no records, no overrun.
    EXPECT_EQ(parse_kstars_asteroids("{}", 2, out, 4, &skipped), -1);
    for (size_t cut = 0; cut < sizeof json - 1; cut += 7)
        EXPECT_LE(parse_kstars_asteroids(json, cut, out, 4, &skipped), 2);
}

TEST(PlanetSources, PackedMpcForms)
{
    double jd;
    ASSERT_EQ(unpack_mpc_epoch("K2555", &jd), 0);
    EXPECT_EQ(jd, 2460800.5);   // 2025 May 5.0
    ASSERT_EQ(unpack_mpc_epoch("J9611", &jd), 0);
    EXPECT_EQ(jd, 2450083.5);   // 1996 Jan 1.0
    ASSERT_EQ(unpack_mpc_epoch("K24CV", &jd), 0);
    EXPECT_EQ(jd, 2460675.5);   // 2024 Dec 31.0
    EXPECT_EQ(unpack_mpc_epoch("K25D5", &jd), -1);
    EXPECT_EQ(unpack_mpc_epoch("K2", &jd), -1);
    EXPECT_EQ(unpack_mpc_number("00001"), 1);
    EXPECT_EQ(unpack_mpc_number("A0000"), 100000);
    EXPECT_EQ(unpack_mpc_number("a0001"), 360001);
    EXPECT_EQ(unpack_mpc_number("~0000"), 620000);
    EXPECT_EQ(unpack_mpc_number("~000z"), 620061);
    EXPECT_EQ(unpack_mpc_number("K23A01A"), -1);
}

TEST(PlanetSources, MpcorbLinesToRecords)
{
    PLANET p[6];
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(parse_mpcorb_line(MPCORB_LINES[i], &p[i]), 0) << i;
    EXPECT_EQ(p[0].number, 1);
    EXPECT_STREQ(p[0].name, "Ceres");
    EXPECT_EQ(p[0].epoch, 2460800);
    EXPECT_FLOAT_EQ(p[0].h_mag, 3.34f);
    EXPECT_FLOAT_EQ(p[0].daily_motion, 0.21424651f);   // the file's own motion
    EXPECT_FLOAT_EQ(p[0].mean_anomaly, 188.70269 - 0.5 * 0.21424651);
    // To the float mean anomaly's precision (1e-5 degrees, 1e-4 days).
    EXPECT_NEAR(p[0].perihelion_jd, 2460800.5 - 188.70269 / 0.21424651, 1e-4);
    EXPECT_FLOAT_EQ(p[0].semi_major_axis, 2.7660512f);
    EXPECT_FLOAT_EQ(p[0].eccentricity, 0.0794013f);
    EXPECT_FLOAT_EQ(p[0].inclination, 10.5878f);
    EXPECT_EQ(p[1].number, 433);
    EXPECT_STREQ(p[1].name, "Eros");
    EXPECT_EQ(p[2].number, 100000);
    EXPECT_STREQ(p[2].name, "Astronautica");
    EXPECT_EQ(p[3].number, 0);
    EXPECT_STREQ(p[3].name, "2023 AA1");
    EXPECT_EQ(p[4].number, 533868);
    EXPECT_STREQ(p[4].name, "2014 OG394");
    EXPECT_EQ(p[5].number, 125679);
    EXPECT_STREQ(p[5].name, "2001 XW");

    // Header, blank, cut and damaged lines are not orbits.
    std::string bad_e = MPCORB_LINES[0];
    bad_e.replace(70, 9, " 1.2000000");
    std::string bad_m = MPCORB_LINES[0];
    bad_m.replace(26, 9, "  abc.def");
    const std::string not_orbits[] = {"", "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)",
                                      std::string(110, '-'), std::string(MPCORB_LINES[0]).substr(0, 90),
                                      bad_e, bad_m};
    for (const std::string &line : not_orbits)
        EXPECT_EQ(parse_mpcorb_line(line.c_str(), &p[0]), -1) << line;
}

namespace {

// An MPCORB line with columns first..last (1-based) replaced by text.
std::string with_columns(const char *line, int first, const char *text)
{
    std::string s = line;
    s.replace((size_t)first - 1, std::strlen(text), text);
    return s;
}

}  // namespace

// A readable number too large for any object number is no number: the
// packed designation's stands (it once wrapped around to 1, or to -1).
TEST(PlanetSources, MpcorbReadableNumberOutOfRangeGivesThePackedOne)
{
    const char *const readable[] = {"(4294967297) Eros           ", "(99999999999999999999) Eros  "};
    for (const char *text : readable) {
        PLANET p;
        ASSERT_EQ(parse_mpcorb_line(with_columns(MPCORB_LINES[1], 167, text).c_str(), &p), 0) << text;
        EXPECT_EQ(p.number, 433) << text;
        EXPECT_STREQ(p.name, "Eros") << text;
    }
}

// The converter's reading of a whole MPCORB.DAT: header lines (however
// long) are no object lines, blank lines neither; every other line is
// counted once, whatever its length, as taken, damaged or an open orbit;
// a blank H is taken as 99 and counted on its own.
TEST(PlanetSources, MpcorbFileCountsEveryObjectLineOnce)
{
    const std::string header =
        "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n"
        "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e            n"
        "           a        Reference #Obs #Opp    Arc    rms  Perts   Computer\n" +
        std::string(202, '-') + "\n";
    const std::string lines[] = {
        MPCORB_LINES[0],                                        // taken
        std::string(MPCORB_LINES[1]) + "\r",                    // taken, CR LF
        with_columns(MPCORB_LINES[2], 9, "     "),              // taken, no H
        with_columns(MPCORB_LINES[3], 71, "1.2000000"),         // open orbit
        with_columns(MPCORB_LINES[4], 27, "  abc.def"),         // damaged
        std::string(MPCORB_LINES[5]).substr(0, 90),             // damaged: cut
        std::string(MPCORB_LINES[5]) + std::string(3000, ' ') + "x",   // taken: long
        with_columns(MPCORB_LINES[0], 9, " 3.x4"),              // damaged H
    };
    std::string body;
    for (const std::string &line : lines)
        body += line + "\n" + (body.empty() ? "\n   \n" : "");   // blank lines between
    struct {
        const char *what;
        std::string text;
    } files[] = {{"with its header", header + body}, {"orbit lines alone", body}};
    for (const auto &f : files) {
        SCOPED_TRACE(f.what);
        PLANET out[8];
        SOURCE_COUNTS c;
        ASSERT_EQ(read_mpcorb_text(f.text.data(), f.text.size(), out, 8, &c), 4);
        EXPECT_EQ(c.object_lines, 8);
        EXPECT_EQ(c.taken, 4);
        EXPECT_EQ(c.damaged, 3);
        EXPECT_EQ(c.open_orbits, 1);
        EXPECT_EQ(c.blank_magnitudes, 1);
        EXPECT_STREQ(out[0].name, "Ceres");
        EXPECT_STREQ(out[1].name, "Eros");
        EXPECT_STREQ(out[2].name, "Astronautica");
        EXPECT_FLOAT_EQ(out[2].h_mag, 99.0f);
        EXPECT_EQ(out[3].number, 125679);
        // A full store keeps counting.
        ASSERT_EQ(read_mpcorb_text(f.text.data(), f.text.size(), out, 1, &c), 1);
        EXPECT_EQ(c.taken, 4);
    }
    // A header and nothing else; nothing at all.
    SOURCE_COUNTS c;
    PLANET out[1];
    EXPECT_EQ(read_mpcorb_text(header.data(), header.size(), out, 1, &c), 0);
    EXPECT_EQ(c.object_lines, 0);
    EXPECT_EQ(read_mpcorb_text(nullptr, 0, out, 1, &c), 0);
    EXPECT_EQ(c.object_lines, 0);
}

TEST(PlanetSources, KstarsRowsAreCountedByWhatBecameOfThem)
{
    const char json[] =
        "{\"fields\":[\"full_name\",\"H\",\"G\",\"epoch_mjd\",\"e\",\"a\",\"i\",\"om\",\"w\","
        "\"ma\"],\"data\":["
        "[\"     1 Ceres (A801 AA)\",\"3.33\",\"0.12\",\"59800\",\".07863575965\","
        "\"2.766618967056\",\"10.58679485\",\"80.26643371\",\"73.53162384\",\"25.2471897121\"],"
        "[\"   9 Gone (X)\",\"7\",null,\"59800\",null,\"2.4\",\"5\",\"6\",\"7\",\"8\"],"
        "[\"  10 Open (X)\",\"7\",null,\"59800\",\"1.2\",\"2.4\",\"5\",\"6\",\"7\",\"8\"],"
        "[\"  11 Faint (X)\",null,null,\"57549\",\".1\",\"2.4\",\"5\",\"6\",\"7\",\"8\"],"
        "[\"  12 Bad (X)\",\"seven\",null,\"59800\",\".1\",\"2.4\",\"5\",\"6\",\"7\",\"8\"]"
        "]}";
    PLANET out[5];
    SOURCE_ELEMENTS el[5];
    SOURCE_COUNTS c;
    ASSERT_EQ(read_kstars_asteroids(json, sizeof json - 1, out, el, 5, &c), 2);
    EXPECT_EQ(c.object_lines, 5);
    EXPECT_EQ(c.taken, 2);
    EXPECT_EQ(c.damaged, 2);   // an element missing; an H that does not read
    EXPECT_EQ(c.open_orbits, 1);
    EXPECT_EQ(c.blank_magnitudes, 1);
    EXPECT_STREQ(out[1].name, "Faint");
    EXPECT_FLOAT_EQ(out[1].h_mag, 99.0f);
    // The source's elements in full precision, beside each record.
    EXPECT_EQ(el[0].epoch_jd, 2459800.5);
    EXPECT_EQ(el[0].a, 2.766618967056);
    EXPECT_EQ(el[0].mean_anomaly, 25.2471897121);
    EXPECT_EQ(el[0].e, 0.07863575965);
    EXPECT_EQ(el[1].epoch_jd, 2457549.5);
}

// A minor-planet record of a major planet ((134340) Pluto) is left out:
// the database holds the major planet already.
TEST(PlanetSources, MajorPlanetsAreLeftOutOfTheMinorPlanets)
{
    EXPECT_TRUE(is_major_planet_name("Pluto"));
    EXPECT_TRUE(is_major_planet_name("PLUTO"));
    EXPECT_TRUE(is_major_planet_name("Mercury"));
    EXPECT_FALSE(is_major_planet_name("Plutonia"));
    EXPECT_FALSE(is_major_planet_name("Plut"));
    EXPECT_FALSE(is_major_planet_name("Ceres"));
    EXPECT_FALSE(is_major_planet_name(""));
    EXPECT_FALSE(is_major_planet_name(nullptr));

    const std::string pluto =
        "D4340   -0.54  0.15 K2555  38.92340  113.70960  110.29960   17.13930  0.2489240  0.00397316  39.5890000  0 E2024-V47  1234  90 1914-2024 0.50 M-v 3Ek MPCLINUX   0000 (134340) Pluto              20241101";
    PLANET records[3];
    ASSERT_EQ(parse_mpcorb_line(MPCORB_LINES[0], &records[0]), 0);
    ASSERT_EQ(parse_mpcorb_line(pluto.c_str(), &records[1]), 0);
    ASSERT_EQ(parse_mpcorb_line(MPCORB_LINES[1], &records[2]), 0);
    EXPECT_EQ(records[1].number, 134340);
    SOURCE_ELEMENTS el[3] = {{1, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0}};
    ASSERT_EQ(drop_major_planet_records(records, el, 3), 2);
    EXPECT_STREQ(records[0].name, "Ceres");
    EXPECT_STREQ(records[1].name, "Eros");
    EXPECT_EQ(el[1].epoch_jd, 3.0);   // the elements move with their record
}

// The shipped file: one Pluto, the major planet of slot 7.
TEST(PlanetSources, ShippedDatabaseHoldsNoMinorPlanetOfAMajorOne)
{
    std::string bytes;
    ASSERT_TRUE(read_regular_file(KORVELIN_SOURCE_DIR "/data/kvldat.bin", &bytes));
    ASSERT_GT(bytes.size(), 4u + 8u * PLANET_RECORD_SIZE);
    const size_t n = (bytes.size() - 4) / PLANET_RECORD_SIZE;
    for (size_t k = MAJOR_PLANET_COUNT; k < n; ++k) {
        PLANET p;
        decode_planet_record((const unsigned char *)bytes.data() + 4 + k * PLANET_RECORD_SIZE, &p);
        p.name[PLANET_NAME_SIZE - 1] = '\0';
        ASSERT_FALSE(is_major_planet_name(p.name)) << "record " << k << " " << p.number;
        ASSERT_NE(p.number, 134340) << "record " << k;
    }
}

TEST(PlanetSources, NumberOrderPutsUnnumberedLast)
{
    std::vector<PLANET> v = {test_planet(0, "u1", 5), test_planet(30, "c", 5),
                             test_planet(2, "a", 5),  test_planet(0, "u2", 5),
                             test_planet(10, "b", 5)};
    sort_planets_by_number(v.data(), (int)v.size());
    const char *expect[] = {"a", "b", "c", "u1", "u2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(v[i].name, expect[i]);
}

TEST(PlanetSources, OsculatingElementsOfACircularOrbit)
{
    // A circular orbit in the ecliptic at 4 AU, seen at longitude 90 degrees.
    const double mu = 0.01720209895 * 0.01720209895;
    double speed = std::sqrt(mu / 4.0);
    double r[3] = {0.0, 4.0, 0.0}, v[3] = {-speed * std::cos(0.1), 0.0, speed * std::sin(0.1)};
    PLANET p;
    std::memset(&p, 0, sizeof p);
    ASSERT_EQ(record_from_state(r, v, mu, 2459800.0, &p), 0);
    EXPECT_NEAR(p.semi_major_axis, 4.0, 1e-5);
    EXPECT_NEAR(p.eccentricity, 0.0, 1e-6);
    EXPECT_NEAR(p.inclination, 0.1 * 180 / M_PI, 1e-4);
    EXPECT_NEAR(p.asc_node, 90.0, 1e-4);   // rising through the ecliptic there
    EXPECT_NEAR(p.daily_motion, GAUSS_DAILY_MOTION / 8.0, 1e-6);
    double v_out[3] = {speed * 2.0, 0.0, 0.0};
    EXPECT_EQ(record_from_state(r, v_out, mu, 2459800.0, &p), -1);   // escapes
}

TEST(PlanetSources, MajorPlanetRecordsOfTheFile)
{
    // The shipped database's first eight records are the major planets
    // at the file's epoch, each a usable ellipse.
    reset_settings();
    reset_run_state();
    clear_planet_store();
    set_data_directory(KORVELIN_SOURCE_DIR "/data");
    set_doubles[SD_MAG_LIMIT] = 14.0;
    ASSERT_EQ(load_default_planet_database(), 0);
    set_data_directory(nullptr);
    EXPECT_EQ(planet_count, 3000);
    EXPECT_GT(planet_file_count, 7000);
    for (int slot = 4; slot < 8; ++slot) {
        const PLANET &p = planets[slot];
        EXPECT_STREQ(p.name, MAJOR_PLANET_NAMES[slot]);
        EXPECT_EQ(p.epoch, 2461400);   // 2026 Dec 26.0, the noon before
        EXPECT_GT(p.eccentricity, 0.0f);
        EXPECT_LT(p.eccentricity, 0.3f);
        EXPECT_NEAR(p.perihelion_jd, derived_perihelion_jd(&p), 1e-9);
    }
    EXPECT_NEAR(planets[4].semi_major_axis, 9.5, 0.3);
    EXPECT_NEAR(planets[7].semi_major_axis, 39.5, 0.1);
    EXPECT_EQ(planets[8].number, 1);
    EXPECT_STREQ(planets[8].name, "Ceres");
    // Every record's float time of perihelion agrees with epoch - M / n, so
    // the loader takes that in full precision for all of them.
    for (int slot = 4; slot < planet_count; ++slot) {
        double derived = derived_perihelion_jd(&planets[slot]);
        ASSERT_LE(std::fabs(planets[slot].t_perihelion - derived), 0.5) << slot;
        ASSERT_EQ(planets[slot].perihelion_jd, derived) << slot;
    }
    for (int slot = 9; slot < planet_count; ++slot) {
        if (planets[slot].number != 0 && planets[slot - 1].number != 0) {
            ASSERT_GT(planets[slot].number, planets[slot - 1].number) << slot;
        }
    }
}

namespace {

// A stand-in for eraPlan94: circular orbits in the ecliptic of radius
// 10 np AU at longitude 30 degrees at JD 2459800, equatorial J2000.
int circular_state(double date1, double date2, int np, double pv[2][3])
{
    if (np < 6 || np > 8)
        return -1;
    const double mu = 0.01720209895 * 0.01720209895;
    double r = 10.0 * np, n = std::sqrt(mu / (r * r * r));
    double l = 30.0 * M_PI / 180.0 + n * (date1 + date2 - 2459800.0);
    double eps = 84381.448 / 3600.0 * M_PI / 180.0;
    double ecl[2][3] = {{r * std::cos(l), r * std::sin(l), 0.0},
                        {-r * n * std::sin(l), r * n * std::cos(l), 0.0}};
    for (int k = 0; k < 2; ++k) {
        pv[k][0] = ecl[k][0];
        pv[k][1] = ecl[k][1] * std::cos(eps) - ecl[k][2] * std::sin(eps);
        pv[k][2] = ecl[k][1] * std::sin(eps) + ecl[k][2] * std::cos(eps);
    }
    return 0;
}

int failing_state(double, double, int, double[2][3])
{
    return 2;
}

}  // namespace

TEST(PlanetSources, MajorPlanetRecordsFromAStateFunction)
{
    PLANET out[MAJOR_PLANET_COUNT];
    ASSERT_EQ(make_major_planet_file_records(2459800, circular_state, out), 0);
    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i) {
        EXPECT_STREQ(out[i].name, MAJOR_PLANET_NAMES[i]);
        EXPECT_EQ(out[i].epoch, 2459800);
        EXPECT_EQ(out[i].number, 0);
        EXPECT_FLOAT_EQ(out[i].size, major_planet_terms[i].diameter);
        EXPECT_FLOAT_EQ(out[i].h_mag, major_planet_terms[i].magnitude);
    }
    for (int i = 4; i < 7; ++i) {
        const PLANET &p = out[i];
        double r = 10.0 * (i + 2);
        // The stand-in's orbits ignore the planet's own mass, which the
        // conversion adds: a circle then reads as a slight ellipse.
        EXPECT_NEAR(p.semi_major_axis, r, 1e-3 * r);
        EXPECT_LT(p.eccentricity, 1e-3);
        // Longitude at the epoch: node + perihelion + mean anomaly.
        double l = std::remainder(p.asc_node + p.arg_perihelion + p.mean_anomaly - 30.0, 360.0);
        EXPECT_NEAR(l, 0.0, 0.05);
        double n = GAUSS_DAILY_MOTION / std::pow(r, 1.5);
        EXPECT_NEAR(p.daily_motion, n, 1e-3 * n);
    }
    // Pluto at J2000 from the mean set: M = L - perihelion, w = perihelion - node.
    PLANET pluto;
    std::memset(&pluto, 0, sizeof pluto);
    make_pluto_record(2451545.0, &pluto);
    EXPECT_FLOAT_EQ(pluto.semi_major_axis, 39.48211675f);
    EXPECT_NEAR(pluto.mean_anomaly, 238.92903833 - 224.06891629, 1e-4);
    EXPECT_NEAR(pluto.arg_perihelion, 224.06891629 - 110.30393684, 1e-4);
    EXPECT_FLOAT_EQ(pluto.asc_node, 110.30393684f);
    EXPECT_EQ(make_major_planet_file_records(2459800, failing_state, out), -1);
    EXPECT_EQ(make_major_planet_file_records(2459800, nullptr, out), -1);
}
