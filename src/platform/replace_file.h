// Writing a file that replaces an older one: everything goes to a
// temporary file beside it (made exclusively, under a name no one can
// guess), which is flushed to the disk and renamed over the old file only
// when every write and the close succeeded.  A failed write leaves the
// old file as it was; so does a power cut at any moment.
#ifndef KORVELIN_PLATFORM_REPLACE_FILE_H
#define KORVELIN_PLATFORM_REPLACE_FILE_H

#include <climits>
#include <cstddef>
#include <cstdio>

enum { REPLACE_PATH_SIZE = PATH_MAX + 8 };

struct REPLACEMENT {
    FILE *file;                        // the temporary file, open for binary writing
    char path[REPLACE_PATH_SIZE];      // the file to replace
    char temp_path[REPLACE_PATH_SIZE]; // path + "." and six random characters
};

// Creates the temporary file beside path, with the old file's permissions
// (or a new file's), open for writing.  Returns 0, or -1 (nothing
// opened) when the path is too long or the file cannot be made.
int open_replacement(REPLACEMENT *r, const char *path);

// Closes the temporary file; when ok is true and the close succeeded it
// takes the place of the old file, otherwise it is removed.  Returns 0
// when the new file is in place, else -1.
int finish_replacement(REPLACEMENT *r, bool ok);

// The whole of bytes[0..size) as the new content of path.  Returns 0 or -1.
int replace_file(const char *path, const void *bytes, size_t size);

#endif
