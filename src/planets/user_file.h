// The user minor-planet text file: a comment header, then one object a
// line in fixed columns; and the line reader the text-file readers share.
#ifndef KORVELIN_PLANETS_USER_FILE_H
#define KORVELIN_PLANETS_USER_FILE_H

#include <cstdio>

enum {
    LINE_BUFFER_SIZE = 256,     // 255 characters and the NUL
    USER_LINE_MIN_LENGTH = 65   // shorter lines are not data lines
};

// The line last read by read_text_line (no CR or LF); also the scratch
// buffer of the readers' result texts.
extern char line_buffer[LINE_BUFFER_SIZE];

// Reads one line into line_buffer, dropping every CR; characters past the
// 255th are dropped too.  0 at the end of the file or on a read error
// (the text of an unterminated last line stays in the buffer), 1 for an
// empty line (or one that begins with a NUL byte), else the line's first
// character as a signed char.
int read_text_line(FILE *f);

// Whole-day Julian Day of a date written yyyymmdd (19970909 gives 2450700).
int julian_day_from_yyyymmdd(int v);

// Reads the user file: the selection becomes its entries (up to 64);
// entries that match a loaded object by number and name select it, the
// others are appended to the store while slots are free.  Returns the
// entries taken (0 when the file does not open); result text in
// status_text.
int load_user_planets(const char *file);

// Writes the header and the selected objects; 0, or 3 when the file
// cannot be written (an existing file is then left as it was).
int save_user_planets(const char *file);

// edit_planet as one data line; returns 0, or -1 when the write failed.
int write_user_planet_line(FILE *f);

// Fills edit_planet from a data line of the file.  Returns the number of
// values read after column 26 (8 for a complete line; those missing are
// 0), or -1 when the elements make no orbit (an axis that is not above 0,
// a negative eccentricity, values that are not numbers or beyond what a
// record holds): the loader takes no object from such a line.
int parse_user_planet_line(const char *line);

#endif
