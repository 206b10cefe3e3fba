// The list pages: paging at both screen sizes, the title, header and row
// texts of each list, the marks, the picks by letter and by click, and
// what the page draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <string>

#include "list_pages_test_support.h"
#include "screen/panels.h"
#include "shell/places.h"
#include "shell/settings_page_drawing.h"
#include "state/settings_fields.h"
#include "screen/input.h"

namespace {

// The start of the last page of count items, page_size a page.
int last_page_start(int count, int page_size)
{
    return count == 0 ? 0 : (count - 1) / page_size * page_size;
}

// Paging keys over the item counts the page boundaries make interesting:
// the first item after End, PgDn from there, PgUp from the first page and
// Home; the rows the last page shows and its title.
void check_paging(int page_size_expected_max)
{
    for (int count : {0, 1, 59, 60, 61, 120}) {
        SCOPED_TRACE("count " + std::to_string(count));
        ListPageTest::make_appulses(count);
        int first = 0;
        run_list_page(&first, LIST_APPULSES, 0);
        const int p = list_page_size(4, list_line_height);
        ASSERT_GE(p, 1);
        ASSERT_LE(p, page_size_expected_max);
        const int last = last_page_start(count, p);

        run_list_page(&first, LIST_APPULSES, KEY_CODE_END);
        EXPECT_EQ(first, last);
        EXPECT_EQ(ListPageTest::keyed_rows(), count - last);
        // The title's total is count / p + 1: one too many on an exact multiple.
        char title[80];
        std::snprintf(title, sizeof title, "Planet Appulses (%d on file)  Page %d/%d ", count,
                      last / p + 1, count / p + 1);
        EXPECT_STREQ(list_lines[0].text, title);

        run_list_page(&first, LIST_APPULSES, KEY_CODE_PGDN);
        EXPECT_EQ(first, 0) << "PgDn on the last page wraps to the first";
        run_list_page(&first, LIST_APPULSES, KEY_CODE_PGUP);
        EXPECT_EQ(first, last) << "PgUp on the first page wraps to the last";
        run_list_page(&first, LIST_APPULSES, KEY_CODE_HOME);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(ListPageTest::keyed_rows(), count < p ? count : p);
        if (count > p) {
            run_list_page(&first, LIST_APPULSES, KEY_CODE_PGDN);
            EXPECT_EQ(first, p);
        }
    }
}

TEST_F(ListPageTest, PagingAt640x480)
{
    check_paging(LIST_PAGE_MAX_ROWS);
    // The list font gives 21 cell rows of 16 pixels to lines of text
    // height + 4.
    EXPECT_EQ(list_page_size(4, list_line_height), 21 * 16 / list_line_height);
}

TEST_F(LargeListPageTest, PagingAt1280x1024)
{
    check_paging(LIST_PAGE_MAX_ROWS);
    EXPECT_EQ(list_page_size(4, list_line_height), 21 * 32 / list_line_height);
}

// The PLANET page after its list font went Huge and then Micro, and after
// the help line showed a longer text, equals the page drawn fresh with
// Micro: no row of the taller list below the new box, no piece of the
// longer help text, the caption whole in its box.  At both screen sizes.
void check_page_after_changes_equals_fresh(BITMAP *target, int width, int height)
{
    ListPageTest::make_planets(60);
    const int micro = 3, huge = 2, planet_font_list = 5;
    auto draw_page = [&](int font_choice, int row) {
        choice_lists[planet_font_list].current = font_choice;
        set_ints[SI_PLANET_LIST_FONT] = font_choice;
        settings_row = row;
        draw_settings_page();
    };
    clear_to_color(target, colour_table[3]);
    current_page = PAGE_PLANET;
    push_panel(PANEL_PAGE);
    draw_page(huge, 1);    // "Numbered Asteroid or 50,000+ for others"
    draw_page(micro, 14);  // "Select text font for planet listing."
    BITMAP *changed = create_bitmap(width, height);
    blit(target, changed, 0, 0, 0, 0, width, height);
    pop_panel(PANEL_PAGE);
    push_panel(PANEL_PAGE);
    draw_page(micro, 14);
    int differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            differ += getpixel(changed, x, y) != getpixel(target, x, y);
    EXPECT_EQ(differ, 0);
    pop_panel(PANEL_PAGE);
    current_page = -1;
    destroy_bitmap(changed);
}

TEST_F(ListPageTest, PageAfterFontAndRowChangesEqualsItDrawnFreshAt640x480)
{
    check_page_after_changes_equals_fresh(target, width, height);
}

TEST_F(LargeListPageTest, PageAfterFontAndRowChangesEqualsItDrawnFreshAt1280x1024)
{
    check_page_after_changes_equals_fresh(target, width, height);
}

// Pure paging with 60 rows a page, the most a page holds.
TEST(ListPaging, SixtyRowsAPage)
{
    struct CASE { int count, first, key, want; };
    const CASE cases[] = {
        {0, 0, KEY_CODE_END, 0},     {0, 0, KEY_CODE_PGUP, 0},   {0, 0, KEY_CODE_PGDN, 0},
        {1, 0, KEY_CODE_PGUP, 0},    {59, 0, KEY_CODE_END, 0},   {60, 0, KEY_CODE_END, 0},
        {60, 0, KEY_CODE_PGDN, 0},   {61, 0, KEY_CODE_END, 60},  {61, 0, KEY_CODE_PGDN, 60},
        {61, 60, KEY_CODE_PGDN, 0},  {120, 0, KEY_CODE_END, 60}, {120, 60, KEY_CODE_PGDN, 0},
        {120, 0, KEY_CODE_PGUP, 60}, {121, 0, KEY_CODE_END, 120},
        {61, 60, 0, 60},             {61, 60, KEY_CODE_F10, 60}, {61, 60, 'a', 60},
        {10, 500, 0, 0},             // a first item past the list (a shrunk list)
    };
    for (const CASE &c : cases)
        EXPECT_EQ(list_page_first(c.first, c.key, c.count, 60), c.want)
            << c.count << " items from " << c.first << " key " << c.key;
    // No page is larger than 60 rows, nor smaller than one.
    cell_h = 32;
    EXPECT_EQ(list_page_size(4, 8), 60);
    EXPECT_EQ(list_page_size(4, 1000), 1);
    EXPECT_EQ(list_page_size(4, 0), 60);
    cell_h = 16;
    // 21 rows of 16 pixels each fit; of 28 pixels 12 would by the rows
    // alone, but the twelfth would stand under the bottom buttons.
    EXPECT_EQ(list_page_size(4, 16), 21);
    EXPECT_EQ(list_page_size(10, 16), 15);
    EXPECT_EQ(list_page_size(4, 28), 11);
}

// --- Texts and marks ---------------------------------------------------------

TEST_F(ListPageTest, PlanetRowsWithTheirMarks)
{
    make_planets(12);
    planets[10].number = 0;                  // unnumbered
    planet_levels[11] = LEVEL_NONE;          // no place
    planet_positions[11].ra = 3.0f;          // numbers a list must not show
    planet_positions[9].user_slot = 0;       // user-selected
    current_planet = 8;
    planet_block = 0;
    int first = 0;
    ASSERT_EQ(run_list_page(&first, LIST_PLANETS, 0), 0);
    EXPECT_STREQ(list_lines[0].text, "Planet Database (12 on file)  Block 1  Page 1/1 ");
    EXPECT_STREQ(list_lines[1].text,
                 "File  (No.) Planet             RA 2000   Dec 2000   Dist AU  Mag. ");
    const std::string pad13(13, ' ');
    EXPECT_EQ(std::string(list_lines[2 + 8].text),
              "8     8     Obj8" + pad13 + "   0 48 00  -12 15.0   1.50000   7.30");
    EXPECT_EQ(std::string(list_lines[2 + 10].text),
              "10          Obj10" + std::string(12, ' ') + "   1 00 00  -12 15.0   1.50000   7.30");
    EXPECT_EQ(std::string(list_lines[2 + 11].text),
              "11    11    Obj11" + std::string(13, ' ') + " undefined ");
    EXPECT_EQ(list_lines[2 + 8].mark, 'A');
    EXPECT_EQ(list_lines[2 + 9].mark, 0);
    EXPECT_EQ(list_lines[2 + 9].colour_mark, 'U');
    EXPECT_EQ(list_lines[2 + 8].colour_mark, 0);
}

// A magnitude or a place that is not a number is not shown as one.
TEST_F(ListPageTest, PlanetWithoutNumbersShowsUndefined)
{
    make_planets(9);
    planet_positions[8].magnitude = NAN;
    char out[LIST_FORMAT_SIZE];
    format_planet_list_line(out, 8);
    EXPECT_STREQ(out, "8     8     Obj8               undefined ");
    format_planet_list_line(out, -1);   // a slot outside the store
    EXPECT_NE(std::string(out).find("undefined"), std::string::npos);
}

TEST_F(ListPageTest, PlanetListInRightAscensionOrderPicksTheSlotShown)
{
    make_planets(120);
    for (int i = 0; i < 120; ++i)
        ra_order[i] = 119 - i;
    set_ints[SI_PLANET_ORDER] = 1;
    int first = 0;
    run_list_page(&first, LIST_PLANETS, KEY_CODE_PGDN);
    const int p = list_page_size(4, list_line_height);
    ASSERT_EQ(first, p);
    EXPECT_EQ(run_list_page(&first, LIST_PLANETS, 'b'), 1);
    EXPECT_EQ(current_planet, 119 - (p + 1));
    EXPECT_EQ(set_ints[SI_PLANET_SLOT], 119 - (p + 1));
    EXPECT_EQ(set_ints[SI_USER_COUNT], 1);   // it joined the user selection
    EXPECT_EQ(list_lines[3].mark, 'A');
    EXPECT_EQ(list_lines[3].colour_mark, 'U');
    EXPECT_EQ(std::string(list_lines[3].text).substr(0, 4), std::to_string(119 - (p + 1)) + "  ");
    // SORT BY "OPP" reads the other order; "Normal" the rows themselves.
    for (int i = 0; i < 120; ++i)
        opposition_order[i] = (i + 7) % 120;
    set_ints[SI_PLANET_ORDER] = 2;
    EXPECT_EQ(map_planet_list_row(3), 10);
    set_ints[SI_PLANET_ORDER] = 0;
    EXPECT_EQ(map_planet_list_row(3), 3);
    EXPECT_EQ(find_planet_by_number(17), 17);
    EXPECT_EQ(find_planet_by_number(5000), -1);
}

TEST_F(ListPageTest, EphemerisRowsAndBatchColours)
{
    make_planets(9);
    // Two runs of three entries, then one of two; entry 7 holds no place.
    const int batches[] = {0, 0, 0, 1, 1, 1, 2, 2};
    for (int e = 0; e < 8; ++e) {
        ephemerides[e] = {8, 2461041.5 + e, 5.5, -12.25, 1.5, 9.25, batches[e], 40};
    }
    ephemerides[7].ra = NAN;
    ephemeris_filled = ephemeris_pos = 8;
    selected_ephemeris = 4;
    int first = 0;
    run_list_page(&first, LIST_EPHEMERIS, 0);
    EXPECT_STREQ(list_lines[0].text, "Planet Ephemerides (8 on file) Page 1 / 1");
    EXPECT_STREQ(list_lines[1].text,
                 "Date                     Planet            RA 2000   Dec 2000   Mag");
    EXPECT_STREQ(list_lines[2].text,
                 "0   Thu  1 Jan 26  0:00  Obj8               5 30 00  -12 15.0   9.2 ");
    EXPECT_STREQ(list_lines[9].text, "7   Thu  8 Jan 26  0:00  Obj8              undefined ");
    // An entry of an orbit that gives no place has level 0: undefined,
    // whatever its numbers hold.
    char out[LIST_FORMAT_SIZE];
    ephemerides[0].level = LEVEL_NONE;
    format_ephemeris_list_line(out, 0);
    EXPECT_STREQ(out, "0   Thu  1 Jan 26  0:00  Obj8              undefined ");
    ephemerides[0].level = 40;
    const char colours[] = "YYYZZZYY";
    for (int e = 0; e < 8; ++e) {
        EXPECT_EQ(list_lines[2 + e].colour_mark, colours[e]) << e;
        EXPECT_EQ(list_lines[2 + e].mark, e == 4 ? 'A' : 0) << e;
    }
    EXPECT_EQ(run_list_page(&first, LIST_EPHEMERIS, 'c'), 1);
    EXPECT_EQ(selected_ephemeris, 2);
    EXPECT_EQ(list_lines[4].mark, 'A');
}

TEST_F(ListPageTest, EveryCameraCanBeShownAndPicked)
{
    int first = 0;
    run_list_page(&first, LIST_CCDS, 0);
    const int p = list_page_size(4, list_line_height);
    EXPECT_STREQ(list_lines[0].text, ("CCD Selection (27 on file) Page 1/" +
                                      std::to_string(27 / p + 1) + " ").c_str());
    EXPECT_STREQ(list_lines[1].text,
                 "No.  CCD Type             Chip            Chip Size    Pixels");
    EXPECT_STREQ(list_lines[2].text,
                 " 0  Apogee AP1           KAF-0400         6.9  4.6  768  512");
    EXPECT_EQ(list_lines[2].mark, 'C');
    int seen = 0;
    do {
        for (int k = 0; k < p && first + k < NUM_CCD_MODELS; ++k) {
            EXPECT_EQ(std::atoi(list_lines[2 + k].text), first + k);
            ++seen;
        }
        run_list_page(&first, LIST_CCDS, KEY_CODE_PGDN);
    } while (first != 0);
    EXPECT_EQ(seen, NUM_CCD_MODELS);
    run_list_page(&first, LIST_CCDS, KEY_CODE_END);
    const int last = first;
    const int rows = NUM_CCD_MODELS - last;
    EXPECT_EQ(run_list_page(&first, LIST_CCDS, letter(rows - 1)), 1);
    EXPECT_EQ(current_ccd, 26);
    EXPECT_EQ(set_ints[SI_CCD_NUMBER], 26);
    EXPECT_EQ(list_lines[2 + rows - 1].mark, 'C');
    // The letter after the last row picks nothing.
    EXPECT_EQ(run_list_page(&first, LIST_CCDS, letter(rows)), 0);
    EXPECT_EQ(current_ccd, 26);
}

TEST_F(ListPageTest, AppulseRowsOfEachKind)
{
    make_appulses(3);
    planets[9].number = 0;
    appulses[1] = {APPULSE_PLANET_STAR, 8, 0, 0.5f};
    appulses[2] = {7, 8, 9, 0.25f};   // a kind this list does not know
    planet_positions[8].user_slot = 3;
    current_appulse = 2;
    stars[0] = {};
    stars[0].number = 1234;
    stars[0].mag100 = 655;
    star_count = 1;
    catalogue_type = CATALOGUE_HIPPARCOS;
    int first = 0;
    run_list_page(&first, LIST_APPULSES, 0);
    EXPECT_STREQ(list_lines[1].text,
                 "File  (No.) Planet              Mag   Second Object      Mag  Sep '");
    EXPECT_STREQ(list_lines[2].text,
                 "0     8     Obj8               7.30 A Obj9               7.30  0.00");
    EXPECT_STREQ(list_lines[3].text,
                 "1     8     Obj8               7.30 * 1234               6.55 30.00");
    EXPECT_STREQ(list_lines[4].text, "2     8     Obj8               7.30 ? ???");
    EXPECT_EQ(list_lines[2].colour_mark, 'U');
    EXPECT_EQ(list_lines[4].mark, 'A');
    EXPECT_EQ(run_list_page(&first, LIST_APPULSES, 'b'), 1);
    EXPECT_EQ(current_appulse, 1);
    EXPECT_EQ(set_ints[SI_APPULSE_NUMBER], 1);
}

TEST_F(ListPageTest, StarRowsAndTheSelectedStar)
{
    for (int i = 0; i < 3; ++i) {
        stars[i] = {};
        stars[i].number = 100 + i;
        stars[i].mag100 = (int16_t)(500 + i);
        stars[i].ra = 1.0f + (float)i;
        stars[i].dec = 10.0f;
    }
    star_count = 3;
    catalogue_type = CATALOGUE_HIPPARCOS;
    std::snprintf(catalogue_name, sizeof catalogue_name, "HIP");
    int first = 0;
    EXPECT_EQ(run_list_page(&first, LIST_STARS, 'c'), 1);
    EXPECT_EQ(selected_star, 2);
    EXPECT_EQ(set_ints[SI_STAR_NUMBER], 102);
    EXPECT_STREQ(list_lines[0].text, "HIP Star Catalog (3 stars on file) Page 1/1 ");
    EXPECT_STREQ(list_lines[1].text, "File   HIP Star     R.A. 2000    Dec 2000    Mag.");
    char row[STAR_LIST_LINE_SIZE];
    format_star_list_line(1, row);
    EXPECT_STREQ(list_lines[3].text, row);
    EXPECT_EQ(list_lines[4].mark, 'S');
    EXPECT_EQ(star_list_font_no, 4);   // LIST FONT "Normal"
}

// The place list starts lower, has no header, and counts its pages from
// the last place: 45 places at 15 a page make 3 pages, not 4.
TEST_F(ListPageTest, PlaceRowsAndPages)
{
    reset_places();
    last_place = -1;   // no place.txt read
    int first = 0;
    run_list_page(&first, LIST_PLACES, 0);
    EXPECT_STREQ(list_lines[0].text, "File Code  Observatory Location  Page 1/1");
    EXPECT_EQ(keyed_rows(), 0);
    for (int i = 0; i < 45; ++i) {
        clear_place(&places[i]);
        std::snprintf(places[i].name, sizeof places[i].name, "Obs %d", i);
        std::snprintf(places[i].locality, sizeof places[i].locality, "Town");
        std::snprintf(places[i].country, sizeof places[i].country, "Land");
        places[i].code = 500 + i;
    }
    last_place = 44;
    current_place = 1;
    run_list_page(&first, LIST_PLACES, 0);
    const int p = list_page_size(10, list_line_height);
    ASSERT_EQ(p, 15 * cell_h / list_line_height);
    EXPECT_EQ(list_top_y, 10 * cell_h + 2 * list_line_height);
    EXPECT_STREQ(list_lines[1].text, "");
    EXPECT_STREQ(list_lines[2].text, "0    500  Obs 0, Town, Land ");
    EXPECT_EQ(list_lines[3].mark, 'C');
    EXPECT_EQ(run_list_page(&first, LIST_PLACES, 'c'), 1);
    EXPECT_EQ(current_place, 2);
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], 2);
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Obs 2");
    EXPECT_EQ(list_lines[4].mark, 'C');
    run_list_page(&first, LIST_PLACES, KEY_CODE_END);
    EXPECT_EQ(first, 44 / p * p);
    char title[64];
    std::snprintf(title, sizeof title, "File Code  Observatory Location  Page %d/%d",
                  44 / p + 1, 44 / p + 1);
    EXPECT_STREQ(list_lines[0].text, title);
    EXPECT_EQ(keyed_rows(), 45 - first);
    reset_places();
}

// A search that found more than the list holds says on every page how
// many it found and kept, and how to list them all; a list that holds
// every find keeps its usual title.
TEST_F(ListPageTest, FullAppulseListSaysHowManyWereFound)
{
    make_appulses(MAX_APPULSES);
    appulses_found = 5822;
    int first = 0;
    run_list_page(&first, LIST_APPULSES, 0);
    const int p = list_page_size(4, list_line_height);
    char title[LIST_TEXT_SIZE];
    std::snprintf(title, sizeof title,
                  "3064 of 5822 kept: a smaller DISTANCE lists all  Page 1/%d ",
                  MAX_APPULSES / p + 1);
    EXPECT_STREQ(list_lines[0].text, title);
    run_list_page(&first, LIST_APPULSES, KEY_CODE_END);
    EXPECT_NE(std::strstr(list_lines[0].text, "3064 of 5822 kept"), nullptr) << list_lines[0].text;
    EXPECT_NE(std::strstr(list_lines[0].text, "Page "), nullptr) << "the whole title fits the line";
    appulses_found = MAX_APPULSES;   // full to the last entry, nothing dropped
    run_list_page(&first, LIST_APPULSES, KEY_CODE_HOME);
    std::snprintf(title, sizeof title, "Planet Appulses (3064 on file)  Page 1/%d ",
                  MAX_APPULSES / p + 1);
    EXPECT_STREQ(list_lines[0].text, title);
}

// Keys that are neither paging keys nor a letter of a shown row only
// redraw; an empty list has its title, header and no rows.
TEST_F(ListPageTest, OtherKeysOnlyRedraw)
{
    make_appulses(2);
    current_appulse = 0;
    int first = 0;
    for (int key : std::initializer_list<int>{0, KEY_CODE_F10, KEY_CODE_ESC, KEY_CODE_ENTER, 'c', 'z', 'A'}) {
        EXPECT_EQ(run_list_page(&first, LIST_APPULSES, key), 0) << key;
        EXPECT_EQ(current_appulse, 0);
        EXPECT_EQ(first, 0);
        EXPECT_EQ(keyed_rows(), 2);
    }
    clear_appulses();
    for (int key : std::initializer_list<int>{KEY_CODE_HOME, KEY_CODE_END, KEY_CODE_PGUP, KEY_CODE_PGDN, 'a'}) {
        EXPECT_EQ(run_list_page(&first, LIST_APPULSES, key), 0);
        EXPECT_EQ(first, 0);
        EXPECT_STREQ(list_lines[0].text, "Planet Appulses (0 on file)  Page 1/1 ");
        EXPECT_EQ(keyed_rows(), 0);
        EXPECT_STREQ(list_lines[2].text, "");
    }
    // Type 4 and others are no list.
    EXPECT_EQ(run_list_page(&first, 4, 0), 0);
    EXPECT_EQ(run_list_page(&first, 9, 0), 0);
    EXPECT_EQ(run_list_page(nullptr, LIST_APPULSES, 0), 0);
}

// --- Drawing -----------------------------------------------------------------

// 1 when a pixel of colour lies in the rectangle.
bool has_colour(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (getpixel(bmp, x, y) == colour)
                return true;
    return false;
}

TEST_F(ListPageTest, BoxButtonsAndRowColours)
{
    make_planets(12);
    current_planet = 9;
    planet_positions[10].user_slot = 1;
    int first = 0;
    run_list_page(&first, LIST_PLANETS, 0);
    const int lh = list_line_height;
    const int top = 4 * cell_h;
    EXPECT_EQ(lh, text_height(numbered_font(4)) + 4);
    EXPECT_EQ(list_top_y, top + 2 * lh);
    // Box in slot 28, outlined in slot 7, from column 26 less a pixel to
    // 79, down to 10 pixels into row 26 or, where a full page needs it,
    // to the last row's foot.
    const int p = list_page_size(4, lh);
    const int x1 = 26 * cell_w - 1, y1 = top - 4, x2 = 79 * cell_w;
    const int y2 = std::max(26 * cell_h + 10, top + (p + 2) * lh + 1);
    EXPECT_EQ(y2, list_box_bottom(4, p, lh));
    EXPECT_LT(y2, 28 * cell_h);
    EXPECT_EQ(getpixel(target, x1, y1), colour_table[SLOT_DARK_EDGE]);
    EXPECT_EQ(getpixel(target, x2, y2), colour_table[SLOT_DARK_EDGE]);
    EXPECT_EQ(getpixel(target, x1 + 1, y2 - 1), colour_table[SLOT_LIST_BOX]);
    EXPECT_EQ(getpixel(target, x2 + 1, y2 + 1), 0);
    // Each row's text band: plain rows in slot 38, the current object in
    // slot 10, the user's object in slot 12, each as it is written on the
    // box to stand 3:1 apart from it.
    const int tx1 = 28 * cell_w, tx2 = 79 * cell_w - 1;
    auto band = [&](int n, int slot) {
        const int y = top + n * lh + 2;
        const int ink = legible_ink(bitmap_color_depth(target), colour_table[slot],
                                    colour_table[SLOT_LIST_BOX]);
        return has_colour(target, tx1, y, tx2, y + lh - 5, ink);
    };
    EXPECT_TRUE(band(2 + 8, SLOT_PLANET_LIST));
    EXPECT_TRUE(band(2 + 9, SLOT_HIGHLIGHT));
    EXPECT_FALSE(band(2 + 9, SLOT_PLANET_LIST));
    EXPECT_TRUE(band(2 + 10, SLOT_EDITOR_CURSOR));
    EXPECT_FALSE(band(2 + 10, SLOT_PLANET_LIST));
    EXPECT_FALSE(band(2 + 10, SLOT_HIGHLIGHT));
    // A letter button before every row, its letter in the list's colour.
    const int bx = 26 * cell_w;
    for (int n : {2, 13}) {
        const int y = top + n * lh;
        EXPECT_EQ(getpixel(target, bx, y), colour_table[SLOT_LIGHT_EDGE]) << n;
        EXPECT_TRUE(has_colour(target, bx + 2, y + 2, bx + 2 * cell_w - 4, y + lh - 2,
                               colour_table[SLOT_PLANET_LIST]))
            << n;
    }
    // No button after the last row.
    EXPECT_NE(getpixel(target, bx, top + 14 * lh), colour_table[SLOT_LIGHT_EDGE]);
    EXPECT_EQ(current_font_no, normal_font_no);
}

TEST_F(ListPageTest, SecondBatchColourOnTheEphemerisList)
{
    make_planets(9);
    for (int e = 0; e < 2; ++e)
        ephemerides[e] = {8, 2461041.5 + e, 5.5, -12.25, 1.5, 9.25, e, 40};
    ephemeris_filled = ephemeris_pos = 2;
    selected_ephemeris = 50;
    int first = 0;
    run_list_page(&first, LIST_EPHEMERIS, 0);
    const int lh = list_line_height, top = 4 * cell_h;
    auto band = [&](int n, int slot) {
        const int y = top + n * lh + 2;
        return has_colour(target, 28 * cell_w, y, 79 * cell_w - 1, y + lh - 5,
                          colour_table[slot]);
    };
    EXPECT_TRUE(band(2, 4));
    EXPECT_TRUE(band(3, SLOT_CAPTION));
    EXPECT_FALSE(band(3, 4));
}

// A page's last row never leaves pixels below the box for the next page,
// and a large font never draws over the bottom buttons.
// The planet list in each of its six fonts at each screen size, its
// title, header and rows compared, column by column, with their full
// texts drawn unclipped: a column is drawn whole or not at all, nothing
// touches the box's right edge, the title ends in its page count, and
// the six fonts are six sizes.
struct LIST_SHOT {
    BITMAP *bmp;
    int fill;
    bool ink(int x, int y) const { return getpixel(bmp, x, y) != fill; }
};

// Rightmost ink of a line's band at x1 .. x2, or -1.
int rightmost_ink(const LIST_SHOT &s, int x1, int x2, int y, int h)
{
    for (int x = x2; x >= x1; --x)
        for (int j = y; j < y + h; ++j)
            if (s.ink(x, j))
                return x;
    return -1;
}

// Whether the band x1 .. x2 of a line shows the same ink in both shots.
bool same_ink(const LIST_SHOT &a, const LIST_SHOT &b, int x1, int x2, int y, int h)
{
    for (int x = x1; x <= x2; ++x)
        for (int j = y; j < y + h; ++j)
            if (a.ink(x, j) != b.ink(x, j))
                return false;
    return true;
}

bool no_ink(const LIST_SHOT &s, int x1, int x2, int y, int h)
{
    return rightmost_ink(s, x1, x2, y, h) < 0;
}

TEST_F(ListPageTest, EveryListFontFitsEveryScreen)
{
    make_planets(60);
    std::snprintf(planets[9].name, sizeof planets[9].name, "%s", "Ceres Ferdinandea");
    // Where the columns after the first begin: (No.) Planet RA Dec Dist Mag.
    const int columns[] = {6, 12, 31, 41, 51, 61, 78};
    const struct { int w, h; } screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    for (const auto &screen : screens) {
        BITMAP *shown = create_bitmap(screen.w, screen.h);
        BITMAP *full = create_bitmap(2 * screen.w, screen.h);   // holds every text whole
        draw_target = shown;
        set_cell_size(screen.w);
        std::vector<int> heights;
        for (int choice = 0; choice < 6; ++choice) {
            SCOPED_TRACE(std::to_string(screen.w) + " font choice " + std::to_string(choice));
            set_ints[SI_PLANET_LIST_FONT] = choice;
            const int fill = colour_table[SLOT_LIST_BOX];
            clear_to_color(shown, fill);
            int first = 0;
            run_list_page(&first, LIST_PLANETS, 0);
            heights.push_back(list_line_height);
            select_font(planet_list_font_no);
            const int char_w = text_length(font, "0");
            const int text_x = (list_column + 2) * cell_w, edge = 79 * cell_w;
            const int h = text_height(font);
            const LIST_SHOT a{shown, fill}, b{full, fill};
            for (int n = 0; n < 2 + 60 && list_lines[n].text[0]; ++n) {
                const int y = 4 * cell_h + n * list_line_height + 2;
                if (y + h > edge)   // below the box: not drawn
                    break;
                SCOPED_TRACE(list_lines[n].text);
                clear_to_color(full, fill);
                textout_ex(full, font, list_lines[n].text, text_x, y, colour_table[1], -1);
                // Two pixels clear of the box's right edge.
                EXPECT_TRUE(no_ink(a, edge - 2, edge - 1, y, h));
                if (n == 0) {
                    // The title ends in its page count, drawn whole.
                    const char *page = std::strstr(list_lines[0].text, "Page");
                    ASSERT_NE(page, nullptr);
                    // The count's cells in the full title, and where the
                    // shown title's last ink puts them.
                    const int from = text_x + int(page - list_lines[0].text) * char_w;
                    const int to = rightmost_ink(b, text_x, full->w - 1, y, h);
                    const int shift = rightmost_ink(a, text_x, edge - 1, y, h) - to;
                    int differ = 0;
                    for (int x = from; x <= to; ++x)
                        for (int j = y; j < y + h; ++j)
                            differ += a.ink(x + shift, j) != b.ink(x, j);
                    EXPECT_EQ(differ, 0) << "the page count is not whole at the title's end";
                    continue;
                }
                // Header and rows: each column whole or left out, and
                // once one is left out so is every one after it.
                bool dropped = false;
                for (int k = 0; k + 1 < 7; ++k) {
                    const int x1 = text_x + (k == 0 ? 0 : columns[k - 1] * char_w) - 1;
                    const int x2 = text_x + columns[k] * char_w - 2;
                    const int c1 = x1 < text_x ? text_x : x1;
                    const bool whole = same_ink(a, b, c1, x2 < edge ? x2 : edge - 1, y, h) &&
                                       x2 < edge - 2 + char_w;
                    const bool absent = no_ink(a, c1, x2 < edge ? x2 : edge - 1, y, h);
                    EXPECT_TRUE(whole || absent) << "column " << k << " cut";
                    EXPECT_FALSE(dropped && !absent) << "column " << k << " after a gap";
                    dropped = dropped || (absent && !no_ink(b, c1, x2, y, h));
                }
            }
        }
        std::vector<int> sorted = heights;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end())
            << screen.w << ": two list fonts of one size";
        destroy_bitmap(full);
        destroy_bitmap(shown);
    }
    draw_target = target;
    set_cell_size(width);
}

// The longest names PLANET NAME and CCD TYPE take, in their boxes beside
// the list at 640 x 480: each box's right edge shows left of the list's
// box, and its text stays inside it.
TEST_F(ListPageTest, FieldBoxesBesideTheListStayInTheirArea)
{
    make_planets(10);
    std::snprintf(set_strings[1], sizeof set_strings[1], "%s", "Ceres Ferdinandx");
    std::snprintf(set_strings[12], sizeof set_strings[12], "%s", "ABCDEFGHIJKLMNOPQR");
    const struct { int page; const char *label; } rows[] = {
        {PAGE_PLANET, "PLANET NAME"}, {PAGE_TELESCOPE, "CCD TYPE"}};
    const int list_x = list_column * cell_w - 1;
    for (const auto &c : rows) {
        SCOPED_TRACE(c.label);
        int r = 0;
        while (r < SETTINGS_PAGE_ROWS && std::strcmp(settings_fields[c.page][r].label, c.label))
            ++r;
        ASSERT_LT(r, SETTINGS_PAGE_ROWS);
        clear_to_color(target, colour_table[SLOT_PANEL_FILL]);
        current_page = c.page;
        settings_row = 0;
        draw_settings_page();
        const int x = 13 * cell_w, y = (4 + r) * cell_h;
        // The box's right edge: a light column standing clear of the list.
        int edge = -1;
        for (int i = x + 1; i < list_x - 1; ++i)
            if (getpixel(target, i, y + cell_h / 2) == colour_table[SLOT_LIGHT_EDGE])
                edge = i;
        ASSERT_GT(edge, x) << "no right edge before the list";
        for (int j = y + 2; j < y + cell_h - 2; ++j) {
            EXPECT_EQ(getpixel(target, edge, j), colour_table[SLOT_LIGHT_EDGE]) << j;
            for (int i = edge; i < list_x; ++i)
                EXPECT_NE(getpixel(target, i, j), colour_table[SLOT_EDITOR_TEXT]) << i << "," << j;
        }
    }
    current_page = -1;
}

TEST_F(ListPageTest, NothingDrawnBelowTheBox)
{
    for (int font_choice : {1, 2}) {   // "Normal", "Huge"
        SCOPED_TRACE(font_choice);
        clear_to_color(target, 0);
        set_ints[SI_PLANET_LIST_FONT] = font_choice;
        make_planets(30);
        int first = 0;
        run_list_page(&first, LIST_PLANETS, 0);
        const int bottom = list_box_bottom(4, list_page_size(4, list_line_height), list_line_height);
        EXPECT_LT(bottom, 28 * cell_h - 1);
        for (int y = bottom + 1; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                ASSERT_EQ(getpixel(target, x, y), 0) << x << "," << y;
        // Every row the page holds lies inside the box.
        EXPECT_LE(list_top_y + keyed_rows() * list_line_height, bottom + 2);
    }
}

// A click on any row on the screen picks it, also below row 45 on a tall
// screen.
TEST_F(LargeListPageTest, ClickOnALowRowPicksIt)
{
    make_planets(120);
    set_ints[SI_PLANET_LIST_FONT] = 3;   // "Micro": the most rows a page
    int first = 0;
    run_list_page(&first, LIST_PLANETS, 0);
    const int p = list_page_size(4, list_line_height);
    ASSERT_GT(p, 50);
    const int row = p - 1;
    const int y = list_top_y + row * list_line_height + list_line_height / 2;
    script("click " + std::to_string(26 * cell_w + 4) + " " + std::to_string(y));
    const int key = wait_event();
    ASSERT_EQ(key, letter(row));
    EXPECT_EQ(run_list_page(&first, LIST_PLANETS, key), 1);
    EXPECT_EQ(current_planet, row);
    EXPECT_EQ(list_lines[2 + row].mark, 'A');
    EXPECT_EQ(planet_list_font_no, 0);
    // Once a panel covers the page (or the pages are left), no row of it
    // answers a click, the low ones included.
    clear_list_line_keys();
    EXPECT_EQ(keyed_rows(), 0);
}

}  // namespace
