// Star images of the telescope view.
//
// Two optional data files beside the executable give each star a small
// picture, chosen by its spectral row (O B A F G K M N/R: 0..7, any
// other letter 0) and magnitude class (magnitude + 3, 0..15 used):
//  - starbmp.pcx, the sprite sheet: a 32 x 32 image per row and class,
//    the one of row s and class m at (32 m, 32 s), the star on its pixel
//    (15, 15).  Black (pixel value 0) is transparent.  At 8 bits per
//    pixel its values are entries of the program's palette.
//  - starpix.bin, the star pixel file (little-endian, 97,472 bytes): an
//    int32 enable word (0: pixel images off), two reserved int32s,
//    9618 STAR_PIXEL records of 10 bytes, then int32 counts[8][20] and
//    firsts[8][20] (rows outer): how many records make the image of
//    [row][class] and where its first one is.  Each record is a pixel
//    offset from the image's top-left corner and a colour, blended into
//    the panel by keeping the brighter value of each channel.
// Without the sheet the telescope draws dots; without the pixel file
// (or with its enable word 0) the pixel images are off.
#ifndef KORVELIN_CHART_STAR_IMAGES_H
#define KORVELIN_CHART_STAR_IMAGES_H

#include <cstdint>

// Allegro's types.
struct BITMAP;
struct RGB;

enum {
    STAR_PIXEL_RECORDS = 9618,
    STAR_PIXEL_RECORD_SIZE = 10,       // bytes of a STAR_PIXEL in the file
    STAR_IMAGE_ROWS = 8,               // spectral rows
    STAR_IMAGE_CLASSES = 20,           // magnitude classes the file may hold
    STAR_SPRITE_CLASSES = 16,          // classes the telescope asks for
    STAR_SPRITE_SIZE = 32,             // pixels of a sprite's side
    STAR_SPRITE_CENTRE = 15,           // the star's pixel within its image
    STAR_SHEET_W = STAR_SPRITE_CLASSES * STAR_SPRITE_SIZE,   // 512
    STAR_SHEET_H = STAR_IMAGE_ROWS * STAR_SPRITE_SIZE,       // 256
    STAR_PIXEL_TABLE_SIZE = STAR_IMAGE_ROWS * STAR_IMAGE_CLASSES * 4,  // 640
    STAR_PIXEL_RECORDS_AT = 12,
    STAR_PIXEL_COUNTS_AT = STAR_PIXEL_RECORDS_AT + STAR_PIXEL_RECORDS * STAR_PIXEL_RECORD_SIZE,
    STAR_PIXEL_FIRSTS_AT = STAR_PIXEL_COUNTS_AT + STAR_PIXEL_TABLE_SIZE,
    STAR_PIXEL_FILE_SIZE = STAR_PIXEL_FIRSTS_AT + STAR_PIXEL_TABLE_SIZE      // 97,472
};
static_assert(STAR_PIXEL_FILE_SIZE == 97472, "the star pixel file's size");

// One pixel of a star pixel image, the same fields in the file.
struct STAR_PIXEL {
    int16_t dx, dy;     // offset from the image's top-left corner
    int16_t r, g, b;    // colour, 0..255 (the loader clamps)
};

extern STAR_PIXEL star_pixels[STAR_PIXEL_RECORDS];
extern int star_pixel_counts[STAR_IMAGE_ROWS][STAR_IMAGE_CLASSES];
extern int star_pixel_firsts[STAR_IMAGE_ROWS][STAR_IMAGE_CLASSES];
extern int star_pixels_enabled;       // the enable word of the file
extern BITMAP *star_sprites;          // the sheet, current depth, mask colour transparent
extern int star_sprites_loaded;       // 1 when the sheet loaded
extern RGB star_sprite_palette[256];  // read with the sheet; used for nothing else

// Reads starpix.bin from the data directory into the tables.  The file
// is read whole first: a missing one (or one that is not a regular
// file) changes nothing and gives 0; a short one loads what it holds and
// leaves the rest empty.  Counts and firsts are kept within the 9618
// records (an image pointing past them is cut to the records that
// exist; a negative count or first makes the image empty), colours are
// held to 0..255.  Returns the enable word.
int load_star_pixels();

// Loads starbmp.pcx from the data directory into star_sprites (the old
// sheet destroyed), its palette into star_sprite_palette; above 8 bits
// per pixel its black pixels become the mask colour.  A sheet smaller
// than 512 x 256 (its images would be missing), or a file whose header is
// not that of an 8-bit PCX of a sensible size (image_header_ok: the library
// would make a bitmap of any size the header claims), counts as not
// loaded.
// Returns star_sprites_loaded.
int load_star_sprites();

// The sheet as the current display state shows it (screen/colours.h):
// star_sprites itself at 8 bits and in the normal state, else a copy
// recoloured once per state and sheet.  nullptr without a sheet.
BITMAP *shown_star_sprites();

// Blends the pixel image of (row, mag_class) into bmp with its top-left
// corner at (x, y): each pixel of the bitmap under a record takes the
// larger of its own and the record's red, green and blue; records off
// the bitmap are skipped.  Under a display state the blend is the one
// the palette would show: at 8 bits it is made in the program's own
// palette; above 8 bits the record's colour is shown as the state shows
// it, and under the inverted state the darker channel is kept (what is
// brighter in the normal state is darker there).  Returns 1 when the
// images are on and row is 0..7 and mag_class 0..19 (also for an image
// of no records, or no bitmap), else 0 without drawing.
int blend_star_pixels(BITMAP *bmp, int x, int y, int row, int mag_class);

// Back to the state before any load: tables zero, images off, no sheet
// (tests).
void clear_star_images();

#endif
