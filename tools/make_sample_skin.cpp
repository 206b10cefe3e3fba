// make_sample_skin: writes the sample telescope skin "kvlskin", made from
// the built-in skin.
//
//   make_sample_skin [DATA_DIR]        (default data)
//
// Writes DATA_DIR/kvlskin.skt (the description: the built-in table with
// a skin font), kvlskin.bmp (the bitmap above 8 bits per pixel) and
// kvlskin.pcx (at 8 bits, in the program's palette, which is the palette
// an 8-bit skin is drawn with).  The bitmaps are the built-in skin's
// painting with four additions: dark displays with a green glyph grid of
// the characters 32 to 127 (the 6 x 10 font of DATA_DIR/devu.dat in 7 x
// 10 cells), a shaded title strip, shaded menu-tab buttons and ticked and
// blank list flags.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/fonts.h"
#include "screen/skin/default_skin.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/skin/skin_draw.h"
#include "screen/skin/widgets.h"
#include "screen/text_screen.h"

namespace {

enum { GLYPH_FONT = 9, CAPTION_FONT = 4 };

const char *const SKIN_NAME = "kvlskin";

struct SHADE { int r, g, b; };

// A vertical blend from top to bottom over (x, y, w, h), with a light
// top line and a dark bottom line; `sunk` swaps the edges.
void shaded_bar(BITMAP *bmp, int x, int y, int w, int h, SHADE top, SHADE bottom, bool sunk)
{
    for (int i = 0; i < h; ++i) {
        const int d = h > 1 ? h - 1 : 1;
        const int r = top.r + (bottom.r - top.r) * i / d;
        const int g = top.g + (bottom.g - top.g) * i / d;
        const int b = top.b + (bottom.b - top.b) * i / d;
        hline(bmp, x, y + i, x + w - 1, makecol(r, g, b));
    }
    const int light = makecol(230, 236, 250), dark = makecol(20, 24, 40);
    hline(bmp, x, y, x + w - 1, sunk ? dark : light);
    vline(bmp, x, y, y + h - 1, sunk ? dark : light);
    hline(bmp, x, y + h - 1, x + w - 1, sunk ? light : dark);
    vline(bmp, x + w - 1, y, y + h - 1, sunk ? light : dark);
}

void paint_displays(BITMAP *bmp)
{
    const int black = makecol(8, 16, 8);
    for (int e = SKIN_EYEPIECE_MAG; e <= SKIN_INFO_DISPLAY; ++e) {
        const SKIN_ELEMENT &d = skin_elements[e];
        rectfill(bmp, d.x, d.y, d.x + d.w - 1, d.y + d.h - 1, black);
    }
    // The glyph grid: every cell the display colour, the glyph in green.
    const SKIN_ELEMENT &f = skin_elements[SKIN_FONT];
    FONT *glyphs = numbered_font(GLYPH_FONT);
    if (!glyphs)
        glyphs = font;
    const int green = makecol(80, 255, 120);
    for (int c = 32; c <= 127; ++c) {
        int gx, gy;
        get_skin_glyph_origin(c, &gx, &gy);
        rectfill(bmp, gx, gy, gx + f.w - 1, gy + f.h - 1, black);
        const char text[2] = {(char)c, 0};
        set_clip_rect(bmp, gx, gy, gx + f.w - 1, gy + f.h - 1);
        textout_ex(bmp, glyphs, text, gx, gy, green, -1);
        set_clip_rect(bmp, 0, 0, bmp->w - 1, bmp->h - 1);
    }
}

void paint_widgets(BITMAP *bmp)
{
    const SHADE steel_top = {150, 170, 215}, steel_bottom = {40, 60, 120};
    const SKIN_ELEMENT &title = skin_elements[SKIN_GUI_TITLE];
    shaded_bar(bmp, title.x, title.y, title.w, title.h, steel_top, steel_bottom, false);
    // Menu tabs: frame 0 raised, frame 1 pressed (darker, lit from below);
    // frames 2 and 3 as 0 and 1.
    const SKIN_ELEMENT &tab = skin_elements[SKIN_HEADING];
    for (int k = 0; k < tab.nstates; ++k) {
        const bool pressed = k % 2 == 1;
        shaded_bar(bmp, tab.x, tab.y + k * tab.h, tab.w, tab.h,
                   pressed ? SHADE{30, 45, 95} : SHADE{190, 205, 235},
                   pressed ? SHADE{110, 130, 185} : SHADE{95, 115, 175}, pressed);
    }
    // List flags: a sunken white box, frame 1 with a tick.
    const SKIN_ELEMENT &flag = skin_elements[SKIN_FLAG_BLANK];
    for (int k = 0; k < flag.nstates; ++k) {
        const int x = flag.x, y = flag.y + k * flag.h;
        shaded_bar(bmp, x, y, flag.w, flag.h, SHADE{250, 250, 250}, SHADE{215, 220, 230}, true);
        if (k == 1) {
            const int tick = makecol(20, 110, 40);
            for (int t = 0; t < 2; ++t) {
                line(bmp, x + 3, y + 6 + t, x + 5, y + 9 + t, tick);
                line(bmp, x + 5, y + 9 + t, x + 10, y + 3 + t, tick);
            }
        }
    }
}

// At 8 bits index 0 is the mask colour: a pixel that came out as index 0
// outside the picture area takes the darkest other entry, so that it is
// not a hole.
void keep_holes_in_the_picture_area(BITMAP *bmp)
{
    if (bitmap_color_depth(bmp) != 8)
        return;
    PALETTE pal;
    get_palette(pal);
    int darkest = 1;
    for (int i = 2; i < 256; ++i)
        if (pal[i].r + pal[i].g + pal[i].b < pal[darkest].r + pal[darkest].g + pal[darkest].b)
            darkest = i;
    const SKIN_ELEMENT &m = skin_elements[SKIN_TELESCOPE_MASK];
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) {
            const bool picture = x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h;
            if (!picture && getpixel(bmp, x, y) == 0)
                putpixel(bmp, x, y, darkest);
        }
}

// The sample skin's bitmap at the current colour depth.
BITMAP *paint_sample(void)
{
    BITMAP *bmp = create_bitmap(DEFAULT_SKIN_W, DEFAULT_SKIN_H);
    if (!bmp)
        return nullptr;
    select_font(CAPTION_FONT);
    paint_default_skin(bmp);
    paint_displays(bmp);
    paint_widgets(bmp);
    keep_holes_in_the_picture_area(bmp);
    return bmp;
}

bool write_depth(const std::string &dir, int depth)
{
    set_color_depth(depth);
    build_default_palette();
    set_normal_palette();
    BITMAP *bmp = paint_sample();
    if (!bmp)
        return false;
    PALETTE pal;
    get_palette(pal);
    const std::string path = dir + SKIN_NAME + (depth > 8 ? ".bmp" : ".pcx");
    const int failed = depth > 8 ? save_bmp(path.c_str(), bmp, pal) : save_pcx(path.c_str(), bmp, pal);
    destroy_bitmap(bmp);
    if (failed)
        std::fprintf(stderr, "make_sample_skin: cannot write %s\n", path.c_str());
    else
        std::printf("make_sample_skin: wrote %s\n", path.c_str());
    return !failed;
}

}  // namespace

int main(int argc, char **argv)
{
    std::string dir = argc > 1 ? argv[1] : "data";
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "make_sample_skin: cannot start the library\n");
        return 1;
    }
    system_font = font;
    set_data_directory(dir.c_str());
    if (load_default_fonts() < 0) {
        std::fprintf(stderr, "make_sample_skin: cannot read %sdevu.dat\n", dir.c_str());
        return 1;
    }
    // The built-in table, with the glyph grid as the skin font.
    for (const SKIN_ROW &row : default_skin)
        apply_skin_row(row);
    skin_elements[SKIN_FONT].nstates = 1;

    if (!write_depth(dir, 32) || !write_depth(dir, 8))
        return 1;
    const std::string skt = dir + SKIN_NAME + ".skt";
    if (write_skt_file(skt.c_str()) != 0) {
        std::fprintf(stderr, "make_sample_skin: cannot write %s\n", skt.c_str());
        return 1;
    }
    std::printf("make_sample_skin: wrote %s\n", skt.c_str());
    return 0;
}
