// Julian Day of a local time and the local sidereal time.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/sidereal.h"
#include "astro_fixture.h"

TEST(AstroSidereal, JulianDayOfLocalTime)
{
    julian_day_from_local_time(2000, 1, 1, 0, 12, 0, 0.0);
    EXPECT_EQ(time_jd, 2451545.0);
    julian_day_from_local_time(1582, 10, 15, 0, 12, 0, 0.0);
    EXPECT_EQ(time_jd, 2299161.0);
    julian_day_from_local_time(1582, 10, 4, 0, 12, 0, 0.0);
    EXPECT_EQ(time_jd, 2299160.0);
    // The days 5 to 14 October 1582 count on in the Julian calendar.
    julian_day_from_local_time(1582, 10, 14, 0, 12, 0, 0.0);
    EXPECT_EQ(time_jd, 2299170.0);
    // B.C. and early dates by the Julian formula: 4713 B.C. is year -4712.
    julian_day_from_local_time(-4712, 1, 1, 0, 12, 0, 0.0);
    EXPECT_EQ(time_jd, 0.0);
}

TEST(AstroSidereal, ZoneAndOverflowingFields)
{
    julian_day_from_local_time(2000, 1, 1, 0, 12, 0, 0.0);
    double greenwich = time_jd;
    julian_day_from_local_time(2000, 1, 1, 1, 12, 0, 0.0);
    EXPECT_NEAR(greenwich - time_jd, 1.0 / 24.0, 1e-9);   // a JD near 2.45e6 holds 4.7e-10 d
    julian_day_from_local_time(2000, 1, 1, -5, 12, 0, 0.0);
    EXPECT_NEAR(time_jd - greenwich, 5.0 / 24.0, 1e-9);
    // Zones keep their fraction: India, Nepal, Adelaide, Newfoundland and
    // the Marquesas; the clock times of one instant give one Julian Day.
    struct {
        double zone;
        int day, hour, minute;   // local time of 2000-01-01 12:00 UT
    } zones[] = {{5.5, 1, 17, 30}, {5.75, 1, 17, 45}, {9.5, 1, 21, 30}, {10.5, 1, 22, 30},
                 {12.75, 2, 0, 45}, {-3.5, 1, 8, 30}, {-9.5, 1, 2, 30}};
    for (const auto &z : zones) {
        julian_day_from_local_time(2000, 1, z.day, z.zone, z.hour, z.minute, 0.0);
        EXPECT_NEAR(time_jd, 2451545.0, 1e-9) << "zone " << z.zone;
        compute_sidereal_time(2000, 1, z.day, z.zone, z.hour, z.minute, 0.0, 0.0);
        double local = lst_hours;
        compute_sidereal_time(2000, 1, 1, 0.0, 12, 0, 0.0, 0.0);
        EXPECT_NEAR(local, lst_hours, 1e-8) << "zone " << z.zone;
    }

    julian_day_from_local_time(2024, 4, 31, 0, 0, 0, 0.0);
    double april31 = time_jd;
    julian_day_from_local_time(2024, 5, 1, 0, 0, 0, 0.0);
    EXPECT_EQ(april31, time_jd);
    julian_day_from_local_time(2024, 5, 1, 0, 25, 90, 30.0);
    EXPECT_NEAR(time_jd - april31, 1.0 + 2.5 / 24.0 + 30.0 / 86400.0, 1e-9);
}

TEST(AstroSidereal, SiderealTimeExamples)
{
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 0.0, 0.0);
    EXPECT_NEAR(lst_hours, 6.66450, 5e-6);
    compute_sidereal_time(1850, 1, 1, 0, 0, 0, 0.0, 0.0);
    EXPECT_NEAR(lst_hours, 6.68615, 5e-6);   // remainder -17.31385 + 24
    // At exactly 0h UT (f = 0.5, u = 1.0) T is counted from the day before;
    // the value is that of u = 0 with T of the day itself, to 0.1 ms.
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 0.0, 0.0);
    double t = (2451544.5 - 2415020.0) / 36525.0;
    double own_day = std::fmod(6.6460656 + 2400.051262 * t + 2.581e-5 * t * t, 24.0);
    EXPECT_NEAR(lst_hours, own_day, 1e-7);
    // One second later it runs on by 1.0027 s.
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 1.0, 0.0);
    EXPECT_NEAR(lst_hours, own_day + 1.002737908 / 3600.0, 1e-7);
    // East longitude adds, west subtracts; the result stays in [0, 24).
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 0.0, -180.0);
    EXPECT_NEAR(lst_hours, 18.66450, 5e-6);
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 0.0, 100.0);
    EXPECT_NEAR(lst_hours, 6.66450 - 100.0 / 15.0 + 24.0, 5e-6);
}

// Against IAU 1982 GMST (ERFA) with UT1 = UT, 1900-2100.  Newcomb's rate
// (2400.051262 h a century) is 0.27 s a century slower than the 1982
// polynomial's, the two being matched in the 1980s: they drift apart to
// 0.16 s at the ends of the range, within 0.2 s.
TEST(AstroSidereal, ReferenceWithinTwoTenthsOfASecond)
{
    auto rows = read_astro_fixture("sidereal.txt");
    ASSERT_GE(rows.size(), 50u);
    double worst = 0.0;
    for (const auto &r : rows) {
        compute_sidereal_time(int(r[0]), int(r[1]), int(r[2]), 0, int(r[3]), int(r[4]), r[5], r[6]);
        double diff = std::remainder(lst_hours - r[7], 24.0) * 3600.0;
        worst = std::fmax(worst, std::fabs(diff));
        EXPECT_LT(std::fabs(diff), 0.2) << r[0] << "-" << r[1] << "-" << r[2];
        EXPECT_GE(lst_hours, 0.0);
        EXPECT_LT(lst_hours, 24.0);
    }
    std::printf("local sidereal time: largest error %.4f s\n", worst);
}
