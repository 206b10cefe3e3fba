// The settings page loop driven by scripted keys: entry and page
// switches, Up and Down wrapping, each row kind on Enter, the commands
// with their questions, F2 and F4 by page, the follow-ups guarded
// against indices outside the stores, and what leaving restores.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "astro/sidereal.h"
#include "chart/ccd_table.h"
#include "chart/sky_view.h"
#include "chart/chart_target.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "chart_star_test_support.h"
#include "input_test_setup.h"
#include "planets/appulses.h"
#include "planets/current_planet.h"
#include "planets/ephemeris.h"
#include "planets/planet_positions.h"
#include "planets_test_util.h"
#include "screen/field_editors.h"
#include "screen/help.h"
#include "screen/panels.h"
#include "screen/skin/skin.h"
#include "shell/active_place.h"
#include "shell/list_pages.h"
#include "shell/places.h"
#include "shell/settings_page_drawing.h"
#include "shell/settings_pages.h"
#include "shell/time_setting.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"

namespace {

const double START_JD = 2451290.5;

std::vector<int> help_topics_shown;
void record_help_topic(int topic, int) { help_topics_shown.push_back(topic); }

// Whether a list line holds text.
bool list_lines_hold(const char *text)
{
    for (const LIST_LINE &line : list_lines)
        if (std::strstr(line.text, text))
            return true;
    return false;
}

struct SettingsPages : InputTest {
    SCRATCH_DATA_DIR *data = nullptr;
    void SetUp() override
    {
        InputTest::SetUp();
        data = new SCRATCH_DATA_DIR;
        reset_settings();
        init_setting_limits();
        reset_chart_target();
        reset_ccd_table();
        clear_ephemerides();
        clear_appulses();
        clear_planet_store();
        load_store({test_planet(1, "Ceres", 3.3f), test_planet(4, "Vesta", 3.2f),
                    test_planet(433, "Eros", 11.2f)});
        time_jd = chart_jd = START_JD;
        active_place_time_zone = 0;
        compute_all_planet_positions(START_JD);
        current_planet = 0;
        stars[0] = make_star(101, 350, "G5", 5.5f, 20.0f);
        stars[1] = make_star(202, 420, "K0", 6.25f, -10.0f);
        star_count = 2;
        select_star(0);
    }
    void TearDown() override
    {
        star_count = 0;
        clear_planet_store();
        delete data;
        InputTest::TearDown();
    }
    // The store := the major planets and these minor planets.
    static void load_store(const std::vector<PLANET> &minor)
    {
        const std::vector<PLANET> all = with_major_planets(minor);
        for (size_t i = 0; i < all.size(); ++i)
            planets[i] = all[i];
        planet_count = static_cast<int>(all.size());
    }
    // Runs the pages from page on the script (which must end them).
    void run(int page, const std::string &keys)
    {
        script(keys);
        EXPECT_EQ(run_settings_pages(page), 27);
        EXPECT_EQ(current_page, PAGE_NONE);
    }
};

// GENERATE on a store whose finds overfill the list: a box says how many
// were found and kept and waits for a key (here the first Esc), so the
// Up after it moves the row; a search that keeps every find shows no
// box, and its Up moves the row at once.
TEST_F(SettingsPages, GenerateSaysWhenTheAppulseListIsFull)
{
    const int n = 90;   // 4005 pairs in one sky cell
    for (int i = 0; i < n; ++i) {
        planet_positions[i].ra = (float)(14.5 + 0.0001 * i);
        planet_positions[i].dec = 44.0f;
        planet_positions[i].zone = sky_cell_of(planet_positions[i].ra, 44.0f);
        planet_levels[i] = 35;
    }
    planet_count = n;
    star_count = 0;
    struct { const char *what; double distance; int row_after; } cases[] = {
        {"full", 1.0, 2},
        {"everything kept", 0.0001, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        set_doubles[SD_APPULSE_DISTANCE] = c.distance;
        saved_page_rows[PAGE_APPULSE] = 3;
        if (c.distance > 0.5)
            run(PAGE_APPULSE, "key Enter\nkey Esc\nkey Up\nkey Esc");
        else
            run(PAGE_APPULSE, "key Enter\nkey Up\nkey Esc");
        EXPECT_EQ(saved_page_rows[PAGE_APPULSE], c.row_after);
        EXPECT_EQ(set_int_max[SI_APPULSE_NUMBER], appulse_count);
    }
    // What the box counts: every pair found, the first 3064 kept.
    set_doubles[SD_APPULSE_DISTANCE] = 1.0;
    saved_page_rows[PAGE_APPULSE] = 3;
    run(PAGE_APPULSE, "key Enter\nkey Esc\nkey Esc");
    EXPECT_EQ(appulse_count, MAX_APPULSES);
    EXPECT_EQ(appulses_found, n * (n - 1) / 2);
    clear_appulses();
    for (int i = 0; i < n; ++i)
        planet_levels[i] = LEVEL_NONE;
}

TEST_F(SettingsPages, MenuCodesSwitchPagesInsideTheLoopAndRowsAreKept)
{
    // From PLANET to LOCATION, a row down there, Esc leaves to the chart.
    run(PAGE_PLANET, "key Down Down\nkey alt+l\nkey Down\nkey Esc");
    EXPECT_EQ(saved_page_rows[PAGE_PLANET], 2);
    EXPECT_EQ(saved_page_rows[PAGE_LOCATION], 1);
    // Back on PLANET later: the row selected before.
    run(PAGE_FILE, "key alt+p\nkey Up\nkey Esc");
    EXPECT_EQ(saved_page_rows[PAGE_PLANET], 1);
    // Every menu code opens its page from any other.
    const char *const keys[9] = {"alt+f", "alt+l", "alt+c", "alt+p", "alt+e",
                                 "alt+s", "alt+t", "alt+a", "alt+o"};
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        reset_run_state();
        run((p + 4) % 9, std::string("key ") + keys[p] + "\nkey Down\nkey Esc");
        EXPECT_EQ(saved_page_rows[p], 1);
    }
}

TEST_F(SettingsPages, UpAndDownWrapOverTheSelectableRows)
{
    struct { int page; const char *keys; int row; } cases[] = {
        {PAGE_FILE, "key Up", 10},
        {PAGE_FILE, "key Up Down", 0},
        {PAGE_LOCATION, "key Up", 15},          // MAKE MY DAY, never the text lines
        {PAGE_CATALOG, "key Up", 8},            // the hidden rows are not reached
        {PAGE_SKYMAP, "key Up Up", 5},
        {PAGE_APPULSE, "key Down Down Down Down", 0},
        {PAGE_OPTIONS, "key Down Down Down Down Down", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.keys);
        reset_run_state();
        run(c.page, std::string(c.keys) + "\nkey Esc");
        EXPECT_EQ(saved_page_rows[c.page], c.row);
        EXPECT_EQ(settings_row_count, count_selectable_rows(c.page));
    }
}

TEST_F(SettingsPages, EnterOnChoiceToggleEditReadOnlyAndScopeGoto)
{
    saved_page_rows[PAGE_PLANET] = 15;   // SORT BY
    run(PAGE_PLANET, "key Enter Enter\nkey Esc");
    EXPECT_EQ(choice_lists[1].current, 2);
    EXPECT_EQ(set_ints[SI_PLANET_ORDER], 2);

    // A click on a row selects it and acts as Enter.
    run(PAGE_PLANET, "click-cell 5 18\nkey Esc");   // LIST FONT, row 14
    EXPECT_EQ(choice_lists[5].current, 2);
    EXPECT_EQ(saved_page_rows[PAGE_PLANET], 14);

    saved_page_rows[PAGE_SKYMAP] = 1;    // COORDINATES
    const int grid = set_toggles[ST_GRID];
    run(PAGE_SKYMAP, "key Enter\nkey Esc");
    EXPECT_EQ(set_toggles[ST_GRID], grid ? 0 : 1);

    saved_page_rows[PAGE_PLANET] = 3;    // BRIGHTNESS H: 5.5 typed over the value
    run(PAGE_PLANET, "key Enter\nkey Del Del Del Del Del Del Del Del Del Del 5 . 5 Enter\nkey Esc");
    EXPECT_DOUBLE_EQ(set_doubles[SD_PLANET_H], 5.5);

    // A value out of its limits: the box, then Esc keeps the old value.
    run(PAGE_PLANET, "key Enter\nkey 9 9 9 Enter\nkey Enter\nkey Esc\nkey Esc");
    EXPECT_DOUBLE_EQ(set_doubles[SD_PLANET_H], 5.5);
    EXPECT_STREQ(prompt_line_buffers[2], "OOPS! BRIGHTNESS H out of range!");

    // A string edit cut to the entry's longest text.
    saved_page_rows[PAGE_FILE] = 8;      // PROJECT NAME, 14 characters
    std::string keys = "key Enter End";
    for (int i = 0; i < 20; ++i)
        keys += " x";
    run(PAGE_FILE, keys + " Enter\nkey Esc");
    EXPECT_EQ(std::string(set_strings[SS_PROJECT]), "kvl001xxxxxxxx");

    // Read-only and SCOPE GOTO: nothing but a redraw.
    const double period = set_doubles[SD_PLANET_PERIOD];
    saved_page_rows[PAGE_PLANET] = 12;
    run(PAGE_PLANET, "key Enter\nkey Esc");
    EXPECT_EQ(set_doubles[SD_PLANET_PERIOD], period);
    saved_page_rows[PAGE_TELESCOPE] = 5;
    run(PAGE_TELESCOPE, "key Enter\nkey Esc");
}

TEST_F(SettingsPages, FileNumberMakesTheObjectCurrentAndSelectsIt)
{
    // PLANET FILE NUMBER := 9 (Ceres): current, and in the user selection.
    run(PAGE_PLANET, "key Enter\nkey Del 9 Enter\nkey Esc");
    EXPECT_EQ(current_planet, 9);
    EXPECT_STREQ(set_strings[SS_PLANET_NAME], "Vesta");
    EXPECT_EQ(set_ints[SI_USER_COUNT], 1);
    EXPECT_EQ(count_selected_planets(), 1);
}

TEST_F(SettingsPages, FollowUpsRefuseIndicesOutsideTheStores)
{
    // FILE NUMBER 20 lies within its limits but past the loaded objects.
    run(PAGE_PLANET, "key Enter\nkey Del 2 0 Enter\nkey Esc");
    EXPECT_EQ(set_ints[SI_PLANET_SLOT], 20);
    EXPECT_EQ(current_planet, 0);
    EXPECT_EQ(count_selected_planets(), 0);

    // MP NUMBER of no loaded object: back to FILE NUMBER's object, and
    // with FILE NUMBER from a damaged project, nothing.
    select_current_planet(8);
    saved_page_rows[PAGE_PLANET] = 1;
    run(PAGE_PLANET, "key Enter\nkey Del 7 7 Enter\nkey Esc");
    EXPECT_EQ(current_planet, 8);
    EXPECT_EQ(set_ints[SI_PLANET_NUMBER], 1);   // Ceres' own number is back
    run(PAGE_PLANET, "key Enter\nkey Del 4 Enter\nkey Esc");
    EXPECT_EQ(current_planet, 9);               // found by number: Vesta
    set_ints[SI_PLANET_SLOT] = 5000;
    run(PAGE_PLANET, "key Enter\nkey Del 7 7 Enter\nkey Esc");
    EXPECT_EQ(current_planet, 9);

    // Stars: an index past the catalogue and an unknown number are refused.
    set_int_max[SI_STAR_INDEX] = 100;
    run(PAGE_CATALOG, "key Enter\nkey Del 5 Enter\nkey Esc");
    EXPECT_EQ(selected_star, 0);
    run(PAGE_CATALOG, "key Enter\nkey Del 1 Enter\nkey Esc");
    EXPECT_EQ(selected_star, 1);
    saved_page_rows[PAGE_CATALOG] = 1;
    run(PAGE_CATALOG, "key Enter\nkey Del Del Del 9 9 Enter\nkey Esc");
    EXPECT_EQ(selected_star, 1);
    run(PAGE_CATALOG, "key Enter\nkey Del Del 1 0 1 Enter\nkey Esc");
    EXPECT_EQ(selected_star, 0);

    // A camera: chosen by number; one outside the table (a damaged
    // project) is not used, not even as camera 0.
    saved_page_rows[PAGE_TELESCOPE] = 7;
    run(PAGE_TELESCOPE, "key Enter\nkey Del 3 Enter\nkey Esc");
    EXPECT_EQ(current_ccd, 3);
    EXPECT_STREQ(set_strings[SS_CCD_TYPE], ccd_models[3].camera);
    set_ints[SI_CCD_NUMBER] = 40;
    run(PAGE_TELESCOPE, "key Enter\nkey Esc\nkey Esc");
    EXPECT_EQ(current_ccd, 3);

    // A place number past the last place adds one at the end; a negative
    // one (a damaged project) is never used.
    const int last_before = last_place;
    std::snprintf(set_strings[SS_PLACE_NAME], SET_STRING_SIZE, "Old name");
    run(PAGE_LOCATION, "key Enter\nkey Del 7 5 Enter\nkey Esc");
    EXPECT_EQ(last_place, last_before + 1);
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], last_place);
    // ... and selected: its cleared record is in the fields.
    EXPECT_EQ(current_place, last_place);
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "");
    set_ints[SI_PLACE_NUMBER] = -3;
    std::snprintf(set_strings[SS_PLACE_NAME], SET_STRING_SIZE, "Kept");
    const int current = current_place;
    run(PAGE_LOCATION, "key Enter\nkey Esc\nkey Esc");
    EXPECT_EQ(current_place, current);
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Kept");
    run(PAGE_LOCATION, "key F2\nkey Esc");
    EXPECT_NE(access(data->path("place.dat").c_str(), F_OK), 0) << "no place saved";
}

TEST_F(SettingsPages, JulianDayAsksEvenAfterACancelledEdit)
{
    set_doubles[SD_JULIAN_DAY] = 2460000.5;
    saved_page_rows[PAGE_LOCATION] = 8;
    run(PAGE_LOCATION, "key Enter\nkey Esc\nkey n\nkey Esc");
    EXPECT_EQ(time_jd, START_JD);
    run(PAGE_LOCATION, "key Enter\nkey Esc\nkey y\nkey Esc");
    EXPECT_EQ(time_jd, 2460000.5);
    // Leaving after the time moved: the chart's Julian Day follows.
    EXPECT_EQ(chart_jd, 2460000.5);
}

TEST_F(SettingsPages, CommandsAskAndActOnlyOnYes)
{
    // MAKE MY DAY: the date fields become the time.
    set_ints[SI_YEAR] = 2026; set_ints[SI_MONTH] = 3; set_ints[SI_DAY] = 1;
    set_ints[SI_HOUR] = 12; set_ints[SI_MINUTE] = 0;
    saved_page_rows[PAGE_LOCATION] = 15;
    run(PAGE_LOCATION, "key Enter\nkey n\nkey Esc");
    EXPECT_EQ(time_jd, START_JD);
    run(PAGE_LOCATION, "key Enter\nkey Enter\nkey Esc");   // Enter is yes
    EXPECT_NEAR(time_jd, 2461101.0, 1e-6);
    EXPECT_EQ(set_doubles[SD_JULIAN_DAY], time_jd);
    EXPECT_EQ(chart_jd, time_jd);

    // GENERATE EPHEM for the current object.
    select_current_planet(8);
    set_ints[SI_EPHEM_COUNT] = 3;
    set_doubles[SD_EPHEM_INTERVAL] = 1;
    set_doubles[SD_EPHEM_START] = START_JD;
    saved_page_rows[PAGE_EPHEMERIS] = 5;
    run(PAGE_EPHEMERIS, "key Enter\nkey n\nkey Esc");
    EXPECT_EQ(ephemeris_pos, 0);
    run(PAGE_EPHEMERIS, "key Enter\nkey y\nkey Esc");
    EXPECT_EQ(ephemeris_pos, 3);
    EXPECT_EQ(ephemerides[0].planet, 8);

    // GENERATE appulses: no question; APPULSE NUMBER's limit follows.
    saved_page_rows[PAGE_APPULSE] = 3;
    run(PAGE_APPULSE, "key Enter\nkey Esc");
    EXPECT_EQ(set_int_max[SI_APPULSE_NUMBER], appulse_count);

    // The commands whose work is done elsewhere.  The project code asks
    // its own questions: answered no, nothing is written; yes saves the
    // banks, and a load brings them back.
    const std::string project = data->path("kvl001.CFG");
    saved_page_rows[PAGE_FILE] = 9;
    run(PAGE_FILE, "key Enter\nkey n\nkey Down Enter\nkey n\nkey Esc");
    EXPECT_NE(access(project.c_str(), F_OK), 0);
    set_ints[SI_EPHEM_COUNT] = 7;
    saved_page_rows[PAGE_FILE] = 10;
    run(PAGE_FILE, "key Enter\nkey y\nkey Esc");
    EXPECT_EQ(read_bytes(project).size(), 1172u);
    set_ints[SI_EPHEM_COUNT] = 9;
    saved_page_rows[PAGE_FILE] = 9;
    run(PAGE_FILE, "key Enter\nkey y\nkey Esc");
    EXPECT_EQ(set_ints[SI_EPHEM_COUNT], 7);
    // LOAD NEW SKIN replaces the skin's bitmap.
    const int skin_serial = skin_bitmap_serial;
    saved_page_rows[PAGE_OPTIONS] = 3;
    run(PAGE_OPTIONS, "key Enter\nkey Esc");
    EXPECT_GT(skin_bitmap_serial, skin_serial);
    EXPECT_EQ(current_panel, -1);   // the progress box is closed again
    // F1 shows the help of the page's row.
    ASSERT_EQ(load_help_file_from(KORVELIN_SOURCE_DIR "/data/korvelin.hlp"), 0);
    help_topics_shown.clear();
    help_show_observer = record_help_topic;
    run(PAGE_OPTIONS, "key F1\nkey Esc\nkey Esc");   // the help window takes the first
    help_show_observer = nullptr;
    EXPECT_EQ(help_topics_shown,
              std::vector<int>{help_context[PAGE_OPTIONS * HELP_CONTEXT_ROWS + 3]});
    unload_help_file();
}

TEST_F(SettingsPages, UserFileAndDatabaseCommands)
{
    // SAVE USER: N writes nothing, Y writes the file.
    select_planet(8);
    const std::string file = data->path("mine.txt");
    std::snprintf(set_strings[SS_USER_FILE], SET_STRING_SIZE, "mine.txt");
    saved_page_rows[PAGE_FILE] = 6;
    run(PAGE_FILE, "key Enter\nkey n\nkey Esc");
    EXPECT_NE(access(file.c_str(), F_OK), 0);
    run(PAGE_FILE, "key Enter\nkey y\nkey Esc");
    EXPECT_EQ(access(file.c_str(), F_OK), 0);
    // A file that cannot be written says so (the box takes the Enter).
    std::snprintf(set_strings[SS_USER_FILE], SET_STRING_SIZE, "no/such/dir.txt");
    run(PAGE_FILE, "key Enter\nkey y\nkey Enter\nkey Esc");
    EXPECT_NE(std::string(status_text).find("Error writing file"), std::string::npos);

    // LOAD USER: the file's objects become the selection, its result shown.
    std::snprintf(set_strings[SS_USER_FILE], SET_STRING_SIZE, "mine.txt");
    clear_planet_store();
    load_store({test_planet(1, "Ceres", 3.3f)});
    saved_page_rows[PAGE_FILE] = 5;
    run(PAGE_FILE, "key Enter\nkey y\nkey Enter\nkey Esc");
    EXPECT_EQ(set_ints[SI_USER_COUNT], 1);

    // LOAD ASTEROIDS from a database file of the data directory.
    const std::vector<PLANET> db = with_major_planets(
        {test_planet(1, "Ceres", 3.3f), test_planet(2, "Pallas", 4.1f),
         test_planet(3, "Juno", 5.3f), test_planet(4, "Vesta", 3.2f)});
    ASSERT_EQ(write_planet_database(data->path("kvldat.bin").c_str(), db.data(),
                                    static_cast<int>(db.size())), 0);
    set_ints[SI_START_RECORD] = 0;
    set_doubles[SD_MAG_LIMIT] = 14.0;
    saved_page_rows[PAGE_FILE] = 2;
    run(PAGE_FILE, "key Enter\nkey n\nkey Esc");
    EXPECT_EQ(planet_count, 9);
    run(PAGE_FILE, "key Enter\nkey y\nkey Enter\nkey Esc");
    EXPECT_EQ(planet_count, 12);
    EXPECT_EQ(set_ints[SI_USER_COUNT], 0);
}

// A load that replaces or merges the store reads the current object
// again from its slot, or from the first minor planet where the new
// store has no such slot: the page shows, and F2 writes back, the new
// store's values, never the old ones.
TEST_F(SettingsPages, LoadsKeepTheCurrentObjectInStepWithTheStore)
{
    PLANET new_ceres = test_planet(1, "Ceres", 3.3f);
    new_ceres.mean_anomaly = 188.59557f;
    new_ceres.epoch = 2460800;
    const std::vector<PLANET> db = with_major_planets(
        {new_ceres, test_planet(2, "Pallas", 4.1f), test_planet(4, "Vesta", 3.2f)});
    ASSERT_EQ(write_planet_database(data->path("kvlmpc.bin").c_str(), db.data(),
                                    static_cast<int>(db.size())), 0);
    std::snprintf(set_strings[SS_DATABASE_FILE], SET_STRING_SIZE, "kvlmpc.bin");
    set_doubles[SD_MAG_LIMIT] = 14.0;
    struct {
        const char *what;
        int start, current, slot;
        const char *name;
        float mean_anomaly;
    } cases[] = {
        {"the same slot", 0, 8, 8, "Ceres", 188.59557f},
        {"the same slot, another record", 9, 8, 8, "Pallas", 334.22f},
        {"a slot the new store lacks", 0, 11, 8, "Ceres", 188.59557f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clear_planet_store();
        load_store({test_planet(1, "Ceres", 3.3f), test_planet(4, "Vesta", 3.2f),
                    test_planet(433, "Eros", 11.2f), test_planet(7, "Iris", 5.6f)});
        select_current_planet(c.current);
        set_ints[SI_START_RECORD] = c.start;
        saved_page_rows[PAGE_FILE] = 2;
        run(PAGE_FILE, "key Enter\nkey y\nkey Enter\nkey alt+p\nkey F2\nkey Esc");
        EXPECT_EQ(current_planet, c.slot);
        EXPECT_EQ(set_ints[SI_PLANET_SLOT], c.slot);
        EXPECT_STREQ(set_strings[SS_PLANET_NAME], c.name);
        EXPECT_STREQ(planets[c.slot].name, c.name);
        EXPECT_FLOAT_EQ(planets[c.slot].mean_anomaly, c.mean_anomaly);
        const PLANET &p = planets[c.slot], &file = db[c.start > 8 ? c.start : 8];
        EXPECT_EQ(p.number, file.number);
        EXPECT_EQ(p.epoch, file.epoch);
        const float got[] = {p.h_mag, p.arg_perihelion, p.asc_node, p.inclination,
                             p.eccentricity, p.daily_motion, p.semi_major_axis};
        const float want[] = {file.h_mag, file.arg_perihelion, file.asc_node, file.inclination,
                              file.eccentricity, file.daily_motion, file.semi_major_axis};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }

    // LOAD USER: an object appended before is read again from its slot.
    std::snprintf(set_strings[SS_USER_FILE], SET_STRING_SIZE, "none.txt");
    select_current_planet(9);
    set_doubles[SD_PLANET_H] = 1.5;   // typed, not stored with F2
    saved_page_rows[PAGE_FILE] = 5;
    run(PAGE_FILE, "key Enter\nkey y\nkey Enter\nkey Esc");
    EXPECT_EQ(current_planet, 9);
    EXPECT_EQ(set_doubles[SD_PLANET_H], planets[9].h_mag);
}

// SAVE USER over the file whose load left objects out asks before it
// drops them; No keeps the file as it is, Yes writes the selection.
TEST_F(SettingsPages, SaveUserAsksBeforeDroppingWhatTheLoadLeftOut)
{
    const std::string file = data->path("mine.txt");
    char good[256], bad[256];
    std::snprintf(good, sizeof good, "%6d %-18s %d %6.2f %10.6f %10.6f %10.6f %10.6f %10.8f %10.7f",
                  77, "Good", 2450700, 9.0, 10.0, 20.0, 30.0, 4.0, 0.1, 2.5);
    std::snprintf(bad, sizeof bad, "%6d %-40s %d %6.2f %10.6f %10.6f %10.6f %10.6f %10.8f %10.7f",
                  78, "A name of forty characters, far too long", 2450700, 9.0, 10.0, 20.0, 30.0,
                  4.0, 0.1, 2.5);
    const std::string text = std::string(bad) + "\n" + good + "\n";
    FILE *f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    auto contents = [&] {
        std::string out;
        FILE *in = std::fopen(file.c_str(), "rb");
        for (int c; in && (c = std::fgetc(in)) != EOF;)
            out += static_cast<char>(c);
        if (in)
            std::fclose(in);
        return out;
    };
    std::snprintf(set_strings[SS_USER_FILE], SET_STRING_SIZE, "mine.txt");
    saved_page_rows[PAGE_FILE] = 5;
    run(PAGE_FILE, "key Enter\nkey y\nkey Enter\nkey Esc");   // LOAD USER and its box
    EXPECT_EQ(set_ints[SI_USER_COUNT], 1);
    saved_page_rows[PAGE_FILE] = 6;
    run(PAGE_FILE, "key Enter\nkey y\nkey n\nkey Esc");   // SAVE USER, then No to the drop
    EXPECT_EQ(contents(), text);
    run(PAGE_FILE, "key Enter\nkey y\nkey y\nkey Esc");
    EXPECT_EQ(contents().find("far too long"), std::string::npos);
    EXPECT_NE(contents().find("Good"), std::string::npos);
    // The file now holds what was written: no more questions.
    run(PAGE_FILE, "key Enter\nkey y\nkey Esc");
    EXPECT_NE(contents().find("Good"), std::string::npos);
}

// The JULIAN DAY # field sets the time as it stands, the sidereal time
// and the status line with it.
TEST_F(SettingsPages, JulianDayFieldSetsTheStatusLineWithIt)
{
    set_doubles[SD_JULIAN_DAY] = 2461405.451;
    saved_page_rows[PAGE_LOCATION] = 8;
    run(PAGE_LOCATION, "key Enter\nkey Enter\nkey y\nkey Esc");
    EXPECT_EQ(time_jd, 2461405.451);
    EXPECT_STREQ(julian_day_status_text, "JD 2461405.451");
    compute_sidereal_time(2026, 12, 30, 0.0, 22, 49, 26.4, active_place_west_longitude);
    EXPECT_NEAR(time_jd, 2461405.451, 1e-9);
    const double lst = lst_hours;
    run(PAGE_LOCATION, "key Enter\nkey Enter\nkey y\nkey Esc");
    EXPECT_NEAR(lst_hours, lst, 1e-8);
}

TEST_F(SettingsPages, F2ByPage)
{
    select_current_planet(8);
    set_doubles[SD_PLANET_H] = 7.25;
    run(PAGE_PLANET, "key F2\nkey Esc");
    EXPECT_FLOAT_EQ(planets[8].h_mag, 7.25f);

    // The place of the field is saved, packed into the table and active.
    set_ints[SI_PLACE_NUMBER] = 3;
    std::snprintf(set_strings[SS_PLACE_NAME], SET_STRING_SIZE, "Saved here");
    run(PAGE_LOCATION, "key F2\nkey Esc");
    EXPECT_EQ(access(data->path("place.dat").c_str(), F_OK), 0);
    EXPECT_STREQ(places[set_ints[SI_PLACE_NUMBER]].name, "Saved here");
    EXPECT_STREQ(active_place_name, "Saved here");

    // The ephemeris text is written only on Y (a new file: no question
    // about overwriting).
    const std::string ephem = data->path("ephem.txt");
    std::snprintf(set_strings[SS_EPHEM_FILE], SET_STRING_SIZE, "ephem.txt");
    set_ints[SI_EPHEM_FILE_MODE] = 1;
    run(PAGE_EPHEMERIS, "key F2\nkey n\nkey Esc");
    EXPECT_NE(access(ephem.c_str(), F_OK), 0);
    run(PAGE_EPHEMERIS, "key F2\nkey y\nkey Esc");
    EXPECT_EQ(access(ephem.c_str(), F_OK), 0);

    // Elsewhere F2 does nothing; from a damaged project nothing is stored.
    run(PAGE_FILE, "key F2\nkey Esc");
    set_ints[SI_PLANET_SLOT] = 3000;
    run(PAGE_PLANET, "key F2\nkey Esc");
    EXPECT_EQ(planets[3000].number, -1);
}

TEST_F(SettingsPages, F2OnEphemerisAtTheStartingStateAsksBeforeOverwriting)
{
    // The starting state shows APPEND MODE "Overwrite": F2 on an existing
    // file asks "Overwrite file ...?", and the N typed for it is the
    // answer, not a pick of ephemeris row 13 ('n').
    std::snprintf(set_strings[SS_EPHEM_FILE], SET_STRING_SIZE, "ephem.txt");
    const std::vector<unsigned char> old = {'o', 'l', 'd', '\r', '\n'};
    FILE *f = std::fopen(data->path("ephem.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(old.data(), 1, old.size(), f), old.size());
    ASSERT_EQ(std::fclose(f), 0);
    set_ints[SI_EPHEM_COUNT] = 20;
    set_doubles[SD_EPHEM_INTERVAL] = 1;
    set_doubles[SD_EPHEM_START] = START_JD;
    generate_ephemeris(8);
    ASSERT_EQ(ephemeris_pos, 20);
    selected_ephemeris = 0;
    saved_page_rows[PAGE_EPHEMERIS] = 0;
    run(PAGE_EPHEMERIS, "key F2\nkey y\nkey n\nkey Esc");
    EXPECT_EQ(read_bytes(data->path("ephem.txt")), old);
    EXPECT_EQ(selected_ephemeris, 0);
    // Y to both questions puts the page in the file's place.
    run(PAGE_EPHEMERIS, "key F2\nkey y\nkey y\nkey Esc");
    const std::vector<unsigned char> now = read_bytes(data->path("ephem.txt"));
    EXPECT_GT(now.size(), old.size());
    EXPECT_NE(std::vector<unsigned char>(now.begin(), now.begin() + 3),
              std::vector<unsigned char>(old.begin(), old.begin() + 3));
}

TEST_F(SettingsPages, F4PointsTheChartAndLeavesOnItsFourPages)
{
    select_current_planet(9);
    run(PAGE_PLANET, "key F4");
    EXPECT_NEAR(cursor_ra, planet_positions[9].ra, 1e-6);
    EXPECT_NEAR(chart_centre_dec, planet_positions[9].dec, 1e-6);

    select_star(1);
    run(PAGE_CATALOG, "key F4");
    EXPECT_NEAR(cursor_ra, 6.25, 1e-6);

    set_doubles[SD_MAP_CENTRE_RA] = 3.5;
    set_doubles[SD_MAP_CENTRE_DEC] = -40;
    run(PAGE_SKYMAP, "key F4");
    EXPECT_EQ(cursor_ra, 3.5);
    EXPECT_EQ(chart_centre_dec, -40);

    run(PAGE_APPULSE, "key F4");

    // Elsewhere F4 stays on the page: the Esc after it is needed.
    for (int p : {PAGE_FILE, PAGE_LOCATION, PAGE_EPHEMERIS, PAGE_TELESCOPE, PAGE_OPTIONS}) {
        SCOPED_TRACE(p);
        run(p, "key F4\nkey Esc");
    }
}

TEST_F(SettingsPages, ListKeysGoToThePagesList)
{
    // PLANET's list takes the keys and shows the store's objects ...
    // (b picks its second row) ...
    std::memset(list_lines, 0, sizeof list_lines);
    current_planet = 0;
    run(PAGE_PLANET, "key PgDn\nkey b\nkey Esc");
    EXPECT_TRUE(list_lines_hold("Vesta"));
    const int picked = current_planet;
    EXPECT_NE(picked, 0);
    // ... FILE has none: nothing is listed or picked.
    std::memset(list_lines, 0, sizeof list_lines);
    run(PAGE_FILE, "key PgDn\nkey b\nkey Esc");
    EXPECT_FALSE(list_lines_hold("Vesta"));
    EXPECT_EQ(current_planet, picked);
    // After a switch the keys go to the page switched to: FILE to PLANET
    // picks as PLANET did, PLANET to FILE picks nothing.
    current_planet = 0;
    run(PAGE_FILE, "key alt+p\nkey PgDn\nkey b\nkey Esc");
    EXPECT_EQ(current_planet, picked);
    current_planet = 0;
    run(PAGE_PLANET, "key alt+f\nkey PgDn\nkey b\nkey Esc");
    EXPECT_EQ(current_planet, 0);
}

TEST_F(SettingsPages, LeavingRestoresTheChartUnderThePageArea)
{
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x)
            putpixel(target, x, y, makecol(x & 255, y & 255, (x ^ y) & 255));
    const std::vector<int> before = pixels();
    run(PAGE_TELESCOPE, "key Down Enter\nkey Esc\nkey alt+o\nkey Esc");
    const std::vector<int> after = pixels();
    // Rows 3 to 29 (the page area) are the chart again; no time moved, so
    // the Julian Day line above them is untouched too.  Only the chart's
    // status line is left blank, for the chart's next pass to write.
    const SCREEN_AREA status = chart_status_area();
    int differ = 0, blank = 0;
    for (int y = 3 * 16; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            const size_t i = (size_t)y * target->w + x;
            if (x >= status.x1 && x <= status.x2 && y >= status.y1 && y <= status.y2)
                blank += after[i] == colour_table[SLOT_BLACK];
            else
                differ += after[i] != before[i];
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(blank, (status.x2 - status.x1 + 1) * (status.y2 - status.y1 + 1));
    EXPECT_GT(status.y2, status.y1);
}

// The selected label looks the same drawn while the row moves (Up, Down)
// as drawn after Enter or on opening: raised, its caption highlighted and
// in place.
TEST_F(SettingsPages, SelectedLabelHasOneLookHoweverReached)
{
    current_page = PAGE_FILE;
    settings_row = 2;
    const int x = zones[2].col * cell_w + 2, y = zones[2].row * cell_h;
    const int w = zones[2].width * cell_w - 2;
    auto label = [&] {
        std::vector<int> p;
        for (int j = y; j < y + cell_h; ++j)
            for (int i = x; i < x + w; ++i)
                p.push_back(getpixel(target, i, j));
        return p;
    };
    row_moving = 1;
    draw_settings_page();
    const std::vector<int> moved = label();
    row_moving = 0;
    draw_settings_page();
    EXPECT_EQ(label(), moved);
    EXPECT_EQ(getpixel(target, x, y), colour_table[SLOT_LIGHT_EDGE]);    // raised
    EXPECT_EQ(getpixel(target, zones[3].col * cell_w + 2, zones[3].row * cell_h),
              colour_table[SLOT_LIGHT_EDGE]);
}

TEST_F(SettingsPages, DrawingCountsRowsAndClampsDamagedChoicePositions)
{
    current_page = PAGE_LOCATION;
    settings_row = 0;
    EXPECT_EQ(draw_settings_page(), 16);
    // Positions from a damaged project never index past the captions.
    current_page = PAGE_PLANET;
    choice_lists[5].current = 99;
    choice_lists[1].current = -4;
    EXPECT_EQ(draw_settings_page(), 16);
    EXPECT_EQ(choice_lists[5].current, 0);
    EXPECT_EQ(choice_lists[1].current, 0);
    // ORIENTATION follows the chart's orientation without an Enter.
    current_page = PAGE_SKYMAP;
    set_ints[SI_ORIENTATION] = 1;
    draw_settings_page();
    EXPECT_EQ(choice_lists[7].current, 1);
    set_ints[SI_ORIENTATION] = 7;   // and a damaged one is clamped
    draw_settings_page();
    EXPECT_EQ(choice_lists[7].current, 0);
}

}  // namespace
