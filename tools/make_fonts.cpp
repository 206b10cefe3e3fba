// make_fonts: builds the fonts datafile devu.dat from Debian's X11 bitmap
// fonts (xfonts-terminus-dos and xfonts-base).
//
//   make_fonts [OUTPUT]        (default data/devu.dat)
//
// Installs the two font packages when their files are missing (apt-get,
// through sudo when not root).  Reads the PCF files with a small reader of
// its own and writes fifteen monochrome fonts of the characters 32 to 255
// in the IBM PC code page (437), each at the datafile entry its font
// number maps to.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "convert/datafile_writer.h"
#include "platform/byte_order.h"
#include "screen/text_screen.h"

namespace {

// Ends in a slash because file names are appended to it directly.
const char *const FONT_DIR = "/usr/share/fonts/X11/misc/";

// One face per font number, with why it was chosen.
struct FACE {
    const char *file;
    bool unicode;        // ISO 10646 encoded (misc-fixed); else code page 437
    // Shown in main's report line; the conversion does not depend on it.
    const char *use;
};

// The index is the font number, and font_entry_of decides which datafile entry it fills. One file
// may serve several numbers, as ter-u12n does for 3, 4 and 10.
const FACE faces[FONT_NUMBER_COUNT] = {
    {"5x8.pcf.gz", true, "0 micro list font, splash lower lines"},
    {"ter-u16n_ibm437.pcf.gz", false, "1 average list font"},
    {"ter-u14b_ibm437.pcf.gz", false, "2 star list font at start"},
    {"ter-u12n_ibm437.pcf.gz", false, "3 field editors: 6 pixels a character"},
    {"ter-u12n_ibm437.pcf.gz", false, "4 normal text: 10 captions of 6 px fit a 9-cell button at 640x480"},
    {"7x14.pcf.gz", true, "5 dialogs: lines 16 px apart, 40 characters fit the 320 px box"},
    {"ter-u18n_ibm437.pcf.gz", false, "6 big list font"},
    {"ter-u12b_ibm437.pcf.gz", false, "7 menu tabs and help titles: EPHEMERIS fits a 62 px tab"},
    {"ter-u16b_ibm437.pcf.gz", false, "8 bold list font"},
    {"6x10.pcf.gz", true, "9 small list font"},
    {"ter-u12n_ibm437.pcf.gz", false,
     "10 the lists without a font choice: rows of 68 characters fit the list box at 640x480"},
    {"ter-u24n_ibm437.pcf.gz", false, "11 huge list font"},
    {"ter-u28n_ibm437.pcf.gz", false, "12"},
    {"ter-u32n_ibm437.pcf.gz", false, "13"},
    {"ter-u22n_ibm437.pcf.gz", false, "14"},
};

// Unicode of code page 437 bytes 128..255.
const uint16_t cp437_high[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// --- PCF reading ----------------------------------------------------------

enum {
    // Table types and format flags are separate sets of bits whose values overlap: PCF_METRICS and
    // PCF_BYTE_MSB are both 4. Each constant makes sense only against the word it belongs to.
    PCF_ACCELERATORS = 1 << 1, PCF_METRICS = 1 << 2, PCF_BITMAPS = 1 << 3,
    PCF_BDF_ENCODINGS = 1 << 5, PCF_BDF_ACCELERATORS = 1 << 8,
    PCF_COMPRESSED_METRICS = 0x100, PCF_FORMAT_MASK = 0xFFFFFF00,
    PCF_BYTE_MSB = 1 << 2, PCF_BIT_MSB = 1 << 3
};

// Pixels relative to the pen position on the baseline. The bitmap spans lsb to rsb across, and
// ascent above to descent below; width is how far the pen moves on, and the bitmap may be narrower
// than that or stick out of it.
struct METRIC { int lsb, rsb, width, ascent, descent; };

// A glyph index selects from both metrics and offsets, and an offset is a byte position in
// bitmaps.
struct PCF_FONT {
    int ascent = 0, descent = 0;
    std::vector<METRIC> metrics;
    std::vector<uint32_t> offsets;
    std::vector<unsigned char> bitmaps;
    int row_pad = 1;
    bool bit_msb = true;
    // A character code is split into a high byte, min1 to max1, and a low byte, min2 to max2.
    // encoding is the grid of the two, one row for each high byte.
    int min2 = 0, max2 = 0, min1 = 0, max1 = 0, default_char = 0;
    std::vector<int> encoding;   // glyph index, -1 none
};

// Reads onward from pos through bytes it does not own. A read past the end yields zeros and clears
// ok, which no method sets again, so a whole run of reads needs just one test of ok at its end.
struct CURSOR {
    const std::vector<unsigned char> *d;
    size_t pos;
    bool msb;
    bool ok = true;
    unsigned byte()
    {
        if (pos >= d->size()) { ok = false; return 0; }
        return (*d)[pos++];
    }
    // The next n bytes (zeros past the end).
    void take(unsigned char *q, int n)
    {
        for (int i = 0; i < n; ++i)
            q[i] = (unsigned char)byte();
    }
    // For the table directory and each table's format word, which are little-endian in every PCF
    // file; the format word then tells which order u32 and s16 must use for the rest of its table.
    uint32_t le32()
    {
        unsigned char q[4];
        take(q, 4);
        return get_le_u32(q);
    }
    uint32_t u32()
    {
        unsigned char q[4];
        take(q, 4);
        return msb ? get_be_u32(q) : get_le_u32(q);
    }
    int s16()
    {
        unsigned char q[2];
        take(q, 2);
        // The cast makes the high bit a sign, so the bytes FF FF become -1.
        return int16_t(msb ? get_be_u16(q) : get_le_u16(q));
    }
};

bool read_gz(const char *path, std::vector<unsigned char> *out)
{
    std::string cmd = std::string("gzip -dc '") + path + "'";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out->insert(out->end(), buf, buf + n);
    // fread stops early for a missing or damaged file without telling why; gzip's exit status is
    // what reveals it.
    return pclose(p) == 0 && !out->empty();
}

// Walks the table directory and fills *f from the tables convert needs, in whatever order they
// come, passing over the others. After a false return *f may be partly filled.
bool read_pcf(const char *path, PCF_FONT *f)
{
    std::vector<unsigned char> d;
    if (!read_gz(path, &d) || d.size() < 8 || std::memcmp(d.data(), "\1fcp", 4) != 0)
        return false;
    CURSOR h{&d, 4, false};
    const uint32_t tables = h.le32();
    bool have_metrics = false, have_bitmaps = false, have_enc = false, have_acc = false;
    for (uint32_t t = 0; t < tables && h.ok; ++t) {
        const uint32_t type = h.le32();
        h.le32();   // format, repeated at the table's start
        h.le32();   // size
        const uint32_t offset = h.le32();
        if (offset + 4 > d.size())
            return false;
        CURSOR c{&d, offset, false};
        const uint32_t format = c.le32();
        c.msb = (format & PCF_BYTE_MSB) != 0;
        if (type == PCF_METRICS) {
            const bool compressed = (format & PCF_FORMAT_MASK) == PCF_COMPRESSED_METRICS;
            const int count = compressed ? c.s16() : int(c.u32());
            // A negative count is taken as an empty table.
            f->metrics.resize(size_t(count > 0 ? count : 0));
            for (METRIC &m : f->metrics) {
                if (compressed) {
                    // Compressed metrics store each value in one byte with 0x80 added: 0x85 is 5
                    // and 0x7F is -1.
                    m.lsb = int(c.byte()) - 0x80;
                    m.rsb = int(c.byte()) - 0x80;
                    m.width = int(c.byte()) - 0x80;
                    m.ascent = int(c.byte()) - 0x80;
                    m.descent = int(c.byte()) - 0x80;
                } else {
                    m.lsb = c.s16();
                    m.rsb = c.s16();
                    m.width = c.s16();
                    m.ascent = c.s16();
                    m.descent = c.s16();
                    // A sixth 16-bit value closes each uncompressed metric. It is not used, but
                    // unless it is read the next glyph would start two bytes early.
                    c.s16();
                }
            }
            have_metrics = c.ok;
        } else if (type == PCF_BITMAPS) {
            const uint32_t count = c.u32();
            f->offsets.resize(count);
            for (uint32_t &o : f->offsets)
                o = c.u32();
            // One data size for each of the four possible row paddings. The low two bits of format
            // select the one in use: 2 means rows padded to 4 bytes and a length of sizes[2]. The
            // glyph data begins right after these sizes, where the cursor then stands.
            uint32_t sizes[4];
            for (uint32_t &s : sizes)
                s = c.u32();
            f->row_pad = 1 << (format & 3);
            f->bit_msb = (format & PCF_BIT_MSB) != 0;
            const uint32_t size = sizes[format & 3];
            if (!c.ok || c.pos + size > d.size())
                return false;
            f->bitmaps.assign(d.begin() + long(c.pos), d.begin() + long(c.pos + size));
            have_bitmaps = true;
        } else if (type == PCF_BDF_ENCODINGS) {
            f->min2 = c.s16();
            f->max2 = c.s16();
            f->min1 = c.s16();
            f->max1 = c.s16();
            f->default_char = c.s16();
            const int n = (f->max2 - f->min2 + 1) * (f->max1 - f->min1 + 1);
            f->encoding.resize(size_t(n > 0 ? n : 0));
            for (int &e : f->encoding) {
                const int v = c.s16();
                // Only FFFF means no glyph. Other indices are unsigned, so 0x8001, read as -32767,
                // is turned back into 32769.
                e = v == -1 ? -1 : (v & 0xFFFF);
            }
            // The BDF accelerators win wherever they stand in the directory: they overwrite what
            // the plain table gave, and the plain table is skipped once have_acc is set.
            have_enc = c.ok;
        } else if (type == PCF_BDF_ACCELERATORS || (type == PCF_ACCELERATORS && !have_acc)) {
            // Eight bytes that are not needed here stand before the ascent and descent.
            for (int i = 0; i < 8; ++i)
                c.byte();
            f->ascent = int(c.u32());
            f->descent = int(c.u32());
            have_acc = c.ok;
        }
    }
    return have_metrics && have_bitmaps && have_enc && have_acc;
}

// Returns -1 both for a code outside the font's ranges and for one inside them without a glyph.
// The index is not compared with the number of metrics; convert does that.
int glyph_index(const PCF_FONT &f, unsigned code)
{
    const int b1 = int(code >> 8), b2 = int(code & 0xFF);
    if (b1 < f.min1 || b1 > f.max1 || b2 < f.min2 || b2 > f.max2)
        return -1;
    // With low bytes 0 to 255 and high bytes from 0, code 0x2502 is at 37 * 256 + 2 = 9474.
    const size_t i = size_t((b1 - f.min1) * (f.max2 - f.min2 + 1) + (b2 - f.min2));
    return i < f.encoding.size() ? f.encoding[i] : -1;
}

// Tells whether the pixel in column x, row y of glyph g's own bitmap is set, counted from its top
// left corner. g must already be a valid index into metrics. A position past the end of the bitmap
// data counts as blank.
bool pcf_bit(const PCF_FONT &f, int g, int x, int y)
{
    const METRIC &m = f.metrics[size_t(g)];
    const int w = m.rsb - m.lsb;
    // Whole bytes for the row, rounded up to a multiple of row_pad: 10 pixels need 2 bytes, which
    // take 4 when rows are padded to 4.
    const int stride = ((w + 7) / 8 + f.row_pad - 1) / f.row_pad * f.row_pad;
    const size_t at = f.offsets[size_t(g)] + size_t(y) * size_t(stride) + size_t(x / 8);
    if (at >= f.bitmaps.size())
        return false;
    const unsigned byte = f.bitmaps[at];
    return f.bit_msb ? (byte >> (7 - x % 8)) & 1 : (byte >> (x % 8)) & 1;
}

// Fills out with characters 32..255 of the code page; returns the cell
// width (the widest advance) or -1.
int convert(const PCF_FONT &f, bool unicode, FONT_IMAGE *out)
{
    // Pixels are ORed into the rows further down, so every row has to begin at zero.
    std::memset(out, 0, sizeof *out);
    out->first = 32;
    out->last = 255;
    const int height = f.ascent + f.descent;
    if (height <= 0 || height > GLYPH_MAX_H)
        return -1;
    int widest = 0;
    for (int ch = 32; ch <= 255; ++ch) {
        unsigned code = unsigned(ch);
        // Codes below 128 are the same in Unicode and in the code page. Above that the table
        // translates: 179, a vertical line, becomes 0x2502.
        if (unicode && ch >= 128)
            code = cp437_high[ch - 128];
        int g = glyph_index(f, code);
        // A missing character falls back to the font's default character, then to the space; a
        // font with neither cannot be converted.
        if (g < 0 || size_t(g) >= f.metrics.size())
            g = glyph_index(f, unsigned(f.default_char));
        if (g < 0 || size_t(g) >= f.metrics.size())
            g = glyph_index(f, ' ');
        if (g < 0 || size_t(g) >= f.metrics.size())
            return -1;
        const METRIC &m = f.metrics[size_t(g)];
        GLYPH_IMAGE &out_g = out->glyphs[ch - 32];
        // The advance is limited to what a GLYPH_IMAGE can hold. Each glyph keeps its own width,
        // while all of them share the font's height.
        const int w = m.width < 1 ? 1 : (m.width > GLYPH_MAX_W ? GLYPH_MAX_W : m.width);
        out_g.w = uint8_t(w);
        out_g.h = uint8_t(height);
        if (w > widest)
            widest = w;
        const int gw = m.rsb - m.lsb, gh = m.ascent + m.descent;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                // Moves the glyph's bitmap into the cell so that baselines line up at row
                // f.ascent. With a font ascent of 12 and a glyph ascent of 9, the top bitmap row
                // lands on cell row 3.
                const int px = m.lsb + x, py = f.ascent - m.ascent + y;
                // Ink outside the advance or the font's height is cut off, since the cell has no
                // room for it; with lsb = -1 the first column is lost.
                if (px < 0 || px >= w || py < 0 || py >= height)
                    continue;
                // The output has its leftmost pixel in the high bit whatever the source's bit
                // order, which pcf_bit has already dealt with: px = 10 sets 0x20 in byte 1.
                if (pcf_bit(f, g, x, y))
                    out_g.rows[py][px / 8] |= uint8_t(0x80 >> (px % 8));
            }
    }
    return widest;
}

// One unreadable file is enough for false, and main then installs both packages.
bool fonts_present()
{
    for (const FACE &face : faces)
        if (access((std::string(FONT_DIR) + face.file).c_str(), R_OK) != 0)
            return false;
    return true;
}

// A failure is only reported here. main carries on, and read_pcf then stops it at the first font
// that is still missing.
void install_font_packages()
{
    const char *sudo = geteuid() == 0 ? "" : "sudo ";
    // The variable is set through env behind sudo because sudo usually does not pass on the
    // caller's environment.
    std::string cmd = std::string(sudo) + "apt-get update -qq && " + sudo +
                      "env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "
                      "xfonts-terminus-dos xfonts-base";
    std::printf("make_fonts: installing the font packages\n");
    if (std::system(cmd.c_str()) != 0)
        std::fprintf(stderr, "make_fonts: apt-get failed\n");
}

}  // namespace

int main(int argc, char **argv)
{
    const char *output = argc > 1 ? argv[1] : "data/devu.dat";
    if (!fonts_present())
        install_font_packages();
    static FONT_IMAGE images[FONT_NUMBER_COUNT];   // by datafile entry
    for (int n = 0; n < FONT_NUMBER_COUNT; ++n) {
        const FACE &face = faces[n];
        const std::string path = std::string(FONT_DIR) + face.file;
        PCF_FONT pcf;
        if (!read_pcf(path.c_str(), &pcf)) {
            std::fprintf(stderr, "make_fonts: cannot read %s\n", path.c_str());
            return 1;
        }
        // Images are stored by datafile entry and not by font number, in the order
        // write_font_datafile receives them. Two numbers with the same entry would overwrite each
        // other.
        const int entry = font_entry_of(n);
        const int w = convert(pcf, face.unicode, &images[entry]);
        if (w < 0) {
            std::fprintf(stderr, "make_fonts: cannot convert %s\n", path.c_str());
            return 1;
        }
        std::printf("font %2d -> entry %2d: %-24s %2d x %2d  %s\n", n, entry, face.file, w,
                    pcf.ascent + pcf.descent, face.use);
    }
    // Reached only when all fonts were converted, so an unreadable font leaves an existing output
    // file as it was.
    const int size = write_font_datafile(output, images, FONT_NUMBER_COUNT);
    if (size < 0) {
        std::fprintf(stderr, "make_fonts: cannot write %s\n", output);
        return 1;
    }
    std::printf("make_fonts: wrote %s (%d bytes)\n", output, size);
    return 0;
}
