// Writing star catalogue files in the layout load_star_catalogue reads.

#include "convert/catalogue_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "platform/replace_file.h"

namespace {

void append_i32(std::vector<unsigned char> &out, int32_t v)
{
    // Goes through put_le_i32 rather than copying the int's own bytes, so the file is
    // little-endian on any host.
    unsigned char b[4];
    put_le_i32(b, v);
    out.insert(out.end(), b, b + 4);
}

// Packs field by field, so neither struct padding nor host byte order reaches the file: number at
// 0, magnitude at 4, two spectral characters at 6, ra at 8, dec at 12.
void append_star(std::vector<unsigned char> &out, const STAR &s)
{
    unsigned char b[STAR_RECORD_SIZE];
    put_le_i32(b, s.number);
    put_le_i16(b + 4, s.mag100);
    b[6] = (unsigned char)s.spectral[0];
    b[7] = (unsigned char)s.spectral[1];
    put_le_f32(b + 8, s.ra);
    put_le_f32(b + 12, s.dec);
    out.insert(out.end(), b, b + STAR_RECORD_SIZE);
}

// Sorting and indexing both take the cell from here; if they computed it differently, the index
// could find a sorted level not contiguous.
int cell_of(const STAR &s) { return star_sky_cell((double)s.ra, (double)s.dec); }

// Writes bytes to path through path.tmp and a rename.
int write_file(const char *path, const std::vector<unsigned char> &bytes)
{
    return replace_file(path, bytes.data(), bytes.size()) == 0 ? 0 : -2;
}

}  // namespace

int sort_stars_by_cell(STAR *level_stars, int n)
{
    if (n < 0) return -1;
    std::stable_sort(level_stars, level_stars + n,
                     [](const STAR &a, const STAR &b) { return cell_of(a) < cell_of(b); });
    return n;
}

int build_cell_index(const STAR *level_stars, int n, int base,
                     int32_t counts[SKY_CELLS], int32_t starts[SKY_CELLS])
{
    // A cell without stars keeps count 0 and start base.
    for (int c = 0; c < SKY_CELLS; c++) {
        counts[c] = 0;
        starts[c] = base;
    }
    // Cells 2, 2, 5 with base 100 give starts 100 and 102, counts 2 and 1. Cells 2, 5, 2 fail at
    // the third star, as counts[2] is already 1. Only contiguity is checked, not ascending order.
    int previous = -1;
    for (int k = 0; k < n; k++) {
        const int c = cell_of(level_stars[k]);
        if (c != previous) {
            if (counts[c] != 0) return -1;   // the cell met again: not contiguous
            starts[c] = base + k;
            previous = c;
        }
        counts[c]++;
    }
    return n;
}

int write_star_catalogue(const char *path, STAR *level_stars,
                         const int level_counts[STAR_LEVELS])
{
    long total = 0;
    for (int l = 0; l < STAR_LEVELS; l++) {
        if (level_counts[l] < 0) return -1;
        total += level_counts[l];
    }
    if (total > MAX_STARS) return -1;

    std::vector<unsigned char> out;
    int32_t counts[SKY_CELLS], starts[SKY_CELLS];
    // Both the offset into level_stars and the store index written in starts, so starts run on
    // across levels: after a first level of 3 stars, the second begins at 3.
    int base = 0;
    for (int l = 0; l < STAR_LEVELS; l++) {
        const int n = level_counts[l];
        append_i32(out, n);
        // An empty last level is just its zero count; an empty earlier level still gets both
        // tables.
        if (l == STAR_LEVELS - 1 && n == 0) break;
        STAR *level = level_stars + base;
        sort_stars_by_cell(level, n);
        if (build_cell_index(level, n, base, counts, starts) < 0) return -1;
        for (int k = 0; k < n; k++) append_star(out, level[k]);
        for (int c = 0; c < SKY_CELLS; c++) append_i32(out, counts[c]);
        for (int c = 0; c < SKY_CELLS; c++) append_i32(out, starts[c]);
        if (l == 0) append_i32(out, 0);   // reserved
        base += n;
    }
    // The file is built in memory first, so a -1 return above leaves path untouched.
    const int r = write_file(path, out);
    return r < 0 ? r : (int)total;
}

int write_star_fallback(const char *path, const STAR *level_stars, int n)
{
    if (n < 0 || n > MAX_STARS) return -1;
    std::vector<unsigned char> out;
    append_i32(out, n);
    for (int k = 0; k < n; k++) append_star(out, level_stars[k]);
    const int r = write_file(path, out);
    return r < 0 ? r : n;
}
