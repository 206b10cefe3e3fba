// The smooth bitmap stretcher: an area-averaging resampler in
// destination-pixel units.  Every source pixel adds to a destination
// pixel the weight of their overlap (vertical share x horizontal share);
// source pixels of the mask colour are holes, and a destination pixel
// partly covered by holes keeps that part of what it held.  The sums are
// not divided by the colour weight: a pixel half covered by holes gets a
// quarter of the source colour plus half of the pixel it replaces.
// Works on bitmaps of any colour depth through the library's per-pixel
// access.  One stretch at a time (one state block).
//
// Examples: a 2 x 1 source of white and black stretched to 3 x 1 gives
// 255, 127, 0; a white 4 x 4 block stretched to 1 x 1 gives 240 (sixteen
// contributions of trunc(255 * 0.0625)); a source made only of the mask
// colour leaves the destination untouched.
#ifndef KORVELIN_SCREEN_SKIN_STRETCHER_H
#define KORVELIN_SCREEN_SKIN_STRETCHER_H

struct BITMAP;  // Allegro's

// The state of the stretch in progress.
struct SCALER_STATE {
    int *red, *green, *blue;       // per destination column: weighted component sums
    float *colour_weight;          // weights of source pixels not of the mask colour
    float *mask_weight;            // weights of source pixels of the mask colour
    float first_row_fraction;      // part of the first destination row before the start
    float first_column_fraction;
    BITMAP *source, *destination;
    int source_depth, destination_depth;
    int destination_w, destination_h;  // for clipping
    int source_x, source_y;            // top-left source pixel
    int source_w, source_h;            // source rectangle: no read leaves it
    double x_factor, y_factor;         // destination pixels per source pixel
    int columns, rows;                 // destination rectangle's size
    int read_left, read_top;           // the extreme source pixels read by the
    int read_right, read_bottom;       // last stretch (inclusive)
};
extern SCALER_STATE scaler_state;

// Draws the source rectangle (sx, sy, sw, sh) of src into (dx, dy, dw, dh)
// of dst.  Rows above or below the destination bitmap are skipped (the
// rows above without using up source rows), columns beyond its left or
// right edge are computed but not written.  Nothing is drawn for an
// empty source or destination rectangle, or when the column arrays
// cannot be allocated.
void stretch_blit_smooth(BITMAP *src, BITMAP *dst, int sx, int sy, int sw, int sh, int dx,
                         int dy, int dw, int dh);

// The row loop on the state set up by the caller; (dx, dy) the
// destination start.
void scaler_run(int dx, int dy);

// Spreads source row r with weight wr over all destination columns.
void scaler_add_row(int r, double wr);

// Adds source pixel (s, r) with weight w to destination column i.
void scaler_add_pixel(int i, int s, int r, double w);

// Writes destination column i at (x, y) of the destination.
void scaler_write_pixel(int i, int x, int y);

// The same with fractional rectangles: the first destination column and
// row take only 1 - the fractional part of dx and dy.
void stretch_blit_smooth_f(BITMAP *src, BITMAP *dst, float sx, float sy, float sw, float sh,
                           float dx, float dy, float dw, float dh);

// The whole of src scaled by (fx, fy) with its corner at (x, y) of dst.
void scale_bitmap_smooth(BITMAP *src, BITMAP *dst, float x, float y, float fx, float fy);


#endif
