// The appulse search with its star side.
#include "chart/appulse_search.h"

#include <cmath>

#include "chart/star_catalogue.h"
#include "planets/appulses.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "screen/dialog.h"

namespace {

const double HOURS_PER_DEGREE = 0.06666666666666667;

// Separation of a star from the object, with the short way round in right
// ascension for a neighbour across 0 h.
double star_separation(const STAR &s, double ra, double dec)
{
    double dra = std::fabs(s.ra - ra);
    if (dra > 23.0)
        dra -= 24.0;
    const double ddec = s.dec - dec;
    return std::sqrt(15.0 * dra * 15.0 * dra + ddec * ddec);
}

// d <= radius, with a d that is not a number counting as within.
bool within(double d, double radius)
{
    return d <= radius || std::isnan(d);
}

// Appends star s when within; returns 1 for an entry stored.
int test_star(int planet, int s, double ra, double dec, double radius)
{
    const double d = star_separation(stars[s], ra, dec);
    if (!within(d, radius))
        return 0;
    return add_appulse(planet, s, d, APPULSE_PLANET_STAR) > 0 ? 1 : 0;
}

// Band of a declination, trunc(dec / 10 + 9); callers keep it in 0..17
// where it names the object's own cell.
int band_of(double dec)
{
    return (int)std::trunc(dec * 0.1 + 9.0);
}

// The object's own column and band, each kept in the table as the star
// cells are (RA 24 h in column 23, Dec +90 in band 17).
int clamp_int(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

bool usable(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e6;
}

// The cell index describes the store: the search may go through it.
bool cells_describe_store()
{
    return star_cells_indexed != 0;
}

// Without a usable index (a fall-back file of more than
// SMALL_CATALOGUE_LIMIT stars) the store is scanned once for the stars of
// the searched cells, which finds what the index would have found.
int scan_cells(const int *cells, int n, int planet, double ra, double dec, double radius)
{
    int found = 0;
    for (int s = 0; s < star_count; ++s) {
        const int c = star_displays[s].cell;
        for (int k = 0; k < n; ++k) {
            if (cells[k] == c) {
                found += test_star(planet, s, ra, dec, radius);
                break;
            }
        }
    }
    return found;
}

}  // namespace

int star_search_cells(double ra, double dec, double radius, int cells[MAX_SEARCH_CELLS])
{
    int n = 0;
    if (!usable(ra) || !usable(dec))
        return 0;
    const int col = clamp_int((int)std::trunc(ra), 0, SKY_CELL_COLUMNS - 1);
    const int band = clamp_int(band_of(dec), 0, SKY_CELL_BANDS - 1);
    const int cell = col + SKY_CELL_COLUMNS * band;
    auto add = [&](int c) {
        if (c >= 0 && c < SKY_CELLS && n < MAX_SEARCH_CELLS)
            cells[n++] = c;
    };
    add(cell);

    bool left = false, right = false, down = false, up = false;
    if (usable(radius)) {
        const double rh = radius * HOURS_PER_DEGREE;
        left = (ra - rh < 0.0) || (int)std::trunc(ra - rh) != col;
        right = (int)std::trunc(ra + rh) > col;
        down = band_of(dec - radius) != band;
        up = band_of(dec + radius) != band;
    }
    if (left) {
        const int w = col == 0 ? cell + 23 : cell - 1;
        add(w);
        if (down)
            add(w - SKY_CELL_COLUMNS);
        if (up)
            add(w + SKY_CELL_COLUMNS);
    }
    if (right) {
        const int e = col == 23 ? cell - 23 : cell + 1;
        add(e);
        if (down)
            add(e - SKY_CELL_COLUMNS);
        if (up)
            add(e + SKY_CELL_COLUMNS);
    }
    if (down)
        add(cell - SKY_CELL_COLUMNS);
    if (up)
        add(cell + SKY_CELL_COLUMNS);
    return n;
}

int search_cell_star_appulses(int cell, int planet, double ra, double dec, double radius)
{
    if (cell < 0 || cell >= SKY_CELLS)
        return 0;
    int found = 0;
    for (int level = 0; level < STAR_LEVELS; ++level) {
        if (star_level_counts[level] == 0)
            continue;
        long first, end;
        star_cell_range(level, cell, &first, &end);
        for (long s = first; s < end; ++s)
            found += test_star(planet, (int)s, ra, dec, radius);
    }
    return found;
}

int search_star_appulses(int planet, double ra, double dec, double radius)
{
    if (star_count <= SMALL_CATALOGUE_LIMIT) {
        if (!usable(ra) || !usable(dec))
            return 0;
        const int col = clamp_int((int)std::trunc(ra), 0, SKY_CELL_COLUMNS - 1);
        const int cell = col + SKY_CELL_COLUMNS * clamp_int(band_of(dec), 0, SKY_CELL_BANDS - 1);
        int found = 0;
        for (int s = 0; s < star_count; ++s)
            if (star_displays[s].cell == cell)
                found += test_star(planet, s, ra, dec, radius);
        return found;
    }

    int cells[MAX_SEARCH_CELLS];
    const int n = star_search_cells(ra, dec, radius, cells);
    if (!cells_describe_store())
        return scan_cells(cells, n, planet, ra, dec, radius);
    int found = 0;
    for (int k = 0; k < n; ++k)
        found += search_cell_star_appulses(cells[k], planet, ra, dec, radius);
    return found;
}

int search_appulses(int first, double limit, int later_only)
{
    clear_appulses();
    int count = planet_count;
    if (count > MAX_PLANET_SLOTS)
        count = MAX_PLANET_SLOTS;
    if (first < 0)
        first = 0;
    for (int slot = first; slot < count; ++slot)
        find_planet_appulses(slot, limit, later_only);

    add_progress_line("Checking stars...");

    // An object whose orbit gives no place is searched for nothing.
    int last = 0;
    for (int slot = first; slot < count; ++slot)
        if (planet_levels[slot] != LEVEL_NONE)
            last = search_star_appulses(slot, planet_positions[slot].ra,
                                        planet_positions[slot].dec, limit);
    return last;
}
