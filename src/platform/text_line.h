// Reading a text file a line at a time into a buffer of the caller's.
#ifndef KORVELIN_PLATFORM_TEXT_LINE_H
#define KORVELIN_PLATFORM_TEXT_LINE_H

#include <cstdio>

// Reads the next line of f into line[0..size) (size at least 1), NUL
// ended, without its LF; every CR is dropped, and so is every character
// past the first size - 1.  Returns 0 at the end of the file or on a read
// error (the text of a last line without a LF stays in line, but is not
// handed on as a line), 1 for an empty line or one that begins with a
// NUL byte (its 0 would else read as the end of the file), else the
// line's first character as a signed char.
int read_line(FILE *f, char *line, int size);

#endif
