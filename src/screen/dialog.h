// Dialogs and message boxes: information lines, yes/no question, message
// box, error box (panel 3, each waits for one input) and the progress box
// (panel 4, no wait).  All draw in the dialog font and give back the font
// that was current.  The dialog font is DIALOG_FONT (text_screen.h), the
// panels PANEL_MESSAGE and PANEL_PROGRESS (panels.h).
#ifndef KORVELIN_SCREEN_DIALOG_H
#define KORVELIN_SCREEN_DIALOG_H

extern int progress_x;        // pixel x of the progress box's lines
extern int progress_y;        // pixel y of its next line
extern int progress_font_no;  // font current when it was opened

// Shows count lines (and "Press a key to continue." when count <= 3);
// returns the key code that ended it, unchanged.
int show_info_lines(int count, const char *const *lines);

// Asks text; returns the key upper-cased, Enter and YES give 'Y', Esc, a
// right click and NO give 'N'.
int ask_yes_no(const char *text);

// Shows text; returns the key upper-cased, Enter and OKay give 'Y'.
int show_message(const char *text);

// Shows text as an error; returns the key upper-cased, Enter and OKay 13.
int show_error(const char *text);

// Opens the progress box with count lines; returns 0 without waiting.
int open_progress_box(int count, const char *const *lines);
int add_progress_line(const char *text);
int close_progress_box();

// Splits text for a box: first := text up to its last space, second := the
// rest, when width_px + 20 exceeds panel_w_px; otherwise first := text and
// second := "".  Both bounded by size.  Returns 1 when split.
int split_dialog_text(const char *text, int width_px, int panel_w_px,
                      char *first, char *second, int size);

// Cuts text in place to at most width_px pixels in the current font: the
// longest run of characters without a space (a path) loses characters from
// its start, replaced by "...", so that the file name at its end stays;
// when even that is too wide, the text is cut at its end.  A text that
// fits is kept, and a text never grows.  Returns the new length.
int cut_path_text(char *text, int width_px);

// Upper-cases a key code of 0..255; other codes come back unchanged.
int upper_key(int key);

#endif
