// The graphics library's start-up and every read of the keyboard, the
// mouse and the clock (devices.cpp), and the device script that can stand
// in for them (device_script.cpp).  Nothing above this layer touches readkey,
// keypressed, mouse_x/mouse_y/mouse_b or time() itself.
//
// Scripted device source: when the environment variable KORVELIN_SCRIPT
// names a script file (read by start_graphics_library), or after
// start_device_script, the keyboard, the mouse and the clock come from the
// script instead of the library's drivers; everything above these reads
// runs as it does for a user.  Script lines (one command each, '#' starts
// a comment):
//   key NAME [NAME ...]   one press per name, each in its own poll: a
//                         character (a, N, 7, '#'), or Esc Enter Space Tab
//                         Backspace Del Insert Home End PgUp PgDn Up Down
//                         Left Right F1..F12, with prefixes alt+ ctrl+
//                         shift+ (alt+p, ctrl+a, shift+F1)
//   type NAME [NAME ...]  all the presses at once, as typed ahead while
//                         the program was busy
//   click X Y             left click at pixel (X, Y)
//   click-cell C R        left click in the middle of cell column C, row R
//   rclick X Y            right click at pixel (X, Y); rclick-cell C R
//   both X Y              both buttons at once at (X, Y)
//   move X Y              pointer to (X, Y), no button
//   clock SECONDS         the clock stands at this calendar time (time_t)
//   clock YYYY-MM-DD HH:MM:SS   the same as a universal time (UTC), read
//                         alike under every TZ
//   idle N                N polls that find no input
//   mark PATH             creates the file PATH (empty) when reached: a
//                         test waits for it to know the program is waiting
//   wait-file PATH        no input until the file PATH exists (a test takes
//                         its screenshot, then creates it)
//   quit                  ends the process with status 3 (a test's guard)
// After the last line no further input arrives; the clock stays fixed.
#ifndef KORVELIN_PLATFORM_DEVICES_H
#define KORVELIN_PLATFORM_DEVICES_H

#include <ctime>

// --- Start-up --------------------------------------------------------------

// set_uformat(U_ASCII), then allegro_init.  Also loads the device script
// named by KORVELIN_SCRIPT.  Returns allegro_init's result (0 ok).
int start_graphics_library();

// set_uformat(U_ASCII), then install_allegro(SYSTEM_NONE): no display, for
// tests of drawing on memory bitmaps.  Returns 0 on success.
int start_headless_library();

// Text is drawn with a transparent background from here on (the
// library's text_mode(-1)).
void set_text_transparent();

// install_keyboard (with the Alt-capturing keyboard callback) and
// install_timer; results not examined.  The numeric locale is "C" again
// afterwards, whatever locale the keyboard set-up took.
void install_keyboard_and_timer();

// install_mouse, with the mouse callback that keeps every press for the
// next device_read_mouse_clicks; returns 1 when a mouse is usable (always
// 1 under a device script), else 0.
int install_mouse_device();

// --- Keyboard ---------------------------------------------------------------

// Nonzero when a key press waits (keypressed).
int device_key_waiting();

// The next key press as readkey gives it: (library key number << 8) |
// character.  A press made with Alt held and a letter key arrives with
// character 0.  0 when nothing waits.
int device_read_key();

// What the keyboard callback makes of a key value entering the buffer with
// the modifier flags shifts (KB_*_FLAG): a letter key pressed with Alt held
// gets character 0, so that it reads as Alt+letter however fast the Alt
// key was let go; everything else is unchanged.
int alt_key_value(int value, int shifts);

// Drops every key typed ahead, by reading them out (never clear_keybuf,
// which can race the keyboard thread and lock the buffer for good).
void device_clear_keys();

// --- Mouse ------------------------------------------------------------------

// The pointer position and buttons (bit 0 left, bit 1 right) now.
void device_read_mouse(int *x, int *y, int *buttons);

// The same for the input wait, which turns presses into clicks: the
// position now, but as buttons those pressed since the last call, also
// one let go again before this call (a quick click), with the position
// of the press.  Each press counts once, however long it is held.  (From
// the device script: its clicks, as device_read_mouse gives them.)
void device_read_mouse_clicks(int *x, int *y, int *buttons);

// The button bits alone (for the wait until release).
int device_mouse_buttons();

// --- Clock ------------------------------------------------------------------

// Calendar time now (time()), or the script's fixed clock.
time_t device_time();

// Gives the processor away between two polls of an idle wait: long
// enough that a waiting program costs next to nothing, short enough that
// input still answers at once (100 polls a second).
enum { IDLE_REST_MS = 10 };
void device_idle();

// --- Device script ------------------------------------------------------------

// Reads a device script from text (lines as above).  Returns the number of
// commands read, or -1 for a line that cannot be parsed (nothing is then
// active).  The script becomes the device source at once.
int start_device_script_text(const char *text);

// The same from a file.  -1 when it cannot be read or parsed.
int start_device_script(const char *path);

// Why the last script was refused: the line's number, what is wrong and
// the word it gave ("line 3: unknown key name \"Delete\""), or why its
// file could not be opened.  Empty after a script that was read.
const char *device_script_error();

// Back to the library's devices.
void stop_device_script();

// 1 while a device script is the source.
int device_script_active();

// Cell size for click-cell commands (the input wait keeps it current).
void set_device_cell_size(int w, int h);

// Key value (as device_read_key gives) of a key NAME in the script syntax,
// or -1 for an unknown name.
int script_key_value(const char *name);

#endif
