// The user minor-planet text file: line reader, reader, merge and writer.
#include <sys/stat.h>

#include "planets_test_util.h"

namespace {

// A data line in the writer's columns.
std::string user_line(int number, const char *name, long epoch, double h = 8.5, double m = 120.0,
                      double a = 2.5)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "%6d %-18s %ld %6.2f %10.6f %10.6f %10.6f %10.6f %10.8f %10.7f",
                  number, name, epoch, h, m, 30.0, 100.0, 5.0, 0.1, a);
    return buf;
}

// Data lines as the file's writer writes them, of objects numbered from
// first on named "<stem> <number>".
std::string written_lines(int first, int count, const char *stem)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        char name[PLANET_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s %d", stem, first + i);
        edit_planet = test_planet(first + i, name, 9.0f);
        char *buf = nullptr;
        size_t size = 0;
        FILE *f = open_memstream(&buf, &size);
        write_user_planet_line(f);
        std::fclose(f);
        text += buf;
        std::free(buf);
    }
    return text;
}

// The texts user_file_left_out_lines gives.
std::vector<std::string> left_out_texts()
{
    char lines[LEFT_OUT_LINE_COUNT][LEFT_OUT_LINE_SIZE];
    const int n = user_file_left_out_lines(lines);
    return std::vector<std::string>(lines, lines + n);
}

class PlanetUserFileTest : public PlanetFilesTest {
protected:
    void SetUp() override
    {
        PlanetFilesTest::SetUp();
        std::vector<PLANET> minor = {test_planet(1, "Ceres", 3.3f), test_planet(4, "Vesta", 3.2f)};
        write_database("kvldat.bin", with_major_planets(minor));
        ASSERT_EQ(load_default_planet_database(), 0);
        ASSERT_EQ(planet_count, 10);
    }
};

}  // namespace

TEST_F(PlanetFilesTest, LineReaderResults)
{
    std::string long_line(300, 'x');
    write_bytes("lines.txt", "abc\r\n\n\xe9t\xe9\n" + long_line + "\nlast");
    FILE *f = std::fopen(path("lines.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_text_line(f), 'a');
    EXPECT_STREQ(line_buffer, "abc");
    EXPECT_EQ(read_text_line(f), 1);
    EXPECT_EQ(read_text_line(f), (int)(signed char)'\xe9');
    EXPECT_EQ(read_text_line(f), 'x');
    EXPECT_EQ(std::strlen(line_buffer), 255u);   // the rest of a long line is dropped
    EXPECT_EQ(read_text_line(f), 0);             // no LF: the line is not handed on
    EXPECT_STREQ(line_buffer, "last");
    EXPECT_EQ(read_text_line(f), 0);
    std::fclose(f);
}

TEST(PlanetUserDates, YyyymmddToWholeJulianDay)
{
    EXPECT_EQ(julian_day_from_yyyymmdd(19970909), 2450700);
    EXPECT_EQ(julian_day_from_yyyymmdd(20000101), 2451544);
    EXPECT_EQ(julian_day_from_yyyymmdd(20220809), 2459800);
    // Any eight or more digits a file holds: a date of a far year, no
    // overflow on the way.
    EXPECT_GT(julian_day_from_yyyymmdd(2147483647), 2451544);
    EXPECT_GT(julian_day_from_yyyymmdd(999999999), 2451544);
}

TEST_F(PlanetUserFileTest, WhichLinesAreDataLines)
{
    // All eight values in short form, padded to the shortest data line.
    std::string line65 = "     0 Sixty-five         2450700 8.5 120 30 100 5 0.1 2.5";
    line65.resize(65, ' ');
    std::string line64 = line65.substr(0, 64);
    line64[7] = 'X';   // a different name, so a take would show
    std::string comment = ";" + user_line(0, "Commented", 2450700).substr(1);
    std::string text = line64 + "\n" + comment + "\n\n" + line65 + "\r\n" +
                       user_line(0, "CrLf", 2450700) + "\r\n" + user_line(0, "NoLineEnd", 2450700);
    write_bytes("user.txt", text);
    EXPECT_EQ(load_user_planets("user.txt"), 2);
    EXPECT_STREQ(planets[10].name, "Sixty-five");
    EXPECT_STREQ(planets[11].name, "CrLf");
    EXPECT_EQ(planet_count, 12);
    EXPECT_STREQ(status_text, "Loaded file: 2 planets in user.txt");
}

TEST_F(PlanetUserFileTest, EpochAsJulianDayOrDate)
{
    write_bytes("user.txt", user_line(0, "ByJD", 2450700) + "\n" +
                                user_line(0, "ByDate", 19970909) + "\n");
    ASSERT_EQ(load_user_planets("user.txt"), 2);
    const PLANET &jd = planets[10], &date = planets[11];
    EXPECT_EQ(jd.epoch, 2450700);
    EXPECT_EQ(date.epoch, 2450700);
    // The date's mean anomaly is of its 0h: the perihelion is half a day
    // later than for the same number read as the noon's, and the record
    // holds the mean anomaly of that noon.
    EXPECT_NEAR(date.perihelion_jd - jd.perihelion_jd, 0.5, 1e-4);   // float M: 1e-5 deg
    EXPECT_NEAR(jd.mean_anomaly - date.mean_anomaly, 0.5 * date.daily_motion, 1e-4);
    EXPECT_NEAR(date.perihelion_jd,
                (double)date.epoch - (double)date.mean_anomaly / date.daily_motion, 1e-4);
    EXPECT_NEAR(jd.perihelion_jd, 2450700 - 120.0 / jd.daily_motion, 1e-6);
    EXPECT_FLOAT_EQ(jd.daily_motion, 360.0 / (std::pow(2.5, 1.5) * 365.2422));
    EXPECT_FLOAT_EQ(jd.period, std::pow(2.5, 1.5));
    EXPECT_FLOAT_EQ(jd.size, 0.1f);
    EXPECT_FLOAT_EQ(jd.log_r_factor, 1.0f);
}

// Lines whose elements make no orbit make no object, and the result
// counts only the objects taken.  An open orbit (e of 1 or more) is kept:
// it is an object, only one the position code gives no place.
TEST_F(PlanetUserFileTest, LinesThatMakeNoOrbitMakeNoObject)
{
    std::string partial = user_line(0, "Partial", 2450700).substr(0, 50);
    partial.resize(70, ' ');   // what the line lacks, the axis too, is 0
    std::string negative_e = user_line(0, "NegativeE", 2450700);
    negative_e.replace(negative_e.find("0.10000000"), 10, "-0.1000000");
    std::string open_orbit = user_line(0, "Hyperbola", 2450700);
    open_orbit.replace(open_orbit.find("0.10000000"), 10, "1.20000000");
    const std::string lines[] = {
        user_line(0, "NoAxis", 2450700, 8.0, 10.0, 0.0),
        user_line(0, "NegativeAxis", 2450700, 8.0, 10.0, -2.5),
        user_line(0, "HugeAxis", 2450700, 8.0, 10.0, 1e39),
        user_line(0, "NoMagnitude", 2450700, NAN),
        partial,
        std::string(80, '9'),   // digits only: an epoch and nothing after
        negative_e,
        user_line(0, "Good", 2450700),
        open_orbit,
    };
    std::string file;
    for (const std::string &line : lines)
        file += line + "\n";
    write_bytes("user.txt", file);
    EXPECT_EQ(load_user_planets("user.txt"), 2);
    EXPECT_EQ(std::string(status_text), "Loaded file: 2 planets in user.txt");
    ASSERT_EQ(planet_count, 12);
    EXPECT_STREQ(planets[10].name, "Good");
    EXPECT_STREQ(planets[11].name, "Hyperbola");
    for (int slot : {10, 11})
        EXPECT_TRUE(std::isfinite(planets[slot].period) && planets[slot].period > 0.0f) << slot;
    compute_all_planet_positions(2459900.5);
    EXPECT_GE(planet_levels[10], 35);
    EXPECT_EQ(planet_levels[11], LEVEL_NONE);
}

TEST_F(PlanetUserFileTest, MergeByNumberAndName)
{
    std::string text = user_line(1, "Ceres", 2450700, 9.99) + "\n" +   // the loaded Ceres
                       user_line(1, "ceres", 2450700) + "\n" +          // not the same name
                       user_line(2, "Vesta", 2450700) + "\n" +          // not the same number
                       user_line(77, "New", 2450700) + "\n" + user_line(77, "New", 2450700) + "\n";
    write_bytes("user.txt", text);
    ASSERT_EQ(load_user_planets("user.txt"), 5);
    EXPECT_EQ(selected_planets[0], 8);
    EXPECT_FLOAT_EQ(planets[8].h_mag, 3.3f);   // the store's elements stay
    EXPECT_EQ(planet_positions[8].user_slot, 0);
    EXPECT_EQ(selected_planets[1], 10);
    EXPECT_EQ(selected_planets[2], 11);
    EXPECT_EQ(selected_planets[3], 12);
    EXPECT_EQ(selected_planets[4], 12);   // the same line again selects that slot
    EXPECT_EQ(planet_positions[12].user_slot, 4);
    EXPECT_EQ(planet_count, 13);
    EXPECT_EQ(set_int_max[SI_PLANET_SLOT], 12);
    // Reading it again appends nothing.
    ASSERT_EQ(load_user_planets("user.txt"), 5);
    EXPECT_EQ(planet_count, 13);
}

TEST_F(PlanetUserFileTest, SixtyFourEntriesAtMostAndNeverPastTheStore)
{
    std::string text;
    for (int i = 0; i < 65; ++i)
        text += user_line(1000 + i, "Obj", 2450700) + "\n";
    write_bytes("user.txt", text);
    EXPECT_EQ(load_user_planets("user.txt"), 64);
    EXPECT_EQ(planet_count, 10 + 64);
    EXPECT_EQ(planets[planet_count - 1].number, 1063);
    EXPECT_EQ(count_selected_planets(), 64);

    // A store with two free slots takes two new objects.
    text.clear();
    for (int i = 0; i < 5; ++i)
        text += user_line(2000 + i, "Other", 2450700) + "\n";
    write_bytes("user2.txt", text);
    planet_count = MAX_PLANET_SLOTS - 2;
    EXPECT_EQ(load_user_planets("user2.txt"), 2);
    EXPECT_EQ(planet_count, MAX_PLANET_SLOTS);
    EXPECT_EQ(count_selected_planets(), 2);
}

TEST_F(PlanetUserFileTest, ShippedFileIsWhatTheWriterWrites)
{
    std::string shipped;
    {
        FILE *f = std::fopen(KORVELIN_SOURCE_DIR "/data/userkvl1.txt", "rb");
        ASSERT_NE(f, nullptr);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            shipped.append(buf, n);
        std::fclose(f);
    }
    write_bytes("userkvl1.txt", shipped);
    write_database("kvldat.bin", with_major_planets({}));
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(load_user_planets("userkvl1.txt"), 9);
    std::vector<PLANET> read(planets + 8, planets + planet_count);
    ASSERT_EQ(save_user_planets("userkvl1.txt"), 0);
    EXPECT_STREQ(status_text, "Saved file: userkvl1.txt");
    EXPECT_EQ(read_bytes("userkvl1.txt"), shipped);
    // Read back: the same records.
    ASSERT_EQ(load_user_planets("userkvl1.txt"), 9);
    ASSERT_EQ(planet_count - 8, (int)read.size());
    for (size_t i = 0; i < read.size(); ++i) {
        const PLANET &p = planets[8 + i];
        EXPECT_STREQ(p.name, read[i].name);
        EXPECT_EQ(p.perihelion_jd, read[i].perihelion_jd);
        EXPECT_EQ(p.mean_anomaly, read[i].mean_anomaly);
    }
}

// The file as written, byte for byte: the first line names the file,
// then the eight fixed header lines, then one line an object in its fixed
// columns (number 1-6, name 8-25, epoch from 27), LF line ends.  Values
// exact in single precision, so the text is known.
TEST_F(PlanetUserFileTest, HeaderLinesAndColumnsByteForByte)
{
    PLANET p = test_planet(1, "Ceres", 3.5f);
    p.mean_anomaly = 100.5f;
    p.arg_perihelion = 30.25f;
    p.asc_node = 80.75f;
    p.inclination = 10.5f;
    p.eccentricity = 0.078125f;
    p.semi_major_axis = 2.75f;
    planets[10] = p;
    planets[11] = test_planet(0, "2022 OH10", 10.25f);
    planets[11].mean_anomaly = 0.0f;
    planet_count = 12;
    for (int &s : selected_planets)
        s = -1;
    select_planet(10);
    select_planet(11);
    ASSERT_EQ(save_user_planets("mine.txt"), 0);
    std::string text = read_bytes("mine.txt");
    size_t first = text.find('\n');
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("; mine.txt "), 0u);
    const std::string expected =
        "; Comment lines begin with a semicolon. No Blank lines!\n"
        "; Please put a hard-return at the end of the last line.\n"
        "; Asteroid elements must be on ONE FULL LINE, separated by spaces.\n"
        "; Please allow 6 columns for asteroid Number. Leave blank or zero if unnumbered.\n"
        "; Name starts in column 8 (18 characters maximum)\n"
        "; EPOC starts on column 27. Either JD (2450700) or DATE (19970909) accepted.\n"
        ";xxxxx nnnnnnnnnnnnnnnnnn etc.\n"
        "; No.  Planet Name        EPOC     Hmag   MeanAnom   ArgPeri    AscNode     Inc          "
        "Ecc      SemiAxis   Comment\n"
        "     1 Ceres              2459800   3.50 100.500000  30.250000  80.750000  10.500000 "
        "0.07812500  2.7500000\n"
        "     0 2022 OH10          2459800  10.25   0.000000  73.529999  80.269997  10.590000 "
        "0.07860000  2.7665999\n";
    EXPECT_EQ(text.substr(first + 1), expected);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(PlanetUserFileTest, DateEpochsSurviveASaveAndReload)
{
    write_bytes("user.txt", user_line(0, "ByDate", 19970909, 8.5, 359.9) + "\n");
    ASSERT_EQ(load_user_planets("user.txt"), 1);
    double before = planets[10].perihelion_jd;
    ASSERT_EQ(save_user_planets("user.txt"), 0);
    clear_planet_store();
    planet_count = 10;
    ASSERT_EQ(load_user_planets("user.txt"), 1);
    double period = 360.0 / planets[10].daily_motion;
    double shift = std::remainder(planets[10].perihelion_jd - before, period);
    EXPECT_NEAR(shift, 0.0, 1e-3);   // the same place, to the text's six decimals
}

TEST_F(PlanetUserFileTest, LongNamesAndAnEmptySelection)
{
    PLANET p = test_planet(123456, "NineteenCharacters", 9.0f);
    std::snprintf(p.name, sizeof p.name, "%s", "Nineteen Characters");
    planets[10] = p;
    planet_count = 11;
    select_planet(10);
    ASSERT_EQ(save_user_planets("out.txt"), 0);
    std::string text = read_bytes("out.txt");
    EXPECT_NE(text.find("123456 Nineteen Characters 2459800 "), std::string::npos);
    ASSERT_EQ(load_user_planets("out.txt"), 1);
    EXPECT_STREQ(planets[planet_count - 1].name, "Nineteen Character");   // its first 18

    for (int &s : selected_planets)
        s = -1;
    ASSERT_EQ(save_user_planets("empty.txt"), 0);
    std::string empty = read_bytes("empty.txt");
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 9);
    EXPECT_EQ(empty.rfind("; No.  Planet Name", std::string::npos) + 117, empty.size());
    EXPECT_EQ(empty.find("; empty.txt "), 0u);
}

TEST_F(PlanetUserFileTest, ReloadingDropsTheOldSelectionsMarks)
{
    select_planet(8);
    select_planet(9);
    write_bytes("user.txt", user_line(4, "Vesta", 2450700) + "\n");
    ASSERT_EQ(load_user_planets("user.txt"), 1);
    EXPECT_EQ(selected_planets[0], 9);
    EXPECT_EQ(planet_positions[9].user_slot, 0);
    EXPECT_EQ(planet_positions[8].user_slot, -1);   // Ceres is no longer the user's
    EXPECT_EQ(count_selected_planets(), 1);
}

TEST_F(PlanetUserFileTest, FailuresChangeNothing)
{
    select_planet(8);
    EXPECT_EQ(load_user_planets("missing.txt"), 0);
    EXPECT_EQ(std::string(status_text), "Error reading file: " + path("missing.txt"));
    EXPECT_EQ(count_selected_planets(), 1);
    ASSERT_EQ(mkdir(path("adir").c_str(), 0700), 0);   // opens, but reads nothing
    EXPECT_EQ(load_user_planets("adir"), 0);
    EXPECT_EQ(std::string(status_text), "Error reading file: " + path("adir"));
    EXPECT_EQ(count_selected_planets(), 1);
    EXPECT_EQ(load_planet_database(0, "adir"), 2);
    EXPECT_EQ(planet_count, 10);
    write_bytes("keep.txt", "old contents\n");
    {
        WRITE_LIMIT limit(16);  // the new file cannot be written whole
        EXPECT_EQ(save_user_planets("keep.txt"), 3);
    }
    EXPECT_EQ(std::string(status_text), "Error writing file: " + path("keep.txt"));
    EXPECT_EQ(read_bytes("keep.txt"), "old contents\n");
}

// Every data line of a user file makes an object, or the load counts it
// with the first such line's number: lines that make no object (a name
// longer than its columns pushes the numbers out of column 27), and
// objects for which the selection or the store has no room.  The
// reader's own text stays as it is.
TEST_F(PlanetUserFileTest, WhatTheLoadLeavesOutIsCountedWithItsFirstLine)
{
    std::string lines = written_lines(100, 5, "Obj");
    // The first object's name made 40 characters long: its numbers no
    // longer start in column 27.
    lines.replace(7, 18, "A name of forty characters, far too long");
    const std::string header = "; a comment\n; another\n";
    write_bytes("user.txt", header + lines);
    EXPECT_EQ(load_user_planets("user.txt"), 4);
    EXPECT_STREQ(status_text, "Loaded file: 4 planets in user.txt");
    EXPECT_EQ(left_out_texts(), std::vector<std::string>{"Unreadable: 1 line, first line 3"});
    EXPECT_EQ(user_objects_left_out("user.txt"), 1);
    EXPECT_EQ(user_objects_left_out("other.txt"), 0);

    // 66 objects: the selection takes 64; two unreadable lines among them.
    std::string many = written_lines(200, 66, "Many");
    write_bytes("many.txt", user_line(0, "Bad", 2450700, 8.0, 10.0, 0.0) + "\n" + many +
                                user_line(0, "Bad too", 2450700, 8.0, 10.0, -1.0) + "\n");
    EXPECT_EQ(load_user_planets("many.txt"), 64);
    EXPECT_EQ(left_out_texts(), (std::vector<std::string>{"Unreadable: 2 lines, first line 1",
                                                          "No room: 2 objects, first line 66"}));
    EXPECT_EQ(user_objects_left_out("many.txt"), 4);
    EXPECT_EQ(user_objects_left_out("user.txt"), 0);   // only the last load counts

    // A store with one free slot: the first new object fills it, the
    // others find no room; one already in the store is selected still.
    write_bytes("full.txt", written_lines(300, 3, "Full") + user_line(1, "Ceres", 2450700) + "\n");
    planet_count = MAX_PLANET_SLOTS - 1;
    EXPECT_EQ(load_user_planets("full.txt"), 2);
    EXPECT_EQ(planet_count, MAX_PLANET_SLOTS);
    EXPECT_STREQ(status_text, "Loaded file: 2 planets in full.txt");
    EXPECT_EQ(left_out_texts(), std::vector<std::string>{"No room: 2 objects, first line 2"});

    // A file read whole leaves nothing out.
    write_bytes("fine.txt", header + written_lines(400, 2, "Fine"));
    planet_count = 10;
    EXPECT_EQ(load_user_planets("fine.txt"), 2);
    EXPECT_TRUE(left_out_texts().empty());
    EXPECT_EQ(user_objects_left_out("fine.txt"), 0);
}

// A save over the file the load left objects out of would drop them; a
// save that wrote the file whole has dropped them, and a file that does
// not open leaves the count of the last load as it was.
TEST_F(PlanetUserFileTest, LeftOutObjectsAreCountedUntilTheFileIsWrittenWhole)
{
    write_bytes("user.txt", written_lines(100, 2, "Obj") +
                                user_line(0, "Bad", 2450700, 8.0, 10.0, 0.0) + "\n");
    ASSERT_EQ(load_user_planets("user.txt"), 2);
    ASSERT_EQ(user_objects_left_out("user.txt"), 1);
    EXPECT_EQ(load_user_planets("missing.txt"), 0);
    EXPECT_EQ(user_objects_left_out("user.txt"), 1);
    ASSERT_EQ(save_user_planets("other.txt"), 0);
    EXPECT_EQ(user_objects_left_out("user.txt"), 1);
    {
        WRITE_LIMIT limit(16);   // a save that fails keeps the old file
        EXPECT_EQ(save_user_planets("user.txt"), 3);
    }
    EXPECT_EQ(user_objects_left_out("user.txt"), 1);
    ASSERT_EQ(save_user_planets("user.txt"), 0);
    EXPECT_EQ(user_objects_left_out("user.txt"), 0);
    ASSERT_EQ(load_user_planets("user.txt"), 2);
    EXPECT_TRUE(left_out_texts().empty());
}
