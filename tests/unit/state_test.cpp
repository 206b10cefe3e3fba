// Settings banks, choice lists, status texts and data paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "choice_rows_support.h"
#include "platform/paths.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"

namespace {

// Checks the global state that settings, choice lists, status and list texts and data paths are
// kept in. Because that state is shared, SetUp resets the settings and the run state and clears
// the data directory before a test body starts, and TearDown clears the directory again so that a
// path set by one test does not reach the next. The tests change the globals through the program's
// functions, or write them directly where they need an odd starting value, and then compare what
// is left.
struct StateTest : ::testing::Test {
    void SetUp() override
    {
        reset_settings();
        reset_run_state();
        set_data_directory(nullptr);
    }
    void TearDown() override { set_data_directory(nullptr); }
};

TEST_F(StateTest, StringDefaultsAndMaxima)
{
    EXPECT_STREQ(set_strings[SS_PLANET_NAME], "CERES");
    EXPECT_STREQ(set_strings[SS_DATABASE_FILE], "kvldat.bin");
    EXPECT_STREQ(set_strings[SS_PROJECT], "kvl001");
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], " ");
    EXPECT_STREQ(set_strings[SS_CCD_CHIP], "Binocs");
    EXPECT_EQ(set_string_max[SS_PLACE_NAME], 28);
    EXPECT_EQ(set_string_max[SS_STAR_SPECTRUM], 4);
}

TEST_F(StateTest, LimitsBeforeAndAfterFill)
{
    // Before any fill every field accepts only 0.
    EXPECT_EQ(set_double_max[SD_PLANET_ECCENTRICITY], 0.0);
    // The zero maximum above has to be read before this call, which widens the range of the same
    // field to 0..1.
    init_setting_limits();
    EXPECT_EQ(set_double_min[SD_PLANET_ECCENTRICITY], 0.0);
    EXPECT_EQ(set_double_max[SD_PLANET_ECCENTRICITY], 1.0);
    EXPECT_EQ(set_double_max[SD_APPULSE_DISTANCE], 10.0);
    EXPECT_EQ(set_int_min[SI_PLANET_EPOCH], 2000000);
    EXPECT_EQ(set_int_max[SI_MINUTE], 59);
    EXPECT_EQ(set_int_max[SI_CCD_NUMBER], 26);
    // No. PIXELS H accepts only 0.
    EXPECT_EQ(set_int_min[SI_CCD_PIXELS_H], 0);
    EXPECT_EQ(set_int_max[SI_CCD_PIXELS_H], 0);
    // The fill leaves the star index maximum and the minimum of entry 38.
    set_int_max[SI_STAR_INDEX] = -1;
    // Both planted values differ from what a fill would plausibly write, so finding them unchanged
    // after the second fill shows that these two entries are skipped.
    set_double_min[SD_APPULSE_DISTANCE] = 0.5;
    init_setting_limits();
    EXPECT_EQ(set_int_max[SI_STAR_INDEX], -1);
    EXPECT_EQ(set_double_min[SD_APPULSE_DISTANCE], 0.5);
}

TEST_F(StateTest, ChoiceStepsWrapAndFeedTarget)
{
    step_choice_list(7);  // North -> South
    EXPECT_EQ(choice_lists[7].current, 1);
    EXPECT_EQ(set_ints[SI_ORIENTATION], 1);
    step_choice_list(7);  // South -> North
    EXPECT_EQ(choice_lists[7].current, 0);
    EXPECT_EQ(set_ints[SI_ORIENTATION], 0);
    // Position 5 is the last entry, so one step from it must wrap to 0 rather than reach 6.
    choice_lists[5].current = 5;  // "Average" -> "Small"
    step_choice_list(5);
    EXPECT_EQ(choice_lists[5].current, 0);
    EXPECT_STREQ(choice_lists[5].captions[0], "Small");
    EXPECT_EQ(step_choice_list(9), 0);  // the empty list stays at 0
    choice_lists[1].current = 7;
    choice_lists[4].current = -3;
    // The 2 matches the two positions put out of range just above, one past the end and one
    // negative.
    EXPECT_EQ(clamp_choice_positions(), 2);
    EXPECT_EQ(choice_lists[1].current, 0);
}

TEST_F(StateTest, ChoiceResultsFollowTheShownPositions)
{
    // The starting state: APPEND MODE shows "Overwrite" and F2 on
    // EPHEMERIS overwrites; the list fonts show "Normal".
    EXPECT_TRUE(choice_results_agree());
    EXPECT_STREQ(choice_lists[CHOICE_EPHEM_FILE_MODE].captions[choice_lists[CHOICE_EPHEM_FILE_MODE].current],
                 "Overwrite");
    EXPECT_EQ(set_ints[SI_EPHEM_FILE_MODE], 1);
    EXPECT_EQ(set_ints[SI_PLANET_LIST_FONT], 1);
    EXPECT_EQ(set_ints[SI_STAR_LIST_FONT], 1);
    // Results that disagree, and a position outside its list, are set
    // from what the rows show; a list without captions keeps its entry.
    set_ints[SI_EPHEM_FILE_MODE] = 0;
    set_ints[SI_ORIENTATION] = 1;
    choice_lists[CHOICE_PLANET_LIST_FONT].current = 4;
    choice_lists[CHOICE_STAR_LIST_FONT].current = 17;
    set_ints[0] = 5;
    EXPECT_FALSE(choice_results_agree());
    EXPECT_EQ(set_choice_results(), 4);
    EXPECT_TRUE(choice_results_agree());
    EXPECT_EQ(set_ints[SI_EPHEM_FILE_MODE], 1);
    EXPECT_EQ(set_ints[SI_ORIENTATION], 0);
    EXPECT_EQ(set_ints[SI_PLANET_LIST_FONT], 4);
    EXPECT_EQ(set_ints[SI_STAR_LIST_FONT], 0);
    EXPECT_EQ(set_ints[0], 5);
    EXPECT_EQ(set_choice_results(), 0);
}

TEST_F(StateTest, StatusTexts)
{
    struct { int kind; bool error; const char *want; int result; } cases[] = {
        {1, false, "Done. x", 0},
        {2, false, "Loaded file: x", 0},
        {3, false, "Saved file: x", 0},
        {1, true, "Memory Error allocating x", 1},
        {2, true, "Error reading file: x", 2},
        {3, true, "Error writing file: x", 3},
    };
    for (const auto &c : cases) {
        int r = c.error ? set_error_message(c.kind, "x") : set_status_message(c.kind, "x");
        EXPECT_EQ(r, c.result);
        EXPECT_STREQ(status_text, c.want);
    }
    std::strcpy(status_text, "kept");
    set_status_message(4, "x");
    EXPECT_STREQ(status_text, "kept");
    EXPECT_EQ(set_error_message(4, "x"), 4);
    EXPECT_STREQ(status_text, "kept");
    std::string longer(400, 'p');
    set_error_message(2, longer.c_str());
    EXPECT_EQ(std::strlen(status_text), STATUS_TEXT_SIZE - 1u);
    // A path too long for the text keeps its end, the file's name.
    const std::string path = "/" + std::string(300, 'd') + "/kvldat.bin";
    set_error_message(ERROR_READING, path.c_str());
    const std::string shown = status_text;
    EXPECT_EQ(shown.size(), STATUS_TEXT_SIZE - 1u);
    EXPECT_EQ(shown.rfind("Error reading file: ...ddd", 0), 0u) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 11), "/kvldat.bin");
    // One that just fits is shown whole.
    const std::string fits(STATUS_TEXT_SIZE - 1 - std::strlen("Saved file: "), 'f');
    set_status_message(STATUS_SAVED, fits.c_str());
    EXPECT_EQ(std::string(status_text), "Saved file: " + fits);
}

TEST_F(StateTest, DataPaths)
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, "devu.dat");
    std::string p = path;
    ASSERT_GE(p.size(), 9u);
    EXPECT_EQ(p.substr(p.size() - 9), "/devu.dat");
    set_data_directory("/tmp/fixtures");
    EXPECT_EQ(make_data_path(path, "sub/kvldat.bin"), 0);
    EXPECT_STREQ(path, "/tmp/fixtures/sub/kvldat.bin");
}

// A path that does not fit is refused whole: never cut to the name of
// another file (kvldat.bin must not become kvldat.bi).
TEST_F(StateTest, DataPathThatDoesNotFitIsAnError)
{
    const std::string name = "kvldat.bin";
    // dir + name fills the buffer to its last byte, then one byte more.
    const std::string fits_dir = "/" + std::string(DATA_PATH_SIZE - 1 - name.size() - 2, 'd') + "/";
    struct { const char *what; std::string dir, name; int want; } cases[] = {
        {"exactly the buffer", fits_dir, name, 0},
        {"a directory one byte longer", fits_dir.substr(0, 1) + "x" + fits_dir.substr(1), name, -1},
        {"a name one byte longer", fits_dir, name + "x", -1},
        {"a name far longer", fits_dir, std::string(5000, 'n'), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(set_data_directory(c.dir.c_str()), 0);
        char path[DATA_PATH_SIZE];
        std::memset(path, 'z', sizeof path);
        EXPECT_EQ(make_data_path(path, c.name.c_str()), c.want);
        if (c.want == 0) {
            EXPECT_EQ(std::string(path), c.dir + c.name);
            EXPECT_EQ(std::strlen(path), (size_t)DATA_PATH_SIZE - 1);
        } else {
            EXPECT_STREQ(path, "");   // nothing another file could be opened by
        }
    }
    // The executable's own directory holds a path of PATH_MAX, not 255.
    EXPECT_GE((int)DATA_PATH_SIZE, 4096);
    set_data_directory(nullptr);
    char path[DATA_PATH_SIZE];
    EXPECT_EQ(make_data_path(path, std::string(300, 'n').c_str()), 0);
    EXPECT_EQ(std::string(path).substr(std::strlen(path) - 300), std::string(300, 'n'));
}

TEST_F(StateTest, ListLinesAreCutAndTerminated)
{
    std::string longer(100, 'x');
    set_list_line(3, longer.c_str());
    EXPECT_EQ(std::strlen(list_lines[3].text), 77u);
    clear_list_line_keys();
    EXPECT_EQ(list_line_keys[0], -1);
    EXPECT_EQ(list_line_keys[39], -1);
    // Rows below the 40th exist on tall screens: their keys go too.
    EXPECT_EQ(list_line_keys[40], -1);
    EXPECT_EQ(list_line_keys[LIST_LINE_COUNT - 1], -1);
}

}  // namespace
