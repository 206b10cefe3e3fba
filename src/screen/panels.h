// Panels with save-under.
//
// A panel is a fixed window of the character grid.  Opening one draws its
// frame, makes its top-left pixel the text origin and takes its cells out
// of the hit map; pushing one first saves the pixels and hit-map cells
// under it, so popping it restores screen, hit map, origin and the panel
// that was open before.
#ifndef KORVELIN_SCREEN_PANELS_H
#define KORVELIN_SCREEN_PANELS_H

struct BITMAP;  // Allegro's

#include "screen/zones.h"

enum {
    PANEL_COUNT = 5,
    PANEL_ROW_BAR = 0,     // never opened; its fill colours the selected row
    PANEL_PAGE = 1,        // settings page area
    PANEL_HELP = 2,        // help window
    PANEL_MESSAGE = 3,     // message, error, information and question boxes
    PANEL_PROGRESS = 4     // progress box
};

struct PANEL {
    int row, col;          // top-left cell
    int rows, cols;        // size in cells
    int x, y, w, h;        // the same in pixels
    int colour;            // packed fill colour, taken when defined
    int text_colour;       // packed text colour, taken when defined
    int fill_slot, text_slot;  // the slots they were taken from
    int saved_x, saved_y;  // text origin before the last push
    int saved_panel;       // panel current before the last push
};

extern PANEL panels[PANEL_COUNT];
extern BITMAP *panel_bitmaps[PANEL_COUNT];
extern int hit_map_saves[PANEL_COUNT][HIT_MAP_ROWS][HIT_MAP_COLS];
extern int current_panel;          // -1 none
extern int origin_x, origin_y;     // pixel origin of the current panel
extern const char panel_pattern[64];

// Stores the rectangle and colours, makes the save-under bitmap (the old
// one of that panel is destroyed).  Returns 0, or -1 for a bad panel
// number or when the bitmap cannot be made.
int define_panel(int panel, int col, int row, int cols, int rows,
                 int text_slot, int fill_slot);

// Every panel's colour and text_colour taken again from its slots, after
// a change of the display state.
void retake_panel_colours();

// Defines panels 0..4, current_panel := -1, prepares the title bar's text
// and colour.  Returns -1 (the new current_panel).
int init_panels();

// Panels 0..2: frame, origin, its hit-map cells := -1, list-row keys
// cleared, the current page's zones registered again.  Returns 0.
int open_panel(int panel);

// Saves what lies under the panel, then opens it.  Returns the panel, or
// -1 for a number outside 0..4 or a panel without its save-under bitmap
// (then nothing changes).
int push_panel(int panel);

// Restores what push_panel saved.  A number outside 0..4 or a panel
// without its save-under bitmap does nothing.  Returns 0.
int pop_panel(int panel);

// Moves panel k to cell column col and makes it cols cells wide (its
// rows, colours and nesting stay), with a save-under bitmap of the new
// size.  Only while the panel is not pushed.  Returns 0, or -1 when the
// bitmap cannot be made (then nothing changes).
int resize_panel(int panel, int col, int cols);

// Back to the panel's own column and width (init_panels' table).
int restore_panel_size(int panel);

// Draws panel k's frame again, as opening it does, but only within the
// rectangle (x1, y1)-(x2, y2) (both corners included, cut to the panel):
// what was drawn there over the panel gives way to the panel's face.
// Returns 1 when something was drawn, else 0.
int repaint_panel_frame(int panel, int x1, int y1, int x2, int y2);

// The dithered colour ramp from slot first over the current panel shrunk
// by 4 pixels (no panel: 320 x 22 cells' height at (40, 4 cell_h)).
// Slots beyond 256 are clamped to 256.  Returns 0.
int fill_panel_background(int first_slot);

// Destroys the save-under bitmaps (tests; the program keeps them).
void free_panels();

#endif
