// Writing Allegro datafiles: the fonts datafile, and fixtures for tests.
//
// Plain (uncompressed) "slh." datafiles, all integers big-endian.  Every
// object may carry a NAME property.  Fonts are monochrome, one range of
// consecutive character codes, each glyph up to 32 x 32 pixels.
#ifndef KORVELIN_CONVERT_DATAFILE_WRITER_H
#define KORVELIN_CONVERT_DATAFILE_WRITER_H

#include <cstdint>

enum {
    GLYPH_MAX_W = 32,
    GLYPH_MAX_H = 32,
    GLYPH_ROW_BYTES = GLYPH_MAX_W / 8,
    FONT_IMAGE_GLYPHS = 256
};

// One glyph: bit 7 of rows[y][0] is pixel (0, y).
struct GLYPH_IMAGE {
    uint8_t w, h;
    uint8_t rows[GLYPH_MAX_H][GLYPH_ROW_BYTES];
};

// A font of the characters first..last (at most 256 of them); glyph i is
// character first + i.
struct FONT_IMAGE {
    int first;
    int last;
    GLYPH_IMAGE glyphs[FONT_IMAGE_GLYPHS];
};

// The four-character type of an object ("FONT", "DATA", ...).
constexpr uint32_t datafile_type(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) |
           (uint32_t(uint8_t(c)) << 8) | uint32_t(uint8_t(d));
}

// One object to write: a font (type "FONT", font set) or raw bytes of any
// other type (data, size).  name may be null.
struct DATAFILE_ITEM {
    uint32_t type;
    const char *name;
    const FONT_IMAGE *font;
    const unsigned char *data;
    int size;
};

// Writes the objects to path through a temporary file renamed over it, so
// a failed write leaves an old file as it was.  Returns the file size, or
// -1 for bad arguments or an invalid font, -2 when the file cannot be
// written.
int write_datafile(const char *path, const DATAFILE_ITEM *items, int count);

// Convenience: count fonts, each named FONTnn.
int write_font_datafile(const char *path, const FONT_IMAGE *fonts, int count);

// A small blank-box font (tests): characters first..last, every glyph
// w x h with a one-pixel frame.
void make_box_font(FONT_IMAGE *out, int first, int last, int w, int h);

#endif
