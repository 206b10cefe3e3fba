// Loading the fonts datafile devu.dat.
//
// The program uses the first FONT_NUMBER_COUNT objects of the datafile by
// position, and each must be a font.  A file that is missing, truncated,
// compressed, holds fewer objects or a non-font object among the first
// fifteen is refused as a whole (treated as missing); it is checked byte
// by byte before the library is allowed to load it.
#ifndef KORVELIN_SCREEN_FONTS_H
#define KORVELIN_SCREEN_FONTS_H

enum {
    FONT_DATAFILE_MIN_FONTS = 15,
    FONT_DATAFILE_MAX_SIZE = 16 * 1024 * 1024  // larger files are refused
};

// Checks the file at path: a plain (uncompressed) datafile whose every
// object, property and font range lies within the file, with at least 15
// objects, the first 15 of them fonts.  Returns the number of objects, or
// -1 missing or unreadable, -2 not a plain datafile, -3 damaged or
// truncated, -4 too few objects, -5 a non-font among the first fifteen.
int check_font_datafile(const char *path);

// Checks and loads path into font_datafile (text_screen.h), replacing a
// datafile loaded before only on success.  Returns the number of objects,
// or the negative result of check_font_datafile (-6 when the library
// refuses a file that passed the check).
int load_fonts(const char *path);

// The same for devu.dat in the data directory (make_data_path).
int load_default_fonts();

// Drops font_datafile (and falls back to the system font).
void unload_fonts();

#endif
