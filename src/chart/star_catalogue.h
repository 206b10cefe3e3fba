// The star catalogue: the star store, its sky-cell index and the display
// record of every star.
//
// A catalogue file holds up to four levels of stars back to back in the
// store (level 1 at indices 0..N1-1, level 2 after it, ...).  Level 1 is
// plotted at every zoom, the others only zoomed in.  Each level of a
// four-level file brings a sky-cell index: per cell, how many of the
// level's stars lie in it and the store index of the first of them
// (the stars of one cell are contiguous within a level).  A single-level
// fall-back file brings level 1 alone and no index.
//
// Sky cells: 24 columns of one hour of right ascension times 18 bands of
// 10 degrees of declination, cell = trunc(RA) + 24 * trunc(Dec * 0.1 + 9),
// band 0 at -90 degrees.
//
// The display record (colour, trigonometry, cell, dot size, sprite cell)
// is computed once per load so that plotting needs no per-star work
// beyond the projection.
#ifndef KORVELIN_CHART_STAR_CATALOGUE_H
#define KORVELIN_CHART_STAR_CATALOGUE_H

#include <cstdint>

enum {
    SKY_CELLS = 432,
    SKY_CELL_COLUMNS = 24,      // one hour of right ascension each
    SKY_CELL_BANDS = 18,        // ten degrees of declination each
    MAX_STARS = 120200,         // all levels together
    STAR_LEVELS = 4,
    CATALOGUE_NAME_SIZE = 4,    // "TYC" and its terminating zero
    STAR_RECORD_SIZE = 16,      // bytes of a STAR in the file
    CELL_TABLE_SIZE = SKY_CELLS * 4   // bytes of one int32[432] table
};

enum { CATALOGUE_TYCHO = 0, CATALOGUE_HIPPARCOS = 1, CATALOGUE_PPM = 2,
       CATALOGUE_TYPE_COUNT = 3 };

// One catalogue star, the same 16 bytes in the file (little-endian) and
// in memory.
struct STAR {
    int32_t number;     // Tycho: TYC1 << 16 (unsigned) | TYC2 << 2 | TYC3;
                        // other catalogues: the plain number
    int16_t mag100;     // visual magnitude x 100 (-146 is -1.46)
    char spectral[2];   // class letter and subclass, not terminated
    float ra;           // right ascension, hours, J2000
    float dec;          // declination, degrees, J2000
};
static_assert(sizeof(STAR) == STAR_RECORD_SIZE, "STAR is the 16-byte file record");

// Built by build_star_display for every star, same index as stars.
struct STAR_DISPLAY {
    int32_t colour;     // makecol of the spectral colour, depth at load
    float cos_dec;      // cos(dec * DEG_TO_RAD)
    float sin_dec;      // sin(dec * DEG_TO_RAD)
    float ra_rad;       // ra * HOURS_TO_RAD
    float dec_rad;      // dec * DEG_TO_RAD
    int32_t cell;       // sky cell, always 0..431
    int32_t dot_size;   // max(0, trunc((910 - mag100) / 100))
    int32_t sprite;     // (row_y << 16) + column_x in the star sprite sheet
};

extern STAR stars[MAX_STARS];
extern STAR_DISPLAY star_displays[MAX_STARS];
extern int star_count;                      // N1 + N2 + N3 + N4
extern int star_level_counts[STAR_LEVELS];  // N1 .. N4

// The cell index of each level.  Starts are store indices.  A level that
// the last load did not index (empty, fall-back file, damaged table) has
// every count 0: no table ever describes stars of an earlier catalogue.
extern int32_t level1_cell_counts[SKY_CELLS], level1_cell_starts[SKY_CELLS];
extern int32_t level2_cell_counts[SKY_CELLS], level2_cell_starts[SKY_CELLS];
extern int32_t level3_cell_counts[SKY_CELLS], level3_cell_starts[SKY_CELLS];
extern int32_t level4_cell_counts[SKY_CELLS], level4_cell_starts[SKY_CELLS];

// The same tables by level number 0..3 (level 1 is entry 0).
extern int32_t *const star_cell_counts[STAR_LEVELS];
extern int32_t *const star_cell_starts[STAR_LEVELS];

// 1 when the cell tables describe every star of the store (a four-level
// file whose level-1 tables were read whole); 0 after a fall-back file or
// a damaged level-1 table, when only a scan of the store finds the stars
// of a cell.
extern int star_cells_indexed;

extern int catalogue_type;                  // 0 Tycho, 1 Hipparcos, 2 PPM; set by callers
extern char catalogue_name[CATALOGUE_NAME_SIZE];  // "TYC", "HIP" or "PPM", set by a load
extern int faintest_mag_class;              // largest class built since start, never reset

// The sky cell of a position, always 0..431: trunc(ra) + 24 *
// trunc(dec * 0.1 + 9) with the column kept in 0..23 and the band in
// 0..17, so RA 24 falls in column 23 and Dec +90 in band 17; a value
// that is not a number counts as 0 hours or -90 degrees.
int star_sky_cell(double ra_hours, double dec_deg);

// Loads the catalogue of type 0..2 ("tycstar.bin", else its fall-back
// "tycstar7.bin"; "hipstar.bin"/"hipstar7.bin"; "ppmstar.bin"/
// "ppmdat.bin") found beside the executable, builds every display
// record, sets set_int_max[SI_STAR_INDEX] = star_count - 1, draws the heading
// (" TYC Star Catalog" in slot 15 on a slot-7 box at (358, 3 cell_h + 1),
// when there is a drawing target) and
// leaves "Done. %d Found %d stars in  TYC Star Catalog" in status_text.
// Sets catalogue_name at once.  The file is checked whole before the
// store changes: a file that opens neither way ("Error reading file:
// tycstar7.bin") or is damaged ("Error reading file: tycstar.bin": too
// many stars, a negative count, a star list cut short, a star position
// that is not a number, a non-empty cell pointing outside its level's
// stars, a file that opens but cannot be read) leaves store, counts and
// tables as they were.  A file ending inside a
// level's index or inside a later level keeps the levels read whole.
// Returns star_count, or -1 (no file) / -2 (damaged file).  A type
// outside 0..2 counts as 0.
int load_star_catalogue(int type);

// The heading " NAME Star Catalog" in its box on row 3, as a load draws
// it; nothing before a catalogue was named.
void draw_catalogue_heading();

// star_displays[i] from stars[i] for the current colour depth (Allegro's
// makecol); updates faintest_mag_class and returns it.  i outside
// 0..MAX_STARS-1 builds nothing.
int build_star_display(int i);

// The packed colour of a star of the given red, green and blue (0..255)
// for the current depth and palette: the one place star colours come
// from.  A load asks it once per spectral letter and brightness.
int star_display_colour(int red, int green, int blue);

// The display colour of a star of spectral letter `letter` and magnitude
// mag100 (red, green, blue 0..255: the letter's hue at the brightness
// L = 300 - mag100 / 4, held to 30..255; grey for a letter outside O B A
// F G K M N R).  Returns the letter's row in the star images: O 0, B 1,
// A 2, F 3, G 4, K 5, M 6, N and R 7, any other 0.
int star_spectral_colour(char letter, int mag100, int *red, int *green, int *blue);

// stars[i] := the current star of the settings (set_ints[SI_STAR_NUMBER],
// trunc of set_doubles[SD_STAR_MAG] * 100, set_doubles[SD_STAR_RA] and
// [SD_STAR_DEC], set_strings[SS_STAR_SPECTRUM]); the display record is not
// rebuilt.  Nothing in the program calls it.
// Returns 0, or -1 for i outside the store's capacity.
int store_selected_star(int i);

// The store indices [*first, *end) of the stars of level 0..3 in sky
// cell 0..431, from the level's cell tables, kept within the stars loaded
// whatever the tables say (empty for a level or cell outside the tables).
// Returns *end - *first.
long star_cell_range(int level, int cell, long *first, long *end);

// Test support: empties the store, the counts and tables, and resets
// faintest_mag_class and catalogue_name.
void clear_star_catalogue();

#endif
