// The built-in skin: 60 element rows and a 530 x 372 bitmap painted from
// them, installed whenever a skin load falls back.
//
// The bitmap: the telescope face at (0, 0), 270 x 350, with the GUI
// TITLE strip below it; the window border's four frames, the two flags
// and the large button in the column from x = 270; every button's four
// frames one below the other in bands from x = 300.  The picture area
// (element 1's place) is the mask colour, so that the telescope picture
// shows through the mask.  A button shows state 0 raised with a grey
// caption, state 1 raised with a blue one, state 2 pressed in red and
// state 3 pressed in the hot-letter colour.
#ifndef KORVELIN_SCREEN_SKIN_DEFAULT_SKIN_H
#define KORVELIN_SCREEN_SKIN_DEFAULT_SKIN_H

struct BITMAP;  // Allegro's

#include "screen/skin/skin.h"

enum {
    DEFAULT_SKIN_W = 530,
    DEFAULT_SKIN_H = 372,
    SKIN_FIRST_CAPTION = 7,      // captions of elements 7..49
    SKIN_CAPTION_COUNT = 43
};

// Row i carries index i.
extern const SKIN_ROW default_skin[SKIN_ELEMENT_COUNT];
extern const char *const skin_captions[SKIN_CAPTION_COUNT];

// File the built-in skin is saved to: "defskin.bmp" above 8 bits per
// pixel, "defskin8.bmp" at 8 bits (current directory).
const char *default_skin_file_name(int depth);

// The box in which the skin's writers report a file they could not write
// ("Error writing file: %s" with the file's name): show_error, or a
// test's recorder.
extern int (*skin_write_error_box)(const char *text);

// Shows "Error writing file: %s" of name in skin_write_error_box.
// Returns -1, the writers' failure.
int report_skin_write_error(const char *name);

// Installs the built-in table (every element's state 0, then the initial
// states and element 17 in state 2), paints a new skin_bitmap at the
// current colour depth, saves it with the current palette as
// default_skin_file_name(depth) (a failed save is reported by
// report_skin_write_error and changes nothing else) and sets
// skin_from_file = 0, skin_depth = depth.  A table row whose index
// differs from its position ends the program: "Error in default skin %d".
// Returns 0.
int build_default_skin(int depth);

// Paints the built-in skin from the current element table onto bmp
// (at least 530 x 372): background slot 13, the face, the displays, the
// mask-coloured picture area, the buttons' places and frames with their
// captions in the current font.  Returns 0.
int paint_default_skin(BITMAP *bmp);

#endif
