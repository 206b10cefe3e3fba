// The catalogue star (or the Sun) under the chart cursor.
#ifndef KORVELIN_CHART_STAR_IDENTIFY_H
#define KORVELIN_CHART_STAR_IDENTIFY_H

// The star within 4 pixels of the chart cursor: the first of level 1 in
// store order, else the last of levels 2, 3 and 4 (each in turn) among
// the cells of visible_chart_cells.  Writes the information line of text
// row 26 on draw_target: the object line of the star (store index, "TYC
// number", position, magnitude) and its spectral class in slot 14; with
// no star, the Sun's line ("SUN", magnitude -26.70) in slot 10 when the
// Sun of the last redraw is within reach, else "   Star not found." in
// slot 14; over a box of slot 0 from x 0 to 400.  Returns the store index
// found, or -1.
int identify_star_at_cursor();

// The same search and line for another view: reach(ra hours, dec
// degrees) tells whether a position lies within reach of that view's
// cursor, cells (432 entries) flags the cells whose stars of levels 2 to
// 4 are searched.
typedef bool (*STAR_REACH)(double ra_hours, double dec_deg);
int identify_star_within(STAR_REACH reach, const int *cells);

// The last line identify_star_at_cursor wrote (tests).
extern char star_info_line[160];

#endif
