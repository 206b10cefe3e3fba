// The smooth bitmap stretcher.
#include "screen/skin/stretcher.h"

#include <allegro.h>
#include <cmath>
#include <cstdlib>

// Resamples a rectangle of one bitmap into another by walking both grids at once, with this single
// block carrying everything between the steps. Each public stretch checks its arguments, fills the
// block through set_up and hands over to scaler_run. That loop takes the destination row by row,
// lets scaler_add_row and scaler_add_pixel sum the source pixels into per-column arrays, and then
// has scaler_write_pixel turn each column into a pixel. The column arrays live only during
// scaler_run, and a second stretch must not start before the first has ended.
SCALER_STATE scaler_state;

namespace {

// Allocates the five column arrays; false (none kept) when one fails.
bool allocate_columns(int n)
{
    // n is the destination width, already above zero because set_up refuses anything else. After a
    // failure the arrays that were obtained stay in the block until scaler_run passes them to
    // free_columns.
    SCALER_STATE &s = scaler_state;
    s.red = static_cast<int *>(std::calloc(n, sizeof(int)));
    s.green = static_cast<int *>(std::calloc(n, sizeof(int)));
    s.blue = static_cast<int *>(std::calloc(n, sizeof(int)));
    s.colour_weight = static_cast<float *>(std::calloc(n, sizeof(float)));
    s.mask_weight = static_cast<float *>(std::calloc(n, sizeof(float)));
    return s.red && s.green && s.blue && s.colour_weight && s.mask_weight;
}

// Works on a partly allocated set too, since free ignores null. Clearing the pointers keeps a
// later call from freeing the same arrays twice.
void free_columns()
{
    SCALER_STATE &s = scaler_state;
    std::free(s.red);
    std::free(s.green);
    std::free(s.blue);
    std::free(s.colour_weight);
    std::free(s.mask_weight);
    s.red = s.green = s.blue = nullptr;
    s.colour_weight = s.mask_weight = nullptr;
}

// The arrays are reused for each destination row, so without this a row would start with the sums
// of the one above.
void clear_columns(int n)
{
    SCALER_STATE &s = scaler_state;
    for (int i = 0; i < n; ++i) {
        s.red[i] = s.green[i] = s.blue[i] = 0;
        s.colour_weight[i] = s.mask_weight[i] = 0.0f;
    }
}

// Brings v into lo .. lo + n - 1. With lo = 4 and n = 3, 9 becomes 6 and 2 becomes 4.
int clamp_to(int v, int lo, int n)
{
    if (v >= lo + n)
        v = lo + n - 1;
    return v < lo ? lo : v;
}

// The fractional part with the sign of the value.
float fraction_of(float v) { return v - std::trunc(v); }

// Sets up both bitmaps; false when there is nothing to draw.
bool set_up(BITMAP *src, BITMAP *dst, int sx, int sy, int sw, int sh, double xf, double yf,
            int columns, int rows)
{
    // The factors are tested as !(f > 0.0) so that a NaN is refused along with zero and negative
    // values.
    if (!src || !dst || sw <= 0 || sh <= 0 || columns <= 0 || rows <= 0 ||
        !(xf > 0.0) || !(yf > 0.0) || std::isinf(xf) || std::isinf(yf))
        return false;
    SCALER_STATE &s = scaler_state;
    s.source = src;
    s.destination = dst;
    s.source_depth = bitmap_color_depth(src);
    s.destination_depth = bitmap_color_depth(dst);
    s.destination_w = dst->w;
    s.destination_h = dst->h;
    s.source_x = sx;
    s.source_y = sy;
    s.source_w = sw;
    s.source_h = sh;
    s.x_factor = xf;
    s.y_factor = yf;
    s.columns = columns;
    s.rows = rows;
    // Whole-pixel start by default. A caller with a fractional start must store its fractions
    // after this call, or they are lost here.
    s.first_row_fraction = s.first_column_fraction = 0.0f;
    // The bounds start inside out, so the first pixel read sets all four.
    s.read_left = s.read_top = 1 << 30;
    s.read_right = s.read_bottom = -(1 << 30);
    return true;
}

}  // namespace

void scaler_add_pixel(int i, int s, int r, double w)
{
    SCALER_STATE &st = scaler_state;
    // Rounding in the walk may step one pixel past the rectangle with a
    // weight of almost nothing: the read stays inside.
    s = clamp_to(s, st.source_x, st.source_w);
    r = clamp_to(r, st.source_y, st.source_h);
    if (s < st.read_left)
        st.read_left = s;
    if (s > st.read_right)
        st.read_right = s;
    if (r < st.read_top)
        st.read_top = r;
    if (r > st.read_bottom)
        st.read_bottom = r;
    const int p = getpixel(st.source, s, r);
    // A hole adds its weight but no colour, which later decides how much of the old destination
    // pixel shows through.
    if (p == bitmap_mask_color(st.source)) {
        st.mask_weight[i] += (float)w;
        return;
    }
    // Each product is cut to an integer before it is added, so a sum can end slightly low: two
    // halves of 255 give 127 + 127 = 254.
    const int d = st.source_depth;
    st.red[i] += (int)(getr_depth(d, p) * w);
    st.green[i] += (int)(getg_depth(d, p) * w);
    st.blue[i] += (int)(getb_depth(d, p) * w);
    st.colour_weight[i] += (float)w;
}

// rest is the width source pixel s still has to give, room the width column i still has to fill,
// both in destination pixels. For two source pixels over three columns the factor is 1.5: column 0
// takes 1 from pixel 0, column 1 takes 0.5 from pixel 0 and 0.5 from pixel 1, column 2 takes 1
// from pixel 1.
void scaler_add_row(int r, double wr)
{
    SCALER_STATE &st = scaler_state;
    double rest = st.x_factor;
    int s = st.source_x;
    for (int i = 0; i < st.columns; ++i) {
        double room = i == 0 ? 1.0 - st.first_column_fraction : 1.0;
        // Uses up every source pixel that ends within this column. When shrinking by 0.25, four of
        // them go into one column.
        while (room >= rest) {
            scaler_add_pixel(i, s, r, wr * rest);
            room -= rest;
            ++s;
            rest = st.x_factor;
        }
        // The source pixel reaches beyond the column, so only a part is taken and rest carries the
        // remainder into the next column.
        if (room > 0.0) {
            scaler_add_pixel(i, s, r, wr * room);
            rest -= room;
        }
    }
}

void scaler_write_pixel(int i, int x, int y)
{
    SCALER_STATE &st = scaler_state;
    // Only x is tested here, because scaler_run has already dropped rows outside the destination.
    if (x < 0 || x >= st.destination_w)
        return;
    // Nothing but holes fell on this pixel, so it stays as it was.
    if (st.colour_weight[i] <= 0.0f)
        return;
    double m = st.mask_weight[i];
    if (m < 0.0)
        m = 0.0;
    // Float sums of weights can end a little above 1, which would make the source share negative.
    if (m > 1.0)
        m = 1.0;
    // The sums already lack the holes' part and are scaled by 1 - m once more. One white pixel
    // half beside a hole, over an old value of 100, gives 127 * 0.5 + 100 * 0.5 = 113.5, stored as
    // 113.
    double r = st.red[i] * (1.0 - m), g = st.green[i] * (1.0 - m), b = st.blue[i] * (1.0 - m);
    if (m > 0.0) {
        const int e = getpixel(st.destination, x, y);
        const int d = st.destination_depth;
        r += getr_depth(d, e) * m;
        g += getg_depth(d, e) * m;
        b += getb_depth(d, e) * m;
    }
    int c[3] = {(int)r, (int)g, (int)b};
    for (int &v : c)
        v = v > 255 ? 255 : (v < 0 ? 0 : v);
    putpixel(st.destination, x, y, makecol_depth(st.destination_depth, c[0], c[1], c[2]));
}

// Needs the block filled by set_up. The vertical walk follows the same rest and room scheme as
// scaler_add_row, with a row's share passed on as the weight.
void scaler_run(int dx, int dy)
{
    SCALER_STATE &st = scaler_state;
    if (!allocate_columns(st.columns)) {
        free_columns();
        return;
    }
    double rest = st.y_factor;
    int r = st.source_y;
    for (int j = 0; j < st.rows; ++j) {
        const int ty = dy + j;
        // The jump comes before r and rest move. With dy = -2 the first two rounds are skipped and
        // destination row 0 still begins with source row source_y.
        if (ty < 0 || ty >= st.destination_h)
            continue;
        clear_columns(st.columns);
        double room = j == 0 ? 1.0 - st.first_row_fraction : 1.0;
        while (room >= rest) {
            scaler_add_row(r, rest);
            room -= rest;
            ++r;
            rest = st.y_factor;
        }
        if (room > 0.0) {
            scaler_add_row(r, room);
            rest -= room;
        }
        for (int i = 0; i < st.columns; ++i)
            scaler_write_pixel(i, dx + i, ty);
    }
    free_columns();
}

void stretch_blit_smooth(BITMAP *src, BITMAP *dst, int sx, int sy, int sw, int sh, int dx,
                         int dy, int dw, int dh)
{
    // Tested ahead of set_up because the factors in its arguments divide by sw and sh.
    if (sw <= 0 || sh <= 0)
        return;
    if (!set_up(src, dst, sx, sy, sw, sh, (double)dw / sw, (double)dh / sh, dw, dh))
        return;
    scaler_run(dx, dy);
}

void stretch_blit_smooth_f(BITMAP *src, BITMAP *dst, float sx, float sy, float sw, float sh,
                           float dx, float dy, float dw, float dh)
{
    // The limits keep the later conversions to int within range, and the negated comparisons also
    // turn away NaN sizes.
    if (!(sw > 0.0f) || !(sh > 0.0f) || !std::isfinite(dw) || !std::isfinite(dh) ||
        !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(dx) || !std::isfinite(dy) ||
        std::fabs(dw) > 1e6f || std::fabs(dh) > 1e6f || std::fabs(dx) > 1e6f ||
        std::fabs(dy) > 1e6f || std::fabs(sx) > 1e6f || std::fabs(sy) > 1e6f || sw > 1e6f ||
        sh > 1e6f)
        return;
    // The rectangle is rounded up but the factor uses the exact size. With sw = 2.5 and dw = 5 the
    // factor is 2 and three source pixels are readable: the first two fill two columns each, the
    // third fills the last one.
    const int isw = (int)std::ceil(sw), ish = (int)std::ceil(sh);
    if (!set_up(src, dst, (int)sx, (int)sy, isw, ish, (double)dw / sw, (double)dh / sh,
                (int)dw, (int)dh))
        return;
    // Must follow set_up, which resets both fractions.
    scaler_state.first_column_fraction = fraction_of(dx);
    scaler_state.first_row_fraction = fraction_of(dy);
    scaler_run((int)dx, (int)dy);
}

void scale_bitmap_smooth(BITMAP *src, BITMAP *dst, float x, float y, float fx, float fy)
{
    if (!src || !std::isfinite(x) || !std::isfinite(y) || !(fx > 0.0f) || !(fy > 0.0f) ||
        fx > 1e4f || fy > 1e4f || std::fabs(x) > 1e6f || std::fabs(y) > 1e6f)
        return;
    // Cut to whole pixels: 10 pixels at 1.55 from x = 0 give 15 columns. 3 pixels at 0.25 give 0,
    // and set_up then declines to draw.
    const int columns = (int)((x + src->w * fx) - x);
    const int rows = (int)((y + src->h * fy) - y);
    if (!set_up(src, dst, 0, 0, src->w, src->h, fx, fy, columns, rows))
        return;
    scaler_state.first_column_fraction = fraction_of(x);
    scaler_state.first_row_fraction = fraction_of(y);
    scaler_run((int)x, (int)y);
}
