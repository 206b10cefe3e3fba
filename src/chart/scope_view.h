// The telescope view: the magnified, skinned panel inside the sky chart.
//
// Drawn into the chart bitmap on every chart pass while the telescope view
// is on (set_toggles[ST_TELESCOPE_VIEW]), at the left edge of the chart or,
// with the right/left shift button (skin element 24) in state 2, at its
// right edge.  The panel is always centred on the chart centre; it spans 4
// degrees of its height at zoom 0, and each of the 12 zoom steps multiplies
// the scale by 1.4142136.  It shows the stars (as sprites, pixel images or
// dots), the minor planets, the Sun, the anti-Sun point and the Moon, the
// crosshair, the CCD frame of the current camera and a circle of the
// appulse distance; around it the skin shows the position of the crosshair,
// the magnification, the field and the buttons.
//
// Panel pixels: north up and east to the left unless mirrored; a sky
// position's pixel truncates toward zero and counts as on the panel only
// strictly inside it.
#ifndef KORVELIN_CHART_SCOPE_VIEW_H
#define KORVELIN_CHART_SCOPE_VIEW_H

#include "chart/star_catalogue.h"

struct BITMAP;  // Allegro's

enum { MAX_SCOPE_ZOOM = 12 };

// Each zoom step multiplies the scale by this (as written).
constexpr double SCOPE_ZOOM_FACTOR = 1.4142136;

// Skin elements the view uses.
enum {
    SCOPE_SKIN_FACE = 0,        // the panel's face
    SCOPE_SKIN_MASK = 1,        // its place is the picture area
    SCOPE_BUTTON_NORTH = 8,
    SCOPE_BUTTON_WEST = 9,
    SCOPE_BUTTON_ON_OFF = 10,
    SCOPE_BUTTON_STAR_LABELS = 15,
    SCOPE_BUTTON_PLANET_NAMES = 16,
    SCOPE_BUTTON_PLANETS = 17,
    SCOPE_BUTTON_ZOOM_IN = 18,
    SCOPE_BUTTON_ZOOM_OUT = 19,
    SCOPE_BUTTON_TRACKS = 20,
    SCOPE_BUTTON_CROSSHAIR = 21,
    SCOPE_BUTTON_CCD = 22,
    SCOPE_BUTTON_APPULSE = 23,
    SCOPE_BUTTON_SIDE = 24,
    SCOPE_BUTTON_COLOUR = 31
};

// A toggling button is on in this state and off in SCOPE_BUTTON_OFF.
enum { SCOPE_BUTTON_OFF = 1, SCOPE_BUTTON_ON = 2 };

// Colour slots of the view's marks.
enum {
    SCOPE_SLOT_APPULSE = 1, SCOPE_SLOT_CROSSHAIR = 2, SCOPE_SLOT_CCD = 4,
    SCOPE_SLOT_ANTI_SUN = 8, SCOPE_SLOT_SUN = 10, SCOPE_SLOT_MOON = 15
};

extern int scope_skin_x, scope_skin_y;     // skin origin in chart_bitmap
extern BITMAP *scope_bitmap;               // sub-bitmap of chart_bitmap over the panel
extern int scope_panel_w, scope_panel_h;   // size of skin element 1
extern int scope_centre_x, scope_centre_y; // projection centre, half the panel
extern int scope_cross_x, scope_cross_y;   // crosshair, half the panel
extern int scope_zoom;                     // 0..MAX_SCOPE_ZOOM
extern double scope_ppd;                   // panel pixels per degree
extern int scope_px_per_circle;            // trunc(360 scope_ppd): x wraps by it
extern double scope_px_per_rad;            // pixels per radian
extern int scope_north_flip, scope_west_flip;  // 1: mirrored top to bottom / left to right
extern int scope_point_x, scope_point_y;   // pixel of the last radec_to_scope_pixel
extern int visible_scope_cells[SKY_CELLS]; // 99 for a cell the panel may show

// Applies the key code of the chart pass (0 on a pass without a key),
// places the panel and draws the whole view into the chart bitmap.
// Returns 0.  The sky chart calls it on every pass while the telescope
// view is enabled.  Keys (case-sensitive): R side, 2 star image source,
// 3 / 4 zoom out / in, 5 star labels, 6 planet names, A planets, D
// tracks, Z crosshair, C CCD frame, F appulse circle, N / W mirror, O
// colour state.
int run_scope_view(int key);

// Makes the panel's sub-bitmap of chart_bitmap for the skin origin
// (x, y): the place of skin element 1 shifted by the origin, with the
// panel size and centre.  A mask of no size, or a chart without bitmap,
// leaves no panel (scope_bitmap null, size 0).  Returns 0, or -1 when no
// panel could be made.
int make_scope_panel(int x, int y);

// Loads the telescope skin named in set_strings[SS_SKIN] for the run's colour
// depth, makes the telescope panel's sub-bitmap of chart_bitmap for the
// skin at the left edge (origin (0, 0)) and hit-tests the skin's buttons
// at the chart's screen position.  Returns 0.
int load_telescope_skin();

// The chart's set-up with its telescope view: reset_scope_view (the
// panel is a part of the chart bitmap about to be replaced), init_chart,
// then load_telescope_skin.  Returns 0, or -1 when init_chart failed
// (then no skin is loaded).
int init_chart_and_scope();

// Sets the shared projection centre from the chart centre and the
// telescope scales for zoom step z (held to 0..12).  Returns 0.
int set_scope_zoom(int zoom);

// Fills visible_scope_cells for the chart centre and the panel; returns
// the number of cells marked.
int mark_visible_scope_cells();

// The panel pixel of a position (hours, degrees) into scope_point_x /
// scope_point_y.  Returns 1 when 0 < x < w and 0 < y < h, else 0.
int radec_to_scope_pixel(double ra_hours, double dec_deg);

// The position under panel pixel (x, y), radians (RA in [0, 2 pi]).
// Returns 0.
int scope_pixel_to_radec(int x, int y, double *ra_rad, double *dec_rad);

// The stars of the visible cells (every level-1 star for a catalogue
// without a cell index), and one range of store stars.  Both return 0.
int draw_scope_stars();
int draw_scope_star_range(int first, int count);

// The star pixel image of (row, mag_class) blended into scope_bitmap with
// its top-left corner at (x, y) (blend_star_pixels, chart/star_images).
// Returns 1 when the images are on and row is 0..7 and mag_class 0..19,
// else 0 without drawing.
int draw_star_pixels(int x, int y, int row, int mag_class);

// The minor planets in the panel (through the chart's planet marks, with
// the panel's scales and the names and tracks buttons).  Returns how
// many were drawn.
int draw_planets_in_scope();

// Half sizes of the CCD frame (pixels) for the current camera's field
// (set_doubles[SD_CCD_FOV_H] and [SD_CCD_FOV_V], arcminutes) at the current
// scale.  Returns 0.
int scope_ccd_half_size(int *half_w, int *half_h);

// Radius (pixels) of the appulse circle: trunc(scope_ppd x
// set_doubles[SD_APPULSE_DISTANCE]).
int scope_appulse_radius();

// The magnification of the field: trunc(40 / field in degrees).
int scope_magnification();

// Copies scope_bitmap to the drawing target at the skin origin.
// Nothing in the program calls it.  Returns 0.
int blit_scope();

// The telescope settings mask in set_ints[20]: 128 CCD frame, 256
// appulse circle, 1, 2, 16, 4, 64 for buttons 15, 16, 17, 20, 21 above
// state 1.  Returns it.  Nothing in the program calls it.
int get_scope_button_mask();

// Puts buttons 22, 23 (from their toggles) and 15, 16, 17, 20, 21 (from
// their bits in set_ints[20]) into state 2; never turns one off.
// Returns set_ints[20].  Nothing in the program calls it.
int set_scope_buttons_from_mask();

// The star within 4 pixels of the crosshair (the first of level 1, else
// the last of levels 2, 3 and 4 in turn among visible_scope_cells), or
// the Sun, written in text row 26 as the chart's star identification
// writes it.  Returns the star's index, or -1.  Nothing in the program
// calls it.
int identify_star_at_scope_cursor();

// The minor planet within 4 pixels of the crosshair on both axes (the
// lowest such slot; slots without a level are passed over), written in
// text row 27 as the chart's identification writes it, from x 3, over
// the whole row cleared.  Returns its slot, or -1 (the line "   Planet
// not found.").  Nothing in the program calls it.
int identify_planet_at_scope_cursor();

// Back to the state at program start: no panel, zoom 0, no flips, the
// crosshair at (100, 100) (tests).
void reset_scope_view();

#endif
