// The text of the Julian-Day line that every all-objects computation
// shows.
#include <cstdio>

#include "astro/calendar.h"
#include "planets/planet_positions.h"

char julian_date_line_text[JULIAN_DATE_LINE_SIZE];
int (*julian_date_line_drawer)(const char *text) = nullptr;

int format_julian_date_line(double jd)
{
    format_julian_date(jd);
    std::snprintf(julian_date_line_text, sizeof julian_date_line_text, "JD %10.2f  %s epoc %d",
                  jd, date_time_text, 2000);
    return 0;
}
