// Shared set-up for unit tests that draw: Allegro without a display.
//
// For every test binary helper, screen and shell alike: ctest runs each
// gtest case in a process of its own, so every test that draws must set
// Allegro up itself.  Derive the fixture from AllegroTest (or call
// start_test_allegro in SetUp): it installs Allegro with SYSTEM_NONE
// (after set_uformat(U_ASCII)), sets the colour depth, points
// draw_target at a fresh memory bitmap of the given size and sets the
// cell size from its width (draw_text always draws without background).  Compare
// colours by channel (getr_depth, ...), never as packed values: under
// SYSTEM_NONE the channel order differs from an X11 mode.
#ifndef KORVELIN_TESTS_TEST_ALLEGRO_H
#define KORVELIN_TESTS_TEST_ALLEGRO_H

#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "screen/colours.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/text_screen.h"

// Installs Allegro once per process (later calls only reset the depth)
// and drops any skin an earlier test loaded.
// Returns 0, or -1 when Allegro cannot be installed.
inline int install_test_allegro(int depth)
{
    static bool installed = false;
    if (!installed) {
        set_uformat(U_ASCII);
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
            return -1;
        installed = true;
    }
    set_color_depth(depth);
    // Every drawing test starts as the program does before its first
    // skin load: no skin, every element zero.
    free_skin();
    return 0;
}

// Allegro, depth, a w x h memory bitmap as draw_target, cell size from w.
// The bitmap is cleared to 0.  Returns the bitmap (nullptr on failure).
inline BITMAP *start_test_allegro(int depth = 16, int w = 640, int h = 480)
{
    if (install_test_allegro(depth) != 0)
        return nullptr;
    BITMAP *bmp = create_bitmap_ex(depth, w, h);
    if (!bmp)
        return nullptr;
    clear_to_color(bmp, 0);
    draw_target = bmp;
    set_cell_size(w);
    if (!system_font)
        system_font = font;
    return bmp;
}

// Red, green and blue of pixel (x, y) of bmp, unpacked for its depth.
struct TEST_RGB { int r, g, b; };
inline TEST_RGB pixel_rgb(BITMAP *bmp, int x, int y)
{
    int d = bitmap_color_depth(bmp);
    int c = getpixel(bmp, x, y);
    return {getr_depth(d, c), getg_depth(d, c), getb_depth(d, c)};
}
inline TEST_RGB packed_rgb(int depth, int c)
{
    return {getr_depth(depth, c), getg_depth(depth, c), getb_depth(depth, c)};
}

// Fixture: 16 bits, 640 x 480 by default; target destroyed afterwards.
struct AllegroTest : ::testing::Test {
    BITMAP *target = nullptr;
    int depth = 16;
    int width = 640;
    int height = 480;
    void SetUp() override
    {
        target = start_test_allegro(depth, width, height);
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override
    {
        if (draw_target == target)
            draw_target = nullptr;
        if (target)
            destroy_bitmap(target);
        target = nullptr;
    }
    // Every pixel of the target, row by row.
    std::vector<int> pixels() const
    {
        std::vector<int> p;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                p.push_back(getpixel(target, x, y));
        return p;
    }
};

#endif
