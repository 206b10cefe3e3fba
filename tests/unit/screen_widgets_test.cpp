// Skinned widgets without a skin: their bevel fall-backs.
#include <gtest/gtest.h>

#include "screen/skin/widgets.h"
#include "test_allegro.h"

namespace {

// Draws widgets with no skin loaded and reads back pixels to see which plain bevel took their
// place. The fixture paints the target in the mask slot's colour first, so untouched pixels stand
// out. The top left and bottom right pixels tell the look: slots 15 and 7 mean raised, 7 and 15
// mean pressed or sunken. The skinned draw calls return 0 here.
struct ScreenWidgets : AllegroTest {
    void SetUp() override
    {
        AllegroTest::SetUp();
        set_normal_palette();
        clear_to_color(target, colour_table[MASK_SLOT]);
    }
    int at(int x, int y) { return getpixel(target, x, y); }
};

TEST_F(ScreenWidgets, BoxFallBacks)
{
    // Masked (panel borders): the raised face, fill slot 8.
    EXPECT_EQ(draw_skinned_box(target, 0, 0, 20, 10, 1, 3), 0);
    EXPECT_EQ(at(0, 0), colour_table[15]);
    EXPECT_EQ(at(5, 5), colour_table[8]);
    EXPECT_EQ(at(19, 9), colour_table[7]);
    // Not masked: the raised button, fill slot 30.
    EXPECT_EQ(draw_skinned_box(target, 30, 0, 20, 10, 0, 0), 0);
    EXPECT_EQ(at(35, 5), colour_table[30]);
}

TEST_F(ScreenWidgets, TitleButtonAndFlagFallBacks)
{
    EXPECT_EQ(draw_title_background(target, 0, 0, 80, 16), 0);
    EXPECT_EQ(at(0, 0), colour_table[15]);
    EXPECT_EQ(at(79, 15), colour_table[7]);
    EXPECT_EQ(at(40, 8), colour_table[30]);

    // State 1 gives the pressed look and state 0 the raised one; for the flag below, 2 is the
    // pressed state.
    EXPECT_EQ(draw_skinned_button(target, 0, 20, 30, 16, 1), 0);
    EXPECT_EQ(at(0, 20), colour_table[7]);
    EXPECT_EQ(at(29, 35), colour_table[15]);
    EXPECT_EQ(draw_skinned_button(target, 40, 20, 30, 16, 0), 0);
    EXPECT_EQ(at(40, 20), colour_table[15]);

    EXPECT_EQ(draw_skinned_flag(target, 0, 40, 10, 10, 2), 0);
    EXPECT_EQ(at(0, 40), colour_table[7]);
    EXPECT_EQ(draw_skinned_flag(target, 20, 40, 10, 10, 0), 0);
    EXPECT_EQ(at(20, 40), colour_table[15]);
    // With no skin there is nothing to hit, so the answer is -1 even over drawn widgets.
    EXPECT_EQ(hit_test_skin(10, 10), -1);
}

TEST_F(ScreenWidgets, SunkenFrameAndRaisedFaceGeometry)
{
    draw_sunken_frame(target, 0, 0, 10, 5);
    EXPECT_EQ(at(0, 0), colour_table[7]);
    EXPECT_EQ(at(0, 3), colour_table[7]);
    EXPECT_EQ(at(0, 4), colour_table[15]);
    EXPECT_EQ(at(9, 3), colour_table[15]);
    EXPECT_EQ(at(4, 2), colour_table[4]);
    draw_raised_face(target, 20, 0, 10, 5);
    EXPECT_EQ(at(20, 4), colour_table[MASK_SLOT]) << "bottom line starts at x + 1";
    EXPECT_EQ(at(21, 4), colour_table[7]);
    EXPECT_EQ(at(29, 0), colour_table[15]);
    EXPECT_EQ(at(29, 1), colour_table[7]);
    // The last two coordinates are the far corner, not a size, and that corner is filled too: x 40
    // to 42, y 0 to 2.
    fill_bitmap_rect(target, 40, 0, 42, 2, colour_table[9]);
    EXPECT_EQ(at(42, 2), colour_table[9]);
}

}  // namespace
