// Star catalogue files and store: sky cells, display records, loading
// sound, empty, single-level, cut-short and hostile files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "astro/units.h"
#include "chart/star_catalogue.h"
#include "chart_star_test_support.h"
#include "convert/catalogue_writer.h"
#include "state/settings.h"
#include "state/status.h"
#include "test_allegro.h"

namespace {

// Layout of the small catalogue below, in file bytes.
constexpr size_t N1 = 3, N2 = 2, N3 = 1, N4 = 1;
// A level's tables are a pair: the table of star counts per cell, directly followed by the table
// of cell starts. TABLES is the size of both, so a level's starts lie one CELL_TABLE_SIZE after
// its counts.
constexpr size_t TABLES = 2 * CELL_TABLE_SIZE;
// The offsets chain, each built on the one before. The first word is the level-1 star count, and a
// star record takes 16 bytes, so the level-1 counts begin at 4 + 16 * 3 = 52.
constexpr size_t L1_STARS = 4;
constexpr size_t L1_COUNTS = L1_STARS + 16 * N1;
constexpr size_t L1_STARTS = L1_COUNTS + CELL_TABLE_SIZE;
// One extra word follows the level-1 tables and no others. That is why N2_AT adds 4 here, while
// N3_AT and N4_AT come straight after the tables of the level before.
constexpr size_t RESERVED = L1_COUNTS + TABLES;
constexpr size_t N2_AT = RESERVED + 4;
constexpr size_t L2_STARS = N2_AT + 4;
constexpr size_t L2_COUNTS = L2_STARS + 16 * N2;
constexpr size_t L2_STARTS = L2_COUNTS + CELL_TABLE_SIZE;
constexpr size_t N3_AT = L2_COUNTS + TABLES;
constexpr size_t L3_STARS = N3_AT + 4;
constexpr size_t L3_COUNTS = L3_STARS + 16 * N3;
// Byte offset of a single entry in the level-3 starts: the entries are 4 bytes wide, so cell 0 is
// the first word after the counts.
constexpr size_t L3_STARTS_OF(int cell) { return L3_COUNTS + CELL_TABLE_SIZE + 4 * cell; }
constexpr size_t N4_AT = L3_COUNTS + TABLES;
// Count word, star records and both tables of level 4. The cut-short cases measure their sizes
// back from here.
constexpr size_t FILE_END = N4_AT + 4 + 16 * N4 + TABLES;

// Seven stars over four levels; level 1 is written in cell order
// (cell 0: stars 1 and 3, cell 431: star 2).
std::vector<STAR> small_catalogue()
{
    // A cell is the whole hour of right ascension plus 24 times the 10-degree band counted from
    // the south pole. Star 6 at 6 h, +45 is in band 13, so 6 + 24 * 13 = 318. Star 2 stands
    // between the two stars of cell 0, so the writer has to reorder level 1.
    return {
        make_star(1, -146, "A0", 0.5f, -85.0f),   // level 1, cell 0
        make_star(2, 500, "K5", 23.99f, 89.9f),   // level 1, cell 431
        make_star(3, 300, "G2", 0.2f, -89.0f),    // level 1, cell 0
        make_star(4, 750, "M1", 12.5f, 5.0f),     // level 2, cell 228
        make_star(5, 780, "B3", 12.7f, 5.5f),     // level 2, cell 228
        make_star(6, 820, "F5", 6.0f, 45.0f),     // level 3, cell 318
        make_star(7, 1200, "X9", 18.0f, -30.0f),  // level 4, cell 162
    };
}

// Returns what the writer returns, 7 for success. The levels exist only in the counts: the writer
// takes the vector as one run and cuts it 3, 2, 1, 1, so the counts must not add up to more than
// the vector holds.
int write_small(const std::string &path)
{
    std::vector<STAR> s = small_catalogue();
    const int counts[STAR_LEVELS] = {(int)N1, (int)N2, (int)N3, (int)N4};
    return write_star_catalogue(path.c_str(), s.data(), counts);
}

// Checks counts and starts alike, since a start left from an earlier catalogue is stale even when
// its count is 0.
bool tables_all_zero(int level)
{
    for (int c = 0; c < SKY_CELLS; c++) {
        if (star_cell_counts[level][c] != 0 || star_cell_starts[level][c] != 0) return false;
    }
    return true;
}

// The store, the settings and the status text are globals, so they are reset before the test body.
// The star class printed in the status texts is the faintest met so far; the expected values count
// on no fainter class having been met before the test's own loads.
struct StarCatalogueTest : ::testing::Test {
    SCRATCH_DATA_DIR data;
    void SetUp() override
    {
        // The colour checks unpack pixels at 32 bits. A failure here is fatal, and GoogleTest then
        // skips the test body.
        ASSERT_EQ(install_test_allegro(32), 0);
        // With no drawing target the loads draw no heading; the two heading tests supply a bitmap
        // of their own.
        draw_target = nullptr;
        reset_settings();
        clear_star_catalogue();
        catalogue_type = CATALOGUE_TYCHO;
        status_text[0] = '\0';
    }
};

TEST(StarCatalogueCells, SkyCellOfIsAlwaysInsideTheTable)
{
    // At 12.5 h, Dec 0 gives 12 + 24 * 9 = 228, and -0.01 falls one band lower, 12 + 24 * 8 = 204.
    // Values beyond the range go to the nearest edge, infinities included. A NaN counts as 0 on
    // its own axis: with Dec 0 it leaves column 0 of band 9, with RA 6 it leaves column 6 of band
    // 0.
    struct { double ra, dec; int cell; } cases[] = {
        {0.0, -90.0, 0},        // band 0 begins at the south pole
        {23.99, 89.9, 431},
        {12.5, 0.0, 228},       // band 9 begins at the equator
        {12.5, -0.01, 204},
        {5.98, 45.0, 317},
        {24.0, 10.0, 23 + 24 * 10},   // RA 24 stays in the last column
        {3.0, 90.0, 3 + 24 * 17},     // Dec +90 stays in the last band
        {-0.5, -95.0, 0},
        {30.0, 120.0, 431},
        {NAN, 0.0, 9 * 24},
        {6.0, NAN, 6},
        {INFINITY, -INFINITY, 23},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(star_sky_cell(c.ra, c.dec), c.cell) << "ra " << c.ra << " dec " << c.dec;
    }
}

TEST_F(StarCatalogueTest, DisplayRecordsForATableOfStars)
{
    // The magnitude class is the magnitude plus 3 with the fraction dropped: 6.10 gives 9, 12.00
    // gives 15. The paired rows sit on both sides of the brightness where red stops being raised:
    // for K0, L 239 gives 239 * 1.07 = 255, while L 240 keeps red at 240.
    struct ROW {
        int mag100; const char *sp;
        int r, g, b, row_y, mag_class, dot;
    } rows[] = {
        {-146, "A0", 216, 255, 255, 64, 1, 10},   // L 255
        {1200, "G2", 30, 27, 22, 128, 15, 0},     // L 30
        {610, "F5", 148, 148, 133, 96, 9, 3},     // L 148
        {244, "K0", 255, 191, 155, 160, 5, 6},    // L 239: red 1.07 L
        {240, "K0", 240, 192, 156, 160, 5, 6},    // L 240: red stays L
        {284, "M2", 251, 103, 80, 192, 5, 6},     // L 229: red 1.1 L
        {280, "M2", 230, 103, 80, 192, 5, 6},     // L 230: red stays L
        {364, "N1", 250, 52, 0, 224, 6, 5},       // L 209: red 1.2 L
        {360, "R5", 210, 52, 0, 224, 6, 5},       // L 210
        {0, "O5", 127, 191, 255, 0, 3, 9},
        {100, "B2", 173, 216, 255, 32, 4, 8},
        {500, "X9", 175, 175, 175, 0, 8, 4},      // no such class: grey, row 0
        {500, "k5", 175, 175, 175, 0, 8, 4},      // letters are upper case
        {1700, "A0", 25, 30, 30, 64, 20, 0},      // class 20, sprite column 15
        {-400, "A0", 216, 255, 255, 64, 0, 13},   // class below 0 counts as 0
    };
    int i = 0;
    for (const ROW &r : rows) {
        // The star is put straight into the store and its record built by hand, so no file or cell
        // index takes part. Record i always describes star i.
        stars[i] = make_star(i, r.mag100, r.sp, 6.0f, 60.0f);
        build_star_display(i);
        const STAR_DISPLAY &d = star_displays[i];
        SCOPED_TRACE(std::string("mag100 ") + std::to_string(r.mag100) + " " + r.sp);
        const TEST_RGB rgb = packed_rgb(32, d.colour);
        EXPECT_EQ(rgb.r, r.r);
        EXPECT_EQ(rgb.g, r.g);
        EXPECT_EQ(rgb.b, r.b);
        // The sprite value packs the row's y into the upper 16 bits and the column's x into the
        // lower ones. A0 at -1.46 is class 1 in row 64: (64 << 16) + 32 = 4194336. Classes 15 and
        // 20 both end in the column at x 480.
        const int column = (r.mag_class < 15 ? r.mag_class : 15) * 32;
        EXPECT_EQ(d.sprite, (r.row_y << 16) + column);
        EXPECT_EQ(d.dot_size, r.dot);
        // All rows share one position, 6 h and +60, hence one cell: band 15, 6 + 360 = 366. The
        // trigonometric values are computed in double and rounded to float, so the expected ones
        // are cast the same way.
        EXPECT_EQ(d.cell, 6 + 24 * 15);
        EXPECT_FLOAT_EQ(d.cos_dec, (float)std::cos(60.0 * DEG_TO_RAD));
        EXPECT_FLOAT_EQ(d.sin_dec, (float)std::sin(60.0 * DEG_TO_RAD));
        EXPECT_FLOAT_EQ(d.ra_rad, (float)(6.0 * HOURS_TO_RAD));
        EXPECT_FLOAT_EQ(d.dec_rad, (float)(60.0 * DEG_TO_RAD));
        i++;
    }
    // The largest class met is kept: 20 from the magnitude-17 star.
    EXPECT_EQ(faintest_mag_class, 20);
    // The indices just outside both ends of the store still return the faintest class kept.
    EXPECT_EQ(build_star_display(-1), 20);
    EXPECT_EQ(build_star_display(MAX_STARS), 20);
}

TEST_F(StarCatalogueTest, FourLevelFileFillsStoreAndCellIndex)
{
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    // Ties the layout constants to the real writer. The tests that damage or cut the file patch it
    // at these offsets, so a change of format has to show here first.
    ASSERT_EQ(read_bytes(data.path("tycstar.bin")).size(), FILE_END);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);

    EXPECT_STREQ(catalogue_name, "TYC");
    EXPECT_EQ(star_count, 7);
    const int levels[STAR_LEVELS] = {3, 2, 1, 1};
    for (int l = 0; l < STAR_LEVELS; l++) EXPECT_EQ(star_level_counts[l], levels[l]);
    EXPECT_EQ(star_cells_indexed, 1);
    // The highest star index the settings accept, one less than the number of stars loaded.
    EXPECT_EQ(set_int_max[SI_STAR_INDEX], 6);
    // Stable cell order within level 1: stars 1 and 3 (cell 0), then 2.
    const int numbers[7] = {1, 3, 2, 4, 5, 6, 7};
    for (int i = 0; i < 7; i++) EXPECT_EQ(stars[i].number, numbers[i]);
    // Starts run on through the whole store. Cell 431 starts at 2 because cell 0 holds two stars,
    // level 2 starts after the three stars of level 1, level 3 at 3 + 2 = 5 and level 4 at 6.
    EXPECT_EQ(level1_cell_counts[0], 2);
    EXPECT_EQ(level1_cell_starts[0], 0);
    EXPECT_EQ(level1_cell_counts[431], 1);
    EXPECT_EQ(level1_cell_starts[431], 2);
    EXPECT_EQ(level2_cell_counts[228], 2);
    EXPECT_EQ(level2_cell_starts[228], 3);   // store index, not level-relative
    EXPECT_EQ(level3_cell_counts[318], 1);
    EXPECT_EQ(level3_cell_starts[318], 5);
    EXPECT_EQ(level4_cell_counts[162], 1);
    EXPECT_EQ(level4_cell_starts[162], 6);
    // Every star the index names lies in that cell.
    for (int l = 0; l < STAR_LEVELS; l++) {
        // A star has one cell, so two cells of a level cannot both name it and pass the check
        // below. If the counts then add up to the level's size, no star has been left out of the
        // index.
        int total = 0;
        for (int c = 0; c < SKY_CELLS; c++) {
            total += star_cell_counts[l][c];
            for (int k = 0; k < star_cell_counts[l][c]; k++)
                EXPECT_EQ(star_displays[star_cell_starts[l][c] + k].cell, c);
        }
        EXPECT_EQ(total, levels[l]);
    }
    // Star 2 was second in the vector but is third in the store. The display records follow the
    // store's order.
    EXPECT_EQ(star_displays[2].cell, 431);
    EXPECT_EQ(star_displays[0].cell, 0);
    // Two blanks between "in" and the name: the heading begins with one.
    EXPECT_STREQ(status_text, "Done. 15 Found 7 stars in  TYC Star Catalog");
}

TEST_F(StarCatalogueTest, HeadingIsDrawnOnTheDrawingTarget)
{
    BITMAP *bmp = start_test_allegro(32, 640, 480);
    ASSERT_NE(bmp, nullptr);
    build_default_palette();
    // Fixed colours that differ from each other and from the 0 of untouched pixels, so the frame,
    // the text and the background can be told apart.
    colour_table[SLOT_DARK_EDGE] = makecol(128, 128, 128);
    colour_table[SLOT_LIGHT_EDGE] = makecol(255, 255, 255);
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    // Two frame points fix the heading's corners at x 358 and x 480 in character row 3. The pixel
    // to the left of the frame must still be untouched.
    EXPECT_EQ(getpixel(bmp, 358, 3 * cell_h + 1), colour_table[SLOT_DARK_EDGE]);
    EXPECT_EQ(getpixel(bmp, 480, 4 * cell_h - 2), colour_table[SLOT_DARK_EDGE]);
    EXPECT_EQ(getpixel(bmp, 357, 3 * cell_h + 1), 0);
    // Text pixels are counted strictly inside the frame. The bound is loose because the exact
    // number depends on the font's shapes.
    int light = 0;
    for (int y = 3 * cell_h + 4; y < 4 * cell_h - 2; y++)
        for (int x = 360; x < 480; x++) light += getpixel(bmp, x, y) == colour_table[SLOT_LIGHT_EDGE];
    EXPECT_GT(light, 20);
    // Cleared before the bitmap goes, or the global would point at freed memory.
    draw_target = nullptr;
    destroy_bitmap(bmp);
}

// With the wide cells of 1280x1024 the Julian Day line beside the heading
// reaches past x 480; the heading moves right with the cells.
TEST_F(StarCatalogueTest, HeadingKeepsClearOfTheJulianDayLineOnWideCells)
{
    BITMAP *bmp = start_test_allegro(32, 1280, 1024);
    ASSERT_NE(bmp, nullptr);
    build_default_palette();
    colour_table[SLOT_DARK_EDGE] = makecol(128, 128, 128);
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    // The 358 of 8-pixel cells, scaled to the present cell width: cells of 16 pixels would give
    // 358 * 16 / 8 = 716.
    const int x1 = 358 * cell_w / 8;
    EXPECT_GT(x1, 2 * cell_w + 44 * 12);  // 44 characters of the widest normal font
    EXPECT_EQ(getpixel(bmp, x1, 3 * cell_h + 1), colour_table[SLOT_DARK_EDGE]);
    // The frame keeps its width of 480 - 358 = 122 pixels; only its left edge scales with the
    // cells.
    EXPECT_EQ(getpixel(bmp, x1 + 122, 4 * cell_h - 2), colour_table[SLOT_DARK_EDGE]);
    EXPECT_EQ(getpixel(bmp, x1 - 1, 3 * cell_h + 1), 0);
    // x 400 lies inside the place the heading has with 8-pixel cells. Untouched, it shows that the
    // heading moved and was not widened or drawn twice.
    EXPECT_EQ(getpixel(bmp, 400, 3 * cell_h + 1), 0);
    draw_target = nullptr;
    destroy_bitmap(bmp);
}

TEST_F(StarCatalogueTest, EmptyFilesGiveAnEmptyCatalogue)
{
    std::vector<STAR> none;
    const int zero[STAR_LEVELS] = {0, 0, 0, 0};
    // Both variants start from a good load of seven stars, so counts or cell tables that were not
    // cleared would show. An empty catalogue is a success with 0 stars, unlike the negative
    // results for a missing or damaged file.
    for (int variant = 0; variant < 2; variant++) {
        SCOPED_TRACE(variant ? "zero-byte file" : "four empty levels");
        ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
        ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
        if (variant == 0)
            ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), none.data(), zero), 0);
        else
            write_bytes(data.path("tycstar.bin"), {});
        EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 0);
        EXPECT_EQ(star_count, 0);
        for (int l = 0; l < STAR_LEVELS; l++) {
            EXPECT_EQ(star_level_counts[l], 0);
            EXPECT_TRUE(tables_all_zero(l));
        }
        // One less than a star count of 0: no index is valid.
        EXPECT_EQ(set_int_max[SI_STAR_INDEX], -1);
        // The class shown is 0 here, although the good load just before met class 15.
        EXPECT_STREQ(status_text, "Done. 0 Found 0 stars in  TYC Star Catalog");
    }
}

TEST_F(StarCatalogueTest, NoLevelFourEndsAfterLevelThreeTablesAndClearsOldOnes)
{
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    ASSERT_EQ(level4_cell_counts[162], 1);

    std::vector<STAR> s = small_catalogue();
    // The vector still holds seven stars, but the counts add up to 6, so star 7 is not written.
    const int counts[STAR_LEVELS] = {3, 2, 1, 0};
    ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), s.data(), counts), 6);
    // A level 4 without stars is its count word alone, with neither records nor tables after it.
    EXPECT_EQ(read_bytes(data.path("tycstar.bin")).size(), N4_AT + 4);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 6);
    EXPECT_EQ(star_level_counts[2], 1);
    EXPECT_EQ(star_level_counts[3], 0);
    EXPECT_TRUE(tables_all_zero(3));   // the previous catalogue's level 4 is gone
    EXPECT_EQ(level3_cell_counts[318], 1);
}

TEST_F(StarCatalogueTest, FallbackFileLoadsLevelOneWithoutStaleCellTables)
{
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    ASSERT_EQ(star_cells_indexed, 1);

    data.remove("tycstar.bin");
    // These two are out of cell order on purpose: star 11 is in cell 20 + 24 * 10 = 260, star 12
    // in cell 1 + 24 * 8 = 193. A load that sorted by cell would swap them.
    std::vector<STAR> s = {make_star(11, 400, "F0", 20.0f, 10.0f), make_star(12, 450, "G0", 1.0f, -10.0f)};
    ASSERT_EQ(write_star_fallback(data.path("tycstar7.bin").c_str(), s.data(), 2), 2);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 2);
    EXPECT_EQ(star_count, 2);
    EXPECT_EQ(star_level_counts[0], 2);
    for (int l = 1; l < STAR_LEVELS; l++) EXPECT_EQ(star_level_counts[l], 0);
    for (int l = 0; l < STAR_LEVELS; l++) EXPECT_TRUE(tables_all_zero(l)) << "level " << l + 1;
    // Without the index the cell tables must not be used to find stars. The display records still
    // carry their cells, as the check of star 12 shows.
    EXPECT_EQ(star_cells_indexed, 0);
    EXPECT_EQ(stars[0].number, 11);   // the fall-back keeps the file's order
    EXPECT_EQ(star_displays[1].cell, 1 + 24 * 8);
    // The class shown is the faintest since the start: 15 from the first load.
    EXPECT_STREQ(status_text, "Done. 15 Found 2 stars in  TYC Star Catalog");
}

TEST_F(StarCatalogueTest, NoFileAtAllKeepsTheStore)
{
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    const STAR_SNAPSHOT before = STAR_SNAPSHOT::take();
    catalogue_type = CATALOGUE_HIPPARCOS;
    // -1 means that neither the catalogue nor its fall-back could be found. The message names the
    // fall-back, the last of the two to be tried.
    EXPECT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), -1);
    EXPECT_STREQ(status_text, "Error reading file: hipstar7.bin");
    EXPECT_STREQ(catalogue_name, "HIP");   // named at once, even on failure
    EXPECT_TRUE(before.unchanged());

    // The two sevens are unrelated: the argument is an unknown catalogue type, the result the
    // number of stars in the Tycho file.
    EXPECT_EQ(load_star_catalogue(7), 7);   // an unknown type reads Tycho
    EXPECT_STREQ(catalogue_name, "TYC");
}

TEST_F(StarCatalogueTest, FaintestClassIsNeverReset)
{
    std::vector<STAR> tycho = {make_star(1, 900, "A0", 1.0f, 1.0f)};   // class 12
    std::vector<STAR> hip = {make_star(2, 500, "A0", 2.0f, 2.0f)};     // class 8
    const int one[STAR_LEVELS] = {1, 0, 0, 0};
    ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), tycho.data(), one), 1);
    ASSERT_EQ(write_star_catalogue(data.path("hipstar.bin").c_str(), hip.data(), one), 1);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 1);
    EXPECT_STREQ(status_text, "Done. 12 Found 1 stars in  TYC Star Catalog");
    ASSERT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), 1);
    // The Hipparcos star alone would give 5.00 + 3 = class 8; the 12 comes from the Tycho load
    // before it.
    EXPECT_STREQ(status_text, "Done. 12 Found 1 stars in  HIP Star Catalog");
}

// Damaged files: each is refused whole, and the store stays as the last
// good load left it.
TEST_F(StarCatalogueTest, HostileFilesLeaveTheStoreAsItWas)
{
    // MAX_STARS - 4 in level 3 fits alone, but with the 3 + 2 stars before it makes MAX_STARS + 1.
    // Start 2 with the two stars of cell 0 ends at 4, past the three of level 1. A level-2 cell
    // may name store indices 3 and 4 only, so start 0 is refused though such a star exists. The
    // cut at 4 + 32 + 5 bytes splits the third level-1 star.
    struct CASE {
        const char *what;
        // Edits the file's bytes in place and may also change their number. The lambdas capture
        // nothing, so they convert to this plain function pointer.
        void (*damage)(std::vector<unsigned char> &);
    } cases[] = {
        {"more stars than the store holds", [](std::vector<unsigned char> &b) { put_i32_at(b, 0, MAX_STARS + 1); }},
        {"negative level-1 count", [](std::vector<unsigned char> &b) { put_i32_at(b, 0, -1); }},
        {"negative level-2 count", [](std::vector<unsigned char> &b) { put_i32_at(b, N2_AT, -5); }},
        {"levels together above the capacity",
         [](std::vector<unsigned char> &b) { put_i32_at(b, N3_AT, MAX_STARS - 4); }},
        {"level-1 cell running past level 1",
         [](std::vector<unsigned char> &b) { put_i32_at(b, L1_STARTS + 4 * 0, 2); }},
        {"level-1 cell start far outside",
         [](std::vector<unsigned char> &b) { put_i32_at(b, L1_STARTS + 4 * 431, 1 << 30); }},
        {"huge level-1 count with start 0",
         [](std::vector<unsigned char> &b) { put_i32_at(b, L1_COUNTS + 4 * 5, 0x7fffffff); }},
        {"negative cell count", [](std::vector<unsigned char> &b) { put_i32_at(b, L2_COUNTS + 4 * 228, -1); }},
        {"level-2 cell pointing into level 1",
         [](std::vector<unsigned char> &b) { put_i32_at(b, L2_STARTS + 4 * 228, 0); }},
        {"negative cell start", [](std::vector<unsigned char> &b) { put_i32_at(b, L2_STARTS + 4 * 228, -3); }},
        {"level-1 stars cut short", [](std::vector<unsigned char> &b) { b.resize(L1_STARS + 16 * 2 + 5); }},
        {"count without its stars", [](std::vector<unsigned char> &b) { b.resize(3); b.push_back(0); put_i32_at(b, 0, 5); }},
        {"position not a number", [](std::vector<unsigned char> &b) { put_f32_at(b, L1_STARS + 16 + 12, NAN); }},
        {"infinite right ascension", [](std::vector<unsigned char> &b) { put_f32_at(b, L2_STARS + 8, INFINITY); }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous catalogue: one star more, so a mix would show.
        std::vector<STAR> prev = small_catalogue();
        prev.push_back(make_star(99, 1300, "A0", 3.0f, 3.0f));
        const int prev_counts[STAR_LEVELS] = {3, 2, 1, 2};
        ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), prev.data(), prev_counts), 8);
        ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 8);
        const STAR_SNAPSHOT before = STAR_SNAPSHOT::take();

        // A sound file is written first, so the damage is the one thing that can make the load
        // fail.
        ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
        std::vector<unsigned char> bytes = read_bytes(data.path("tycstar.bin"));
        c.damage(bytes);
        write_bytes(data.path("tycstar.bin"), bytes);
        // -2 tells a damaged file from a missing one, -1. The message names the catalogue itself,
        // not the fall-back.
        EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), -2);
        EXPECT_STREQ(status_text, "Error reading file: tycstar.bin");
        EXPECT_TRUE(before.unchanged());
    }
}

// The start of an empty cell names no star: whatever a file holds there,
// the catalogue loads, and the cells with stars still find them.
TEST_F(StarCatalogueTest, EmptyCellStartsAreNotChecked)
{
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    std::vector<unsigned char> bytes = read_bytes(data.path("tycstar.bin"));
    // Values like these are refused for a cell that has stars. Here the count stays 0, so they are
    // never followed.
    put_i32_at(bytes, L1_STARTS + 4 * 100, 1 << 30);   // level 1, cell 100: empty
    put_i32_at(bytes, L2_STARTS + 4 * 7, -3);          // level 2, cell 7: empty
    put_i32_at(bytes, L2_STARTS + 4 * 8, 0);           // a start inside level 1
    put_i32_at(bytes, L3_STARTS_OF(0), 0x7fffffff);
    write_bytes(data.path("tycstar.bin"), bytes);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    // The bad starts must neither drop the index nor shift the entries of cells that do hold
    // stars.
    EXPECT_EQ(star_cells_indexed, 1);
    EXPECT_EQ(level2_cell_counts[228], 2);
    EXPECT_EQ(level2_cell_starts[228], 3);
    EXPECT_EQ(level3_cell_starts[318], 5);
    EXPECT_EQ(level2_cell_counts[7], 0);
    EXPECT_STREQ(status_text, "Done. 15 Found 7 stars in  TYC Star Catalog");
}

// A directory in place of the catalogue is no file: the fall-back is
// loaded, and with neither the store stays and the error names the
// fall-back.
TEST_F(StarCatalogueTest, DirectoryInPlaceOfTheFileIsMissing)
{
    // The store is filled from the Hipparcos file, so the name tycstar.bin stays free for the
    // directory.
    ASSERT_EQ(write_small(data.path("hipstar.bin")), 7);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), 7);
    const STAR_SNAPSHOT before = STAR_SNAPSHOT::take();
    // On Linux a directory can be opened for reading and fails only at the first read. Taken for
    // an empty file it would load as 0 stars and clear the store, hence the checks for -1 and an
    // unchanged store.
    ASSERT_EQ(mkdir(data.path("tycstar.bin").c_str(), 0700), 0);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), -1);
    EXPECT_STREQ(status_text, "Error reading file: tycstar7.bin");
    EXPECT_TRUE(before.unchanged());
    ASSERT_EQ(write_small(data.path("tycstar7.bin")), 7);
    // The full seven-star file now stands under the fall-back's name, yet just its level 1 is
    // read, and the 3 returned is that level's number of stars.
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 3);  // the fall-back's three levels
    rmdir(data.path("tycstar.bin").c_str());
}

// A file that ends early keeps the levels read whole: no level is half
// read, no table half filled.
TEST_F(StarCatalogueTest, CutShortFilesKeepTheWholeLevels)
{
    // A level counts when its stars and both tables are complete: 20 bytes of level 2's stars are
    // one star and a quarter, so the level is dropped, and one byte missing at the end costs all
    // of level 4. Level 1 is the exception: its stars stay even when its tables are cut, and just
    // the index is lost.
    struct CASE {
        const char *what;
        size_t size;
        int levels[STAR_LEVELS];
        int indexed;
    } cases[] = {
        {"inside the level-1 counts", L1_COUNTS + 100, {3, 0, 0, 0}, 0},
        {"inside the level-1 starts", L1_STARTS + 8, {3, 0, 0, 0}, 0},
        {"before the reserved word", RESERVED, {3, 0, 0, 0}, 1},
        {"inside level 2's stars", L2_STARS + 20, {3, 0, 0, 0}, 1},
        {"inside level 2's starts", L2_STARTS + 1, {3, 0, 0, 0}, 1},
        {"inside level 3's tables", L3_COUNTS + 1000, {3, 2, 0, 0}, 1},
        {"before N4", N4_AT, {3, 2, 1, 0}, 1},
        {"inside level 4's starts", FILE_END - 1, {3, 2, 1, 0}, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
        // Fills the tables of all four levels, so entries that survive from this load show up as
        // stale below.
        ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);   // full tables before
        std::vector<unsigned char> bytes = read_bytes(data.path("tycstar.bin"));
        bytes.resize(c.size);
        write_bytes(data.path("tycstar.bin"), bytes);
        const int total = c.levels[0] + c.levels[1] + c.levels[2] + c.levels[3];
        // A shortened file is a success that returns the stars kept. A cut inside the level-1
        // stars is different: that file is refused with -2.
        EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), total);
        EXPECT_EQ(star_count, total);
        EXPECT_EQ(set_int_max[SI_STAR_INDEX], total - 1);
        EXPECT_EQ(star_cells_indexed, c.indexed);
        for (int l = 0; l < STAR_LEVELS; l++) {
            EXPECT_EQ(star_level_counts[l], c.levels[l]) << "level " << l + 1;
            // Level 1 can have stars without tables, so it also needs the case's indexed flag; a
            // higher level is kept with its tables or not at all. For the cut inside the level-1
            // counts, this makes all four levels expect zero tables.
            const bool indexed = c.levels[l] > 0 && (l > 0 || c.indexed);
            if (!indexed) {
                EXPECT_TRUE(tables_all_zero(l)) << "level " << l + 1;
            }
        }
        // The zero checks cannot see a level-1 index that was wrongly cleared, so one of its
        // entries is looked at as well.
        if (c.indexed) {
            EXPECT_EQ(level1_cell_counts[0], 2);
        }
    }

    // Bytes after the last table are not read.
    ASSERT_EQ(write_small(data.path("tycstar.bin")), 7);
    std::vector<unsigned char> bytes = read_bytes(data.path("tycstar.bin"));
    // Read as a count, these bytes would be -1, which the loader refuses.
    bytes.resize(bytes.size() + 1000, 0xff);
    write_bytes(data.path("tycstar.bin"), bytes);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
}

TEST_F(StarCatalogueTest, FullStoreLoadsAndOneMoreIsRefused)
{
    // Fills the store to its last place. Right ascension runs from 0 to 23.99 and declination from
    // -85 to +84.9, so the stars spread over many cells.
    std::vector<STAR> many(MAX_STARS);
    for (int i = 0; i < MAX_STARS; i++)
        many[i] = make_star(i, 600 + i % 300, "G5", (float)(i % 2400) * 0.01f, (float)(i % 1700) * 0.1f - 85.0f);
    // The first three levels take 90000 stars and the last one the rest, so MAX_STARS must not be
    // below 90000.
    int counts[STAR_LEVELS] = {20000, 30000, 40000, MAX_STARS - 90000};
    ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), many.data(), counts), MAX_STARS);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), MAX_STARS);
    EXPECT_EQ(set_int_max[SI_STAR_INDEX], MAX_STARS - 1);

    // One star above the capacity is already refused by the writer, with -1. The loader's own
    // limit is tested with a patched count among the damaged files.
    many.push_back(make_star(-1, 0, "A0", 1.0f, 1.0f));
    counts[3]++;
    EXPECT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), many.data(), counts), -1);
}

TEST_F(StarCatalogueTest, WriterKeepsCellsContiguousForEdgePositions)
{
    // RA 24 and Dec +90 belong to the last column and band. The writer must sort by the same rule
    // as the loader, or stars 1 and 3 would not lie side by side.
    std::vector<STAR> s = {
        make_star(1, 100, "A0", 24.0f, 90.0f),    // cell 431
        make_star(2, 100, "A0", 0.0f, -90.0f),    // cell 0
        make_star(3, 100, "A0", 23.999f, 90.0f),  // cell 431
        make_star(4, 100, "A0", 12.0f, 0.0f),     // cell 228
    };
    const int counts[STAR_LEVELS] = {4, 0, 0, 0};
    ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), s.data(), counts), 4);
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 4);
    EXPECT_EQ(level1_cell_counts[431], 2);
    // In cell order the store holds star 2 (cell 0), star 4 (cell 228), then stars 1 and 3 (cell
    // 431), so the last cell starts at 2. Stars of the same cell keep their order in the file.
    EXPECT_EQ(level1_cell_starts[431], 2);
    EXPECT_EQ(stars[2].number, 1);
    EXPECT_EQ(stars[3].number, 3);
    EXPECT_EQ(star_displays[2].cell, 431);

    // Cells not contiguous: the index cannot be built.
    int32_t c[SKY_CELLS], st[SKY_CELLS];
    // The cells here run 431, 0, 431. One start and one count cannot describe a cell that comes
    // back after another, so the build returns -1.
    std::vector<STAR> mixed = {make_star(1, 100, "A0", 24.0f, 90.0f), make_star(2, 100, "A0", 0.0f, -90.0f),
                               make_star(3, 100, "A0", 23.999f, 90.0f)};
    EXPECT_EQ(build_cell_index(mixed.data(), 3, 0, c, st), -1);
}

TEST_F(StarCatalogueTest, StoreSelectedStarIsTheInverseOfTheSettings)
{
    set_ints[SI_STAR_NUMBER] = 4242;
    set_doubles[SD_STAR_MAG] = -1.46;
    set_doubles[SD_STAR_RA] = 6.75;
    set_doubles[SD_STAR_DEC] = -16.7;
    std::snprintf(set_strings[SS_STAR_SPECTRUM], SET_STRING_SIZE, "A1");
    // The index is checked against the store's capacity, not against the stars loaded: no
    // catalogue has been loaded here, and 5 is accepted.
    EXPECT_EQ(store_selected_star(5), 0);
    EXPECT_EQ(stars[5].number, 4242);
    EXPECT_EQ(stars[5].mag100, -146);
    EXPECT_FLOAT_EQ(stars[5].ra, 6.75f);
    EXPECT_EQ(stars[5].spectral[0], 'A');
    EXPECT_EQ(stars[5].spectral[1], '1');

    // The magnitude is kept as an integer in hundredths, which cannot hold a NaN, so 0 is stored.
    // 1e9 would become 1e11 and stops at 32767, the largest signed 16-bit value.
    set_doubles[SD_STAR_MAG] = NAN;
    EXPECT_EQ(store_selected_star(5), 0);
    EXPECT_EQ(stars[5].mag100, 0);
    set_doubles[SD_STAR_MAG] = 1e9;
    EXPECT_EQ(store_selected_star(5), 0);
    EXPECT_EQ(stars[5].mag100, 32767);
    EXPECT_EQ(store_selected_star(-1), -1);
    EXPECT_EQ(store_selected_star(MAX_STARS), -1);
}

}  // namespace

namespace {

// Every spectral letter the table knows (and two it does not) at every
// brightness the display records can have, from magnitude -1.5 to 12.
std::vector<STAR> colour_catalogue()
{
    // 451 brightness steps from -150 to 1200 for 11 spectra make 4961 stars. The number runs on
    // across the spectra, so it is unique, and it also spreads the stars over the hours and
    // declinations.
    std::vector<STAR> s;
    const char *spectra[] = {"O5", "B3", "A0", "F5", "G2", "K5", "M1", "N3", "R0", "X9", "?"};
    int number = 1;
    for (const char *sp : spectra)
        for (int mag100 = -150; mag100 <= 1200; mag100 += 3, ++number)
            s.push_back(make_star(number, mag100, sp, (float)((number * 7) % 24),
                                  (float)((number * 13) % 170 - 85)));
    return s;
}

}  // namespace

// A load packs each star's colour as the colour source packs its
// spectral red, green and blue (program_rgb: at 8 bits the nearest entry
// of the program's palette), at every depth, whichever stars share a
// colour; the loads follow one another at different depths, so colours
// kept from an earlier load would show.
TEST_F(StarCatalogueTest, LoadedColoursAreThoseOfEachStarsOwnSpectralColour)
{
    std::vector<STAR> s = colour_catalogue();
    const int counts[STAR_LEVELS] = {(int)s.size(), 0, 0, 0};
    ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), s.data(), counts),
              (int)s.size());
    // 8 bits comes first and again last, so colours kept from the deeper modes would show after
    // the return as well.
    for (int depth : {8, 15, 16, 24, 32, 8}) {
        SCOPED_TRACE(depth);
        ASSERT_EQ(install_test_allegro(depth), 0);
        // At 8 bits a colour is an index into the palette, so the palette must be set before the
        // load packs its colours.
        set_normal_palette();
        ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), (int)s.size());
        // Mismatches are counted and reported once per depth, since a general error would
        // otherwise print thousands of lines.
        int wrong = 0;
        for (int i = 0; i < star_count; ++i) {
            int r, g, b;
            // The expected colour is worked out from the star in the store, not from the vector:
            // the file is in cell order, so the same index names different stars in the two.
            star_spectral_colour(stars[i].spectral[0], stars[i].mag100, &r, &g, &b);
            wrong += star_displays[i].colour != program_rgb(r, g, b);
        }
        EXPECT_EQ(wrong, 0);
    }
    // Puts the global colour depth back to the fixture's 32 bits after the last pass at 8.
    ASSERT_EQ(install_test_allegro(32), 0);
}
