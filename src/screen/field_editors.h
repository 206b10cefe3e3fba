// Field editors: the values of the settings pages edited in place, in a
// box right of the row's label, and the same boxes drawn without editing.
//
// One line editor does the typing: it draws the text in a box with a
// cursor, takes key codes from the input wait and ends on Enter, Esc or
// F3.  The typed editors stand on it: they turn the value into text, run
// the line editor, convert the text back and test it against the limits
// they are given; a value outside them brings "OOPS! %s out of range!"
// with the label of the settings row being edited
// (settings_fields[current_page][settings_row]) and the editing goes on,
// so a value is stored only when it lies within the limits.  Numbers too
// large for their type count as outside every limit.
//
// Positions are cells: the box's pixel origin is (col * cell_w, row *
// cell_h).  Every editor and display routine draws in the editor font (6
// pixels a character) and selects the normal font again before it
// returns.
#ifndef KORVELIN_SCREEN_FIELD_EDITORS_H
#define KORVELIN_SCREEN_FIELD_EDITORS_H

enum {
    PROMPT_LINE_COUNT = 4,
    PROMPT_LINE_SIZE = 64,
    NUMBER_FIELD_CHARS = 10,     // integer, decimal and hexadecimal texts
    COORDINATE_FIELD_CHARS = 12,
    FIELD_TEXT_SIZE = 64         // bytes a caller's text buffer holds at least
};

// The lines F1 shows while a line editor runs (and the last editor's
// after it returns): constant texts or prompt_line_buffers.
extern const char *prompt_lines[PROMPT_LINE_COUNT];
extern int prompt_count;
extern char prompt_line_buffers[PROMPT_LINE_COUNT][PROMPT_LINE_SIZE];

// State of one line edit: text holds len characters and a NUL, and room
// for max + 1 bytes; pos is the cursor, 0..max-1.
struct LINE_EDIT {
    char *text;
    const char *allowed;   // "" allows every printable character
    int max;
    int len;
    int pos;
    int insert;            // 0 overwrite, 1 insert
};

// Starts an edit of text: a text longer than max is cut to max, the
// cursor at 0 in overwrite mode.
void start_line_edit(LINE_EDIT *e, char *text, const char *allowed, int max);

// Applies one key code.  Returns -1 to go on editing, 0 after Enter, 27
// after Esc and 317 after F3 (the text then emptied).  F1 shows the
// prompt lines and goes on.
int apply_line_edit_key(LINE_EDIT *e, int key);

// Edits text in place (buffer of at least max + 1 bytes).  0 after Enter;
// 27 after Esc or 317 after F3, with the text emptied.
int edit_line(int row, int col, char *text, const char *allowed, int max);

// A value box of width characters with text (cut to the box).  Returns 0.
int draw_field_value(int row, int col, const char *text, int width);

// The same box ending at pixel column right at the latest (a list beside
// it): narrower where it would reach further, showing the characters of
// text that fit it whole.  Returns 0.
int draw_field_value_within(int row, int col, const char *text, int width, int right);

// The string editor: the prompt, then edit_line.
int edit_string_field(int row, int col, char *text, const char *allowed, int max);

// The numeric editors: 0 when a value within min..max was stored into
// *value; else 27 or 317 and *value unchanged.
int edit_int_field(int row, int col, int *value, int min, int max);
int edit_decimal_field(int row, int col, double *value, double min, double max);
int edit_coordinate_field(int row, int col, double *value, double min, double max);
int edit_hex_field(int row, int col, int *value, int min, int max);

// "%d" of v, and v in the decimal editor's format, in a box of 10.
int draw_int_field(int row, int col, int value);
int draw_decimal_field(int row, int col, double value);

// --- The conversions the editors use (pure) ---------------------------------

// The decimal editor's text of v: "%9.1f" from 1000 on, "%9.5f" from 100
// on, else "%9.6f" (by |v|); a text longer than 10 characters (a value
// from a damaged project) in exponent form instead, so that it fits the
// box.  out holds FIELD_TEXT_SIZE bytes.
void format_decimal_value(double v, char *out);

// "Limits : %s to %s " with each limit in "%9.1f" (|l| >= 100), "%9.5f"
// (>= 10) or "%9.6f"; both in "%9.5f" when coordinate is set.  out holds
// PROMPT_LINE_SIZE bytes.
void format_decimal_limits(double min, double max, int coordinate, char *out);

// Text to number: 1 and *v when the text is a number of its type or
// converts to 0 as text that is no number does; 0 when the number does
// not fit its type (then it is outside every limit).
int read_int_text(const char *text, int *v);
int read_decimal_text(const char *text, double *v);
int read_hex_text(const char *text, int *v);

// A degrees-minutes-seconds text: up to three fields ended by blanks (a
// leading blank too, so " 5" is 5 minutes), '+' and '-' left out and a
// '-' anywhere making it negative; "" gives 0.  Returns 1, or 0 when a
// field is too large for a double.
int read_coordinate_text(const char *text, double *v);

#endif
