// Skin drawing, states and the hit test: telescope pieces, the skin
// font, nine-slice boxes, the widget bitmaps, and the clicks on every
// button through the input wait.
#include <gtest/gtest.h>

#include <cstring>

#include "input_test_setup.h"
#include "screen/input.h"
#include "screen/skin/skin_draw.h"
#include "screen_skin_test_support.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace {

// At 32 bits, so that marked colours come back exactly.
struct SkinDraw : SkinTest {
    SkinDraw() { depth = 32; }
};

// A skin bitmap whose every row y holds the colour (y, 0, 0), and
// element 3 with h = 20 at src (0, 0).
void row_coded_skin()
{
    skin_bitmap = create_bitmap(64, 128);
    for (int y = 0; y < 128; ++y)
        hline(skin_bitmap, 0, y, 63, makecol(y, 0, 0));
    skin_elements[3] = SKIN_ELEMENT{2, 5, 6, 10, 20, 0, 0, 0, 0, 0, 0, 10, 20, 4};
}

TEST_F(SkinDraw, ElementIsCopiedFromTheFrameOfItsState)
{
    row_coded_skin();
    BITMAP *b = create_bitmap(40, 40);
    clear_to_color(b, makecol(0, 0, 255));
    EXPECT_EQ(draw_skin_element(b, 3, 1, 1), 0);
    EXPECT_EQ(getr(getpixel(b, 6, 7)), 40);   // state 2: rows 40..59
    EXPECT_EQ(getr(getpixel(b, 6, 26)), 59);
    EXPECT_EQ(getb(getpixel(b, 6, 27)), 255) << "h rows only";
    skin_elements[3].nstates = 2;
    skin_elements[3].state = 3;                 // beyond the frames: drawn all the same
    EXPECT_EQ(draw_skin_element(b, 3, 1, 1), 0);
    EXPECT_EQ(getr(getpixel(b, 6, 7)), 60);
    skin_elements[3].state = -1;
    clear_to_color(b, makecol(0, 0, 255));
    for (int e : {3, -1, 60})
        EXPECT_EQ(draw_skin_element(b, e, 1, 1), -1) << e;
    EXPECT_EQ(getb(getpixel(b, 6, 7)), 255);
    destroy_bitmap(b);
}

TEST_F(SkinDraw, TelescopeMaskShowsThePictureThroughItsHole)
{
    build_default_skin(16);
    BITMAP *b = create_bitmap(300, 400);
    const int picture = makecol(0, 200, 0);
    clear_to_color(b, picture);
    skin_elements[1].state = -1;  // the mask is drawn whatever its state
    draw_telescope_mask(b, 20, 10);
    EXPECT_EQ(getpixel(b, 30 + 100, 40 + 100), picture);
    EXPECT_EQ(getpixel(b, 10, 10), picture) << "outside the mask's place";
    draw_telescope_skin(b, 20, 10);
    EXPECT_EQ(getpixel(b, 30 + 100, 40 + 100), picture) << "the face has the same hole";
    EXPECT_EQ(getpixel(b, 20, 10), colour_table[SLOT_LIGHT_EDGE]);
    destroy_bitmap(b);
}

TEST_F(SkinDraw, ButtonsAndDisplaysDrawInOrder)
{
    build_default_skin(16);
    BITMAP *b = create_bitmap(270, 350);
    clear_to_color(b, 0);
    draw_skin_buttons(b, 0, 0);
    // Element 17 in state 2 (pressed: dark top-left), 18 in state 1.
    EXPECT_EQ(getpixel(b, 245, 80), colour_table[SLOT_DARK_EDGE]);
    EXPECT_EQ(getpixel(b, 50, 8), colour_table[SLOT_LIGHT_EDGE]);
    EXPECT_EQ(getpixel(b, 36, 259), 0) << "displays are not buttons";
    draw_coordinate_displays(b, 0, 0, "RA: 1", "DEC: 2");
    draw_eyepiece_displays(b, 0, 0, "x10", "FOV: 4");
    EXPECT_EQ(getpixel(b, 36, 258), colour_table[SLOT_CURSOR]);
    EXPECT_EQ(getpixel(b, 79, 13), colour_table[SLOT_CURSOR]);
    destroy_bitmap(b);
}

TEST_F(SkinDraw, DisplayTextInTheCurrentFontOrTheSkinFont)
{
    build_default_skin(16);
    BITMAP *b = create_bitmap(270, 350);
    clear_to_color(b, 0);
    // No skin font: "x10" (24 pixels in the 8x8 font) centred in the 35 x
    // 10 magnification display at (78, 12): from x 83, y 13, slot 12.
    draw_skin_text(b, 2, 0, 0, "x10", 0);
    int left = 999, top = 999;
    for (int y = 0; y < 40; ++y)
        for (int x = 60; x < 130; ++x)
            if (getpixel(b, x, y) == colour_table[SLOT_EDITOR_CURSOR]) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    EXPECT_GE(left, 83);
    EXPECT_LE(left, 85);
    EXPECT_GE(top, 13);
    EXPECT_LE(top, 16);

    // A skin font: glyph cells coloured by character code.
    int gx = 0, gy = 0;
    skin_elements[40].nstates = 1;
    for (int c = 32; c <= 127; ++c) {
        ASSERT_EQ(get_skin_glyph_origin(c, &gx, &gy), 0);
        rectfill(skin_bitmap, gx, gy, gx + 6, gy + 9, makecol(c, 1, 1));
    }
    EXPECT_EQ(get_skin_glyph_origin('A', &gx, &gy), 0);
    EXPECT_EQ(gx, 300 + (65 - 32) % 32 * 7);
    EXPECT_EQ(gy, 340 + 10);
    for (int c : {31, 128, 200, -1})
        EXPECT_EQ(get_skin_glyph_origin(c, &gx, &gy), -1) << c;
    clear_to_color(b, makecol(0, 0, 9));
    draw_skin_text(b, 2, 0, 0, "A\xC8" "B", 1);
    const int y = 12 + 1 * (10 + 2);
    EXPECT_EQ(getr(getpixel(b, 78, y)), 'A');
    EXPECT_EQ(getb(getpixel(b, 78 + 7, y)), 9) << "no glyph: the cell keeps what it had";
    EXPECT_EQ(getr(getpixel(b, 78 + 14 + 6, y + 9)), 'B');
    destroy_bitmap(b);
}

TEST_F(SkinDraw, StateOperations)
{
    build_default_skin(16);
    EXPECT_EQ(set_skin_state(6, 2), -1);
    EXPECT_EQ(set_skin_state(60, 2), -1);
    EXPECT_EQ(get_skin_state(6), 0);
    EXPECT_EQ(set_skin_state(7, 3), 0);
    EXPECT_EQ(get_skin_state(7), 3);
    EXPECT_EQ(set_skin_state(59, -4), 0);
    // Colour select: 0, 1, 2, 3 and back to 0 over its four frames.
    const int cycle[] = {1, 2, 3, 0, 1};
    for (int want : cycle)
        EXPECT_EQ(cycle_skin_state(31), want);
    set_skin_state(31, 9);
    EXPECT_EQ(cycle_skin_state(31), 0) << "from beyond the frames";
    set_skin_state(37, 5);
    EXPECT_EQ(cycle_skin_state(37), 5);
    EXPECT_EQ(cycle_skin_state(2), 0);
    // Toggles that nothing calls.
    set_skin_state(8, 1);
    EXPECT_EQ(toggle_skin_state_1_2(8), 2);
    EXPECT_EQ(toggle_skin_state_1_2(8), 1);
    EXPECT_EQ(toggle_skin_state_2_3(8), 2);
    EXPECT_EQ(toggle_skin_state_2_3(8), 3);

    int mx, my, mw, mh;
    EXPECT_EQ(get_telescope_mask_rect(100, 5, &mx, &my, &mw, &mh), 270);
    EXPECT_EQ(mx, 110);
    EXPECT_EQ(my, 35);
    EXPECT_EQ(mw, 230);
    EXPECT_EQ(mh, 220);
}

TEST_F(SkinDraw, HitTestEdgesHiddenButtonsAndTheFace)
{
    build_default_skin(16);
    set_skin_origin(nullptr, 10, 0, 16, 64);
    const int sx = 26, sy = 64;
    struct CASE { int x, y, want; };
    const CASE cases[] = {
        {sx - 1, sy + 5, -1},              // left of the face
        {sx + 270, sy + 5, -1},            // its right edge is outside
        {sx + 5, sy + 350, -1},            // its bottom edge too
        {sx + 150, sy + 150, 90},          // the face, no button
        {sx + 8, sy + 8, 19 + 49},         // zoom out's corner
        {sx + 27, sy + 27, 19 + 49},       // its last pixel
        {sx + 28, sy + 8, 90},             // x = hit_x + hit_w misses
        {sx + 200, sy + 230, 90},          // element 34 drawn here, clicked lower
        {sx + 200, sy + 255, 34 + 49},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(hit_test_skin(c.x, c.y), c.want) << c.x - sx << "," << c.y - sy;
    set_skin_state(19, -1);
    EXPECT_EQ(hit_test_skin(sx + 8, sy + 8), 90) << "a hidden button is not hit";
    // Overlapping click rectangles: the first element wins; a hidden one
    // lets the next through.
    skin_elements[20] = skin_elements[19];
    skin_elements[20].state = 1;
    EXPECT_EQ(hit_test_skin(sx + 8, sy + 8), 20 + 49);
    set_skin_state(19, 1);
    EXPECT_EQ(hit_test_skin(sx + 8, sy + 8), 19 + 49);
}

TEST_F(SkinDraw, NineSliceBoxFromTheWindowBorder)
{
    build_default_skin(16);
    // Mark the four frames of the window border (24 x 24 at (270, 0)):
    // frame k's centre tile coloured (k, 50, 0).
    for (int k = 0; k < 4; ++k)
        rectfill(skin_bitmap, 278, 8 + 24 * k, 285, 15 + 24 * k, makecol(k, 50, 0));
    BITMAP *b = create_bitmap(100, 100);
    for (int panel = 0; panel <= 5; ++panel) {
        clear_to_color(b, makecol(0, 0, 77));
        EXPECT_EQ(draw_skinned_box(b, 10, 10, 50, 40, 1, panel), 0) << "the built-in skin";
        EXPECT_EQ(getr(getpixel(b, 30, 30)), panel < 4 ? panel : 3) << panel;
        EXPECT_EQ(getpixel(b, 10, 10), colour_table[SLOT_LIGHT_EDGE]);
        EXPECT_EQ(getpixel(b, 58, 48), colour_table[SLOT_DARK_EDGE]) << "last pixel x + w - 2";
        EXPECT_EQ(getb(getpixel(b, 59, 30)), 77) << "x + w - 1 left as it was";
        EXPECT_EQ(getb(getpixel(b, 30, 49)), 77);
    }
    // One frame: every panel uses frame 0.
    skin_elements[47].nstates = 1;
    draw_skinned_box(b, 10, 10, 50, 40, 1, 3);
    EXPECT_EQ(getr(getpixel(b, 30, 30)), 0);
    // Tiles of a pixel, or no frames: the raised-face fall-back.
    for (int size_or_frames : {5, 0}) {
        build_default_skin(16);
        if (size_or_frames)
            skin_elements[47].w = skin_elements[47].h = size_or_frames;
        else
            skin_elements[47].nstates = 0;
        clear_to_color(b, 0);
        EXPECT_EQ(draw_skinned_box(b, 10, 10, 50, 40, 1, 1), 0);
        EXPECT_EQ(getpixel(b, 59, 49), colour_table[SLOT_DARK_EDGE]) << size_or_frames;
        EXPECT_EQ(getpixel(b, 30, 30), colour_table[SLOT_PANEL_FILL]);
    }
    // Drawn from a skin read from files, the result is skin_from_file.
    build_default_skin(16);
    skin_from_file = 1;
    EXPECT_EQ(draw_skinned_box(b, 0, 0, 30, 30, 0, 0), 1);
    destroy_bitmap(b);
}

TEST_F(SkinDraw, WidgetBitmapsFromTheSkinOrBevels)
{
    build_default_skin(16);
    build_widget_bitmaps();
    // The built-in skin: the title, tabs and flags paint their bevels.
    EXPECT_EQ(draw_title_background(target, 0, 0, 80 * cell_w - 1, cell_h), 0);
    EXPECT_EQ(draw_skinned_button(target, 0, 40, 7 * cell_w + 6, cell_h, 1), 0);
    EXPECT_EQ(draw_skinned_flag(target, 0, 80, 14, 14, 1), 0);
    ASSERT_NE(widget_bitmaps[0].normal, nullptr);
    EXPECT_EQ(widget_bitmaps[0].normal, widget_bitmaps[0].pressed);
    EXPECT_EQ(widget_bitmaps[0].normal->w, 80 * cell_w);
    for (int k = 1; k <= WIDGET_MAX_CELLS; ++k) {
        ASSERT_NE(widget_bitmaps[k].normal, nullptr);
        EXPECT_EQ(widget_bitmaps[k].normal->w, k * cell_w);
        EXPECT_EQ(widget_bitmaps[k].pressed->h, cell_h);
    }

    // A skin from files: the title bitmap is the GUI TITLE strip
    // stretched, the tab buttons the Heading frames.
    rectfill(skin_bitmap, 0, 350, 269, 370, makecol(200, 10, 10));     // title
    rectfill(skin_bitmap, 460, 80, 519, 99, makecol(10, 200, 10));     // heading frame 0
    rectfill(skin_bitmap, 460, 100, 519, 119, makecol(10, 10, 200));   // frame 1
    rectfill(skin_bitmap, 285, 284, 298, 297, makecol(90, 90, 0));     // flag frame 1
    skin_from_file = 1;
    build_widget_bitmaps();
    EXPECT_EQ(draw_title_background(target, 0, 0, 80 * cell_w - 1, cell_h), 1);
    EXPECT_EQ(getr(getpixel(target, 300, 8)), pixel_rgb(widget_bitmaps[0].normal, 300, 8).r);
    EXPECT_GE(pixel_rgb(target, 300, 8).r, 190);
    EXPECT_EQ(draw_skinned_button(target, 0, 40, 7 * cell_w + 6, cell_h, 1), 1);
    EXPECT_GE(pixel_rgb(target, 10, 48).b, 190);
    EXPECT_EQ(draw_skinned_button(target, 100, 40, 30, cell_h, 0), 1);
    EXPECT_GE(pixel_rgb(target, 110, 48).g, 190);
    EXPECT_EQ(draw_skinned_flag(target, 0, 80, 7, 7, 5), 1) << "state lowered to frame 1";
    EXPECT_GE(pixel_rgb(target, 3, 83).r, 80);
    EXPECT_LE(pixel_rgb(target, 3, 83).b, 10);
    free_widget_bitmaps();
}

TEST_F(SkinDraw, ButtonPairByWidth)
{
    // k = (w + 4) / cell_w + 1, at most 13: a tab of 7 cells + 6 pixels at
    // cell_w 8 takes the 9-cell pair, 200 pixels the 13-cell pair.  Each
    // pair is marked by its own colour.
    build_default_skin(16);
    skin_from_file = 1;
    build_widget_bitmaps();
    for (int k = 1; k <= WIDGET_MAX_CELLS; ++k)
        clear_to_color(widget_bitmaps[k].normal, makecol(k * 10, 0, 0));
    ASSERT_EQ(cell_w, 8);
    struct CASE { int w, k; };
    for (const CASE &c : {CASE{7 * 8 + 6, 9}, CASE{200, 13}, CASE{1, 1}, CASE{12, 3}}) {
        clear_to_color(target, 0);
        EXPECT_EQ(draw_skinned_button(target, 0, 0, c.w, cell_h, 0), 1);
        EXPECT_EQ(pixel_rgb(target, 0, 0).r, pixel_rgb(widget_bitmaps[c.k].normal, 0, 0).r)
            << c.w;
    }
    // A 200-pixel button shows only the 13-cell bitmap's 104 pixels.
    EXPECT_EQ(pixel_rgb(target, 150, 2).r, 0);
    free_widget_bitmaps();
}

// Every button of the built-in skin, clicked at the middle of its click
// rectangle with the skin at the chart's place, comes back from the
// input wait as its key.
using SkinClicks = InputTest;

TEST_F(SkinClicks, EveryButtonZoneReturnsItsKey)
{
    build_default_skin(16);
    set_skin_origin(nullptr, 0, 0, 2 * cell_w, 4 * cell_h);
    const int keys[30] = {'K', 'N', 'W', 't', 23,  ' ', 'G', 'J', '5', '6',
                          'A', '4', '3', 'D', 'Z', 'C', 'F', 'R', 'M', '^',
                          'v', '<', '>', 'S', 'O', ' ', ' ', ' ', ' ', 'g'};
    std::string text;
    for (int e = SKIN_FIRST_BUTTON; e <= SKIN_LAST_BUTTON; ++e) {
        const SKIN_ELEMENT &b = skin_elements[e];
        text += "click " + std::to_string(2 * cell_w + b.hit_x + b.hit_w / 2) + " " +
                std::to_string(4 * cell_h + b.hit_y + b.hit_h / 2) + "\n";
    }
    // The face away from every button gives nothing: the key after it comes.
    text += "click " + std::to_string(2 * cell_w + 150) + " " + std::to_string(4 * cell_h + 150);
    text += "\nkey x";
    set_toggles[ST_TELESCOPE_VIEW] = 1;
    current_page = PAGE_CHART;
    script(text);
    for (int e = SKIN_FIRST_BUTTON; e <= SKIN_LAST_BUTTON; ++e)
        EXPECT_EQ(wait_event(), keys[e - SKIN_FIRST_BUTTON]) << "element " << e;
    EXPECT_EQ(wait_event(), 'x');
    // With the view off, or a settings page over the chart, the same clicks
    // reach no telescope button: the key after them comes.
    const struct {
        int view, page;
    } hidden[] = {{0, PAGE_CHART}, {1, PAGE_TELESCOPE}, {1, PAGE_NONE}};
    for (const auto &h : hidden) {
        SCOPED_TRACE(h.page);
        set_toggles[ST_TELESCOPE_VIEW] = h.view;
        current_page = h.page;
        script(text);
        EXPECT_EQ(wait_event(), 'x');
    }
    set_toggles[ST_TELESCOPE_VIEW] = 0;
    current_page = PAGE_NONE;
    free_skin();
}

}  // namespace
