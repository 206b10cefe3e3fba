// The date and time of the settings and the sidereal-time status line.
#include "shell/time_setting.h"

#include <allegro.h>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "astro/sidereal.h"
#include "astro/texts.h"
#include "planets/planet_positions.h"
#include "platform/devices.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "shell/active_place.h"
#include "state/run_state.h"
#include "state/settings.h"

// Turns either the clock or the date fields into time_jd and lst_hours for the active place, then
// shows both on the status line. Both routes go through compute_sidereal_time, redraw the line,
// and only then copy time_jd into the Julian Day setting. The clock route also fills the date
// fields, while the other route reads them.
char sidereal_status_text[TIME_STATUS_TEXT_SIZE];
char julian_day_status_text[TIME_STATUS_TEXT_SIZE];

namespace {

// Layout of the status line: its row, columns and the pixels between the
// row's top and the text's.
enum {
    STATUS_ROW = 1,
    SIDEREAL_COLUMN = 58, SIDEREAL_VALUE_COLUMN = 63, SIDEREAL_END_COLUMN = 67,
    JD_COLUMN = 68, JD_END_COLUMN = 79,
    STATUS_TOP = 6
};

// A clock that reports 1900-1949 is taken as 2000-2049.
const int CLOCK_CENTURY_PIVOT = 1950;

const double SECONDS_PER_HOUR = 3600.0;
const double ZONE_LIMIT = 24.0;

double place_west_longitude()
{
    return std::isfinite(active_place_west_longitude) ? active_place_west_longitude : 0.0;
}

// A calendar time broken down as universal time, the year brought past
// the pivot; false when the library cannot break it down.
bool break_down_utc(time_t t, struct tm *parts, int *year)
{
    if (!gmtime_r(&t, parts))
        return false;
    long long y = (long long)parts->tm_year + 1900;
    if (y < CLOCK_CENTURY_PIVOT)
        y += 100;
    if (y > INT_MAX || y < INT_MIN)   // a clock far beyond any calendar
        return false;
    *year = (int)y;
    return true;
}

}  // namespace

void set_settings_time(double jd, double west_longitude, const LOCAL_DATE_TIME *local)
{
    set_sidereal_time_of_julian_day(jd, west_longitude);
    draw_sidereal_time_status();
    if (local) {
        set_ints[SI_YEAR] = local->year;
        set_ints[SI_MONTH] = local->month;
        set_ints[SI_DAY] = local->day;
        set_ints[SI_HOUR] = local->hour;
        set_ints[SI_MINUTE] = local->minute;
    }
    set_doubles[SD_JULIAN_DAY] = time_jd;
}

int show_sky_at_settings_time()
{
    if (chart_jd == time_jd)
        return 0;
    chart_jd = time_jd;
    return 1;
}

double usable_time_zone(double zone)
{
    if (!std::isfinite(zone))
        return 0.0;
    if (zone > ZONE_LIMIT)
        return ZONE_LIMIT;
    if (zone < -ZONE_LIMIT)
        return -ZONE_LIMIT;
    return zone;
}

int set_time_now()
{
    set_time_from_clock(usable_time_zone(active_place_time_zone), place_west_longitude());
    return 0;
}

void set_time_from_clock(double zone, double west_longitude)
{
    zone = usable_time_zone(zone);
    const time_t now = device_time();
    // The Julian Day and the sidereal time from universal time itself ...
    struct tm utc = {};
    int utc_year;
    if (!break_down_utc(now, &utc, &utc_year))
        return;
    const double jd = julian_day_of_local_time(utc_year, utc.tm_mon + 1, utc.tm_mday, 0.0,
                                               utc.tm_hour, utc.tm_min, (double)utc.tm_sec);
    // ... the fields from the place's local time, zone hours ahead of it
    // (to the nearest second; every real zone is whole minutes).
    struct tm local = {};
    int local_year;
    const time_t local_time = now + (time_t)std::lround(zone * SECONDS_PER_HOUR);
    if (!break_down_utc(local_time, &local, &local_year)) {
        local = utc;
        local_year = utc_year;
    }
    const LOCAL_DATE_TIME fields = {local_year, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                    local.tm_min};
    set_settings_time(jd, west_longitude, &fields);
}

int set_time_from_settings(double *jd_out)
{
    set_settings_time(julian_day_of_local_time(set_ints[SI_YEAR], set_ints[SI_MONTH],
                                               set_ints[SI_DAY],
                                               usable_time_zone(active_place_time_zone),
                                               set_ints[SI_HOUR], set_ints[SI_MINUTE], 0.0),
                      place_west_longitude(), nullptr);
    if (jd_out)
        *jd_out = time_jd;
    return 0;
}

int set_time_from_julian_day(double jd)
{
    set_settings_time(jd, place_west_longitude(), nullptr);
    return 0;
}

int set_jd_from_field()
{
    set_time_from_julian_day(set_doubles[SD_JULIAN_DAY]);
    compute_all_planet_positions(time_jd);
    return 0;
}

int set_jd_from_date_fields()
{
    set_time_from_settings(nullptr);
    compute_all_planet_positions(time_jd);
    return 0;
}

int set_jd_from_clock()
{
    set_time_now();
    compute_all_planet_positions(time_jd);
    return 0;
}

void draw_sidereal_time_status()
{
    char hours[ASTRO_TEXT_SIZE];
    format_hours_minutes(hours, lst_hours);
    std::snprintf(sidereal_status_text, sizeof sidereal_status_text, "%s", hours);
    std::snprintf(julian_day_status_text, sizeof julian_day_status_text, "JD %.3f", time_jd);
    if (!draw_target)
        return;
    const int colour = shown_rgb(240, 85, 85);
    // Each box holds its texts whole in the font in use, within row 1.
    const int top = text_top_in_row(STATUS_ROW, STATUS_TOP), bottom = text_bottom(top);
    const int sidereal_right = text_box_right(
        SIDEREAL_COLUMN * cell_w, SIDEREAL_END_COLUMN * cell_w, SIDEREAL_VALUE_COLUMN * cell_w,
        sidereal_status_text);
    fill_box(SIDEREAL_COLUMN * cell_w, top, sidereal_right, bottom, colour_table[SLOT_BLACK]);
    draw_text(SIDEREAL_COLUMN * cell_w, top, colour, "SidHr");
    draw_text(SIDEREAL_VALUE_COLUMN * cell_w, top, colour, sidereal_status_text);
    const int jd_right = text_box_right(JD_COLUMN * cell_w, JD_END_COLUMN * cell_w,
                                        JD_COLUMN * cell_w, julian_day_status_text);
    fill_box(JD_COLUMN * cell_w, top, jd_right, bottom, colour_table[SLOT_BLACK]);
    draw_text(JD_COLUMN * cell_w, top, colour, julian_day_status_text);
}
