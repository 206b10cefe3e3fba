// The telescope skin: one bitmap and a table of 60 elements.
//
// Each element says where on the telescope panel it sits (its place,
// relative to the skin origin), where a click on it counts (its click
// rectangle) and where its pictures lie in the skin bitmap: frame k of an
// element is the w x h rectangle at (src_x, src_y + k * h).  A negative
// state hides an element (neither drawn nor hit).  The element table is
// filled from a skin's files or from the built-in skin
// (screen/skin/skin_files.h, screen/skin/default_skin.h).
#ifndef KORVELIN_SCREEN_SKIN_SKIN_H
#define KORVELIN_SCREEN_SKIN_SKIN_H

// Allegro's types.
struct BITMAP;
struct RGB;

// Element numbers.
enum SKIN_ELEMENT_ID {
    SKIN_TELESCOPE_SKIN = 0,     // face of the panel; its w x h bound the clickable area
    SKIN_TELESCOPE_MASK = 1,     // place: the picture area; frame 0 laid over the picture
    SKIN_EYEPIECE_MAG = 2,       // text displays
    SKIN_FIELD_OF_VIEW = 3,
    SKIN_RA_COORD = 4,
    SKIN_DEC_COORD = 5,
    SKIN_INFO_DISPLAY = 6,
    SKIN_CHANGE_SKIN = 7,        // buttons 7..36 (zone = element + 49)
    SKIN_NORTH_ORIENTATION = 8,
    SKIN_EAST_WEST_ORIENTATION = 9,
    SKIN_ON_OFF_SWITCH = 10,
    SKIN_PAUSE_SLEW = 11,
    SKIN_TRACKER = 12,
    SKIN_INCH = 13,
    SKIN_JOG = 14,
    SKIN_STAR_IDENTIFY = 15,
    SKIN_ASTEROID_NAMES = 16,
    SKIN_ASTEROID_PLOT = 17,
    SKIN_ZOOM_IN = 18,
    SKIN_ZOOM_OUT = 19,
    SKIN_DAILY_MOVEMENT = 20,
    SKIN_CURSOR = 21,
    SKIN_CCD_FRAME = 22,
    SKIN_APPULSE_SPAN = 23,
    SKIN_SIDE_SHIFT = 24,
    SKIN_MAXIMIZE = 25,
    SKIN_UP_SLEW = 26,
    SKIN_DOWN_SLEW = 27,
    SKIN_LEFT_SLEW = 28,
    SKIN_RIGHT_SLEW = 29,
    SKIN_SLEW_ENABLE = 30,
    SKIN_COLOUR_SELECT = 31,
    SKIN_LEFT_JOG = 32,
    SKIN_LEFT_INCH = 33,
    SKIN_RIGHT_INCH = 34,
    SKIN_RIGHT_JOG = 35,
    SKIN_GRID_DISPLAY = 36,
    SKIN_NO_DISPLAY_FIRST = 37,  // 37..39: click rectangles only, never drawn
    SKIN_NO_DISPLAY_LAST = 39,
    SKIN_FONT = 40,              // glyph grid of the skin font
    SKIN_GUI_TITLE = 41,         // source picture of the title bar
    SKIN_GUI_BUTTON = 42,
    SKIN_HEADING = 43,           // menu-tab buttons: frame 0 normal, 1 pressed
    SKIN_FLAG_TICKED = 44,
    SKIN_FLAG_BLANK = 45,        // list flags, frame = flag state
    SKIN_LARGE_BUTTON = 46,      // nine-slice source of unmasked boxes
    SKIN_WINDOW_BORDER = 47,     // nine-slice source of panel borders, frame = panel
    SKIN_ELEMENT_COUNT = 60,

    SKIN_FIRST_BUTTON = 7,
    SKIN_LAST_BUTTON = 36,
    SKIN_LAST_HIT = 39,          // the hit test looks at 7..39
    SKIN_ZONE_OFFSET = 49,       // zone number = element + 49
    SKIN_HIT_NO_BUTTON = 90,     // inside the skin, on no button
    SKIN_NAME_COUNT = 62,
    SKIN_LINE_SIZE = 200,        // a description line holds at most 199 characters
    SKIN_MIN_LINE = 47,          // shorter lines are comments
    SKIN_ROW_VALUES = 14,
    // Every value of a description row lies within -SKIN_VALUE_LIMIT ..
    // SKIN_VALUE_LIMIT (a row with another value is skipped), so no sum
    // or product of places, states and sizes can overflow.
    SKIN_VALUE_LIMIT = 32767
};

// One element of the current skin.
struct SKIN_ELEMENT {
    int state;                          // frame shown; negative: hidden
    int x, y, w, h;                     // place, from the skin origin; h is also the frame step
    int hit_x, hit_y, hit_w, hit_h;     // click rectangle, from the skin origin
    int src_x, src_y;                   // frame 0 in the skin bitmap
    int src_w, src_h;                   // frame size of the built-in painting and the export
    int nstates;                        // frames; 0 marks the element absent for the widgets
};

// A row of a description file or of the built-in table: the element
// number, then the 13 layout fields (x .. nstates) in the order above.
struct SKIN_ROW {
    int index;
    int x, y, w, h;
    int hit_x, hit_y, hit_w, hit_h;
    int src_x, src_y;
    int src_w, src_h;
    int nstates;
};

extern SKIN_ELEMENT skin_elements[SKIN_ELEMENT_COUNT];
extern BITMAP *skin_bitmap;              // all frames; replaced by every load
extern int skin_bitmap_serial;           // counts the replacements of skin_bitmap
extern RGB skin_palette[256];            // read with the bitmap; never set as the display palette
extern int skin_from_file;               // 1 while a skin read from files is in use
extern int skin_depth;                   // depth the built-in skin was last built for (8 at start)
extern int skin_screen_x, skin_screen_y; // screen position of the skin origin (hit test)
extern char skin_line[SKIN_LINE_SIZE];   // the description reader's line; then its result text
extern const char *const skin_element_names[SKIN_NAME_COUNT];  // names in the export

// --- The element table -----------------------------------------------------

// Applies one description row (its index and values read), as the
// reader does.  Returns 1 when an element took it, 0 when it was skipped
// (index outside 0..59, a value outside +-SKIN_VALUE_LIMIT).
int apply_skin_row(const SKIN_ROW &row);

// Elements 8..10 and 15..24 get state 1 where their nstates > 0.  Returns 0.
int set_initial_skin_states();

// --- Geometry, hit test and states -----------------------------------------

// (x, y): skin origin inside `bmp`, the bitmap the telescope view draws
// into; (screen_dx, screen_dy): that bitmap's position on the screen.
// Sets skin_screen_x / skin_screen_y for the hit test.  Returns 0.
int set_skin_origin(BITMAP *bmp, int x, int y, int screen_dx, int screen_dy);

// Skin hit test of screen pixel (x, y): -1 outside element 0's w x h at
// the skin's screen origin; element + 49 (56..88) for the first element
// 7..39 whose click rectangle holds the point (right and bottom edges
// excluded) and whose state is not negative; 90 otherwise.
int hit_test_skin(int x, int y);

// The state of element e (0 for a number outside 0..59).
int get_skin_state(int e);

// Stores state for elements 7..59 and returns 0; -1 (nothing stored) for
// any other element.
int set_skin_state(int e, int state);

// Elements 7..36: state + 1, back to 0 when that reaches nstates (also
// from a state at or above nstates); returns the new state.  Other
// elements: returns the state unchanged.
int cycle_skin_state(int e);

// Element 0's w; (mx, my) = (x, y) + element 1's place, (mw, mh) its size.
int get_telescope_mask_rect(int x, int y, int *mx, int *my, int *mw, int *mh);

// Elements 7..36: a state above 1 becomes 1, otherwise 2 when nstates > 2.
// Returns the state.
int toggle_skin_state_1_2(int e);

// Elements 7..36: a state other than 2 becomes 2, otherwise 3 when
// nstates > 3.  Returns the state.
int toggle_skin_state_2_3(int e);

// The element as a row (index e), for the writers.
SKIN_ROW skin_row_of(int e);

#endif
