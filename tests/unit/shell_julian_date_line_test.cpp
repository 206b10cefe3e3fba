// The Julian-Day line of the all-objects computation, drawn on a memory
// bitmap.
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "shell/julian_date_line.h"
#include "state/run_state.h"
#include "test_allegro.h"

struct JulianDateLineTest : AllegroTest {
    JulianDateLineTest() { depth = 8; }
};

TEST_F(JulianDateLineTest, BoxAndTextInTheirSlots)
{
    build_default_palette();   // 8 bits: slot i is colour i
    draw_julian_date_line(2451290.5);
    EXPECT_STREQ(julian_date_line_text, "JD 2451290.50  Thu 22 Apr 99  0:00 epoc 2000");
    // The box: x from 2 cells to 2 cells + 341, y from row 3 + 1 to row 4 - 2.
    const int x0 = 2 * cell_w, y0 = 3 * cell_h + 1, x1 = x0 + 341, y1 = 4 * cell_h - 2;
    EXPECT_EQ(getpixel(target, x1, y0), 7);
    EXPECT_EQ(getpixel(target, x1, y1), 7);
    EXPECT_EQ(getpixel(target, x1 + 1, y0), 0);
    EXPECT_EQ(getpixel(target, x0 - 1, y1), 0);
    EXPECT_EQ(getpixel(target, x0, y0 - 1), 0);
    int text_pixels = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            text_pixels += getpixel(target, x, y) == 15;
    EXPECT_GT(text_pixels, 100);
}

TEST(JulianDateLine, WithoutADrawingTargetOnlyTheText)
{
    draw_target = nullptr;
    draw_julian_date_line(2459900.5);
    EXPECT_STREQ(julian_date_line_text, "JD 2459900.50  Thu 17 Nov 22  0:00 epoc 2000");
}

// Once the shell has installed it, every all-objects computation draws
// its line; without it the computation only formats the text.
TEST_F(JulianDateLineTest, DrawnByEveryComputationOnceInstalled)
{
    build_default_palette();
    clear_planet_store();
    const int probe_x = 2 * cell_w + 341, probe_y = 3 * cell_h + 1;
    julian_date_line_drawer = nullptr;
    compute_all_planet_positions(2459900.5);
    EXPECT_STREQ(julian_date_line_text, "JD 2459900.50  Thu 17 Nov 22  0:00 epoc 2000");
    EXPECT_EQ(getpixel(target, probe_x, probe_y), 0);
    show_julian_date_lines();
    compute_all_planet_positions(2451290.5);
    EXPECT_STREQ(julian_date_line_text, "JD 2451290.50  Thu 22 Apr 99  0:00 epoc 2000");
    EXPECT_EQ(getpixel(target, probe_x, probe_y), 7);
    julian_date_line_drawer = nullptr;
}

// While a settings page is open the page covers the line's row: a
// computation there (LOAD PROJECT, a new date) leaves the screen alone,
// and on the chart, or with no page at all, it draws the line.
TEST_F(JulianDateLineTest, NotDrawnOverAnOpenSettingsPage)
{
    build_default_palette();
    clear_planet_store();
    const int probe_x = 2 * cell_w + 341, probe_y = 3 * cell_h + 1;
    const struct { int page; int drawn; } cases[] = {
        {PAGE_FILE, 0}, {PAGE_LOCATION, 0}, {SETTINGS_PAGE_COUNT - 1, 0},
        {PAGE_CHART, 1}, {PAGE_NONE, 1},
    };
    show_julian_date_lines();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        clear_to_color(target, 0);
        current_page = c.page;
        ASSERT_EQ(compute_all_planet_positions(2451290.5), 0);
        EXPECT_STREQ(julian_date_line_text, "JD 2451290.50  Thu 22 Apr 99  0:00 epoc 2000");
        EXPECT_EQ(getpixel(target, probe_x, probe_y), c.drawn ? 7 : 0);
    }
    current_page = PAGE_NONE;
    julian_date_line_drawer = nullptr;
}
