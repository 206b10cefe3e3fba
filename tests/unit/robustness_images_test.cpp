// Image files for the library's loaders (the skin bitmap, the logo): a
// header the loader would trust into a huge allocation or a write past
// its bitmap, and run-length codes that would send its decoder past a
// row or out of the image, are refused before the loader sees them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/image_header.h"
#include "robustness_support.h"
#include "shell_files_support.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "test_allegro.h"

namespace {

// Each test starts from two pictures the library itself has saved, held as byte strings, so a case
// can copy one and change a few header fields while the rest stays well formed.
struct RobustnessImages : AllegroTest {
    ROBUSTNESS_DATA_DIR data;
    std::string bmp_bytes, pcx_bytes;  // a small good picture in each form

    void SetUp() override
    {
        AllegroTest::SetUp();
        ASSERT_FALSE(data.dir.empty());
        // 8 bits a pixel, 24 columns, 12 rows. save_bitmap picks the format by the extension, so
        // one bitmap gives both files.
        BITMAP *b = create_bitmap_ex(8, 24, 12);
        ASSERT_NE(b, nullptr);
        clear_to_color(b, 3);
        PALETTE pal = {};
        ASSERT_EQ(save_bitmap(data.path("good.bmp").c_str(), b, pal), 0);
        ASSERT_EQ(save_bitmap(data.path("good.pcx").c_str(), b, pal), 0);
        destroy_bitmap(b);
        bmp_bytes = read_test_file(data.path("good.bmp"));
        pcx_bytes = read_test_file(data.path("good.pcx"));
        // The two BMP headers take 14 + 40 = 54 bytes and the PCX header 128. The cases patch and
        // cut inside these, so shorter files would put the string edits out of range.
        ASSERT_GT(bmp_bytes.size(), 54u);
        ASSERT_GT(pcx_bytes.size(), 128u);
    }
    void TearDown() override
    {
        // The tests leave a bitmap in skin_bitmap; it is freed before the base fixture's own
        // teardown.
        free_skin();
        AllegroTest::TearDown();
    }
    std::string write(const char *name, const std::string &bytes)
    {
        write_test_file(data.path(name), bytes);
        return data.path(name);
    }
};

// Takes the string by value, so the good bytes stay as they are. The lowest byte goes first: 8192
// (0x2000) is stored as 00 20 00 00. The caller keeps at + 4 within the string.
std::string with_u32(std::string s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + i] = (char)(v >> (8 * i));
    return s;
}
std::string with_u16(std::string s, size_t at, uint32_t v)
{
    s[at] = (char)v;
    s[at + 1] = (char)(v >> 8);
    return s;
}

TEST_F(RobustnessImages, HeadersTheLoaderCannotTrustAreRefused)
{
    struct CASE {
        const char *what;
        const char *name;
        std::string bytes;
        bool ok;
    };
    const std::string &b = bmp_bytes, &p = pcx_bytes;
    const CASE cases[] = {
        {"good BMP", "a.bmp", b, true},
        {"good PCX", "a.pcx", p, true},
        {"BMP stored top row first", "a.bmp", with_u32(b, 22, (uint32_t)-12), false},
        {"BMP named as PCX", "a.pcx", b, false},
        {"PCX named as BMP", "a.bmp", p, false},
        {"other extension", "a.tga", b, false},
        {"BMP header cut", "a.bmp", b.substr(0, 40), false},
        {"BMP width of 2^31 - 1", "a.bmp", with_u32(b, 18, 0x7fffffff), false},
        {"BMP height of -2^31", "a.bmp", with_u32(b, 22, 0x80000000u), false},
        {"BMP zero width", "a.bmp", with_u32(b, 18, 0), false},
        {"BMP of 8192 x 8192", "a.bmp", with_u32(with_u32(b, 18, 8192), 22, 8192), false},
        {"BMP of 2 bits", "a.bmp", with_u16(b, 28, 2), false},
        {"BMP run-length coded at 24 bits", "a.bmp", with_u32(with_u16(b, 28, 24), 30, 1), false},
        {"BMP of unknown compression", "a.bmp", with_u32(b, 30, 7), false},
        {"BMP of unknown header size", "a.bmp", with_u32(b, 14, 20), false},
        {"PCX header cut", "a.pcx", p.substr(0, 100), false},
        {"PCX of 65536 x 1", "a.pcx", with_u16(with_u16(p, 4, 0), 8, 0xffff), false},
        {"PCX with xmax before xmin", "a.pcx", with_u16(with_u16(p, 4, 10), 8, 2), false},
        {"PCX of 2 planes", "a.pcx", p.substr(0, 65) + '\2' + p.substr(66), false},
        {"PCX without run-length coding", "a.pcx", p.substr(0, 2) + '\0' + p.substr(3), false},
        // Each line decodes its bytes_per_line bytes: fewer than the width
        // would leave the pixels beyond them unset; more are read past.
        {"PCX of one byte a line fewer than its width", "a.pcx", with_u16(p, 66, 23), false},
        {"PCX of no bytes a line", "a.pcx", with_u16(p, 66, 0), false},
        {"PCX whose lines are longer than its width", "a.pcx", with_u16(p, 8, 22), true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(c.name, c.bytes);
        EXPECT_EQ(image_header_ok(path.c_str()), c.ok ? 1 : 0);
        // The skin load takes what the check lets through; what it refuses
        // leaves the built-in skin.
        EXPECT_EQ(load_skin_bitmap(path.c_str()), c.ok ? 1 : 0);
        EXPECT_NE(skin_bitmap, nullptr);
        std::remove(path.c_str());
    }
    ASSERT_EQ(mkdir(data.path("dir.bmp").c_str(), 0700), 0);
    EXPECT_EQ(image_header_ok(data.path("dir.bmp").c_str()), 0);
    EXPECT_EQ(image_header_ok(data.path("missing.bmp").c_str()), 0);
    EXPECT_EQ(image_header_ok(nullptr), 0);
}

// A BMP of w x h pixels at `bits` (8 or 4) run-length coded with
// `codes`, a 256-entry palette before them.
std::string rle_bmp(int w, int h, int bits, const std::vector<int> &codes)
{
    std::string s(54 + 1024, '\0');
    s[0] = 'B';
    s[1] = 'M';
    s = with_u32(s, 2, (uint32_t)(s.size() + codes.size()));
    s = with_u32(s, 10, 54 + 1024);
    s = with_u32(s, 14, 40);
    s = with_u32(s, 18, (uint32_t)w);
    s = with_u32(s, 22, (uint32_t)h);
    s = with_u16(s, 26, 1);
    s = with_u16(s, 28, (uint32_t)bits);
    s = with_u32(s, 30, bits == 8 ? 1 : 2);
    s = with_u32(s, 34, (uint32_t)codes.size());
    for (int c : codes)
        s += (char)c;
    return s;
}

TEST_F(RobustnessImages, RunLengthCodesMustStayInsideTheImage)
{
    struct CASE {
        const char *what;
        int w, h, bits;
        std::vector<int> codes;
        // The picture the library decodes, top row first, when let through.
        std::vector<const char *> rows;
    };
    const CASE cases[] = {
        // Bottom row: a run of 2, a literal of 3 (padded); the middle row
        // is left by end of line; the top row is reached by a move.
        {"RLE8: runs, literal, end of line, move", 5, 3, 8,
         {2, 5, 0, 3, 6, 7, 8, 0, 0, 0, 1, 9, 0, 0, 0, 2, 2, 0, 3, 4, 0, 1},
         {"00444", "90000", "55678"}},
        {"RLE8: a run that fills its row exactly", 4, 1, 8, {4, 7, 0, 1}, {"7777"}},
        {"RLE8: the top row's end of line ends it", 2, 2, 8, {2, 1, 0, 0, 1, 2, 0, 0}, {"20", "11"}},
        {"RLE4: runs alternate their two pixels, literals take words", 5, 2, 4,
         {3, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0x00, 0, 1}, {"34567", "12100"}},
        {"RLE4: a literal that fills its row", 4, 1, 4, {0, 4, 0x12, 0x34, 0, 1}, {"1234"}},
        {"RLE8: the file that broke the heap, a run of 255 in a row of 64", 64, 64, 8,
         {0xff, 7, 0, 1}, {}},
        {"RLE8: a run one past its row", 4, 2, 8, {5, 1, 0, 1}, {}},
        {"RLE8: a run past its row after a move", 4, 2, 8, {0, 2, 3, 0, 2, 1, 0, 1}, {}},
        {"RLE8: a literal past its row", 4, 1, 8, {1, 1, 0, 4, 1, 2, 3, 4, 0, 1}, {}},
        {"RLE4: a literal past its row", 4, 1, 4, {0, 5, 0x12, 0x34, 0x50, 0x00, 0, 1}, {}},
        {"RLE4: a run past its row", 3, 1, 4, {4, 0x12, 0, 1}, {}},
        {"RLE8: a move past the right edge", 4, 2, 8, {0, 2, 5, 0, 0, 1}, {}},
        {"RLE8: a move above the top row", 4, 2, 8, {0, 2, 0, 2, 0, 1}, {}},
        {"RLE8: rows left when the file ends", 4, 2, 8, {2, 1, 0, 0}, {}},
        {"RLE8: the file ends inside a literal", 8, 1, 8, {0, 5, 1, 2, 3}, {}},
        {"RLE8: the file ends inside a move", 8, 2, 8, {0, 2, 1}, {}},
        {"RLE8: no codes at all", 8, 2, 8, {}, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write("rle.bmp", rle_bmp(c.w, c.h, c.bits, c.codes));
        const bool ok = !c.rows.empty();
        ASSERT_EQ(image_header_ok(path.c_str()), ok ? 1 : 0);
        EXPECT_EQ(load_skin_bitmap(path.c_str()), ok ? 1 : 0);
        EXPECT_NE(skin_bitmap, nullptr);
        if (ok) {
            // What the proof walked is what the library decodes (the
            // colour indexes, unconverted).
            PALETTE pal;
            set_color_conversion(COLORCONV_NONE);
            BITMAP *b = load_bitmap(path.c_str(), pal);
            set_color_conversion(COLORCONV_TOTAL);
            ASSERT_NE(b, nullptr);
            ASSERT_EQ(b->w, c.w);
            ASSERT_EQ(b->h, (int)c.rows.size());
            for (int y = 0; y < b->h; ++y) {
                std::string row;
                for (int x = 0; x < b->w; ++x)
                    row += (char)('0' + getpixel(b, x, y));
                EXPECT_EQ(row, c.rows[y]) << "row " << y;
            }
            destroy_bitmap(b);
        }
        std::remove(path.c_str());
    }
}

TEST_F(RobustnessImages, RunLengthCodesStartAtThePixelOffset)
{
    // A run of 4 at the offset fills the row; the two bytes before it
    // (a run of 5) would not fit, so only an offset read as the library
    // reads it lets the file through.
    std::string codes = rle_bmp(4, 1, 8, {5, 1, 4, 2, 0, 1});
    const std::string at_offset = with_u32(codes, 10, 54 + 1024 + 2);
    EXPECT_EQ(image_header_ok(write("a.bmp", at_offset).c_str()), 1);
    EXPECT_EQ(image_header_ok(write("b.bmp", codes).c_str()), 0);
    // An offset inside the header: the codes follow the header, where
    // the palette's zeros read as end of line on the only row.
    EXPECT_EQ(image_header_ok(write("c.bmp", with_u32(codes, 10, 20)).c_str()), 1);
    // An offset past the end of the file leaves no codes.
    EXPECT_EQ(image_header_ok(write("d.bmp", with_u32(codes, 10, 1u << 20)).c_str()), 0);
}

}  // namespace
