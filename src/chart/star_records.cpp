// Single catalogue stars: number texts, positions, the star list line,
// the search by number and the current star.

#include "chart/star_records.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "chart/chart_target.h"
#include "chart/star_catalogue.h"
#include "state/settings.h"

int selected_star = 0;

namespace {

// This test only guards the array access, so slots past star_count pass it. in_store also demands
// a loaded star and still checks MAX_STARS in case star_count is larger than the array.
bool in_capacity(int i) { return i >= 0 && i < MAX_STARS; }
bool in_store(int i) { return i >= 0 && i < star_count && i < MAX_STARS; }

}  // namespace

int select_star(int i)
{
    if (!in_capacity(i)) i = 0;
    const STAR &s = stars[i];
    // The settings receive copies of the record, so a later change to the star store does not show
    // in them until select_star runs again.
    set_ints[SI_STAR_INDEX] = i;
    set_ints[SI_STAR_NUMBER] = s.number;
    set_doubles[SD_STAR_RA] = s.ra;
    set_doubles[SD_STAR_DEC] = s.dec;
    set_doubles[SD_STAR_MAG] = s.mag100 * 0.01;
    set_strings[SS_STAR_SPECTRUM][0] = s.spectral[0];
    set_strings[SS_STAR_SPECTRUM][1] = s.spectral[1];
    set_strings[SS_STAR_SPECTRUM][2] = '\0';
    selected_star = i;
    return 0;
}

int format_star_number(int i, char *out)
{
    if (!in_capacity(i)) {
        out[0] = '\0';
        return 0;
    }
    const int32_t number = stars[i].number;
    if (catalogue_type == CATALOGUE_TYCHO) {
        // Undoes the packing of parse_tycho2_record: 65589 is 1 * 65536 + 13 * 4 + 1 and prints as
        // "1-13-1". The unsigned copy keeps a first part of 32768 or more from coming out
        // negative.
        const uint32_t u = (uint32_t)number;
        std::snprintf(out, STAR_NUMBER_TEXT_SIZE, "%u-%u-%u",
                      (unsigned)(u >> 16), (unsigned)((u >> 2) & 16383u), (unsigned)(u & 3u));
    } else {
        std::snprintf(out, STAR_NUMBER_TEXT_SIZE, "%d", (int)number);
    }
    return number;
}

int get_star_number_magnitude(int i, char *out, double *mag)
{
    const int number = format_star_number(i, out);
    // Outside the capacity *mag keeps the caller's value, so the caller should set it beforehand.
    if (in_capacity(i)) *mag = stars[i].mag100 * 0.01;
    return number;
}

int get_star_position(int i, double *ra, double *dec, double *mag)
{
    if (!in_store(i)) return 0;
    *ra = stars[i].ra;
    *dec = stars[i].dec;
    *mag = stars[i].mag100 * 0.01;
    return 1;
}

int get_star_info(int i, char *number_text, char *catalogue_text,
                  double *ra, double *dec, double *mag)
{
    if (!in_store(i)) {
        std::snprintf(number_text, STAR_NUMBER_TEXT_SIZE, "%s", "   ");
        std::snprintf(catalogue_text, CATALOGUE_TEXT_SIZE, "%s", " ? ");
        return 0;
    }
    format_star_number(i, number_text);
    std::snprintf(catalogue_text, CATALOGUE_TEXT_SIZE, "%s", catalogue_name);
    // The same index test has already passed above, so this returns 1.
    return get_star_position(i, ra, dec, mag);
}

int get_star_info_checked(int i, char *number_text, char *catalogue_text,
                          double *ra, double *dec, double *mag)
{
    if (!in_store(i)) return 0;
    return get_star_info(i, number_text, catalogue_text, ra, dec, mag);
}

int centre_chart_on_star(int i)
{
    // Tests the capacity only, as select_star does, so a slot not yet loaded also moves the chart,
    // to whatever position it holds.
    if (!in_capacity(i)) return 0;
    cursor_ra = chart_centre_ra = stars[i].ra;
    cursor_dec = chart_centre_dec = stars[i].dec;
    return 0;
}

int find_star_by_number(int number)
{
    // A plain scan from the front, since the store is not assumed to be sorted by number. For
    // Tycho stars the caller must pass the packed number, such as 65589 for 1-13-1.
    const int n = star_count < MAX_STARS ? star_count : MAX_STARS;
    for (int i = 0; i < n; i++) {
        if (stars[i].number == number) return i;
    }
    return -1;
}
