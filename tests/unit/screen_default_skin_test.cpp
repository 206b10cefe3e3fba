// The built-in skin: its table, its painted bitmap and the saved image.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/dialog.h"

#include "screen_skin_test_support.h"
#include "write_limit.h"

namespace {

// Checks what build_default_skin leaves behind: the table rows, element states, painted bitmap and
// BMP file. Each test builds the skin for a colour depth, then reads the globals it filled
// (default_skin, skin_elements, skin_bitmap, skin_depth) or the file on disk. Because builds write
// files and change shared state, TearDown removes the skin files before the base fixture's own
// TearDown runs. The failure test also swaps the error box hook for a recorder and puts it back
// afterwards.
struct DefaultSkin : SkinTest {
    void TearDown() override
    {
        remove_skin_files("none");
        SkinTest::TearDown();
    }
};

TEST_F(DefaultSkin, EveryRowCarriesItsIndexAndIsInstalled)
{
    // A leftover state: the expectations below want 0 for element 40, so this shows that a build
    // resets states as well as setting them.
    skin_elements[40].state = 5;
    build_default_skin(16);
    for (int i = 0; i < SKIN_ELEMENT_COUNT; ++i) {
        EXPECT_EQ(default_skin[i].index, i);
        const SKIN_ROW r = skin_row_of(i);
        // Compares whole rows byte for byte, so a difference in any field shows up without naming
        // the fields here.
        EXPECT_EQ(std::memcmp(&r, &default_skin[i], sizeof r), 0) << "row " << i;
    }
    // States: 17 in state 2; 8 to 10, 15, 16 and 18 to 24 in state 1;
    // every other element 0.
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e) {
        int want = 0;
        // 17 is tested first because it also lies in 15 to 24, where the second branch would
        // expect 1.
        if (e == 17)
            want = 2;
        else if ((e >= 8 && e <= 10) || (e >= 15 && e <= 24))
            want = 1;
        EXPECT_EQ(skin_elements[e].state, want) << e;
    }
    EXPECT_EQ(skin_from_file, 0);
    EXPECT_EQ(skin_depth, 16);
}

TEST_F(DefaultSkin, BitmapLayoutAtEveryDepth)
{
    for (int depth : {8, 15, 16, 24, 32}) {
        ASSERT_EQ(install_test_allegro(depth), 0);
        // An 8-bit pixel is a palette index, so the palette must be in place before the skin is
        // painted and its colours compared.
        set_normal_palette();
        build_default_skin(depth);
        ASSERT_NE(skin_bitmap, nullptr);
        ASSERT_EQ(skin_bitmap->w, 530);
        ASSERT_EQ(skin_bitmap->h, 372);
        auto at = [](int x, int y) { return getpixel(skin_bitmap, x, y); };
        const int mask = bitmap_mask_color(skin_bitmap);
        // The picture area is a hole, but for the jog and inch buttons
        // painted over its lower corners (a raised button leaves its
        // bottom-left pixel unpainted).
        int holes = 0, wrong = 0;
        for (int y = 30; y < 250; ++y)
            for (int x = 10; x < 240; ++x) {
                bool under_button = false;
                for (int e = 32; e <= 35; ++e) {
                    const SKIN_ELEMENT &b = skin_elements[e];
                    // Edges are half open: a button at x with width w covers x to x + w - 1. The
                    // last term takes out the bottom-left pixel.
                    under_button |= x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h &&
                                    !(x == b.x && y == b.y + b.h - 1);
                }
                holes += at(x, y) == mask;
                // Counts a pixel that is a hole under a button, or painted away from one. A right
                // pixel has exactly one of the two conditions true.
                wrong += (at(x, y) == mask) == under_button;
            }
        EXPECT_EQ(wrong, 0) << depth;
        // The area is 230 x 220 = 50600 pixels, so this leaves 5600 for the buttons.
        EXPECT_GT(holes, 45000);
        EXPECT_NE(at(9, 30), mask);
        EXPECT_EQ(at(8, 28), colour_table[SLOT_DARK_EDGE]) << "sunken frame 2 pixels out";
        EXPECT_EQ(at(200, 340), colour_table[SLOT_PANEL_FILL]) << "the face";
        EXPECT_EQ(at(0, 0), colour_table[SLOT_LIGHT_EDGE]);
        EXPECT_EQ(at(80, 15), colour_table[SLOT_CURSOR]) << "a display's fill";
        // Outside every painted rectangle: slot 13.
        EXPECT_EQ(at(529, 371), colour_table[SLOT_SKIN_BACKGROUND]);
        EXPECT_EQ(at(520, 200), colour_table[SLOT_SKIN_BACKGROUND]);
        // Button frames: 0 and 1 raised, 2 and 3 pressed (element 19 at 300, 0).
        EXPECT_EQ(at(300, 0), colour_table[SLOT_LIGHT_EDGE]);
        EXPECT_EQ(at(300, 20), colour_table[SLOT_LIGHT_EDGE]);
        EXPECT_EQ(at(300, 40), colour_table[SLOT_DARK_EDGE]);
        EXPECT_EQ(at(300, 60), colour_table[SLOT_DARK_EDGE]);
        // The window border's frames are raised faces (fill slot 8).
        EXPECT_EQ(at(281, 11 + 24 * 3), colour_table[SLOT_PANEL_FILL]);
    }
}

TEST_F(DefaultSkin, CaptionsInTheirFrameColours)
{
    build_default_skin(16);
    // Element 12 ("Track") frames at (300, 80), 40 x 20 each: the caption
    // pixels of frame k are in the colour of that state.
    const int slots[4] = {SLOT_DARK_EDGE, SLOT_CAPTION, SLOT_HIGHLIGHT, SLOT_HOT_LETTER};
    for (int k = 0; k < 4; ++k) {
        int n = 0;
        // Frame 2, for example, starts at y = 120 and is scanned from 122 to 137. The 2 pixel
        // margin keeps the frame's edges out of the count, which matters where caption and edge
        // share a colour slot.
        for (int y = 80 + 20 * k + 2; y < 80 + 20 * k + 18; ++y)
            for (int x = 302; x < 338; ++x)
                n += getpixel(skin_bitmap, x, y) == colour_table[slots[k]];
        EXPECT_GT(n, 10) << "frame " << k;
    }
}

TEST_F(DefaultSkin, SavedImageLoadsBackAndIsRewrittenOnEveryBuild)
{
    struct CASE { int depth; const char *file; };
    for (const CASE &c : {CASE{16, "defskin.bmp"}, CASE{8, "defskin8.bmp"}}) {
        ASSERT_EQ(install_test_allegro(c.depth), 0);
        set_normal_palette();
        // With any earlier file gone, its existence after the build proves that this build wrote
        // it.
        std::remove(c.file);
        build_default_skin(c.depth);
        ASSERT_TRUE(file_exists(c.file));
        PALETTE pal;
        BITMAP *back = load_bmp(c.file, pal);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->w, 530);
        ASSERT_EQ(back->h, 372);
        int differ = 0;
        for (int y = 0; y < 372; ++y)
            for (int x = 0; x < 530; ++x)
                differ += getpixel(back, x, y) != getpixel(skin_bitmap, x, y);
        EXPECT_EQ(differ, 0) << c.file;
        // The hole's pixels: magenta above 8 bits, index 0 at 8 bits.
        const int hole = getpixel(back, 100, 100);
        if (c.depth == 8)
            EXPECT_EQ(hole, 0);
        else
            EXPECT_EQ(getr_depth(c.depth, hole) * 1000000 + getg_depth(c.depth, hole) * 1000 +
                          getb_depth(c.depth, hole),
                      255000255);
        destroy_bitmap(back);

        // An existing file must be replaced, not kept, and no temporary file may remain beside it.
        write_whole_file(c.file, "old");
        build_default_skin(c.depth);
        EXPECT_NE(read_whole_file(c.file), "old");
        EXPECT_FALSE(file_exists(std::string(c.file) + ".tmp"));
    }
}

std::vector<std::string> skin_boxes;
int record_skin_box(const char *text)
{
    skin_boxes.push_back(text);
    return 13;
}

TEST_F(DefaultSkin, FailedSaveSaysSoAndChangesNothingElse)
{
    write_whole_file("defskin.bmp", "kept");
    skin_boxes.clear();
    skin_write_error_box = record_skin_box;
    {
        // The limit ends with this block, so it covers the build alone.
        WRITE_LIMIT limit(100);   // the image cannot be written whole
        build_default_skin(16);
    }
    skin_write_error_box = show_error;
    EXPECT_EQ(read_whole_file("defskin.bmp"), "kept");
    EXPECT_NE(skin_bitmap, nullptr);
    EXPECT_EQ(skin_depth, 16);
    EXPECT_EQ(skin_boxes, std::vector<std::string>{"Error writing file: defskin.bmp"});
}

}  // namespace
