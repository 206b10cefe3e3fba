// Damaged, truncated and hostile fonts datafiles: every case must be
// refused with one of the checker's results, leaving the fonts in use as
// they were, or load fonts whose every glyph can be measured and drawn.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include "convert/datafile_writer.h"
#include "screen/fonts.h"
#include "screen/text_screen.h"
#include "robustness_support.h"
#include "screen_font_fixtures.h"
#include "test_allegro.h"

// A property whose id was damaged (the "NAME" of an object overwritten)
// loads, but the library does not free it when the datafile is unloaded.
// A few bytes per such load, inside the library: left out of the leak
// check of the sanitizer build.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:_load_property\n";
}

namespace {

const uint32_t HOSTILE_WORDS[] = {0u,          0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u,
                                  0x7FC00000u, 0x7F800000u, 0x0010FFFFu, 0x00110000u,
                                  1u,          15u,         0xFFFFu,     0x00010000u};
const unsigned char HOSTILE_BYTES[] = {0x00, 0xFF, 0x80, 0x7F, 0x01};

uint32_t get_be32(const std::vector<unsigned char> &b, size_t at)
{
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
           b[at + 3];
}

// Offsets of the range kind byte of every font of a datafile our writer
// made (one range a font).
std::vector<size_t> range_kind_offsets(const std::vector<unsigned char> &b)
{
    std::vector<size_t> out;
    size_t at = 12;
    const uint32_t prop = datafile_type('p', 'r', 'o', 'p');
    while (at + 12 <= b.size()) {
        uint32_t type = get_be32(b, at);
        at += 4;
        while (type == prop && at + 12 <= b.size()) {
            at += 8 + get_be32(b, at + 4);
            type = get_be32(b, at);
            at += 4;
        }
        const uint32_t size = get_be32(b, at);
        at += 8;
        if (type == datafile_type('F', 'O', 'N', 'T'))
            out.push_back(at + 4);
        at += size;
    }
    return out;
}

// A monochrome glyph the library cannot draw: width 0 with some height
// (its glyph drawing runs away), or a negative size (the library holds
// sizes as signed 16-bit).  The loader's check refuses files with such
// glyphs, so no loaded font may hold one.
bool has_undrawable_glyph(FONT *f)
{
    if (!is_mono_font(f))
        return false;
    for (FONT_MONO_DATA *r = static_cast<FONT_MONO_DATA *>(f->data); r; r = r->next)
        for (int c = 0; c < r->end - r->begin; ++c) {
            const FONT_GLYPH *g = r->glyphs[c];
            if (g && (g->w < 0 || g->h < 0 || (g->w == 0 && g->h > 0)))
                return true;
        }
    return false;
}

struct RobustnessFonts : AllegroTest {
    std::string dir, path, good_path;
    std::vector<unsigned char> good;
    std::vector<size_t> kinds;
    DATAFILE *in_use = nullptr;

    void SetUp() override
    {
        AllegroTest::SetUp();
        dir = make_robustness_directory();
        ASSERT_FALSE(dir.empty());
        path = dir + "/devu.dat";
        good_path = dir + "/good.dat";
        // Fifteen small fonts (nine characters each) keep the file short,
        // so that every offset of it can be tried.
        std::vector<FONT_IMAGE> fonts(15);
        for (int e = 0; e < 15; ++e)
            make_box_font(&fonts[size_t(e)], 32, 40, 3 + e % 4, 2 + e);
        ASSERT_GT(write_font_datafile(good_path.c_str(), fonts.data(), 15), 0);
        good = file_bytes(good_path);
        kinds = range_kind_offsets(good);
        ASSERT_EQ(kinds.size(), 15u);
        for (size_t k : kinds)
            ASSERT_EQ(good[k], 1);
        ASSERT_EQ(load_fonts(good_path.c_str()), 15);
        in_use = font_datafile;
    }
    void TearDown() override
    {
        unload_fonts();
        remove_robustness_directory(dir);
        AllegroTest::TearDown();
    }

    // Every glyph of every loaded font measured and drawn.
    void draw_every_glyph()
    {
        for (int i = 0; i < FONT_DATAFILE_MIN_FONTS; ++i) {
            FONT *f = static_cast<FONT *>(font_datafile[i].dat);
            ASSERT_NE(f, nullptr);
            ASSERT_FALSE(has_undrawable_glyph(f)) << "font " << i;
            EXPECT_GE(text_height(f), 0);
            char text[2] = {0, 0};
            for (int c = 1; c < 256; ++c) {
                text[0] = char(c);
                EXPECT_GE(text_length(f, text), 0);
                textout_ex(target, f, text, 10, 10, makecol(255, 255, 255), -1);
            }
        }
    }

    // Loads the bytes and checks the result.
    void check_case(const std::vector<unsigned char> &bytes, const std::string &what)
    {
        SCOPED_TRACE(what);
        const unsigned char none = 0;   // an empty file: no null buffer for fwrite
        write_bytes(path, bytes.empty() ? &none : bytes.data(), bytes.size());
        const int r = load_fonts(path.c_str());
        ASSERT_TRUE((r >= -6 && r <= -1) || r >= FONT_DATAFILE_MIN_FONTS) << r;
        if (r < 0) {
            ASSERT_EQ(font_datafile, in_use);
            return;
        }
        ASSERT_NE(font_datafile, nullptr);
        draw_every_glyph();
        // Back to the fonts of the good file for the next case.
        ASSERT_EQ(load_fonts(good_path.c_str()), 15);
        in_use = font_datafile;
    }
};

TEST_F(RobustnessFonts, EveryTruncation)
{
    for (size_t n = 0; n < good.size(); ++n)
        check_case(std::vector<unsigned char>(good.begin(), good.begin() + long(n)),
                   "cut at " + std::to_string(n));
}

TEST_F(RobustnessFonts, HostileWordsAndBytesInTheFirstObjects)
{
    // Header, the first object's property, sizes, range and glyphs, and
    // the start of the second: every offset.
    const size_t end = good.size() < 400 ? good.size() : 400;
    for (size_t at = 0; at + 4 <= end; ++at)
        for (uint32_t v : HOSTILE_WORDS) {
            std::vector<unsigned char> b = good;
            b[at] = uint8_t(v >> 24);
            b[at + 1] = uint8_t(v >> 16);
            b[at + 2] = uint8_t(v >> 8);
            b[at + 3] = uint8_t(v);
            check_case(b, "word " + std::to_string(v) + " at " + std::to_string(at));
        }
    for (size_t at = 0; at < end; ++at)
        for (unsigned char v : HOSTILE_BYTES) {
            std::vector<unsigned char> b = good;
            b[at] = v;
            check_case(b, "byte " + std::to_string(v) + " at " + std::to_string(at));
        }
}

TEST_F(RobustnessFonts, RandomFlips)
{
    std::mt19937 rng(1515u);
    for (int c = 0; c < 400; ++c) {
        std::vector<unsigned char> b = good;
        for (int k = 0, flips = 1 + int(rng() % 6); k < flips; ++k)
            b[rng() % b.size()] ^= uint8_t(1u << (rng() % 8));
        if (rng() % 5 == 0)
            b.resize(rng() % (b.size() + 1));
        check_case(b, "random case " + std::to_string(c));
    }
}

TEST_F(RobustnessFonts, DirectoriesEmptyAndMissingFiles)
{
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(load_fonts(path.c_str()), -1);
    EXPECT_EQ(font_datafile, in_use);
    ASSERT_EQ(rmdir(path.c_str()), 0);
    EXPECT_EQ(load_fonts(path.c_str()), -1);
    EXPECT_EQ(load_fonts(nullptr), -1);
    check_case({}, "empty file");
    EXPECT_EQ(font_datafile, in_use);
}

// Font bodies that pass the layout check with unusual glyphs and ranges:
// the library must load them into fonts that draw.
TEST_F(RobustnessFonts, OddGlyphsAndRangesThatPassTheCheck)
{
    std::vector<FONT_IMAGE> fonts(15);
    for (int e = 0; e < 15; ++e)
        make_box_font(&fonts[size_t(e)], 32, 40, 4, 8);
    struct BODY {
        const char *what;
        std::vector<unsigned char> bytes;
    };
    const std::vector<BODY> bodies = {
        {"mono glyphs of no width or height",
         {0, 0, 0, 1, 1, 0, 0, 0, 65, 0, 0, 0, 67,   // 'A'..'C'
          0, 0, 0, 0, 0, 0, 0, 5, 0, 5, 0, 0}},     // 'B' is drawn only when fixed
        {"a wide mono glyph",
         {0, 0, 0, 1, 1, 0, 0, 0, 65, 0, 0, 0, 65, 0, 64, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"overlapping ranges in falling order",
         {0, 0, 0, 2, 1, 0, 0, 0, 66, 0, 0, 0, 66, 0, 8, 0, 1, 0xFF, 1, 0, 0, 0, 65, 0, 0, 0,
          66, 0, 8, 0, 1, 0x81, 0, 8, 0, 1, 0x42}},
        {"characters far past 255",
         {0, 0, 0, 1, 1, 0, 0x10, 0xFF, 0xFF, 0, 0x10, 0xFF, 0xFF, 0, 8, 0, 1, 0xFF}},
        {"colour glyphs of no width or height",
         {0, 0, 0, 1, 0, 0, 0, 0, 65, 0, 0, 0, 67,
          0, 0, 0, 0, 0, 0, 0, 3, 0, 3, 0, 0}},
        {"a colour glyph",
         {0, 0, 0, 1, 0, 0, 0, 0, 65, 0, 0, 0, 65, 0, 2, 0, 2, 1, 2, 3, 4}},
        {"bytes left over after the last glyph",
         {0, 0, 0, 1, 1, 0, 0, 0, 65, 0, 0, 0, 65, 0, 8, 0, 1, 0xFF, 9, 9, 9, 9}},
    };
    for (const BODY &body : bodies) {
        SCOPED_TRACE(body.what);
        std::vector<DATAFILE_ITEM> items;
        for (int i = 0; i < 15; ++i)
            items.push_back(
                {datafile_type('F', 'O', 'N', 'T'), "F", &fonts[size_t(i)], nullptr, 0});
        items[3] = {datafile_type('F', 'O', 'N', 'T'), "ODD", nullptr, body.bytes.data(),
                    int(body.bytes.size())};
        ASSERT_GT(write_datafile(path.c_str(), items.data(), 15), 0);
        const int r = load_fonts(path.c_str());
        if (r < 0) {
            EXPECT_EQ(font_datafile, in_use);
            continue;
        }
        EXPECT_EQ(r, 15);
        draw_every_glyph();
        ASSERT_EQ(load_fonts(good_path.c_str()), 15);
        in_use = font_datafile;
    }
}

// A range kind other than 0, 1 and 255 is refused: the library reads 8,
// 15, 16, 24 and 32 as colour ranges of another layout (more bytes than
// the check measured) and fails on every other value, freeing the range
// twice inside load_datafile.
TEST_F(RobustnessFonts, RangeKindsTheLibraryReadsOtherwise)
{
    for (int kind : {2, 7, 8, 15, 16, 24, 32, 128, 254}) {
        std::vector<unsigned char> b = good;
        b[kinds[0]] = (unsigned char)kind;
        write_bytes(path, b.data(), b.size());
        EXPECT_EQ(load_fonts(path.c_str()), -3) << "range kind " << kind;
        EXPECT_EQ(font_datafile, in_use);
    }
}

// Glyphs of width 0 and some height, or of a width or height from 0x8000
// up, are refused: drawing the first crashes the library, the second has
// negative sizes there.
TEST_F(RobustnessFonts, GlyphSizesTheLibraryCannotDraw)
{
    std::vector<FONT_IMAGE> fonts(15);
    for (int e = 0; e < 15; ++e)
        make_box_font(&fonts[size_t(e)], 32, 40, 4, 8);
    std::vector<unsigned char> no_width = {0, 0, 0, 1, 1, 0, 0, 0, 65, 0, 0, 0, 65, 0, 0, 0, 5};
    std::vector<unsigned char> too_wide = {0, 0, 0, 1, 1, 0, 0, 0, 65, 0, 0, 0, 65, 0x80, 0, 0, 1};
    too_wide.resize(too_wide.size() + 0x8000 / 8, 0xFF);
    for (const std::vector<unsigned char> *body : {&no_width, &too_wide}) {
        std::vector<DATAFILE_ITEM> items;
        for (int i = 0; i < 15; ++i)
            items.push_back(
                {datafile_type('F', 'O', 'N', 'T'), "F", &fonts[size_t(i)], nullptr, 0});
        items[3] = {datafile_type('F', 'O', 'N', 'T'), "ODD", nullptr, body->data(),
                    int(body->size())};
        ASSERT_GT(write_datafile(path.c_str(), items.data(), 15), 0);
        EXPECT_EQ(load_fonts(path.c_str()), -3);
        EXPECT_EQ(font_datafile, in_use);
    }
}

}  // namespace
