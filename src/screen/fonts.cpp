// Loading the fonts datafile, checked before the library sees it.
//
// The library's datafile loader trusts every count and size it reads; a
// truncated or damaged file can make it allocate without bound or hand
// back fonts with missing glyphs.  So the whole file is read into memory
// first and walked with the same layout the loader uses, every size
// checked against the bytes that are really there.
#include "screen/fonts.h"

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/byte_order.h"
#include "platform/regular_file.h"
#include "screen/text_screen.h"
#include "state/status.h"

namespace {

constexpr uint32_t tag(const char *s)
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

// A bounded reader over the file image.
struct READER {
    const unsigned char *p;
    long size;
    long pos;
    bool ok;
};

uint32_t get32(READER &r)
{
    if (!r.ok || r.size - r.pos < 4) {
        r.ok = false;
        return 0;
    }
    const unsigned char *q = r.p + r.pos;
    r.pos += 4;
    return get_be_u32(q);
}

unsigned get16(READER &r)
{
    if (!r.ok || r.size - r.pos < 2) {
        r.ok = false;
        return 0;
    }
    const unsigned char *q = r.p + r.pos;
    r.pos += 2;
    return get_be_u16(q);
}

unsigned get8(READER &r)
{
    if (!r.ok || r.size - r.pos < 1) {
        r.ok = false;
        return 0;
    }
    return r.p[r.pos++];
}

void skip(READER &r, uint64_t n)
{
    if (!r.ok || uint64_t(r.size - r.pos) < n) {
        r.ok = false;
        return;
    }
    r.pos += long(n);
}

// A FONT body of the current layout: u16 0, u16 ranges, each range u8
// kind (non-zero mono, 0 8-bit colour), u32 first, u32 last, glyphs.
// Older layouts (a non-zero first word) are refused.
bool check_font_body(READER r)
{
    if (get16(r) != 0)
        return false;
    const unsigned ranges = get16(r);
    if (!r.ok || ranges == 0)
        return false;
    for (unsigned i = 0; i < ranges; ++i) {
        // The library reads kinds 1 and 255 as monochrome and 0 as 8-bit
        // colour; it reads other kinds as colour of other depths or gives
        // up on them, freeing the range twice.  Only these three are fonts
        // we take.
        const unsigned kind = get8(r);
        const uint32_t first = get32(r);
        const uint32_t last = get32(r);
        if (!r.ok || first > last || last > 0x10FFFF)
            return false;
        if (kind != 0 && kind != 1 && kind != 255)
            return false;
        // Every glyph takes at least its 4-byte size, so a count the
        // file cannot hold fails before the loop runs long.
        const uint64_t glyphs = uint64_t(last) - first + 1;
        if (glyphs * 4 > uint64_t(r.size - r.pos))
            return false;
        for (uint64_t g = 0; g < glyphs; ++g) {
            const unsigned w = get16(r);
            const unsigned h = get16(r);
            if (!r.ok)
                return false;
            // Sizes are signed 16-bit in the library, and a glyph with
            // height but no width cannot be drawn (its drawing runs away).
            if (w >= 0x8000 || h >= 0x8000 || (w == 0 && h > 0))
                return false;
            const uint64_t bytes = kind != 0 ? uint64_t((w + 7) / 8) * h : uint64_t(w) * h;
            skip(r, bytes);
            if (!r.ok)
                return false;
        }
    }
    return r.ok;
}

// Object types the library parses with a structure of its own; only
// fonts and plain data are accepted (the fonts datafile holds nothing
// else).
bool structured_type(uint32_t type)
{
    static const char *const types[] = {"FILE", "BMP ", "RLE ", "CMP ", "XCMP", "SAMP",
                                        "MIDI", "PAT ", "FLIC", "PAL "};
    for (const char *t : types)
        if (type == tag(t))
            return true;
    return false;
}

int check_image(const unsigned char *data, long size)
{
    READER r{data, size, 0, true};
    const uint32_t magic = get32(r);
    if (!r.ok || magic != tag("slh."))
        return -2;
    if (get32(r) != tag("ALL."))
        return -2;
    const uint32_t count = get32(r);
    if (!r.ok)
        return -3;
    if (count < FONT_DATAFILE_MIN_FONTS)
        return -4;
    // An object takes at least its type and two sizes.
    if (uint64_t(count) * 12 > uint64_t(size - r.pos))
        return -3;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = get32(r);
        while (r.ok && type == tag("prop")) {
            get32(r);                       // property id
            const uint32_t len = get32(r);
            skip(r, len);
            type = get32(r);
        }
        const uint32_t stored = get32(r);
        const uint32_t unpacked = get32(r);
        if (!r.ok)
            return -3;
        if (stored != unpacked || stored > uint32_t(size - r.pos))
            return -3;              // a compressed chunk, or past the end
        READER body{data + r.pos, long(stored), 0, true};
        if (type == tag("FONT")) {
            if (!check_font_body(body))
                return -3;
        } else if (i < FONT_DATAFILE_MIN_FONTS || structured_type(type)) {
            return -5;
        }
        skip(r, stored);
    }
    return r.ok ? int(count) : -3;
}

// The file's bytes (malloc'd), or nullptr.  size receives the length.
unsigned char *read_whole_file(const char *path, long *size, int *error)
{
    *error = -1;
    FILE *f = path ? open_regular_file(path, "rb") : nullptr;
    if (!f)
        return nullptr;
    unsigned char *data = nullptr;
    long n = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        n = std::ftell(f);
    if (n >= 0 && n <= FONT_DATAFILE_MAX_SIZE && std::fseek(f, 0, SEEK_SET) == 0) {
        data = static_cast<unsigned char *>(std::malloc(n > 0 ? size_t(n) : 1));
        if (data && std::fread(data, 1, size_t(n), f) != size_t(n)) {
            std::free(data);
            data = nullptr;
        }
    } else if (n > FONT_DATAFILE_MAX_SIZE) {
        *error = -3;
    }
    std::fclose(f);
    *size = n;
    return data;
}

int object_count(const DATAFILE *d)
{
    int n = 0;
    while (d && d[n].type != DAT_END)
        ++n;
    return n;
}

}  // namespace

int check_font_datafile(const char *path)
{
    long size = 0;
    int error = -1;
    unsigned char *data = read_whole_file(path, &size, &error);
    if (!data)
        return error;
    const int result = check_image(data, size);
    std::free(data);
    return result;
}

int load_fonts(const char *path)
{
    const int checked = check_font_datafile(path);
    if (checked < 0)
        return checked;
    // The checked file must still be a regular one when the library opens it.
    DATAFILE *d = is_regular_file(path) ? load_datafile(path) : nullptr;
    if (!d)
        return -6;
    const int n = object_count(d);
    bool fonts = n >= FONT_DATAFILE_MIN_FONTS;
    for (int i = 0; fonts && i < FONT_DATAFILE_MIN_FONTS; ++i)
        fonts = d[i].type == DAT_FONT && d[i].dat;
    if (!fonts) {
        unload_datafile(d);
        return -6;
    }
    // Swap in the new datafile; the current font must not be left
    // pointing into the old one.
    const bool datafile_font_current = font_datafile && font == selected_font;
    unload_fonts();
    font_datafile = d;
    if (datafile_font_current)
        select_font(current_font_no);
    return n;
}

int load_default_fonts()
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, "devu.dat");
    return load_fonts(path);
}

void unload_fonts()
{
    if (!font_datafile)
        return;
    if (!system_font)
        system_font = font;
    for (DATAFILE *d = font_datafile; d->type != DAT_END; ++d) {
        if (font == d->dat)
            font = system_font;
        if (selected_font == d->dat)
            selected_font = system_font;
    }
    unload_datafile(font_datafile);
    font_datafile = nullptr;
}
