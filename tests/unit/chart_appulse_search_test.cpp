// The appulse search's star side: the cells searched around an object,
// small and large catalogues, and agreement with brute-force searches on
// the real Tycho catalogue and minor-planet database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "chart/appulse_search.h"
#include "chart/star_catalogue.h"
#include "convert/catalogue_writer.h"
#include "planets/appulses.h"
#include "planets/major_planet_records.h"
#include "planets/planet_database.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "platform/paths.h"
#include "state/settings.h"

namespace {

STAR make_star(double ra, double dec, int number = 7)
{
    STAR s = {};
    s.number = number;
    s.mag100 = 900;
    s.spectral[0] = 'G';
    s.spectral[1] = '2';
    s.ra = (float)ra;
    s.dec = (float)dec;
    return s;
}

// A one-level catalogue in the store, indexed as a four-level file would
// leave it: the given stars plus `filler` stars near the south pole,
// far from every test position.
void install_catalogue(const std::vector<STAR> &given, int filler)
{
    clear_star_catalogue();
    std::vector<STAR> level(given);
    for (int i = 0; i < filler; ++i)
        level.push_back(make_star(0.5 + (i % 23), -89.0 + 0.0001 * (i % 1000), 100000 + i));
    sort_stars_by_cell(level.data(), (int)level.size());
    std::copy(level.begin(), level.end(), stars);
    build_cell_index(stars, (int)level.size(), 0, level1_cell_counts, level1_cell_starts);
    star_level_counts[0] = star_count = (int)level.size();
    star_cells_indexed = 1;
    for (int i = 0; i < star_count; ++i)
        build_star_display(i);
}

// Star numbers of the entries in the list, in list order.
std::vector<int> found_numbers()
{
    std::vector<int> out;
    for (int i = 0; i < appulse_count; ++i)
        out.push_back(stars[appulses[i].other].number);
    return out;
}

int trunc_band(double dec) { return (int)std::trunc(dec * 0.1 + 9.0); }

// The cell rule written out on its own: the object's own column and band,
// plus the column west when the circle reaches west of the column's edge
// (or below 0 h), east when it reaches the next hour, and the bands below
// and above when it reaches their borders; every combination of these.
// A small catalogue has the own cell only.
std::set<int> cells_by_rule(double ra, double dec, double radius, bool large)
{
    const int col = std::min(23, std::max(0, (int)std::trunc(ra)));
    const int band = std::min(17, std::max(0, trunc_band(dec)));
    std::set<int> cols = {col}, bands = {band};
    if (large) {
        const double rh = radius / 15.0;
        if (ra - rh < 0 || (int)std::trunc(ra - rh) != col)
            cols.insert((col + 23) % 24);
        if ((int)std::trunc(ra + rh) > col)
            cols.insert((col + 1) % 24);
        if (trunc_band(dec - radius) != band && band > 0)
            bands.insert(band - 1);
        if (trunc_band(dec + radius) != band && band < 17)
            bands.insert(band + 1);
    }
    std::set<int> cells;
    for (int b : bands)
        for (int c : cols)
            cells.insert(24 * b + c);
    return cells;
}

double flat_separation(const STAR &s, double ra, double dec, bool wrap)
{
    double dra = std::fabs(s.ra - ra);
    if (wrap && dra > 23.0)
        dra -= 24.0;
    return std::sqrt(225.0 * dra * dra + (s.dec - dec) * (s.dec - dec));
}

class ChartAppulseSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        clear_star_catalogue();
        clear_appulses();
    }
    void TearDown() override
    {
        clear_star_catalogue();
        clear_appulses();
    }

    std::set<int> searched(double ra, double dec, double radius)
    {
        int cells[MAX_SEARCH_CELLS];
        const int n = star_search_cells(ra, dec, radius, cells);
        return std::set<int>(cells, cells + n);
    }
};

}  // namespace

// Cells searched around objects near the edges of their cell in a large
// catalogue, and the rule written out.
TEST_F(ChartAppulseSearchTest, CellsSearchedAroundAnObject)
{
    const int band7 = 24 * 7;
    EXPECT_EQ(searched(5.98, -15.0, 0.5), (std::set<int>{band7 + 5, band7 + 6}));
    EXPECT_EQ(searched(5.5, -15.0, 0.5), (std::set<int>{band7 + 5}));
    EXPECT_EQ(searched(0.01, -15.0, 0.5), (std::set<int>{band7 + 0, band7 + 23}));
    EXPECT_EQ(searched(23.99, -15.0, 0.5), (std::set<int>{band7 + 23, band7 + 0}));
    EXPECT_EQ(searched(5.5, -19.8, 0.5), (std::set<int>{band7 + 5, band7 - 24 + 5}));
    EXPECT_EQ(searched(5.5, 0.2, 0.5), (std::set<int>{24 * 9 + 5, 24 * 8 + 5}));
    // Near a corner: own, west, south and south-west.
    EXPECT_EQ(searched(6.01, 10.1, 0.5),
              (std::set<int>{24 * 10 + 6, 24 * 10 + 5, 24 * 9 + 6, 24 * 9 + 5}));
    // A circle wider than its cell: all nine.
    EXPECT_EQ(searched(6.5, 15.0, 10.0).size(), 9u);
    // Edges of the sky: nothing below band 0 or above band 17.
    EXPECT_EQ(searched(3.5, -89.9, 0.5), (std::set<int>{3}));
    EXPECT_EQ(searched(3.5, 90.0, 0.5), (std::set<int>{24 * 17 + 3}));
    EXPECT_EQ(searched(24.0, 45.0, 0.1), (std::set<int>{24 * 13 + 23, 24 * 13 + 0}));
    EXPECT_EQ(searched(std::nan(""), 0.0, 0.5).size(), 0u);

    for (double ra : {0.0, 0.02, 3.97, 11.5, 12.03, 23.98})
        for (double dec : {-89.8, -40.05, -0.1, 0.0, 9.97, 55.0, 89.9})
            for (double r : {0.0, 0.3, 1.0, 4.0})
                EXPECT_EQ(searched(ra, dec, r), cells_by_rule(ra, dec, r, true))
                    << ra << " " << dec << " " << r;
}

// Across 0 h: an object at 0.01 h finds a star at 23.995 h at dRA 0.015 h.
TEST_F(ChartAppulseSearchTest, StarAcrossZeroHours)
{
    install_catalogue({make_star(23.995, 20.0, 1)}, 16000);
    EXPECT_EQ(search_star_appulses(3, 0.01, 20.0, 0.5), 1);
    ASSERT_EQ(appulse_count, 1);
    EXPECT_EQ(appulses[0].kind, APPULSE_PLANET_STAR);
    EXPECT_EQ(appulses[0].planet, 3);
    EXPECT_NEAR(appulses[0].separation, 0.225, 1e-4);
}

// The cell rule misses on purpose: with DISTANCE 0.2 a star 0.06 degrees
// from an object across a cell border is not found in a catalogue of
// 15999 stars (own cell only) and is found in one of 16000.
TEST_F(ChartAppulseSearchTest, SmallCatalogueSearchesTheOwnCellOnly)
{
    const STAR across = make_star(8.0, 30.05, 1);     // cell of 8 h
    const STAR inside = make_star(7.99, 30.0, 2);     // cell of 7 h, 0.15 deg
    install_catalogue({across, inside}, 15999 - 2);
    ASSERT_EQ(star_count, SMALL_CATALOGUE_LIMIT);
    EXPECT_EQ(search_star_appulses(0, 7.996, 30.05, 0.2), 1);
    EXPECT_EQ(found_numbers(), std::vector<int>{2});

    clear_appulses();
    install_catalogue({across, inside}, 16000 - 2);
    EXPECT_EQ(search_star_appulses(0, 7.996, 30.05, 0.2), 2);
    std::vector<int> got = found_numbers();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

TEST_F(ChartAppulseSearchTest, RadiusZeroAndLimits)
{
    install_catalogue({make_star(10.0, -5.0, 1), make_star(10.0, -5.001, 2)}, 16000);
    EXPECT_EQ(search_star_appulses(0, (float)10.0, (float)-5.0, 0.0), 1);
    EXPECT_EQ(found_numbers(), std::vector<int>{1});
    EXPECT_EQ(appulses[0].separation, 0.0f);

    // Cells outside the table and positions that are not numbers find
    // nothing and read nothing.
    EXPECT_EQ(search_cell_star_appulses(-1, 0, 10.0, -5.0, 1.0), 0);
    EXPECT_EQ(search_cell_star_appulses(432, 0, 10.0, -5.0, 1.0), 0);
    EXPECT_EQ(search_star_appulses(0, std::nan(""), -5.0, 1.0), 0);
    EXPECT_EQ(search_star_appulses(0, 10.0, HUGE_VAL, 1.0), 0);
}

// Cell tables pointing outside the stars loaded are kept within them: the
// first level's count past the end stops at the last star (the one given,
// which sorts after the filler), the second level's start below 0 begins
// at the first (filler near the pole, out of reach).  The given star is
// found once, and nothing else.
TEST_F(ChartAppulseSearchTest, DamagedCellTablesStayInTheStore)
{
    install_catalogue({make_star(10.0, -5.0, 1)}, 16000);
    const int cell = star_sky_cell(10.0, -5.0);
    level1_cell_starts[cell] = star_count - 1;
    level1_cell_counts[cell] = 1000000;
    level2_cell_starts[cell] = -100;
    level2_cell_counts[cell] = 200;
    star_level_counts[1] = 1;
    EXPECT_EQ(search_star_appulses(0, 10.0, -5.0, 1.0), 1);
    ASSERT_EQ(appulse_count, 1);
    EXPECT_EQ(appulses[0].other, star_count - 1);
    EXPECT_EQ(stars[appulses[0].other].number, 1);
}

// A fall-back file of more than 15999 stars brings no cell index: the
// search scans the store for the same cells and finds the same stars.
TEST_F(ChartAppulseSearchTest, UnindexedLargeCatalogue)
{
    install_catalogue({make_star(8.0, 30.05, 1), make_star(7.99, 30.0, 2)}, 16000);
    star_cells_indexed = 0;
    for (int i = 0; i < SKY_CELLS; ++i)
        level1_cell_counts[i] = 0;
    EXPECT_EQ(search_star_appulses(0, 7.996, 30.05, 0.2), 2);
}

// A full list drops further finds and the search runs to its end.
TEST_F(ChartAppulseSearchTest, FullListDropsFinds)
{
    std::vector<STAR> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(make_star(14.5 + 0.0001 * i, 44.0, i + 1));
    install_catalogue(crowd, 16000);
    for (int i = 0; i < MAX_APPULSES - 10; ++i)
        add_appulse(0, 0, 1.0, 0);
    EXPECT_EQ(search_star_appulses(1, 14.5, 44.0, 0.5), 10);
    EXPECT_EQ(appulse_count, MAX_APPULSES);
}

// A small store that overfills the list: 90 objects in one sky cell, a
// few thousandths of a degree apart, make 4005 pairs, and with 5 stars
// among them 450 star appulses.  The list keeps the first 3064 pairs in
// the order they were found and counts every find; a smaller distance
// lists all it finds.
TEST_F(ChartAppulseSearchTest, FullListCountsPastItsCapacity)
{
    std::vector<STAR> near;
    for (int i = 0; i < 5; ++i)
        near.push_back(make_star(14.5 + 0.001 * i, 44.0, i + 1));
    install_catalogue(near, 16000);
    const int n = 90;
    planet_count = n;
    for (int i = 0; i < n; ++i) {
        planet_positions[i].ra = (float)(14.5 + 0.0001 * i);   // 0.0015 degrees apart
        planet_positions[i].dec = 44.0f;
        planet_positions[i].zone = sky_cell_of(planet_positions[i].ra, 44.0f);
        planet_levels[i] = 35;
    }
    search_appulses(0, 1.0, 1);
    EXPECT_EQ(appulse_count, MAX_APPULSES);
    EXPECT_EQ(appulses_found, n * (n - 1) / 2 + n * 5);
    // Kept: the pairs in slot order, each under its lower slot, up to the
    // capacity; no star entry got in.
    int k = 0;
    for (int a = 0; a < n && k < MAX_APPULSES; ++a)
        for (int b = a + 1; b < n && k < MAX_APPULSES; ++b, ++k) {
            ASSERT_EQ(appulses[k].kind, APPULSE_TWO_PLANETS) << k;
            ASSERT_EQ(appulses[k].planet, a) << k;
            ASSERT_EQ(appulses[k].other, b) << k;
        }
    EXPECT_EQ(k, MAX_APPULSES);

    // Within 0.002 degrees only neighbours pair (89), and each star only
    // with the objects beside it: everything found is kept.
    search_appulses(0, 0.002, 1);
    EXPECT_LT(appulse_count, MAX_APPULSES);
    EXPECT_EQ(appulses_found, appulse_count);
    EXPECT_GT(appulse_count, n - 1);
    EXPECT_EQ(appulses[0].other, 1);

    // Emptied by the next search and by clear_appulses.
    clear_appulses();
    EXPECT_EQ(appulses_found, 0);
    planet_count = 0;
    for (int i = 0; i < n; ++i)
        planet_levels[i] = LEVEL_NONE;
}

// search_appulses: pairs first, then stars, each group in slot order.
TEST_F(ChartAppulseSearchTest, PairsBeforeStarsInSlotOrder)
{
    install_catalogue({make_star(2.0, 10.0, 1), make_star(4.0, 50.0, 2)}, 16000);
    planet_count = 4;
    const float pos[4][2] = {{2.001f, 10.0f}, {4.0f, 50.01f}, {2.002f, 10.01f}, {20.0f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        planet_positions[i].ra = pos[i][0];
        planet_positions[i].dec = pos[i][1];
        planet_positions[i].zone = sky_cell_of(pos[i][0], pos[i][1]);
        planet_levels[i] = 35;
    }
    current_appulse = 5;
    search_appulses(0, 0.2, 1);
    ASSERT_EQ(appulse_count, 4);
    EXPECT_EQ(current_appulse, 0);
    EXPECT_EQ(appulses[0].kind, APPULSE_TWO_PLANETS);
    EXPECT_EQ(appulses[0].planet, 0);
    EXPECT_EQ(appulses[0].other, 2);
    const int want[3][2] = {{0, 1}, {1, 2}, {2, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(appulses[1 + k].kind, APPULSE_PLANET_STAR);
        EXPECT_EQ(appulses[1 + k].planet, want[k][0]);
        EXPECT_EQ(stars[appulses[1 + k].other].number, want[k][1]);
    }
    planet_count = 0;
    for (int i = 0; i < 4; ++i)
        planet_levels[i] = LEVEL_NONE;
}

// Objects whose orbit gives no place (stored as 0 h, 0 degrees) find no
// stars, however many stand at 0 h on the equator.
TEST_F(ChartAppulseSearchTest, ObjectsWithoutAPlaceFindNoStars)
{
    install_catalogue({make_star(0.0, 0.0, 1), make_star(0.01, 0.05, 2), make_star(23.99, -0.1, 3)},
                      16000);
    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i)
        make_major_planet_record(i, 2459800.0, &planets[i]);
    for (int i = 0; i < 2; ++i) {
        PLANET &p = planets[MAJOR_PLANET_COUNT + i];
        p = planets[2];   // Mars' orbit, made open
        p.number = 100 + i;
        p.eccentricity = i == 0 ? 1.0f : 1.2f;
    }
    planet_count = MAJOR_PLANET_COUNT + 2;
    compute_all_planet_positions(2459900.5);
    search_appulses(MAJOR_PLANET_COUNT, 1.0, 1);
    EXPECT_EQ(appulse_count, 0);
    // The same places given a level are searched: the stars are there.
    planet_levels[MAJOR_PLANET_COUNT] = 35;
    search_appulses(MAJOR_PLANET_COUNT, 1.0, 1);
    EXPECT_EQ(appulse_count, 3);
    planet_count = 0;
    clear_planet_store();
}

// The real Tycho catalogue against the real database: for every object,
// the search finds exactly what a brute-force pass over the whole store
// finds when it applies the same cell rule; and since the rule covers the
// whole search circle of the flat measure, also exactly what a brute
// force without any cell rule finds (checked for every seventh object).
TEST_F(ChartAppulseSearchTest, RealDataAgreesWithBruteForce)
{
    set_data_directory(KORVELIN_SOURCE_DIR "/data/");
    ASSERT_GT(load_star_catalogue(CATALOGUE_TYCHO), SMALL_CATALOGUE_LIMIT);
    ASSERT_EQ(star_cells_indexed, 1);
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_GT(planet_count, 1000);
    compute_all_planet_positions(2461041.5);   // 2026 Jan 7, 0h UT

    // Stars by the cell of their display record, in store order.
    std::vector<std::vector<int>> by_cell(SKY_CELLS);
    for (int s = 0; s < star_count; ++s)
        by_cell[star_displays[s].cell].push_back(s);

    int total = 0;
    for (double radius : {0.05, 0.5}) {
        for (int slot = 0; slot < planet_count; ++slot) {
            const double ra = planet_positions[slot].ra;
            const double dec = planet_positions[slot].dec;
            clear_appulses();
            const int n = search_star_appulses(slot, ra, dec, radius);
            ASSERT_EQ(n, appulse_count);
            std::vector<int> got;
            for (int i = 0; i < appulse_count; ++i) {
                ASSERT_EQ(appulses[i].planet, slot);
                got.push_back(appulses[i].other);
            }
            std::sort(got.begin(), got.end());

            std::vector<int> want;
            for (int cell : cells_by_rule(ra, dec, radius, true))
                for (int s : by_cell[cell])
                    if (flat_separation(stars[s], ra, dec, true) <= radius)
                        want.push_back(s);
            std::sort(want.begin(), want.end());
            ASSERT_EQ(got, want) << "slot " << slot << " radius " << radius;
            total += n;

            if (slot % 7 == 0) {
                std::vector<int> everywhere;
                for (int s = 0; s < star_count; ++s)
                    if (flat_separation(stars[s], ra, dec, true) <= radius)
                        everywhere.push_back(s);
                ASSERT_EQ(got, everywhere) << "slot " << slot << " radius " << radius;
            }
        }
    }
    EXPECT_GT(total, 500);   // the comparison saw real finds
    set_data_directory(nullptr);
}

// The star cells, the minor planets' zones and the object cell of the
// star search are one rule for every finite position, borders and
// out-of-range values included, so that a star and an object at the same
// place always share a cell.
TEST_F(ChartAppulseSearchTest, StarCellsAndObjectZonesAgree)
{
    const double ras[] = {-3.0, -0.2, 0.0, 0.999999, 1.0, 5.98, 11.9999, 12.0, 23.0, 23.999999, 24.0, 30.0};
    const double decs[] = {-120.0, -90.0, -89.99, -80.0, -10.0, -0.01, 0.0, 0.01, 9.999, 10.0, 79.99, 80.0, 89.9, 90.0, 95.0};
    for (double ra : ras)
        for (double dec : decs) {
            const int cell = star_sky_cell(ra, dec);
            EXPECT_EQ(sky_cell_of(ra, dec), cell) << ra << " " << dec;
            int cells[MAX_SEARCH_CELLS];
            ASSERT_GE(star_search_cells(ra, dec, 0.0, cells), 1);
            EXPECT_EQ(cells[0], cell) << ra << " " << dec;
            // The float32 position a catalogue file holds lands in the cell
            // the loader computes from it.
            const STAR s = make_star(ra, dec);
            EXPECT_EQ(star_sky_cell(s.ra, s.dec), sky_cell_of(s.ra, s.dec)) << ra << " " << dec;
        }
}
