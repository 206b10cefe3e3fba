// Drawing the telescope panel's pieces from the skin.
#include "screen/skin/skin_draw.h"

#include <algorithm>
#include <allegro.h>
#include <climits>
#include <cstdlib>

#include "screen/colours.h"
#include "screen/skin/skin.h"
#include "screen/text_screen.h"

namespace {

// Copies the panel's pieces from the skin bitmap into the caller's bitmap and writes the readouts
// over them. All pictures and glyphs pass through copy_from_skin, which takes the skin as
// recoloured for the display state. A display's picture has to be drawn before its text: it would
// otherwise cover the text, and without a skin font the text colour is chosen from the pixels
// already there.
enum { GLYPHS_PER_ROW = 32, FIRST_GLYPH = 32, LAST_GLYPH = 127, LINE_STEP = 12, GLYPH_GAP = 2 };

// read_skt_file clears nstates before reading, so a skin without a row for the font element falls
// back to the current font.
bool has_skin_font() { return skin_elements[SKIN_FONT].nstates != 0; }

// The copy of the skin recoloured for the display state.
SHOWN_COPY shown_skin;

void copy_bitmap_part(BITMAP *from, BITMAP *bmp, int sx, int sy, int dx, int dy, int w, int h,
                      bool masked)
{
    // Allegro's masked_blit needs both bitmaps at the same depth, so a mismatch draws nothing. The
    // test covers the plain blit too, which keeps both kinds of copy under one rule.
    if (!bmp || !from || w <= 0 || h <= 0 || bitmap_color_depth(bmp) != bitmap_color_depth(from))
        return;
    if (masked)
        masked_blit(from, bmp, sx, sy, dx, dy, w, h);
    else
        blit(from, bmp, sx, sy, dx, dy, w, h);
}

// Contrast of two colours as shown: the largest difference of a channel.
int contrast(int r1, int g1, int b1, int r2, int g2, int b2)
{
    const int dr = std::abs(r1 - r2), dg = std::abs(g1 - g2), db = std::abs(b1 - b2);
    return std::max(dr, std::max(dg, db));
}

// The mean colour, as shown, of bmp's pixels in (x, y, w, h) (clipped).
// Returns 0 when no pixel of it lies on bmp.
int mean_shown_colour(BITMAP *bmp, int x, int y, int w, int h, int *r, int *g, int *b)
{
    const int depth = bitmap_color_depth(bmp);
    long long sr = 0, sg = 0, sb = 0, n = 0;
    // Clipping keeps getpixel inside the bitmap, where its -1 for outside points would spoil the
    // mean. A rectangle at x = -5 with width 20 is read from 0 to 14. The far edges are added in
    // 64 bits so that they cannot overflow.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = (int)std::min((long long)x + w, (long long)bmp->w);
    const int y1 = (int)std::min((long long)y + h, (long long)bmp->h);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
            int pr, pg, pb;
            shown_pixel_rgb(depth, getpixel(bmp, i, j), &pr, &pg, &pb);
            sr += pr;
            sg += pg;
            sb += pb;
            ++n;
        }
    // An empty or wholly clipped rectangle would otherwise divide by zero. The outputs are then
    // left unset, so the caller must test the result before using them.
    if (n == 0)
        return 0;
    *r = (int)(sr / n);
    *g = (int)(sg / n);
    *b = (int)(sb / n);
    return 1;
}

}  // namespace

int readout_text_colour(BITMAP *bmp, int x, int y, int w, int h)
{
    // The normal state needs no measurement, so no pixels are read for it.
    if (display_state == DISPLAY_NORMAL || !bmp)
        return colour_table[SLOT_EDITOR_CURSOR];
    // The red, grey and inverted states keep only the brightness, in
    // which the normal text colour can come close to the display's
    // ground: the white or the black slot, whichever stands farther
    // from the ground as shown.
    int r, g, b;
    if (!mean_shown_colour(bmp, x, y, w, h, &r, &g, &b))
        return colour_table[SLOT_LIGHT_EDGE];
    const int depth = bitmap_color_depth(bmp);
    // Starting at -1 makes the first slot win at once, and the strict comparison below keeps it on
    // a tie. On a grey ground of 100, white shown as 255 stands 155 away and black shown as 0 only
    // 100, so white is taken.
    int best = SLOT_LIGHT_EDGE, best_contrast = -1;
    for (int slot : {SLOT_LIGHT_EDGE, SLOT_BLACK}) {
        int sr, sg, sb;
        shown_pixel_rgb(depth, colour_table[slot], &sr, &sg, &sb);
        const int c = contrast(r, g, b, sr, sg, sb);
        if (c > best_contrast) {
            best = slot;
            best_contrast = c;
        }
    }
    return colour_table[best];
}

// The serial goes along with the pointer because a new bitmap may be allocated at the address of a
// destroyed one, and the pointer alone would not reveal the change.
BITMAP *shown_skin_bitmap() { return shown_copy_of(&shown_skin, skin_bitmap, skin_bitmap_serial); }

void copy_from_skin(BITMAP *bmp, int sx, int sy, int dx, int dy, int w, int h, bool masked)
{
    copy_bitmap_part(shown_skin_bitmap(), bmp, sx, sy, dx, dy, w, h, masked);
}

int draw_skin_element(BITMAP *bmp, int e, int x, int y)
{
    if (e < 0 || e >= SKIN_ELEMENT_COUNT || skin_elements[e].state < 0)
        return -1;
    const SKIN_ELEMENT &s = skin_elements[e];
    // With src_y = 100 and h = 20, state 3 starts at 160. set_skin_state accepts any int, so the
    // product is formed in 64 bits.
    const long long sy = (long long)s.src_y + (long long)s.state * s.h;
    // A frame that far down cannot lie on the bitmap. The result is still 0, since -1 stands for a
    // bad number or a hidden element.
    if (sy > INT_MAX)
        return 0;
    copy_from_skin(bmp, s.src_x, (int)sy, x + s.x, y + s.y, s.w, s.h, true);
    return 0;
}

int draw_telescope_mask(BITMAP *bmp, int x, int y)
{
    const SKIN_ELEMENT &m = skin_elements[SKIN_TELESCOPE_MASK];
    copy_from_skin(bmp, m.src_x, m.src_y, x + m.x, y + m.y, m.w, m.h, true);
    return 0;
}

int get_skin_glyph_origin(int c, int *gx, int *gy)
{
    if (c < FIRST_GLYPH || c > LAST_GLYPH)
        return -1;
    const SKIN_ELEMENT &f = skin_elements[SKIN_FONT];
    if (gx)
        *gx = f.src_x + ((c - FIRST_GLYPH) % GLYPHS_PER_ROW) * f.w;
    // The 96 glyphs fill three rows. 'A' is 65 - 32 = 33, which gives column 1 of row 1.
    if (gy)
        *gy = f.src_y + ((c - FIRST_GLYPH) / GLYPHS_PER_ROW) * f.h;
    return 0;
}

int draw_skin_text(BITMAP *bmp, int e, int x, int y, const char *text, int line)
{
    if (!bmp || !text || e < 0 || e >= SKIN_ELEMENT_COUNT)
        return 0;
    const SKIN_ELEMENT &d = skin_elements[e];
    if (!has_skin_font()) {
        // Text 60 pixels wide in a display of 100 starts 20 pixels in. Wider text gives a negative
        // offset and sticks out on both sides.
        const int tx = x + d.x + (d.w - text_length(font, text)) / 2;
        const int ty = y + d.y + (d.h - text_height(font)) / 2 + LINE_STEP * line;
        const int colour = readout_text_colour(bmp, x + d.x, y + d.y, d.w, d.h);
        draw_text_on(bmp, tx, ty, colour, text);
        return 0;
    }
    const SKIN_ELEMENT &f = skin_elements[SKIN_FONT];
    const int ty = y + d.y + line * (f.h + GLYPH_GAP);
    for (int j = 0; text[j]; ++j) {
        const long long tx = (long long)x + d.x + (long long)j * f.w;
        // The cut is at the bitmap's right edge, not the display's, so a long text runs on past
        // its element.
        if (tx >= bmp->w)
            break;
        int gx, gy;
        // The position comes from j, so a character without a glyph still takes up its column and
        // the rest stay aligned. Glyphs are copied unmasked, and each cell overwrites the ground
        // behind it.
        if (get_skin_glyph_origin((unsigned char)text[j], &gx, &gy) == 0)
            copy_from_skin(bmp, gx, gy, (int)tx, ty, f.w, f.h, false);
    }
    return 0;
}

int draw_telescope_skin(BITMAP *bmp, int x, int y)
{
    draw_skin_element(bmp, SKIN_TELESCOPE_SKIN, x, y);
    return 0;
}

int draw_skin_buttons(BITMAP *bmp, int x, int y)
{
    // Hidden buttons are skipped inside draw_skin_element. Where pictures overlap, the higher
    // element number ends up on top.
    for (int e = SKIN_FIRST_BUTTON; e <= SKIN_LAST_BUTTON; ++e)
        draw_skin_element(bmp, e, x, y);
    return 0;
}

int draw_coordinate_displays(BITMAP *bmp, int x, int y, const char *ra, const char *dec)
{
    // Both pictures come before either text, so that overlapping displays cannot hide a readout.
    draw_skin_element(bmp, SKIN_RA_COORD, x, y);
    draw_skin_element(bmp, SKIN_DEC_COORD, x, y);
    draw_skin_text(bmp, SKIN_RA_COORD, x, y, ra, 0);
    draw_skin_text(bmp, SKIN_DEC_COORD, x, y, dec, 0);
    return 0;
}

int draw_eyepiece_displays(BITMAP *bmp, int x, int y, const char *magnification,
                           const char *field)
{
    draw_skin_element(bmp, SKIN_EYEPIECE_MAG, x, y);
    draw_skin_element(bmp, SKIN_FIELD_OF_VIEW, x, y);
    draw_skin_text(bmp, SKIN_EYEPIECE_MAG, x, y, magnification, 0);
    draw_skin_text(bmp, SKIN_FIELD_OF_VIEW, x, y, field, 0);
    return 0;
}

int draw_info_display(BITMAP *bmp, int x, int y, const char *const *texts, int n)
{
    draw_skin_element(bmp, SKIN_INFO_DISPLAY, x, y);
    // A null list draws the bare display, and draw_skin_text skips a null entry while the others
    // keep their line numbers.
    for (int i = 0; texts && i < n; ++i)
        draw_skin_text(bmp, SKIN_INFO_DISPLAY, x, y, texts[i], i);
    return 0;
}
