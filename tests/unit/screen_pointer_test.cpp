// The mouse pointer sprite, its save-under and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "screen/pointer.h"
#include "state/run_state.h"
#include "test_allegro.h"

namespace {

// The tests move the mouse by writing these two. test_mouse hands them over whenever the pointer
// code reads through pointer_mouse_reader, so a new position shows only after the next draw, move
// or read call.
int sample_x = 0, sample_y = 0;
void test_mouse(int *x, int *y, int *b)
{
    *x = sample_x;
    *y = sample_y;
    *b = 0;
}

struct ScreenPointer : AllegroTest {
    MOUSE_READER saved = nullptr;
    void SetUp() override
    {
        AllegroTest::SetUp();
        set_normal_palette();
        // The reader is a global that outlives the fixture, so the old one is kept here for
        // TearDown to put back.
        saved = pointer_mouse_reader;
        pointer_mouse_reader = test_mouse;
        sample_x = sample_y = 0;
        // Red follows x and green follows y, so pixels restored at the wrong place show up. Both
        // wrap at 256: column 300 gets red 44.
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                putpixel(target, x, y, makecol(x & 255, y & 255, 77));
    }
    void TearDown() override
    {
        pointer_mouse_reader = saved;
        free_mouse_pointer();
        AllegroTest::TearDown();
    }
};

TEST_F(ScreenPointer, SpriteFromPattern)
{
    const std::vector<int> before = pixels();
    ASSERT_EQ(init_mouse_pointer(), 1);
    EXPECT_EQ(pixels(), before) << "init draws and erases once";
    EXPECT_EQ(getpixel(pointer_sprite, 0, 0), colour_table[20]);
    EXPECT_EQ(getpixel(pointer_sprite, 1, 0), colour_table[15]);
    EXPECT_EQ(getpixel(pointer_sprite, 2, 0), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(pointer_sprite, 0, 6), colour_table[20]);
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(getpixel(pointer_sprite, x, 6), colour_table[15]) << x;
    EXPECT_EQ(getpixel(pointer_sprite, 0, 9), colour_table[MASK_SLOT]);
}

TEST_F(ScreenPointer, DrawThenEraseLeavesTargetUnchanged)
{
    ASSERT_EQ(init_mouse_pointer(), 1);
    const std::vector<int> before = pixels();
    sample_x = 100;
    sample_y = 50;
    draw_mouse_pointer();
    EXPECT_EQ(pointer_last_x, 100);
    EXPECT_EQ(pointer_last_y, 50);
    EXPECT_EQ(getpixel(target, 100, 50), colour_table[20]);
    EXPECT_EQ(getpixel(target, 101, 53), colour_table[15]);
    // This is sprite pixel (2, 0), a mask pixel. The index, 32102, counts row by row and holds
    // only for a target 640 wide.
    EXPECT_EQ(getpixel(target, 102, 50), before[size_t(50 * 640 + 102)]) << "transparent";
    sample_x = 300;   // the mouse moved; the erase uses the last place
    erase_mouse_pointer();
    EXPECT_EQ(pixels(), before);

    // Moving: erase at the old place, draw at the new.
    draw_mouse_pointer();
    sample_x = 310;
    move_mouse_pointer();
    EXPECT_EQ(getpixel(target, 300, 50), before[size_t(50 * 640 + 300)]);
    EXPECT_EQ(getpixel(target, 310, 50), colour_table[20]);
    erase_mouse_pointer();
    EXPECT_EQ(pixels(), before);
}

TEST_F(ScreenPointer, ClippedAtTheEdges)
{
    ASSERT_EQ(init_mouse_pointer(), 1);
    const std::vector<int> before = pixels();
    // On a 640 x 480 target these leave four columns, five rows, a single pixel and the whole
    // sprite visible.
    const int places[][2] = {{636, 100}, {200, 475}, {639, 479}, {0, 0}};
    for (const auto &p : places) {
        sample_x = p[0];
        sample_y = p[1];
        draw_mouse_pointer();
        // Sprite pixel (0, 0) lands on the mouse position itself, so it stays visible however much
        // of the rest is clipped.
        EXPECT_EQ(getpixel(target, p[0], p[1]), colour_table[20]);
        erase_mouse_pointer();
        EXPECT_EQ(pixels(), before) << p[0] << "," << p[1];
    }
}

TEST_F(ScreenPointer, ReleaseAndQueries)
{
    // No device script and no mouse driver: no button is down.
    EXPECT_EQ(wait_mouse_release(), 0);
    sample_x = 12;
    sample_y = 34;
    read_mouse_state();
    EXPECT_EQ(mouse_state_x, 12);
    EXPECT_EQ(mouse_state_y, 34);
    mouse_installed = 1;
    EXPECT_EQ(is_mouse_installed(), 1);
    mouse_installed = 0;
    EXPECT_EQ(is_mouse_installed(), 0);
    // Without bitmaps the pointer draws nothing.
    free_mouse_pointer();
    const std::vector<int> before = pixels();
    draw_mouse_pointer();
    erase_mouse_pointer();
    EXPECT_EQ(pixels(), before);
}

}  // namespace
