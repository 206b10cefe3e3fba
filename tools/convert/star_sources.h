// Reading the text star lists our catalogue files are built from: one
// line of kstars-data's stars.dat, one record of the Tycho-2 catalogue
// (catalog.dat of CDS I/259), and the spectral class rule shared by all
// sources.  Used by tools/star_converter; nothing in the program reads
// these formats.
#ifndef KORVELIN_CONVERT_STAR_SOURCES_H
#define KORVELIN_CONVERT_STAR_SOURCES_H

#include "chart/star_catalogue.h"

// One star of a source list, before it becomes a STAR.
struct SOURCE_STAR {
    double ra_hours;    // J2000, [0, 24)
    double dec_deg;     // J2000
    double v_mag;       // visual magnitude
    double b_v;         // colour index, NaN when unknown
    char spectral[2];   // class letter and subclass digit (or '?')
    int32_t number;     // catalogue number, 0 when the source has none
};

// Spectral class: the first of O B A F G K M N R S C W D in text (up to
// length characters) and the digit after it, else '?'; without a class
// letter, the letter the colour index b_v suggests and '?' ('?', '?'
// when b_v is not a number either).
void spectral_class_of(const char *text, int length, double b_v, char out[2]);

// A line of stars.dat: RA hhmmss.ss in columns 0-8, Dec sddmmss.s in
// 10-18 (the sign stands alone, so "-00" degrees stay south), V in
// 46-50, B-V in 51-55, spectral type in 56-57.  Returns 1 for a star, 0
// for a comment or a line without a position or magnitude.
int parse_kstars_star_line(const char *line, SOURCE_STAR *out);

// A record of Tycho-2's catalog.dat: fields separated by '|', the first
// "TYC1 TYC2 TYC3", then the position flag, mean RA and Dec (degrees,
// ICRS, epoch J2000; blank for flag 'X', when the observed position of
// fields 25 and 26 is taken), ..., BT (field 18) and VT (field 20).  V
// = VT - 0.090 (BT - VT) and B-V = 0.850 (BT - VT) (the Tycho
// transformation); with only one of BT and VT that one is taken as V.
// number := the packed TYC1-TYC2-TYC3.  Returns 1 for a star, 0 for a
// record without position or magnitude.
int parse_tycho2_record(const char *line, SOURCE_STAR *out);

// The STAR of a source star: magnitude x 100 rounded, RA brought into
// [0, 24) as float32.
STAR star_of_source(const SOURCE_STAR &s);

#endif
