// Image headers checked before the library's loaders read them.
#include "platform/image_header.h"

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"

namespace {

// Joins bytes low byte first, whatever the machine's own order: 0x40 0x01 gives 0x0140 = 320.
uint32_t u16(const unsigned char *p) { return p[0] | p[1] << 8; }
uint32_t u32(const unsigned char *p) { return u16(p) | u16(p + 2) << 16; }

bool size_ok(long w, long h)
{
    // The sides are checked before they are multiplied, which keeps the product at or below 8192 *
    // 8192. 8192 by 2048 just meets the pixel limit; 8192 by 4096 does not.
    return w > 0 && h > 0 && w <= IMAGE_MAX_SIDE && h <= IMAGE_MAX_SIDE &&
           w * h <= IMAGE_MAX_PIXELS;
}

bool bmp_header_ok(const unsigned char *b, size_t n)
{
    // 26 bytes reach the end of the shorter OS/2 header; the longer kind needs 14 + 40 = 54,
    // checked once the info size is known.
    if (n < 26 || b[0] != 'B' || b[1] != 'M')
        return false;
    const uint32_t info = u32(b + 14);
    if (info == 12) {  // OS/2: 16-bit sizes, no compression
        const uint32_t bits = u16(b + 24);
        return (bits == 1 || bits == 4 || bits == 8 || bits == 24) &&
               size_ok(u16(b + 18), u16(b + 20));
    }
    if (info < 40 || n < 54)
        return false;
    // Read as signed, so that a negative width or height stays negative and size_ok refuses it.
    const long w = (int32_t)u32(b + 18);
    const long h = (int32_t)u32(b + 22);  // negative, top row first: not read by the library
    const uint32_t bits = u16(b + 28), compression = u32(b + 30);
    bool kind_ok;
    switch (compression) {
    case 0: kind_ok = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; break;
    case 1: kind_ok = bits == 8; break;
    case 2: kind_ok = bits == 4; break;
    case 3: kind_ok = bits == 32; break;
    default: kind_ok = false;
    }
    return kind_ok && size_ok(w, h);
}

bool pcx_header_ok(const unsigned char *h, size_t n)
{
    if (n < 128 || h[0] != 10 || h[2] != 1 || h[3] != 8 || (h[65] != 1 && h[65] != 3))
        return false;
    // The header stores inclusive corners: 0 to 319 is 320 pixels. Signed arithmetic makes
    // reversed corners come out as zero or less, which size_ok refuses.
    const long w = (long)u16(h + 8) - (long)u16(h + 4) + 1;
    const long height = (long)u16(h + 10) - (long)u16(h + 6) + 1;
    return size_ok(w, height);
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
    // A short file is no error here; n tells the checks how many header bytes are real.
    const size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    return bmp ? bmp_header_ok(header, n) : pcx_header_ok(header, n);
}
