// Writing plain Allegro datafiles.
#include "convert/datafile_writer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "platform/replace_file.h"

namespace {

// Builds the whole datafile in memory as big-endian bytes and hands it to replace_file in one call
// at the end. Each item adds an optional NAME property, then its type, two sizes and its body.
// valid_font has to pass before put_font runs, because put_font indexes glyphs and rows without
// checks of its own. write_font_datafile wraps its fonts in items and takes the same path, while
// make_box_font only fills a font in memory.
typedef std::vector<unsigned char> BYTES;

void put8(BYTES &b, unsigned v) { b.push_back((unsigned char)v); }
void put16(BYTES &b, unsigned v)
{
    unsigned char q[2];
    put_be_u16(q, (uint16_t)v);
    b.insert(b.end(), q, q + 2);
}
void put32(BYTES &b, uint32_t v)
{
    unsigned char q[4];
    put_be_u32(q, v);
    b.insert(b.end(), q, q + 4);
}

bool valid_font(const FONT_IMAGE *f)
{
    // The order matters: once first >= 0 and last >= first hold, the subtraction cannot overflow.
    // A difference of 255 is the largest that passes, giving 256 glyphs.
    if (!f || f->first < 0 || f->last < f->first || f->last - f->first >= FONT_IMAGE_GLYPHS)
        return false;
    for (int i = 0; i <= f->last - f->first; ++i)
        if (f->glyphs[i].w > GLYPH_MAX_W || f->glyphs[i].h > GLYPH_MAX_H)
            return false;
    return true;
}

// FONT body: u16 0, u16 one range, u8 1 (mono), u32 first, u32 last,
// then per glyph u16 w, u16 h and its rows, ((w + 7) / 8) bytes each.
void put_font(BYTES &b, const FONT_IMAGE *f)
{
    put16(b, 0);
    put16(b, 1);
    put8(b, 1);
    put32(b, uint32_t(f->first));
    put32(b, uint32_t(f->last));
    for (int i = 0; i <= f->last - f->first; ++i) {
        const GLYPH_IMAGE &g = f->glyphs[i];
        put16(b, g.w);
        put16(b, g.h);
        // Rounds up to whole bytes: a width of 9 gives 2, a width of 0 gives none.
        const int row_bytes = (g.w + 7) / 8;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < row_bytes; ++x)
                put8(b, g.rows[y][x]);
    }
}

}  // namespace

int write_datafile(const char *path, const DATAFILE_ITEM *items, int count)
{
    // A count of 0 may come with null items and yields just the 12-byte header.
    if (!path || !*path || count < 0 || (count > 0 && !items))
        return -1;
    BYTES out;
    put32(out, datafile_type('s', 'l', 'h', '.'));
    put32(out, datafile_type('A', 'L', 'L', '.'));
    put32(out, uint32_t(count));
    for (int i = 0; i < count; ++i) {
        const DATAFILE_ITEM &it = items[i];
        if (it.name && *it.name) {
            const size_t len = std::strlen(it.name);
            put32(out, datafile_type('p', 'r', 'o', 'p'));
            put32(out, datafile_type('N', 'A', 'M', 'E'));
            put32(out, uint32_t(len));
            out.insert(out.end(), it.name, it.name + len);
        }
        BYTES body;
        // A FONT item with a null font falls through to the raw branch and is written from data
        // and size.
        if (it.type == datafile_type('F', 'O', 'N', 'T') && it.font) {
            if (!valid_font(it.font))
                return -1;
            put_font(body, it.font);
        } else {
            if (it.size < 0 || (it.size > 0 && !it.data))
                return -1;
            body.assign(it.data, it.data + it.size);
        }
        put32(out, it.type);
        // The body is stored uncompressed, so both size fields hold the same value.
        put32(out, uint32_t(body.size()));
        put32(out, uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }

    if (replace_file(path, out.data(), out.size()) != 0)
        return -2;
    return int(out.size());
}

int write_font_datafile(const char *path, const FONT_IMAGE *fonts, int count)
{
    if (count < 0 || (count > 0 && !fonts))
        return -1;
    std::vector<DATAFILE_ITEM> items(static_cast<size_t>(count));
    // Sized up front: the items keep c_str() pointers into these strings, which growth of the
    // vector could invalidate.
    std::vector<std::string> names(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "FONT%02d", i);
        names[size_t(i)] = name;
        items[size_t(i)] = {datafile_type('F', 'O', 'N', 'T'), names[size_t(i)].c_str(),
                            &fonts[i], nullptr, 0};
    }
    return write_datafile(path, items.data(), count);
}

void make_box_font(FONT_IMAGE *out, int first, int last, int w, int h)
{
    // Needed because the frame is drawn by OR-ing bits into the rows.
    std::memset(out, 0, sizeof *out);
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    if (w > GLYPH_MAX_W) w = GLYPH_MAX_W;
    if (h > GLYPH_MAX_H) h = GLYPH_MAX_H;
    if (first < 0) first = 0;
    if (last < first) last = first;
    // With first 32 and last 400, last becomes 287.
    if (last - first >= FONT_IMAGE_GLYPHS) last = first + FONT_IMAGE_GLYPHS - 1;
    out->first = first;
    out->last = last;
    for (int i = 0; i <= last - first; ++i) {
        GLYPH_IMAGE &g = out->glyphs[i];
        g.w = (uint8_t)w;
        g.h = (uint8_t)h;
        // Pixel x = 9 sets 0x40 in byte 1.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (y == 0 || y == h - 1 || x == 0 || x == w - 1)
                    g.rows[y][x / 8] |= (uint8_t)(0x80 >> (x % 8));
    }
}
