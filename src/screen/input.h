// Key codes and the input wait: every interactive loop takes its next
// input from wait_event, which turns one key press or one click into one
// key code.
#ifndef KORVELIN_SCREEN_INPUT_H
#define KORVELIN_SCREEN_INPUT_H

#include <ctime>

// Key codes.  A character code above 7 is its own key code.
enum {
    KEY_CODE_BACKSPACE = 8, KEY_CODE_TAB = 9, KEY_CODE_ENTER = 13, KEY_CODE_ESC = 27,
    KEY_CODE_FIRST_PASS = 1,    // what the main loop hands the chart first
    KEY_CODE_F1 = 315, KEY_CODE_F2 = 316, KEY_CODE_F3 = 317, KEY_CODE_F4 = 318,
    KEY_CODE_F5 = 319, KEY_CODE_F6 = 320, KEY_CODE_F7 = 321, KEY_CODE_F8 = 322,
    KEY_CODE_F9 = 323, KEY_CODE_F10 = 324, KEY_CODE_F11 = 343, KEY_CODE_F12 = 344,
    KEY_CODE_HOME = 327, KEY_CODE_UP = 328, KEY_CODE_PGUP = 329,
    KEY_CODE_LEFT = 331, KEY_CODE_RIGHT = 333,
    KEY_CODE_END = 335, KEY_CODE_DOWN = 336, KEY_CODE_PGDN = 337,
    KEY_CODE_INSERT = 338, KEY_CODE_DEL = 339,
    KEY_CODE_ALT_A = 286, KEY_CODE_ALT_B = 304, KEY_CODE_ALT_C = 302,
    KEY_CODE_ALT_E = 274, KEY_CODE_ALT_F = 289, KEY_CODE_ALT_G = 290,
    KEY_CODE_ALT_H = 291, KEY_CODE_ALT_I = 279, KEY_CODE_ALT_L = 294,
    KEY_CODE_ALT_M = 306, KEY_CODE_ALT_O = 280, KEY_CODE_ALT_P = 281,
    KEY_CODE_ALT_R = 275, KEY_CODE_ALT_S = 287, KEY_CODE_ALT_T = 276
};

// Calendar time whose clock text was drawn last; 0 at start.
extern time_t clock_last_time;

// Copies of the back buffer to the screen made so far.
extern long back_buffer_copies;

// Key code of one library key value ((key number << 8) | character).
// Pure: the translation table of the keyboard.
int translate_key_value(int value);

// Key code of a waiting key press, or 0; redraws the title-row clock when
// the second has changed.
int poll_key();

// The next key press or click as a key code (always positive).  Selects
// the normal font on entry.  Callers draw the mouse pointer before and
// erase it after when mouse_installed is set.  In back-buffer mode the
// buffer is copied to the screen once on entry and after the wait's own
// drawing (clock, pointer, debug line), never on an idle turn.
int wait_event();

// wait_event with the mouse pointer drawn before it and erased after it
// when mouse_installed is set: how every waiting screen asks for input.
int wait_event_with_pointer();

// An older poll that nothing calls: 0, 8 for 0x0E08, a character above 8,
// else 256 + the key number.
int poll_key_basic();

// Draws the clock box of the title row for calendar time t: the box from
// (77 cells - 160, 4) to 156 pixels right and 12 down in slot 250, the
// ctime text 2 pixels in, at y 5, in slot 1.  The text takes the current
// font when that fits the box's 8 pixel rows, else font 0 (CLOCK_FONT),
// so that the clock is never cut off; the current font stays as it was.
// The debug line of the option d is drawn the same way.
enum { CLOCK_FONT = 0 };
void draw_clock_text(time_t t);

#endif
