// The date and time of the settings and the sidereal-time status line.
#include "shell/time_setting.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "astro/sidereal.h"
#include "astro/texts.h"
#include "platform/devices.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "shell/active_place.h"
#include "state/settings.h"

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

// The zone in whole hours, truncated toward zero; one that is not a
// number, or beyond a day, never reaches the conversion to int.
int whole_hour_zone(double zone)
{
    if (!std::isfinite(zone))
        return 0;
    if (zone > 24.0)
        zone = 24.0;
    if (zone < -24.0)
        zone = -24.0;
    return (int)zone;
}

double place_west_longitude()
{
    return std::isfinite(active_place_west_longitude) ? active_place_west_longitude : 0.0;
}

}  // namespace

int set_time_now()
{
    set_time_from_clock(whole_hour_zone(active_place_time_zone), place_west_longitude());
    return 0;
}

void set_time_from_clock(int zone, double west_longitude)
{
    const time_t now = device_time();
    struct tm parts = {};
    if (!localtime_r(&now, &parts))
        return;
    int year = parts.tm_year + 1900;
    if (year < CLOCK_CENTURY_PIVOT)
        year += 100;
    const int month = parts.tm_mon + 1;
    compute_sidereal_time(year, month, parts.tm_mday, zone, parts.tm_hour, parts.tm_min,
                          (double)parts.tm_sec, west_longitude);
    draw_sidereal_time_status();
    set_ints[SI_YEAR] = year;
    set_ints[SI_MONTH] = month;
    set_ints[SI_DAY] = parts.tm_mday;
    set_ints[SI_HOUR] = parts.tm_hour;
    set_ints[SI_MINUTE] = parts.tm_min;
    set_doubles[SD_JULIAN_DAY] = time_jd;
}

int set_time_from_settings(double *jd_out)
{
    compute_sidereal_time(set_ints[SI_YEAR], set_ints[SI_MONTH], set_ints[SI_DAY],
                          whole_hour_zone(active_place_time_zone), set_ints[SI_HOUR],
                          set_ints[SI_MINUTE], 0.0, place_west_longitude());
    draw_sidereal_time_status();
    set_doubles[SD_JULIAN_DAY] = time_jd;
    if (jd_out)
        *jd_out = time_jd;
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
    const int colour = makecol(240, 85, 85);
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
