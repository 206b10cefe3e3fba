// Texts of times, dates and angles: sexagesimal splits with a fixed
// rounding of the last unit shown and a carry into the next unit.
#ifndef KORVELIN_ASTRO_TEXTS_H
#define KORVELIN_ASTRO_TEXTS_H

// Every char *out below must hold at least ASTRO_TEXT_SIZE bytes; the
// formatters never write more.
enum { ASTRO_TEXT_SIZE = 32 };

extern char time_text[ASTRO_TEXT_SIZE];    // format_time_of_day, format_angle_hms
extern char angle_text[ASTRO_TEXT_SIZE];   // format_angle_dms


int format_time_of_day(double day_fraction, int with_seconds);
int format_ra_hms(char *out, double hours);          // "%2d %02d %02d"
int format_ra_hms_tenths(char *out, double hours);   // "%2d %02d %02d.%1d"
int format_hours_minutes(char *out, double hours);   // "%2d:%02d"
int format_dec_dms(char *out, double degrees);       // "%c%2d %02d %02d"
int format_dec_dms_wide(char *out, double degrees);  // "%c%3d %02d %02d"
int format_dec_dm_tenths(char *out, double degrees); // "%c%2d %02d.%1d"

int format_hours_hms_colon(char *out, double hours); // "%2d:%02d:%02d"
int format_angle_dms(double radians, int with_units);
int format_angle_hms(double radians, int with_units);

double reduce_degrees(double degrees);   // [0, 360]
double reduce_angle_2pi(double radians); // [0, 2pi)

#endif
