// The Julian-Day line on screen row 3: the date of the sky the chart and
// the positions were computed for.
#ifndef KORVELIN_SHELL_JULIAN_DATE_LINE_H
#define KORVELIN_SHELL_JULIAN_DATE_LINE_H

// Draws text in the line's box (from 2 cells to 2 cells + 341 pixels, in
// row 3) on the drawing target, when there is one.  Returns 0.
int draw_julian_date_text(const char *text);

// "JD %10.2f  %s epoc %d" of jd into julian_date_line_text
// (planets/planet_positions.h), drawn as above.  Returns 0.
int draw_julian_date_line(double jd);

// Makes every all-objects computation draw its line (start-up), except
// while a settings page is open: the page covers the line's row.
void show_julian_date_lines();

#endif
