// Image files for the library's loaders (the skin bitmap, the logo): a
// header the loader would trust into a huge allocation or a write past
// its bitmap is refused before the loader sees it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/image_header.h"
#include "robustness_support.h"
#include "shell_files_support.h"
#include "screen/skin/skin.h"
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
    // Offsets in a BMP: 14 header size, 18 width, 22 height, 28 bits a pixel, 30 compression. In a
    // PCX, 2 is the coding, 4 xmin, 8 xmax and 65 the planes; the width is xmax - xmin + 1, so 0
    // and 0xffff give 65536, while 10 and 2 give -7.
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
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(c.name, c.bytes);
        EXPECT_EQ(image_header_ok(path.c_str()), c.ok ? 1 : 0);
        // The skin load takes what the check lets through; what it refuses
        // leaves the built-in skin.
        EXPECT_EQ(load_skin_bitmap(path.c_str()), c.ok ? 1 : 0);
        EXPECT_NE(skin_bitmap, nullptr);
        // Several cases share a name, so each one cleans up its own file.
        std::remove(path.c_str());
    }
    ASSERT_EQ(mkdir(data.path("dir.bmp").c_str(), 0700), 0);
    EXPECT_EQ(image_header_ok(data.path("dir.bmp").c_str()), 0);
    EXPECT_EQ(image_header_ok(data.path("missing.bmp").c_str()), 0);
    EXPECT_EQ(image_header_ok(nullptr), 0);
}

}  // namespace
