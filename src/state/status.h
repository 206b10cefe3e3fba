// Status texts that the file readers leave for their callers to show,
// and the paths of data files beside the executable.
#ifndef KORVELIN_STATE_STATUS_H
#define KORVELIN_STATE_STATUS_H

#include <climits>

enum {
    STATUS_TEXT_SIZE = 260,
    DATA_PATH_SIZE = PATH_MAX  // bytes a make_data_path buffer must hold
};

enum { STATUS_DONE = 1, STATUS_LOADED = 2, STATUS_SAVED = 3 };
enum { ERROR_MEMORY = 1, ERROR_READING = 2, ERROR_WRITING = 3 };

// The last status or error line; starts empty, nothing clears it.
extern char status_text[STATUS_TEXT_SIZE];

// status_text := "Done. %s" (1), "Loaded file: %s" (2) or "Saved file: %s"
// (3) applied to text, cut to fit; any other kind changes nothing.
// Returns 0.
int set_status_message(int kind, const char *text);

// The same with "Memory Error allocating %s" (1), "Error reading file: %s"
// (2) and "Error writing file: %s" (3).  Returns kind, which a reader
// passes on as its own (positive) error result.
int set_error_message(int kind, const char *text);

// out := the directory of the program's executable followed by name, at
// most DATA_PATH_SIZE bytes with the terminating zero.  A name with a
// directory part is appended unchanged.  Returns 0; -1 with out "" when
// the path does not fit: a path cut short would name another file, so
// the caller reports the file as it reports one it cannot open.
int make_data_path(char *out, const char *name);

#endif
