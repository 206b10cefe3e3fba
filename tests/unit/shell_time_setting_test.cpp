// The time setting: the clock (the device script's clock line, universal
// time) and the date fields (the active place's local time) become
// time_jd and the sidereal time at the active place; the status line on
// row 1.
#include "shell/time_setting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "astro/sidereal.h"
#include "astro/texts.h"
#include "platform/devices.h"
#include "screen/fonts.h"
#include "shell/active_place.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "test_allegro.h"

namespace {

class TimeSettingTest : public AllegroTest {
protected:
    void SetUp() override
    {
        depth = 32;
        AllegroTest::SetUp();
        set_normal_palette();
        reset_settings();
        setenv("TZ", "UTC", 1);
        tzset();
        active_place_time_zone = 0.0;
        active_place_west_longitude = 0.0;
    }
    void TearDown() override
    {
        stop_device_script();
        active_place_time_zone = 0.0;
        active_place_west_longitude = 0.0;
        AllegroTest::TearDown();
    }
    void clock_at(const char *when)
    {
        char line[64];
        std::snprintf(line, sizeof line, "clock %s", when);
        ASSERT_GT(start_device_script_text(line), 0);
        device_key_waiting();   // the poll that reaches the clock line
    }
};

// JD of 2026-03-01 0h UT.
const double JD_2026_03_01 = 2461100.5;

// The clock's universal time is the Julian Day whatever the place's zone;
// the fields show it as the place's local time, UTC plus the zone with
// its fraction, across midnight and the month's end.
TEST_F(TimeSettingTest, ClockGivesJulianDayWithSecondsAndFieldsInThePlacesTime)
{
    struct {
        double zone;           // of the active place
        const char *clock;     // universal time
        double want_jd;
        int year, month, day, hour, minute;
    } cases[] = {
        {0.0, "2026-03-01 21:30:45", JD_2026_03_01 + (21.5 + 45.0 / 3600.0) / 24.0,
         2026, 3, 1, 21, 30},
        {5.5, "2026-03-01 21:30:00", JD_2026_03_01 + 21.5 / 24.0, 2026, 3, 2, 3, 0},
        {5.75, "2026-03-01 21:30:00", JD_2026_03_01 + 21.5 / 24.0, 2026, 3, 2, 3, 15},
        {9.5, "2026-03-01 12:00:00", JD_2026_03_01 + 0.5, 2026, 3, 1, 21, 30},
        {-3.5, "2026-03-01 01:10:00", JD_2026_03_01 + (1.0 + 10.0 / 60.0) / 24.0,
         2026, 2, 28, 21, 40},
        {-10.0, "2026-01-01 05:00:00", JD_2026_03_01 - 59.0 + 5.0 / 24.0, 2025, 12, 31, 19, 0},
        // A zone that is no number counts as 0, one beyond a day as a day.
        {NAN, "2026-03-01 06:00:00", JD_2026_03_01 + 6.0 / 24.0, 2026, 3, 1, 6, 0},
        {30.0, "2026-03-01 06:00:00", JD_2026_03_01 + 6.0 / 24.0, 2026, 3, 2, 6, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.clock << " zone " << c.zone);
        active_place_time_zone = c.zone;
        clock_at(c.clock);
        set_time_now();
        EXPECT_NEAR(time_jd, c.want_jd, 1e-8);
        EXPECT_DOUBLE_EQ(set_doubles[SD_JULIAN_DAY], time_jd);
        EXPECT_EQ(set_ints[SI_YEAR], c.year);
        EXPECT_EQ(set_ints[SI_MONTH], c.month);
        EXPECT_EQ(set_ints[SI_DAY], c.day);
        EXPECT_EQ(set_ints[SI_HOUR], c.hour);
        EXPECT_EQ(set_ints[SI_MINUTE], c.minute);
        // MAKE MY DAY takes the fields back as the place's local time: the
        // same instant less the clock's seconds.
        const double clock_jd = time_jd;
        set_time_from_settings(nullptr);
        EXPECT_NEAR((clock_jd - time_jd) * 86400.0, std::atoi(c.clock + 17), 1e-3);
    }
}

// The machine's own zone, summer time included, changes nothing: the
// clock line is universal time under every TZ, and one instant gives one
// Julian Day, one sidereal time and one set of fields.  At Greenwich at
// 21:00 UT on 2026-07-01 (22:00 summer time in London): JD 2461223.375
// and SidHr 15:40.
TEST_F(TimeSettingTest, MachineZoneChangesNeitherJulianDayNorSiderealTime)
{
    const char *zones[] = {"UTC", "Europe/London", "Asia/Kolkata", "Australia/Adelaide",
                           "America/St_Johns"};
    for (double place_zone : {0.0, 5.5, -3.5}) {
        for (const char *tz : zones) {
            SCOPED_TRACE(testing::Message() << "TZ " << tz << ", place zone " << place_zone);
            setenv("TZ", tz, 1);
            tzset();
            active_place_time_zone = place_zone;
            clock_at("2026-07-01 21:00:00");
            set_time_now();
            EXPECT_NEAR(time_jd, 2461223.375, 1e-9);
            EXPECT_STREQ(julian_day_status_text, "JD 2461223.375");
            EXPECT_STREQ(sidereal_status_text, "15:40");
            const int local_minutes = 21 * 60 + (int)(place_zone * 60.0);
            EXPECT_EQ(set_ints[SI_DAY], 1 + local_minutes / (24 * 60));
            EXPECT_EQ(set_ints[SI_HOUR], local_minutes % (24 * 60) / 60);
            EXPECT_EQ(set_ints[SI_MINUTE], local_minutes % 60);
        }
    }
    setenv("TZ", "UTC", 1);
    tzset();
}

TEST_F(TimeSettingTest, ClockBefore1950IsTakenAsThisCentury)
{
    clock_at("1930-06-15 12:00:00");
    set_time_from_clock(0, 0.0);
    EXPECT_EQ(set_ints[SI_YEAR], 2030);
    EXPECT_EQ(set_ints[SI_MONTH], 6);
}

// A clock the calendar cannot hold (a year past an int, or beyond what
// the library breaks down) changes neither the time nor the fields.
TEST_F(TimeSettingTest, ClockBeyondAnyCalendarChangesNothing)
{
    for (const char *seconds : {"67768036191676799", "9223372036854775807",
                                "-9223372036854775807"}) {
        SCOPED_TRACE(seconds);
        time_jd = 2451545.0;
        set_ints[SI_YEAR] = 2000;
        clock_at(seconds);
        set_time_now();
        EXPECT_EQ(time_jd, 2451545.0);
        EXPECT_EQ(set_ints[SI_YEAR], 2000);
    }
}

TEST_F(TimeSettingTest, FieldsUseSecondZeroAndThePlace)
{
    clock_at("2026-03-01 21:30:59");
    active_place_west_longitude = 75.0;   // five hours of sidereal time west
    set_time_now();
    const double clock_jd = time_jd;
    const double clock_lst = lst_hours;
    double jd = 0.0;
    set_time_from_settings(&jd);
    EXPECT_DOUBLE_EQ(jd, time_jd);
    EXPECT_DOUBLE_EQ(set_doubles[SD_JULIAN_DAY], time_jd);
    EXPECT_NEAR((clock_jd - time_jd) * 86400.0, 59.0, 1e-3);
    EXPECT_NEAR(lst_hours, clock_lst - 59.0 * 1.0027379 / 3600.0, 1e-6);
    // 75 degrees west at 21:30 UT: PyEphem gives 3.146592 h of (apparent)
    // sidereal time; ours is the mean one, within the equation of the
    // equinoxes (about a second).
    set_time_from_settings(nullptr);
    EXPECT_NEAR(lst_hours, 3.146592, 2.0 / 3600.0);
}

TEST_F(TimeSettingTest, StatusLineTextsColourAndBox)
{
    clock_at("2026-03-01 21:30:00");
    // Something under the line's box that the box must cover.
    clear_to_color(target, colour_table[SLOT_PANEL_FILL]);
    set_time_now();
    EXPECT_STREQ(julian_day_status_text, "JD 2461101.396");
    EXPECT_STREQ(sidereal_status_text, " 8:09");
    // In the built-in 8-pixel font the line stands 6 pixels below row 1's
    // top, its box as tall as the font.
    const int top = cell_h + 6, bottom = cell_h + 6 + text_height(font) - 1;
    EXPECT_EQ(getpixel(target, 58 * cell_w, bottom), colour_table[SLOT_BLACK]);
    EXPECT_EQ(getpixel(target, 79 * cell_w, top), colour_table[SLOT_BLACK]);
    EXPECT_EQ(getpixel(target, 58 * cell_w, top - 1), colour_table[SLOT_PANEL_FILL]);
    EXPECT_EQ(getpixel(target, 58 * cell_w, bottom + 1), colour_table[SLOT_PANEL_FILL]);
    // Texts in (240, 85, 85) from columns 58 and 68.
    int lit_sid = 0, lit_jd = 0;
    const int want = makecol(240, 85, 85);
    for (int y = top; y <= bottom; ++y) {
        for (int x = 58 * cell_w; x < 63 * cell_w; ++x)
            lit_sid += getpixel(target, x, y) == want;
        for (int x = 68 * cell_w; x < 79 * cell_w; ++x)
            lit_jd += getpixel(target, x, y) == want;
    }
    EXPECT_GT(lit_sid, 10);
    EXPECT_GT(lit_jd, 20);
}

// In the program's normal font (12 pixels) at the screen sizes: the line
// after a time change equals the line drawn fresh at that time (no digit
// of before shows through), its box holds the texts whole, and nothing of
// it leaves row 1 (the menu tabs start on row 2).
TEST_F(TimeSettingTest, StatusLineAfterAChangeEqualsTheLineDrawnFresh)
{
    const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
    ASSERT_GE(load_fonts(devu.c_str()), 15);
    select_font(NORMAL_FONT);
    BITMAP *own = target;
    for (int w : {640, 1024, 1280}) {
        SCOPED_TRACE(w);
        const int h = w == 1280 ? 1024 : w * 3 / 4;
        set_cell_size(w);
        BITMAP *changed = create_bitmap(w, h), *fresh = create_bitmap(w, h);
        const int under = colour_table[SLOT_PANEL_FILL];
        clear_to_color(changed, under);
        clear_to_color(fresh, under);
        draw_target = changed;
        // 21:30 then 20:30 (sidereal 8:09 then 7:09: the 8's foot under
        // the 7 read as "Z"), then the JD field set the other way.
        clock_at("2026-03-01 21:30:00");
        set_time_now();
        set_ints[SI_HOUR] = 20;
        set_time_from_settings(nullptr);
        draw_target = fresh;
        set_time_from_settings(nullptr);
        int differ = 0, outside_row = 0, lit = 0;
        const int want = makecol(240, 85, 85);
        for (int y = 0; y < 3 * cell_h; ++y)
            for (int x = 0; x < w; ++x) {
                differ += getpixel(changed, x, y) != getpixel(fresh, x, y);
                if (getpixel(fresh, x, y) == want) {
                    ++lit;
                    outside_row += y < cell_h || y >= 2 * cell_h;
                }
                // Only row 1 is touched.
                if (y < cell_h || y >= 2 * cell_h)
                    outside_row += getpixel(fresh, x, y) != under;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(outside_row, 0);
        EXPECT_GT(lit, 100);
        destroy_bitmap(changed);
        destroy_bitmap(fresh);
    }
    draw_target = own;
    set_cell_size(own->w);
    unload_fonts();
}

}  // namespace

namespace {

// Whatever changes the time, the Julian Day, the sidereal time at the
// active place, the JULIAN DAY # field and the status line show the same
// time; the chart keeps its own until it is made to follow.
TEST_F(TimeSettingTest, EveryWayOfSettingTheTimeKeepsAllThatShowsItInStep)
{
    struct CASE { const char *what; int (*set)(); double want_jd; };
    const CASE cases[] = {
        {"clock", set_jd_from_clock, JD_2026_03_01 + 21.5 / 24.0},
        {"date fields", set_jd_from_date_fields, JD_2026_03_01 + 1.0 - 5.5 / 24.0},
        {"Julian Day field", set_jd_from_field, 2460000.25},
    };
    active_place_time_zone = 5.5;
    active_place_west_longitude = -77.2;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        clock_at("2026-03-01 21:30:00");
        set_ints[SI_YEAR] = 2026; set_ints[SI_MONTH] = 3; set_ints[SI_DAY] = 2;
        set_ints[SI_HOUR] = 0; set_ints[SI_MINUTE] = 0;
        set_doubles[SD_JULIAN_DAY] = 2460000.25;
        time_jd = chart_jd = 2451545.0;
        lst_hours = -1.0;
        sidereal_status_text[0] = julian_day_status_text[0] = '\0';
        EXPECT_EQ(c.set(), 0);
        EXPECT_NEAR(time_jd, c.want_jd, 1e-8);
        EXPECT_EQ(set_doubles[SD_JULIAN_DAY], time_jd);
        const double lst = lst_hours;
        set_sidereal_time_of_julian_day(time_jd, -77.2);
        EXPECT_EQ(lst, lst_hours);
        char hours[ASTRO_TEXT_SIZE], jd_text[TIME_STATUS_TEXT_SIZE];
        format_hours_minutes(hours, lst_hours);
        std::snprintf(jd_text, sizeof jd_text, "JD %.3f", time_jd);
        EXPECT_STREQ(sidereal_status_text, hours);
        EXPECT_STREQ(julian_day_status_text, jd_text);
        EXPECT_EQ(chart_jd, 2451545.0);
        EXPECT_EQ(show_sky_at_settings_time(), 1);
        EXPECT_EQ(chart_jd, time_jd);
        EXPECT_EQ(show_sky_at_settings_time(), 0);
        stop_device_script();
    }
}

}  // namespace
