// The start-up sequence without a display: drawing into a back buffer,
// its three waits (splash, catalogue error box, database message box)
// answered by scripted keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "choice_rows_support.h"
#include "input_test_setup.h"
#include "platform/paths.h"
#include "screen/fonts.h"
#include "screen/frame.h"
#include "shell/startup.h"
#include "chart/star_catalogue.h"
#include "planets/planets.h"
#include "state/settings.h"
#include "state/status.h"
#include "scratch_directory.h"

namespace {

struct ShellStartup : InputTest {
    void SetUp() override
    {
        InputTest::SetUp();
        mouse_installed = 0;
        direct_drawing = 0;
        back_buffer = create_bitmap_ex(depth, width, height);
        ASSERT_NE(back_buffer, nullptr);
    }
    void TearDown() override
    {
        set_data_directory(nullptr);
        unload_fonts();
        if (draw_target == back_buffer)
            draw_target = target;
        destroy_bitmap(back_buffer);
        back_buffer = nullptr;
        InputTest::TearDown();
    }
};

TEST_F(ShellStartup, MissingFontsStopBeforeAnythingElse)
{
    const std::string dir = make_scratch_directory("korvelin_nofonts");
    ASSERT_FALSE(dir.empty());
    set_data_directory(dir.c_str());
    script("");  // any wait would end the test
    splash_line[0] = 0;
    EXPECT_EQ(init_program(16), -1);
    EXPECT_STREQ(splash_line, "");
    EXPECT_EQ(current_page, PAGE_NONE);
    remove_scratch_directory(dir);
}

TEST_F(ShellStartup, RunsItsStepsAndWaitsThreeTimes)
{
    set_data_directory(KORVELIN_SOURCE_DIR "/data");
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock, then the splash, the error box and the message box.
    script("clock 2026-03-01 21:30:45\nkey a\nkey b\nkey c");
    ASSERT_EQ(init_program(16), 0);
    EXPECT_EQ(draw_target, back_buffer);
    // The mode line for the splash: SCREEN_W and SCREEN_H are 0 without a
    // graphics mode.  It has a buffer of its own: the list buffer, which
    // the exports write, stays empty.
    char want[64];
    std::snprintf(want, sizeof want, "Res: %d x %d, 16 bit colour.", SCREEN_W, SCREEN_H);
    EXPECT_STREQ(splash_line, want);
    EXPECT_STREQ(list_lines[0].text, "");
    EXPECT_EQ(set_ints[21], 1);
    EXPECT_EQ(set_ints[23], 1);
    EXPECT_EQ(set_ints[5], 0);
    // Every choice row shows the value behind it: APPEND MODE "Overwrite".
    EXPECT_TRUE(choice_results_agree());
    EXPECT_EQ(set_ints[SI_EPHEM_FILE_MODE], 1);
    // The chart shows the clock's instant at the default place (zone 0),
    // seconds included; the date fields keep the minute.
    EXPECT_NEAR(chart_jd, 2461101.5 - 2.5 / 24.0 + 45.0 / 86400.0, 1e-8);
    EXPECT_EQ(set_ints[14], 2026);
    EXPECT_EQ(set_ints[18], 30);
    // The Tycho catalogue and the database were loaded, the limits filled
    // from the database, and the first positions computed.
    EXPECT_EQ(star_count, MAX_STARS);
    EXPECT_EQ(planet_count, PLANET_BLOCK_SIZE);
    EXPECT_EQ(set_int_max[1], planet_count - 1);
    EXPECT_EQ(std::string(status_text).rfind("Done. ", 0), 0u) << status_text;
    EXPECT_GT(planet_positions[1].ra, 0.0f);
    EXPECT_EQ(current_page, PAGE_CHART);
    EXPECT_EQ(current_font_no, normal_font_no);
    // The chart's buttons are in the hit map: "Cat" on side row 6.
    EXPECT_EQ(hit_map[6][77], 21);
    EXPECT_EQ(zones[21].key, '*');
    // The boxes were closed again: no panel open.
    EXPECT_EQ(current_panel, -1);
}

}  // namespace
