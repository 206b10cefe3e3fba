// Colour table and palettes.
//
// Interface drawing names its colours by slot: colour_table[slot] is the
// packed pixel value of that slot for the current colour depth.  Slots 0
// to 255 follow the entries of the program's own palette; slot 256 is the
// mask colour (the pixel value masked copies skip).  Colours that are not
// slots (stars, star images, title and splash texts, status lines) are
// packed by their users straight from red, green and blue.
#ifndef KORVELIN_SCREEN_COLOURS_H
#define KORVELIN_SCREEN_COLOURS_H

// Allegro's types.
struct BITMAP;
struct RGB;

enum {
    COLOUR_SLOT_COUNT = 257,
    MASK_SLOT = 256
};

// Slots with a fixed role (default colour in brackets).
enum {
    SLOT_BLACK = 0,          // panel text; background of info and status lines
    SLOT_CAPTION = 1,        // zone captions, the clock, the debug line [blue]
    SLOT_HOT_LETTER = 2,     // menu tabs' hot letters, chart status text [red]
    SLOT_CURSOR = 4,         // chart cursor, CCD frame [cyan]
    SLOT_DARK_EDGE = 7,      // dark edges of 3-D boxes [grey]
    SLOT_PANEL_FILL = 8,     // panel fill, raised faces [light grey]
    SLOT_HELP_TEXT = 9,      // help body text [bright blue]
    SLOT_HIGHLIGHT = 10,     // highlighted captions, help titles [bright red]
    SLOT_EDITOR_TEXT = 11,   // field editor text [bright cyan]
    SLOT_EDITOR_CURSOR = 12, // editor cursor, 'U' rows [bright green]
    SLOT_SKIN_BACKGROUND = 13,
    SLOT_CHART_BORDER = 14,  // chart border, identification text [yellow]
    SLOT_LIGHT_EDGE = 15,    // light edges of 3-D boxes, pointer fill [white]
    SLOT_SUNKEN_FILL = 18,   // fill of the sunken value box
    SLOT_POINTER_OUTLINE = 20,
    SLOT_LIST_BOX = 28,
    SLOT_BUTTON_FACE = 30,   // face of raised and pressed buttons
    SLOT_PLANET_LIST = 38,
    SLOT_MESSAGE_RAMP = 190, // 190..219: message, error and progress boxes
    SLOT_QUESTION_RAMP = 220,// 220..249: the question box
    SLOT_CLOCK_BOX = 250     // box behind the clock
};

// Display states of the telescope view's colour switch.
enum {
    DISPLAY_NORMAL = 0, DISPLAY_RED = 1, DISPLAY_GREY = 2, DISPLAY_INVERSE = 3,
    DISPLAY_STATE_COUNT = 4
};

extern RGB program_palette[256];  // the default palette, built once
extern RGB display_palette[256];  // the red, grey or inverted copy last set
extern int colour_table[COLOUR_SLOT_COUNT];
extern int display_state;         // DISPLAY_NORMAL .. DISPLAY_INVERSE, the state last set

// Builds program_palette, sets colour_table to the 8-bit identity (slot
// 256 := 0) and sets program_palette as the display palette.  Returns 0.
int build_default_palette();

// The four display states.  Each returns 0.
//  normal:  build_default_palette, then every slot := makecol of its entry
//           (components times 4), slot 256 := makecol(255, 0, 255).
//  red, grey, inverse: slots 0..255 from the sum s = r + g + b of each
//           entry (red 4s/3; grey v = 4s/3; inverse v = 255 - 4s/3),
//           then display_palette is set.  Slot 256 is not touched.
//           Under red, the grounds of text whose level falls in 117..183,
//           where no text reaches 3:1, move out of it: the panel fill,
//           the built-in skin's ground, the box ramps and the clock's box
//           up into 200..240, the dark edge down into 60..100.
// At 8 bits per pixel the table keeps slot i = palette entry i and only
// the displayed palette changes (see colours.cpp).
int set_normal_palette();
int set_red_palette();
int set_grey_palette();
int set_inverse_palette();

// Calls the operation of display state 0..3; other values do nothing.
// Returns 0, or -1 for a state outside 0..3.
int set_display_state(int state);

// --- Colours that are not slots, under the display state ----------------
//
// At 8 bits a pixel is an index into the palette, and the palette of a
// display state recolours everything on the screen.  Above 8 bits a pixel
// keeps the colour it was packed in, so what the chart and the telescope
// view draw from red, green and blue (stars, star images, the skin) goes
// through these, which show it as the palette would: the slots of
// colour_table already follow the state.

// (r, g, b), 0..255, as display state `state` shows it, with s = (r + g +
// b) / 4 (the entry sum of a palette colour): normal unchanged; red (4s /
// 3, 0, 0); grey (v, v, v), v = 4s / 3; inverse v = 255 - 4s / 3.
// Under red the normal colour of a text ground's entry moves as its
// entry does (set_red_palette).
void display_state_rgb(int state, int *r, int *g, int *b);

// The pixel value of the current depth that shows (r, g, b), 0..255, in
// the normal state, whatever the state now: makecol above 8 bits; at 8
// bits the nearest entry of program_palette (never 0, the mask), where
// makecol would take the nearest entry of the palette shown.  The colour
// a drawing keeps (a star's display colour) is packed with it.
int program_rgb(int r, int g, int b);

// The pixel value of the current depth that shows (r, g, b) under the
// current display state: above 8 bits the packing of display_state_rgb;
// at 8 bits the entry of program_palette nearest to (r, g, b) (never 0,
// the mask), which the palette shown recolours.
int shown_rgb(int r, int g, int b);

// A colour packed at the current depth in the normal state, as the
// current display state shows it.  Unchanged at 8 bits and in the normal
// state.
int shown_colour(int colour);

// (r, g, b), 0..255, that pixel value `pixel` of a bitmap of `depth`
// bits shows on the screen now: at 8 bits the entry of the palette shown
// (program_palette or display_palette), else its own channels.
void shown_pixel_rgb(int depth, int pixel, int *r, int *g, int *b);

// --- Legible text ---------------------------------------------------------

// The contrast every text keeps to its ground in every display state.
constexpr double LEGIBLE_CONTRAST = 3.0;

// Relative luminance (0..1) of (r, g, b), 0..255, sRGB channels
// linearised; and the contrast ratio (1..21) of two colours by it,
// (lighter + 0.05) / (darker + 0.05).
double relative_luminance(int r, int g, int b);
double contrast_ratio(int r1, int g1, int b1, int r2, int g2, int b2);

// The contrast ratio of two pixel values of a bitmap of `depth` bits as
// they show on the screen now (shown_pixel_rgb).
double shown_contrast(int depth, int pixel1, int pixel2);

// The colour to write text `ink` in over `ground` (pixel values of
// `depth` bits), in any display state: ink itself when it stands
// LEGIBLE_CONTRAST apart from the ground as shown; else the slot nearest
// to it that does among the slots of its hue (within 30 degrees; a grey
// ink among the greys), so that the text keeps its look; else the white
// or the black slot, whichever stands farther from the ground.
int legible_ink(int depth, int ink, int ground);

// legible_ink over the most common pixel of bmp's (x, y, w, h) (clipped),
// the ground of a text about to be drawn there; ink when the rectangle
// holds no pixel of bmp.
int legible_ink_on(BITMAP *bmp, int x, int y, int w, int h, int ink);

// Every pixel of bmp except its mask colour through shown_colour, in
// place.  Nothing at 8 bits or in the normal state.
void map_bitmap_to_shown(BITMAP *bmp);

// A recoloured copy of a bitmap kept for the display state and the
// version of the bitmap it was made from (a version number, since a new
// bitmap may reuse the address); version -1 when there is no copy.
struct SHOWN_COPY {
    BITMAP *copy = nullptr;
    int state = DISPLAY_NORMAL;
    int version = -1;
};

// source as the display state shows it: source itself when it is null,
// at 8 bits or in the normal state, else the copy in cache, made again
// (map_bitmap_to_shown) when the state or the version changed; source
// when no copy can be made.
BITMAP *shown_copy_of(SHOWN_COPY *cache, BITMAP *source, int version);

// Destroys the copy in cache.
void drop_shown_copy(SHOWN_COPY *cache);

// bytes: width, height, then width x height slot numbers row by row, 0
// meaning the mask colour.  A new bitmap of the current depth, or nullptr
// when bytes is null, a size is 0 or the bitmap cannot be made.
BITMAP *create_icon_bitmap(const unsigned char *bytes);

// Five 8 x 8 icons (a target and four arrows), kept in icon_bitmaps.
// Nothing in the program draws them.  Returns 0.
enum { ICON_COUNT = 5 };
extern BITMAP *icon_bitmaps[ICON_COUNT];
int create_icons();

#endif
