// The main loop and its exit questions, driven by scripted keys; what the
// chart, the pages and the help got is read from what they did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart_target.h"
#include "chart/scope_view.h"
#include "chart/sky_view.h"
#include "input_test_setup.h"
#include "robustness_support.h"
#include "screen/help.h"
#include "screen/input.h"
#include "shell/program.h"
#include "shell_files_support.h"
#include "state/settings.h"

namespace {

// Every chart pass reads the pointer once (the cursor is not locked):
// the reader counts the passes and keeps the pointer off the chart.
int chart_passes = 0;
void count_chart_pass(int *x, int *y, int *buttons)
{
    ++chart_passes;
    *x = *y = 0;
    *buttons = 0;
}

std::vector<int> help_topics_shown;
void record_help_topic(int topic, int) { help_topics_shown.push_back(topic); }

// The project the exit question saves goes to a directory of its own.
struct ShellMainLoop : InputTest {
    ROBUSTNESS_DATA_DIR data;
    void SetUp() override
    {
        InputTest::SetUp();
        reset_settings();
        reset_chart_target();
        ASSERT_EQ(init_chart_and_scope(), 0);
        reset_sky_chart();
        set_toggles[ST_CURSOR_LOCK] = 0;
        chart_passes = 0;
        sky_chart_mouse_reader = count_chart_pass;
        help_topics_shown.clear();
    }
    void TearDown() override
    {
        sky_chart_mouse_reader = device_read_mouse;
        help_show_observer = nullptr;
        unload_help_file();
        reset_sky_chart();
        InputTest::TearDown();
    }
    std::string project() const { return read_test_file(data.path("kvl001.CFG")); }
};

TEST_F(ShellMainLoop, EscThenNoNoStaysThenYesEnds)
{
    // Esc, N (no save), N (stay): the chart gets 1 again; Esc, N, Y ends.
    const int planets_shown = set_toggles[ST_MINOR_PLANETS];
    script("key Esc n n\nkey a\nkey Esc n y");
    run_main_loop();
    EXPECT_EQ(project(), "<missing>");
    // passes: first (1), after the stay (1), after 'a', which the chart
    // took: the minor planets are switched
    EXPECT_EQ(chart_passes, 3);
    EXPECT_NE(set_toggles[ST_MINOR_PLANETS], planets_shown);
}

TEST_F(ShellMainLoop, EnterEnterSavesAndEnds)
{
    // Esc, Enter (save), Enter (create the project), Enter (exit).
    script("key Enter\nkey Esc Enter Enter Enter");
    run_main_loop();
    EXPECT_EQ(chart_passes, 2);
    EXPECT_EQ(project().size(), 1172u);
}

TEST_F(ShellMainLoop, AltQRightClickAndQuitTabAskToExit)
{
    mark_zone_cells(ZONE_QUIT_TAB, ZONE_QUIT_TAB);
    // The last exit saves, but the project's own question is answered N:
    // that N is not the answer to "REALLY EXIT", so the Y after it ends.
    script("key alt+q n n\nrclick 100 100\nkey n n\nclick-cell 75 2\nkey y n y");
    run_main_loop();
    EXPECT_EQ(chart_passes, 3);
    EXPECT_EQ(project(), "<missing>");
}

TEST_F(ShellMainLoop, MenuCodesOpenPagesAndChartGetsF2)
{
    // Each page visit moves its row once and ends with its own Esc; F1 in
    // the chart opens the help on the chart's topic, which the next Esc
    // closes; the chart then gets F2, which centres it on the cursor.
    ASSERT_EQ(load_help_file_from(KORVELIN_SOURCE_DIR "/data/korvelin.hlp"), 0);
    help_show_observer = record_help_topic;
    run_sky_chart(KEY_CODE_FIRST_PASS);
    chart_centre_ra = cursor_ra + 1.0;
    script("key alt+p\nkey Down Esc\nkey F1\nkey Esc\nkey alt+x\nkey Down Down Esc\nkey Esc n y");
    run_main_loop();
    EXPECT_EQ(saved_page_rows[PAGE_PLANET], 1);
    EXPECT_EQ(saved_page_rows[PAGE_OPTIONS], 2);  // Alt+X is Alt+O: OPTIONS
    EXPECT_EQ(help_topics_shown, std::vector<int>{HELP_CHART_TOPIC});
    EXPECT_NEAR(chart_centre_ra, cursor_ra, 1e-9);
}

// Back from the pages the chart is the current page: the exit question's
// box registers the chart's buttons again as it opens.
TEST_F(ShellMainLoop, LeavingThePagesMakesTheChartCurrent)
{
    current_page = PAGE_CHART;
    script("key alt+p\nkey Down Esc\nkey Esc n y");
    run_main_loop();
    EXPECT_EQ(saved_page_rows[PAGE_PLANET], 1);   // the pages ran
    EXPECT_EQ(current_page, PAGE_CHART);
    EXPECT_EQ(zone_at_cell(77, 6), 21);   // "Cat"
}

TEST_F(ShellMainLoop, TabClickOpensItsPage)
{
    script("click-cell 34 2\nkey Down Esc\nkey Esc n y");
    // the menu tabs' cells as the menu bar writes them
    for (int c = 33; c <= 39; ++c)
        hit_map[2][c] = 44;
    run_main_loop();
    EXPECT_EQ(saved_page_rows[PAGE_EPHEMERIS], 1);
}

TEST_F(ShellMainLoop, LoopRunsOncePerMenuCode)
{
    // The page of 294 (LOCATION) takes the Down and the Esc; 316 opens none,
    // so nothing waits for a key.
    script("key Down Esc");
    for (int k : {274, 276, 280, 281, 286, 287, 289, 294, 302})
        EXPECT_EQ(is_menu_code(k), 1) << k;
    for (int k : {27, 279, 316, 1, 0})
        EXPECT_EQ(is_menu_code(k), 0) << k;
    EXPECT_EQ(run_menu_hotkeys(294), 27);
    EXPECT_EQ(saved_page_rows[1], 1);
    EXPECT_EQ(run_menu_hotkeys(316), 316);
}

}  // namespace
