// Dialogs and message boxes: the answer of each box to scripted keys and
// clicks, the text split, and the state each box leaves behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "input_test_setup.h"
#include "screen/dialog.h"
#include "screen/input.h"

namespace {

using Dialogs = InputTest;

// One row of an answer table. Each input runs as its own script with the guard behind it, so a box
// that ignores the input ends the process at that row instead of taking the next row's key.
struct ANSWER_CASE {
    const char *input;  // one script line
    int answer;
};

// Cells of the buttons: YES at column 28 and NO at 38 of row 19 (10 cells
// wide); the OKay button is drawn centred, at column 35.
TEST_F(Dialogs, QuestionAnswers)
{
    // Esc and the right click both answer NO here, and alt+q joins them because it translates to
    // 27. Other characters come back upper-cased, while F2 keeps its code 316.
    const ANSWER_CASE cases[] = {
        {"key y", 'Y'},       {"key Y", 'Y'},       {"key Enter", 'Y'},
        {"click-cell 30 19", 'Y'},                  // YES
        {"key n", 'N'},       {"key N", 'N'},       {"key Esc", 'N'},
        {"rclick 10 10", 'N'}, {"click-cell 40 19", 'N'},  // NO
        {"key x", 'X'},       {"key F2", 316},      {"key alt+q", 'N'},
    };
    for (const ANSWER_CASE &c : cases) {
        SCOPED_TRACE(c.input);
        script(c.input);
        EXPECT_EQ(ask_yes_no("Save it?"), c.answer);
    }
}

TEST_F(Dialogs, MessageAnswers)
{
    // Enter and the button give 'Y' as in a question, but Esc and the right click stay 27 instead
    // of becoming 'N'. Up passes through as 328.
    const ANSWER_CASE cases[] = {
        {"key Enter", 'Y'}, {"click-cell 36 19", 'Y'}, {"key Esc", 27},
        {"key y", 'Y'},     {"key q", 'Q'},            {"key Up", 328},
        {"rclick 5 5", 27},
    };
    for (const ANSWER_CASE &c : cases) {
        SCOPED_TRACE(c.input);
        script(c.input);
        EXPECT_EQ(show_message("Done. 7 stars"), c.answer);
    }
}

TEST_F(Dialogs, ErrorAnswers)
{
    // Enter and the button stay 13 here, where show_message turns them into 'Y'; letters are still
    // upper-cased.
    const ANSWER_CASE cases[] = {
        {"key Enter", 13}, {"click-cell 36 19", 13}, {"key y", 'Y'},
        {"key Esc", 27},   {"key 5", '5'},
    };
    for (const ANSWER_CASE &c : cases) {
        SCOPED_TRACE(c.input);
        script(c.input);
        EXPECT_EQ(show_error("Error reading file: x"), c.answer);
    }
}

TEST_F(Dialogs, InfoLinesReturnTheKeyUnchanged)
{
    const char *lines[] = {"one", "two"};
    script("key y");
    EXPECT_EQ(show_info_lines(2, lines), 'y');
    script("key Enter");
    // With a count of 0 the line array may be null.
    EXPECT_EQ(show_info_lines(0, nullptr), 13);
    script("click-cell 36 19");
    EXPECT_EQ(show_info_lines(2, lines), 13);
    script("click-cell 30 19\nkey Esc");  // the YES column is not the OKay button
    EXPECT_EQ(show_info_lines(2, lines), 27);
}

TEST_F(Dialogs, EveryBoxRestoresScreenHitMapFontAndOrigin)
{
    // The state set up here differs from a plain start (filled hit map, slot 3 background, font 7,
    // origin 11, 22), so a box that resets to defaults instead of restoring what it found is
    // caught.
    register_page_zones(9);
    clear_to_color(target, colour_table[3]);
    select_font(7);
    origin_x = 11;
    origin_y = 22;
    current_panel = -1;
    BITMAP *before = create_bitmap_ex(depth, width, height);
    blit(target, before, 0, 0, 0, 0, width, height);
    std::vector<int> map_before(&hit_map[0][0], &hit_map[0][0] + HIT_MAP_ROWS * HIT_MAP_COLS);
    const char *lines[] = {"a", "b", "c", "d"};
    // The reference picture and map are taken once, before the first box, so leftovers of one box
    // also fail the rounds after it.
    for (int box = 0; box < 5; ++box) {
        SCOPED_TRACE(box);
        script("key Enter");
        switch (box) {
        case 0: ask_yes_no("REALLY EXIT ??????"); break;
        case 1: show_message("Loaded file: kvl001.CFG"); break;
        case 2: show_error("Cannot find kvl001 file!"); break;
        case 3: show_info_lines(4, lines); break;
        case 4: show_info_lines(1, lines); break;
        }
        EXPECT_EQ(current_font_no, 7);
        EXPECT_EQ(origin_x, 11);
        EXPECT_EQ(origin_y, 22);
        EXPECT_EQ(current_panel, -1);
        // The OKay button sits at column 35, so the YES zone has to read 28 after those boxes too,
        // or clicks on a later question would miss it.
        EXPECT_EQ(zones[ZONE_YES].col, 28);
        EXPECT_TRUE(std::equal(map_before.begin(), map_before.end(), &hit_map[0][0]));
        int differ = 0;
        for (int y = 16; y < height; ++y)  // row 0 holds the clock
            for (int x = 0; x < width; ++x)
                differ += getpixel(target, x, y) != getpixel(before, x, y);
        EXPECT_EQ(differ, 0);
    }
    destroy_bitmap(before);
}

// The screen as the first mouse read of a box's wait found it: the box
// drawn, not yet closed.
BITMAP *box_shot = nullptr;
bool box_shot_taken = false;
void read_mouse_after_shot(int *x, int *y, int *b)
{
    if (box_shot && !box_shot_taken) {
        blit(draw_target, box_shot, 0, 0, 0, 0, box_shot->w, box_shot->h);
        box_shot_taken = true;
    }
    device_read_mouse(x, y, b);
}

// The information lines (the out-of-range box) stand on the message
// box's ground and keep its margin: the strip between the box's frame
// and its texts is the same in both, and no text starts before it.
TEST_F(Dialogs, InfoLinesHaveTheMessageBoxesMarginAndGround)
{
    const char *lines[] = {"OOPS! FILE NUMBER out of range!", "Limits are : 0 to 2999 ",
                           "Press ESC to Quit."};
    clear_to_color(target, colour_table[SLOT_PANEL_FILL]);
    pointer_mouse_reader = read_mouse_after_shot;
    auto shoot = [&](bool info) {
        BITMAP *shot = create_bitmap_ex(depth, width, height);
        box_shot = shot;
        box_shot_taken = false;
        script("key Enter");
        if (info)
            show_info_lines(3, lines);
        else
            show_message("Loaded file: kvl001.CFG");
        EXPECT_TRUE(box_shot_taken);
        box_shot = nullptr;
        return shot;
    };
    BITMAP *info = shoot(true), *message = shoot(false);
    pointer_mouse_reader = device_read_mouse;
    const PANEL &p = panels[PANEL_MESSAGE];
    int differ = 0, early = 0;
    for (int y = p.y + 4; y < p.y + 4 * cell_h; ++y)
        for (int x = p.x + 4; x < p.x + 13; ++x) {
            differ += getpixel(info, x, y) != getpixel(message, x, y);
            early += getpixel(info, x, y) == panels[PANEL_MESSAGE].text_colour;
        }
    EXPECT_EQ(differ, 0) << "the margin's ground differs from the message box's";
    EXPECT_EQ(early, 0) << "text inside the margin";
    // The ground below the texts is the message box's ramp too.
    for (int y = p.y + 5 * cell_h; y < p.y + 8 * cell_h; ++y)
        for (int x = p.x + 4; x < p.x + p.w - 4; x += 7)
            differ += getpixel(info, x, y) != getpixel(message, x, y);
    EXPECT_EQ(differ, 0);
    destroy_bitmap(info);
    destroy_bitmap(message);
}

TEST_F(Dialogs, ProgressBoxLinesAndFont)
{
    const char *lines[] = {"Searching", "appulses"};
    int font_before = current_font_no;
    open_progress_box(2, lines);
    EXPECT_EQ(current_panel, PANEL_PROGRESS);
    EXPECT_EQ(progress_x, panels[PANEL_PROGRESS].x + 12);
    // The next free line lies 12 pixels plus one cell_h per line already shown below the panel's
    // top: with 16-pixel cells 44 after two lines, then 60 once a line is added.
    EXPECT_EQ(progress_y, panels[PANEL_PROGRESS].y + 12 + 2 * cell_h);
    EXPECT_EQ(progress_font_no, font_before);
    EXPECT_EQ(current_font_no, font_before);
    add_progress_line("3 found");
    EXPECT_EQ(progress_y, panels[PANEL_PROGRESS].y + 12 + 3 * cell_h);
    EXPECT_EQ(current_font_no, font_before);
    close_progress_box();
    EXPECT_EQ(current_panel, -1);
}

TEST(DialogText, SplitAtTheLastSpaceOnce)
{
    char a[64], b[64];
    // fits: whole
    EXPECT_EQ(split_dialog_text("short text", 100, 320, a, b, sizeof a), 0);
    EXPECT_STREQ(a, "short text");
    EXPECT_STREQ(b, "");
    // 301 + 20 > 320: split at the last space, once
    EXPECT_EQ(split_dialog_text("one two three", 301, 320, a, b, sizeof a), 1);
    EXPECT_STREQ(a, "one two");
    EXPECT_STREQ(b, "three");
    // a trailing space: the first line without it, the second empty
    EXPECT_EQ(split_dialog_text("ends with ", 400, 320, a, b, sizeof a), 1);
    EXPECT_STREQ(a, "ends with");
    EXPECT_STREQ(b, "");
    // no space: drawn unchanged on one line
    EXPECT_EQ(split_dialog_text("nospaceatall", 400, 320, a, b, sizeof a), 0);
    EXPECT_STREQ(a, "nospaceatall");
    EXPECT_STREQ(b, "");
    // bounded buffers
    char s1[4], s2[4];
    // The one size holds for both buffers and includes the terminator, so 4 leaves three
    // characters each. The second part starts after the space, not where the first was cut off.
    split_dialog_text("abcdefgh ijklmnop", 400, 320, s1, s2, sizeof s1);
    EXPECT_STREQ(s1, "abc");
    EXPECT_STREQ(s2, "ijk");
}

// A text longer than the box: the box widens for it (up to the screen's
// width) and everything it drew goes when it closes, the message panel
// back at its own place and size; the hit map and the screen as before.
TEST_F(Dialogs, LongTextsWidenTheBoxAndLeaveNothingBehind)
{
    register_page_zones(9);
    clear_to_color(target, colour_table[3]);
    BITMAP *before = create_bitmap_ex(depth, width, height);
    blit(target, before, 0, 0, 0, 0, width, height);
    std::vector<int> map_before(&hit_map[0][0], &hit_map[0][0] + HIT_MAP_ROWS * HIT_MAP_COLS);
    const std::string dir = "/home/observer/a-program-directory-of-more-than-fifty-characters";
    const std::string texts[] = {
        "Overwrite project " + dir + "/kvl001.CFG?",
        "Error writing " + dir + "/place.txt file!",
        "Overwrite file " + dir + dir + dir + "/ephem.txt?",   // wider than the screen
    };
    for (const std::string &t : texts) {
        for (int box = 0; box < 3; ++box) {
            SCOPED_TRACE(testing::Message() << t << " box " << box);
            script("key Enter");
            switch (box) {
            case 0: ask_yes_no(t.c_str()); break;
            case 1: show_message(t.c_str()); break;
            case 2: show_error(t.c_str()); break;
            }
            EXPECT_EQ(panels[PANEL_MESSAGE].col, 20);
            EXPECT_EQ(panels[PANEL_MESSAGE].cols, 40);
            EXPECT_EQ(panels[PANEL_MESSAGE].w, 40 * cell_w);
            ASSERT_NE(panel_bitmaps[PANEL_MESSAGE], nullptr);
            EXPECT_EQ(panel_bitmaps[PANEL_MESSAGE]->w, 40 * cell_w);
            EXPECT_EQ(current_panel, -1);
            EXPECT_TRUE(std::equal(map_before.begin(), map_before.end(), &hit_map[0][0]));
            int differ = 0;
            for (int y = 16; y < height; ++y)  // row 0 holds the clock
                for (int x = 0; x < width; ++x)
                    differ += getpixel(target, x, y) != getpixel(before, x, y);
            EXPECT_EQ(differ, 0);
        }
    }
    destroy_bitmap(before);
}

// Progress lines never reach beyond the progress box, so closing it takes
// away everything it drew, however many lines came.
TEST_F(Dialogs, ProgressLinesStayInsideTheirBox)
{
    clear_to_color(target, colour_table[3]);
    BITMAP *before = create_bitmap_ex(depth, width, height);
    blit(target, before, 0, 0, 0, 0, width, height);
    const char *lines[] = {"Searching appulses with a line far wider than the progress box is"};
    open_progress_box(1, lines);
    for (int i = 0; i < 40; ++i)
        add_progress_line("another result line, wider than the box it is shown in......");
    const PANEL &p = panels[PANEL_PROGRESS];
    int outside = 0;
    for (int y = 16; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < p.x || x >= p.x + p.w || y < p.y || y >= p.y + p.h)
                outside += getpixel(target, x, y) != getpixel(before, x, y);
    EXPECT_EQ(outside, 0);
    close_progress_box();
    int differ = 0;
    for (int y = 16; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differ += getpixel(target, x, y) != getpixel(before, x, y);
    EXPECT_EQ(differ, 0);
    destroy_bitmap(before);
}

// Cutting a text to a width keeps the file name at the end of its path.
TEST_F(Dialogs, CutPathTextKeepsTheFileName)
{
    // The built-in font: 8 pixels a character.
    ASSERT_EQ(text_length(font, "M"), 8);
    struct {
        const char *text;
        int chars;           // width in characters
        const char *want;
    } cases[] = {
        {"Overwrite project kvl001.CFG?", 40, "Overwrite project kvl001.CFG?"},
        // As much of the path's end as fits behind "...".
        {"Overwrite project /home/someone/korvelin/kvl001.CFG?", 36,
         "Overwrite project ...lin/kvl001.CFG?"},
        {"Error writing /a/b/c/d/e/f/place.txt file!", 32, "Error writing ...place.txt file!"},
        {"/home/someone/korvelin/notes.txt", 20, "...orvelin/notes.txt"},
        {"a b c d e f g h i j k l", 9, "a b c d e"},       // no path: cut at the end
        {"", 5, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        char text[128];
        std::snprintf(text, sizeof text, "%s", c.text);
        const int n = cut_path_text(text, c.chars * 8);
        EXPECT_LE(text_length(font, text), c.chars * 8);
        EXPECT_LE(n, (int)std::strlen(c.text));
        EXPECT_EQ(n, (int)std::strlen(text));
        EXPECT_STREQ(text, c.want);
    }
}

TEST(DialogText, UpperCasingOnlyCharacterCodes)
{
    EXPECT_EQ(upper_key('y'), 'Y');
    EXPECT_EQ(upper_key('Y'), 'Y');
    EXPECT_EQ(upper_key(27), 27);
    // 281 is the code of Alt+P, above the character range, so it must come back unchanged.
    EXPECT_EQ(upper_key(281), 281);
    EXPECT_EQ(upper_key(13), 13);
}

}  // namespace
