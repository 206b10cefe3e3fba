// Making the star images: the renderer of one star picture, the star
// pixel file writer and the sprite sheet.  The tool that builds
// data/starpix.bin and data/starbmp.pcx uses it, and the tests their
// small fixtures.
#ifndef KORVELIN_CONVERT_STAR_IMAGE_WRITER_H
#define KORVELIN_CONVERT_STAR_IMAGE_WRITER_H

#include "chart/star_images.h"

// The whole content of a star pixel file.
struct STAR_PIXEL_SET {
    int32_t enable;
    STAR_PIXEL records[STAR_PIXEL_RECORDS];
    int32_t counts[STAR_IMAGE_ROWS][STAR_IMAGE_CLASSES];
    int32_t firsts[STAR_IMAGE_ROWS][STAR_IMAGE_CLASSES];
};

// One rendered 32 x 32 star picture; a pixel with lit 0 is not part of
// the image (transparent in the sheet, no record in the pixel file).
struct STAR_IMAGE {
    unsigned char r[STAR_SPRITE_SIZE][STAR_SPRITE_SIZE];   // [y][x]
    unsigned char g[STAR_SPRITE_SIZE][STAR_SPRITE_SIZE];
    unsigned char b[STAR_SPRITE_SIZE][STAR_SPRITE_SIZE];
    unsigned char lit[STAR_SPRITE_SIZE][STAR_SPRITE_SIZE];
};

// The letter whose colour a spectral row shows: "OBAFGKMN"[row].
char star_image_letter(int row);

// Renders the picture of spectral row 0..7 and magnitude class 0..19:
// a round core in the row's display colour (star_spectral_colour at 0.6
// times the class's magnitude, class - 3), whitened at the centre of bright
// classes, with a gaussian fall-off whose width shrinks with the class
// and four short spikes for the brightest classes; centred on pixel
// (15, 15).  A brighter class never lights fewer pixels.  Returns the
// number of lit pixels, or -1 for indices out of range (image cleared).
int render_star_image(int row, int mag_class, STAR_IMAGE *image);

// Renders every image into set (rows outer, classes inner, records in
// that order, rows of each image top to bottom), enable word 1.  Returns
// the number of records used, or -1 when they would not fit.
int build_star_pixel_set(STAR_PIXEL_SET *set);

// Writes set in the file layout (97,472 bytes, little-endian) to path
// through a temporary file renamed over it.  Returns 0, or -1 when the
// write failed (an old file stays as it was).
int write_star_pixel_file(const char *path, const STAR_PIXEL_SET *set);

// The entry of pal nearest to (r, g, b) (0..255 each) among entries
// 1..255; black itself gives 0.
int nearest_palette_entry(const RGB *pal, int r, int g, int b);

// Paints the 512 x 256 sprite sheet into an 8-bit bitmap of at least
// that size: each picture at (32 class, 32 row), its pixels as the
// nearest entries of pal, unlit pixels 0.  Returns 0, or -1 for a bitmap
// that is missing, too small or not 8 bits.
int paint_star_sheet(BITMAP *sheet, const RGB *pal);

#endif
