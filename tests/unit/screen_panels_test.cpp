// Panels: save-under, nesting, and the dithered background ramp.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "screen/colours.h"
#include "screen/frame.h"
#include "screen/panels.h"
#include "screen/skin/default_skin.h"
#include "screen/zones.h"
#include "state/run_state.h"
#include "screen_skin_test_support.h"
#include "test_allegro.h"

namespace {

struct ScreenPanels : AllegroTest {
    void SetUp() override
    {
        AllegroTest::SetUp();
        set_normal_palette();
        reset_zones();
        reset_run_state();
        ASSERT_EQ(init_panels(), -1);
        // A screen and a hit map where every pixel and cell differs.
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                putpixel(target, x, y, makecol((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
        for (int r = 0; r < HIT_MAP_ROWS; ++r)
            for (int c = 0; c < HIT_MAP_COLS; ++c)
                hit_map[r][c] = (r * 80 + c) % 89;
        origin_x = 17;
        origin_y = 23;
    }
    void TearDown() override
    {
        free_panels();
        AllegroTest::TearDown();
    }
    std::vector<int> cells()
    {
        return std::vector<int>(&hit_map[0][0], &hit_map[0][0] + HIT_MAP_ROWS * HIT_MAP_COLS);
    }
};

TEST_F(ScreenPanels, PanelTable)
{
    const struct { int col, row, cols, rows; } defs[] = {
        {3, 4, 14, 12}, {0, 3, 80, 27}, {10, 8, 58, 16}, {20, 5, 40, 16}, {24, 10, 40, 14},
    };
    for (int k = 0; k < PANEL_COUNT; ++k) {
        EXPECT_EQ(panels[k].col, defs[k].col);
        EXPECT_EQ(panels[k].rows, defs[k].rows);
        EXPECT_EQ(panels[k].x, defs[k].col * 8);
        EXPECT_EQ(panels[k].y, defs[k].row * 16);
        EXPECT_EQ(panels[k].w, defs[k].cols * 8);
        EXPECT_EQ(panels[k].h, defs[k].rows * 16);
        EXPECT_EQ(panels[k].colour, colour_table[8]);
        EXPECT_EQ(panels[k].text_colour, colour_table[0]);
        ASSERT_NE(panel_bitmaps[k], nullptr);
        EXPECT_EQ(panel_bitmaps[k]->w, panels[k].w);
    }
    EXPECT_EQ(current_panel, -1);
    EXPECT_GT(std::strlen(title_text), 0u);
    EXPECT_EQ(define_panel(5, 0, 0, 1, 1, 0, 8), -1);
}

TEST_F(ScreenPanels, PushThenPopRestoresEverything)
{
    current_page = 9;
    const std::vector<int> before_pixels = pixels();
    const std::vector<int> before_cells = cells();
    for (int i = 0; i < 40; ++i)
        list_line_keys[i] = 'A' + i;

    EXPECT_EQ(push_panel(3), 3);
    EXPECT_EQ(current_panel, 3);
    EXPECT_EQ(origin_x, 160);
    EXPECT_EQ(origin_y, 80);
    EXPECT_EQ(zone_at_cell(20, 5), -1);
    EXPECT_EQ(zone_at_cell(59, 20), -1);
    EXPECT_EQ(list_line_keys[0], -1) << "a push clears the list-row keys";
    EXPECT_NE(pixels(), before_pixels);

    pop_panel(3);
    EXPECT_EQ(pixels(), before_pixels);
    EXPECT_EQ(current_panel, -1);
    EXPECT_EQ(origin_x, 17);
    EXPECT_EQ(origin_y, 23);
    // The chart's zones registered by the push lie outside panel 3 and
    // stay; every cell of the panel is back.
    for (int r = 5; r < 21; ++r)
        for (int c = 20; c < 60; ++c)
            ASSERT_EQ(hit_map[r][c], before_cells[size_t(r * 80 + c)]) << c << "," << r;
}

TEST_F(ScreenPanels, NestedPushesPopInReverse)
{
    current_page = -1;   // no page: the pushes register nothing
    const std::vector<int> before_pixels = pixels();
    const std::vector<int> before_cells = cells();
    ASSERT_EQ(push_panel(1), 1);
    fill_panel_background(220);
    ASSERT_EQ(push_panel(3), 3);
    ASSERT_EQ(push_panel(4), 4);
    EXPECT_EQ(current_panel, 4);
    pop_panel(4);
    EXPECT_EQ(current_panel, 3);
    EXPECT_EQ(origin_x, panels[3].x);
    pop_panel(3);
    EXPECT_EQ(current_panel, 1);
    EXPECT_EQ(origin_y, panels[1].y);
    pop_panel(1);
    EXPECT_EQ(current_panel, -1);
    EXPECT_EQ(origin_x, 17);
    EXPECT_EQ(pixels(), before_pixels);
    EXPECT_EQ(cells(), before_cells);
}

// Opening or pushing a panel registers the current page's zones again
// (the chart's when no page is current) and changes no page.
TEST_F(ScreenPanels, PanelsRegisterTheCurrentPageAndKeepIt)
{
    const struct { int current; bool open; int zone_at_cat; } cases[] = {
        {PAGE_NONE, true, 21},    // the page area takes the chart's "Cat"
        {PAGE_NONE, false, (6 * 80 + 77) % 89},  // a push with no page registers nothing
        {PAGE_CHART, false, 21},
        {PAGE_FILE, true, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " open " << c.open);
        current_page = c.current;
        if (c.open)
            open_panel(PANEL_PAGE);
        else
            push_panel(PANEL_MESSAGE);
        EXPECT_EQ(current_page, c.current);
        EXPECT_EQ(zone_at_cell(77, 6), c.zone_at_cat);
        if (!c.open)
            pop_panel(PANEL_MESSAGE);
        for (int r = 0; r < HIT_MAP_ROWS; ++r)
            for (int col = 0; col < HIT_MAP_COLS; ++col)
                hit_map[r][col] = (r * 80 + col) % 89;
    }
}

TEST_F(ScreenPanels, RefusedPanelNumbersChangeNothing)
{
    const std::vector<int> before_pixels = pixels();
    const std::vector<int> before_cells = cells();
    open_panel(3);
    open_panel(4);
    EXPECT_EQ(push_panel(5), -1);
    EXPECT_EQ(push_panel(-1), -1);
    pop_panel(5);
    EXPECT_EQ(pixels(), before_pixels);
    EXPECT_EQ(cells(), before_cells);
    EXPECT_EQ(current_panel, -1);
    EXPECT_EQ(origin_x, 17);

    // A panel whose save-under bitmap is missing is refused as well.
    destroy_bitmap(panel_bitmaps[3]);
    panel_bitmaps[3] = nullptr;
    EXPECT_EQ(push_panel(3), -1);
    pop_panel(3);
    EXPECT_EQ(pixels(), before_pixels);
}

TEST_F(ScreenPanels, OpenPanelDrawsFrameAndClearsItsCells)
{
    current_page = 2;
    list_line_keys[5] = 'F';
    open_panel(2);
    EXPECT_EQ(current_panel, 2);
    EXPECT_EQ(origin_x, 80);
    EXPECT_EQ(origin_y, 128);
    EXPECT_EQ(zone_at_cell(10, 8), -1);
    EXPECT_EQ(zone_at_cell(67, 23), -1);
    EXPECT_EQ(zone_at_cell(0, 8), 8 * 80 % 89);  // left of the panel and of every zone
    // Page 2's settings rows come back where the panel leaves them free,
    // and never inside it.
    EXPECT_EQ(zone_at_cell(9, 8), 4);
    EXPECT_EQ(zone_at_cell(11, 8), -1);
    EXPECT_EQ(list_line_keys[5], -1);
    // The frame's fall-back: the raised face (fill 8, light top edge).
    EXPECT_EQ(getpixel(target, 80, 128), colour_table[15]);
    EXPECT_EQ(getpixel(target, 100, 150), colour_table[8]);
    EXPECT_EQ(getpixel(target, 80 + 58 * 8 - 1, 150), colour_table[7]);
    // Page 2's zones were registered again (outside panel 2).
    EXPECT_EQ(zone_at_cell(23, 28), 33);
    EXPECT_EQ(zones[33].key, 318);
}

TEST_F(ScreenPanels, BackgroundRampWithoutPanel)
{
    clear_to_color(target, colour_table[MASK_SLOT]);
    fill_panel_background(190);
    const int x0 = 40, y0 = 4 * 16, w = 320, h = 22 * 16;
    EXPECT_NE(getpixel(target, x0, y0), colour_table[MASK_SLOT]);
    EXPECT_NE(getpixel(target, x0 + w - 1, y0 + h - 1), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(target, x0 - 1, y0), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(target, x0 + w, y0), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(target, x0, y0 - 1), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(target, x0, y0 + h), colour_table[MASK_SLOT]);
}

TEST_F(ScreenPanels, BackgroundRampBandsOfMessagePanel)
{
    ASSERT_EQ(push_panel(3), 3);
    fill_panel_background(190);
    const int x0 = panels[3].x + 4, y0 = panels[3].y + 4;
    // Pattern pixel (0, 0) is 0: the band's upper slot; (1, 1) is 1: its
    // lower slot.  31 bands in 248 pixels.
    const struct { int band, upper, lower; } bands[] = {
        {0, 190, 191}, {10, 200, 201}, {28, 218, 219}, {29, 219, 218}, {30, 218, 217},
    };
    for (const auto &b : bands) {
        EXPECT_EQ(getpixel(target, x0 + 16, y0 + 8 * b.band), colour_table[b.upper]) << b.band;
        EXPECT_EQ(getpixel(target, x0 + 17, y0 + 8 * b.band + 1), colour_table[b.lower])
            << b.band;
        EXPECT_EQ(getpixel(target, x0 + 16 + 7, y0 + 8 * b.band + 7), colour_table[b.lower]);
    }
    // Right of the last whole tile (312 of 312 pixels) and below the last
    // band (248 of 248) nothing is left: the panel is an exact fit.
    pop_panel(3);
}

// The message panel at 1280x1024 (cells of 16 x 32) holds 63 bands: the
// ramp turns back up at band 58 instead of running into the slots below
// its first, which are other colours (the question box's bottom would
// show the message boxes' green).
TEST_F(ScreenPanels, BackgroundRampOfTallPanelStaysInItsSlots)
{
    BITMAP *big = create_bitmap(1280, 1024);
    ASSERT_NE(big, nullptr);
    clear_to_color(big, 0);
    BITMAP *small = draw_target;
    draw_target = big;
    set_cell_size(1280);
    init_panels();
    ASSERT_EQ(push_panel(3), 3);
    fill_panel_background(220);
    const int x0 = panels[3].x + 4, y0 = panels[3].y + 4;
    ASSERT_EQ((panels[3].h - 8) / 8, 63);
    const struct { int band, upper, lower; } bands[] = {
        {0, 220, 221}, {29, 249, 248}, {57, 221, 220}, {58, 220, 221}, {62, 224, 225},
    };
    for (const auto &b : bands) {
        EXPECT_EQ(getpixel(big, x0 + 16, y0 + 8 * b.band), colour_table[b.upper]) << b.band;
        EXPECT_EQ(getpixel(big, x0 + 17, y0 + 8 * b.band + 1), colour_table[b.lower])
            << b.band;
    }
    pop_panel(3);
    draw_target = small;
    set_cell_size(640);
    init_panels();
    destroy_bitmap(big);
}

}  // namespace

namespace {

// The save-under at every colour depth and at the largest cells.
class ScreenPanelsDepth : public ::testing::TestWithParam<int> {};

TEST_P(ScreenPanelsDepth, PushPopRestoresAtEveryDepth)
{
    const int depth = GetParam();
    BITMAP *bmp = start_test_allegro(depth, 1280, 1024);
    ASSERT_NE(bmp, nullptr);
    build_default_palette();
    if (depth > 8)
        set_normal_palette();
    reset_zones();
    reset_run_state();
    init_panels();
    for (int y = 0; y < bmp->h; y += 3)
        for (int x = 0; x < bmp->w; x += 5)
            putpixel(bmp, x, y, colour_table[(x + y) & 255]);
    std::vector<int> before;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            before.push_back(getpixel(bmp, x, y));
    current_page = 9;
    for (int k : {1, 2, 3, 4}) {
        ASSERT_EQ(push_panel(k), k);
        fill_panel_background(k == 3 ? 220 : 190);
        pop_panel(k);
    }
    std::vector<int> after;
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            after.push_back(getpixel(bmp, x, y));
    EXPECT_EQ(after, before);
    free_panels();
    draw_target = nullptr;
    destroy_bitmap(bmp);
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenPanelsDepth, ::testing::Values(8, 15, 16, 24, 32));

// Panels framed by the built-in skin, whose window border leaves the
// last pixel column and row of its box open.
struct SkinnedPanels : SkinTest {
    void SetUp() override
    {
        SkinTest::SetUp();
        build_default_skin(depth);
        std::remove(default_skin_file_name(depth));
        reset_zones();
        reset_run_state();
        init_panels();
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                putpixel(target, x, y, makecol(200, (x * 7) & 255, (y * 5) & 255));
    }
    void TearDown() override
    {
        free_panels();
        SkinTest::TearDown();
    }
};

// The page area opens over the screen's background: where its frame
// leaves its edge open nothing of the screen beneath (the chart's side
// buttons) shows; a pop gives that back with the rest.
TEST_F(SkinnedPanels, PageAreaHidesWhatLiesBeneathItsFrame)
{
    current_page = PAGE_FILE;
    const std::vector<int> before = pixels();
    const PANEL &p = panels[PANEL_PAGE];
    ASSERT_EQ(push_panel(PANEL_PAGE), PANEL_PAGE);
    int shows_through = 0;
    for (int y = p.y; y < p.y + p.h; ++y)
        for (int x = p.x; x < p.x + p.w; ++x)
            shows_through += getpixel(target, x, y) == before[size_t(y * target->w + x)];
    EXPECT_EQ(shows_through, 0);
    EXPECT_EQ(getpixel(target, p.x + p.w - 1, p.y + p.h / 2), colour_table[SLOT_BLACK]);
    EXPECT_EQ(getpixel(target, p.x + p.w / 2, p.y + p.h - 1), colour_table[SLOT_BLACK]);
    pop_panel(PANEL_PAGE);
    EXPECT_EQ(pixels(), before);
}

}  // namespace
