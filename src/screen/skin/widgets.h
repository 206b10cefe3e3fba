// Skinned widgets with their bevel fall-backs.
//
// Panel borders, the title background, menu-tab buttons and list flags
// are drawn from the skin when one is loaded; until the skin module
// exists (skin_from_file stays 0 and there is no skin bitmap) every
// widget paints its bevel fall-back.  The four bevel painters are also
// the brushes the built-in skin will be painted with.
#ifndef KORVELIN_SCREEN_SKIN_WIDGETS_H
#define KORVELIN_SCREEN_SKIN_WIDGETS_H

#include <allegro.h>

// 1 when the skin came from files; 0 for the built-in skin.  Nothing sets
// it yet.
extern int skin_from_file;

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

// Skin hook: draws a widget from the skin and returns nonzero when it
// did, 0 when the caller is to paint its bevel fall-back.  Does nothing
// and returns 0 until skins exist.  state: a panel box's panel number (its
// masked flag in bit 8), a button's pressed flag, a flag's state.
enum { SKIN_WIDGET_BOX, SKIN_WIDGET_TITLE, SKIN_WIDGET_BUTTON, SKIN_WIDGET_FLAG };
int draw_widget_from_skin(int widget, BITMAP *bmp, int x, int y, int w, int h, int state);

// Panel border: from the skin, or the raised face (masked) or the raised
// button (not masked).  Returns what the skin hook returned, 0 for the
// fall-back.
int draw_skinned_box(BITMAP *bmp, int x, int y, int w, int h, int masked, int state);

// Title background: 1 from the skin, 0 for the raised-button fall-back.
int draw_title_background(BITMAP *bmp, int x, int y, int w, int h);

// Menu tab: 1 from the skin, 0 for the pressed or raised fall-back.
int draw_skinned_button(BITMAP *bmp, int x, int y, int w, int h, int pressed);

// List flag: 1 from the skin, 0 for the pressed (state != 0) or raised
// fall-back.
int draw_skinned_flag(BITMAP *bmp, int x, int y, int w, int h, int state);

// Telescope skin hit test for the input wait: 56..88 a skin button's
// zone, 90 another point of the skin, -1 outside.  -1 until skins exist.
int hit_test_skin(int x, int y);

#endif
