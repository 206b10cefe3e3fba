// Colour table and palettes at every colour depth.
#include <gtest/gtest.h>

#include "screen/colours.h"
#include "test_allegro.h"

namespace {

// Allowed difference of a channel after packing: 15 and 16 bits keep 5
// or 6 bits of a channel, and unpacking scales them back to 0..255.
int channel_tolerance(int depth) { return depth <= 16 ? 8 : 0; }

// Takes channels on the 0..255 scale and checks twice: the unpacked channels within the tolerance,
// then the packed value exactly against the library's own packing of r, g, b at that depth.
void expect_slot(int depth, int slot, int r, int g, int b)
{
    const TEST_RGB c = packed_rgb(depth, colour_table[slot]);
    const int tol = channel_tolerance(depth);
    EXPECT_NEAR(c.r, r, tol) << "slot " << slot << " at " << depth << " bits";
    EXPECT_NEAR(c.g, g, tol) << "slot " << slot << " at " << depth << " bits";
    EXPECT_NEAR(c.b, b, tol) << "slot " << slot << " at " << depth << " bits";
    EXPECT_EQ(colour_table[slot], makecol_depth(depth, r, g, b)) << "slot " << slot;
}

// Palette channels run from 0 to 63 and are never packed, so they are compared exactly; a slot's
// channels are usually four times these.
void expect_entry(const PALETTE pal, int i, int r, int g, int b)
{
    EXPECT_EQ(pal[i].r, r) << "entry " << i;
    EXPECT_EQ(pal[i].g, g) << "entry " << i;
    EXPECT_EQ(pal[i].b, b) << "entry " << i;
}

TEST(ScreenColours, DefaultPaletteRanges)
{
    ASSERT_EQ(install_test_allegro(8), 0);
    build_default_palette();
    expect_entry(program_palette, 0, 0, 0, 0);
    expect_entry(program_palette, 5, 33, 0, 33);
    expect_entry(program_palette, 8, 43, 43, 43);
    expect_entry(program_palette, 15, 63, 63, 63);
    expect_entry(program_palette, 16, 3, 3, 3);         // grey ramp
    expect_entry(program_palette, 31, 63, 63, 63);
    expect_entry(program_palette, 32, 3, 6, 6);
    expect_entry(program_palette, 47, 63, 36, 36);
    expect_entry(program_palette, 48, 4, 4, 4);          // colour cube
    // The cube has five steps a channel, each 4 + 14 * step, with red slowest and blue fastest.
    // Steps 1, 2, 3 give entry 86 and 18, 32, 46; the last entry, 48 + 124 = 172, is 60 in all
    // three.
    expect_entry(program_palette, 48 + 25 * 1 + 5 * 2 + 3, 18, 32, 46);
    expect_entry(program_palette, 172, 60, 60, 60);
    expect_entry(program_palette, 173, 3, 3, 6);
    expect_entry(program_palette, 188, 33, 63, 36);
    expect_entry(program_palette, 189, 53, 33, 3);
    expect_entry(program_palette, 219, 23, 63, 33);
    expect_entry(program_palette, 220, 53, 3, 27);
    expect_entry(program_palette, 255, 18, 38, 62);
}

TEST(ScreenColours, EightBitTableIsTheIdentity)
{
    ASSERT_EQ(install_test_allegro(8), 0);
    // Spoiled first, so the identity checked below must have been written by the build and not
    // left from before.
    colour_table[7] = 99;
    build_default_palette();
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(colour_table[i], i);
    EXPECT_EQ(colour_table[MASK_SLOT], 0);
    // The display states change only the palette shown at 8 bits.
    set_red_palette();
    EXPECT_EQ(colour_table[15], 15);
    EXPECT_EQ(colour_table[MASK_SLOT], 0);
    expect_entry(display_palette, 15, 63, 0, 0);
    set_normal_palette();
    EXPECT_EQ(colour_table[15], 15);
    EXPECT_EQ(colour_table[MASK_SLOT], 0);
}

class ScreenColoursDepth : public ::testing::TestWithParam<int> {};

TEST_P(ScreenColoursDepth, NormalStatePacksEveryEntry)
{
    const int depth = GetParam();
    ASSERT_EQ(install_test_allegro(depth), 0);
    set_normal_palette();
    // White is 252 and not 255, because a slot is the palette entry times four: 63 * 4.
    expect_slot(depth, 15, 252, 252, 252);
    expect_slot(depth, 0, 0, 0, 0);
    expect_slot(depth, 1, 0, 0, 120);
    expect_slot(depth, 250, 4 * 23, 4 * 33, 4 * 57);
    expect_slot(depth, MASK_SLOT, 255, 0, 255);
    BITMAP *probe = create_bitmap_ex(depth, 1, 1);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(colour_table[MASK_SLOT], bitmap_mask_color(probe))
        << "slot 256 is the library's mask colour";
    destroy_bitmap(probe);
}

TEST_P(ScreenColoursDepth, DisplayStates)
{
    const int depth = GetParam();
    ASSERT_EQ(install_test_allegro(depth), 0);
    set_normal_palette();
    // The mask must stay the same in every display state, or pixels already painted with it would
    // no longer be recognised as holes.
    const int mask = colour_table[MASK_SLOT];

    set_red_palette();
    expect_slot(depth, 15, 252, 0, 0);
    expect_entry(display_palette, 15, 63, 0, 0);
    expect_slot(depth, 7, 132, 0, 0);
    expect_entry(display_palette, 7, 33, 0, 0);
    // Red takes the mean of the entry's channels: entry 1 is 0, 0, 30, so (0 + 0 + 30) / 3 = 10 in
    // the palette and 40 in the table.
    expect_slot(depth, 1, 40, 0, 0);
    expect_entry(display_palette, 1, 10, 0, 0);
    EXPECT_EQ(colour_table[MASK_SLOT], mask);

    // Set straight after red on purpose. Working from the program palette gives 10; working from
    // the red one would give a mean of only 3.
    set_grey_palette();
    expect_slot(depth, 1, 40, 40, 40);
    expect_entry(display_palette, 1, 10, 10, 10);
    EXPECT_EQ(colour_table[MASK_SLOT], mask);

    set_inverse_palette();
    // The table inverts on the 0..255 scale and the palette on 0..63: black becomes 255 and 63,
    // while white becomes 255 - 252 = 3 in the table but 63 - 63 = 0 in the palette.
    expect_slot(depth, 0, 255, 255, 255);
    expect_entry(display_palette, 0, 63, 63, 63);
    expect_slot(depth, 15, 3, 3, 3);
    expect_entry(display_palette, 15, 0, 0, 0);
    EXPECT_EQ(colour_table[MASK_SLOT], mask);

    // The program palette itself never changes.
    expect_entry(program_palette, 15, 63, 63, 63);
    EXPECT_EQ(set_display_state(DISPLAY_NORMAL), 0);
    expect_slot(depth, 15, 252, 252, 252);
    // A number that names no state is refused with -1.
    EXPECT_EQ(set_display_state(4), -1);
}

// Depth 8 is left out because the table then holds slot numbers instead of packed colours, which
// expect_slot could not check.
INSTANTIATE_TEST_SUITE_P(Depths, ScreenColoursDepth, ::testing::Values(15, 16, 24, 32));

TEST(ScreenColours, IconBitmapTakesSlotsAndMask)
{
    ASSERT_EQ(install_test_allegro(16), 0);
    set_normal_palette();
    // Width, height, then one slot number a pixel, row by row: 9, 0, 10 and 15, 15, 0. A 0 stands
    // for the mask, not for slot 0's black.
    const unsigned char bytes[] = {3, 2, 9, 0, 10, 15, 15, 0};
    BITMAP *icon = create_icon_bitmap(bytes);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, 3);
    EXPECT_EQ(icon->h, 2);
    EXPECT_EQ(getpixel(icon, 0, 0), colour_table[9]);
    EXPECT_EQ(getpixel(icon, 1, 0), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(icon, 2, 0), colour_table[10]);
    EXPECT_EQ(getpixel(icon, 2, 1), colour_table[MASK_SLOT]);
    destroy_bitmap(icon);
    // A width of 0 leaves nothing to draw, so no bitmap is made, the same as for a null pointer.
    const unsigned char empty[] = {0, 4};
    EXPECT_EQ(create_icon_bitmap(empty), nullptr);
    EXPECT_EQ(create_icon_bitmap(nullptr), nullptr);
    EXPECT_EQ(create_icons(), 0);
    for (BITMAP *b : icon_bitmaps) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->w, 8);
    }
}

}  // namespace
