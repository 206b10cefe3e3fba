// The active observatory place: the copy of the selected place that the
// time setting, the sidereal time and the chart Sun use.  Zero and empty
// until a place is activated.
#ifndef KORVELIN_SHELL_ACTIVE_PLACE_H
#define KORVELIN_SHELL_ACTIVE_PLACE_H

extern char active_place_name[24];
extern char active_place_locality[24];
extern char active_place_country[16];
extern int active_place_code;
extern double active_place_west_longitude;  // degrees, west positive
extern double active_place_latitude;        // degrees, north positive
extern double active_place_time_zone;       // hours ahead of Greenwich

#endif
