// The fixed frame of the screen: title bar (row 0), colour strip, menu
// bar (row 2) with its ten tabs, and the splash screen.
#ifndef KORVELIN_SCREEN_FRAME_H
#define KORVELIN_SCREEN_FRAME_H

struct BITMAP;  // Allegro's

enum {
    MENU_TAB_COUNT = 10,
    MENU_ROW = 2,
    TITLE_TEXT_SIZE = 60,
    SPLASH_LINE_SIZE = 80
};

struct MENU_TAB {
    int column;                 // left cell column
    int width;                  // cells, for the hit map
    unsigned char colour;       // slot of the name
    unsigned char hot_colour;   // slot of the hot letter
    char hot_letter;            // drawn again over the name's first letter
    const char *name;
};

extern const MENU_TAB menu_tabs[MENU_TAB_COUNT];
extern int menu_row;
extern char title_text[TITLE_TEXT_SIZE];  // banner, two blanks, copyright
extern int title_text_colour;             // packing of (250, 100, 100)
extern BITMAP *logo_bitmap;               // nothing sets one

// The splash screen's line under the copyright (the start-up sequence
// puts the screen mode there); a buffer of its own, so that no list page
// and no export ever sees it.
extern char splash_line[SPLASH_LINE_SIZE];

// The program's banner and copyright lines.
extern const char *const banner_line;
extern const char *const copyright_line;

// title_text := "%s  %s" of banner and copyright, title_text_colour packed
// for the current depth (called by init_panels).  Returns 0.
int prepare_title_text();

// Title background, title text, close box (zone 49 on cells 77 and 78 of
// row 0).  Leaves the system font current.  Returns 0.
int draw_title_bar();

// The ten tabs, the one of page (0..8) pressed.  For no page (-1) or the
// chart (9) zones 31..36 get the keys 316..321.  Leaves current_page as
// it is: the caller makes page current first.  Returns 0.
int draw_menu_bar(int page);

// Title bar, menu bar for no page, the strip of the 257 colour slots.
int draw_main_frame();


// Banner, copyright, splash_line and "Press a key to continue." over
// the screen's middle, then waits for one input (pointer drawn while it
// waits when a mouse is installed).  Returns 0.
int show_splash_screen();

#endif
