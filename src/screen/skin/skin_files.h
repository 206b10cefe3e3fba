// The files of a telescope skin: reading its description and bitmap,
// with the built-in skin standing in for what cannot be used, and
// writing the table back out.
//
// A skin NAME is three files: NAME.skt, the description, beside the
// program; NAME.bmp (above 8 bits per pixel) or NAME.pcx (8 bits), the
// bitmap, by plain name in the current directory; NAME.inc, the export of
// the table written after every load, in the current directory.  Without
// a usable description or bitmap the built-in skin is used
// (screen/skin/default_skin.h).
//
// Description file: lines shorter than 47 characters and lines that
// begin with ';' are comments; every other line gives up to 14 decimal
// integers, separated by white space, in the order index, x, y, w, h,
// hit_x, hit_y, hit_w, hit_h, src_x, src_y, src_w, src_h, nstates.  The
// scan stops at the first text that is not an integer, and the fields a
// line does not reach keep what the line before gave.  A later line for
// the same index replaces an earlier one; only a line ended by a line
// feed counts.  A line longer than 199 characters is read as its first
// 199.
#ifndef KORVELIN_SCREEN_SKIN_SKIN_FILES_H
#define KORVELIN_SCREEN_SKIN_SKIN_FILES_H

#include <cstdio>

struct SKIN_ROW;

// Loads skin NAME for colour depth `depth`: NAME.skt, then NAME.bmp
// (depth > 8) or NAME.pcx, then writes NAME.inc; falls back to the
// built-in skin when the description or the bitmap cannot be used; in
// every case rebuilds the widget bitmaps.  Leaves in status_text the
// description's result, or "Error reading file: %s" of the file that
// could not be read (the description's full path, the bitmap's name as
// opened).  Returns 0 when skin NAME is in use, 2 (the error kind) when
// the built-in skin stands in for it.
int load_skin(int depth, const char *name);

// Reads the description `file_name` (found beside the program).  Returns
// 0 when it was read: skin_from_file = 1, every element's nstates 0 and
// then the rows of the file applied, the initial states set, and
// "Loaded file: %d Skin loaded in %s" (the value count of the last row
// and file_name) in status_text.  Returns 2 with "Error reading file: %s"
// (the full path) and skin_from_file = 0 when it cannot be opened, or
// when after reading the telescope face (element 0) or the mask
// (element 1) has no area.
int read_skt_file(const char *file_name);

// The next line of f into skin_line (CR dropped, at most 199 characters
// kept).  Returns the first character (as a signed char), 1 for an empty
// line or one that begins with a NUL byte, and 0 at the end of the file
// or on a read error (a last piece without a line feed is not
// delivered).
int read_skin_line(FILE *f);

// Parses up to 14 integers of text into row's fields in order; fields not
// reached keep their values.  Returns how many were read, -1 for a text
// of white space only.
int parse_skin_row(const char *text, SKIN_ROW *row);

// Loads the skin bitmap `file_name` (current directory).  Returns 1 with
// skin_from_file = 1; on failure leaves "Error reading file: %s" of
// file_name in status_text, builds the built-in skin for skin_depth and
// returns 0.
int load_skin_bitmap(const char *file_name);

// Writes the export of the element table to `file_name` (current
// directory), one line per element:
// "%2d,%3d,...,%3d,%d,// %s \n".  The file is written beside its old
// version and put in its place only when every write succeeded.
// Returns 0, or -1 when it could not be written.
int write_skin_inc_file(const char *file_name);

// Writes the current element table as a description file at `path` (a
// comment header, then one row per element, each line long enough to be
// read), replacing an older file only when every write succeeded.  The
// writer of the sample skin and of test fixtures.  Returns 0, or -1.
int write_skt_file(const char *path);

// Back to the state before the first load: every element zero, no skin
// or widget bitmaps, skin_from_file 0, skin_depth 8, origin (0, 0).
void free_skin();

#endif
