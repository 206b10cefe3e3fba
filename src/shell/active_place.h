// The active observatory place: the copy of the selected place that the
// time setting, the sidereal time and the chart Sun use, and its status
// line on screen row 1.  Zero and empty until a place is activated.
#ifndef KORVELIN_SHELL_ACTIVE_PLACE_H
#define KORVELIN_SHELL_ACTIVE_PLACE_H

extern char active_place_name[24];
extern char active_place_locality[24];
extern char active_place_country[16];
extern int active_place_code;
extern double active_place_west_longitude;  // degrees, west positive
extern double active_place_latitude;        // degrees, north positive
extern double active_place_time_zone;       // hours ahead of Greenwich

enum {
    PLACE_STATUS_SIZE = 128,     // bytes of the status line's text buffer
    PLACE_STATUS_END_COLUMN = 56 // the line ends at this cell column
};

// The status line's own text buffer (the list buffer is never used as
// scratch for it).
extern char place_status_text[PLACE_STATUS_SIZE];

// Formats the active place into text (PLACE_STATUS_SIZE bytes):
// "(%d) %d %s, %s: %9s %10s ZONE %4.1f " with last_place, code, name,
// country, the longitude as "W dd mm.m" ('E' east of Greenwich) and the
// latitude as "Ndd mm.m" ('S' south).  Returns the length.
int format_place_status(char *text);

// Formats the status into text (format_place_status), clears row 1 from
// x 10 to column 56 and draws the text there in the colour packed from
// (80, 245, 53), cut to end before column 56.  Nothing is drawn without a
// drawing target.  Returns 0.
int draw_place_status(char *text);

// Empties the active place (tests).
void reset_active_place();

#endif
