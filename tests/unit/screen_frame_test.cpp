// Title bar, menu tabs, main frame and splash screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/devices.h"
#include "screen/fonts.h"
#include "screen/frame.h"
#include "screen/panels.h"
#include "screen/zones.h"
#include "state/run_state.h"
#include "test_allegro.h"

namespace {

struct ScreenFrame : AllegroTest {
    void SetUp() override
    {
        AllegroTest::SetUp();
        const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
        ASSERT_GE(load_fonts(devu.c_str()), 15);
        set_normal_palette();
        reset_zones();
        reset_run_state();
        init_panels();
        select_font(normal_font_no);
    }
    void TearDown() override
    {
        stop_device_script();
        free_panels();
        unload_fonts();
        AllegroTest::TearDown();
    }
    int key_at(int col, int row)
    {
        const int z = zone_at_cell(col, row);
        return z < 0 ? -1 : zones[z].key;
    }
    // Top-left pixel of tab i: light (raised) or dark (pressed) edge.
    bool tab_pressed(int i)
    {
        return getpixel(target, menu_tabs[i].column * cell_w, 2 * cell_h) == colour_table[7];
    }
};

TEST_F(ScreenFrame, TitleTextFitsAndNamesTheProgram)
{
    EXPECT_LE(std::strlen(title_text), 59u);
    EXPECT_NE(std::strstr(title_text, "Korvelin"), nullptr);
    EXPECT_EQ(std::string(title_text), std::string(banner_line) + "  " + copyright_line);
    // At 640x480 the title, drawn from x 14 in the 8-pixel system font,
    // ends before the clock box at 77 cells less 160 pixels.
    EXPECT_LE(14 + 8 * (int)std::strlen(title_text), 77 * 8 - 160);
    const TEST_RGB c = packed_rgb(16, title_text_colour);
    EXPECT_NEAR(c.r, 250, 8);
    EXPECT_NEAR(c.g, 100, 8);
    EXPECT_NEAR(c.b, 100, 8);
}

TEST_F(ScreenFrame, TitleBarDrawsTextAndCloseBox)
{
    draw_title_bar();
    EXPECT_EQ(font, system_font) << "the title bar leaves the system font current";
    EXPECT_EQ(key_at(77, 0), 27);
    EXPECT_EQ(key_at(78, 0), 27);
    EXPECT_EQ(key_at(76, 0), -1);
    // Background: raised button over (0, 0) to 80 cells - 1 wide.
    EXPECT_EQ(getpixel(target, 0, 0), colour_table[15]);
    EXPECT_EQ(getpixel(target, 80 * 8 - 2, 15), colour_table[7]);
    // Close box: light top edge at (77 * 8 + 2, 2).
    EXPECT_EQ(getpixel(target, 77 * 8 + 2, 2), colour_table[15]);
    // The title text somewhere after x = 14, in its own colour or, where
    // that would not stand 3:1 apart from the bar's face, in the nearest
    // of its hue that does.
    const int ink = legible_ink(depth, title_text_colour, colour_table[SLOT_BUTTON_FACE]);
    EXPECT_GE(shown_contrast(depth, ink, colour_table[SLOT_BUTTON_FACE]), LEGIBLE_CONTRAST);
    bool text = false;
    for (int x = 14; x < 300 && !text; ++x)
        for (int y = 1; y < 15; ++y)
            text = text || getpixel(target, x, y) == ink;
    EXPECT_TRUE(text);
}

// At 8 bits with a logo the panels (and the title's colour) are prepared
// under the logo's palette; the title bar is drawn after the program's
// palette is back and must show its own colour in that palette.
struct ScreenFrame8 : ScreenFrame {
    ScreenFrame8() { depth = 8; }
};

TEST_F(ScreenFrame8, TitleColourFollowsThePaletteItIsDrawnUnder)
{
    PALETTE logo;
    for (int i = 0; i < 256; ++i)
        logo[i] = RGB{(unsigned char)(i & 63), 63, 0, 0};
    set_palette(logo);
    init_panels();
    build_default_palette();
    clear_to_color(target, 0);
    draw_title_bar();
    int seen = 0;
    for (int x = 14; x < 300; ++x)
        for (int y = 1; y < 15; ++y) {
            const int c = getpixel(target, x, y);
            if (c == colour_table[15] || c == colour_table[7] || c == colour_table[30])
                continue;
            ++seen;
            EXPECT_NEAR(program_palette[c].r, 62, 4) << x << "," << y;
            EXPECT_NEAR(program_palette[c].g, 25, 8) << x << "," << y;
            EXPECT_NEAR(program_palette[c].b, 25, 8) << x << "," << y;
        }
    EXPECT_GT(seen, 100);
}

TEST_F(ScreenFrame, MenuBarPressesTheCurrentPage)
{
    draw_menu_bar(3);
    for (int i = 0; i < MENU_TAB_COUNT; ++i)
        EXPECT_EQ(tab_pressed(i), i == 3) << "tab " << i;
    // The pressed tab's face takes panel 1's fill.
    EXPECT_EQ(getpixel(target, 25 * 8 + 3, 2 * 16 + 12), panels[1].colour);
    EXPECT_EQ(current_font_no, normal_font_no);

    for (int page : {9, -1}) {
        clear_to_color(target, 0);
        draw_menu_bar(page);
        for (int i = 0; i < MENU_TAB_COUNT; ++i)
            EXPECT_FALSE(tab_pressed(i)) << "page " << page << " tab " << i;
    }
}

TEST_F(ScreenFrame, MenuBarHitCells)
{
    draw_menu_bar(-1);
    for (int c = 33; c <= 39; ++c)
        EXPECT_EQ(key_at(c, 2), 274) << c;   // EPHEMERIS
    EXPECT_EQ(key_at(40, 2), -1);
    EXPECT_EQ(key_at(8, 2), -1);
    EXPECT_EQ(key_at(1, 2), 289);
    EXPECT_EQ(key_at(77, 2), 27);            // QUIT
    EXPECT_EQ(key_at(78, 2), -1);
}

TEST_F(ScreenFrame, MenuBarForChartRestoresFunctionKeys)
{
    register_page_zones(2);
    EXPECT_EQ(zones[32].key, 317);
    EXPECT_EQ(zones[34].key, 329);
    draw_menu_bar(2);
    EXPECT_EQ(zones[34].key, 329) << "a settings page keeps its keys";
    draw_menu_bar(-1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(zones[31 + i].key, 316 + i);
    EXPECT_EQ(zones[30].key, 315);
}

// The bar shows the page it is given and gives the function keys for
// that page; which page is current is left to the caller.
TEST_F(ScreenFrame, MenuBarLeavesTheCurrentPageAlone)
{
    const struct { int current, page; int key_34; } cases[] = {
        {PAGE_NONE, PAGE_PLANET, 329},    // "PAGEUP" stays
        {PAGE_CHART, PAGE_PLANET, 329},
        {PAGE_PLANET, PAGE_NONE, 319},    // F5, the chart's
        {PAGE_FILE, PAGE_CHART, 319},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " page " << c.page);
        register_page_zones(PAGE_PLANET);
        current_page = c.current;
        draw_menu_bar(c.page);
        EXPECT_EQ(current_page, c.current);
        EXPECT_EQ(tab_pressed(PAGE_PLANET), c.page == PAGE_PLANET);
        EXPECT_EQ(zones[34].key, c.key_34);
    }
}

TEST_F(ScreenFrame, MainFrameColourStrip)
{
    draw_main_frame();
    EXPECT_EQ(current_page, -1);
    for (int i : {0, 1, 15, 100, 255}) {
        EXPECT_EQ(getpixel(target, 2 * i, 17), colour_table[i]) << i;
        EXPECT_EQ(getpixel(target, 2 * i + 1, 19), colour_table[i]) << i;
    }
    EXPECT_EQ(getpixel(target, 514, 18), colour_table[MASK_SLOT]);
    EXPECT_EQ(getpixel(target, 515, 18), 0);
}

TEST_F(ScreenFrame, SplashScreenWaitsForOneKey)
{
    std::snprintf(splash_line, sizeof splash_line, "Res: 640 x 480, 16 bit colour.");
    ASSERT_GT(start_device_script_text("key x\nkey y\n"), 0);
    select_font(TAB_FONT);
    show_splash_screen();
    EXPECT_EQ(current_font_no, normal_font_no);
    // The banner in yellow at (cx + 13, cy + 2) and the prompt in cyan.
    const int cx = 640 / 3, cy = 240;
    bool banner = false, prompt = false;
    for (int x = cx + 13; x < cx + 120; ++x)
        for (int y = cy + 2; y < cy + 12; ++y)
            banner = banner || getpixel(target, x, y) == makecol(250, 250, 0);
    for (int x = cx + 23; x < cx + 200; ++x)
        for (int y = cy + 108; y < cy + 120; ++y)
            prompt = prompt || getpixel(target, x, y) == makecol(0, 250, 250);
    EXPECT_TRUE(banner);
    EXPECT_TRUE(prompt);
    // Exactly one input was taken.
    EXPECT_EQ(device_read_key() & 0xFF, 'y');
}

}  // namespace
