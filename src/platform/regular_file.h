// Opening a file for reading only when it is a regular file.  A FIFO
// would block in open until a writer came, a device could answer
// anything, and a directory opens on Linux and then reports a nonsense
// size: each is refused as a missing file is, before anything is read.
#ifndef KORVELIN_PLATFORM_REGULAR_FILE_H
#define KORVELIN_PLATFORM_REGULAR_FILE_H

#include <cstdio>
#include <string>

// 1 when path names a regular file (after following links), else 0.
// Never blocks.
int is_regular_file(const char *path);

// The largest text data file a reader takes (the user file, place.txt, a
// skin description): a larger one is not one of them, and reading it
// line by line would keep the program busy for as long as it lasts.
enum { TEXT_DATA_FILE_MAX_SIZE = 16 << 20 };

// fopen(path, mode) for reading ("r" or "rb"), done so that it never
// blocks: the file is opened without waiting, checked to be a regular
// file, and only then handed to a stream.  Returns nullptr (errno set)
// for a missing file, one that is not regular, a mode that writes, or
// (EFBIG) a file longer than max_size bytes when max_size >= 0.
FILE *open_regular_file(const char *path, const char *mode, long max_size = -1);

// The whole of the regular file path appended to *out.  false when it
// does not open (as open_regular_file) or a read fails.
bool read_regular_file(const char *path, std::string *out);

#endif
