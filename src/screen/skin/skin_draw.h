// Drawing the telescope panel's pieces from the skin: the face, the
// picture mask, the text displays and the buttons, each element in the
// frame of its state; text in the displays with the skin's own bitmap
// font (element 40, when it has frames) or the current font.
//
// (x, y) is always the skin origin inside the bitmap drawn into, which
// must have the skin bitmap's colour depth.  Element pictures are copied
// with the mask colour transparent.
#ifndef KORVELIN_SCREEN_SKIN_SKIN_DRAW_H
#define KORVELIN_SCREEN_SKIN_SKIN_DRAW_H

struct BITMAP;  // Allegro's

// Element e in the frame of its state: w x h from (src_x, src_y + state *
// h) to (x + its x, y + its y), whatever its nstates.  Returns 0; -1
// (nothing drawn) for e outside 0..59 or a negative state.
int draw_skin_element(BITMAP *bmp, int e, int x, int y);

// Element 1's frame 0 over the telescope picture, whatever its state.
// Returns 0.
int draw_telescope_mask(BITMAP *bmp, int x, int y);

// Glyph corner of character c in the skin font's grid (32 glyphs a row
// from element 40's (src_x, src_y), each its w x h).  Returns 0 for c in
// 32..127, else -1 (gx, gy unchanged).
int get_skin_glyph_origin(int c, int *gx, int *gy);

// Text on line `line` of display element e.  Without a skin font:
// centred in the element in the current font, 12 pixels a line, in
// readout_text_colour of the element's place.  With one: left-aligned glyph copies, glyph h + 2 pixels a
// line; a character without a glyph leaves its cell as it was.  Returns 0.
int draw_skin_text(BITMAP *bmp, int e, int x, int y, const char *text, int line);

// Element 0, the panel's face.  Returns 0.
int draw_telescope_skin(BITMAP *bmp, int x, int y);

// Elements 7..36 in increasing order.  Returns 0.
int draw_skin_buttons(BITMAP *bmp, int x, int y);

// Elements 4 and 5, then ra in element 4 and dec in element 5.  Returns 0.
int draw_coordinate_displays(BITMAP *bmp, int x, int y, const char *ra, const char *dec);

// Elements 2 and 3, then magnification in 2 and field in 3.  Returns 0.
int draw_eyepiece_displays(BITMAP *bmp, int x, int y, const char *magnification,
                           const char *field);

// Element 6, then texts[i] on line i for i < n.  Returns 0.
int draw_info_display(BITMAP *bmp, int x, int y, const char *const *texts, int n);

// The colour of a readout drawn over (x, y, w, h) of bmp, where its
// display has just been drawn: colour slot 12 in the normal display
// state; under the red, grey and inverted states, which keep only the
// brightness, slot 15 or slot 0, whichever stands farther, as shown, from
// the mean colour of that rectangle.
int readout_text_colour(BITMAP *bmp, int x, int y, int w, int h);

// The telescope's pieces (face, mask, displays, glyphs of the skin font,
// buttons) are copied from the skin as the display state shows it
// (screen/colours.h): recoloured above 8 bits, as the palette recolours
// them at 8 bits.

// The skin bitmap as the display state shows it: itself at 8 bits and in
// the normal state (and when there is none), else a copy recoloured once
// per state and skin bitmap.  The framework's widgets are drawn from it
// too.
BITMAP *shown_skin_bitmap();

// Copies w x h from (sx, sy) of the skin bitmap as shown to (dx, dy) of
// bmp, with the mask colour transparent when masked.  Nothing without a
// skin bitmap, for an empty rectangle or a bitmap of another depth.
void copy_from_skin(BITMAP *bmp, int sx, int sy, int dx, int dy, int w, int h, bool masked);

#endif
