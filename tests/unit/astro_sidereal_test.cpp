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
    // At exactly 0h UT the count from the day before gives the same value
    // as the day itself: 1 second later differs by 1.0027 s.
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 1.0, 0.0);
    EXPECT_NEAR(lst_hours, 6.66450 + 1.002737908 / 3600.0, 5e-6);
    // East longitude adds, west subtracts; the result stays in [0, 24).
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 0.0, -180.0);
    EXPECT_NEAR(lst_hours, 18.66450, 5e-6);
    compute_sidereal_time(2000, 1, 1, 0, 0, 0, 0.0, 100.0);
    EXPECT_NEAR(lst_hours, 6.66450 - 100.0 / 15.0 + 24.0, 5e-6);
}

// Against IAU 1982 GMST (ERFA) with UT1 = UT, 1900-2100: Newcomb's
// polynomial and the 1982 one agree to a few hundredths of a second in
// this range; 0.2 s allows for the rounding of the constants.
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
