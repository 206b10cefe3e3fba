// The character-cell text screen: cell size, the drawing target, fonts
// by number and the small drawing primitives.
//
// The interface is laid out in character cells; cell_w x cell_h follows
// the screen width.  Every primitive draws on draw_target: the screen, or
// in back-buffer mode the back buffer the input wait copies to the screen.
#ifndef KORVELIN_SCREEN_TEXT_SCREEN_H
#define KORVELIN_SCREEN_TEXT_SCREEN_H

// Allegro's types.
struct BITMAP;
struct DATAFILE;
struct FONT;

enum {
    FONT_NUMBER_COUNT = 15,  // font numbers 0..14 pick datafile entries
    NORMAL_FONT = 4,         // normal text
    EDITOR_FONT = 3,         // field editors (6 pixels a character)
    DIALOG_FONT = 5,         // message boxes and questions
    TAB_FONT = 7,            // menu tabs and help titles
    SPLASH_FONT = 0          // lower lines of the splash screen
};

extern int cell_w;               // 8 before the first set_cell_size
extern int cell_h;               // 18 before the first set_cell_size
extern BITMAP *draw_target;      // screen, or back_buffer with option b
extern DATAFILE *font_datafile;  // devu.dat, see fonts.h
extern FONT *system_font;        // the library's built-in font
extern FONT *selected_font;      // the datafile font of the last select_font
extern int current_font_no;      // number given to the last select_font
extern int normal_font_no;       // 4

// Datafile entry of font number n (14 and above give entry 1; a negative
// n gives -1).
int font_entry_of(int n);

// cell_w, cell_h from the screen width: 8x16, above 700 10x20, above 1000
// 12x24, above 1200 16x32.  Returns 0.
int set_cell_size(int width);

// draw_target := screen (or back_buffer), cell size from width.  Return
// the number of text rows, SCREEN_H / cell_h.
int draw_to_screen(int width);
int draw_to_back_buffer(int width);

int col_to_x(int column);   // column * cell_w
int row_to_y(int row);      // row * cell_h

// n < 0: returns 0 and changes nothing.  Otherwise selected_font := the
// font of entry font_entry_of(n), made current, current_font_no := n;
// returns n.  Without a loaded font datafile (or when the entry is not a
// font) the system font is used instead.
int select_font(int n);

// The datafile font of font number n, without selecting it; nullptr when
// n is negative or the datafile holds no font there.
FONT *numbered_font(int n);

// k above 1 makes selected_font the library's current font, otherwise
// system_font.
void use_font(int k);

// Text at (x, y) on draw_target in the current font, colour packed,
// background transparent.  A null text draws nothing.  In every display
// state a colour that would not stand apart from the ground beneath the
// text gives way to the nearest of its hue that does, else to white or
// black (legible_ink_on in screen/colours).  Returns 0.
int draw_text(int x, int y, int colour, const char *text);

// draw_text on bmp.
int draw_text_on(BITMAP *bmp, int x, int y, int colour, const char *text);

// Filled rectangle, both corners included, packed colour.  Returns 0.
int fill_box(int x1, int y1, int x2, int y2, int colour);

// Where a text of the current font stands that is meant to lie dy pixels
// below the top of cell row `row`: that y, raised as far as needed for the
// text to end within the row (never above the row's top).
int text_top_in_row(int row, int dy);

// The last pixel row of a text of the current font drawn at y.
int text_bottom(int y);

// The right edge (last pixel column) of a box from x1 that reaches at
// least to x2 and holds text drawn at text_x in the current font.
int text_box_right(int x1, int x2, int text_x, const char *text);

// Shortens text in place until it is at most width pixels wide in the
// current font, keeping its start.  Returns its new length.
int cut_text_to_width(char *text, int width);

// 3-D boxes of w x h at (x, y) in colour slots: sunken (fill 18, top and
// left 7, bottom and right 15), raised (inner fill 30, top and left 15,
// bottom and right 7), pressed (as raised, edges swapped).  Return 0.
int draw_sunken_box(int x, int y, int w, int h);
int draw_raised_box(int x, int y, int w, int h);
int draw_pressed_box(int x, int y, int w, int h);

// Kept for completeness: text_foreground / text_background := palette
// colours of attribute mod 16 and attribute / 16.  Nothing reads them.
extern int text_foreground;
extern int text_background;
void set_text_attribute(int attribute);

#endif
