// The line of a star on the CATALOG list page.

#include "chart/star_records.h"

#include <cstdio>

#include "astro/texts.h"
#include "chart/star_catalogue.h"

int format_star_list_line(int i, char *out)
{
    char number_text[STAR_NUMBER_TEXT_SIZE];
    char catalogue_text[CATALOGUE_TEXT_SIZE];
    char ra_text[ASTRO_TEXT_SIZE];
    char dec_text[ASTRO_TEXT_SIZE];
    double ra = 0.0, dec = 0.0, mag = 0.0;
    char spectral[3] = {' ', ' ', '\0'};
    if (get_star_info(i, number_text, catalogue_text, &ra, &dec, &mag)) {
        // A zero in the record ends the text early, as a C string would.
        spectral[0] = stars[i].spectral[0];
        spectral[1] = spectral[0] ? stars[i].spectral[1] : '\0';
    }
    format_ra_hms_tenths(ra_text, ra);
    format_dec_dms(dec_text, dec);
    // Cut to the buffer when a text is longer than the layout expects.
    if (std::snprintf(out, STAR_LIST_LINE_SIZE, "%-7d %-11s  %s  %s  %5.2f  %2s",
                      i, number_text, ra_text, dec_text, mag, spectral) < 0)
        out[0] = '\0';
    return 0;
}
