// The star catalogue: loading the files, the cell index and the display
// records.
//
// A load reads the whole file into a staging image first and checks it
// against its real size and the store's capacity; only a file that
// passes replaces the store, so a damaged file never leaves it half old
// and half new.

#include "chart/star_catalogue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/units.h"
#include "platform/byte_order.h"
#include "platform/regular_file.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/settings.h"
#include "state/status.h"

STAR stars[MAX_STARS];
STAR_DISPLAY star_displays[MAX_STARS];
int star_count = 0;
int star_level_counts[STAR_LEVELS] = {0, 0, 0, 0};

int32_t level1_cell_counts[SKY_CELLS], level1_cell_starts[SKY_CELLS];
int32_t level2_cell_counts[SKY_CELLS], level2_cell_starts[SKY_CELLS];
int32_t level3_cell_counts[SKY_CELLS], level3_cell_starts[SKY_CELLS];
int32_t level4_cell_counts[SKY_CELLS], level4_cell_starts[SKY_CELLS];

int32_t *const star_cell_counts[STAR_LEVELS] = {
    level1_cell_counts, level2_cell_counts, level3_cell_counts, level4_cell_counts};
int32_t *const star_cell_starts[STAR_LEVELS] = {
    level1_cell_starts, level2_cell_starts, level3_cell_starts, level4_cell_starts};

int star_cells_indexed = 0;
int catalogue_type = CATALOGUE_TYCHO;
char catalogue_name[CATALOGUE_NAME_SIZE] = "";
int faintest_mag_class = 0;

namespace {

struct CATALOGUE_FILES {
    const char *name;       // catalogue_name
    const char *four_level; // file with levels and cell index
    const char *fallback;   // level 1 alone
};

// The catalogue heading in text row 3, in pixels of the 8-pixel cell of
// 640x480; wider cells move it right with the Julian Day line beside it,
// which is laid out in cells and would otherwise run over it.
enum { HEADING_BOX_X1 = 358, HEADING_BOX_X2 = 480, HEADING_TEXT_X = 360, HEADING_CELL_W = 8 };

const CATALOGUE_FILES catalogue_files[CATALOGUE_TYPE_COUNT] = {
    {"TYC", "tycstar.bin", "tycstar7.bin"},
    {"HIP", "hipstar.bin", "hipstar7.bin"},
    {"PPM", "ppmstar.bin", "ppmdat.bin"},
};

// The largest file that can be valid: four counts, the reserved int32, a
// full store and four levels of tables.  Bytes beyond it are never read.
constexpr long MAX_CATALOGUE_BYTES =
    4L * 4 + 4 + (long)STAR_RECORD_SIZE * MAX_STARS + 8L * CELL_TABLE_SIZE;

unsigned char file_image[MAX_CATALOGUE_BYTES];

void decode_star(const unsigned char *p, STAR *s)
{
    s->number = get_le_i32(p);
    s->mag100 = get_le_i16(p + 4);
    s->spectral[0] = (char)p[6];
    s->spectral[1] = (char)p[7];
    s->ra = get_le_f32(p + 8);
    s->dec = get_le_f32(p + 12);
}

// What the check of a file image found: where each level lies in it.
struct CATALOGUE_LAYOUT {
    int counts[STAR_LEVELS];        // stars of each level taken
    long star_offsets[STAR_LEVELS]; // image offset of each level's first record
    long table_offsets[STAR_LEVELS];// image offset of its counts table, -1 none
};

enum { LAYOUT_OK = 0, LAYOUT_DAMAGED = -2 };

// Positions that are not numbers would reach the chart's pixel and cell
// arithmetic; a file holding one is refused.
bool stars_are_finite(const unsigned char *p, int n)
{
    for (int i = 0; i < n; i++, p += STAR_RECORD_SIZE) {
        if (!std::isfinite(get_le_f32(p + 8)) || !std::isfinite(get_le_f32(p + 12)))
            return false;
    }
    return true;
}

// Every cell's stars must lie inside its level: base <= start and
// start + count <= base + n, counts not negative.  The start of an empty
// cell names no star, so any value is taken there.
bool cell_tables_fit(const unsigned char *p, int base, int n)
{
    for (int c = 0; c < SKY_CELLS; c++) {
        const long count = get_le_i32(p + 4 * c);
        const long start = get_le_i32(p + CELL_TABLE_SIZE + 4 * c);
        if (count < 0) return false;
        if (count > 0 && (start < base || start + count > (long)base + n)) return false;
    }
    return true;
}

// Walks the image of size bytes.  Level 1 must be whole; a level-1
// index that is cut short leaves a single-level catalogue, and a file
// that ends inside a later level keeps the levels before it.
int check_layout(long size, bool fallback, CATALOGUE_LAYOUT *out)
{
    std::memset(out, 0, sizeof *out);
    for (int l = 0; l < STAR_LEVELS; l++) out->table_offsets[l] = -1;

    long pos = 0;
    int total = 0;
    for (int level = 0; level < STAR_LEVELS; level++) {
        if (pos + 4 > size) {
            if (level == 0) return LAYOUT_OK;   // no N1 at all: an empty catalogue
            break;
        }
        const int32_t n = get_le_i32(file_image + pos);
        pos += 4;
        if (n < 0 || n > MAX_STARS - total) return LAYOUT_DAMAGED;
        if (n == 0 && level == 3) break;        // no level 4, nothing follows
        const long star_bytes = (long)n * STAR_RECORD_SIZE;
        if (pos + star_bytes > size) {
            if (level == 0) return LAYOUT_DAMAGED;
            break;
        }
        if (!stars_are_finite(file_image + pos, n)) return LAYOUT_DAMAGED;
        const long star_offset = pos;
        pos += star_bytes;
        if (level == 0) {
            out->counts[0] = n;
            out->star_offsets[0] = star_offset;
            total = n;
            if (fallback) break;
        }
        if (pos + 2L * CELL_TABLE_SIZE > size) break;   // index cut short
        if (!cell_tables_fit(file_image + pos, total - (level == 0 ? n : 0), n))
            return LAYOUT_DAMAGED;
        out->table_offsets[level] = pos;
        pos += 2L * CELL_TABLE_SIZE;
        if (level > 0) {
            out->counts[level] = n;
            out->star_offsets[level] = star_offset;
            total += n;
        }
        if (level == 0) pos += 4;   // reserved, not interpreted
    }
    return LAYOUT_OK;
}

// Reads the file whole into file_image; returns its size, -1 when it
// does not open (missing, or not a regular file: a directory, a FIFO, a
// device), -2 when reading it fails: what was read then is not the
// whole file.
long read_file_image(const char *name)
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, name);
    // A file longer than the largest catalogue is not one.
    FILE *f = open_regular_file(path, "rb", (long)sizeof file_image);
    if (!f) return -1;
    const size_t got = std::fread(file_image, 1, sizeof file_image, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? -2 : (long)got;
}

}  // namespace

int star_sky_cell(double ra_hours, double dec_deg)
{
    const double band_value = dec_deg * 0.1 + 9.0;
    int column = 0, band = 0;
    // Comparisons that fail for NaN leave 0; the upper limits keep RA 24
    // and Dec +90 inside the last column and band.
    if (ra_hours >= 1.0) column = ra_hours >= SKY_CELL_COLUMNS - 1 ? SKY_CELL_COLUMNS - 1 : (int)ra_hours;
    if (band_value >= 1.0) band = band_value >= SKY_CELL_BANDS - 1 ? SKY_CELL_BANDS - 1 : (int)band_value;
    return column + SKY_CELL_COLUMNS * band;
}

int star_spectral_colour(char letter, int mag100, int *red_out, int *green_out, int *blue_out)
{
    int L = 300 - mag100 / 4;
    if (L > 255) L = 255;
    if (L < 30) L = 30;

    int red = L, green = L, blue = L, row = 0;
    switch (letter) {
    case 'O': red = (int)(0.5 * L); green = (int)(0.75 * L); row = 0; break;
    case 'B': red = (int)(0.68 * L); green = (int)(0.85 * L); row = 1; break;
    case 'A': red = (int)(0.85 * L); row = 2; break;
    case 'F': blue = (int)(0.9 * L); row = 3; break;
    case 'G': green = (int)(0.9 * L); blue = (int)(0.75 * L); row = 4; break;
    case 'K':
        if (L <= 239) red = (int)(1.07 * L);
        green = (int)(0.8 * L); blue = (int)(0.65 * L); row = 5; break;
    case 'M':
        if (L <= 229) red = (int)(1.1 * L);
        green = (int)(0.45 * L); blue = (int)(0.35 * L); row = 6; break;
    case 'N':
    case 'R':
        if (L <= 209) red = (int)(1.2 * L);
        green = (int)(0.25 * L); blue = 0; row = 7; break;
    default: break;   // grey, row 0
    }
    *red_out = red;
    *green_out = green;
    *blue_out = blue;
    return row;
}

namespace {

// The packed colours one catalogue load has made, by spectral letter and
// brightness L (30..255): a star's colour depends on nothing else, so a
// load packs each colour once rather than once per star (at 8 bits per
// pixel packing searches the palette).  Cleared at the start of every
// load, so that each load follows the depth and palette of its moment.
struct STAR_COLOUR_MEMO {
    int32_t colour[256][256];   // [letter][L]
    bool made[256][256];
};
STAR_COLOUR_MEMO star_colour_memo;
bool star_colour_memo_on = false;

int star_colour_of(char letter, int mag100, int *row)
{
    int red, green, blue;
    *row = star_spectral_colour(letter, mag100, &red, &green, &blue);
    if (!star_colour_memo_on)
        return star_display_colour(red, green, blue);
    int L = 300 - mag100 / 4;
    L = L > 255 ? 255 : (L < 30 ? 30 : L);
    const unsigned char l = (unsigned char)letter;
    if (!star_colour_memo.made[l][L]) {
        star_colour_memo.colour[l][L] = star_display_colour(red, green, blue);
        star_colour_memo.made[l][L] = true;
    }
    return star_colour_memo.colour[l][L];
}

}  // namespace

int star_display_colour(int red, int green, int blue)
{
    return program_rgb(red, green, blue);
}

int build_star_display(int i)
{
    if (i < 0 || i >= MAX_STARS) return faintest_mag_class;
    const STAR &s = stars[i];
    STAR_DISPLAY &d = star_displays[i];
    const double ra = s.ra, dec = s.dec;

    d.cos_dec = (float)std::cos(dec * DEG_TO_RAD);
    d.sin_dec = (float)std::sin(dec * DEG_TO_RAD);
    d.ra_rad = (float)(ra * HOURS_TO_RAD);
    d.dec_rad = (float)(dec * DEG_TO_RAD);
    d.cell = star_sky_cell(ra, dec);

    const int mag100 = s.mag100;
    d.dot_size = (910 - mag100) / 100;
    if (d.dot_size < 0) d.dot_size = 0;

    int mag_class = (mag100 + 300) / 100;
    if (mag_class < 0) mag_class = 0;
    if (mag_class > faintest_mag_class) faintest_mag_class = mag_class;
    const int column_x = (mag_class < 15 ? mag_class : 15) * 32;

    int row;
    d.colour = star_colour_of(s.spectral[0], mag100, &row);
    d.sprite = ((row * 32) << 16) + column_x;
    return faintest_mag_class;
}

int load_star_catalogue(int type)
{
    if (type < 0 || type >= CATALOGUE_TYPE_COUNT) type = CATALOGUE_TYCHO;
    const CATALOGUE_FILES &files = catalogue_files[type];
    std::snprintf(catalogue_name, sizeof catalogue_name, "%s", files.name);

    bool fallback = false;
    const char *opened = files.four_level;
    long size = read_file_image(files.four_level);
    if (size == -1) {
        fallback = true;
        opened = files.fallback;
        size = read_file_image(files.fallback);
    }
    if (size == -1) {
        set_error_message(ERROR_READING, files.fallback);
        return -1;
    }

    CATALOGUE_LAYOUT layout;
    if (size < 0 || check_layout(size, fallback, &layout) != LAYOUT_OK) {
        set_error_message(ERROR_READING, opened);
        return -2;
    }

    // The file is sound: replace the store, level by level.
    std::memset(star_colour_memo.made, 0, sizeof star_colour_memo.made);
    star_colour_memo_on = true;
    int last_class = 0;
    int index = 0;
    for (int level = 0; level < STAR_LEVELS; level++) {
        const unsigned char *p = file_image + layout.star_offsets[level];
        for (int k = 0; k < layout.counts[level]; k++, p += STAR_RECORD_SIZE, index++) {
            decode_star(p, &stars[index]);
            last_class = build_star_display(index);
        }
        star_level_counts[level] = layout.counts[level];
        const long t = layout.table_offsets[level];
        for (int c = 0; c < SKY_CELLS; c++) {
            star_cell_counts[level][c] = t < 0 ? 0 : get_le_i32(file_image + t + 4 * c);
            star_cell_starts[level][c] = t < 0 ? 0 : get_le_i32(file_image + t + CELL_TABLE_SIZE + 4 * c);
        }
    }
    star_colour_memo_on = false;
    star_count = index;
    star_cells_indexed = layout.table_offsets[0] >= 0 ? 1 : 0;
    set_int_max[SI_STAR_INDEX] = star_count - 1;

    char heading[32];
    std::snprintf(heading, sizeof heading, " %s Star Catalog", catalogue_name);
    draw_catalogue_heading();

    char result[STATUS_TEXT_SIZE];
    std::snprintf(result, sizeof result, "%d Found %d stars in %s",
                  star_count > 0 ? last_class : 0, star_count, heading);
    set_status_message(STATUS_DONE, result);
    return star_count;
}

void draw_catalogue_heading()
{
    if (!draw_target || !catalogue_name[0])
        return;
    char heading[32];
    std::snprintf(heading, sizeof heading, " %s Star Catalog", catalogue_name);
    const int scale = cell_w > HEADING_CELL_W ? cell_w : HEADING_CELL_W;
    const int x1 = HEADING_BOX_X1 * scale / HEADING_CELL_W;
    fill_box(x1, 3 * cell_h + 1, x1 + (HEADING_BOX_X2 - HEADING_BOX_X1), 4 * cell_h - 2,
             colour_table[SLOT_DARK_EDGE]);
    draw_text(x1 + (HEADING_TEXT_X - HEADING_BOX_X1), 3 * cell_h + 4, colour_table[SLOT_LIGHT_EDGE],
              heading);
}

int store_selected_star(int i)
{
    if (i < 0 || i >= MAX_STARS) return -1;
    STAR &s = stars[i];
    s.number = set_ints[SI_STAR_NUMBER];
    // Clamped in floating point: a NaN or a huge magnitude never reaches
    // the integer conversion.
    const double mag = set_doubles[SD_STAR_MAG] * 100.0;
    int mag100 = 0;
    if (mag >= -32768.0 && mag <= 32767.0) mag100 = (int)mag;
    else if (mag > 0.0) mag100 = 32767;
    else if (mag < 0.0) mag100 = -32768;
    s.mag100 = (int16_t)mag100;
    s.ra = (float)set_doubles[SD_STAR_RA];
    s.dec = (float)set_doubles[SD_STAR_DEC];
    s.spectral[0] = set_strings[SS_STAR_SPECTRUM][0];
    s.spectral[1] = s.spectral[0] ? set_strings[SS_STAR_SPECTRUM][1] : '\0';
    return 0;
}

void clear_star_catalogue()
{
    std::memset(stars, 0, sizeof stars);
    std::memset(star_displays, 0, sizeof star_displays);
    star_count = 0;
    for (int l = 0; l < STAR_LEVELS; l++) {
        star_level_counts[l] = 0;
        std::memset(star_cell_counts[l], 0, CELL_TABLE_SIZE);
        std::memset(star_cell_starts[l], 0, CELL_TABLE_SIZE);
    }
    star_cells_indexed = 0;
    faintest_mag_class = 0;
    catalogue_name[0] = '\0';
}

long star_cell_range(int level, int cell, long *first, long *end)
{
    *first = *end = 0;
    if (level < 0 || level >= STAR_LEVELS || cell < 0 || cell >= SKY_CELLS)
        return 0;
    long a = star_cell_starts[level][cell];
    long b = a + star_cell_counts[level][cell];
    if (a < 0)
        a = 0;
    if (b > star_count)
        b = star_count;
    if (b < a)
        b = a;
    *first = a;
    *end = b;
    return b - a;
}
