// Zones and the hit map.
//
// Every clickable area is a zone: a rectangle of character cells with a
// caption colour, a highlight colour and the key code a click on it
// gives.  hit_map holds the zone number under each cell (-1 none), so the
// input wait turns a click into a key code with one look-up.
#ifndef KORVELIN_SCREEN_ZONES_H
#define KORVELIN_SCREEN_ZONES_H

enum {
    ZONE_COUNT = 89,
    HIT_MAP_ROWS = 32,
    HIT_MAP_COLS = 80,
    BUTTON_LABEL_COUNT = 32,
    BUTTON_LABEL_SIZE = 16,
    PAGE_BUTTON_COUNT = 10,     // side (zones 20..29) and bottom (30..39)
    VIEW_BUTTON_LABEL_COUNT = 25
};

// Zone numbers by role.
enum {
    ZONE_FIRST_ROW = 0,         // 0..19 the settings rows of a page
    ZONE_LAST_ROW = 19,
    ZONE_FIRST_SIDE = 20,       // 20..29 side column buttons
    ZONE_ESC_BUTTON = 29,
    ZONE_FIRST_BOTTOM = 30,     // 30..39 bottom bar (F1..F10 positions)
    ZONE_FIRST_TAB = 40,        // 40..48 menu tabs FILE..OPTIONS
    ZONE_QUIT_TAB = 49,         // QUIT tab and the title bar's close box
    ZONE_YES = 50,              // dialog OKay / YES
    ZONE_NO = 51,               // dialog NO
    ZONE_FIRST_HELP_LINK = 52,  // 52..54 help links
    ZONE_FIRST_VIEW = 56,       // 56..88 telescope skin buttons (element + 49)
    ZONE_LAST_VIEW = 88
};

struct ZONE {
    int col, row;        // top-left cell
    int width, height;   // cells
    int colour;          // caption slot, normal state
    int colour_hi;       // caption slot, highlighted or pressed
    int key;             // key code of a click
};

extern ZONE zones[ZONE_COUNT];
extern int hit_map[HIT_MAP_ROWS][HIT_MAP_COLS];
extern char button_labels[BUTTON_LABEL_COUNT][BUTTON_LABEL_SIZE];
extern int label_keys[BUTTON_LABEL_COUNT];
extern const int page_side_labels[10][PAGE_BUTTON_COUNT];
extern const int page_bottom_labels[10][PAGE_BUTTON_COUNT];
extern const char *const view_button_labels[VIEW_BUTTON_LABEL_COUNT];

// Where the settings rows' labels and help texts come from: page 0..8,
// row 0..19, which 0 the row label, 1 the help text.  The settings field
// table (settings_field_text) by default; tests may point it elsewhere,
// no_settings_row_text gives "" for every row.
typedef const char *(*ROW_TEXT_SOURCE)(int page, int row, int which);
extern ROW_TEXT_SOURCE settings_row_text;
const char *no_settings_row_text(int page, int row, int which);

// Every hit-map cell := -1.
void clear_hit_map();

// Puts the zone table (keys, columns) back to its built-in values and
// clears the hit map (tests).
void reset_zones();

// Writes zone z into hit-map cells of its rectangle (clipped to the map).
void mark_zone_cells(int z, int value);

// Zone under cell (column, row), -1 outside the map or none.
int zone_at_cell(int column, int row);

// Writes the labelled settings rows, side and bottom buttons of page
// (below 0 or above 9: the chart, page 9) into the hit map, the buttons
// taking their labels' keys.  Clears nothing and leaves current_page as
// it is.  Returns 0.
int register_page_zones(int page);

// Draws settings row, side, bottom or view zone z of page as a button in
// state 0 normal, 1 highlighted, 2 pressed.  An empty caption draws
// nothing.  Returns 0.
int draw_zone_button(int page, int zone, int state);

// Text-only settings row: its help text in the zone's colour.  Returns 0.
int draw_zone_text(int page, int row);

// Zone z as a button with the given caption (no inset), then z into the
// hit map.  An empty or null caption does nothing.  Returns 0.
int draw_caption_button(int zone, int state, const char *caption);

// The page's side and bottom buttons; zone hz in state hs, others 0.
int draw_page_buttons(int page, int hz, int hs);

// mode 1: z into the zone's cells; 0 or negative: -1; above 1: mode
// itself.  Returns the zone's key (-1 for z outside the table).
int register_zone(int z, int mode);

// Page 9: zones 64..72 registered with mode 1.  Returns 0.
int register_view_zones(int page);

// Zone rectangle from pixels (divided by the cell size) and back.  Both
// return the zone's colour (-1 for z outside the table).
int set_zone_pixel_rect(int z, int x, int y, int w, int h);
int get_zone_pixel_rect(int z, int *x, int *y, int *w, int *h);

#endif
