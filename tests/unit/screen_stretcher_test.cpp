// The smooth stretcher: worked values, holes, clipping, empty sources and
// reads that stay inside the source rectangle.
#include <gtest/gtest.h>

#include "screen/skin/stretcher.h"
#include "test_allegro.h"

namespace {

struct Stretcher : AllegroTest {
    Stretcher() { depth = 32; }
    BITMAP *src = nullptr, *dst = nullptr;
    void make(int sw, int sh, int dw, int dh, int fill)
    {
        src = create_bitmap(sw, sh);
        dst = create_bitmap(dw, dh);
        clear_to_color(src, fill);
        clear_to_color(dst, makecol(1, 2, 3));
    }
    void TearDown() override
    {
        if (src)
            destroy_bitmap(src);
        if (dst)
            destroy_bitmap(dst);
        AllegroTest::TearDown();
    }
    int red(int x, int y) { return getr(getpixel(dst, x, y)); }
    int grey_of(int x, int y)
    {
        const TEST_RGB c = pixel_rgb(dst, x, y);
        EXPECT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
        return c.r;
    }
};

TEST_F(Stretcher, WorkedValues)
{
    // 2 x 1 white and black to 3 x 1: 255, 127 (half white, 127.5
    // truncated), 0.
    make(2, 1, 3, 1, makecol(255, 255, 255));
    putpixel(src, 1, 0, makecol(0, 0, 0));
    stretch_blit_smooth(src, dst, 0, 0, 2, 1, 0, 0, 3, 1);
    EXPECT_EQ(grey_of(0, 0), 255);
    EXPECT_EQ(grey_of(1, 0), 127);
    EXPECT_EQ(grey_of(2, 0), 0);
}

TEST_F(Stretcher, FourByFourWhiteToOnePixelIs240)
{
    make(4, 4, 1, 1, makecol(255, 255, 255));
    stretch_blit_smooth(src, dst, 0, 0, 4, 4, 0, 0, 1, 1);
    EXPECT_EQ(grey_of(0, 0), 240);  // sixteen times trunc(255 * 0.0625)
}

TEST_F(Stretcher, OnePixelRepeats)
{
    make(1, 1, 3, 2, makecol(200, 100, 50));
    stretch_blit_smooth(src, dst, 0, 0, 1, 1, 0, 0, 3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const TEST_RGB c = pixel_rgb(dst, x, y);
            EXPECT_EQ(c.r * 1000000 + c.g * 1000 + c.b, 200100050) << x << "," << y;
        }
}

TEST_F(Stretcher, MaskPixelsStayHoles)
{
    const int mask = makecol(255, 0, 255);
    // A source only of the mask colour leaves the destination untouched.
    make(5, 3, 7, 4, mask);
    stretch_blit_smooth(src, dst, 0, 0, 5, 3, 0, 0, 7, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(getpixel(dst, x, y), makecol(1, 2, 3)) << x << "," << y;
    // A pixel half covered by a hole: a quarter of the source colour (its
    // half share times 1 - m) plus half of what was there.
    destroy_bitmap(src);
    destroy_bitmap(dst);
    make(2, 1, 1, 1, mask);
    putpixel(src, 0, 0, makecol(200, 200, 200));
    clear_to_color(dst, makecol(100, 100, 100));
    stretch_blit_smooth(src, dst, 0, 0, 2, 1, 0, 0, 1, 1);
    EXPECT_EQ(grey_of(0, 0), 50 + 50);
}

TEST_F(Stretcher, EmptyRectanglesDrawNothing)
{
    make(4, 4, 8, 8, makecol(255, 255, 255));
    struct CASE { int sw, sh, dw, dh; };
    for (const CASE &c : {CASE{0, 4, 8, 8}, CASE{4, 0, 8, 8}, CASE{-2, 4, 8, 8},
                          CASE{4, 4, 0, 8}, CASE{4, 4, 8, -1}}) {
        stretch_blit_smooth(src, dst, 0, 0, c.sw, c.sh, 0, 0, c.dw, c.dh);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(getpixel(dst, x, y), makecol(1, 2, 3))
                    << c.sw << " " << c.sh << " " << c.dw << " " << c.dh;
    }
    stretch_blit_smooth(nullptr, dst, 0, 0, 4, 4, 0, 0, 8, 8);
    stretch_blit_smooth(src, nullptr, 0, 0, 4, 4, 0, 0, 8, 8);
    stretch_blit_smooth_f(src, dst, 0, 0, 0, 4, 0, 0, 8, 8);
    scale_bitmap_smooth(src, dst, 0, 0, 0, 1);
    EXPECT_EQ(getpixel(dst, 3, 3), makecol(1, 2, 3));
}

TEST_F(Stretcher, ClippedAtTheDestinationEdges)
{
    make(2, 2, 4, 4, makecol(90, 90, 90));
    // Right and bottom: the part inside is drawn, nothing past the edges.
    stretch_blit_smooth(src, dst, 0, 0, 2, 2, 2, 2, 6, 6);
    EXPECT_EQ(red(3, 3), 90);
    EXPECT_EQ(red(1, 1), 1);
    // Above the top the rows are skipped without using up source rows:
    // the first row drawn takes the source's first row.
    clear_to_color(src, makecol(10, 10, 10));
    hline(src, 0, 1, 1, makecol(250, 250, 250));
    clear_to_color(dst, makecol(1, 2, 3));
    stretch_blit_smooth(src, dst, 0, 0, 2, 2, 0, -1, 2, 2);
    EXPECT_EQ(red(0, 0), 10);
}

TEST_F(Stretcher, NoReadOutsideTheSourceRectangle)
{
    // Factors whose steps do not add up exactly in floating point walk a
    // pixel past the rectangle with a weight of almost nothing (3 to 1,
    // 3 to 2 and 3 to 4 do): the reads stay inside all the same, and
    // every pixel of the rectangle is read.
    src = create_bitmap(20, 20);
    dst = create_bitmap(20, 20);
    clear_to_color(src, makecol(255, 255, 255));
    for (int sw = 1; sw <= 12; ++sw)
        for (int dw = 1; dw <= 12; ++dw) {
            const int sh = 13 - sw, dh = 13 - dw;
            stretch_blit_smooth(src, dst, 2, 3, sw, sh, 0, 0, dw, dh);
            const SCALER_STATE &s = scaler_state;
            ASSERT_EQ(s.read_left, 2);
            ASSERT_EQ(s.read_top, 3);
            ASSERT_EQ(s.read_right, 2 + sw - 1) << sw << "x" << sh << " to " << dw << "x" << dh;
            ASSERT_EQ(s.read_bottom, 3 + sh - 1) << sw << "x" << sh << " to " << dw << "x" << dh;
        }
}

TEST_F(Stretcher, EightBitSourceAndDestination)
{
    ASSERT_EQ(install_test_allegro(8), 0);
    set_normal_palette();
    src = create_bitmap(4, 1);
    dst = create_bitmap(2, 1);
    clear_to_color(src, colour_table[SLOT_LIGHT_EDGE]);
    putpixel(src, 3, 0, colour_table[MASK_SLOT]);
    clear_to_color(dst, colour_table[SLOT_BLACK]);
    stretch_blit_smooth(src, dst, 0, 0, 4, 1, 0, 0, 2, 1);
    EXPECT_EQ(getpixel(dst, 0, 0), colour_table[SLOT_LIGHT_EDGE]);
    EXPECT_NE(getpixel(dst, 1, 0), colour_table[SLOT_LIGHT_EDGE]) << "half a hole: blended";
}

}  // namespace
