// Star images: the shipped star pixel file and sprite sheet, the loaders
// fed short, hostile, damaged and missing files, and the blend of a pixel
// image.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "convert/star_image_writer.h"
#include "chart/star_images.h"
#include "platform/paths.h"
#include "chart_star_test_support.h"
#include "test_allegro.h"

namespace {

// The tests put a star pixel file or sprite sheet into a data directory, call the loader, and then
// check what it left in global state: the record array, the tables of firsts and counts, the sheet
// bitmap and its palette. Pixel files with chosen contents come from the project's own writer and
// are then cut or overwritten byte by byte. Colour depth and palette have to be set before a sheet
// is loaded or a panel is drawn, because both depend on them. Since the loaded images outlive a
// test, they are cleared before and after each one.
const char *const SHIPPED_DATA = KORVELIN_SOURCE_DIR "/data/";

class StarImagesTest : public AllegroTest {
protected:
    void SetUp() override
    {
        AllegroTest::SetUp();
        set_normal_palette();
        clear_star_images();
    }
    void TearDown() override
    {
        // The images go first, while what the base fixture set up is still in place.
        clear_star_images();
        set_data_directory(nullptr);
        AllegroTest::TearDown();
    }
};

// A pixel file of one image: row 2, class 5, the given records (count:
// the one written to the table, by default the number of records).
const int ALL_RECORDS = -100000;
std::vector<unsigned char> one_image_file(int enable, const std::vector<STAR_PIXEL> &records,
                                          int first = 0, int count = ALL_RECORDS)
{
    static STAR_PIXEL_SET set;
    // The set is static, so without this the records and table entries of an earlier call would
    // end up in the new file.
    std::memset(&set, 0, sizeof set);
    set.enable = enable;
    for (size_t i = 0; i < records.size(); ++i)
        set.records[first + i] = records[i];
    set.firsts[2][5] = first;
    // The default is a value far from any count a test passes, so that 0 and -3 can be written to
    // the table as they are.
    set.counts[2][5] = count == ALL_RECORDS ? (int)records.size() : count;
    // mkstemp replaces the X's in place, hence a writable array. It also creates the file, but the
    // writer takes a path, so the descriptor is closed at once.
    char path[] = "/tmp/korvelin_starpix_XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0)
        close(fd);
    write_star_pixel_file(path, &set);
    std::vector<unsigned char> bytes = read_bytes(path);
    std::remove(path);
    return bytes;
}

}  // namespace

TEST_F(StarImagesTest, ShippedFilesAreTheRenderersOutput)
{
    // make data rebuilds both files byte for byte: the committed ones are
    // what the renderer makes now.
    static STAR_PIXEL_SET set;
    // The two writer calls report success differently: building gives a positive number, writing
    // gives 0.
    ASSERT_GT(build_star_pixel_set(&set), 0);
    SCRATCH_DATA_DIR scratch;
    ASSERT_EQ(write_star_pixel_file(scratch.path("starpix.bin").c_str(), &set), 0);
    EXPECT_EQ(read_bytes(scratch.path("starpix.bin")), read_bytes(std::string(SHIPPED_DATA) + "starpix.bin"));

    // At 8 bits getpixel returns palette indices, so the painted and the loaded sheet can be
    // compared without any colour conversion.
    set_color_depth(8);
    build_default_palette();
    BITMAP *painted = create_bitmap_ex(8, STAR_SHEET_W, STAR_SHEET_H);
    ASSERT_EQ(paint_star_sheet(painted, program_palette), 0);
    set_data_directory(SHIPPED_DATA);
    ASSERT_EQ(load_star_sprites(), 1);
    // Differences are summed so that a changed sheet gives one failure with a count, not one for
    // each pixel.
    int differing = 0;
    for (int y = 0; y < STAR_SHEET_H; ++y)
        for (int x = 0; x < STAR_SHEET_W; ++x)
            differing += getpixel(painted, x, y) != getpixel(star_sprites, x, y);
    EXPECT_EQ(differing, 0);
    // At 8 bits the sheet's values are entries of the program's palette.
    for (int i = 0; i < PAL_SIZE; ++i) {
        EXPECT_EQ(star_sprite_palette[i].r, program_palette[i].r) << i;
        EXPECT_EQ(star_sprite_palette[i].g, program_palette[i].g) << i;
        EXPECT_EQ(star_sprite_palette[i].b, program_palette[i].b) << i;
    }
    destroy_bitmap(painted);
}

TEST_F(StarImagesTest, ShippedImagesGrowWithBrightnessInTheirSpectralColours)
{
    set_data_directory(SHIPPED_DATA);
    ASSERT_EQ(load_star_pixels(), 1);
    for (int row = 0; row < STAR_IMAGE_ROWS; ++row) {
        for (int m = 0; m < STAR_IMAGE_CLASSES; ++m) {
            const int n = star_pixel_counts[row][m];
            ASSERT_GT(n, 0) << row << " " << m;
            // This bound also keeps the pixel loop below inside star_pixels.
            ASSERT_LE(star_pixel_firsts[row][m] + n, STAR_PIXEL_RECORDS);
            if (m > 0) {
                // Class 0 is the brightest, so along a row the number of pixels may stay equal or
                // fall, but not rise.
                EXPECT_GE(star_pixel_counts[row][m - 1], n) << "row " << row << " class " << m;
            }
            // Every pixel lies in the 32 x 32 image and the star's own pixel is one of them.
            bool centre = false;
            for (int k = 0; k < n; ++k) {
                const STAR_PIXEL &p = star_pixels[star_pixel_firsts[row][m] + k];
                EXPECT_TRUE(p.dx >= 0 && p.dx < 32 && p.dy >= 0 && p.dy < 32);
                centre |= p.dx == STAR_SPRITE_CENTRE && p.dy == STAR_SPRITE_CENTRE;
            }
            EXPECT_TRUE(centre) << row << " " << m;
        }
    }
    // With 9 pixels in class 12, for example, class 0 would need at least 91.
    EXPECT_GT(star_pixel_counts[0][0], 10 * star_pixel_counts[0][12]);

    // The hue of a faint class (no whitening) is the display record's:
    // O blue-white, M red.  Centre pixel of class 10.
    auto centre_of = [](int row, int m) {
        for (int k = 0; k < star_pixel_counts[row][m]; ++k) {
            const STAR_PIXEL &p = star_pixels[star_pixel_firsts[row][m] + k];
            if (p.dx == STAR_SPRITE_CENTRE && p.dy == STAR_SPRITE_CENTRE)
                return p;
        }
        // An image without a centre pixel gives an all-zero record, which fails the strict blue
        // and red comparisons at the end.
        return STAR_PIXEL{};
    };
    for (int row : {0, 6}) {
        const STAR_PIXEL p = centre_of(row, 10);
        int r, g, b;
        star_spectral_colour(star_image_letter(row), 420, &r, &g, &b);
        EXPECT_EQ(p.r, r);
        EXPECT_EQ(p.g, g);
        EXPECT_EQ(p.b, b);
    }
    EXPECT_GT(centre_of(0, 10).b, centre_of(0, 10).r);
    EXPECT_GT(centre_of(6, 10).r, centre_of(6, 10).b);
}

TEST_F(StarImagesTest, SheetBlackIsTransparentAboveEightBits)
{
    for (int d : {15, 16, 24, 32}) {
        // The loaded sheet takes the current colour depth, so the depth is set before the load.
        set_color_depth(d);
        set_normal_palette();
        set_data_directory(SHIPPED_DATA);
        ASSERT_EQ(load_star_sprites(), 1) << d;
        ASSERT_EQ(bitmap_color_depth(star_sprites), d);
        // Above 8 bits Allegro's mask colour is bright pink, not black, so the sheet's black must
        // have been turned into it for masked drawing to skip it.
        const int mask = bitmap_mask_color(star_sprites);
        EXPECT_EQ(getpixel(star_sprites, 0, 0), mask) << d;
        // Pixel (111, 79) is the centre, at offset 15, of the 32 x 32 image in column 3, row 2.
        EXPECT_NE(getpixel(star_sprites, 32 * 3 + 15, 32 * 2 + 15), mask) << d;
        // Under the masked copy a corner leaves the panel's pixel, the
        // star's centre covers it.
        BITMAP *panel = create_bitmap_ex(d, 40, 40);
        // The blue differs from both black and the mask colour, so either one copied by mistake
        // would show in the corner.
        clear_to_color(panel, makecol_depth(d, 0, 0, 200));
        masked_blit(star_sprites, panel, 32 * 3, 32 * 2, 0, 0, 32, 32);
        EXPECT_EQ(getpixel(panel, 0, 0), makecol_depth(d, 0, 0, 200)) << d;
        EXPECT_NE(getpixel(panel, 15, 15), makecol_depth(d, 0, 0, 200)) << d;
        destroy_bitmap(panel);
    }
}

TEST_F(StarImagesTest, SheetMissingSmallOrNotAFileIsNotLoaded)
{
    // No set_data_directory call is needed here: the loaders look in the scratch directory while
    // it exists.
    SCRATCH_DATA_DIR scratch;
    EXPECT_EQ(load_star_sprites(), 0);   // missing
    EXPECT_EQ(star_sprites, nullptr);

    // One row short of the full sheet, the smallest shortfall in height.
    BITMAP *small = create_bitmap_ex(8, STAR_SHEET_W, STAR_SHEET_H - 1);
    clear_to_color(small, 5);
    save_pcx(scratch.path("starbmp.pcx").c_str(), small, program_palette);
    destroy_bitmap(small);
    EXPECT_EQ(load_star_sprites(), 0);
    EXPECT_EQ(star_sprites_loaded, 0);

    // The file has to go first, since mkdir fails on a name that exists. On Linux a directory can
    // be opened for reading and only the read fails, so a successful open proves nothing.
    scratch.remove("starbmp.pcx");
    mkdir(scratch.path("starbmp.pcx").c_str(), 0700);
    EXPECT_EQ(load_star_sprites(), 0);

    write_bytes(scratch.path("x"), {});
    rmdir(scratch.path("starbmp.pcx").c_str());
    write_bytes(scratch.path("starbmp.pcx"), {10, 5, 1, 8, 0, 0, 0, 0});   // a PCX header cut short
    EXPECT_EQ(load_star_sprites(), 0);
}

TEST_F(StarImagesTest, PixelFileReaderKeepsEveryImageInsideTheRecords)
{
    SCRATCH_DATA_DIR scratch;
    const std::string path = scratch.path("starpix.bin");
    const STAR_PIXEL red = {1, 2, 300, -5, 40};   // colour out of range: held to 0..255

    // The last three fields are what the loader must report, not what the file says. With first at
    // the last record and a count of 50, only one record is left, so the count becomes 1.
    struct CASE {
        const char *what;
        std::vector<unsigned char> bytes;
        int enable, count, first;
    } cases[] = {
        {"whole file", one_image_file(7, {red}), 7, 1, 0},
        {"count past the records", one_image_file(1, {red}, STAR_PIXEL_RECORDS - 1, 50), 1, 1,
         STAR_PIXEL_RECORDS - 1},
        {"first past the records", one_image_file(1, {}, 0, 0), 1, 0, 0},
        {"negative count", one_image_file(1, {red}, 0, -3), 1, 0, 0},
        {"enable word 0", one_image_file(0, {red}), 0, 1, 0},
    };
    // A first index beyond the records, written over the tables.
    put_i32_at(cases[2].bytes, STAR_PIXEL_FIRSTS_AT + (2 * STAR_IMAGE_CLASSES + 5) * 4, 9618);
    // The tables are stored row by row in 4-byte words, so image [2][5] is word 2 *
    // STAR_IMAGE_CLASSES + 5. A first index beyond the records must empty the image: both first
    // and count come back as 0.
    put_i32_at(cases[2].bytes, STAR_PIXEL_COUNTS_AT + (2 * STAR_IMAGE_CLASSES + 5) * 4, 4);
    for (const CASE &c : cases) {
        clear_star_images();
        write_bytes(path, c.bytes);
        // The loader returns the enable word itself, 7 for 7. With 0 the tables are still filled,
        // as the last case shows.
        EXPECT_EQ(load_star_pixels(), c.enable) << c.what;
        EXPECT_EQ(star_pixel_counts[2][5], c.count) << c.what;
        EXPECT_EQ(star_pixel_firsts[2][5], c.first) << c.what;
        if (c.count == 1) {
            const STAR_PIXEL &p = star_pixels[c.first];
            EXPECT_EQ(p.dx, 1);
            EXPECT_EQ(p.dy, 2);
            // Red 300 is held to 255 and green -5 to 0, while blue 40 passes unchanged.
            EXPECT_EQ(p.r, 255) << c.what;
            EXPECT_EQ(p.g, 0) << c.what;
            EXPECT_EQ(p.b, 40) << c.what;
        }
    }

    // Short files load what they hold; the tables they lack stay empty.
    const std::vector<unsigned char> whole = one_image_file(1, {red});
    for (size_t size : {(size_t)0, (size_t)4, (size_t)STAR_PIXEL_COUNTS_AT + 100, (size_t)STAR_PIXEL_FIRSTS_AT}) {
        clear_star_images();
        // Image [2][5] must lose this value even when the file ends before its table entry.
        star_pixel_counts[2][5] = 99;   // left from before: a reload replaces it
        write_bytes(path, std::vector<unsigned char>(whole.begin(), whole.begin() + size));
        EXPECT_EQ(load_star_pixels(), size >= 4 ? 1 : 0) << size;
        // The 100 bytes hold only the first 25 counts, and [2][5] lies further on, so it reads 0.
        // The longest file ends just before the firsts table, so the count is there and the first
        // index stays 0.
        EXPECT_EQ(star_pixel_counts[2][5], size > STAR_PIXEL_COUNTS_AT + 100 ? 1 : 0) << size;
    }

    // Missing, or a directory: nothing read, the tables as they were.
    for (bool directory : {false, true}) {
        scratch.remove("starpix.bin");
        if (directory)
            mkdir(path.c_str(), 0700);
        // Unlike an empty file, which resets the count to 0, a file that cannot be read must leave
        // the tables alone.
        star_pixel_counts[2][5] = 42;
        EXPECT_EQ(load_star_pixels(), 0);
        EXPECT_EQ(star_pixel_counts[2][5], 42);
        rmdir(path.c_str());
    }
}

TEST_F(StarImagesTest, BlendKeepsTheBrighterOfEachChannel)
{
    SCRATCH_DATA_DIR scratch;
    const std::vector<STAR_PIXEL> records = {
        {0, 0, 200, 20, 255},    // mixed against (100, 50, 200)
        {1, 0, 0, 0, 0},         // black: the background stays
        {2, 0, 255, 255, 255},   // white over anything
        {-1, 0, 255, 255, 255},  // off the bitmap: skipped
        {3, 40, 255, 255, 255},  // off the bitmap: skipped
    };
    write_bytes(scratch.path("starpix.bin"), one_image_file(1, records));
    ASSERT_EQ(load_star_pixels(), 1);

    for (int d : {8, 16, 32}) {
        set_color_depth(d);
        if (d == 8)
            build_default_palette();
        else
            set_normal_palette();
        BITMAP *panel = create_bitmap_ex(d, 10, 10);
        // At 8 bits the background is palette index 107; at the other depths it is the colour
        // (100, 50, 200).
        const int back = d == 8 ? 48 + 25 * 2 + 5 * 1 + 4 : makecol_depth(d, 100, 50, 200);
        clear_to_color(panel, back);
        // The background is read back because a palette or 16-bit pixel may not hold exactly the
        // colour asked for; the untouched pixel is compared with this value.
        const TEST_RGB before = pixel_rgb(panel, 5, 5);
        ASSERT_EQ(blend_star_pixels(panel, 0, 0, 2, 5), 1);
        const TEST_RGB mixed = pixel_rgb(panel, 0, 0);
        const TEST_RGB kept = pixel_rgb(panel, 1, 0);
        const TEST_RGB white = pixel_rgb(panel, 2, 0);
        if (d == 8) {
            // Entries of the program's palette: the nearest to the mix.
            EXPECT_GE(mixed.r, 150) << d;
            EXPECT_GE(mixed.b, before.b) << d;
        } else {
            // The larger value of each channel of (200, 20, 255) and (100, 50, 200) gives (200,
            // 50, 255). At 16 bits a channel has only 5 or 6 bits, so a step of up to 8 is
            // allowed.
            const int tol = d == 16 ? 8 : 0;
            EXPECT_NEAR(mixed.r, 200, tol);
            EXPECT_NEAR(mixed.g, 50, tol);
            EXPECT_NEAR(mixed.b, 255, tol);
        }
        EXPECT_EQ(kept.r, before.r) << d;
        EXPECT_EQ(kept.g, before.g) << d;
        EXPECT_EQ(kept.b, before.b) << d;
        EXPECT_GE(white.r, 248) << d;
        EXPECT_GE(white.g, 248) << d;
        EXPECT_GE(white.b, 248) << d;
        // A record at y 40 that was clamped to the panel instead of skipped would land here, on
        // the bottom row.
        EXPECT_EQ(getpixel(panel, 3, 9), back) << d;
        destroy_bitmap(panel);
    }
}

TEST_F(StarImagesTest, BlendRefusesImagesThatDoNotExist)
{
    SCRATCH_DATA_DIR scratch;
    write_bytes(scratch.path("starpix.bin"), one_image_file(1, {{0, 0, 255, 255, 255}}));
    ASSERT_EQ(load_star_pixels(), 1);
    BITMAP *panel = create_bitmap_ex(16, 8, 8);
    // Row 8 and class 20 lie past the end and -1 before the start. Such indices must give 0 and
    // leave the panel as it was.
    struct { int row, m, result; } cases[] = {
        {2, 5, 1}, {0, 0, 1},          // an image of no records draws nothing and says 1
        {8, 5, 0}, {2, 20, 0}, {-1, 5, 0}, {2, -1, 0},
    };
    for (const auto &c : cases) {
        clear_to_color(panel, 0);
        EXPECT_EQ(blend_star_pixels(panel, 0, 0, c.row, c.m), c.result) << c.row << " " << c.m;
        EXPECT_EQ(getpixel(panel, 0, 0) != 0, c.row == 2 && c.m == 5) << c.row << " " << c.m;
    }
    // The same image was drawn above, so the refusal here comes from the flag alone.
    star_pixels_enabled = 0;
    clear_to_color(panel, 0);
    EXPECT_EQ(blend_star_pixels(panel, 0, 0, 2, 5), 0);
    EXPECT_EQ(getpixel(panel, 0, 0), 0);
    destroy_bitmap(panel);
}

TEST_F(StarImagesTest, DamagedFilesNeverLeadOutsideTheTables)
{
    SCRATCH_DATA_DIR scratch;
    const std::vector<unsigned char> pix = read_bytes(std::string(SHIPPED_DATA) + "starpix.bin");
    const std::vector<unsigned char> pcx = read_bytes(std::string(SHIPPED_DATA) + "starbmp.pcx");
    ASSERT_EQ(pix.size(), (size_t)STAR_PIXEL_FILE_SIZE);
    ASSERT_GT(pcx.size(), 128u);
    BITMAP *panel = create_bitmap_ex(16, 40, 40);

    // The fixed seed makes a failing k repeatable, as long as the order of the calls to damaged
    // stays the same, since both files draw from this one generator.
    std::mt19937 random(13);
    auto damaged = [&](const std::vector<unsigned char> &whole, int k) {
        std::vector<unsigned char> b = whole;
        if (k < 12) {
            // k = 0 gives an empty file and k = 11 keeps eleven twelfths of it.
            b.resize(whole.size() * k / 12);                      // cut short
        } else if (k < 24) {
            const uint32_t words[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 9618u};
            const size_t at = k < 18 ? STAR_PIXEL_COUNTS_AT : STAR_PIXEL_FIRSTS_AT;
            // Every sixth word is overwritten, starting at word k % 6, so six runs together cover
            // the first 160 words of a table. Stepping by six words alternates between two of the
            // four values. The limit on b.size() keeps the writes inside a shorter file.
            for (size_t p = at + (k % 6) * 4; p + 4 <= std::min(b.size(), at + 640); p += 24)
                put_i32_at(b, p, (int32_t)words[(p / 4) % 4]);   // hostile table words
        } else {
            for (int n = 0; n < 40; ++n)                           // random flips
                b[random() % b.size()] = (unsigned char)random();
        }
        return b;
    };
    for (int k = 0; k < 48; ++k) {
        SCOPED_TRACE(k);
        write_bytes(scratch.path("starpix.bin"), damaged(pix, k));
        load_star_pixels();
        // The result of the load is ignored because the damage may hit the enable word. Setting
        // the flag by hand makes the blend run on whatever tables came out.
        star_pixels_enabled = 1;
        for (int row = 0; row < STAR_IMAGE_ROWS; ++row)
            for (int m = 0; m < STAR_IMAGE_CLASSES; ++m) {
                const int first = star_pixel_firsts[row][m], n = star_pixel_counts[row][m];
                // The range is asserted before the blend, which reads the records through these
                // two values. Damaged offsets may still point off the panel, and the blend has to
                // skip those.
                ASSERT_TRUE(first >= 0 && n >= 0 && first + n <= STAR_PIXEL_RECORDS);
                blend_star_pixels(panel, 4, 4, row, m);
            }

        std::vector<unsigned char> sheet = damaged(pcx, k);
        if (k >= 12 && k < 24) {
            // The table words mean nothing to a PCX: hit its header's size,
            // planes and bytes per line instead.
            static const size_t AT[] = {8, 10, 64, 66};
            // Each 4-byte write covers two neighbouring 16-bit header fields, at 8 for instance
            // the right and bottom edges. The first value makes sizes far too large, the second
            // far too small.
            put_i32_at(sheet, AT[k % 4], k < 18 ? (int32_t)0xFFFF7FFF : (int32_t)0x00030003);
        }
        write_bytes(scratch.path("starbmp.pcx"), sheet);
        // A damaged sheet may be refused or accepted, but an accepted one must have the full size,
        // because the copy below reads up to x 512 and y 256.
        if (load_star_sprites()) {
            ASSERT_GE(star_sprites->w, STAR_SHEET_W);
            ASSERT_GE(star_sprites->h, STAR_SHEET_H);
            masked_blit(star_sprites, panel, 32 * 15, 32 * 7, 0, 0, 32, 32);
        }
    }
    destroy_bitmap(panel);
}
