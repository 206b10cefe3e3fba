// Image headers checked before the library's loaders read them.
#include "platform/image_header.h"

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/byte_order.h"
#include "platform/regular_file.h"

namespace {

uint32_t u16(const unsigned char *p) { return get_le_u16(p); }
uint32_t u32(const unsigned char *p) { return get_le_u32(p); }

bool size_ok(long w, long h)
{
    // The sides are checked before they are multiplied, which keeps the product at or below 8192 *
    // 8192. 8192 by 2048 just meets the pixel limit; 8192 by 4096 does not.
    return w > 0 && h > 0 && w <= IMAGE_MAX_SIDE && h <= IMAGE_MAX_SIDE &&
           w * h <= IMAGE_MAX_PIXELS;
}

// What a BMP header gives the pixel reader: the size, and for a
// run-length coded one (compression 1 at 8 bits, 2 at 4 bits) where its
// codes start.
struct BMP_LAYOUT {
    long w, h;
    int rle_bits;       // 8 or 4 when run-length coded, else 0
    long codes_start;   // file offset of the first run-length code
};

bool bmp_header_ok(const unsigned char *b, size_t n, BMP_LAYOUT *layout)
{
    if (n < 26 || b[0] != 'B' || b[1] != 'M')
        return false;
    *layout = BMP_LAYOUT{0, 0, 0, 0};
    const uint32_t info = u32(b + 14);
    if (info == 12) {  // OS/2: 16-bit sizes, no compression
        const uint32_t bits = u16(b + 24);
        layout->w = u16(b + 18);
        layout->h = u16(b + 20);
        return (bits == 1 || bits == 4 || bits == 8 || bits == 24) && size_ok(layout->w, layout->h);
    }
    if (info < 40 || n < 54)
        return false;
    layout->w = (int32_t)u32(b + 18);
    layout->h = (int32_t)u32(b + 22);  // negative, top row first: not read by the library
    const uint32_t bits = u16(b + 28), compression = u32(b + 30);
    bool kind_ok;
    switch (compression) {
    case 0: kind_ok = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; break;
    case 1: kind_ok = bits == 8; break;
    case 2: kind_ok = bits == 4; break;
    case 3: kind_ok = bits == 32; break;
    default: kind_ok = false;
    }
    if (compression == 1 || compression == 2) {
        layout->rle_bits = (int)bits;
        // The library reads the palette up to the pixel offset and starts
        // the codes there, or right after the header when the offset
        // points into it.
        const long offset = (long)u32(b + 10);
        layout->codes_start = offset > 54 ? offset : 54;
    }
    return kind_ok && size_ok(layout->w, layout->h);
}

// Walks the run-length codes of f from layout.codes_start as the
// library's decoder reads them, and proves that every pixel they write
// lies inside its row and the image: a run or a literal stays within the
// row it starts in, a move (code 0 2 dx dy) stays inside the image, and
// the codes end (end of picture, or end of the first row, the top one)
// before the file does, since the decoder takes a missing byte for 255.
// The decoder starts at the bottom row; end of line (0 0) moves one row
// up, a move dy rows up and dx pixels right; a literal of n pixels (0 n,
// n >= 3) takes n bytes at 8 bits and 2 * ceil(n / 4) at 4 bits, its
// 8-bit form padded to an even count.
bool rle_codes_ok(FILE *f, const BMP_LAYOUT &layout)
{
    if (std::fseek(f, layout.codes_start, SEEK_SET) != 0)
        return false;
    auto next = [f](long *value) {
        const int c = std::getc(f);
        *value = c;
        return c != EOF;
    };
    long row = layout.h - 1;
    while (row >= 0) {
        long x = 0;
        for (;;) {
            long count, code;
            if (!next(&count) || !next(&code))
                return false;
            if (count > 0) {
                if (x + count > layout.w)
                    return false;
                x += count;
                continue;
            }
            if (code == 0)
                break;  // end of line
            if (code == 1)
                return true;  // end of picture
            if (code == 2) {
                long dx, dy;
                if (!next(&dx) || !next(&dy))
                    return false;
                x += dx;
                row -= dy;
                if (x > layout.w || row < 0)
                    return false;
                continue;
            }
            if (x + code > layout.w)
                return false;
            x += code;
            const long bytes = layout.rle_bits == 8 ? code + (code & 1) : (code + 3) / 4 * 2;
            for (long i = 0; i < bytes; ++i) {
                long skipped;
                if (!next(&skipped))
                    return false;
            }
        }
        --row;
    }
    return true;
}

bool pcx_header_ok(const unsigned char *h, size_t n)
{
    if (n < 128 || h[0] != 10 || h[2] != 1 || h[3] != 8 || (h[65] != 1 && h[65] != 3))
        return false;
    const long w = (long)u16(h + 8) - (long)u16(h + 4) + 1;
    const long height = (long)u16(h + 10) - (long)u16(h + 6) + 1;
    // The library decodes bytes_per_line bytes of each plane into a row
    // and never writes the pixels beyond them: a line shorter than the
    // width would leave the rest of the bitmap as the allocator gave it.
    const long bytes_per_line = (long)u16(h + 66);
    return size_ok(w, height) && bytes_per_line >= w;
}

bool has_extension(const char *path, const char *ext)
{
    const char *dot = std::strrchr(path, '.');
    return dot && strcasecmp(dot + 1, ext) == 0;
}

}  // namespace

int image_header_ok(const char *path)
{
    if (!path)
        return 0;
    const bool bmp = has_extension(path, "bmp"), pcx = has_extension(path, "pcx");
    if (!bmp && !pcx)
        return 0;
    FILE *f = open_regular_file(path, "rb");
    if (!f)
        return 0;
    unsigned char header[128];
    const size_t n = std::fread(header, 1, sizeof header, f);
    BMP_LAYOUT layout;
    const bool ok = bmp ? bmp_header_ok(header, n, &layout) &&
                              (layout.rle_bits == 0 || rle_codes_ok(f, layout))
                        : pcx_header_ok(header, n);
    std::fclose(f);
    return ok;
}
