// The active observatory place.
#include "shell/active_place.h"

char active_place_name[24];
char active_place_locality[24];
char active_place_country[16];
int active_place_code = 0;
double active_place_west_longitude = 0.0;
double active_place_latitude = 0.0;
double active_place_time_zone = 0.0;
