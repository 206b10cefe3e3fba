// The user minor-planet text file: a comment header, then one object a
// line in fixed columns; and the line reader the text-file readers share.
#ifndef KORVELIN_PLANETS_USER_FILE_H
#define KORVELIN_PLANETS_USER_FILE_H

#include <cstdio>

#include "state/status.h"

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
// status_text, and what the file held but the load left out in
// user_file_left_out.
int load_user_planets(const char *file);

// What the last load of a user file (one that opened) left out: data
// lines that make no object, and objects for which the store or the
// selection had no room, each with the number of its first such line (0
// when there is none); path is the file's full path.
struct USER_FILE_LEFT_OUT {
    int unread, first_unread_line;
    int no_room, first_no_room_line;
    char path[DATA_PATH_SIZE];
};
extern USER_FILE_LEFT_OUT user_file_left_out;

// The texts that tell what the last load left out, one line for each
// kind ("Unreadable: ...", "No room: ..."), into lines; returns how many
// (0 when it left nothing out).
enum { LEFT_OUT_LINE_SIZE = 64, LEFT_OUT_LINE_COUNT = 2 };
int user_file_left_out_lines(char lines[LEFT_OUT_LINE_COUNT][LEFT_OUT_LINE_SIZE]);

// The objects a save over file would drop: those the last load left out
// when that load read the same file, else 0.
int user_objects_left_out(const char *file);

// Writes the header and the selected objects; 0, or 3 when the file
// cannot be written (an existing file is then left as it was).  A file
// written whole holds nothing the last load left out any more.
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
