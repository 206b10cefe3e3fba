// The Julian-Day line.
#include "shell/julian_date_line.h"

#include "planets/planet_positions.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/run_state.h"

namespace {

// The line of a computation: while a settings page is open the line lies
// under the page, and the page loop draws it when the pages close.
int draw_line_of_computation(const char *text)
{
    if (current_page >= 0 && current_page < SETTINGS_PAGE_COUNT)
        return 0;
    return draw_julian_date_text(text);
}

}  // namespace

// Draws the Julian-Day text over a freshly filled box. draw_julian_date_line formats into the
// shared julian_date_line_text and draws that; show_julian_date_lines installs the same drawing
// function as julian_date_line_drawer.
int draw_julian_date_text(const char *text)
{
    if (!draw_target)
        return 0;
    fill_box(2 * cell_w, 3 * cell_h + 1, 2 * cell_w + 341, 4 * cell_h - 2,
             colour_table[SLOT_DARK_EDGE]);
    draw_text(2 * cell_w, 3 * cell_h + 4, colour_table[SLOT_LIGHT_EDGE], text);
    return 0;
}

int draw_julian_date_line(double jd)
{
    format_julian_date_line(jd);
    return draw_julian_date_text(julian_date_line_text);
}

void show_julian_date_lines()
{
    julian_date_line_drawer = draw_line_of_computation;
}
