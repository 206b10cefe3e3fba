// Rendering and writing the star images.
#include "convert/star_image_writer.h"

#include <allegro.h>
#include <cmath>
#include <cstring>
#include <vector>

#include "chart/star_catalogue.h"
#include "platform/byte_order.h"
#include "platform/replace_file.h"

namespace {

// Width (pixels) of the gaussian of a class: about 4.4 for class 0
// (magnitude -3), 2.1 at magnitude 0, 1.2 at 3, 0.8 at 7, 0.6 at 12.
// The 160 images then take about 9200 of the file's 9618 records.
double core_sigma(int mag_class)
{
    // The power term is 3.8 at class 0 and fades towards 0, so the width falls steadily from 4.4
    // but stays above 0.6.
    return 0.6 + 3.8 * std::pow(10.0, -0.115 * mag_class);
}

// A pixel is part of the image where its brightest channel reaches this.
const double LIT_THRESHOLD = 12.0;

// Classes with spikes (magnitude 1.5 and brighter) and their reach.
const int SPIKE_CLASSES = 5;

unsigned char clamp_channel(double v)
{
    if (v <= 0.0)
        return 0;
    if (v >= 255.0)
        return 255;
    return (unsigned char)std::lround(v);
}

}  // namespace

// The table needs one letter for each of the STAR_IMAGE_ROWS rows; a row outside them gives 'O'.
char star_image_letter(int row)
{
    static const char LETTERS[] = "OBAFGKMN";
    return row >= 0 && row < STAR_IMAGE_ROWS ? LETTERS[row] : 'O';
}

int render_star_image(int row, int mag_class, STAR_IMAGE *image)
{
    // Clearing comes before the index check, so a refused call also leaves an empty image, and
    // pixels skipped below stay 0 in every plane.
    std::memset(image, 0, sizeof *image);
    if (row < 0 || row >= STAR_IMAGE_ROWS || mag_class < 0 || mag_class >= STAR_IMAGE_CLASSES)
        return -1;

    int red, green, blue;
    // The display colour of a star 0.6 times as far from magnitude 0 as
    // the class: on the telescope's black field the faint classes stay
    // visible, still in their spectral hue.
    star_spectral_colour(star_image_letter(row), (mag_class - 3) * 60, &red, &green, &blue);
    const double sigma = core_sigma(mag_class);
    const double two_s2 = 2.0 * sigma * sigma;
    // Bright classes turn white in the middle, as an overexposed star does.
    const double white = mag_class < 9 ? 0.7 * (9 - mag_class) / 9.0 : 0.0;
    // The reach runs from 14 pixels at class 0 to 6 at class 4. From the centre at 15 the longest
    // spike therefore ends inside the 32-pixel picture.
    const double spike_reach = mag_class < SPIKE_CLASSES ? 4.0 + 2.0 * (SPIKE_CLASSES - mag_class) : 0.0;

    int lit = 0;
    for (int y = 0; y < STAR_SPRITE_SIZE; ++y)
        for (int x = 0; x < STAR_SPRITE_SIZE; ++x) {
            const double dx = x - STAR_SPRITE_CENTRE, dy = y - STAR_SPRITE_CENTRE;
            const double d2 = dx * dx + dy * dy;
            double level = std::exp(-d2 / two_s2);
            // The offsets are whole numbers, so comparing them with 0.0 is exact and picks the
            // centre row and column.
            if (spike_reach > 0.0 && (dx == 0.0 || dy == 0.0)) {
                const double d = std::sqrt(d2);
                // The spike falls in a straight line from 0.55 to 0 at its reach and is negative
                // beyond it, where it can never exceed the gaussian.
                const double spike = 0.55 * (1.0 - d / spike_reach);
                if (spike > level)
                    level = spike;
            }
            // Whitening starts at level 0.6 and grows to its full share at level 1. Spikes stay at
            // or below 0.55, so they keep the hue of the row. In class 0 the full share is 0.7,
            // which lifts a channel of 100 to 208.5 at the centre.
            const double w = level > 0.6 ? white * (level - 0.6) / 0.4 : 0.0;
            const double r = level * (red + (255 - red) * w);
            const double g = level * (green + (255 - green) * w);
            const double b = level * (blue + (255 - blue) * w);
            const double top = r > g ? (r > b ? r : b) : (g > b ? g : b);
            // The centre (level 1) is at least 30 in one channel, so
            // every image lights its star's own pixel.
            if (top < LIT_THRESHOLD)
                continue;
            image->r[y][x] = clamp_channel(r);
            image->g[y][x] = clamp_channel(g);
            image->b[y][x] = clamp_channel(b);
            image->lit[y][x] = 1;
            ++lit;
        }
    return lit;
}

// Packs all the images into one record array, each image as an unbroken run given by firsts and
// counts. If the first image lights 300 pixels, the second starts at record 300. Records after the
// last run stay zero.
int build_star_pixel_set(STAR_PIXEL_SET *set)
{
    std::memset(set, 0, sizeof *set);
    set->enable = 1;
    int used = 0;
    STAR_IMAGE image;
    for (int row = 0; row < STAR_IMAGE_ROWS; ++row)
        for (int m = 0; m < STAR_IMAGE_CLASSES; ++m) {
            const int n = render_star_image(row, m, &image);
            // The check comes before anything of the image is stored, so the records are never
            // overrun. After -1 the set holds only the images before this one.
            if (used + n > STAR_PIXEL_RECORDS)
                return -1;
            set->firsts[row][m] = used;
            set->counts[row][m] = n;
            for (int y = 0; y < STAR_SPRITE_SIZE; ++y)
                for (int x = 0; x < STAR_SPRITE_SIZE; ++x) {
                    if (!image.lit[y][x])
                        continue;
                    STAR_PIXEL &p = set->records[used++];
                    // dx and dy are columns and rows of the sprite, counted from its top left
                    // corner and not from the star's centre.
                    p.dx = (int16_t)x;
                    p.dy = (int16_t)y;
                    p.r = image.r[y][x];
                    p.g = image.g[y][x];
                    p.b = image.b[y][x];
                }
        }
    return used;
}

// Lays the file out in memory first and hands it to replace_file() in one piece. The buffer starts
// as zeros, so bytes that no field covers are written as 0.
int write_star_pixel_file(const char *path, const STAR_PIXEL_SET *set)
{
    std::vector<unsigned char> bytes(STAR_PIXEL_FILE_SIZE, 0);
    put_le_i32(&bytes[0], set->enable);
    for (int i = 0; i < STAR_PIXEL_RECORDS; ++i) {
        unsigned char *p = &bytes[STAR_PIXEL_RECORDS_AT + i * STAR_PIXEL_RECORD_SIZE];
        const STAR_PIXEL &s = set->records[i];
        // A record is five 16-bit values in a row; the 8-bit colours are widened to fit.
        put_le_i16(p, s.dx);
        put_le_i16(p + 2, s.dy);
        put_le_i16(p + 4, s.r);
        put_le_i16(p + 6, s.g);
        put_le_i16(p + 8, s.b);
    }
    for (int row = 0; row < STAR_IMAGE_ROWS; ++row)
        for (int m = 0; m < STAR_IMAGE_CLASSES; ++m) {
            // Both tables are stored row by row with 4 bytes an entry: with 20 classes, row 1
            // class 2 lies 88 bytes into each.
            const int at = (row * STAR_IMAGE_CLASSES + m) * 4;
            put_le_i32(&bytes[STAR_PIXEL_COUNTS_AT + at], set->counts[row][m]);
            put_le_i32(&bytes[STAR_PIXEL_FIRSTS_AT + at], set->firsts[row][m]);
        }
    return replace_file(path, bytes.data(), bytes.size());
}

int nearest_palette_entry(const PALETTE pal, int r, int g, int b)
{
    // Entry 0 is the sheet's background, so only pure black may give it; a very dark lit pixel
    // still gets an entry of its own.
    if (r == 0 && g == 0 && b == 0)
        return 0;
    int best = 1;
    long best_d = -1;
    for (int i = 1; i < PAL_SIZE; ++i) {
        // Allegro palettes hold 0..63 a channel, so 63 becomes 252 on the scale of r, g and b.
        const long dr = pal[i].r * 4 - r, dg = pal[i].g * 4 - g, db = pal[i].b * 4 - b;
        const long d = dr * dr + dg * dg + db * db;
        // A negative best_d means nothing has been compared yet. Between equal distances the
        // lowest entry wins.
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

// The pixels are written as palette indices, so the sheet is right only when shown with the same
// pal.
int paint_star_sheet(BITMAP *sheet, const PALETTE pal)
{
    if (!sheet || bitmap_color_depth(sheet) != 8 || sheet->w < STAR_SHEET_W || sheet->h < STAR_SHEET_H)
        return -1;
    clear_to_color(sheet, 0);
    STAR_IMAGE image;
    for (int row = 0; row < STAR_IMAGE_ROWS; ++row)
        for (int m = 0; m < STAR_SPRITE_CLASSES; ++m) {
            render_star_image(row, m, &image);
            for (int y = 0; y < STAR_SPRITE_SIZE; ++y)
                for (int x = 0; x < STAR_SPRITE_SIZE; ++x)
                    if (image.lit[y][x])
                        putpixel(sheet, m * STAR_SPRITE_SIZE + x, row * STAR_SPRITE_SIZE + y,
                                 nearest_palette_entry(pal, image.r[y][x], image.g[y][x], image.b[y][x]));
        }
    return 0;
}
