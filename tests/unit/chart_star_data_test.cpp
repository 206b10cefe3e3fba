// The committed star catalogues: their levels, numbers and cell index as
// the loader reads them, and their positions and magnitudes against an
// independent list, the Yale Bright Star Catalogue (tests/fixtures/
// bsc_bright.txt, made by tools/make_bsc_fixture.py from Debian's xplanet).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "chart_star_test_support.h"
#include "platform/paths.h"
#include "state/settings.h"
#include "state/status.h"
#include "test_allegro.h"

namespace {

struct BRIGHT_STAR { double ra, dec, v; int hr; };

std::vector<BRIGHT_STAR> read_bright_stars()
{
    std::vector<BRIGHT_STAR> out;
    FILE *f = std::fopen(KORVELIN_FIXTURE_DIR "/bsc_bright.txt", "r");
    if (!f) return out;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        BRIGHT_STAR b;
        if (line[0] != '#' && std::sscanf(line, "%lf %lf %lf %d", &b.ra, &b.dec, &b.v, &b.hr) == 4)
            out.push_back(b);
    }
    std::fclose(f);
    return out;
}

struct StarDataTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(install_test_allegro(32), 0);
        draw_target = nullptr;
        reset_settings();
        clear_star_catalogue();
        set_data_directory(KORVELIN_SOURCE_DIR "/data");
    }
    void TearDown() override { set_data_directory(nullptr); }
};

// Every level's cell index names exactly the level's stars, each in the
// cell the loader computes for it, and magnitudes respect the level limits.
void expect_consistent_index(const int limits[3])
{
    EXPECT_EQ(star_cells_indexed, 1);
    int base = 0;
    for (int l = 0; l < STAR_LEVELS; l++) {
        std::vector<int> seen(star_level_counts[l], 0);
        for (int c = 0; c < SKY_CELLS; c++) {
            for (int k = 0; k < star_cell_counts[l][c]; k++) {
                const int i = star_cell_starts[l][c] + k;
                ASSERT_GE(i, base);
                ASSERT_LT(i, base + star_level_counts[l]);
                ASSERT_EQ(star_displays[i].cell, c) << "star " << i;
                seen[i - base]++;
            }
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), star_level_counts[l]) << "level " << l + 1;
        for (int i = base; i < base + star_level_counts[l]; i++) {
            if (l < 3) {
                ASSERT_LE(stars[i].mag100, limits[l]) << "star " << i;
            }
            if (l > 0) {
                ASSERT_GT(stars[i].mag100, limits[l - 1]) << "star " << i;
            }
        }
        base += star_level_counts[l];
    }
    EXPECT_EQ(base, star_count);
}

TEST_F(StarDataTest, TychoFileLevelsNumbersAndIndex)
{
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 120200);
    const int levels[STAR_LEVELS] = {15544, 26016, 32293, 46347};
    for (int l = 0; l < STAR_LEVELS; l++) EXPECT_EQ(star_level_counts[l], levels[l]);
    const int limits[3] = {700, 800, 850};
    expect_consistent_index(limits);
    // Synthetic numbers: region 10001 + cell, running number, TYC3 = 1.
    std::set<int32_t> numbers;
    for (int i = 0; i < star_count; i++) {
        const uint32_t n = (uint32_t)stars[i].number;
        ASSERT_EQ((int)(n >> 16), 10001 + star_displays[i].cell) << "star " << i;
        ASSERT_EQ(n & 3u, 1u);
        ASSERT_GE((n >> 2) & 16383u, 1u);
        numbers.insert(stars[i].number);
    }
    EXPECT_EQ((int)numbers.size(), star_count);
    EXPECT_STREQ(status_text, "Done. 11 Found 120200 stars in  TYC Star Catalog");
}

TEST_F(StarDataTest, HipparcosFileLevelsNumbersAndIndex)
{
    ASSERT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), 118215);
    const int limits[3] = {700, 800, 900};
    expect_consistent_index(limits);
    std::set<int32_t> numbers;
    for (int i = 0; i < star_count; i++) {
        ASSERT_GT(stars[i].number, 0);
        ASSERT_LE(stars[i].number, 120416);   // the highest HIP number
        numbers.insert(stars[i].number);
    }
    EXPECT_EQ((int)numbers.size(), star_count);
}

TEST_F(StarDataTest, FallbackFilesHoldLevelOne)
{
    const char *names[2][2] = {{"tycstar.bin", "tycstar7.bin"}, {"hipstar.bin", "hipstar7.bin"}};
    for (const auto &n : names) {
        SCOPED_TRACE(n[1]);
        const std::vector<unsigned char> full = read_bytes(std::string(KORVELIN_SOURCE_DIR "/data/") + n[0]);
        const std::vector<unsigned char> fall = read_bytes(std::string(KORVELIN_SOURCE_DIR "/data/") + n[1]);
        ASSERT_GE(full.size(), 4u);
        ASSERT_GE(fall.size(), 4u);
        const size_t n1 = full[0] | (full[1] << 8) | (full[2] << 16) | ((size_t)full[3] << 24);
        ASSERT_EQ(fall.size(), 4 + 16 * n1);
        EXPECT_TRUE(std::equal(fall.begin(), fall.end(), full.begin()));
    }
}

// Matches every bright star by position (nearest catalogue star within
// 60 arc seconds) and reports the figures.
struct MATCH_FIGURES { int bright, matched; double median_offset, median_dmag, within_015; };

MATCH_FIGURES match_bright_stars(const std::vector<BRIGHT_STAR> &bright)
{
    MATCH_FIGURES f{(int)bright.size(), 0, 0, 0, 0};
    std::vector<double> offsets, dmags;
    for (const BRIGHT_STAR &b : bright) {
        double best = 60.0;
        int best_i = -1;
        const double cos_dec = std::cos(b.dec * M_PI / 180.0);
        for (int i = 0; i < star_count; i++) {
            const double dd = (stars[i].dec - b.dec) * 3600.0;
            if (std::fabs(dd) > best) continue;
            double dra = stars[i].ra - b.ra;
            if (dra > 12) dra -= 24;
            if (dra < -12) dra += 24;
            const double r = std::hypot(dd, dra * 15.0 * 3600.0 * cos_dec);
            if (r < best) { best = r; best_i = i; }
        }
        if (best_i < 0) continue;
        offsets.push_back(best);
        dmags.push_back(std::fabs(stars[best_i].mag100 * 0.01 - b.v));
    }
    f.matched = (int)offsets.size();
    if (offsets.empty()) return f;
    std::sort(offsets.begin(), offsets.end());
    std::sort(dmags.begin(), dmags.end());
    f.median_offset = offsets[offsets.size() / 2];
    f.median_dmag = dmags[dmags.size() / 2];
    f.within_015 = (double)std::count_if(dmags.begin(), dmags.end(), [](double d) { return d <= 0.15 + 1e-9; }) /
                   dmags.size();
    return f;
}

// Tolerances: the list gives RA to 0.0001 h (up to 2.7 arc seconds) and
// Dec to 0.0001 deg, so single offsets reach about 3 arc seconds while
// the median stays near 1.3; the median must be below 2.  Magnitudes: the
// list's V of variable stars and of unresolved doubles (combined light)
// differs from the catalogues' single-component V by more than 0.15 for a
// few per cent of the stars, and Stellarium's files step magnitudes by
// 0.05, so the median difference must be at most 0.05 and at least 85 per
// cent of the stars within 0.15.
void check_against_bright_stars(const char *name)
{
    const std::vector<BRIGHT_STAR> bright = read_bright_stars();
    ASSERT_GE(bright.size(), 250u);
    const MATCH_FIGURES f = match_bright_stars(bright);
    std::printf("%s against %d bright stars: %d matched, median offset %.2f\", "
                "median |dV| %.3f, %.1f%% within 0.15\n",
                name, f.bright, f.matched, f.median_offset, f.median_dmag, 100.0 * f.within_015);
    EXPECT_GE(f.matched, (int)(0.98 * f.bright));
    EXPECT_LT(f.median_offset, 2.0);
    EXPECT_LE(f.median_dmag, 0.05);
    EXPECT_GE(f.within_015, 0.85);
}

TEST_F(StarDataTest, TychoAgreesWithTheBrightStarCatalogue)
{
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 120200);
    check_against_bright_stars("tycstar.bin");
}

TEST_F(StarDataTest, HipparcosAgreesWithTheBrightStarCatalogue)
{
    ASSERT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), 118215);
    check_against_bright_stars("hipstar.bin");
}

// Sirius in both catalogues: its number texts as the star list shows them.
TEST_F(StarDataTest, SiriusNumberTexts)
{
    char text[STAR_NUMBER_TEXT_SIZE];
    double mag = 0;
    catalogue_type = CATALOGUE_TYCHO;
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 120200);
    // The brightest star of cell 6 h + 24 x 7 (6 h, -20 to -10 deg).
    const int t = find_star_by_number((10001 + 174) << 16 | 1 << 2 | 1);
    ASSERT_GE(t, 0);
    get_star_number_magnitude(t, text, &mag);
    EXPECT_STREQ(text, "10175-1-1");
    EXPECT_NEAR(mag, -1.44, 0.005);
    EXPECT_NEAR(stars[t].ra, 6.7525, 0.0002);

    catalogue_type = CATALOGUE_HIPPARCOS;
    ASSERT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), 118215);
    const int h = find_star_by_number(32349);
    ASSERT_GE(h, 0);
    get_star_number_magnitude(h, text, &mag);
    EXPECT_STREQ(text, "32349");
    EXPECT_LT(mag, -1.3);
    EXPECT_NEAR(stars[h].dec, -16.716, 0.001);
    catalogue_type = CATALOGUE_TYCHO;
}

}  // namespace
