// Shared run state: the open page and row, the list buffer and its
// geometry, the Julian Day of the sky shown, and the run options.
#ifndef KORVELIN_STATE_RUN_STATE_H
#define KORVELIN_STATE_RUN_STATE_H

struct BITMAP;  // Allegro's

enum {
    PAGE_NONE = -1,
    PAGE_FILE = 0, PAGE_LOCATION, PAGE_CATALOG, PAGE_PLANET, PAGE_EPHEMERIS,
    PAGE_SKYMAP, PAGE_TELESCOPE, PAGE_APPULSE, PAGE_OPTIONS,
    PAGE_CHART = 9,
    SETTINGS_PAGE_COUNT = 9
};

enum {
    LIST_LINE_COUNT = 64,
    LIST_TEXT_SIZE = 78,       // 77 characters and the end mark
    LIST_FONT_SET_COUNT = 8
};

struct LIST_LINE {
    char text[LIST_TEXT_SIZE];  // text[77] is always 0
    char mark;                  // 'A' current entry, 'S' selected star, 'C' camera or place
    char colour_mark;           // 'U' user object; 'Z'/'Y' alternate ephemeris batches
};
static_assert(sizeof(LIST_LINE) == 80, "a list line is 80 bytes");

struct FONT_SET {
    char name[20];  // never shown
    int font;       // font number a list drawn with this set uses
    int font2;      // nothing reads it
};

// Which list each entry of list_first_rows belongs to.  (The list types
// that run_list_page takes are numbered otherwise: shell/list_pages.h.)
enum {
    LIST_ROWS_STARS = 0, LIST_ROWS_PLACES = 1, LIST_ROWS_PLANETS = 2, LIST_ROWS_CCDS = 3,
    LIST_ROWS_EPHEMERIS = 4, LIST_ROWS_APPULSES = 5, LIST_KIND_COUNT = 6
};

// Page and row state.  current_page is set by the start-up, the main
// loop and the settings page loop; the drawing and zone code only read it.
extern int current_page;          // PAGE_NONE, 0..8 a settings page, PAGE_CHART
extern int settings_row;          // selected row of the current page, 0..19
extern int saved_page_rows[10];
extern int settings_row_count;    // selectable rows of the page last drawn
extern int row_moving;            // 1 while redrawn after the row changed
extern int help_line_row;         // cell row of the settings help line
extern int menu_keys[10];         // menu code of each page; [9] = Esc

// List buffer and geometry.
extern LIST_LINE list_lines[LIST_LINE_COUNT];
extern int list_line_keys[LIST_LINE_COUNT];  // row letter per screen line; <= 0 none
extern int list_column;           // cell column of the lettered buttons
extern int list_top_y;            // pixel y of the first list row
extern int list_line_height;      // pixel height of one list line
extern int list_first_rows[LIST_KIND_COUNT];
extern int planet_list_font_no;
extern int star_list_font_no;
extern const FONT_SET list_font_sets[LIST_FONT_SET_COUNT];

// Julian Day (UT) of the sky shown: chart, Sun, Moon, major planets.
extern double chart_jd;

// Run options, set by the program entry.
extern int colour_depth;          // 8, 15, 16, 24 or 32
extern int direct_drawing;        // 0 with option b: drawing goes to back_buffer
extern int debug_mode;            // 1 with option d
extern int mouse_installed;
extern BITMAP *back_buffer;

// Sets every list_line_keys entry to -1 (done whenever a panel opens or
// closes).
void clear_list_line_keys();

// Copies text into a list line, cut to 77 characters, and clears its marks.
void set_list_line(int line, const char *text);

// Puts all of the above back to its initial values (tests).
void reset_run_state();

#endif
