// Colour table and palettes.
#include "screen/colours.h"

#include <allegro.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

PALETTE program_palette;
PALETTE display_palette;
int colour_table[COLOUR_SLOT_COUNT];
int display_state = DISPLAY_NORMAL;
BITMAP *icon_bitmaps[ICON_COUNT];

namespace {

struct BASE_COLOUR { unsigned char r, g, b; };

// Entries 0..15 (components 0..63).
const BASE_COLOUR base_colours[16] = {
    {0, 0, 0},    {0, 0, 30},   {30, 0, 0},   {0, 30, 0},
    {0, 30, 30},  {33, 0, 33},  {33, 33, 0},  {33, 33, 33},
    {43, 43, 43}, {0, 0, 63},   {63, 0, 0},   {0, 63, 63},
    {0, 63, 0},   {63, 0, 63},  {63, 63, 0},  {63, 63, 63},
};

void set_entry(int i, int r, int g, int b)
{
    program_palette[i].r = (unsigned char)r;
    program_palette[i].g = (unsigned char)g;
    program_palette[i].b = (unsigned char)b;
}

void fill_program_palette()
{
    for (int i = 0; i < 16; ++i)
        set_entry(i, base_colours[i].r, base_colours[i].g, base_colours[i].b);
    for (int i = 0; i < 16; ++i)
        set_entry(16 + i, 4 * i + 3, 4 * i + 3, 4 * i + 3);
    for (int i = 0; i < 16; ++i)
        set_entry(32 + i, 4 * i + 3, 2 * i + 6, 2 * i + 6);
    for (int r = 0; r < 5; ++r)
        for (int g = 0; g < 5; ++g)
            for (int b = 0; b < 5; ++b)
                set_entry(48 + 25 * r + 5 * g + b, 4 + 14 * r, 4 + 14 * g, 4 + 14 * b);
    for (int i = 0; i < 16; ++i)
        set_entry(173 + i, 2 * i + 3, 4 * i + 3, 2 * i + 6);
    for (int i = 0; i <= 30; ++i)
        set_entry(189 + i, 53 - i, 33 + i, 3 + i);
    for (int i = 0; i <= 35; ++i)
        set_entry(220 + i, 53 - i, 3 + i, 27 + i);
}

// The inks legible_ink chose, by display state, depth, ink and ground;
// emptied whenever the slots are set again.
std::map<std::tuple<int, int, int, int>, int> chosen_inks;

int entry_sum(int i)
{
    return program_palette[i].r + program_palette[i].g + program_palette[i].b;
}

// With only the red channel lit, no text colour reaches 3:1 on a ground
// whose red level lies between these (black needs 184 or more, the
// brightest red 116 or less).  Under red, an entry that text is written
// on and whose level falls there moves out of it, its order kept: the
// light grounds of dark text (panel faces, the built-in skin's ground,
// the box ramps, the clock's box) up into 200..240, the dark ground of
// the light texts on row 3 (the dark edge) down into 60..100.
enum {
    RED_DEAD_LOW = 117, RED_DEAD_HIGH = 183,
    RED_LIGHT_LOW = 200, RED_LIGHT_HIGH = 240, RED_DARK_LOW = 60, RED_DARK_HIGH = 100
};

int red_ground_level(int i, int level)
{
    if (level < RED_DEAD_LOW || level > RED_DEAD_HIGH)
        return level;
    int low, high;
    if (i == SLOT_PANEL_FILL || i == SLOT_SKIN_BACKGROUND ||
        (i >= SLOT_MESSAGE_RAMP && i <= SLOT_CLOCK_BOX)) {
        low = RED_LIGHT_LOW;
        high = RED_LIGHT_HIGH;
    } else if (i == SLOT_DARK_EDGE) {
        low = RED_DARK_LOW;
        high = RED_DARK_HIGH;
    } else {
        return level;
    }
    return low + (level - RED_DEAD_LOW) * (high - low) / (RED_DEAD_HIGH - RED_DEAD_LOW);
}

// Sets display_palette from the entry sums and, above 8 bits, packs the
// slots from the same values.  At 8 bits a pixel is a palette index, so
// the slots stay the identity and only the palette shown changes: the
// table then keeps pointing at the entries the display state recolours.
enum { VARIANT_RED, VARIANT_GREY, VARIANT_INVERSE };
void set_variant_palette(int variant)
{
    const bool packed = get_color_depth() > 8;
    for (int i = 0; i < 256; ++i) {
        const int s = entry_sum(i);
        int r, g, b;
        if (variant == VARIANT_RED) {
            // As a colour of the entry's own is shown (display_state_rgb),
            // a text ground moved out of the reds no text reads on.
            r = 4 * program_palette[i].r;
            g = 4 * program_palette[i].g;
            b = 4 * program_palette[i].b;
            display_state_rgb(DISPLAY_RED, &r, &g, &b);
            display_palette[i].r = (unsigned char)(r == 4 * s / 3 ? s / 3 : r / 4);
            display_palette[i].g = 0;
            display_palette[i].b = 0;
        } else {
            const int v = variant == VARIANT_GREY ? 4 * s / 3 : 255 - 4 * s / 3;
            display_palette[i].r = (unsigned char)(v / 4);
            display_palette[i].g = (unsigned char)(v / 4);
            display_palette[i].b = (unsigned char)(v / 4);
            r = g = b = v;
        }
        colour_table[i] = packed ? makecol(r, g, b) : i;
    }
    set_palette(display_palette);
    chosen_inks.clear();
    display_state = variant == VARIANT_RED ? DISPLAY_RED
                    : variant == VARIANT_GREY ? DISPLAY_GREY : DISPLAY_INVERSE;
}

}  // namespace

int build_default_palette()
{
    fill_program_palette();
    for (int i = 0; i < 256; ++i)
        colour_table[i] = i;
    colour_table[MASK_SLOT] = 0;
    set_palette(program_palette);
    chosen_inks.clear();
    display_state = DISPLAY_NORMAL;
    return 0;
}

int set_normal_palette()
{
    build_default_palette();
    if (get_color_depth() <= 8)
        return 0;   // the identity table of build_default_palette
    for (int i = 0; i < 256; ++i)
        colour_table[i] = makecol(4 * program_palette[i].r, 4 * program_palette[i].g,
                                  4 * program_palette[i].b);
    colour_table[MASK_SLOT] = makecol(255, 0, 255);
    return 0;
}

int set_red_palette()
{
    set_variant_palette(VARIANT_RED);
    return 0;
}

int set_grey_palette()
{
    set_variant_palette(VARIANT_GREY);
    return 0;
}

int set_inverse_palette()
{
    set_variant_palette(VARIANT_INVERSE);
    return 0;
}

int set_display_state(int state)
{
    switch (state) {
    case DISPLAY_NORMAL: return set_normal_palette();
    case DISPLAY_RED: return set_red_palette();
    case DISPLAY_GREY: return set_grey_palette();
    case DISPLAY_INVERSE: return set_inverse_palette();
    default: return -1;
    }
}

void display_state_rgb(int state, int *r, int *g, int *b)
{
    if (state != DISPLAY_RED && state != DISPLAY_GREY && state != DISPLAY_INVERSE)
        return;
    const int s = (*r + *g + *b) / 4;
    if (state == DISPLAY_RED) {
        // The colour of a text ground's entry (the built-in skin paints
        // with them) moves as the entry does: the colour as 15 bits keep
        // it (the top five bits of each channel, which every depth keeps)
        // is the entry's.
        const int level = 4 * s / 3;
        int shown = level;
        for (int i = SLOT_DARK_EDGE; i <= SLOT_CLOCK_BOX && shown == level; ++i) {
            const int own = 4 * entry_sum(i) / 3, moved = red_ground_level(i, own);
            if (moved != own && *r >> 3 == program_palette[i].r >> 1 &&
                *g >> 3 == program_palette[i].g >> 1 && *b >> 3 == program_palette[i].b >> 1)
                shown = moved;
        }
        *r = shown;
        *g = *b = 0;
        return;
    }
    const int v = state == DISPLAY_GREY ? 4 * s / 3 : 255 - 4 * s / 3;
    *r = *g = *b = v;
}

int program_rgb(int r, int g, int b)
{
    if (get_color_depth() == 8)
        return bestfit_color(program_palette, r >> 2, g >> 2, b >> 2);
    return makecol(r, g, b);
}

int shown_rgb(int r, int g, int b)
{
    if (get_color_depth() == 8)
        return program_rgb(r, g, b);
    display_state_rgb(display_state, &r, &g, &b);
    return makecol(r, g, b);
}

int shown_colour(int colour)
{
    const int depth = get_color_depth();
    if (depth == 8 || display_state == DISPLAY_NORMAL)
        return colour;
    int r = getr_depth(depth, colour), g = getg_depth(depth, colour), b = getb_depth(depth, colour);
    display_state_rgb(display_state, &r, &g, &b);
    return makecol_depth(depth, r, g, b);
}

void shown_pixel_rgb(int depth, int pixel, int *r, int *g, int *b)
{
    if (depth == 8) {
        const RGB *shown = display_state == DISPLAY_NORMAL ? program_palette : display_palette;
        const RGB &e = shown[pixel & 255];
        *r = 4 * e.r;
        *g = 4 * e.g;
        *b = 4 * e.b;
        return;
    }
    *r = getr_depth(depth, pixel);
    *g = getg_depth(depth, pixel);
    *b = getb_depth(depth, pixel);
}

double relative_luminance(int r, int g, int b)
{
    const int c[3] = {r, g, b};
    double linear[3];
    for (int k = 0; k < 3; ++k) {
        const double v = c[k] / 255.0;
        linear[k] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double contrast_ratio(int r1, int g1, int b1, int r2, int g2, int b2)
{
    double l1 = relative_luminance(r1, g1, b1), l2 = relative_luminance(r2, g2, b2);
    if (l1 < l2)
        std::swap(l1, l2);
    return (l1 + 0.05) / (l2 + 0.05);
}

double shown_contrast(int depth, int pixel1, int pixel2)
{
    int r1, g1, b1, r2, g2, b2;
    shown_pixel_rgb(depth, pixel1, &r1, &g1, &b1);
    shown_pixel_rgb(depth, pixel2, &r2, &g2, &b2);
    return contrast_ratio(r1, g1, b1, r2, g2, b2);
}

namespace {

// The hue of (r, g, b), 0..255, in degrees 0..360, or -1 for a grey
// (channels within GREY_SPREAD of each other).
enum { GREY_SPREAD = 16, HUE_REACH = 30 };

double hue_of(int r, int g, int b)
{
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b}), chroma = hi - lo;
    if (chroma <= GREY_SPREAD)
        return -1.0;
    double h;
    if (hi == r)
        h = 60.0 * (g - b) / chroma;
    else if (hi == g)
        h = 60.0 * (b - r) / chroma + 120.0;
    else
        h = 60.0 * (r - g) / chroma + 240.0;
    return h < 0 ? h + 360.0 : h;
}

bool same_hue(double a, double b)
{
    if (a < 0 || b < 0)
        return a < 0 && b < 0;
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d) <= HUE_REACH;
}

// The slot colour nearest to ink (as shown) among those of its hue that
// stand LEGIBLE_CONTRAST apart from the ground, or -1 when none does.
int nearest_legible_slot(int depth, int ink, int ground)
{
    int ir, ig, ib, gr, gg, gb;
    shown_pixel_rgb(depth, ink, &ir, &ig, &ib);
    shown_pixel_rgb(depth, ground, &gr, &gg, &gb);
    const double hue = hue_of(ir, ig, ib);
    int best = -1;
    long best_distance = 0;
    for (int i = 0; i < MASK_SLOT; ++i) {
        int r, g, b;
        shown_pixel_rgb(depth, colour_table[i], &r, &g, &b);
        if (!same_hue(hue, hue_of(r, g, b)) ||
            contrast_ratio(r, g, b, gr, gg, gb) < LEGIBLE_CONTRAST)
            continue;
        const long distance = (long)(r - ir) * (r - ir) + (long)(g - ig) * (g - ig) +
                              (long)(b - ib) * (b - ib);
        if (best < 0 || distance < best_distance) {
            best = colour_table[i];
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace

int legible_ink(int depth, int ink, int ground)
{
    const auto key = std::make_tuple(display_state, depth, ink, ground);
    const auto known = chosen_inks.find(key);
    if (known != chosen_inks.end())
        return known->second;
    if (shown_contrast(depth, ink, ground) >= LEGIBLE_CONTRAST) {
        chosen_inks[key] = ink;
        return ink;
    }
    int chosen = nearest_legible_slot(depth, ink, ground);
    if (chosen < 0) {
        const int light = colour_table[SLOT_LIGHT_EDGE], dark = colour_table[SLOT_BLACK];
        chosen = shown_contrast(depth, light, ground) >= shown_contrast(depth, dark, ground)
                     ? light : dark;
    }
    chosen_inks[key] = chosen;
    return chosen;
}

int legible_ink_on(BITMAP *bmp, int x, int y, int w, int h, int ink)
{
    if (!bmp)
        return ink;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, bmp->w), y1 = std::min(y + h, bmp->h);
    // The ground is the commonest of the first few colours met on every
    // other pixel of every other row: a text's ground is one fill, or a
    // fill with a few marks on it.
    enum { KINDS = 16 };
    int colours[KINDS], counts[KINDS], kinds = 0;
    int ground = ink, most = 0;
    for (int j = y0; j < y1; j += 2)
        for (int i = x0; i < x1; i += 2) {
            const int c = getpixel(bmp, i, j);
            int k = 0;
            while (k < kinds && colours[k] != c)
                ++k;
            if (k == kinds) {
                if (kinds == KINDS)
                    continue;
                colours[kinds] = c;
                counts[kinds++] = 0;
            }
            if (++counts[k] > most) {
                most = counts[k];
                ground = c;
            }
        }
    if (most == 0)
        return ink;
    return legible_ink(bitmap_color_depth(bmp), ink, ground);
}

BITMAP *shown_copy_of(SHOWN_COPY *cache, BITMAP *source, int version)
{
    if (!source || bitmap_color_depth(source) == 8 || display_state == DISPLAY_NORMAL)
        return source;
    if (cache->copy && cache->version == version && cache->state == display_state)
        return cache->copy;
    drop_shown_copy(cache);
    cache->copy = create_bitmap_ex(bitmap_color_depth(source), source->w, source->h);
    if (!cache->copy)
        return source;
    blit(source, cache->copy, 0, 0, 0, 0, source->w, source->h);
    map_bitmap_to_shown(cache->copy);
    cache->state = display_state;
    cache->version = version;
    return cache->copy;
}

void drop_shown_copy(SHOWN_COPY *cache)
{
    if (cache->copy)
        destroy_bitmap(cache->copy);
    cache->copy = nullptr;
    cache->version = -1;
}

void map_bitmap_to_shown(BITMAP *bmp)
{
    if (!bmp || bitmap_color_depth(bmp) == 8 || display_state == DISPLAY_NORMAL)
        return;
    const int depth = bitmap_color_depth(bmp), mask = bitmap_mask_color(bmp);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) {
            const int c = getpixel(bmp, x, y);
            if (c == mask)
                continue;
            int r = getr_depth(depth, c), g = getg_depth(depth, c), b = getb_depth(depth, c);
            display_state_rgb(display_state, &r, &g, &b);
            putpixel(bmp, x, y, makecol_depth(depth, r, g, b));
        }
}

BITMAP *create_icon_bitmap(const unsigned char *bytes)
{
    if (!bytes || bytes[0] == 0 || bytes[1] == 0)
        return nullptr;
    const int w = bytes[0], h = bytes[1];
    BITMAP *bmp = create_bitmap(w, h);
    if (!bmp)
        return nullptr;
    const unsigned char *p = bytes + 2;
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const int slot = *p++;
            putpixel(bmp, j, i, colour_table[slot == 0 ? MASK_SLOT : slot]);
        }
    return bmp;
}

int create_icons()
{
    // A square target in slots 9 and 10, then arrows up, down, left and
    // right filled in slot 9.
    static const unsigned char icons[ICON_COUNT][2 + 64] = {
        {8, 8,
         9, 9, 9, 9, 9, 9, 9, 9,
         9, 0, 0, 0, 0, 0, 0, 9,
         9, 0, 10, 10, 10, 10, 0, 9,
         9, 0, 10, 0, 0, 10, 0, 9,
         9, 0, 10, 0, 0, 10, 0, 9,
         9, 0, 10, 10, 10, 10, 0, 9,
         9, 0, 0, 0, 0, 0, 0, 9,
         9, 9, 9, 9, 9, 9, 9, 9},
        {8, 8,
         0, 0, 0, 9, 9, 0, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 9, 9, 9, 9, 9, 9, 0,
         9, 9, 9, 9, 9, 9, 9, 9,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0},
        {8, 8,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         9, 9, 9, 9, 9, 9, 9, 9,
         0, 9, 9, 9, 9, 9, 9, 0,
         0, 0, 9, 9, 9, 9, 0, 0,
         0, 0, 0, 9, 9, 0, 0, 0},
        {8, 8,
         0, 0, 0, 9, 0, 0, 0, 0,
         0, 0, 9, 9, 0, 0, 0, 0,
         0, 9, 9, 9, 9, 9, 9, 9,
         9, 9, 9, 9, 9, 9, 9, 9,
         9, 9, 9, 9, 9, 9, 9, 9,
         0, 9, 9, 9, 9, 9, 9, 9,
         0, 0, 9, 9, 0, 0, 0, 0,
         0, 0, 0, 9, 0, 0, 0, 0},
        {8, 8,
         0, 0, 0, 0, 9, 0, 0, 0,
         0, 0, 0, 0, 9, 9, 0, 0,
         9, 9, 9, 9, 9, 9, 9, 0,
         9, 9, 9, 9, 9, 9, 9, 9,
         9, 9, 9, 9, 9, 9, 9, 9,
         9, 9, 9, 9, 9, 9, 9, 0,
         0, 0, 0, 0, 9, 9, 0, 0,
         0, 0, 0, 0, 9, 0, 0, 0},
    };
    for (int i = 0; i < ICON_COUNT; ++i) {
        if (icon_bitmaps[i])
            destroy_bitmap(icon_bitmaps[i]);
        icon_bitmaps[i] = create_icon_bitmap(icons[i]);
    }
    return 0;
}
