// The fonts datafile: our writer, the checked loader, and the committed
// data/devu.dat.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "screen/dialog.h"
#include "screen/fonts.h"
#include "screen/frame.h"
#include "screen/text_screen.h"
#include "screen_font_fixtures.h"
#include "test_allegro.h"

namespace {

struct ScreenFonts : AllegroTest {
    std::string path;
    void SetUp() override
    {
        AllegroTest::SetUp();
        path = scratch_path("devu.dat");
    }
    void TearDown() override
    {
        unload_fonts();
        std::remove(path.c_str());
        std::remove((path + ".tmp").c_str());
        set_data_directory(nullptr);
        AllegroTest::TearDown();
    }
    void write_fonts(int count)
    {
        std::vector<FONT_IMAGE> fonts = entry_sized_fonts(count);
        ASSERT_GT(write_font_datafile(path.c_str(), fonts.data(), count), 0);
    }
};

TEST_F(ScreenFonts, WrittenFontsLoadWithTheirGlyphs)
{
    write_fonts(16);
    EXPECT_EQ(check_font_datafile(path.c_str()), 16);
    ASSERT_EQ(load_fonts(path.c_str()), 16);
    ASSERT_NE(font_datafile, nullptr);
    for (int e = 0; e < 15; ++e) {
        ASSERT_EQ(font_datafile[e].type, DAT_FONT);
        FONT *f = static_cast<FONT *>(font_datafile[e].dat);
        EXPECT_EQ(text_height(f), e + 2);
        EXPECT_EQ(text_length(f, "abc"), 12);
    }
    // A glyph's pixels: the box frame of 'A' in entry 3 (4 x 5).
    FONT *f = static_cast<FONT *>(font_datafile[3].dat);
    textout_ex(target, f, "A", 0, 0, makecol(255, 255, 255), -1);
    EXPECT_EQ(pixel_rgb(target, 0, 0).r, 255);
    EXPECT_EQ(pixel_rgb(target, 3, 4).r, 255);
    EXPECT_EQ(getpixel(target, 1, 1), 0);
    EXPECT_EQ(getpixel(target, 4, 0), 0);
}

TEST_F(ScreenFonts, MissingAndForeignFilesAreRefused)
{
    EXPECT_EQ(load_fonts(path.c_str()), -1);   // not there
    EXPECT_EQ(load_fonts(nullptr), -1);
    EXPECT_EQ(font_datafile, nullptr);

    const unsigned char text[] = "not a datafile at all";
    write_bytes(path, text, sizeof text);
    EXPECT_EQ(load_fonts(path.c_str()), -2);

    // A whole-file compressed datafile is not what the writer makes.
    write_fonts(15);
    std::vector<unsigned char> bytes = file_bytes(path);
    bytes[3] = '!';
    write_bytes(path, bytes.data(), bytes.size());
    EXPECT_EQ(load_fonts(path.c_str()), -2);

    write_bytes(path, bytes.data(), 0);         // empty
    EXPECT_EQ(load_fonts(path.c_str()), -2);
    EXPECT_EQ(font_datafile, nullptr);
}

TEST_F(ScreenFonts, TooFewOrNonFontObjectsAreRefused)
{
    write_fonts(14);
    EXPECT_EQ(load_fonts(path.c_str()), -4);

    // A data object among the first fifteen.
    std::vector<FONT_IMAGE> fonts = entry_sized_fonts(15);
    std::vector<DATAFILE_ITEM> items;
    const unsigned char blob[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 15; ++i)
        items.push_back({datafile_type('F', 'O', 'N', 'T'), "F", &fonts[size_t(i)], nullptr, 0});
    items[7] = {datafile_type('D', 'A', 'T', 'A'), "D", nullptr, blob, 8};
    ASSERT_GT(write_datafile(path.c_str(), items.data(), 15), 0);
    EXPECT_EQ(load_fonts(path.c_str()), -5);

    // Plain data after the fifteen fonts is harmless; a bitmap object,
    // which the library would parse, is not accepted.
    items[7] = {datafile_type('F', 'O', 'N', 'T'), "F", &fonts[7], nullptr, 0};
    items.push_back({datafile_type('D', 'A', 'T', 'A'), nullptr, nullptr, blob, 8});
    ASSERT_GT(write_datafile(path.c_str(), items.data(), 16), 0);
    EXPECT_EQ(load_fonts(path.c_str()), 16);
    unload_fonts();
    items[15].type = datafile_type('B', 'M', 'P', ' ');
    ASSERT_GT(write_datafile(path.c_str(), items.data(), 16), 0);
    EXPECT_EQ(load_fonts(path.c_str()), -5);
    EXPECT_EQ(font_datafile, nullptr);
}

TEST_F(ScreenFonts, ColourRangesAreMeasuredByTheirOwnLayout)
{
    // A colour range (kind 0): per glyph u16 w, u16 h, then w * h bytes.
    const unsigned char colour_font[] = {
        0, 0, 0, 1,           // current layout, one range
        0,                    // kind 0: 8-bit colour
        0, 0, 0, 65, 0, 0, 0, 66,
        0, 2, 0, 2, 1, 2, 3, 4,
        0, 3, 0, 1, 5, 6, 7,
    };
    std::vector<FONT_IMAGE> fonts = entry_sized_fonts(15);
    std::vector<DATAFILE_ITEM> items;
    for (int i = 0; i < 15; ++i)
        items.push_back({datafile_type('F', 'O', 'N', 'T'), nullptr, &fonts[size_t(i)], nullptr, 0});
    items[14] = {datafile_type('F', 'O', 'N', 'T'), nullptr, nullptr, colour_font,
                 int(sizeof colour_font)};
    ASSERT_GT(write_datafile(path.c_str(), items.data(), 15), 0);
    EXPECT_EQ(load_fonts(path.c_str()), 15);
    ASSERT_NE(font_datafile, nullptr);
    EXPECT_EQ(text_height(static_cast<FONT *>(font_datafile[14].dat)), 2);
    unload_fonts();

    // Read as a mono range the same bytes fall short of the last glyph.
    unsigned char as_mono[sizeof colour_font];
    std::memcpy(as_mono, colour_font, sizeof as_mono);
    as_mono[4] = 1;
    as_mono[17] = 40;         // first glyph 2 x 40: 40 row bytes needed
    items[14].data = as_mono;
    ASSERT_GT(write_datafile(path.c_str(), items.data(), 15), 0);
    EXPECT_EQ(load_fonts(path.c_str()), -3);
}

TEST_F(ScreenFonts, EveryTruncationIsRefused)
{
    write_fonts(15);
    const std::vector<unsigned char> whole = file_bytes(path);
    ASSERT_GT(whole.size(), 1000u);
    // Cut in the header, in properties, in size fields and in glyph rows.
    for (size_t n = 0; n < whole.size(); n += (n < 200 ? 1 : 97)) {
        write_bytes(path, whole.data(), n);
        const int r = load_fonts(path.c_str());
        ASSERT_LT(r, 0) << "cut at " << n;
        ASSERT_EQ(font_datafile, nullptr) << "cut at " << n;
    }
    write_bytes(path, whole.data(), whole.size() - 1);
    EXPECT_EQ(load_fonts(path.c_str()), -3);
}

TEST_F(ScreenFonts, HostileCountsAndSizesAreRefused)
{
    write_fonts(15);
    const std::vector<unsigned char> whole = file_bytes(path);
    auto patch32 = [&](size_t at, uint32_t v) {
        std::vector<unsigned char> b = whole;
        b[at] = uint8_t(v >> 24);
        b[at + 1] = uint8_t(v >> 16);
        b[at + 2] = uint8_t(v >> 8);
        b[at + 3] = uint8_t(v);
        write_bytes(path, b.data(), b.size());
    };
    // Layout of the first object: magic, "ALL.", count (offset 8), then
    // "prop" "NAME" u32 len (offset 20) "FONT00", "FONT" (offset 30),
    // u32 size (34), u32 size (38), body: u16 0, u16 ranges (44), u8 1,
    // u32 first (47), u32 last (51), glyphs.
    patch32(8, 0xFFFFFFFFu);                 // object count
    EXPECT_EQ(load_fonts(path.c_str()), -3);
    patch32(20, 0x7FFFFFF0u);                // property length
    EXPECT_EQ(load_fonts(path.c_str()), -3);
    patch32(34, 0x7FFFFFF0u);                // object size
    EXPECT_EQ(load_fonts(path.c_str()), -3);
    patch32(38, 0xFFFFFF00u);                // negative: a compressed chunk
    EXPECT_EQ(load_fonts(path.c_str()), -3);
    patch32(51, 0x0010FFFFu);                // a range far beyond the glyphs
    EXPECT_EQ(load_fonts(path.c_str()), -3);
    patch32(47, 200);                        // first above last
    EXPECT_EQ(load_fonts(path.c_str()), -3);
    {
        std::vector<unsigned char> b = whole;
        b[44] = 0;
        b[45] = 0;                           // no ranges
        write_bytes(path, b.data(), b.size());
        EXPECT_EQ(load_fonts(path.c_str()), -3);
    }
    EXPECT_EQ(font_datafile, nullptr);
}

TEST_F(ScreenFonts, FailedLoadKeepsTheFontsInUse)
{
    write_fonts(15);
    ASSERT_EQ(load_fonts(path.c_str()), 15);
    select_font(4);
    FONT *in_use = font;
    const std::string bad = scratch_path("bad.dat");
    const unsigned char junk[] = "slh.ALL.";
    write_bytes(bad, junk, 8);
    EXPECT_LT(load_fonts(bad.c_str()), 0);
    EXPECT_EQ(font, in_use);
    EXPECT_EQ(text_height(font), 12);
    std::remove(bad.c_str());

    // A successful reload moves the current font to the new datafile.
    ASSERT_EQ(load_fonts(path.c_str()), 15);
    EXPECT_EQ(font, selected_font);
    EXPECT_EQ(text_height(font), 12);
    unload_fonts();
    EXPECT_EQ(font, system_font);
}

TEST_F(ScreenFonts, WriterLeavesOldFileWhenItCannotWrite)
{
    std::vector<FONT_IMAGE> fonts = entry_sized_fonts(15);
    EXPECT_EQ(write_font_datafile("/nonexistent-dir/devu.dat", fonts.data(), 15), -2);
    EXPECT_EQ(write_font_datafile(path.c_str(), nullptr, 3), -1);
    FONT_IMAGE broken = fonts[0];
    broken.last = broken.first - 1;
    DATAFILE_ITEM item = {datafile_type('F', 'O', 'N', 'T'), nullptr, &broken, nullptr, 0};
    EXPECT_EQ(write_datafile(path.c_str(), &item, 1), -1);
    EXPECT_EQ(file_bytes(path).size(), 0u);
}

TEST_F(ScreenFonts, DefaultFontsComeFromTheDataDirectory)
{
    write_fonts(15);
    std::string dir = ::testing::TempDir();
    const std::string name = "devu.dat";
    // Move the fixture to <tmp>/<pid>/devu.dat.
    const std::string sub = scratch_path("dir");
    ASSERT_EQ(mkdir(sub.c_str(), 0755) == 0 || errno == EEXIST, true);
    const std::string target_path = sub + "/" + name;
    ASSERT_EQ(std::rename(path.c_str(), target_path.c_str()), 0);
    set_data_directory(sub.c_str());
    EXPECT_EQ(load_default_fonts(), 15);
    unload_fonts();
    std::remove(target_path.c_str());
    EXPECT_EQ(load_default_fonts(), -1);
    rmdir(sub.c_str());
}

// The committed fonts datafile suits the layout it serves.
TEST_F(ScreenFonts, CommittedDatafileFitsTheLayout)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    set_cell_size(640);   // the smallest cells: 8 x 16

    select_font(EDITOR_FONT);
    EXPECT_EQ(text_length(font, "0123456789"), 60) << "editor font: 6 pixels a character";

    // Button captions start 2 pixels into a box of width cells - 2.
    select_font(NORMAL_FONT);
    EXPECT_LE(text_height(font) + 3, cell_h);
    const struct { const char *caption; int cells; } buttons[] = {
        {"F3 ZOOMOUT", 9}, {"F6 PLANET?", 9}, {"F4 ZOOMIN", 8}, {"F10 COPY", 7},
        {"F7 TRACK?", 8},  {"PAGEDOWN", 9},   {"F1 HELP", 7},   {"ESC", 3},
    };
    for (const auto &b : buttons)
        EXPECT_LE(text_length(font, b.caption) + 2, b.cells * cell_w - 2) << b.caption;

    // Menu tab names in tabs of width cells + 6 pixels, one cell row high.
    select_font(TAB_FONT);
    EXPECT_LE(text_height(font), cell_h);
    for (const MENU_TAB &tab : menu_tabs)
        EXPECT_LE(text_length(font, tab.name) + 2, tab.width * cell_w + 6) << tab.name;

    // Dialog lines are 16 pixels apart.
    select_font(DIALOG_FONT);
    EXPECT_LE(text_height(font), 16);
    // The star catalogue's result line, split once at its last space as the
    // error box does, fits the 40-cell box at 640x480: each line starts 13
    // pixels in and must end inside the box's 4-pixel border.
    {
        const char *result = "Done. 999 Found 999999 stars in  TYC Star Catalog";
        char first[128], second[128];
        const int box_w = 40 * cell_w;
        split_dialog_text(result, text_length(font, result), box_w, first, second,
                          sizeof first);
        EXPECT_LE(13 + text_length(font, first), box_w - 4) << first;
        EXPECT_LE(13 + text_length(font, second), box_w - 4) << second;
    }

    // Every font covers the code page's upper half too (degree sign 248).
    for (int n = 0; n < 15; ++n) {
        select_font(n);
        EXPECT_GT(text_length(font, "\xf8"), 0) << "font " << n;
    }
}

}  // namespace
