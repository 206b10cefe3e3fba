// Projects: the whole set of settings as one binary file of 1172 bytes,
// named by PROJECT NAME (set_strings[SS_PROJECT]) with the extension CFG,
// beside the program.  Little-endian, int32 and IEEE 754 binary64, no
// header:
//
//   offset    0  set_doubles[0..39]
//   offset  320  set_ints[0..39]
//   offset  480  set_toggles[0..19]
//   offset  560  the current position of choice_lists[0..9] (int32)
//   offset  600  set_strings[0..13], 40 bytes each, written whole
//   offset 1160  current_planet, 1164 current_place, 1168 selected_star
//
// The limits, the choice lists' captions, counts and targets are not kept.
#ifndef KORVELIN_SHELL_PROJECT_H
#define KORVELIN_SHELL_PROJECT_H

#include "state/status.h"

enum {
    PROJECT_FILE_SIZE = 1172,
    PROJECT_DOUBLES_OFFSET = 0,
    PROJECT_INTS_OFFSET = 320,
    PROJECT_TOGGLES_OFFSET = 480,
    PROJECT_CHOICES_OFFSET = 560,
    PROJECT_STRINGS_OFFSET = 600,
    PROJECT_PLANET_OFFSET = 1160,
    PROJECT_PLACE_OFFSET = 1164,
    PROJECT_STAR_OFFSET = 1168,
    PROJECT_NAME_SIZE = DATA_PATH_SIZE  // the file's path with its terminating zero
};

enum { FILE_ERROR_READING = 0, FILE_ERROR_MISSING = 1, FILE_ERROR_WRITING = 2 };

// "Error reading %s file.", "Cannot find %s file!", "Error writing %s file!"
extern const char *const file_error_texts[3];

// out := the data path of set_strings[SS_PROJECT] with its extension
// replaced by (or, without one, given) "CFG".  Returns 0; -1 with out ""
// when the path does not fit PROJECT_NAME_SIZE bytes.
int make_project_file_name(char *out);

// The settings as the file's 1172 bytes.
void encode_project(unsigned char out[PROJECT_FILE_SIZE]);

// The file's 1172 bytes into the settings: every string ends in a NUL
// within its field, choice positions are brought into their lists and
// every choice's result in set_ints is set from its position (the file's
// own results are not kept), and an index outside its table (planet
// slots, places, stars) becomes 0.
// Then the place, star and planet of the indices are selected, in that
// order (the active place is not changed).
void apply_project(const unsigned char in[PROJECT_FILE_SIZE]);

// The settings as a project file at path, through a temporary file beside
// it.  Returns 0, or -1 when it could not be written (an old file is then
// as it was).
int write_project_file(const char *path);

// Asks "Overwrite project %s?" (the file exists) or "Create project %s?"
// with the full name; on Y writes the file through a temporary file
// beside it.  Returns 0, or report_file_error's result when it cannot be
// written (the old file is then as it was).  An empty or blank PROJECT
// NAME is refused at once with "Error writing %s file!": nothing is
// asked or written.
int save_project();

// Loads the project named by set_strings[SS_PROJECT]; with ask non-zero (LOAD
// PROJECT) after the question "Load project %s?", and then a load ends
// with show_loaded_project_sky; with ask 0 (the start-up) the settings
// alone are applied.  A missing file brings "Cannot find %s file!"; a
// file of any size but 1172 bytes, or one that cannot be read, "Error
// reading %s file.", and changes no setting.  An empty or blank PROJECT
// NAME names no project: "Cannot find %s file!" at once.  Returns 0, or
// report_file_error's result.
int load_project(int ask);

// The sky of the project just loaded: its observatory place (current_place,
// when it is one of the places read) becomes the active place, and the
// date fields, taken as that place's local time, give time_jd, the
// sidereal time, the status line of row 1 and every position, as F2 on
// LOCATION and MAKE MY DAY would (the place files are not written).
void show_loaded_project_sky();

// Shows the error text of code (0..2) with name, or name itself (at most
// 63 characters) for any other code, in the error box.  Returns 0 when it
// is answered with Y, else 27.
int report_file_error(int code, const char *name);

// The settings as numbered text lines into the project name with the
// extension INI, after "Overwrite project %s?" (an empty or blank name is
// refused as save_project refuses it).  Nothing in the program calls it.
// Returns 0, or report_file_error's result.
int save_project_text();

#endif
