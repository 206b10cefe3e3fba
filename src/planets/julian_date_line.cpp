// The Julian-Day line that every all-objects computation shows.
#include <cstdio>

#include "astro/calendar.h"
#include "planets/planet_positions.h"
#include "screen/colours.h"
#include "screen/text_screen.h"

char julian_date_line_text[80];

int draw_julian_date_line(double jd)
{
    format_julian_date(jd);
    std::snprintf(julian_date_line_text, sizeof julian_date_line_text, "JD %10.2f  %s epoc %d",
                  jd, date_time_text, 2000);
    if (!draw_target)
        return 0;
    fill_box(2 * cell_w, 3 * cell_h + 1, 2 * cell_w + 341, 4 * cell_h - 2,
             colour_table[SLOT_DARK_EDGE]);
    draw_text(2 * cell_w, 3 * cell_h + 4, colour_table[SLOT_LIGHT_EDGE], julian_date_line_text);
    return 0;
}
