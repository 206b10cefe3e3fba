// A look at an image file's header before the graphics library's loader
// gets it.  The library's BMP and PCX readers trust the header: a damaged
// one makes them ask for a bitmap of any size (some billions of bytes)
// or write past the one they made, and the BMP reader's run-length
// decoder writes wherever a run or a move sends it.  Only a header of a
// kind they read soundly, of a sensible size, and run-length codes that
// stay inside the image, are let through.
#ifndef KORVELIN_PLATFORM_IMAGE_HEADER_H
#define KORVELIN_PLATFORM_IMAGE_HEADER_H

enum {
    IMAGE_MAX_SIDE = 8192,               // pixels, each way
    IMAGE_MAX_PIXELS = 4096 * 4096       // pixels in all
};

// 1 when path is a regular file whose header suits the reader the library
// picks by its extension (load_bitmap): ".bmp" a Windows or OS/2 bitmap
// stored bottom row first, of 1, 4, 8, 24 or 32 bits (run-length encoded
// at 4 and 8 bits, bit fields at 32); ".pcx" a run-length encoded PCX of
// 8 bits in 1 or 3 planes whose lines hold at least its width in bytes;
// and in either case at most IMAGE_MAX_SIDE each way and IMAGE_MAX_PIXELS
// in all.  A run-length encoded BMP is read
// through to its end first: every run and literal must stay inside the
// row it starts in, every move inside the image, and the codes must end
// (end of picture, or the end of the top row) before the file does.
// 0 for anything else, any other extension included.
int image_header_ok(const char *path);

#endif
