// Zones, page registration and zone buttons.
#include <gtest/gtest.h>

#include <cstring>

#include "screen/zones.h"
#include "state/settings_fields.h"
#include "state/run_state.h"
#include "test_allegro.h"

namespace {

// Settings rows for tests: rows 0 and 2 of every page have labels, row 1
// has none; row 3 has only a help text.
const char *test_row_text(int, int row, int which)
{
    // which 0 asks for the label and another value for the help text. An empty string stands for
    // no text, which is what keeps a row from being registered or drawn.
    if (which == 0)
        return row == 0 ? "FIRST ROW" : row == 2 ? "THIRD" : "";
    return row == 3 ? "Help text of row three" : "";
}

// Gives each test the built-in zone table, a fresh run state and settings rows without labels.
// Tests that need rows install test_row_text themselves, before they register or draw. The hook is
// global, so TearDown puts the normal one back.
struct ScreenZones : AllegroTest {
    void SetUp() override
    {
        AllegroTest::SetUp();
        set_normal_palette();
        reset_zones();
        reset_run_state();
        settings_row_text = no_settings_row_text;
    }
    void TearDown() override
    {
        settings_row_text = settings_field_text;  // the program's own rows again
        AllegroTest::TearDown();
    }
    // Goes from cell to zone number to key. The number has to be tested before it indexes zones,
    // because a free cell gives a negative one.
    int key_at(int col, int row)
    {
        const int z = zone_at_cell(col, row);
        return z < 0 ? -1 : zones[z].key;
    }
    // Blank means pixel value 0, so this only fits a target that was not filled with another
    // colour beforehand.
    bool target_is_blank()
    {
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                if (getpixel(target, x, y) != 0)
                    return false;
        return true;
    }
};

TEST_F(ScreenZones, BuiltInTable)
{
    // Zones 0 to 19 are the settings rows; zone n lies on cell row 4 + n, so zone 19 is on row 23.
    EXPECT_EQ(zones[0].row, 4);
    EXPECT_EQ(zones[19].row, 23);
    EXPECT_EQ(zones[19].width, 12);
    EXPECT_EQ(zones[22].key, 'a');
    EXPECT_EQ(zones[29].col, 76);
    EXPECT_EQ(zones[29].row, 28);
    EXPECT_EQ(zones[35].col, 38);
    EXPECT_EQ(zones[35].width, 9);
    EXPECT_EQ(zones[39].key, 324);
    EXPECT_EQ(zones[44].key, 274);
    EXPECT_EQ(zones[49].key, 27);
    EXPECT_EQ(zones[50].col, 28);
    EXPECT_EQ(zones[54].key, '3');
    EXPECT_EQ(zones[60].key, 23);
    EXPECT_EQ(zones[80].key, 'O');
    EXPECT_EQ(zones[85].key, 'g');
    EXPECT_EQ(zones[88].height, 0);
    // 1 is the caption's colour slot in the normal state and 10 in the pressed state; the caption
    // tests below search for these two.
    for (const ZONE &z : zones) {
        EXPECT_EQ(z.colour, 1);
        EXPECT_EQ(z.colour_hi, 10);
    }
    EXPECT_STREQ(button_labels[14], "END ");
    EXPECT_EQ(label_keys[31], 318);
}

// Pages outside 0..9 register the chart's buttons; no registration
// makes its page current or changes the page that is.
TEST_F(ScreenZones, OutOfRangePagesMeanTheChartAndTheCurrentPageStays)
{
    const struct { int current, page; bool chart; } cases[] = {
        {PAGE_NONE, -3, true},          {PAGE_PLANET, 12, true},
        {PAGE_PLANET, PAGE_NONE, true}, {PAGE_NONE, PAGE_CHART, true},
        {PAGE_CHART, PAGE_OPTIONS, false}, {PAGE_NONE, PAGE_FILE, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " page " << c.page);
        // Registration only adds to the map, so without this the "Cat" button of an earlier case
        // would still answer for a page that does not have it.
        clear_hit_map();
        current_page = c.current;
        register_page_zones(c.page);
        EXPECT_EQ(current_page, c.current);
        EXPECT_EQ(key_at(77, 6), c.chart ? '*' : -1);   // "Cat", the chart's alone
    }
}

TEST_F(ScreenZones, ButtonsTakeTheirPagesKeys)
{
    register_page_zones(9);
    EXPECT_EQ(key_at(77, 6), '*');    // "Cat"
    EXPECT_EQ(key_at(79, 7), 'a');    // "Kvl"
    EXPECT_EQ(key_at(76, 28), 27);    // ESC
    EXPECT_EQ(key_at(23, 28), 318);   // "F4 ZOOMIN"
    EXPECT_EQ(key_at(47, 28), -1);    // no button at position 36 on the chart
    register_page_zones(2);
    // Zone 33 keeps its place and its key on both pages; only the caption differs.
    EXPECT_EQ(key_at(23, 28), 318);   // "F4 GOTO"
    EXPECT_EQ(key_at(8, 28), 316);    // "F2 SAVE"
    EXPECT_EQ(key_at(31, 28), 329);   // "PAGEUP"
    // Nothing is cleared: the chart's side buttons are still there.
    EXPECT_EQ(key_at(77, 6), '*');
}

TEST_F(ScreenZones, FilePageRegistersOnlyHelpAndEsc)
{
    // Every cell of the map is checked, so a stray zone anywhere fails the test, not just one at a
    // known button position.
    register_page_zones(0);
    for (int r = 0; r < HIT_MAP_ROWS; ++r)
        for (int c = 0; c < HIT_MAP_COLS; ++c) {
            const int z = hit_map[r][c];
            EXPECT_TRUE(z == -1 || z == 29 || z == 30) << c << "," << r << ": " << z;
        }
    EXPECT_EQ(key_at(1, 28), 315);
    EXPECT_EQ(key_at(78, 28), 27);
}

TEST_F(ScreenZones, OnlyLabelledSettingsRowsAreRegistered)
{
    settings_row_text = test_row_text;
    register_page_zones(3);
    // Zone 0 is 12 cells wide from column 1, so column 12 is its last cell and 13 is already free.
    EXPECT_EQ(zone_at_cell(1, 4), 0);
    EXPECT_EQ(zone_at_cell(12, 4), 0);
    EXPECT_EQ(zone_at_cell(13, 4), -1);
    EXPECT_EQ(zone_at_cell(5, 5), -1);    // row 1 has no label
    EXPECT_EQ(zone_at_cell(5, 6), 2);
    // The chart has no settings rows.
    clear_hit_map();
    register_page_zones(9);
    EXPECT_EQ(zone_at_cell(1, 4), -1);
}

TEST_F(ScreenZones, EmptyCaptionDrawsNothing)
{
    draw_zone_button(0, 25, 0);   // page 0 has no side button 25
    draw_zone_button(9, 28, 1);
    draw_zone_button(9, 55, 0);
    // Relies on the fixture's row text, which gives no row a label.
    draw_zone_button(3, 1, 0);    // settings row without a label
    draw_caption_button(50, 1, "");
    draw_caption_button(50, 1, nullptr);
    draw_zone_text(3, 0);         // no help text
    EXPECT_TRUE(target_is_blank());
    // Drawing a caption button normally registers its zone as well; an empty or null caption must
    // skip that step too.
    EXPECT_EQ(zone_at_cell(30, 19), -1);
}

TEST_F(ScreenZones, ZoneButtonStates)
{
    // Zone 30, "F1 HELP": x = 1 * 8 + 2, y = 28 * 16, w = 7 * 8 - 2.
    const int x = 10, y = 448, w = 54;
    // State 0 is raised, with the light slot 15 at the top left. The button covers x 10 to 63, and
    // the pixels at 9 and 64 must stay 0, so the inset keeps neighbouring buttons apart.
    draw_zone_button(9, 30, 0);
    EXPECT_EQ(getpixel(target, x, y), colour_table[15]);
    EXPECT_EQ(getpixel(target, x + w - 1, y + 15), colour_table[7]);
    EXPECT_EQ(getpixel(target, x - 1, y + 5), 0);
    EXPECT_EQ(getpixel(target, x + w, y + 5), 0);
    EXPECT_EQ(zone_at_cell(1, 28), -1) << "drawing a zone button does not register it";

    // Without clearing, pixels left by the raised drawing could hide something the pressed one
    // failed to paint.
    clear_to_color(target, 0);
    draw_zone_button(9, 30, 2);
    EXPECT_EQ(getpixel(target, x, y), colour_table[7]);
    EXPECT_EQ(getpixel(target, x + w - 1, y + 15), colour_table[15]);
}

TEST_F(ScreenZones, CaptionButtonPressedMovesCaptionAndRegisters)
{
    // Zone 51: column 38, row 19, 10 cells; no inset.
    const int x = 38 * 8, y = 19 * 16;
    // Each holds the leftmost column with a pixel in the caption's colour. -1 means not found yet
    // and also ends the outer loops once it changes.
    int found_normal = -1, found_pressed = -1;
    draw_caption_button(51, 0, "NO");
    EXPECT_EQ(getpixel(target, x, y), colour_table[15]);
    for (int c = x; c < x + 80 && found_normal < 0; ++c)
        for (int r = y + 1; r < y + 15; ++r)
            if (getpixel(target, c, r) == colour_table[1]) {
                found_normal = c;
                break;
            }
    // Unlike a zone button, a caption button registers itself while drawing: 10 cells from column
    // 38 reach column 47, and 48 stays free.
    EXPECT_EQ(zone_at_cell(38, 19), 51);
    EXPECT_EQ(zone_at_cell(47, 19), 51);
    EXPECT_EQ(zone_at_cell(48, 19), -1);

    clear_to_color(target, 0);
    // The map is emptied as well as the bitmap, so the last check proves that the pressed drawing
    // registers the zone by itself.
    clear_hit_map();
    draw_caption_button(51, 2, "NO");
    EXPECT_EQ(getpixel(target, x, y), colour_table[7]);
    for (int c = x; c < x + 80 && found_pressed < 0; ++c)
        for (int r = y + 1; r < y + 15; ++r)
            if (getpixel(target, c, r) == colour_table[10]) {
                found_pressed = c;
                break;
            }
    // Stops before the comparison, since -1 + 1 = 0 would otherwise look like a real column.
    ASSERT_GE(found_normal, 0);
    EXPECT_EQ(found_pressed, found_normal + 1);
    EXPECT_EQ(zone_at_cell(40, 19), 51);
}

TEST_F(ScreenZones, PageButtonsHighlightOneZone)
{
    // The second argument is the zone to highlight and the third its state; the page's other
    // buttons are drawn raised.
    draw_page_buttons(9, 33, 2);
    // Zone 33 ("F4 ZOOMIN", column 23) pressed, zone 32 raised.
    EXPECT_EQ(getpixel(target, 23 * 8 + 2, 448), colour_table[7]);
    EXPECT_EQ(getpixel(target, 14 * 8 + 2, 448), colour_table[15]);
    // Side buttons of the chart: zone 20 at column 77, row 5.
    EXPECT_EQ(getpixel(target, 77 * 8 + 2, 5 * 16), colour_table[15]);
}

TEST_F(ScreenZones, ZoneTextOfTextOnlyRow)
{
    settings_row_text = test_row_text;
    // On the page's fill, as on the screen.
    clear_to_color(target, colour_table[SLOT_PANEL_FILL]);
    draw_zone_text(3, 3);
    bool drawn = false;
    // Row 3 lies on cell row 4 + 3 = 7, which is pixel rows 112 to 127. One pixel in slot 1 is
    // enough to show that the help text appeared without a label.
    for (int x = 12; x < 100 && !drawn; ++x)
        for (int y = 7 * 16; y < 8 * 16; ++y)
            drawn = drawn || getpixel(target, x, y) == colour_table[1];
    EXPECT_TRUE(drawn);
}

TEST_F(ScreenZones, RegisterZoneModesAndPixelRects)
{
    // The second argument selects what goes into the zone's cells: 1 writes the zone's own number,
    // 0 and negative values free the cells, and another positive value is itself stored as the
    // zone number. An index outside the table gives -1.
    EXPECT_EQ(register_zone(64, 1), zones[64].key);
    EXPECT_EQ(zone_at_cell(zones[64].col, zones[64].row), 64);
    register_zone(64, 0);
    EXPECT_EQ(zone_at_cell(zones[64].col, zones[64].row), -1);
    register_zone(64, 7);
    EXPECT_EQ(zone_at_cell(zones[64].col, zones[64].row), 7);
    register_zone(64, -5);
    EXPECT_EQ(zone_at_cell(zones[64].col, zones[64].row), -1);
    EXPECT_EQ(register_zone(89, 1), -1);
    EXPECT_EQ(register_zone(-1, 1), -1);

    // Pixels are cut down to whole 8 x 16 cells: 83 / 8 = 10, 40 / 16 = 2, 50 / 8 = 6, 33 / 16 =
    // 2. Reading the rectangle back therefore gives 80, 32, 48, 32 and not the numbers passed in.
    EXPECT_EQ(set_zone_pixel_rect(55, 83, 40, 50, 33), 1);
    EXPECT_EQ(zones[55].col, 10);
    EXPECT_EQ(zones[55].row, 2);
    EXPECT_EQ(zones[55].width, 6);
    EXPECT_EQ(zones[55].height, 2);
    int x, y, w, h;
    EXPECT_EQ(get_zone_pixel_rect(55, &x, &y, &w, &h), 1);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 32);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(get_zone_pixel_rect(100, &x, &y, &w, &h), -1);

    // The view zones belong to the chart, so page 2 must leave zone 70 unregistered and page 9
    // must add it.
    register_view_zones(2);
    EXPECT_EQ(zone_at_cell(zones[70].col, zones[70].row), -1);
    register_view_zones(9);
    EXPECT_EQ(zone_at_cell(zones[70].col, zones[70].row), 70);
}

TEST_F(ScreenZones, CellsOutsideTheMap)
{
    // The map holds 80 columns and 32 rows, so column 80 and row 32 are the first ones outside.
    EXPECT_EQ(zone_at_cell(80, 0), -1);
    EXPECT_EQ(zone_at_cell(0, 32), -1);
    EXPECT_EQ(zone_at_cell(-1, 3), -1);
    // This zone would span columns 78 to 87 and rows 31 to 35; only columns 78 and 79 of row 31
    // lie in the map.
    zones[55].col = 78;
    zones[55].width = 10;
    zones[55].row = 31;
    zones[55].height = 5;
    mark_zone_cells(55, 55);   // clipped, nothing written beyond the map
    EXPECT_EQ(zone_at_cell(79, 31), 55);
}

}  // namespace
