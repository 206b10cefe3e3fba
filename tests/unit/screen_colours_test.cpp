// Colour table and palettes at every colour depth.
#include <gtest/gtest.h>

#include "screen/colours.h"
#include "screen/text_screen.h"
#include "test_allegro.h"

namespace {

// Allowed difference of a channel after packing: 15 and 16 bits keep 5
// or 6 bits of a channel, and unpacking scales them back to 0..255.
int channel_tolerance(int depth) { return depth <= 16 ? 8 : 0; }

// Checks a slot in two ways. Unpacking it shows that the colour is right to the eye, within what
// the depth can keep: 252 at 16 bits comes back as 255. The comparison with makecol_depth then
// demands the exact packed value, which the tolerance alone would not.
void expect_slot(int depth, int slot, int r, int g, int b)
{
    const TEST_RGB c = packed_rgb(depth, colour_table[slot]);
    const int tol = channel_tolerance(depth);
    EXPECT_NEAR(c.r, r, tol) << "slot " << slot << " at " << depth << " bits";
    EXPECT_NEAR(c.g, g, tol) << "slot " << slot << " at " << depth << " bits";
    EXPECT_NEAR(c.b, b, tol) << "slot " << slot << " at " << depth << " bits";
    EXPECT_EQ(colour_table[slot], makecol_depth(depth, r, g, b)) << "slot " << slot;
}

// Palette entries hold channels of 0 to 63, a quarter of the scale that expect_slot takes, so the
// same white is 63 here and 252 there.
void expect_entry(const PALETTE pal, int i, int r, int g, int b)
{
    EXPECT_EQ(pal[i].r, r) << "entry " << i;
    EXPECT_EQ(pal[i].g, g) << "entry " << i;
    EXPECT_EQ(pal[i].b, b) << "entry " << i;
}

// Each range is checked at its two ends, which fix a straight ramp. The greys go from 3 to 63 in
// 15 steps of 4; entries 189 to 219 take 30 steps of one, red falling from 53 to 23 while green
// and blue rise by 30.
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
    // The cube has five levels a channel, 4 + 14 * n, with red changing slowest. Here n is 1, 2
    // and 3, giving 18, 32 and 46 at entry 86. The last entry, 48 + 124 = 172, has n = 4
    // throughout, which is 60.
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
    // A wrong value put in beforehand, so the loop below proves that the build writes the table
    // and does not merely find it right.
    colour_table[7] = 99;
    build_default_palette();
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(colour_table[i], i);
    // The loop stops at 255, before the mask slot. At 8 bits Allegro's mask colour is index 0, so
    // this slot shares its value with slot 0.
    EXPECT_EQ(colour_table[MASK_SLOT], 0);
    // The display states change only the palette shown at 8 bits.
    set_red_palette();
    // A pixel at 8 bits is an index, so the table must stay the identity in every state: the red
    // comes from the palette entry alone.
    EXPECT_EQ(colour_table[15], 15);
    EXPECT_EQ(colour_table[MASK_SLOT], 0);
    expect_entry(display_palette, 15, 63, 0, 0);
    set_normal_palette();
    EXPECT_EQ(colour_table[15], 15);
    EXPECT_EQ(colour_table[MASK_SLOT], 0);
}

// The parameter is the colour depth, from the list given to INSTANTIATE_TEST_SUITE_P below.
class ScreenColoursDepth : public ::testing::TestWithParam<int> {};

TEST_P(ScreenColoursDepth, NormalStatePacksEveryEntry)
{
    const int depth = GetParam();
    ASSERT_EQ(install_test_allegro(depth), 0);
    set_normal_palette();
    expect_slot(depth, 15, 252, 252, 252);
    expect_slot(depth, 0, 0, 0, 0);
    expect_slot(depth, 1, 0, 0, 120);
    // Entry 250 lies 30 steps into the ramp that starts at 220 with 53, 3, 27, hence 23, 33, 57.
    // Multiplying by 4 takes it to the scale of the packed colour.
    expect_slot(depth, 250, 4 * 23, 4 * 33, 4 * 57);
    expect_slot(depth, MASK_SLOT, 255, 0, 255);
    // The library gives the mask colour for a bitmap, not for a depth, so a bitmap of one pixel is
    // made to ask it.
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
    // Kept to compare after each change of state. Were the mask recoloured with the other slots,
    // pixels meant to be transparent would be drawn.
    const int mask = colour_table[MASK_SLOT];

    // The states below follow one another without a return to normal, so each has to be derived
    // from the program palette and not from what was last shown.
    set_red_palette();
    expect_slot(depth, 15, 252, 0, 0);
    expect_entry(display_palette, 15, 63, 0, 0);
    // The dark edge is the ground of the light texts on row 3: it goes
    // down out of the reds no text reads on.
    expect_slot(depth, 7, 69, 0, 0);
    // The palette entry is the shown colour divided by 4 and rounded down: 69 gives 17.
    expect_entry(display_palette, 7, 17, 0, 0);
    expect_slot(depth, 1, 40, 0, 0);
    expect_entry(display_palette, 1, 10, 0, 0);
    EXPECT_EQ(colour_table[MASK_SLOT], mask);

    set_grey_palette();
    // Slot 1 is a pure blue of 30 in the palette; spread over three channels that is 10, or 40
    // when packed. Starting from the red state's 40, 0, 0 would give a darker grey.
    expect_slot(depth, 1, 40, 40, 40);
    expect_entry(display_palette, 1, 10, 10, 10);
    EXPECT_EQ(colour_table[MASK_SLOT], mask);

    set_inverse_palette();
    expect_slot(depth, 0, 255, 255, 255);
    expect_entry(display_palette, 0, 63, 63, 63);
    // White is 252 and not 255, so its inverse is 3, which becomes 0 in the palette. Black gives
    // the full 255 and 63.
    expect_slot(depth, 15, 3, 3, 3);
    expect_entry(display_palette, 15, 0, 0, 0);
    EXPECT_EQ(colour_table[MASK_SLOT], mask);

    // The program palette itself never changes.
    expect_entry(program_palette, 15, 63, 63, 63);
    // Returning to normal must bring back the exact first colours, as nothing was changed in the
    // program palette. A state number outside the known ones is refused with -1.
    EXPECT_EQ(set_display_state(DISPLAY_NORMAL), 0);
    expect_slot(depth, 15, 252, 252, 252);
    EXPECT_EQ(set_display_state(4), -1);
}

// 8 bits is left out because the table holds indices there, not packed colours;
// EightBitTableIsTheIdentity covers that depth.
INSTANTIATE_TEST_SUITE_P(Depths, ScreenColoursDepth, ::testing::Values(15, 16, 24, 32));

TEST(ScreenColours, IconBitmapTakesSlotsAndMask)
{
    ASSERT_EQ(install_test_allegro(16), 0);
    set_normal_palette();
    // Width and height come first, then the slots row by row, so pixel (x, y) is byte 2 + y * 3 +
    // x. Pixel (2, 1) is byte 7. A 0 stands for the mask slot, not for slot 0.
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
    // With a width of zero there are no pixel bytes to read, and the array ends after the height.
    // This and a null pointer both give no bitmap.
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

namespace {

// Every pairing of a text colour and its ground that the screen draws,
// by slot (a negative ink is a colour packed from red, green and blue).
struct TEXT_PAIR {
    // With ink at 0 or above, r, g and b are not looked at. A negative ink makes them the colour.
    int ink, ground;
    int r, g, b;  // the packed ink's colour
    const char *what;
};
// A new pairing of text and ground on the screen belongs in this table, or its legibility goes
// untested. Grounds that are ramps are represented by sample entries, since the text crosses many
// of their shades.
const TEXT_PAIR text_pairs[] = {
    {SLOT_BLACK, SLOT_PANEL_FILL, 0, 0, 0, "page and box text on the panel"},
    {SLOT_BLACK, 190, 0, 0, 0, "message box text, ramp start"},
    {SLOT_BLACK, 205, 0, 0, 0, "message box text, ramp middle"},
    {SLOT_BLACK, 219, 0, 0, 0, "message box text, ramp end"},
    {SLOT_BLACK, 220, 0, 0, 0, "question box text, ramp start"},
    {SLOT_BLACK, 249, 0, 0, 0, "question box text, ramp end"},
    {SLOT_CAPTION, SLOT_BUTTON_FACE, 0, 0, 0, "button and tab captions"},
    {SLOT_HOT_LETTER, SLOT_BUTTON_FACE, 0, 0, 0, "hot letters of the tabs"},
    {SLOT_HIGHLIGHT, SLOT_BUTTON_FACE, 0, 0, 0, "highlighted captions"},
    {SLOT_CAPTION, SLOT_CLOCK_BOX, 0, 0, 0, "the clock"},
    {SLOT_HOT_LETTER, SLOT_PANEL_FILL, 0, 0, 0, "the chart's status line"},
    {SLOT_LIGHT_EDGE, SLOT_DARK_EDGE, 0, 0, 0, "Julian-Day line and catalogue heading"},
    {SLOT_CHART_BORDER, SLOT_BLACK, 0, 0, 0, "identification line"},
    {SLOT_HIGHLIGHT, SLOT_BLACK, 0, 0, 0, "minor-planet names on the chart"},
    {SLOT_HELP_TEXT, SLOT_PANEL_FILL, 0, 0, 0, "help body text"},
    {SLOT_HIGHLIGHT, SLOT_PANEL_FILL, 0, 0, 0, "help titles"},
    {SLOT_EDITOR_TEXT, SLOT_SUNKEN_FILL, 0, 0, 0, "field editor text"},
    {SLOT_PLANET_LIST, SLOT_LIST_BOX, 0, 0, 0, "planet list rows"},
    {SLOT_EDITOR_CURSOR, SLOT_LIST_BOX, 0, 0, 0, "'U' rows of the planet and appulse lists"},
    {SLOT_HIGHLIGHT, SLOT_LIST_BOX, 0, 0, 0, "the selected list row"},
    {SLOT_CAPTION, SLOT_LIST_BOX, 0, 0, 0, "star list rows, second ephemeris batch"},
    {3, SLOT_LIST_BOX, 0, 0, 0, "place list rows"},
    {SLOT_CURSOR, SLOT_LIST_BOX, 0, 0, 0, "ephemeris rows"},
    {SLOT_HOT_LETTER, SLOT_LIST_BOX, 0, 0, 0, "CCD list rows"},
    {SLOT_BLACK, SLOT_LIST_BOX, 0, 0, 0, "appulse list rows and list titles"},
    {SLOT_PLANET_LIST, SLOT_BUTTON_FACE, 0, 0, 0, "row letters of the planet list"},
    {SLOT_CURSOR, SLOT_BUTTON_FACE, 0, 0, 0, "row letters of the ephemeris"},
    {SLOT_CAPTION, SLOT_PANEL_FILL, 0, 0, 0, "settings help line"},
    {SLOT_CAPTION, SLOT_BLACK, 0, 0, 0, "grid labels"},
    {SLOT_DARK_EDGE, SLOT_BUTTON_FACE, 0, 0, 0, "built-in skin captions, first frame"},
    {SLOT_EDITOR_CURSOR, SLOT_CURSOR, 0, 0, 0, "skin readouts"},
    {185, SLOT_BLACK, 0, 0, 0, "constellation labels"},
    {-1, SLOT_BUTTON_FACE, 250, 100, 100, "title text"},
    {-1, SLOT_BLACK, 240, 85, 85, "sidereal-time line"},
    {-1, SLOT_BLACK, 0, 255, 0, "place line"},
    {-1, SLOT_BLACK, 250, 250, 0, "splash banner"},
    {-1, SLOT_BLACK, 200, 30, 30, "splash copyright line"},
    {-1, SLOT_BLACK, 200, 0, 0, "splash line"},
    {-1, SLOT_BLACK, 0, 250, 250, "splash prompt"},
};

// Indexed by the display state itself, so the order must follow the values of the DISPLAY_
// constants, and a further state needs a name here.
const char *const state_names[] = {"normal", "red", "grey", "inverse"};

// The parameter is the colour depth. The parameterised tests are registered with the prefix
// Depths/, which keeps them apart from the plain TEST cases that use the same suite name further
// down.
class TextContrast : public ::testing::TestWithParam<int> {};

// What every text drawing does (draw_text): the ink chosen for its ground
// as the display state shows both.
TEST_P(TextContrast, EveryTextStandsApartInEveryState)
{
    const int depth = GetParam();
    ASSERT_EQ(install_test_allegro(depth), 0);
    for (int state : {DISPLAY_NORMAL, DISPLAY_RED, DISPLAY_GREY, DISPLAY_INVERSE}) {
        set_normal_palette();
        set_display_state(state);
        for (const TEXT_PAIR &p : text_pairs) {
            // Both ways of getting the ink depend on the current state, so this must come after
            // set_display_state. A packed colour goes through shown_rgb because it has no slot
            // that the state could change.
            const int ink = p.ink >= 0 ? colour_table[p.ink] : shown_rgb(p.r, p.g, p.b);
            const int ground = colour_table[p.ground];
            const double ratio = shown_contrast(depth, legible_ink(depth, ink, ground), ground);
            EXPECT_GE(ratio, LEGIBLE_CONTRAST)
                << p.what << " in " << state_names[state] << " at " << depth << " bits";
        }
    }
    // The display state is global, so the test leaves the normal one behind.
    set_normal_palette();
}

// In the normal state a text that already stands apart keeps its ink, and
// one that does not takes the nearest ink of its own hue, not white or
// black: the 'U' rows stay green, the grid labels blue, the title red.
TEST_P(TextContrast, NormalInksKeepTheirHue)
{
    const int depth = GetParam();
    ASSERT_EQ(install_test_allegro(depth), 0);
    set_normal_palette();
    // The first three values double as indices into rgb below. SAME lies outside them and must be
    // handled before rgb is used.
    enum { RED, GREEN, BLUE, SAME };
    struct CASE { int ink, ground; int r, g, b; int keeps; const char *what; };
    const CASE cases[] = {
        {SLOT_EDITOR_CURSOR, SLOT_LIST_BOX, 0, 0, 0, GREEN, "'U' rows"},
        {SLOT_CAPTION, SLOT_BLACK, 0, 0, 0, BLUE, "grid labels"},
        {-1, SLOT_BUTTON_FACE, 250, 100, 100, RED, "title text"},
        {SLOT_BLACK, SLOT_PANEL_FILL, 0, 0, 0, SAME, "page text"},
        {SLOT_CAPTION, SLOT_BUTTON_FACE, 0, 0, 0, SAME, "tab captions"},
        {SLOT_CHART_BORDER, SLOT_BLACK, 0, 0, 0, SAME, "identification line"},
    };
    for (const CASE &c : cases) {
        const int ink = c.ink >= 0 ? colour_table[c.ink] : shown_rgb(c.r, c.g, c.b);
        const int chosen = legible_ink(depth, ink, colour_table[c.ground]);
        if (c.keeps == SAME) {
            EXPECT_EQ(chosen, ink) << c.what << " at " << depth << " bits";
            continue;
        }
        int rgb[3];
        // At 8 bits the chosen pixel is only an index, so its channels have to be looked up for
        // the depth before they can be compared.
        shown_pixel_rgb(depth, chosen, &rgb[0], &rgb[1], &rgb[2]);
        // The two channels other than the one kept: for GREEN, which is 1, they are 2 and 0.
        // Requiring a lead of more than 40 over both rules out white, black and any grey, whose
        // channels are equal.
        const int other1 = rgb[(c.keeps + 1) % 3], other2 = rgb[(c.keeps + 2) % 3];
        EXPECT_GT(rgb[c.keeps], other1 + 40) << c.what << " at " << depth << " bits";
        EXPECT_GT(rgb[c.keeps], other2 + 40) << c.what << " at " << depth << " bits";
    }
}

// At 8 bits an ink can only be one of the palette's entries, which makes that depth the tightest
// for finding a legible one.
INSTANTIATE_TEST_SUITE_P(Depths, TextContrast, ::testing::Values(8, 16, 32));

TEST(TextContrast, RatioFollowsRelativeLuminance)
{
    struct CASE { int r1, g1, b1, r2, g2, b2; double ratio; };
    // White on black is (1 + 0.05) / (0 + 0.05) = 21, and the second row shows that the order of
    // the two colours does not matter. Red 85 has a luminance of about 0.0193, so against black
    // the ratio is 0.0693 / 0.05 = 1.386.
    const CASE cases[] = {
        {255, 255, 255, 0, 0, 0, 21.0},
        {0, 0, 0, 255, 255, 255, 21.0},
        {85, 0, 0, 0, 0, 0, 1.386},     // a pure red palette entry under red
        {41, 0, 0, 173, 0, 0, 2.54},    // the red status line before
        {128, 128, 128, 128, 128, 128, 1.0},
    };
    for (const CASE &c : cases)
        EXPECT_NEAR(contrast_ratio(c.r1, c.g1, c.b1, c.r2, c.g2, c.b2), c.ratio, 0.01);
}

// Drawn on a memory bitmap: under red the status line's red text on the
// panel fill, and a red text on black, come out legible; in the normal
// state the text keeps its own colour.
TEST(TextContrast, DrawTextTakesAnInkForItsGround)
{
    for (int depth : {8, 16, 32}) {
        BITMAP *bmp = start_test_allegro(depth, 200, 40);
        ASSERT_NE(bmp, nullptr);
        // own_ink set means that the text must come out in the very ink asked for. When it is not
        // set only the contrast is required.
        struct CASE { int state, ink, ground; bool own_ink; };
        const CASE cases[] = {
            {DISPLAY_NORMAL, SLOT_HOT_LETTER, SLOT_PANEL_FILL, true},
            {DISPLAY_RED, SLOT_HOT_LETTER, SLOT_PANEL_FILL, false},
            {DISPLAY_RED, SLOT_HIGHLIGHT, SLOT_BLACK, false},
            {DISPLAY_GREY, SLOT_CAPTION, SLOT_BLACK, false},
            {DISPLAY_INVERSE, SLOT_BLACK, SLOT_PANEL_FILL, true},
        };
        for (const CASE &c : cases) {
            set_normal_palette();
            set_display_state(c.state);
            // A ground of one colour lets the search below take the first pixel that differs from
            // it as text.
            clear_to_color(bmp, colour_table[c.ground]);
            draw_text(2, 2, colour_table[c.ink], "MMMM");
            // -1 cannot be a pixel's colour here, so it serves as "none found" and ends both loops
            // once replaced. Text drawn in the colour of its ground would leave it at -1 and fail
            // the assertion.
            int ink = -1;
            for (int y = 0; y < 20 && ink < 0; ++y)
                for (int x = 0; x < 60 && ink < 0; ++x)
                    if (getpixel(bmp, x, y) != colour_table[c.ground])
                        ink = getpixel(bmp, x, y);
            ASSERT_GE(ink, 0) << "no text drawn at " << depth << " bits";
            EXPECT_GE(shown_contrast(depth, ink, colour_table[c.ground]), LEGIBLE_CONTRAST)
                << state_names[c.state] << " at " << depth << " bits";
            if (c.own_ink) {
                EXPECT_EQ(ink, colour_table[c.ink]) << state_names[c.state] << " keeps the ink";
            }
        }
        set_normal_palette();
        // Cleared before the bitmap goes, so that no later drawing reaches a destroyed target; the
        // next depth sets up its own.
        draw_target = nullptr;
        destroy_bitmap(bmp);
    }
}

}  // namespace
