// Star images of the telescope view: the star pixel file and the sprite
// sheet.
#include "chart/star_images.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>

#include "platform/byte_order.h"
#include "platform/image_header.h"
#include "platform/regular_file.h"
#include "screen/colours.h"
#include "state/status.h"

// Loads the star pictures in two forms, pixel records and a sprite sheet, and blends the records
// into a bitmap. init_star_graphics runs both loads before the chart, camera and catalogue steps,
// and a missing file leaves that form switched off without stopping the rest. blend_star_pixels
// does not check record ranges itself: it relies on load_star_pixels having confined every count
// and first to the record array.
STAR_PIXEL star_pixels[STAR_PIXEL_RECORDS];
int star_pixel_counts[STAR_IMAGE_ROWS][STAR_IMAGE_CLASSES];
int star_pixel_firsts[STAR_IMAGE_ROWS][STAR_IMAGE_CLASSES];
int star_pixels_enabled = 0;
// Owned here: a reload or clear_star_images destroys the bitmap, so a pointer copied elsewhere
// does not outlive either call.
BITMAP *star_sprites = nullptr;
int star_sprites_loaded = 0;
PALETTE star_sprite_palette;

namespace {

const char PIXEL_FILE[] = "starpix.bin";
const char SHEET_FILE[] = "starbmp.pcx";

// The colour functions expect 0..255, so 300 from the file becomes 255 and -5 becomes 0.
int16_t channel(int16_t v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

int larger(int a, int b) { return a > b ? a : b; }
int smaller(int a, int b) { return a < b ? a : b; }

// The recoloured copy of the sheet, for the state and the sheet it was
// made from (the sheet's load count: a new sheet may reuse the address).
SHOWN_COPY shown_sheet;
int sheet_loads = 0;

// One pixel's channels (0..255) and its packing back: at 8 bits in the
// program's own palette, so that the blend is the normal state's and the
// palette shown recolours it.
void split_pixel(int depth, int c, int *r, int *g, int *b)
{
    if (depth == 8) {
        const RGB &e = program_palette[c & 255];
        *r = 4 * e.r;
        *g = 4 * e.g;
        *b = 4 * e.b;
        return;
    }
    *r = getr_depth(depth, c);
    *g = getg_depth(depth, c);
    *b = getb_depth(depth, c);
}

int pack_pixel(int depth, int r, int g, int b)
{
    if (depth == 8)
        return bestfit_color(program_palette, r >> 2, g >> 2, b >> 2);
    return makecol_depth(depth, r, g, b);
}

// Lets the sprite sheet and its recoloured copy go; the next copy is
// made afresh whatever address a new sheet takes.
void drop_star_sprites()
{
    ++sheet_loads;
    drop_shown_copy(&shown_sheet);
    if (star_sprites)
        destroy_bitmap(star_sprites);
    star_sprites = nullptr;
    star_sprites_loaded = 0;
}

}  // namespace

int load_star_pixels()
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, PIXEL_FILE);
    FILE *f = open_regular_file(path, "rb");
    if (!f)
        return 0;
    // What the file does not hold stays zero: empty images.
    static unsigned char bytes[STAR_PIXEL_FILE_SIZE];
    std::memset(bytes, 0, sizeof bytes);
    std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);

    star_pixels_enabled = get_le_i32(bytes);
    for (int i = 0; i < STAR_PIXEL_RECORDS; ++i) {
        const unsigned char *p = bytes + STAR_PIXEL_RECORDS_AT + i * STAR_PIXEL_RECORD_SIZE;
        STAR_PIXEL &s = star_pixels[i];
        s.dx = get_le_i16(p);
        s.dy = get_le_i16(p + 2);
        s.r = channel(get_le_i16(p + 4));
        s.g = channel(get_le_i16(p + 6));
        s.b = channel(get_le_i16(p + 8));
    }
    for (int row = 0; row < STAR_IMAGE_ROWS; ++row)
        for (int m = 0; m < STAR_IMAGE_CLASSES; ++m) {
            const int at = (row * STAR_IMAGE_CLASSES + m) * 4;
            int count = get_le_i32(bytes + STAR_PIXEL_COUNTS_AT + at);
            int first = get_le_i32(bytes + STAR_PIXEL_FIRSTS_AT + at);
            if (count < 0 || first < 0 || first >= STAR_PIXEL_RECORDS) {
                count = 0;
                first = 0;
            } else if (count > STAR_PIXEL_RECORDS - first) {
                count = STAR_PIXEL_RECORDS - first;
            }
            star_pixel_counts[row][m] = count;
            star_pixel_firsts[row][m] = first;
        }
    return star_pixels_enabled;
}

int load_star_sprites()
{
    drop_star_sprites();

    char path[DATA_PATH_SIZE];
    make_data_path(path, SHEET_FILE);
    // The library makes a bitmap of whatever size the header claims.
    if (!image_header_ok(path))
        return 0;
    BITMAP *sheet = load_pcx(path, star_sprite_palette);
    if (!sheet)
        return 0;
    if (sheet->w < STAR_SHEET_W || sheet->h < STAR_SHEET_H) {
        destroy_bitmap(sheet);
        return 0;
    }
    if (bitmap_color_depth(sheet) > 8) {
        const int mask = bitmap_mask_color(sheet);
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < sheet->w; ++x)
                if (getpixel(sheet, x, y) == 0)
                    putpixel(sheet, x, y, mask);
    }
    star_sprites = sheet;
    star_sprites_loaded = 1;
    return 1;
}

int blend_star_pixels(BITMAP *bmp, int x, int y, int row, int mag_class)
{
    if (!star_pixels_enabled || row < 0 || row >= STAR_IMAGE_ROWS || mag_class < 0 ||
        mag_class >= STAR_IMAGE_CLASSES)
        return 0;
    if (!bmp)
        return 1;
    const int depth = bitmap_color_depth(bmp);
    // Above 8 bits the panel holds the colours as shown; at 8 bits the
    // palette shows whatever the normal state's blend gives.
    const int state = depth == 8 ? DISPLAY_NORMAL : display_state;
    int (*const keep)(int, int) = state == DISPLAY_INVERSE ? smaller : larger;
    const int n = star_pixel_counts[row][mag_class];
    const STAR_PIXEL *p = star_pixels + star_pixel_firsts[row][mag_class];
    for (int k = 0; k < n; ++k, ++p) {
        const int px = x + p->dx, py = y + p->dy;
        const int c = getpixel(bmp, px, py);
        if (c == -1)
            continue;
        int r = p->r, g = p->g, b = p->b;
        display_state_rgb(state, &r, &g, &b);
        int pr, pg, pb;
        split_pixel(depth, c, &pr, &pg, &pb);
        putpixel(bmp, px, py, pack_pixel(depth, keep(r, pr), keep(g, pg), keep(b, pb)));
    }
    return 1;
}

BITMAP *shown_star_sprites()
{
    return shown_copy_of(&shown_sheet, star_sprites, sheet_loads);
}

void clear_star_images()
{
    std::memset(star_pixels, 0, sizeof star_pixels);
    std::memset(star_pixel_counts, 0, sizeof star_pixel_counts);
    std::memset(star_pixel_firsts, 0, sizeof star_pixel_firsts);
    star_pixels_enabled = 0;
    drop_star_sprites();
}
