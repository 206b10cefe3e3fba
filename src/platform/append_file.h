// Appending to a file without harming what it already holds: the new
// bytes go on at its end, and when any of them cannot be written the
// file is cut back to the length it had, so it is left as it was.
#ifndef KORVELIN_PLATFORM_APPEND_FILE_H
#define KORVELIN_PLATFORM_APPEND_FILE_H

#include <cstddef>

// Appends bytes[0..size) to path, which is made when missing.  Only a
// regular file is written to (a FIFO, a device or a directory is refused
// before anything is written, and opening never blocks).  The bytes are
// on disk when it returns 0.  Returns -1 when the file cannot be opened,
// or when a write, the flush or the close failed; the file then holds
// exactly what it held before.
int append_file(const char *path, const void *bytes, size_t size);

#endif
