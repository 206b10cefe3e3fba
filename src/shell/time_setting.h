// The date and time of the settings, from the clock (universal time), from
// the date and time fields of the LOCATION page, which always show the
// local time of the active observatory place (universal time plus the
// place's zone, fraction included), or from the JULIAN DAY # field; the
// status line of row 1 that shows the local sidereal time and the Julian
// Day; and the sky shown, chart_jd, which follows the settings' time.
//
// Every change of the settings' time goes through set_settings_time, which
// sets time_jd and all that shows it together; chart_jd changes only
// through show_sky_at_settings_time.
#ifndef KORVELIN_SHELL_TIME_SETTING_H
#define KORVELIN_SHELL_TIME_SETTING_H

// A local date and time as the date fields (set_ints[SI_YEAR..SI_MINUTE])
// hold it.
struct LOCAL_DATE_TIME {
    int year, month, day, hour, minute;
};

// time_jd := jd, lst_hours for it at west_longitude (degrees, west
// positive), the status line redrawn, JULIAN DAY #
// (set_doubles[SD_JULIAN_DAY]) := jd and, when local is not null, the date
// fields := *local.
void set_settings_time(double jd, double west_longitude, const LOCAL_DATE_TIME *local);

// chart_jd := time_jd: the chart, the Sun, the Moon and the major planets
// show the settings' time.  Returns 1 when chart_jd changed, else 0.
int show_sky_at_settings_time();

// set_time_from_clock with active_place_time_zone (a zone that is not a
// number counts as 0, one beyond a day as a day) and
// active_place_west_longitude.  Returns 0.
int set_time_now();

// The clock (device_time, universal time; a year below 1950 gets 100 added)
// gives time_jd and lst_hours with its seconds; the status line is redrawn;
// set_ints[SI_YEAR..SI_MINUTE] get the year, month, day, hour and minute
// (not the seconds) of the local time at zone, universal time plus zone
// hours, and set_doubles[SD_JULIAN_DAY] the Julian Day.  zone: hours ahead
// of Greenwich, with its fraction; west_longitude: degrees, west
// positive.  The Julian Day does not depend on the zone, nor on the
// machine's own time zone.  A clock the calendar cannot hold changes
// nothing.
void set_time_from_clock(double zone, double west_longitude);

// time_jd and lst_hours from set_ints[SI_YEAR..SI_MINUTE] with second 0,
// taken as the local time of the active place (its zone subtracted,
// fraction included); the status line is redrawn;
// set_doubles[SD_JULIAN_DAY] and *jd_out (when not null) get
// time_jd.  Returns 0.
int set_time_from_settings(double *jd_out);

// time_jd := jd exactly (the JULIAN DAY # field, which keeps it) and
// lst_hours for it at the active place; the status line is redrawn.  The
// date fields stay as they are.  Returns 0.
int set_time_from_julian_day(double jd);

// The settings' time and every position with it: from JULIAN DAY #
// (set_time_from_julian_day), from the date fields (set_time_from_settings)
// or from the clock (set_time_now), then compute_all_planet_positions of
// time_jd.  Each returns 0.
int set_jd_from_field();
int set_jd_from_date_fields();
int set_jd_from_clock();

// The zone the time setting uses for a place's time zone: the zone
// itself, 0 for one that is not a number, clamped to -24..24 hours.
double usable_time_zone(double zone);

// "SidHr" with lst_hours ("%2d:%02d") from column 58 and "JD %.3f" of
// time_jd from column 68 of row 1, at y = cell_h + 6 on draw_target, in
// the colour packed from (240, 85, 85), each on a box of colour slot 0
// nine pixel rows high.  Nothing without a drawing target.
void draw_sidereal_time_status();

// The last texts of the status line (tests).
enum { TIME_STATUS_TEXT_SIZE = 32 };
extern char sidereal_status_text[TIME_STATUS_TEXT_SIZE];
extern char julian_day_status_text[TIME_STATUS_TEXT_SIZE];

#endif
