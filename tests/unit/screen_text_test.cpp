// Character cells, font selection and the 3-D box primitives.
#include <gtest/gtest.h>

#include <cstdio>

#include "screen/fonts.h"
#include "screen/text_screen.h"
#include "screen_font_fixtures.h"
#include "test_allegro.h"

namespace {

// Checks the text screen's cell geometry, its font choice and its bevelled boxes by reading back
// global state and single pixels. The font tests run on a fixture that writes a scratch datafile
// of fifteen fonts and loads it before the test body; the font heights then tell which entry is in
// use. The box tests start from a target filled with the mask slot's colour, so a pixel still in
// that colour counts as not drawn.
TEST(ScreenText, CellSizeFollowsScreenWidth)
{
    // Widths on both sides of each step pin the limits as inclusive: 700 still gives 8 x 16 cells,
    // 701 already 10 x 20.
    const struct { int width, w, h; } cases[] = {
        {640, 8, 16},   {700, 8, 16},   {701, 10, 20},  {800, 10, 20},  {1000, 10, 20},
        {1001, 12, 24}, {1024, 12, 24}, {1200, 12, 24}, {1201, 16, 32}, {1280, 16, 32},
    };
    for (const auto &c : cases) {
        set_cell_size(c.width);
        EXPECT_EQ(cell_w, c.w) << c.width;
        EXPECT_EQ(cell_h, c.h) << c.width;
    }
    // The conversions use the cell size last set. 1024 gives 12 x 24, so column 85 starts at 85 *
    // 12 = 1020 and row 31 at 31 * 24 = 744.
    set_cell_size(1024);
    EXPECT_EQ(col_to_x(85), 1020);
    EXPECT_EQ(row_to_y(31), 744);
}

TEST(ScreenText, FontNumbersMapToEntries)
{
    // The index is the font number and the value its datafile entry. Numbers past the table share
    // entry 1, and a negative number has no entry.
    const int entries[] = {12, 9, 13, 7, 10, 6, 14, 11, 8, 3, 4, 5, 2, 0, 1};
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(font_entry_of(n), entries[n]) << n;
    EXPECT_EQ(font_entry_of(14), 1);
    EXPECT_EQ(font_entry_of(20), 1);
    EXPECT_EQ(font_entry_of(-1), -1);
}

struct ScreenTextFonts : AllegroTest {
    std::string path;
    void SetUp() override
    {
        AllegroTest::SetUp();
        path = scratch_path("fonts.dat");
        std::vector<FONT_IMAGE> fonts = entry_sized_fonts(15);
        // A fatal failure here keeps the test body from running, so no test measures fonts that
        // were not written and loaded.
        ASSERT_GT(write_font_datafile(path.c_str(), fonts.data(), 15), 0);
        ASSERT_EQ(load_fonts(path.c_str()), 15);
    }
    void TearDown() override
    {
        unload_fonts();
        std::remove(path.c_str());
        AllegroTest::TearDown();
    }
};

TEST_F(ScreenTextFonts, SelectFontPicksMappedEntry)
{
    EXPECT_EQ(select_font(4), 4);
    EXPECT_EQ(current_font_no, 4);
    // Fixture fonts are two pixels taller than their entry number, so a height of 12 proves that
    // font 4 led to entry 10.
    EXPECT_EQ(text_height(font), 10 + 2);   // entry 10
    EXPECT_EQ(font, selected_font);

    EXPECT_EQ(select_font(-1), 0);          // nothing changes
    EXPECT_EQ(current_font_no, 4);
    EXPECT_EQ(text_height(font), 12);

    EXPECT_EQ(select_font(20), 20);         // 14 and above: entry 1
    EXPECT_EQ(current_font_no, 20);
    EXPECT_EQ(text_height(font), 3);

    // 1 switches to the system font without losing the selection; 2 brings back font 20, which is
    // entry 1 and 3 pixels high.
    use_font(1);
    EXPECT_EQ(font, system_font);
    use_font(2);
    EXPECT_EQ(text_height(font), 3);
}

TEST_F(ScreenTextFonts, DrawTextUsesCurrentFontAndColour)
{
    set_normal_palette();
    select_font(0);                         // entry 12: 4 x 14 boxes
    draw_text(10, 20, colour_table[15], "A");
    // The box spans x 10 to 13 and y 20 to 33, so these two pixels are opposite corners and x = 14
    // is the first column outside.
    EXPECT_EQ(pixel_rgb(target, 10, 20).r, 255);
    EXPECT_EQ(pixel_rgb(target, 13, 33).g, 255);
    EXPECT_EQ(getpixel(target, 11, 21), 0);  // inside the box: transparent
    EXPECT_EQ(getpixel(target, 14, 20), 0);
    draw_text(0, 0, colour_table[15], nullptr);
}

TEST(ScreenTextNoFonts, SelectFontWithoutDatafileUsesSystemFont)
{
    BITMAP *bmp = start_test_allegro(16, 64, 64);
    ASSERT_NE(bmp, nullptr);
    // Loaded fonts are global state, so they have to be dropped before the fall-back to the system
    // font can show.
    unload_fonts();
    EXPECT_EQ(select_font(5), 5);
    EXPECT_EQ(font, system_font);
    draw_text(0, 0, makecol(255, 255, 255), "x");
    destroy_bitmap(bmp);
    draw_target = nullptr;
}

struct ScreenBoxes : AllegroTest {
    void SetUp() override
    {
        AllegroTest::SetUp();
        set_normal_palette();
        clear_to_color(target, colour_table[MASK_SLOT]);
    }
    int at(int x, int y) { return getpixel(target, x, y); }
};

TEST_F(ScreenBoxes, RaisedBoxEdgesAndFill)
{
    draw_raised_box(0, 0, 10, 5);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 3; ++y)
            EXPECT_EQ(at(x, y), colour_table[30]) << x << "," << y;
    for (int x = 0; x <= 9; ++x)
        EXPECT_EQ(at(x, 0), colour_table[15]) << x;
    for (int y = 1; y <= 3; ++y)
        EXPECT_EQ(at(0, y), colour_table[15]) << y;
    for (int x = 1; x <= 9; ++x)
        EXPECT_EQ(at(x, 4), colour_table[7]) << x;
    for (int y = 1; y <= 4; ++y)
        EXPECT_EQ(at(9, y), colour_table[7]) << y;
    EXPECT_EQ(at(0, 4), colour_table[MASK_SLOT]);   // the corner no line reaches
    EXPECT_EQ(at(10, 0), colour_table[MASK_SLOT]);
    EXPECT_EQ(at(0, 5), colour_table[MASK_SLOT]);
}

TEST_F(ScreenBoxes, PressedBoxSwapsEdges)
{
    // The edges lie as in the raised box, with slots 7 and 15 exchanged and the same fill slot 30.
    draw_pressed_box(0, 0, 10, 5);
    EXPECT_EQ(at(0, 0), colour_table[7]);
    EXPECT_EQ(at(0, 3), colour_table[7]);
    EXPECT_EQ(at(5, 4), colour_table[15]);
    EXPECT_EQ(at(9, 2), colour_table[15]);
    EXPECT_EQ(at(4, 2), colour_table[30]);
}

TEST_F(ScreenBoxes, SunkenBoxFillsWholeRectangleFirst)
{
    draw_sunken_box(0, 0, 10, 5);
    EXPECT_EQ(at(0, 0), colour_table[7]);
    EXPECT_EQ(at(9, 0), colour_table[7]);
    EXPECT_EQ(at(0, 3), colour_table[7]);
    EXPECT_EQ(at(0, 4), colour_table[15]);   // bottom line from x
    EXPECT_EQ(at(9, 4), colour_table[15]);
    EXPECT_EQ(at(9, 2), colour_table[15]);
    EXPECT_EQ(at(5, 2), colour_table[18]);
    EXPECT_EQ(at(10, 2), colour_table[MASK_SLOT]);
}

TEST_F(ScreenBoxes, TinyBoxesStayInsideTheirRectangle)
{
    // One pixel wide or high: nothing may spill to the left or above.
    draw_raised_box(5, 5, 1, 1);
    draw_pressed_box(20, 5, 2, 1);
    draw_sunken_box(30, 5, 1, 2);
    draw_raised_box(40, 5, 0, 4);
    for (int y = 3; y <= 8; ++y)
        for (int x = 3; x <= 45; ++x) {
            // Only the pixels of the 1 x 1, 2 x 1 and 1 x 2 boxes are exempt. The box at x = 40
            // has width 0 and must leave no pixel at all.
            const bool inside = (x == 5 && y == 5) || (y == 5 && (x == 20 || x == 21)) ||
                                (x == 30 && (y == 5 || y == 6));
            if (!inside) {
                EXPECT_EQ(at(x, y), colour_table[MASK_SLOT]) << x << "," << y;
            }
        }
}

}  // namespace
