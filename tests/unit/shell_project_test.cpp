// Projects: the 1172-byte file saved and loaded, its questions and error
// texts, files refused whole, and hostile contents made safe.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "chart/star_catalogue.h"
#include "choice_rows_support.h"
#include "chart/star_records.h"
#include "astro/sidereal.h"
#include "chart/ccd_table.h"
#include "planets/current_planet.h"
#include "planets/major_planet_records.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "platform/byte_order.h"
#include "shell/active_place.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell/time_setting.h"
#include "shell_files_support.h"
#include "state/settings.h"
#include "state/settings_fields.h"

namespace {

// Encodes the live settings and indices into an in-memory image of the project file. Two equal
// images show that nothing a project stores has changed between the calls.
std::string project_bytes()
{
    unsigned char b[PROJECT_FILE_SIZE];
    encode_project(b);
    return std::string((const char *)b, sizeof b);
}

// Each test starts from three known places, an empty planet store and zeroed indices, so record
// contents come only from what the test itself sets.
struct ProjectTest : ShellFilesTest {
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        reset_places();
        clear_planet_store();
        std::memset(stars, 0, sizeof(STAR) * 10);
        current_planet = 0;
        selected_star = 0;
        // Three places, as place.txt would give them.
        const char *names[] = {"Alpha", "Beta", "Gamma"};
        for (int i = 0; i < 3; ++i) {
            std::strcpy(places[i].name, names[i]);
            places[i].code = 100 + i;
            places[i].west_longitude = 10.0 * i;
        }
        // This is the index of the last place, not the count: three places give 2.
        last_place = 2;
    }
    std::string cfg() const { return path("kvl001.CFG"); }
    // Every bank entry, choice position and index set to a value of its
    // own; the selected records hold what their fields show.
    void set_distinct_settings()
    {
        // Steps of 1.25 are exact in binary, so the tests can compare with ==. Entry 0 is -7.5 and
        // entry 39 is 48.75 - 7.5 = 41.25.
        for (int i = 0; i < SET_DOUBLE_COUNT; ++i)
            set_doubles[i] = 1.25 * i - 7.5;
        for (int i = 0; i < SET_INT_COUNT; ++i)
            set_ints[i] = 1000 * i - 3;
        for (int i = 0; i < SET_TOGGLE_COUNT; ++i)
            set_toggles[i] = i % 3;
        // The choices as stepping leaves them: each result is its position.
        for (CHOICE_LIST &c : choice_lists) {
            // The last position of each list, or 0 for a list without captions.
            c.current = c.count > 0 ? c.count - 1 : 0;
            // Must follow the set_ints loop above, which would otherwise overwrite the result and
            // leave it out of step with its position.
            if (c.count > 0)
                set_ints[c.target] = c.current;
        }
        for (int i = 0; i < SET_STRING_COUNT; ++i) {
            std::memset(set_strings[i], 'a' + i, SET_STRING_SIZE);  // bytes after the NUL are kept too
            std::snprintf(set_strings[i], 12, "string %d", i);
            set_strings[i][12] = 'x';
        }
        set_strings[SS_PROJECT][0] = '\0';
        // The name must be kvl001, because the project's file name is built from this string and
        // cfg() expects that file.
        std::strcpy(set_strings[SS_PROJECT], "kvl001");
        stars[5].number = 4242;
        stars[5].ra = 12.5f;
        stars[5].dec = -33.25f;
        std::strcpy(planets[9].name, "Ninth");
        planets[9].number = 99;
        // The selections come last because they copy the records into the setting fields. Done
        // earlier, the fill loops would overwrite those fields, and a load, which selects again,
        // would not give the same bytes back.
        select_place(2);
        select_star(5);
        select_current_planet(9);
    }
};

}  // namespace

TEST_F(ProjectTest, FileNameFromProjectName)
{
    // Only what follows the last dot is replaced, so two.dots.x keeps its first dot. A dot in a
    // directory part, as in sub.d/plain, does not start an extension.
    struct { const char *project, *file; } cases[] = {
        {"kvl001", "kvl001.CFG"}, {"night.prj", "night.CFG"},
        {"sub.d/plain", "sub.d/plain.CFG"}, {"two.dots.x", "two.dots.CFG"},
    };
    for (auto c : cases) {
        std::strcpy(set_strings[SS_PROJECT], c.project);
        char name[PROJECT_NAME_SIZE];
        make_project_file_name(name);
        EXPECT_EQ(std::string(name), dir + "/" + c.file);
    }
}

TEST_F(ProjectTest, SaveStartAgainLoadGivesEveryByteBack)
{
    set_distinct_settings();
    const std::string saved = project_bytes();
    boxes("Y");
    ASSERT_EQ(save_project(), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"? Create project " + cfg() + "?"});
    const std::string file = read_test_file(cfg());
    // 40 doubles (320), 40 ints (160), 20 toggles (80), 10 choice positions (40), 14 strings of 40
    // (560) and three indices (12) add up to 1172.
    ASSERT_EQ(file.size(), 1172u);
    EXPECT_EQ(file, saved);
    // The pieces at their offsets.
    const unsigned char *b = (const unsigned char *)file.data();
    // The last double sits at 312 and ends at 320, where the ints begin. Checking the last entry
    // of a bank also pins where the next one starts.
    EXPECT_EQ(get_le_f64(b + 8 * 39), set_doubles[39]);
    EXPECT_EQ(get_le_i32(b + 320 + 4 * 39), set_ints[39]);
    EXPECT_EQ(get_le_i32(b + 480 + 4 * 19), set_toggles[19]);
    EXPECT_EQ(get_le_i32(b + 560 + 4 * 4), choice_lists[4].current);
    EXPECT_EQ(std::memcmp(b + 600 + 40 * 13, set_strings[13], 40), 0);
    EXPECT_EQ(get_le_i32(b + 1160), 9);
    EXPECT_EQ(get_le_i32(b + 1164), 2);
    EXPECT_EQ(get_le_i32(b + 1168), 5);

    // Start again: every setting back to its default, then load.
    reset_settings();
    // Zeroed so that the 9, 2 and 5 expected below can only come from the file.
    current_planet = current_place = selected_star = 0;
    ASSERT_EQ(load_project(0), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(project_bytes(), saved);
    EXPECT_EQ(current_planet, 9);
    EXPECT_EQ(current_place, 2);
    EXPECT_EQ(selected_star, 5);

    // Saving over it asks to overwrite; N writes nothing.
    set_doubles[3] = 99.0;
    boxes("N");
    // Declining is not an error: it returns 0, while a failure returns 27.
    EXPECT_EQ(save_project(), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"? Overwrite project " + cfg() + "?"});
    EXPECT_EQ(read_test_file(cfg()), saved);
}

TEST_F(ProjectTest, CreateAnsweredNoLeavesNoFile)
{
    boxes("N");
    EXPECT_EQ(save_project(), 0);
    EXPECT_EQ(read_test_file(cfg()), "<missing>");
}

TEST_F(ProjectTest, LoadAsksFirstAndTheFieldsShowTheLoadedRecords)
{
    set_distinct_settings();
    ASSERT_EQ(write_project_file(cfg().c_str()), 0);
    // The file holds other values than the records in the selected fields.
    std::string file = read_test_file(cfg());
    unsigned char *b = (unsigned char *)&file[0];
    // The file now says longitude 123, star number 7 and place 1, while star index 5 stays.
    // Loading must show place 1's own 10.0 and star 5's own 4242 instead.
    put_le_f64(b + 8 * SD_PLACE_WEST_LONGITUDE, 123.0);
    put_le_i32(b + 320 + 4 * SI_STAR_NUMBER, 7);
    put_le_i32(b + 1164, 1);
    write_test_file(cfg(), file);

    reset_settings();
    const std::string before = project_bytes();
    boxes("N");
    EXPECT_EQ(load_project(1), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"? Load project " + cfg() + "?"});
    EXPECT_EQ(project_bytes(), before);

    boxes("Y");
    EXPECT_EQ(load_project(1), 0);
    EXPECT_EQ(set_doubles[SD_PLACE_WEST_LONGITUDE], 10.0);  // Beta's, not the file's
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Beta");
    EXPECT_EQ(set_ints[SI_STAR_NUMBER], 4242);
    EXPECT_STREQ(set_strings[SS_PLANET_NAME], "Ninth");
}

// LOAD PROJECT ends with the project's sky: its place (Gamma, zone +5.5,
// 20 degrees west) is the active place and the project's date fields,
// 2026-07-02 02:30 there, are 21:00 UT of 2026-07-01, the Julian Day of
// every position and of the sidereal time, as MAKE MY DAY at that place
// gives them.  The start-up load changes neither the place nor the time.
TEST_F(ProjectTest, LoadProjectShowsTheProjectsPlaceAndTime)
{
    places[2].time_zone = 5.5;
    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i)
        make_major_planet_record(i, 2461000.0, &planets[i]);
    planets[8] = planets[3];
    std::strcpy(planets[8].name, "Eighth");
    planet_count = 9;
    select_place(2);
    const int date[5] = {2026, 7, 2, 2, 30};
    for (int i = 0; i < 5; ++i)
        set_ints[SI_YEAR + i] = date[i];
    ASSERT_EQ(write_project_file(cfg().c_str()), 0);

    // What MAKE MY DAY gives at Gamma once it is active.
    activate_place(2);
    set_time_from_settings(nullptr);
    const double want_jd = time_jd, want_lst = lst_hours;
    EXPECT_NEAR(want_jd, 2461223.375, 1e-9);
    compute_all_planet_positions(want_jd);
    const PLANET_POS want = planet_positions[8];

    for (int ask : {0, 1}) {
        SCOPED_TRACE(ask ? "LOAD PROJECT" : "start-up");
        reset_settings();
        select_place(0);
        activate_place(0);
        time_jd = 2451290.5;
        lst_hours = 0.0;
        for (int i = 0; i < MAX_PLANET_SLOTS; ++i)
            planet_levels[i] = 0;
        planet_positions[8].ra = 0.0f;
        boxes("Y");
        ASSERT_EQ(load_project(ask), 0);
        EXPECT_EQ(current_place, 2);
        EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Gamma");
        if (!ask) {
            EXPECT_STREQ(active_place_name, "Alpha");
            EXPECT_EQ(time_jd, 2451290.5);
            EXPECT_EQ(planet_levels[8], 0);
            continue;
        }
        EXPECT_STREQ(active_place_name, "Gamma");
        EXPECT_EQ(active_place_time_zone, 5.5);
        EXPECT_EQ(active_place_west_longitude, 20.0);
        EXPECT_NEAR(time_jd, want_jd, 1e-9);
        EXPECT_NEAR(lst_hours, want_lst, 1e-9);
        EXPECT_DOUBLE_EQ(set_doubles[SD_JULIAN_DAY], time_jd);
        EXPECT_EQ(planet_levels[8], all_objects_level(want.magnitude));
        EXPECT_EQ(planet_positions[8].ra, want.ra);
        EXPECT_EQ(planet_positions[8].dec, want.dec);
        EXPECT_EQ(planet_positions[8].magnitude, want.magnitude);
        // The place files are not written.
        EXPECT_EQ(read_test_file(path("place.dat")), "<missing>");
        EXPECT_EQ(read_test_file(path("place.txt")), "<missing>");
    }
}

// A project's date fields are whatever the file holds, far outside the
// fields' limits: LOAD PROJECT still computes a Julian Day that is a
// number, a sidereal time within the day and every position, without an
// overflow on the way (the sanitizer build checks).
TEST_F(ProjectTest, LoadProjectWithDatesOutsideEveryLimit)
{
    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i)
        make_major_planet_record(i, 2461000.0, &planets[i]);
    planet_count = MAJOR_PLANET_COUNT;
    const int values[] = {INT_MIN, INT_MAX, 0, -1, 99999999};
    for (int a : values) {
        for (int b : values) {
            SCOPED_TRACE(testing::Message() << a << " " << b);
            set_ints[SI_YEAR] = a;
            set_ints[SI_MONTH] = b;
            set_ints[SI_DAY] = a;
            set_ints[SI_HOUR] = b;
            set_ints[SI_MINUTE] = a;
            ASSERT_EQ(write_project_file(cfg().c_str()), 0);
            boxes("Y");
            ASSERT_EQ(load_project(1), 0);
            EXPECT_TRUE(std::isfinite(time_jd));
            EXPECT_GE(lst_hours, 0.0);
            EXPECT_LT(lst_hours, 24.0);
        }
    }
}

TEST_F(ProjectTest, FilesOfAnyOtherSizeOrKindAreRefusedWhole)
{
    set_distinct_settings();
    ASSERT_EQ(write_project_file(cfg().c_str()), 0);
    const std::string good = read_test_file(cfg());
    reset_settings();
    const std::string before = project_bytes();
    const std::string reading = "! Error reading " + cfg() + " file.";
    struct { const char *what; std::string bytes; } cases[] = {
        {"empty", ""},
        {"doubles cut", good.substr(0, 319)},
        {"one byte short", good.substr(0, 1171)},
        {"one byte long", good + "x"},
        {"twice", good + good},
    };
    // 319 bytes end inside the last double. The doubled file has a complete project at its front,
    // so reading the first 1172 bytes without checking for more would accept it.
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        write_test_file(cfg(), c.bytes);
        boxes("Y");
        EXPECT_EQ(load_project(1), 27);  // the error box answered with Enter
        EXPECT_EQ(boxes(), (std::vector<std::string>{"? Load project " + cfg() + "?", reading}));
        // Still the defaults: no part of a refused file has reached the settings.
        EXPECT_EQ(project_bytes(), before);
    }
    ASSERT_EQ(std::remove(cfg().c_str()), 0);
    EXPECT_EQ(load_project(0), 27);
    EXPECT_EQ(boxes(), std::vector<std::string>{"! Cannot find " + cfg() + " file!"});
    // On Linux fopen can open a directory for reading and only the read fails, yet the answer
    // expected here is the one for a missing file.
    ASSERT_EQ(mkdir(cfg().c_str(), 0755), 0);  // a directory is not a project
    EXPECT_EQ(load_project(0), 27);
    EXPECT_EQ(boxes(), std::vector<std::string>{"! Cannot find " + cfg() + " file!"});
    EXPECT_EQ(project_bytes(), before);
}

TEST_F(ProjectTest, HostileContentsAreMadeSafe)
{
    std::string file(PROJECT_FILE_SIZE, '\xff');  // no NUL anywhere
    unsigned char *b = (unsigned char *)&file[0];
    put_le_i32(b + 560 + 4 * 0, 99);     // past its list
    put_le_i32(b + 560 + 4 * 1, -5);
    put_le_i32(b + 560 + 4 * 9, 3);      // a list without captions
    put_le_i32(b + 320 + 4 * SI_PLANET_LIST_FONT, 99);  // the result of list 5, past its six fonts
    put_le_i32(b + 560 + 4 * 5, 2);
    put_le_i32(b + 320 + 4 * SI_ORIENTATION, 1);        // within its list, but not what it shows
    put_le_i32(b + 560 + 4 * 7, 0);
    put_le_i32(b + 1160, MAX_PLANET_SLOTS);
    put_le_i32(b + 1168, -1);
    std::memcpy(b + 600 + 40 * SS_PROJECT, "kvl001", 7);  // the name it is loaded by
    struct { int32_t stored; int place; } places_cases[] = {
        {1, 1}, {-7, 0}, {MAX_PLACES, 0}, {500, 500},  // 500: no place file read yet
    };
    for (auto c : places_cases) {
        SCOPED_TRACE(c.stored);
        put_le_i32(b + 1164, c.stored);
        write_test_file(cfg(), file);
        ASSERT_EQ(load_project(0), 0);
        EXPECT_EQ(current_place, c.place);
    }
    for (int i = 0; i < SET_STRING_COUNT; ++i)
        EXPECT_LT(strnlen(set_strings[i], SET_STRING_SIZE), (size_t)SET_STRING_SIZE) << i;
    EXPECT_EQ(std::strlen(set_strings[SS_DATABASE_FILE]), (size_t)SET_STRING_SIZE - 1);
    for (int i = 0; i < CHOICE_LIST_COUNT; ++i) {
        EXPECT_GE(choice_lists[i].current, 0) << i;
        EXPECT_LT(choice_lists[i].current, choice_lists[i].count > 0 ? choice_lists[i].count : 1) << i;
    }
    EXPECT_EQ(set_ints[SI_PLANET_LIST_FONT], 2);
    EXPECT_EQ(set_ints[SI_ORIENTATION], 0);   // "North", as the row shows
    EXPECT_TRUE(choice_results_agree());
    EXPECT_EQ(current_planet, 0);
    EXPECT_EQ(selected_star, 0);

    // Once place.txt has been read, an index past the table is the last place.
    write_test_file(path("place.txt"),
                    std::string(64, ' ').replace(0, 3, "One") + "1 2 3 4\n" +
                    std::string(64, ' ').replace(0, 3, "Two") + "1 2 3 4\n");
    ASSERT_EQ(read_place_txt(), 2);
    write_test_file(cfg(), file);  // place 500
    ASSERT_EQ(load_project(0), 0);
    EXPECT_EQ(current_place, 1);
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Two");
}

TEST_F(ProjectTest, LoadSetsEveryChoiceResultFromItsShownPosition)
{
    // A file whose results disagree with the positions it keeps, as the
    // project shipped before did: APPEND MODE at "Overwrite" with the
    // append value behind it.
    set_distinct_settings();
    ASSERT_EQ(write_project_file(cfg().c_str()), 0);
    std::string file = read_test_file(cfg());
    unsigned char *b = (unsigned char *)&file[0];
    struct { int list, position, result; } cases[] = {
        {CHOICE_EPHEM_FILE_MODE, 1, 0},
        {CHOICE_ORIENTATION, 1, 0},
        {CHOICE_PLANET_LIST_FONT, 3, 1},
        {CHOICE_STAR_LIST_FONT, 0, 5},
        {1, 2, 0},   // SORT BY "OPP"
        {8, 4, 0},   // no row, set all the same
    };
    for (auto c : cases) {
        put_le_i32(b + 560 + 4 * c.list, c.position);
        put_le_i32(b + 320 + 4 * choice_lists[c.list].target, c.result);
    }
    write_test_file(cfg(), file);
    reset_settings();
    boxes("Y");
    ASSERT_EQ(load_project(1), 0);
    EXPECT_TRUE(choice_results_agree());
    for (auto c : cases) {
        EXPECT_EQ(choice_lists[c.list].current, c.position) << c.list;
        EXPECT_EQ(set_ints[choice_lists[c.list].target], c.position) << c.list;
    }
    EXPECT_EQ(set_ints[SI_EPHEM_FILE_MODE], 1);   // overwrite, as shown
}

TEST_F(ProjectTest, EmptyOrBlankNameIsRefused)
{
    set_distinct_settings();
    // The file an empty name would make, and one a blank name would.
    const std::string hidden = dir + "/.CFG", blank = dir + "/   .CFG";
    write_test_file(hidden, project_bytes());
    const std::string before = project_bytes();
    for (const char *name : {"", "   ", " \t "}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        std::strcpy(set_strings[SS_PROJECT], name);
        char file[PROJECT_NAME_SIZE];
        make_project_file_name(file);
        boxes("YYY");
        EXPECT_EQ(save_project(), 27);
        EXPECT_EQ(boxes(), std::vector<std::string>{"! Error writing " + std::string(file) + " file!"});
        boxes("YYY");
        EXPECT_EQ(load_project(1), 27);
        EXPECT_EQ(boxes(), std::vector<std::string>{"! Cannot find " + std::string(file) + " file!"});
        boxes("YYY");
        EXPECT_EQ(save_project_text(), 27);
        EXPECT_EQ(boxes().size(), 1u);
        std::strcpy(set_strings[SS_PROJECT], "kvl001");
        EXPECT_EQ(project_bytes(), before);
        std::strcpy(set_strings[SS_PROJECT], name);
    }
    EXPECT_EQ(read_test_file(blank), "<missing>");
    EXPECT_EQ(read_test_file(dir + "/ \t .CFG"), "<missing>");
    EXPECT_EQ(read_test_file(dir + "/.INI"), "<missing>");
    // A name with a blank in it is a name.
    std::strcpy(set_strings[SS_PROJECT], " night");
    boxes("Y");
    EXPECT_EQ(save_project(), 0);
    EXPECT_EQ(read_test_file(dir + "/ night.CFG").size(), (size_t)PROJECT_FILE_SIZE);
}

TEST_F(ProjectTest, ErrorBoxTextsAndAnswers)
{
    const std::string long_name(100, 'n');
    // Codes 0 to 2 put the name into a fixed text. With 7 and -1 the second argument is itself the
    // text, cut from 100 to 63 characters.
    struct { int code; std::string text; } cases[] = {
        {0, "! Error reading x file."}, {1, "! Cannot find x file!"},
        {2, "! Error writing x file!"}, {7, "! " + long_name.substr(0, 63)},
        {-1, "! " + long_name.substr(0, 63)},
    };
    for (auto &c : cases) {
        // Reading the boxes also empties the record, so each case sees only its own.
        boxes();
        EXPECT_EQ(report_file_error(c.code, c.code >= 0 && c.code <= 2 ? "x" : long_name.c_str()), 27);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.text});
    }
    // Only Y (or y) gives 0.
    show_file_error = [](const char *) { return (int)'Y'; };
    EXPECT_EQ(report_file_error(1, "x"), 0);
    show_file_error = [](const char *) { return (int)'y'; };
    EXPECT_EQ(report_file_error(1, "x"), 0);
}

TEST_F(ProjectTest, FailedSaveShowsItsTextAndKeepsTheOldFile)
{
    set_distinct_settings();
    ASSERT_EQ(write_project_file(cfg().c_str()), 0);
    const std::string old = read_test_file(cfg());
    // A value the old file does not hold, so a partly finished save could not pass for the old
    // contents.
    set_doubles[1] = 1e9;
    for (FAILING_FS kind : {FS_FULL, FS_READ_ONLY}) {
        SCOPED_TRACE(kind == FS_FULL ? "full" : "read-only");
        std::string why = make_failing_fs(dir, kind);
        if (!why.empty())
            GTEST_SKIP() << why;
        boxes("Y");
        EXPECT_EQ(save_project(), 27);
        EXPECT_EQ(boxes(), (std::vector<std::string>{"? Overwrite project " + cfg() + "?",
                                                     "! Error writing " + cfg() + " file!"}));
        // Read before the unmount, so this is the file the failed save was aimed at.
        EXPECT_EQ(read_test_file(cfg()), old);
        EXPECT_EQ(set_doubles[1], 1e9);  // the settings are unchanged
        // The mount must be gone before the next kind is set up on the same directory.
        ASSERT_EQ(umount(dir.c_str()), 0);
    }
}

TEST_F(ProjectTest, TextExportListsEveryGroup)
{
    set_distinct_settings();
    boxes("Y");
    ASSERT_EQ(save_project_text(), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"? Overwrite project " + path("kvl001.INI") + "?"});
    const std::string text = read_test_file(path("kvl001.INI"));
    // Searching backwards from position 0 can only match at the very start of the text.
    EXPECT_EQ(text.rfind(" 0: -7.500000\n", 0), 0u);
    // Numbering restarts with each bank. Ints 1 and 2 show 9 and 99, not 997 and 1997, because
    // selecting planet 9 stored its slot and number there.
    EXPECT_NE(text.find("\n39: 41.250000\n 0: -3\n 1: 9\n 2: 99\n"), std::string::npos);
    EXPECT_NE(text.find("\n13: string 13\n9    ; KVL\n2    ; PLACE\n5    ; STAR\n"), std::string::npos);
    // 40 + 40 + 20 + 10 + 14 numbered lines and the three indices.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 127);
}

TEST_F(ProjectTest, ShippedDefaultProjectSelectsTheFirstPlace)
{
    set_data_directory(KORVELIN_SOURCE_DIR "/data/");
    // Drops the fixture's three places, so the name checked at the end cannot be one of them.
    reset_places();
    ASSERT_EQ(load_project(0), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(current_place, 0);
    EXPECT_EQ(current_planet, 8);
    EXPECT_STREQ(set_strings[SS_PROJECT], "kvl001");
    EXPECT_EQ(set_ints[SI_PLANET_LIST_FONT], 1);
    ASSERT_GT(read_place_txt(), 0);
    // The project was loaded before place.txt was read, so the place is selected again to fill its
    // fields from the table.
    select_place(current_place);
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Greenwich");
}

namespace {

// The values of the banks, as a file holds them or as they stand.
struct BANK_VALUES {
    double doubles[SET_DOUBLE_COUNT];
    int32_t ints[SET_INT_COUNT];
    int32_t toggles[SET_TOGGLE_COUNT];
    int32_t choices[CHOICE_LIST_COUNT];
    char strings[SET_STRING_COUNT][SET_STRING_SIZE];
};

BANK_VALUES bank_values_of(const unsigned char *file)
{
    BANK_VALUES b;
    for (int i = 0; i < SET_DOUBLE_COUNT; ++i)
        b.doubles[i] = get_le_f64(file + PROJECT_DOUBLES_OFFSET + 8 * i);
    for (int i = 0; i < SET_INT_COUNT; ++i)
        b.ints[i] = get_le_i32(file + PROJECT_INTS_OFFSET + 4 * i);
    for (int i = 0; i < SET_TOGGLE_COUNT; ++i)
        b.toggles[i] = get_le_i32(file + PROJECT_TOGGLES_OFFSET + 4 * i);
    for (int i = 0; i < CHOICE_LIST_COUNT; ++i)
        b.choices[i] = get_le_i32(file + PROJECT_CHOICES_OFFSET + 4 * i);
    std::memcpy(b.strings, file + PROJECT_STRINGS_OFFSET, sizeof b.strings);
    return b;
}

// Every row of the field table against its limits: toggles 0 or 1,
// choices within their lists and their results set from them, numbers
// within the editors' limits, texts within the string editor's length.
void expect_rows_within_limits(const BANK_VALUES &b, const std::string &what, int skip_int = -1)
{
    SCOPED_TRACE(what);
    const int camera = b.ints[SI_CCD_NUMBER];
    ASSERT_GE(camera, 0);
    ASSERT_LT(camera, NUM_CCD_MODELS);
    int rows = 0;
    for (int p = 0; p < SETTINGS_PAGE_COUNT; ++p)
        for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r) {
            const FIELD_DEF &f = settings_fields[p][r];
            SCOPED_TRACE(std::string(f.label) + " (page " + std::to_string(p) + ")");
            const int v = f.var;
            if (f.kind == FIELD_TOGGLE) {
                EXPECT_TRUE(b.toggles[v] == 0 || b.toggles[v] == 1) << b.toggles[v];
            } else if (f.kind == FIELD_CHOICE) {
                EXPECT_GE(b.choices[v], 0);
                EXPECT_LT(b.choices[v], choice_lists[v].count);
                EXPECT_EQ(b.ints[choice_lists[v].target], b.choices[v]);
            } else if (f.kind != FIELD_EDIT && f.kind != FIELD_READ_ONLY) {
                continue;
            } else if (f.type == VALUE_DECIMAL) {
                EXPECT_GE(b.doubles[v], set_double_min[v]);
                EXPECT_LE(b.doubles[v], set_double_max[v]);
            } else if (f.type == VALUE_INTEGER && (v == SI_CCD_PIXELS_H || v == SI_CCD_PIXELS_V)) {
                // Only 0 passes these two editors: the camera table sets
                // them, and the project holds its camera's.
                EXPECT_EQ(b.ints[v], v == SI_CCD_PIXELS_H ? ccd_models[camera].pixels_x
                                                         : ccd_models[camera].pixels_y);
            } else if (f.type == VALUE_INTEGER && v == skip_int) {
                continue;
            } else if (f.type == VALUE_INTEGER) {
                EXPECT_GE(b.ints[v], set_int_min[v]);
                EXPECT_LE(b.ints[v], set_int_max[v]);
            } else if (f.type == VALUE_STRING) {
                EXPECT_LE((int)strnlen(b.strings[v], SET_STRING_SIZE), set_string_max[v]);
            }
            ++rows;
        }
    EXPECT_EQ(rows, skip_int < 0 ? 78 : 77);   // every toggle, choice, edit and read-only row
}

}  // namespace

TEST_F(ProjectTest, ShippedDefaultProjectLiesWithinEveryRowsLimits)
{
    // The limits the pages give after start-up: the fixed ones and those
    // of the shipped database and Tycho catalogue; no appulse yet.
    set_data_directory(KORVELIN_SOURCE_DIR "/data/");
    reset_places();
    reset_ccd_table();
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_GT(load_star_catalogue(CATALOGUE_TYCHO), -1);
    ASSERT_GT(star_count, 0);
    set_int_max[SI_APPULSE_NUMBER] = 0;
    ASSERT_GT(read_place_txt(), 0);

    // The file's own values, and the settings the program's reader makes
    // of it, with the place, star and minor planet of its indices selected
    // (a Tycho star's number is beyond what STAR NUMBER accepts).
    const std::string file = read_test_file(KORVELIN_SOURCE_DIR "/data/kvl001.CFG");
    ASSERT_EQ(file.size(), (size_t)PROJECT_FILE_SIZE);
    expect_rows_within_limits(bank_values_of((const unsigned char *)file.data()), "the file");
    ASSERT_EQ(load_project(0), 0);
    EXPECT_TRUE(boxes().empty());
    unsigned char loaded[PROJECT_FILE_SIZE];
    encode_project(loaded);
    expect_rows_within_limits(bank_values_of(loaded), "loaded", SI_STAR_NUMBER);
    EXPECT_TRUE(choice_results_agree());

    // The pages work at once: a telescope and camera, an appulse distance
    // (the circle's radius), an ephemeris of a month from the day the
    // project was made, its file.
    EXPECT_GT(set_doubles[SD_APPULSE_DISTANCE], 0.0);
    EXPECT_LE(set_doubles[SD_APPULSE_DISTANCE], 0.5);
    EXPECT_GE(set_doubles[SD_APERTURE], 50.0);
    EXPECT_GE(set_doubles[SD_FOCAL_LENGTH] / set_doubles[SD_APERTURE], 2.0);
    EXPECT_GT(set_doubles[SD_CCD_FOV_H], 1.0);
    EXPECT_GE(set_ints[SI_EPHEM_COUNT], 10);
    EXPECT_GT(set_doubles[SD_EPHEM_INTERVAL], 0.0);
    EXPECT_GT(set_doubles[SD_EPHEM_START], 2461000.0);   // after 2025
    EXPECT_EQ(set_doubles[SD_JULIAN_DAY], set_doubles[SD_EPHEM_START]);
    EXPECT_GT(std::strlen(set_strings[SS_EPHEM_FILE]), 0u);
    EXPECT_EQ(std::strchr(set_strings[SS_EPHEM_FILE], ' '), nullptr);
    EXPECT_EQ(set_ints[SI_EPHEM_FILE_MODE], 1);   // "Overwrite", as shown
    // The file's planet fields are those of the first minor planet.
    const BANK_VALUES in_file = bank_values_of((const unsigned char *)file.data());
    EXPECT_EQ(current_planet, 8);
    EXPECT_STREQ(in_file.strings[SS_PLANET_NAME], planets[8].name);
    EXPECT_EQ(in_file.ints[SI_PLANET_EPOCH], planets[8].epoch);
    clear_star_catalogue();
}
