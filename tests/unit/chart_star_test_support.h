// Small star catalogues for the star catalogue and star record tests:
// a scratch data directory, stars, the files written with the program's
// own catalogue writer, and a snapshot of the store a failed load keeps.
#ifndef KORVELIN_TESTS_CHART_STAR_TEST_SUPPORT_H
#define KORVELIN_TESTS_CHART_STAR_TEST_SUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "convert/catalogue_writer.h"
#include "chart/star_catalogue.h"
#include "platform/paths.h"
#include "state/settings.h"
#include "scratch_directory.h"
#include "whole_file.h"

inline STAR make_star(int32_t number, int mag100, const char *spectral, float ra, float dec)
{
    STAR s;
    s.number = number;
    s.mag100 = (int16_t)mag100;
    s.spectral[0] = spectral[0];
    // With an empty string the second character lies past the terminator and must not be read;
    // both class bytes are then zero.
    s.spectral[1] = spectral[0] ? spectral[1] : '\0';
    s.ra = ra;
    s.dec = dec;
    return s;
}

// A scratch directory that the data paths point at while it lives.
struct SCRATCH_DATA_DIR {
    // Keeps the path for the whole lifetime, since the destructor needs it to delete the
    // directory. Use one object at a time: the data directory is a single program-wide setting,
    // and the destructor sets it to null instead of the previous one.
    std::string dir;
    SCRATCH_DATA_DIR()
    {
        dir = make_scratch_directory("korvelin_stars");
        set_data_directory(dir.c_str());
    }
    ~SCRATCH_DATA_DIR()
    {
        // The data paths are moved away first, so they do not point at a directory that is being
        // deleted.
        set_data_directory(nullptr);
        remove_scratch_directory(dir);
    }
    std::string path(const char *name) const { return dir + "/" + name; }
    // The result is ignored, so removing a file that does not exist is no error.
    void remove(const char *name) const { std::remove(path(name).c_str()); }
};

inline std::vector<unsigned char> read_bytes(const std::string &path)
{
    const std::string bytes = read_whole_file(path);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

inline void write_bytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    // Binary mode keeps the bytes as given, and an existing file is replaced. If the file cannot
    // be opened, the function returns without a report.
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    // An empty vector leaves a file of length zero, which is a usable test case of its own.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Overwrites four bytes with v, lowest byte first on every host: 4 becomes 04 00 00 00. The caller
// must make sure that at + 4 does not exceed the size; nothing is checked or extended.
inline void put_i32_at(std::vector<unsigned char> &b, size_t at, int32_t v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    for (int k = 0; k < 4; k++) b[at + k] = (unsigned char)(u >> (8 * k));
}

// Stores the bit pattern of the float, not its rounded value: 1.0f is 3F800000 and is written as
// 00 00 80 3F.
inline void put_f32_at(std::vector<unsigned char> &b, size_t at, float f)
{
    int32_t v;
    std::memcpy(&v, &f, 4);
    put_i32_at(b, at, v);
}

// Everything a load may change (the fixtures never hold more than
// SNAPSHOT_STARS stars, and no damaged file of them can name more).
enum { SNAPSHOT_STARS = 2048 };
// Used around a load: take() copies the state before it, unchanged() compares the state after it,
// and restore() puts the copy back. Stars past SNAPSHOT_STARS are neither saved nor compared.
struct STAR_SNAPSHOT {
    std::vector<STAR> star_copy;
    std::vector<STAR_DISPLAY> display_copy;
    // Holds the counts and then the starts of each level, one after the other. Level index l has
    // its counts at 2 * l * SKY_CELLS and its starts one table later; restore() relies on this
    // order.
    std::vector<int32_t> tables;
    int count, levels[STAR_LEVELS], index_max, indexed;

    static STAR_SNAPSHOT take()
    {
        STAR_SNAPSHOT s;
        s.star_copy.assign(stars, stars + SNAPSHOT_STARS);
        s.display_copy.assign(star_displays, star_displays + SNAPSHOT_STARS);
        for (int l = 0; l < STAR_LEVELS; l++) {
            s.tables.insert(s.tables.end(), star_cell_counts[l], star_cell_counts[l] + SKY_CELLS);
            s.tables.insert(s.tables.end(), star_cell_starts[l], star_cell_starts[l] + SKY_CELLS);
            s.levels[l] = star_level_counts[l];
        }
        s.count = star_count;
        // The upper limit of the star index setting is part of the state, because it belongs to
        // the loaded catalogue.
        s.index_max = set_int_max[SI_STAR_INDEX];
        s.indexed = star_cells_indexed;
        return s;
    }
    void restore() const
    {
        // The copies have a fixed size, so only a snapshot filled by take() may be restored; the
        // vectors of a default one are empty.
        std::memcpy(stars, star_copy.data(), sizeof(STAR) * SNAPSHOT_STARS);
        std::memcpy(star_displays, display_copy.data(), sizeof(STAR_DISPLAY) * SNAPSHOT_STARS);
        for (int l = 0; l < STAR_LEVELS; l++) {
            std::memcpy(star_cell_counts[l], &tables[(size_t)(2 * l) * SKY_CELLS], CELL_TABLE_SIZE);
            std::memcpy(star_cell_starts[l], &tables[(size_t)(2 * l + 1) * SKY_CELLS],
                        CELL_TABLE_SIZE);
            star_level_counts[l] = levels[l];
        }
        star_count = count;
        set_int_max[SI_STAR_INDEX] = index_max;
        star_cells_indexed = indexed;
    }
    bool unchanged() const
    {
        // Takes a second snapshot and compares records byte by byte, so even a change between 0.0
        // and -0.0 counts as a difference.
        STAR_SNAPSHOT now = take();
        return std::memcmp(star_copy.data(), now.star_copy.data(),
                           sizeof(STAR) * SNAPSHOT_STARS) == 0 &&
               std::memcmp(display_copy.data(), now.display_copy.data(),
                           sizeof(STAR_DISPLAY) * SNAPSHOT_STARS) == 0 &&
               tables == now.tables && count == now.count && index_max == now.index_max &&
               indexed == now.indexed && std::memcmp(levels, now.levels, sizeof levels) == 0;
    }
};

#endif
