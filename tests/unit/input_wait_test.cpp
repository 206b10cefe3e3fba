// The input wait: keys, clicks on zones, list rows and nothing, the right
// button, typed-ahead keys and the clock.
#include <gtest/gtest.h>

#include <cstring>

#include "input_test_setup.h"
#include "screen/fonts.h"
#include "screen/input.h"
#include "state/run_state.h"

namespace {

using InputWait = InputTest;

TEST_F(InputWait, KeysComeBackAsKeyCodes)
{
    script("key Esc alt+p F1 Del n");
    EXPECT_EQ(wait_event(), 27);
    EXPECT_EQ(wait_event(), 281);
    EXPECT_EQ(wait_event(), 315);
    EXPECT_EQ(wait_event(), 339);
    EXPECT_EQ(wait_event(), 'n');
}

TEST_F(InputWait, TypedAheadKeysAreDropped)
{
    script("type a b c\nkey d");
    EXPECT_EQ(wait_event(), 'a');
    EXPECT_EQ(wait_event(), 'd');  // b and c were typed while busy
}

TEST_F(InputWait, ClickOnSettingsRowSelectsItAndGivesEnter)
{
    mark_zone_cells(7, 7);  // settings row 7: cells (1..12, 11)
    settings_row = 0;
    script("click-cell 5 11");
    EXPECT_EQ(wait_event(), 13);
    EXPECT_EQ(settings_row, 7);
}

TEST_F(InputWait, ClickOnZonesGivesTheirKeys)
{
    register_page_zones(9);   // the chart's side and bottom buttons
    mark_zone_cells(49, 49);  // the QUIT tab
    script("click-cell 77 6\nclick-cell 2 28\nclick-cell 74 2\nrclick 300 300\nboth 5 5");
    EXPECT_EQ(wait_event(), '*');   // "Cat"
    EXPECT_EQ(wait_event(), 315);   // "F1 HELP"
    EXPECT_EQ(wait_event(), 27);    // QUIT
    EXPECT_EQ(wait_event(), 27);    // a right click anywhere
    EXPECT_EQ(wait_event(), 27);    // both buttons: the right one wins
    EXPECT_EQ(settings_row, 0);
}

TEST_F(InputWait, ClickOnNothingIsIgnored)
{
    // Outside every zone, on the list columns without a row, then a key.
    script("click 300 100\nclick-cell 26 20\nkey x");
    EXPECT_EQ(wait_event(), 'x');
}

TEST_F(InputWait, ClickOnListRowGivesItsLetter)
{
    list_top_y = 200;
    list_line_height = 20;
    list_line_keys[0] = 'a';
    list_line_keys[3] = 'd';
    list_line_keys[4] = -1;
    // column 26 and 27 hold the letter buttons (8 pixels a cell)
    script("click 210 205\nclick 218 265\nclick 210 285\nclick 210 200\nkey z");
    EXPECT_EQ(wait_event(), 'a');
    EXPECT_EQ(wait_event(), 'd');
    EXPECT_EQ(wait_event(), 'z');  // line 4 has no row; y = list_top_y is above the list
}

TEST_F(InputWait, ListRowsBelowLine45CanBePicked)
{
    // A tall list: line 50 is on the screen and has a row.
    list_top_y = 0;
    list_line_height = 9;
    list_line_keys[45] = 'p';
    list_line_keys[50] = 'q';
    script("click 210 452\nclick 210 9999\nkey z");
    EXPECT_EQ(wait_event(), 'q');
    EXPECT_EQ(wait_event(), 'z');  // far below the table: nothing
}

TEST_F(InputWait, PointerBeyondTheHitMapUsesItsLastRowAndColumn)
{
    zones[29].col = 79;
    zones[29].row = 29;
    mark_zone_cells(29, 29);
    script("click 1020 760");  // on a 1024x768 screen, cell (85, 47)
    EXPECT_EQ(wait_event(), 27);
}

TEST_F(InputWait, ClickOnZoneWithoutKeyIsIgnored)
{
    mark_zone_cells(27, 27);
    zones[27].key = 0;
    script("click-cell 78 12\nkey k");
    EXPECT_EQ(wait_event(), 'k');
}

TEST_F(InputWait, PointerLeavesTheTargetAsItWas)
{
    BITMAP *before = create_bitmap_ex(depth, width, height);
    blit(target, before, 0, 0, 0, 0, width, height);
    script("move 100 100\nidle 3\nmove 200 150\nidle 3\nkey a");
    draw_mouse_pointer();
    EXPECT_EQ(wait_event(), 'a');
    erase_mouse_pointer();
    int differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (y > 16 && getpixel(target, x, y) != getpixel(before, x, y))
                ++differ;  // row 0 holds the clock
    EXPECT_EQ(differ, 0);
    destroy_bitmap(before);
}

TEST_F(InputWait, ClockDrawnOncePerSecond)
{
    clock_last_time = 0;
    script("clock 1000000\nidle 5\nkey a\nidle 1\nclock 1000001\nkey b\nidle 5");
    EXPECT_EQ(wait_event(), 'a');
    EXPECT_EQ(clock_last_time, (time_t)1000000);
    // The clock box at 77 cells - 160 in slot 250.
    int x = 77 * cell_w - 160;
    EXPECT_EQ(getpixel(target, x + 150, 4), colour_table[SLOT_CLOCK_BOX]);
    clear_to_color(target, 0);
    EXPECT_EQ(poll_key(), 0);  // the same second: not drawn again
    EXPECT_EQ(getpixel(target, x + 150, 4), 0);
    EXPECT_EQ(wait_event(), 'b');
    EXPECT_EQ(poll_key(), 0);  // the clock is read before the key
    EXPECT_EQ(clock_last_time, (time_t)1000001);
    EXPECT_EQ(getpixel(target, x + 150, 4), colour_table[SLOT_CLOCK_BOX]);
}

// With the real fonts the normal text font (12 rows) is taller than the
// clock box (rows 4 to 12, text from row 5): the clock's digits must not
// run out of the box, and the current font stays the normal one.
TEST_F(InputWait, ClockTextStaysInsideItsBox)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    select_font(NORMAL_FONT);
    FONT *normal = font;
    ASSERT_GT(text_height(normal), 8);
    clear_to_color(target, 0);
    draw_clock_text((time_t)1000000);
    EXPECT_EQ(font, normal);
    EXPECT_EQ(current_font_no, NORMAL_FONT);
    const int x0 = 77 * cell_w - 160;
    int inside = 0, outside = 0;
    for (int y = 0; y < 3 * cell_h; ++y)
        for (int x = x0 - 4; x < x0 + 170; ++x)
            if (getpixel(target, x, y) == colour_table[SLOT_CAPTION])
                ++(y >= 4 && y <= 12 && x <= x0 + 156 ? inside : outside);
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
    unload_fonts();
}

// The debug line (option d) in its box at the lower right, its text from 10
// rows above the screen's bottom: with the real fonts the text must not run
// into the last rows (the normal font's brackets and descenders would be
// cut off there); the font stays the normal one.
TEST_F(InputWait, DebugLineStaysInsideItsBox)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    select_font(NORMAL_FONT);
    FONT *normal = font;
    debug_mode = 1;
    clear_to_color(target, 0);
    script("move 300 200\nidle 2\nkey a");
    EXPECT_EQ(wait_event(), 'a');
    EXPECT_EQ(font, normal);
    int inside = 0, beyond = 0;
    for (int y = height - cell_h; y < height; ++y)
        for (int x = width - 180; x < width; ++x)
            if (getpixel(target, x, y) == colour_table[SLOT_CAPTION])
                ++(x < width - 2 && y < height - 2 ? inside : beyond);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(beyond, 0);
    debug_mode = 0;
    unload_fonts();
}

TEST_F(InputWait, WithoutMouseOnlyTheKeyboardCounts)
{
    mouse_installed = 0;
    register_page_zones(9);
    script("click-cell 77 6\nkey q");
    EXPECT_EQ(wait_event(), 'q');
}

TEST_F(InputWait, DebugLineShowsThePointer)
{
    debug_mode = 1;
    script("move 100 100\nidle 2\nkey a");
    EXPECT_EQ(wait_event(), 'a');
    // the box behind the debug line, slot 8
    EXPECT_EQ(getpixel(target, width - 4, height - 2), colour_table[8]);
}

TEST(InputPollBasic, OlderPoll)
{
    ASSERT_GE(start_device_script_text("key Backspace a F1\nquit\n"), 0);
    // This library numbers Backspace 63, so its value is never 0x0E08.
    EXPECT_EQ(poll_key_basic(), 256 + KEY_BACKSPACE);
    EXPECT_EQ(poll_key_basic(), 'a');
    EXPECT_EQ(poll_key_basic(), 256 + KEY_F1);
    stop_device_script();
}

}  // namespace

namespace {

// Back-buffer mode: the wait copies the drawing target to the screen on
// every turn that brings nothing, and only then.
struct InputWaitBackBuffer : InputTest {
    BITMAP *fake_screen = nullptr;
    BITMAP *real_screen = nullptr;
    void SetUp() override
    {
        InputTest::SetUp();
        fake_screen = create_bitmap_ex(depth, width, height);
        ASSERT_NE(fake_screen, nullptr);
        clear_to_color(fake_screen, 0);
        real_screen = screen;
        screen = fake_screen;
        direct_drawing = 0;
        mouse_installed = 0;  // keep the pointer out of the comparison
    }
    void TearDown() override
    {
        screen = real_screen;
        destroy_bitmap(fake_screen);
        InputTest::TearDown();
    }
};

TEST_F(InputWaitBackBuffer, CopiedOnTurnsWithoutInput)
{
    fill_box(100, 100, 199, 149, colour_table[SLOT_HIGHLIGHT]);
    script("key a");  // the first turn brings a key: no copy
    EXPECT_EQ(wait_event(), 'a');
    EXPECT_EQ(getpixel(fake_screen, 150, 120), 0);
    script("idle 1\nkey b");  // one empty turn: the copy
    EXPECT_EQ(wait_event(), 'b');
    EXPECT_EQ(getpixel(fake_screen, 150, 120), colour_table[SLOT_HIGHLIGHT]);
    EXPECT_EQ(getpixel(fake_screen, 99, 120), getpixel(target, 99, 120));
}

TEST_F(InputWaitBackBuffer, DirectDrawingNeverCopies)
{
    direct_drawing = 1;
    fill_box(0, 100, 50, 150, colour_table[SLOT_HIGHLIGHT]);
    script("idle 3\nkey b");
    EXPECT_EQ(wait_event(), 'b');
    EXPECT_EQ(getpixel(fake_screen, 10, 120), 0);
}

// The screen gets a copy when the wait begins and after each thing the
// wait draws itself (the clock's new second, the pointer moved), and none
// on the idle turns between.
TEST_F(InputWaitBackBuffer, CopiedOnlyAfterDrawing)
{
    mouse_installed = 1;
    struct CASE {
        const char *script;
        long copies;
    };
    const CASE cases[] = {
        {"clock 1000\nmove 5 5\nidle 300\nkey a", 1},
        {"clock 1000\nmove 5 5\nidle 100\nmove 50 60\nidle 100\nmove 70 60\nidle 100\nkey a", 3},
        {"clock 1000\nmove 5 5\nidle 100\nclock 1001\nidle 100\nkey a", 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.script);
        script(c.script);
        device_key_waiting();   // the clock and the first move take effect
        clock_last_time = 1000;
        fill_box(100, 100, 199, 149, colour_table[SLOT_HIGHLIGHT]);   // drawn before the wait
        const long before = back_buffer_copies;
        EXPECT_EQ(wait_event(), 'a');
        EXPECT_EQ(back_buffer_copies - before, c.copies);
        EXPECT_EQ(getpixel(fake_screen, 150, 120), colour_table[SLOT_HIGHLIGHT]);
    }
}

}  // namespace
