// Skinned widgets with their bevel fall-backs.
//
// Panel borders are nine-slice boxes cut from the skin's WINDOW BORDER
// (masked) or LARGE BUTTON (unmasked) element; the title background, the
// menu-tab buttons and the list flags come from the skin's GUI TITLE,
// Heading and FLAG blank pictures when the skin was read from files.
// The title and button pictures are scaled once per skin load into
// widget_bitmaps, so drawing one is a plain copy.  Every widget has a
// bevel fall-back, painted with colour slots, for a skin that lacks the
// element (and, for the title, buttons and flags, for the built-in skin).
// The four bevel painters are also the brushes of the built-in skin.
#ifndef KORVELIN_SCREEN_SKIN_WIDGETS_H
#define KORVELIN_SCREEN_SKIN_WIDGETS_H

struct BITMAP;  // Allegro's

#include "screen/skin/skin.h"

enum { WIDGET_MAX_CELLS = 13, WIDGET_BITMAP_COUNT = WIDGET_MAX_CELLS + 1 };

// Entry 0: the title bitmap, 80 cells by one (both members the same);
// entry k (1..13): the normal and the pressed button of k cells by one.
struct WIDGET_BITMAP_PAIR {
    BITMAP *normal;
    BITMAP *pressed;
};
extern WIDGET_BITMAP_PAIR widget_bitmaps[WIDGET_BITMAP_COUNT];

// The library's filled rectangle, corners inclusive.  Returns 0.
int fill_bitmap_rect(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour);

// Bevel painters (colour slots): fill, then top, left, bottom, right.
//  sunken frame: fill 4 over all; top/left 7, bottom/right 15
//  raised face:  fill 8 inside;   top/left 15, bottom/right 7
//  raised button: as the face with fill 30; pressed button: edges swapped
int draw_sunken_frame(BITMAP *bmp, int x, int y, int w, int h);
int draw_raised_face(BITMAP *bmp, int x, int y, int w, int h);
int draw_raised_button(BITMAP *bmp, int x, int y, int w, int h);
int draw_pressed_button(BITMAP *bmp, int x, int y, int w, int h);

// Panel border (masked: element 47 with the mask colour transparent,
// frame = state, lowered to the last frame) or unmasked box (element 46):
// 3 x 3 tiles of a third of the element's size, the right column and the
// bottom row laid last, so the box covers x .. x + w - 2 and y .. y + h - 2.
// Returns skin_from_file when drawn from the skin; paints the raised face
// (masked) or the raised button and returns 0 when the element has no
// frames or tiles of a pixel or less.
int draw_skinned_box(BITMAP *bmp, int x, int y, int w, int h, int masked, int state);

// Rebuilds widget_bitmaps for the cell size: from the skin's pictures
// (smoothly stretched) when skin_from_file, else bevel buttons.  Returns 0.
int build_widget_bitmaps();

// Destroys widget_bitmaps.
void free_widget_bitmaps();

// Title background: a copy of the title bitmap, 1; 0 for the
// raised-button fall-back (built-in skin, or no GUI TITLE).
int draw_title_background(BITMAP *bmp, int x, int y, int w, int h);

// Menu tab: a copy of the button pair of (w + 4) / cell_w + 1 cells (at
// most 13), 1; 0 for the pressed or raised fall-back.
int draw_skinned_button(BITMAP *bmp, int x, int y, int w, int h, int pressed);

// List flag: element 45's frame `state` (lowered to the last) stretched
// into the box, 1; 0 for the pressed (state != 0) or raised fall-back.
int draw_skinned_flag(BITMAP *bmp, int x, int y, int w, int h, int state);

#endif
