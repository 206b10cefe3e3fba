// The main loop and its exit questions, driven by scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "input_test_setup.h"
#include "robustness_support.h"
#include "shell/program.h"
#include "shell/startup_hooks.h"
#include "shell_files_support.h"
#include "state/settings.h"

namespace {

// The project the exit question saves goes to a directory of its own.
struct ShellMainLoop : InputTest {
    ROBUSTNESS_DATA_DIR data;
    void SetUp() override
    {
        InputTest::SetUp();
        reset_hook_calls();
        reset_settings();
    }
    std::string project() const { return read_test_file(data.path("kvl001.CFG")); }
};

TEST_F(ShellMainLoop, EscThenNoNoStaysThenYesEnds)
{
    // Esc, N (no save), N (stay): the chart gets 1 again; Esc, N, Y ends.
    script("key Esc n n\nkey a\nkey Esc n y");
    run_main_loop();
    EXPECT_EQ(hook_calls.project_saved, 0);
    // passes: first (1), after the stay (1), after 'a'
    EXPECT_EQ(hook_calls.chart_passes, 3);
    EXPECT_EQ(hook_calls.last_chart_key, 'a');
}

TEST_F(ShellMainLoop, EnterEnterSavesAndEnds)
{
    // Esc, Enter (save), Enter (create the project), Enter (exit).
    script("key Enter\nkey Esc Enter Enter Enter");
    run_main_loop();
    EXPECT_EQ(hook_calls.project_saved, 1);
    EXPECT_EQ(hook_calls.last_chart_key, 13);
    EXPECT_EQ(project().size(), 1172u);
}

TEST_F(ShellMainLoop, AltQRightClickAndQuitTabAskToExit)
{
    mark_zone_cells(ZONE_QUIT_TAB, ZONE_QUIT_TAB);
    // The last exit saves, but the project's own question is answered N.
    script("key alt+q n n\nrclick 100 100\nkey n n\nclick-cell 75 2\nkey y n y");
    run_main_loop();
    EXPECT_EQ(hook_calls.chart_passes, 3);
    EXPECT_EQ(hook_calls.last_chart_key, 1);
    EXPECT_EQ(hook_calls.project_saved, 1);
    EXPECT_EQ(project(), "<missing>");
}

TEST_F(ShellMainLoop, MenuCodesOpenPagesAndChartGetsF2)
{
    // Each page visit ends with its own Esc; F1 in the chart opens the
    // help, which the next Esc closes.
    script("key alt+p\nkey Esc\nkey F1\nkey Esc\nkey alt+x\nkey Esc\nkey Esc n y");
    run_main_loop();
    EXPECT_EQ(hook_calls.settings_opened, 2);
    EXPECT_EQ(hook_calls.last_settings_page, 8);  // Alt+X is Alt+O: OPTIONS
    EXPECT_EQ(hook_calls.help_opened, 1);
    EXPECT_EQ(hook_calls.last_chart_key, 316);
}

// Back from the pages the chart is the current page: the exit question's
// box registers the chart's buttons again as it opens.
TEST_F(ShellMainLoop, LeavingThePagesMakesTheChartCurrent)
{
    current_page = PAGE_CHART;
    script("key alt+p\nkey Esc\nkey Esc n y");
    run_main_loop();
    EXPECT_EQ(hook_calls.settings_opened, 1);
    EXPECT_EQ(current_page, PAGE_CHART);
    EXPECT_EQ(zone_at_cell(77, 6), 21);   // "Cat"
}

TEST_F(ShellMainLoop, TabClickOpensItsPage)
{
    script("click-cell 34 2\nkey Esc\nkey Esc n y");
    // the menu tabs' cells as the menu bar writes them
    for (int c = 33; c <= 39; ++c)
        hit_map[2][c] = 44;
    run_main_loop();
    EXPECT_EQ(hook_calls.settings_opened, 1);
    EXPECT_EQ(hook_calls.last_settings_page, 4);  // EPHEMERIS
}

TEST_F(ShellMainLoop, LoopRunsOncePerMenuCode)
{
    script("key Esc");
    for (int k : {274, 276, 280, 281, 286, 287, 289, 294, 302})
        EXPECT_EQ(is_menu_code(k), 1) << k;
    for (int k : {27, 279, 316, 1, 0})
        EXPECT_EQ(is_menu_code(k), 0) << k;
    EXPECT_EQ(run_menu_hotkeys(294), 27);
    EXPECT_EQ(hook_calls.last_settings_page, 1);
    EXPECT_EQ(run_menu_hotkeys(316), 316);
    EXPECT_EQ(hook_calls.settings_opened, 1);
}

}  // namespace
