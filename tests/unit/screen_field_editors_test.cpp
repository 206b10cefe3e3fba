// Field editors: the line editor's keys as a state machine, the numeric
// editors' conversions and limits with the out-of-range box, driven by
// scripted keys, and the value boxes drawn within their width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "input_test_setup.h"
#include "screen/field_editors.h"
#include "screen/input.h"
#include "state/run_state.h"
#include "state/settings_fields.h"

namespace {

// One edit: the starting text, the key codes, then the text, cursor,
// length and the result of the last key.
struct EDIT_CASE {
    const char *name;
    const char *start;
    // Characters that may be typed; an empty set allows all of 32 to 126.
    const char *allowed;
    // Longest text in characters. It also bounds the cursor, which stays within 0 to max - 1 even
    // when the text is full.
    int max;
    std::vector<int> keys;
    const char *text;
    int pos;
    // -1 while editing goes on, 0 after Enter, and the leaving key's own code after Esc (27) or F3
    // (317).
    int result;
};

TEST(LineEditor, KeysAsTheStateMachineGivesThem)
{
    const int BS = KEY_CODE_BACKSPACE, DEL = KEY_CODE_DEL, INS = KEY_CODE_INSERT;
    const int L = KEY_CODE_LEFT, R = KEY_CODE_RIGHT, HOME = KEY_CODE_HOME, END = KEY_CODE_END;
    // Editing starts in overwrite mode with the cursor at 0. In the insert case, Right moves to 1,
    // Insert switches mode and 9 pushes "234" along, giving "19234" with the cursor at 2. A full
    // text refuses even an overwriting key; after Del turns "abcd" into "bcd", x replaces the b
    // and gives "xcd".
    const EDIT_CASE cases[] = {
        {"overwrite from the start", "1234", "", 10, {'9', '8'}, "9834", 2, -1},
        {"overwrite past the end appends", "12", "", 10, {R, R, '3'}, "123", 3, -1},
        {"insert moves the rest right", "1234", "", 10, {R, INS, '9'}, "19234", 2, -1},
        {"backspace removes before the cursor", "1234", "", 10, {R, R, BS}, "134", 1, -1},
        {"backspace at the start does nothing", "1234", "", 10, {BS}, "1234", 0, -1},
        {"del removes under the cursor", "1234", "", 10, {R, DEL}, "134", 1, -1},
        {"del at the end does nothing", "12", "", 10, {END, DEL}, "12", 2, -1},
        {"end after the text", "12", "", 10, {END}, "12", 2, -1},
        {"end on a full text: last character", "1234", "", 4, {END}, "1234", 3, -1},
        {"right stops at the text's end", "12", "", 10, {R, R, R, R}, "12", 2, -1},
        {"right stops at max - 1", "1234", "", 4, {R, R, R, R, R}, "1234", 3, -1},
        {"left and home", "1234", "", 10, {R, R, R, L, HOME}, "1234", 0, -1},
        {"full text refuses typing in overwrite", "abcd", "", 4, {'x'}, "abcd", 0, -1},
        {"full text refuses typing in insert", "abcd", "", 4, {INS, 'x'}, "abcd", 0, -1},
        {"after a delete one fits again", "abcd", "", 4, {DEL, 'x'}, "xcd", 1, -1},
        {"typing at max - 1 keeps the cursor there", "abc", "", 4, {END, 'd'}, "abcd", 3, -1},
        {"characters outside the set are refused", "", "-1234567890", 10, {'a', '5', '.'},
         "5", 1, -1},
        {"the empty set takes every printable", "", "", 10, {'a', ' ', '~'}, "a ~", 3, -1},
        {"codes outside 32..126 do nothing", "1", "", 10, {127, 31, KEY_CODE_UP, 400}, "1", 0,
         -1},
        {"enter leaves with 0", "12", "", 10, {'5', KEY_CODE_ENTER}, "52", 1, 0},
        {"esc empties and leaves", "12", "", 10, {KEY_CODE_ESC}, "", 0, 27},
        {"F3 empties and leaves", "12", "", 10, {KEY_CODE_F3}, "", 0, 317},
        {"a text longer than max is cut", "abcdefgh", "", 5, {}, "abcde", 0, -1},
    };
    for (const EDIT_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The editor works on this buffer in place, so the results are read from it and not from a
        // copy.
        char text[FIELD_TEXT_SIZE];
        std::snprintf(text, sizeof text, "%s", c.start);
        LINE_EDIT e;
        start_line_edit(&e, text, c.allowed, c.max);
        // Stays -1 when a case has no keys, as in the one that only checks the cut to max.
        int result = -1;
        for (int k : c.keys)
            result = apply_line_edit_key(&e, k);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(e.pos, c.pos);
        EXPECT_EQ(e.len, static_cast<int>(std::strlen(c.text)));
        EXPECT_EQ(result, c.result);
        EXPECT_GE(e.pos, 0);
        EXPECT_LT(e.pos, c.max);
    }
}

TEST(FieldConversions, IntegerTextsAndOverflow)
{
    // Reading stops at the first character that cannot continue the number, so "12-3" gives 12,
    // while an empty text or a lone minus counts as 0. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int before the minus is applied.
    struct { const char *text; int ok; int v; } cases[] = {
        {"13", 1, 13},        {"-7", 1, -7},      {"", 1, 0},          {"-", 1, 0},
        {"12-3", 1, 12},      {"2147483647", 1, 2147483647},
        {"-2147483648", 1, -2147483647 - 1},
        {"2147483648", 0, 0}, {"-2147483649", 0, 0}, {"9999999999", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A value no case expects, so a reader that reports success without storing anything is
        // caught.
        int v = 12345;
        EXPECT_EQ(read_int_text(c.text, &v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.v);
        }
    }
}

TEST(FieldConversions, DecimalTextsFormatsAndLimits)
{
    // Overflow and underflow differ: 1e309 is refused, while 1e-400 is accepted as 0.
    struct { const char *text; int ok; double v; } reads[] = {
        {"0.5", 1, 0.5}, {"+1e3", 1, 1000}, {"", 1, 0}, {"e", 1, 0}, {"-.25", 1, -0.25},
        {"1e308", 1, 1e308}, {"1e309", 0, 0}, {"-1e999", 0, 0}, {"1e-400", 1, 0},
    };
    for (const auto &c : reads) {
        SCOPED_TRACE(c.text);
        double v = 99;
        EXPECT_EQ(read_decimal_text(c.text, &v), c.ok);
        if (c.ok) {
            // For values such as 0.5 or 1e308 this tolerance is far below the spacing of doubles,
            // so it demands equality; it gives room only next to zero.
            EXPECT_NEAR(v, c.v, 1e-300);
        }
    }
    // Digits before the point cost decimals: 0.05 shows six, 360 five and 1000 one, while 1e12
    // changes to an exponent. The longest texts here have 10 characters.
    struct { double v; const char *text; } formats[] = {
        {0.05, " 0.050000"},    {2451290.5, "2451290.5"}, {360, "360.00000"},
        {-99.5, "-99.500000"},  {1000, "   1000.0"},      {-4.6, "-4.600000"},
        {1e12, "1.000e+12"},    {-3.5e300, "-3.50e+300"},
    };
    for (const auto &c : formats) {
        char out[FIELD_TEXT_SIZE];
        format_decimal_value(c.v, out);
        EXPECT_STREQ(out, c.text) << c.v;
    }
    char out[FIELD_TEXT_SIZE];
    format_decimal_value(std::nan(""), out);
    // The spelling of a NaN is left open; only its length is bounded.
    EXPECT_LE(std::strlen(out), 10u);

    char line[PROMPT_LINE_SIZE];
    format_decimal_limits(0, 360, 0, line);
    EXPECT_STREQ(line, "Limits :  0.000000 to     360.0 ");
    format_decimal_limits(-12, 12, 0, line);
    EXPECT_STREQ(line, "Limits : -12.00000 to  12.00000 ");
    // With the third argument 1 both limits get five decimals; with 0 the lower limit 0 was shown
    // with six.
    format_decimal_limits(0, 24, 1, line);
    EXPECT_STREQ(line, "Limits :   0.00000 to  24.00000 ");
    format_decimal_limits(-1e300, 1e300, 0, line);   // bounded, whatever the limits
    EXPECT_LT(std::strlen(line), static_cast<size_t>(PROMPT_LINE_SIZE));
}

TEST(FieldConversions, CoordinateAndHexTexts)
{
    // Spaces separate parts, each worth a sixtieth of the one before, and the sign covers the
    // whole: "-12 30" is -(12 + 30/60) = -12.5. A leading space leaves the first part empty, so "
    // 5" is 5/60 and two spaces make 30 count as 30/3600. A fourth part is ignored.
    struct { const char *text; double v; } coords[] = {
        {"-12 30", -12.5},  {"12 30 36", 12.51}, {"+5.5", 5.5},   {" 5", 5.0 / 60},
        {"", 0},            {"12-", -12},        {"1 2 3 4", 1 + 2.0 / 60 + 3.0 / 3600},
        {"  30", 30.0 / 3600},
    };
    for (const auto &c : coords) {
        SCOPED_TRACE(c.text);
        double v = 99;
        EXPECT_EQ(read_coordinate_text(c.text, &v), 1);
        EXPECT_NEAR(v, c.v, 1e-12);
    }
    double v = 0;
    EXPECT_EQ(read_coordinate_text("1e999", &v), 0);

    // Eight digits fill all 32 bits, so "ffffffff" comes back as -1 in the signed int; a ninth
    // significant digit is refused.
    struct { const char *text; int ok; int v; } hexes[] = {
        {"ff", 1, 255}, {"FF", 1, 255}, {"", 1, 0}, {"ffffffff", 1, -1},
        {"1ffffffff", 0, 0}, {"fffffffffffffffffff", 0, 0},
    };
    for (const auto &c : hexes) {
        SCOPED_TRACE(c.text);
        int n = 7;
        EXPECT_EQ(read_hex_text(c.text, &n), c.ok);
        if (c.ok) {
            EXPECT_EQ(n, c.v);
        }
    }
}

// Page and row decide which field name the out-of-range box shows, so they are set after the base
// SetUp and changed by tests that expect another name.
struct FieldEditors : InputTest {
    void SetUp() override
    {
        InputTest::SetUp();
        current_page = PAGE_LOCATION;
        settings_row = 11;   // MONTH
    }
};

TEST_F(FieldEditors, IntegerOutOfRangeShowsTheBoxAndEditsTheTypedTextAgain)
{
    int month = 5;
    // 5 -> "13" (out of 1..12): the box, then the text again with the
    // cursor on its first character: Del leaves "3".
    script("key 1 3 Enter\nkey Enter\nkey Del Enter");
    // The first argument is the screen row, four below settings_row: 4 + 11 = 15 here, and 12 for
    // the tests on row 8.
    EXPECT_EQ(edit_int_field(4 + 11, 13, &month, 1, 12), 0);
    EXPECT_EQ(month, 3);
    EXPECT_STREQ(prompt_line_buffers[2], "OOPS! MONTH out of range!");
    EXPECT_STREQ(prompt_lines[1], "Limits are : 1 to 12 ");
    EXPECT_EQ(prompt_count, 3);
    EXPECT_EQ(current_font_no, normal_font_no);
}

TEST_F(FieldEditors, GivingUpLeavesTheValue)
{
    // Ten nines exceed the int range, yet the user meets the same steps as for 13: a box closed by
    // Enter, then the text again, left with Esc.
    struct { const char *keys; } cases[] = {
        {"key 1 3 Enter\nkey Enter\nkey Esc"},   // out of range, then Esc
        {"key 7 F3"},                             // F3
        {"rclick 5 5"},                           // a right click is Esc
        {"key 9 9 9 9 9 9 9 9 9 9 Enter\nkey Enter\nkey Esc"},  // overflow
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        int month = 5;
        script(c.keys);
        // Any nonzero result means the edit was given up, whichever key did it.
        EXPECT_NE(edit_int_field(15, 13, &month, 1, 12), 0);
        EXPECT_EQ(month, 5);
    }
    int zero_ok = 4;
    script("key Del Enter");   // an empty text is 0, inside 0..10
    EXPECT_EQ(edit_int_field(15, 13, &zero_ok, 0, 10), 0);
    EXPECT_EQ(zero_ok, 0);
}

TEST_F(FieldEditors, DecimalEditorStartsFromTheFormattedValue)
{
    settings_row = 8;   // JULIAN DAY #
    double jd = 2451290.5;
    // "2451290.5": End puts the cursor after it; Backspace twice and 7
    // give 2451297 (Backspace takes the '5', then the '.').
    script("key End Backspace Backspace Backspace 7 Enter");
    // The three Backspaces leave "245129", and the 7 makes it 2451297, inside 2 to 3000000.
    EXPECT_EQ(edit_decimal_field(12, 13, &jd, 2, 3000000), 0);
    EXPECT_DOUBLE_EQ(jd, 2451297.0);
    EXPECT_STREQ(prompt_lines[0], "Please enter a decimal point number");

    current_page = PAGE_PLANET;
    settings_row = 8;   // ECCENTRICITY
    double e = 0.05;
    // The formatted text begins with a space, so Right steps over it and 9 replaces the leading 0.
    script("key Right 9 Enter\nkey Enter\nkey Esc");   // " 9.050000" is out of 0..1
    EXPECT_EQ(edit_decimal_field(12, 13, &e, 0, 1), 27);
    EXPECT_DOUBLE_EQ(e, 0.05);
    EXPECT_STREQ(prompt_line_buffers[2], "OOPS! ECCENTRICITY out of range!");
    EXPECT_STREQ(prompt_lines[1], "Limits :  0.000000 to  1.000000 ");

    double big = 1e300;   // from a damaged project: shown, and refused unless edited
    script("key Enter\nkey Enter\nkey Esc");
    EXPECT_EQ(edit_decimal_field(12, 13, &big, 0, 1), 27);
    EXPECT_EQ(big, 1e300);
}

// An editor accepted with its text as it started keeps the value the
// text was formatted from, not that text rounded; a text typed back to
// the same characters counts as unchanged, an edited one is read.
TEST_F(FieldEditors, AcceptedUnchangedTheExactValueStays)
{
    settings_row = 8;   // JULIAN DAY #
    // Retyping the deleted 5 restores "2461405.5", so the start value 2461405.451 stays; ending in
    // 4 instead changes the text, which is then read as 2461405.4.
    struct {
        const char *keys;
        double start, min, max;
        int coordinate;
        double expected;
    } cases[] = {
        {"key Enter", 2461405.451, 2, 3000000, 0, 2461405.451},   // shown 2461405.5
        {"key Enter", 0.123456789, 0, 1, 0, 0.123456789},         // shown 0.123457
        {"key End Backspace 5 Enter", 2461405.451, 2, 3000000, 0, 2461405.451},
        {"key End Backspace 4 Enter", 2461405.451, 2, 3000000, 0, 2461405.4},
        {"key Enter", 12.3456789, -90, 90, 1, 12.3456789},        // shown 12.34568
        {"key End Backspace 9 Enter", 12.3456789, -90, 90, 1, 12.34569},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        double v = c.start;
        script(c.keys);
        const int result = c.coordinate ? edit_coordinate_field(12, 13, &v, c.min, c.max)
                                        : edit_decimal_field(12, 13, &v, c.min, c.max);
        EXPECT_EQ(result, 0);
        // Exact comparison on purpose: a value rounded through its text, such as 2461405.5, must
        // fail here.
        EXPECT_EQ(v, c.expected);
    }
    // The exact value is still tested against the limits.
    double outside = 5.25;
    script("key Enter\nkey Enter\nkey Esc");
    EXPECT_EQ(edit_decimal_field(12, 13, &outside, 0, 5), 27);
    EXPECT_EQ(outside, 5.25);
}

TEST_F(FieldEditors, StringEditorEditsInPlaceAndEscEmptiesTheCopy)
{
    char text[FIELD_TEXT_SIZE] = "kvl001";
    script("key End 2 Enter");
    EXPECT_EQ(edit_string_field(12, 13, text, "", 14), 0);
    EXPECT_STREQ(text, "kvl0012");
    EXPECT_STREQ(prompt_lines[1], "up to 14 characters long.");
    // The x is typed into the text before Esc empties it. Unlike the numeric editors, this one
    // does not keep the old value, so a caller that needs it must hold its own copy.
    script("key x Esc");
    EXPECT_EQ(edit_string_field(12, 13, text, "", 14), 27);
    EXPECT_STREQ(text, "");
}

TEST_F(FieldEditors, CoordinateAndHexEditors)
{
    double ra = 1.0;
    // "1.00000" cleared with Del, then "-12 30".
    script("key Del Del Del Del Del Del Del - 1 2 Space 3 0 Enter");
    EXPECT_EQ(edit_coordinate_field(12, 13, &ra, -90, 90), 0);
    EXPECT_DOUBLE_EQ(ra, -12.5);
    EXPECT_EQ(prompt_count, 4);
    int h = 10;
    script("key f f Enter");   // "a" overwritten: "ff" = 255
    EXPECT_EQ(edit_hex_field(12, 13, &h, 0, 4095), 0);
    EXPECT_EQ(h, 255);
    EXPECT_STREQ(prompt_lines[1], "Limits are : 0 to fff ");
}

TEST_F(FieldEditors, F1ShowsThePromptAndEditingGoesOn)
{
    int v = 1;
    // One line for each stage: F1 opens the prompt, Enter closes it, and 4 overwrites the 1 still
    // being edited.
    script("key F1\nkey Enter\nkey 4 Enter");
    EXPECT_EQ(edit_int_field(12, 13, &v, 0, 9), 0);
    EXPECT_EQ(v, 4);
}

TEST_F(FieldEditors, ValueBoxesStayInsideTheirWidth)
{
    // On a cleared target, any nonzero pixel must come from the box.
    clear_to_color(target, 0);
    const int row = 10, col = 13;
    draw_field_value(row, col, "a text much longer than the box it is shown in", 4);
    // Four characters at 6 pixels plus 8 make the box 32 pixels wide; the loop below wants
    // everything to its right untouched.
    const int x0 = col * cell_w, right = x0 + 6 * 4 + 8;
    for (int y = row * cell_h; y < (row + 1) * cell_h; ++y)
        for (int x = right; x < target->w; ++x)
            ASSERT_EQ(getpixel(target, x, y), 0) << x << "," << y;
    // Without this, a call that draws nothing would pass the loop above.
    EXPECT_NE(getpixel(target, x0 + 1, row * cell_h + 5), 0);
    EXPECT_EQ(current_font_no, normal_font_no);
}

}  // namespace
