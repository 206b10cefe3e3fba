// The active observatory place and its status line.
#include "shell/active_place.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "astro/texts.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "shell/places.h"

// Keeps the active place in plain globals that other code fills in, and turns them into one line
// of text. draw_place_status formats into the caller's buffer first, then clears the strip and
// draws a copy cut to the width, so the buffer keeps the whole text even when the screen shows
// less or there is no drawing target.
char active_place_name[24];
char active_place_locality[24];
char active_place_country[16];
int active_place_code = 0;
double active_place_west_longitude = 0.0;
double active_place_latitude = 0.0;
double active_place_time_zone = 0.0;

char place_status_text[PLACE_STATUS_SIZE];

namespace {

// The status text's colour, packed for the depth in force when drawn.
enum { STATUS_R = 80, STATUS_G = 245, STATUS_B = 53 };

// An angle as "Sdd mm.m" with its sign character replaced by positive or
// negative.
void format_signed_angle(char *out, double degrees, char positive, char negative)
{
    format_dec_dm_tenths(out, degrees);
    // Overwrites the sign the formatter put in front. Exactly 0 takes the positive letter, so
    // latitude -33.5 starts with S and 0 with N.
    out[0] = degrees < 0.0 ? negative : positive;
}

}  // namespace

int format_place_status(char *text)
{
    char longitude[ASTRO_TEXT_SIZE];
    char latitude[ASTRO_TEXT_SIZE];
    format_signed_angle(longitude, active_place_west_longitude, 'W', 'E');
    format_signed_angle(latitude, active_place_latitude, 'N', 'S');
    int n = std::snprintf(text, PLACE_STATUS_SIZE, "(%d) %d %.23s, %.15s: %9s %10s ZONE %4.1f ",
                          last_place, active_place_code, active_place_name, active_place_country,
                          longitude, latitude, active_place_time_zone);
    if (n < 0)
        n = 0;
    // snprintf returns the length the text would have had, so 140 is brought down to 127, the
    // characters the buffer really holds.
    return n < PLACE_STATUS_SIZE ? n : PLACE_STATUS_SIZE - 1;
}

int draw_place_status(char *text)
{
    if (!text)
        return 0;
    format_place_status(text);
    if (!draw_target)
        return 0;
    const int x = 10;
    const int end_x = PLACE_STATUS_END_COLUMN * cell_w;
    // The text stands on the sidereal-time line's row (time_setting.cpp),
    // whole within row 1; its box starts a pixel above it, clear of the
    // colour strip above.
    const int y = text_top_in_row(1, 6);
    int box_top = y - 1;
    if (box_top < cell_h + 4)
        box_top = cell_h + 4;
    fill_box(x, box_top, end_x, 2 * cell_h - 1, colour_table[SLOT_BLACK]);
    // Only what fits before the sidereal-time line is drawn.
    char shown[PLACE_STATUS_SIZE];
    std::snprintf(shown, sizeof shown, "%s", text);
    size_t length = std::strlen(shown);
    while (length > 0 && font && x + text_length(font, shown) > end_x)
        shown[--length] = '\0';
    draw_text(x, y, shown_rgb(STATUS_R, STATUS_G, STATUS_B), shown);
    return 0;
}

void reset_active_place()
{
    std::memset(active_place_name, 0, sizeof active_place_name);
    std::memset(active_place_locality, 0, sizeof active_place_locality);
    std::memset(active_place_country, 0, sizeof active_place_country);
    active_place_code = 0;
    active_place_west_longitude = 0.0;
    active_place_latitude = 0.0;
    active_place_time_zone = 0.0;
    place_status_text[0] = '\0';
}
