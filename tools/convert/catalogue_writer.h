// Writes star catalogue files: the converters in tools/ build the
// program's catalogues with it and the tests their small fixtures.
#ifndef KORVELIN_CONVERT_CATALOGUE_WRITER_H
#define KORVELIN_CONVERT_CATALOGUE_WRITER_H

#include <cstdint>

#include "chart/star_catalogue.h"

// Orders the n stars of one level by sky cell (star_sky_cell of their
// float32 position, exactly as the loader computes it), keeping the
// order within a cell.  Returns n, or -1 for n < 0.
int sort_stars_by_cell(STAR *level_stars, int n);

// The cell index of one level whose n stars (already sorted by cell)
// start at store index base.  Returns n, or -1 when the stars of a cell
// are not contiguous.
int build_cell_index(const STAR *level_stars, int n, int base,
                     int32_t counts[SKY_CELLS], int32_t starts[SKY_CELLS]);

// Writes a four-level file: N1, level 1, its counts, starts, the
// reserved int32 (0); N2, level 2, tables; N3 ...; N4, and level 4 with
// its tables only when N4 != 0.  level_stars holds the levels back to
// back (level_counts[0] stars of level 1, then level 2, ...); each level
// is sorted by cell in place first.  Written to path + ".tmp" and renamed
// over path, so a failed write leaves an old file as it was.  Returns the
// number of stars written, or -1 (bad counts, more than MAX_STARS) or -2
// (write failed).
int write_star_catalogue(const char *path, STAR *level_stars,
                         const int level_counts[STAR_LEVELS]);

// Writes a single-level fall-back file: N, then n STAR records in the
// order given.  Returns n, or -1 / -2 as above.
int write_star_fallback(const char *path, const STAR *level_stars, int n);

#endif
