// The catalogue star (or the Sun) under the chart cursor.
#include "chart/star_identify.h"

#include <cstdio>
#include <cstdlib>

#include "chart/chart_planets.h"
#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "chart/visible_cells.h"
#include "screen/colours.h"
#include "screen/text_screen.h"

char star_info_line[160];

namespace {

const double SUN_MAGNITUDE = -26.7;

// The projection leaves its result in chart_point_x and chart_point_y, so it has to run first; a
// position that fails to project is turned down before they are read. The area is a square: an
// offset of exactly PLANET_HIT_PIXELS on both axes still counts.
bool chart_within_reach(double ra, double dec)
{
    return radec_to_chart_pixel(ra, dec) &&
           std::abs(chart_point_x - cursor_x) <= PLANET_HIT_PIXELS &&
           std::abs(chart_point_y - cursor_y) <= PLANET_HIT_PIXELS;
}

// The last star of a level that reach accepts among the flagged cells,
// or -1.
int last_in_cells(int level, STAR_REACH reach, const int *cells)
{
    // There is no early exit: a later hit overwrites an earlier one, so the last match in cell
    // order, then store order, wins.
    int found = -1;
    for (int cell = 0; cell < SKY_CELLS; ++cell) {
        if (cells[cell] <= 0)
            continue;
        long first, end;
        star_cell_range(level, cell, &first, &end);
        for (long i = first; i < end; ++i)
            if (reach(stars[i].ra, stars[i].dec))
                found = (int)i;
    }
    return found;
}

// Level index 0 is searched whole, whatever the cell flags say, and its first hit ends the search.
// The other levels follow in order, and a hit in one keeps the later ones from being searched.
int find_star(STAR_REACH reach, const int *cells)
{
    int n1 = star_level_counts[0];
    if (n1 > star_count)
        n1 = star_count;
    for (int i = 0; i < n1; ++i)
        if (reach(stars[i].ra, stars[i].dec))
            return i;
    for (int level = 1; level < STAR_LEVELS; ++level) {
        if (star_level_counts[level] <= 0)
            continue;
        const int found = last_in_cells(level, reach, cells);
        if (found >= 0)
            return found;
    }
    return -1;
}

// A zero byte would end the information line early, so it becomes a blank, as do control
// characters and bytes outside ASCII.
char printable(char c)
{
    return c >= ' ' && c < 127 ? c : ' ';
}

}  // namespace

int identify_star_at_cursor()
{
    // Uses the cell flags as they stand, without marking them afresh.
    return identify_star_within(chart_within_reach, visible_chart_cells);
}

int identify_star_within(STAR_REACH reach, const int *cells)
{
    const int found = find_star(reach, cells);
    int slot = SLOT_CHART_BORDER;
    if (found >= 0) {
        char number[STAR_NUMBER_TEXT_SIZE], catalogue[CATALOGUE_TEXT_SIZE];
        double ra = 0.0, dec = 0.0, mag = 0.0;
        get_star_info(found, number, catalogue, &ra, &dec, &mag);
        char name[STAR_NUMBER_TEXT_SIZE + CATALOGUE_NAME_SIZE + 2];
        std::snprintf(name, sizeof name, "%s %s", catalogue_name, number);
        char object[PLANET_INFO_TEXT_SIZE];
        format_planet_info(object, found, name, &ra, &dec, &mag);
        // object is a separate buffer because snprintf must not read from the buffer it writes.
        std::snprintf(star_info_line, sizeof star_info_line, "%s %c%c", object,
                      printable(stars[found].spectral[0]), printable(stars[found].spectral[1]));
    } else if (reach(chart_sun_j2000_ra, chart_sun_j2000_dec)) {
        const double mag = SUN_MAGNITUDE;
        format_planet_info(star_info_line, -1, "SUN", &chart_sun_j2000_ra, &chart_sun_j2000_dec,
                           &mag);
        slot = SLOT_HIGHLIGHT;
    } else {
        std::snprintf(star_info_line, sizeof star_info_line, "   Star not found.");
    }
    draw_info_line(INFO_STAR_ROW, colour_table[slot], star_info_line);
    // This is -1 for the Sun too, so the return value alone does not tell it from an empty spot.
    return found;
}
