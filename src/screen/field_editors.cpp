// Field editors and value boxes.
#include "screen/field_editors.h"

#include <allegro.h>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/colours.h"
#include "screen/dialog.h"
#include "screen/input.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "state/run_state.h"
#include "state/settings_fields.h"

// Turns settings values into text, lets the user edit that text in a drawn box and converts it
// back. A numeric editor formats the value, fills the shared prompt buffers and hands edit_number
// a lambda that reads, tests and stores; edit_number calls edit_line, which alternates drawing
// with apply_line_edit_key until a key ends the edit. The prompt and message buffers are global,
// so each editor overwrites what the one before it left there, and it must format its messages
// before the editing loop starts.
const char *prompt_lines[PROMPT_LINE_COUNT];
int prompt_count = 0;
char prompt_line_buffers[PROMPT_LINE_COUNT][PROMPT_LINE_SIZE];

namespace {

enum { EDITOR_CHAR_W = 6 };

const char *const ESC_LINE = "Press ESC to Quit.";
const char *const COORDINATE_EXAMPLES = "Enter as  23.456 or  23 27.8 or  23 27 42";

// Buffers of the variable prompt lines, by role.
char *const limits_line = prompt_line_buffers[1];
char *const oops_line = prompt_line_buffers[2];

// Stores the pointers, not the characters: F1 reads them during the edit and perhaps later, so
// each must be a constant text or a prompt_line_buffers row, never a local array.
void set_prompt(int count, const char *a, const char *b, const char *c, const char *d = nullptr)
{
    prompt_lines[0] = a;
    prompt_lines[1] = b;
    prompt_lines[2] = c;
    prompt_lines[3] = d;
    prompt_count = count;
}

// "OOPS! %s out of range!" with the label of the row being edited.
void format_oops_line()
{
    // Without a settings row the label is empty and the message still forms.
    const FIELD_DEF *f = settings_field(current_page, settings_row);
    std::snprintf(oops_line, PROMPT_LINE_SIZE, "OOPS! %s out of range!", f ? f->label : "");
}

void draw_edit_box(int x, int y, const LINE_EDIT &e, int with_cursor)
{
    select_font(EDITOR_FONT);
    // The box is sized by max, not by the present length, so it stays put while typing: max 10
    // gives a right edge at x + 66.
    fill_box(x + 1, y + 2, x + EDITOR_CHAR_W * e.max + 6, y + 13, colour_table[SLOT_CAPTION]);
    char shown[FIELD_TEXT_SIZE + 2];
    std::snprintf(shown, sizeof shown, "%s ", e.text);
    draw_text(x + 2, y + 3, colour_table[SLOT_EDITOR_TEXT], shown);
    if (!with_cursor)
        return;
    // The text starts at x + 2, so the cursor stands one pixel left of its character: pos 3 puts
    // it at x + 19, the character at x + 20.
    const int cx = x + EDITOR_CHAR_W * e.pos + 1;
    if (e.insert)
        vline(draw_target, cx, y + 2, y + 11, colour_table[SLOT_EDITOR_CURSOR]);
    else
        hline(draw_target, cx, y + 13, cx + 4, colour_table[SLOT_EDITOR_CURSOR]);
}

int allowed_char(const char *allowed, int c)
{
    // A null or empty set allows everything. strchr would also find the terminator for c == 0; the
    // caller's 32..126 test keeps that out.
    return !allowed || !*allowed || std::strchr(allowed, c) != nullptr;
}

// The out-of-range box; the editing then goes on from the typed text.
void show_out_of_range(const char *third_line)
{
    const char *lines[3] = {oops_line, limits_line, third_line};
    show_info_lines(3, lines);
}

// The text accepted is the one the editor started with: the value it
// was formatted from stands, not that text rounded.  A start text longer
// than the editor holds was cut, so it is never the same.
bool unchanged_text(const char *text, const char *start, int max)
{
    return std::strlen(start) <= static_cast<size_t>(max) && std::strcmp(text, start) == 0;
}

// A numeric edit: the text edited until conv accepts a value within the
// limits (test) or the user gives up.  conv returns 1 with a value in
// range.
template <typename CONVERT>
int edit_number(int row, int col, char *text, const char *allowed, int max,
                const char *third_line, CONVERT accept)
{
    // The typed text is kept between rounds, so after a refusal the user corrects it instead of
    // starting over, with the cursor back at 0. A non-zero result leaves before accept runs, which
    // is why Esc and F3 cannot change the value.
    for (;;) {
        const int result = edit_line(row, col, text, allowed, max);
        if (result != 0)
            return result;
        if (accept(text))
            return 0;
        show_out_of_range(third_line);
    }
}

}  // namespace

void start_line_edit(LINE_EDIT *e, char *text, const char *allowed, int max)
{
    // Keeps max - 1, the last cursor position, from going negative; the buffer then needs two
    // bytes even for a max of 0.
    if (max < 1)
        max = 1;
    e->text = text;
    e->allowed = allowed;
    e->max = max;
    e->len = static_cast<int>(std::strlen(text));
    if (e->len > max) {
        e->len = max;
        text[max] = 0;
    }
    e->pos = 0;
    e->insert = 0;
}

// Each case changes the bytes, len and pos without minding the terminator, which is written once
// at the end. A code that no case handles and that is outside 32..126 changes nothing and returns
// -1.
int apply_line_edit_key(LINE_EDIT *e, int key)
{
    char *t = e->text;
    switch (key) {
    case KEY_CODE_ENTER:
        return 0;
    case KEY_CODE_ESC:
    case KEY_CODE_F3:
        e->len = 0;
        t[0] = 0;
        // The key code itself is the result; edit_line ends on any result that is not negative,
        // and edit_number takes any but 0 as giving up.
        return key;
    case KEY_CODE_BACKSPACE:
        if (e->pos > 0) {
            // Moves the tail one place down over the character before the cursor: "abcd" with pos
            // 2 becomes "acd" with pos 1.
            std::memmove(t + e->pos - 1, t + e->pos, e->len - e->pos);
            --e->len;
            --e->pos;
        }
        break;
    case KEY_CODE_DEL:
        if (e->pos < e->len) {
            // One byte fewer than for Backspace, as the character under the cursor goes: "abcd"
            // with pos 1 moves "cd" and leaves "acd".
            std::memmove(t + e->pos, t + e->pos + 1, e->len - e->pos - 1);
            --e->len;
        }
        break;
    case KEY_CODE_HOME:
        e->pos = 0;
        break;
    case KEY_CODE_END:
        // A full text has no free place after it, so the cursor goes onto its last character: with
        // max 10, len 4 gives pos 4 but len 10 gives pos 9.
        e->pos = e->len < e->max ? e->len : e->max - 1;
        break;
    case KEY_CODE_LEFT:
        if (e->pos > 0)
            --e->pos;
        break;
    case KEY_CODE_RIGHT:
        if (e->pos < e->len && e->pos < e->max - 1)
            ++e->pos;
        break;
    case KEY_CODE_INSERT:
        e->insert = !e->insert;
        break;
    case KEY_CODE_F1:
        show_info_lines(prompt_count, prompt_lines);
        break;
    default:
        // The len < max test keeps the shifted tail and the terminator within the max + 1 bytes of
        // the buffer.
        if (key >= 32 && key <= 126 && allowed_char(e->allowed, key) && e->len < e->max) {
            if (e->insert) {
                // Opens a gap from the cursor on: 'b' typed into "acd" at pos 1 gives "abcd".
                // memmove is needed because the two ranges overlap.
                std::memmove(t + e->pos + 1, t + e->pos, e->len - e->pos);
                t[e->pos] = static_cast<char>(key);
                ++e->len;
            } else {
                t[e->pos] = static_cast<char>(key);
                if (e->pos == e->len)
                    ++e->len;
            }
            // The cursor stays on the last position a text can have.
            if (e->pos < e->max - 1)
                ++e->pos;
        }
        break;
    }
    // The moves above do not carry the NUL along, so a shortened or lengthened text is ended here.
    t[e->len] = 0;
    return -1;
}

int edit_line(int row, int col, char *text, const char *allowed, int max)
{
    const int x = col * cell_w, y = row * cell_h;
    LINE_EDIT e;
    start_line_edit(&e, text, allowed, max);
    int result;
    char shown[FIELD_TEXT_SIZE];
    do {
        draw_edit_box(x, y, e, 1);
        // Must come before the key is applied, since Esc and F3 empty the very buffer that e.text
        // points to.
        std::snprintf(shown, sizeof shown, "%s", e.text);
        result = apply_line_edit_key(&e, wait_event_with_pointer());
    } while (result < 0);
    // The box once more as it was last drawn (before Esc emptied the
    // text), without the cursor.
    LINE_EDIT last = e;
    // Only the copy is pointed at the saved text; the caller's buffer keeps what the last key left
    // in it.
    last.text = shown;
    draw_edit_box(x, y, last, 0);
    select_font(normal_font_no);
    return result;
}

int draw_field_value(int row, int col, const char *text, int width)
{
    // INT_MAX stands for no right limit.
    return draw_field_value_within(row, col, text, width, INT_MAX);
}

int draw_field_value_within(int row, int col, const char *text, int width, int right)
{
    const int x = col * cell_w, y = row * cell_h;
    if (width < 0)
        width = 0;
    if (width > FIELD_TEXT_SIZE - 1)
        width = FIELD_TEXT_SIZE - 1;
    int box_w = EDITOR_CHAR_W * width + 8;
    // INT_MAX is tested first because right - x + 1 would overflow with it when x is 0.
    if (right < INT_MAX && right - x + 1 < box_w) {
        // With x 100 and right 149 the box is 50 wide and holds (50 - 4) / 6 = 7 characters. A
        // right limit left of x gives a box of width 0 and no characters.
        box_w = right - x + 1 < 0 ? 0 : right - x + 1;
        // Characters stand 2 pixels inside the box, clear of its right edge.
        const int fit = box_w > 4 ? (box_w - 4) / EDITOR_CHAR_W : 0;
        if (fit < width)
            width = fit;
    }
    select_font(EDITOR_FONT);
    draw_sunken_box(x, y + 1, box_w, cell_h - 2);
    char shown[FIELD_TEXT_SIZE + 1];
    // The precision cuts text to width. At the widest, 63 characters, the blank and the NUL fill
    // the 65 bytes exactly.
    std::snprintf(shown, sizeof shown, "%.*s ", width, text ? text : "");
    draw_text(x + 2, y + 3, colour_table[SLOT_EDITOR_TEXT], shown);
    select_font(normal_font_no);
    return 0;
}

// Works on the caller's own text with no range test, so after Esc or F3 the old string is gone
// unless the caller kept a copy. Buffer 0 is used because 1 and 2 hold the limits and the
// out-of-range message.
int edit_string_field(int row, int col, char *text, const char *allowed, int max)
{
    std::snprintf(prompt_line_buffers[0], PROMPT_LINE_SIZE, "up to %d characters long.", max);
    set_prompt(3, "Please enter a character string of", prompt_line_buffers[0], ESC_LINE);
    return edit_line(row, col, text, allowed, max);
}

int edit_int_field(int row, int col, int *value, int min, int max)
{
    // The edit runs on this local text; *value is written only by the lambda, after the number has
    // passed the limits.
    char text[FIELD_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%d", *value);
    format_oops_line();
    std::snprintf(limits_line, PROMPT_LINE_SIZE, "Limits are : %d to %d ", min, max);
    set_prompt(3, "Please enter a whole number.", limits_line, ESC_LINE);
    return edit_number(row, col, text, "-1234567890", NUMBER_FIELD_CHARS, ESC_LINE,
                       [&](const char *t) {
                           int v;
                           if (!read_int_text(t, &v) || v < min || v > max)
                               return false;
                           *value = v;
                           return true;
                       });
}

int edit_decimal_field(int row, int col, double *value, double min, double max)
{
    char text[FIELD_TEXT_SIZE];
    format_decimal_value(*value, text);
    format_oops_line();
    format_decimal_limits(min, max, 0, limits_line);
    set_prompt(3, "Please enter a decimal point number", limits_line, ESC_LINE);
    char start[FIELD_TEXT_SIZE];
    // The text is edited in place, so its first form is kept for the comparison. A value of
    // 1234.5678 is shown as 1234.6; Enter on that text keeps 1234.5678, also when it was changed
    // and typed back.
    std::memcpy(start, text, sizeof start);
    return edit_number(row, col, text, "+-eE.1234567890", NUMBER_FIELD_CHARS, ESC_LINE,
                       [&](const char *t) {
                           double v = *value;
                           if (!unchanged_text(t, start, NUMBER_FIELD_CHARS) &&
                               !read_decimal_text(t, &v))
                               return false;
                           // Written as a negated test so that a NaN, for which both comparisons
                           // are false, is refused. An untouched value is tested too, so one
                           // already outside the limits is not accepted by Enter.
                           if (!(v >= min && v <= max))
                               return false;
                           *value = v;
                           return true;
                       });
}

int edit_coordinate_field(int row, int col, double *value, double min, double max)
{
    // The value without leading blanks, which would read as field ends.
    char text[FIELD_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%.5f", *value);
    // 123456.789 gives "123456.78900", just 12 characters; 1234567 would take 13 and becomes
    // "1.2346e+06".
    if (std::strlen(text) > COORDINATE_FIELD_CHARS)
        std::snprintf(text, sizeof text, "%.4e", *value);
    format_oops_line();
    format_decimal_limits(min, max, 1, limits_line);
    set_prompt(4, "Please enter a co-ordinate. (deg min sec)", limits_line, COORDINATE_EXAMPLES,
               ESC_LINE);
    char start[FIELD_TEXT_SIZE];
    std::memcpy(start, text, sizeof start);
    // The blank is allowed here because it separates degrees, minutes and seconds. A refusal shows
    // the examples in place of the Esc line.
    return edit_number(row, col, text, " +-.1234567890", COORDINATE_FIELD_CHARS,
                       COORDINATE_EXAMPLES, [&](const char *t) {
                           double v = *value;
                           if (!unchanged_text(t, start, COORDINATE_FIELD_CHARS) &&
                               !read_coordinate_text(t, &v))
                               return false;
                           if (!(v >= min && v <= max))
                               return false;
                           *value = v;
                           return true;
                       });
}

int edit_hex_field(int row, int col, int *value, int min, int max)
{
    char text[FIELD_TEXT_SIZE];
    // A negative value appears as its 32 bits, -1 as ffffffff, and read_hex_text turns that back
    // into -1. The limits are compared as signed ints.
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(*value));
    format_oops_line();
    std::snprintf(limits_line, PROMPT_LINE_SIZE, "Limits are : %x to %x ",
                  static_cast<unsigned>(min), static_cast<unsigned>(max));
    set_prompt(3, "Please enter a HEX number", limits_line, ESC_LINE);
    return edit_number(row, col, text, "1234567890ABCDEFabcdef", NUMBER_FIELD_CHARS, ESC_LINE,
                       [&](const char *t) {
                           int v;
                           if (!read_hex_text(t, &v) || v < min || v > max)
                               return false;
                           *value = v;
                           return true;
                       });
}

int draw_int_field(int row, int col, int value)
{
    char text[FIELD_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%d", value);
    return draw_field_value(row, col, text, NUMBER_FIELD_CHARS);
}

int draw_decimal_field(int row, int col, double value)
{
    char text[FIELD_TEXT_SIZE];
    // The same formatting as the decimal editor's, so the text does not change when editing
    // starts.
    format_decimal_value(value, text);
    return draw_field_value(row, col, text, NUMBER_FIELD_CHARS);
}

void format_decimal_value(double v, char *out)
{
    const double a = std::fabs(v);
    // The magnitude is taken before rounding, so a text can still come out too wide: -999.999999
    // gives "-1000.00000", 11 characters, and falls through to "-1.000e+03". The loop drops digits
    // until the text fits, as in "-1.50e+100".
    const char *format = a >= 1000 ? "%9.1f" : a >= 100 ? "%9.5f" : "%9.6f";
    const int n = std::snprintf(out, FIELD_TEXT_SIZE, format, v);
    if (n >= 0 && n <= NUMBER_FIELD_CHARS)
        return;
    // Too wide for the box (or no finite number): the shortest exponent
    // form that fits.
    for (int digits = 3; digits >= 0; --digits)
        if (std::snprintf(out, FIELD_TEXT_SIZE, "%.*e", digits, v) <= NUMBER_FIELD_CHARS)
            return;
}

void format_decimal_limits(double min, double max, int coordinate, char *out)
{
    auto format_of = [&](double l) {
        const double a = std::fabs(l);
        if (coordinate)
            return "%9.5f";
        return a >= 100 ? "%9.1f" : a >= 10 ? "%9.5f" : "%9.6f";
    };
    char format[PROMPT_LINE_SIZE];
    // Done in two steps: this one puts the chosen conversions into a format, the next prints the
    // numbers with it. Limits 0 and 360 give "Limits : %9.6f to %9.1f ".
    std::snprintf(format, sizeof format, "Limits : %s to %s ", format_of(min), format_of(max));
    std::snprintf(out, PROMPT_LINE_SIZE, format, min, max);
}

int read_int_text(const char *text, int *v)
{
    errno = 0;
    char *end = nullptr;
    const long n = std::strtol(text, &end, 10);
    // Where long has 32 bits, ERANGE reports the overflow; where it is wider, the two comparisons
    // catch it.
    if (errno == ERANGE || n < INT32_MIN || n > INT32_MAX)
        return 0;
    *v = static_cast<int>(n);
    return 1;
}

int read_decimal_text(const char *text, double *v)
{
    errno = 0;
    char *end = nullptr;
    const double d = std::strtod(text, &end);
    // Overflow gives an infinity and is refused, as are "inf" and "nan". ERANGE also reports
    // underflow, so a tiny number such as 1e-400 passes as zero or nearly zero.
    if (!std::isfinite(d) || (errno == ERANGE && std::fabs(d) > 1.0))
        return 0;
    *v = d;
    return 1;
}

int read_hex_text(const char *text, int *v)
{
    errno = 0;
    char *end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 16);
    // strtoull takes a minus sign and wraps the number round, so "-1" becomes a 64-bit maximum and
    // is refused here.
    if (errno == ERANGE || n > 0xFFFFFFFFull)
        return 0;
    // As the "%x" reading gives it: the 32 bits as an int.
    *v = static_cast<int>(static_cast<unsigned>(n));
    return 1;
}

int read_coordinate_text(const char *text, double *v)
{
    // Zeroed, so each field is terminated as it grows and a field not given reads as 0.
    char fields[3][FIELD_TEXT_SIZE] = {};
    int lens[3] = {};
    int f = 0;
    int negative = 0;
    for (const char *p = text; *p; ++p) {
        if (*p == ' ') {
            // Every single blank ends a field, so "23  42" has 0 minutes and 42 seconds. A third
            // blank ends the reading, which also keeps f inside the arrays.
            if (++f == 3)
                break;
        } else if (*p == '-') {
            // The sign is kept apart from the fields and applied to the sum; otherwise "-0 30"
            // would lose it, while here it gives -0.5.
            negative = 1;
        } else if (*p != '+' && lens[f] < FIELD_TEXT_SIZE - 1) {
            fields[f][lens[f]++] = *p;
        }
    }
    double parts[3];
    for (int i = 0; i < 3; ++i)
        if (!read_decimal_text(fields[i], &parts[i]))
            return 0;
    // "23 27 42" gives 23 + 0.45 + 0.011667 = 23.461667.
    const double d = parts[0] + parts[1] / 60 + parts[2] / 3600;
    if (!std::isfinite(d))
        return 0;
    *v = negative ? -d : d;
    return 1;
}
