// Sky projection and chart geometry: scales, the rotated frame, pixel
// conversions both ways at every zoom and orientation.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/units.h"
#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/visible_cells.h"
#include "screen/text_screen.h"
#include "state/settings.h"

namespace {

class ChartProjectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        reset_chart_target();
        set_cell_size(640);   // 8 x 16 cells: a 592 x 352 chart
        set_chart_geometry();
        set_chart_zoom(0);
    }

    void centre_on(double ra, double dec, int zoom, int orientation)
    {
        chart_centre_ra = ra;
        chart_centre_dec = dec;
        set_ints[SI_ORIENTATION] = orientation;
        set_chart_zoom(zoom);
    }
};

// Angle between two positions (radians in, radians out).
double separation(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1) * std::sin(dec2) +
                     std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
}

}  // namespace

TEST_F(ChartProjectionTest, GeometryFollowsTheCellSize)
{
    EXPECT_EQ(chart_width, 592);
    EXPECT_EQ(chart_height, 352);
    EXPECT_EQ(chart_x, 16);
    EXPECT_EQ(chart_y, 64);
    EXPECT_EQ(chart_cx, 296);
    EXPECT_EQ(chart_cy, 176);

    set_cell_size(1024);      // 12 x 24 cells
    set_chart_geometry();
    EXPECT_EQ(chart_width, 888);
    EXPECT_EQ(chart_height, 528);
    EXPECT_EQ(chart_x, 24);
    EXPECT_EQ(chart_y, 96);
}

TEST_F(ChartProjectionTest, ZoomScales)
{
    set_chart_zoom(1);
    EXPECT_EQ(chart_zoom, 0);
    EXPECT_DOUBLE_EQ(chart_ppd, 352.0 / 180.0);
    EXPECT_DOUBLE_EQ(chart_pph, 592.0 / 24.0);
    EXPECT_DOUBLE_EQ(chart_dec_scale, chart_ppd);
    EXPECT_EQ(chart_px_per_circle, 704);
    const double whole_sky = chart_ppd;

    // The zoom step is 1.4142136 as written: zoom 2 is 2.0000001 times
    // the whole-sky scale of declination, zoom 12 is 64.00002 times.
    set_chart_zoom(2);
    EXPECT_NEAR(chart_ppd / whole_sky, 2.0000001, 1e-7);
    EXPECT_DOUBLE_EQ(chart_pph, 15.0 * chart_ppd);
    set_chart_zoom(12);
    EXPECT_NEAR(chart_ppd / whole_sky, 64.00002, 1e-5);
    EXPECT_EQ(chart_px_per_circle, (int)(360.0 * chart_ppd));
    EXPECT_DOUBLE_EQ(chart_px_per_rad, chart_ppd / DEG_TO_RAD);
}

TEST_F(ChartProjectionTest, Atan2FullCircle)
{
    const double pi = PI_VALUE;
    struct { double x, y, want; } cases[] = {
        {0, 1, 0.5 * pi}, {0, -1, 1.5 * pi}, {0, 0, 0},
        {-1, 0, pi}, {1, 0, 0},
        {1, 1, 0.25 * pi}, {-1, 1, 0.75 * pi}, {-1, -1, 1.25 * pi}, {1, -1, 1.75 * pi},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(atan2_0_2pi(c.x, c.y), c.want, 1e-15) << c.x << " " << c.y;
}

TEST_F(ChartProjectionTest, WholeSkyEdgesAndCentre)
{
    // North up: 0 h falls on x = W, outside (the test is strict); 24 h on 0.
    EXPECT_EQ(radec_to_chart_pixel(0.0, 0.0), 0);
    EXPECT_EQ(chart_point_x, chart_width);
    EXPECT_EQ(chart_point_y, chart_cy);
    EXPECT_EQ(radec_to_chart_pixel(24.0, 0.0), 0);
    EXPECT_EQ(chart_point_x, 0);
    EXPECT_EQ(radec_to_chart_pixel(12.0, 45.0), 1);
    EXPECT_EQ(chart_point_x, chart_width / 2);
    EXPECT_EQ(chart_point_y, chart_cy - (int)(45.0 * chart_dec_scale));

    double ra, dec;
    chart_pixel_to_radec(chart_width / 2, chart_cy, &ra, &dec);
    EXPECT_NEAR(ra / HOURS_TO_RAD, 12.0, 1e-12);
    EXPECT_NEAR(dec / DEG_TO_RAD, 0.0, 1e-12);
}

TEST_F(ChartProjectionTest, PixelIsKeptOutsideAndPreviousPairMoves)
{
    centre_on(6.0, 20.0, 8, 0);
    radec_to_chart_pixel(6.0, 20.0);
    const int x0 = chart_point_x, y0 = chart_point_y;
    EXPECT_EQ(radec_to_chart_pixel(18.0, -40.0), 0);
    EXPECT_EQ(chart_prev_x, x0);
    EXPECT_EQ(chart_prev_y, y0);
    EXPECT_TRUE(chart_point_x <= 0 || chart_point_x >= chart_width ||
                chart_point_y <= 0 || chart_point_y >= chart_height);
}

TEST_F(ChartProjectionTest, CentreMapsToChartCentreAtEveryZoom)
{
    const double centres[][2] = {{12, 0}, {0, 0}, {23.99, -45}, {5.5, 89.5}, {17, -89.5}};
    for (int orientation = 0; orientation < 2; ++orientation)
        for (int zoom = 2; zoom <= MAX_CHART_ZOOM; ++zoom)
            for (const auto &c : centres) {
                centre_on(c[0], c[1], zoom, orientation);
                EXPECT_EQ(radec_to_chart_pixel(c[0], c[1]), 1);
                EXPECT_EQ(chart_point_x, chart_cx) << zoom << " " << c[0] << " " << c[1];
                EXPECT_EQ(chart_point_y, chart_cy) << zoom << " " << c[0] << " " << c[1];
            }
}

TEST_F(ChartProjectionTest, OppositeLongitudeIsOffTheChart)
{
    for (int zoom = 2; zoom <= MAX_CHART_ZOOM; ++zoom) {
        centre_on(3.0, 0.0, zoom, 0);
        EXPECT_EQ(radec_to_chart_pixel(15.0, 0.0), 0) << zoom;
        EXPECT_TRUE(chart_point_x <= 0 || chart_point_x >= chart_width) << zoom;
    }
}

TEST_F(ChartProjectionTest, SouthUpMirrorsBothAxes)
{
    const double points[][2] = {{12.5, 3.0}, {11.2, -7.5}, {13.9, 12.0}};
    for (const auto &p : points) {
        centre_on(12.0, 0.0, 0, 0);
        radec_to_chart_pixel(p[0], p[1]);
        const int xn = chart_point_x, yn = chart_point_y;
        centre_on(12.0, 0.0, 0, 1);
        radec_to_chart_pixel(p[0], p[1]);
        EXPECT_EQ(chart_point_x, chart_width - xn);
        EXPECT_EQ(chart_point_y - chart_cy, chart_cy - yn);

        for (int zoom = 2; zoom <= 6; ++zoom) {
            // The wrap at -100 pixels is one-sided, so the mirror holds
            // for points on the chart.
            centre_on(12.0, 2.0, zoom, 0);
            if (!radec_to_chart_pixel(p[0], p[1]))
                continue;
            const int xz = chart_point_x, yz = chart_point_y;
            centre_on(12.0, 2.0, zoom, 1);
            radec_to_chart_pixel(p[0], p[1]);
            EXPECT_EQ(chart_point_x - chart_cx, chart_cx - xz) << zoom;
            EXPECT_EQ(chart_point_y - chart_cy, chart_cy - yz) << zoom;
        }
    }
}

TEST_F(ChartProjectionTest, RotationAndInverseAgree)
{
    centre_on(21.3, -62.0, 4, 0);
    const double positions[][2] = {{21.3, -62.0}, {0.1, -80.0}, {20.0, -30.5}, {9.0, 40.0}};
    for (const auto &p : positions) {
        double lat, lon, ra, dec;
        project_radec_lonlat(p[0], p[1], &lat, &lon);
        EXPECT_GE(lon, 0.0);
        EXPECT_LT(lon, 2.0 * PI_VALUE);
        lonlat_to_radec(lat, lon, &ra, &dec);
        EXPECT_LT(separation(ra, dec, p[0] * HOURS_TO_RAD, p[1] * DEG_TO_RAD), 1e-9)
            << p[0] << " " << p[1];
    }
}

// Every pixel of a grid over the chart goes to the sky and comes back to
// itself within a pixel, at every zoom and in both orientations, for
// centres at the equator, across 0 h and near both poles, on the
// smallest and the largest screen.
TEST_F(ChartProjectionTest, PixelToSkyAndBackWithinAPixel)
{
    const double centres[][2] = {{12, 0}, {0.02, 10}, {23.9, -35}, {6, 84}, {18, -86}};
    const int zooms[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int screen_width : {640, 1280}) {
        set_cell_size(screen_width);
        set_chart_geometry();
        for (int orientation = 0; orientation < 2; ++orientation)
            for (int zoom : zooms)
                for (const auto &c : centres) {
                    centre_on(c[0], c[1], zoom, orientation);
                    int worst = 0;
                    for (int y = 4; y < chart_height; y += 23)
                        for (int x = 3; x < chart_width; x += 29) {
                            double ra, dec;
                            chart_pixel_to_radec(x, y, &ra, &dec);
                            radec_to_chart_pixel(ra / HOURS_TO_RAD, dec / DEG_TO_RAD);
                            const int dx = std::abs(chart_point_x - x);
                            const int dy = std::abs(chart_point_y - y);
                            worst = std::max(worst, std::max(dx, dy));
                        }
                    EXPECT_LE(worst, 1) << "zoom " << zoom << " orientation " << orientation
                                        << " centre " << c[0] << " " << c[1]
                                        << " screen " << screen_width;
                }
    }
}

// Sky positions that land on the chart come back from their pixel to
// within one pixel's worth of sky.
TEST_F(ChartProjectionTest, SkyToPixelAndBackWithinAPixel)
{
    const int zooms[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int orientation = 0; orientation < 2; ++orientation)
        for (int zoom : zooms) {
            centre_on(4.5, 25.0, zoom, orientation);
            int on_chart = 0;
            for (double dra = -6.0; dra <= 6.0; dra += 0.037)
                for (double ddec = -40.0; ddec <= 40.0; ddec += 0.61) {
                    double ra = 4.5 + dra * std::pow(0.5, zoom / 2);
                    const double dec = 25.0 + ddec * std::pow(0.5, zoom / 2);
                    if (ra < 0)
                        ra += 24.0;
                    if (!radec_to_chart_pixel(ra, dec))
                        continue;
                    ++on_chart;
                    double ra2, dec2;
                    chart_pixel_to_radec(chart_point_x, chart_point_y, &ra2, &dec2);
                    if (zoom == 0) {
                        double d_hours = std::fabs(ra2 / HOURS_TO_RAD - ra);
                        if (d_hours > 12)
                            d_hours = 24 - d_hours;
                        EXPECT_LE(d_hours * chart_pph, 1.0 + 1e-9);
                        EXPECT_LE(std::fabs(dec2 / DEG_TO_RAD - dec) * chart_dec_scale, 1.0 + 1e-9);
                    } else {
                        // Compare in the rotated frame, where a pixel is
                        // 1 / chart_px_per_rad radians on both axes.
                        double lat1, lon1, lat2, lon2;
                        project_radec_lonlat(ra, dec, &lat1, &lon1);
                        project_radec_lonlat(ra2 / HOURS_TO_RAD, dec2 / DEG_TO_RAD, &lat2, &lon2);
                        double dlon = std::fabs(lon1 - lon2);
                        if (dlon > PI_VALUE)
                            dlon = 2 * PI_VALUE - dlon;
                        EXPECT_LE(dlon * chart_px_per_rad, 1.0 + 1e-6) << zoom;
                        EXPECT_LE(std::fabs(lat1 - lat2) * chart_px_per_rad, 1.0 + 1e-6) << zoom;
                    }
                }
            EXPECT_GT(on_chart, 100) << zoom;
        }
}

TEST_F(ChartProjectionTest, NotANumberNeverBecomesAPixel)
{
    centre_on(12.0, 0.0, 6, 0);
    EXPECT_EQ(radec_to_chart_pixel(std::nan(""), 0.0), 0);
    EXPECT_EQ(radec_to_chart_pixel(1e300, -1e300), 0);
    centre_on(12.0, 0.0, 0, 0);
    EXPECT_EQ(radec_to_chart_pixel(std::nan(""), std::nan("")), 0);
    EXPECT_EQ(radec_to_chart_pixel(HUGE_VAL, 0.0), 0);
    EXPECT_EQ(chart_trunc(std::nan("")), (int)CHART_FAR_PIXEL);
    EXPECT_EQ(chart_trunc(-1e30), -(int)CHART_FAR_PIXEL);
    EXPECT_EQ(chart_trunc(-2.7), -2);
}

// A centre that is not finite ends every conversion instead of turning
// the right ascension round for ever.
TEST_F(ChartProjectionTest, InfiniteCentreEndsTheInverse)
{
    for (double bad : {HUGE_VAL, -HUGE_VAL}) {
        centre_on(bad, 10.0, 6, 0);
        double ra = 0.0, dec = 0.0;
        chart_pixel_to_radec(chart_cx + 7, chart_cy - 3, &ra, &dec);
        EXPECT_FALSE(std::isfinite(ra) && (ra < 0.0 || ra > 2.0 * PI_VALUE));
        lonlat_to_radec(0.1, 0.2, &ra, &dec);
        EXPECT_FALSE(std::isfinite(ra) && (ra < 0.0 || ra > 2.0 * PI_VALUE));
        EXPECT_EQ(mark_visible_chart_cells() >= 0, true);
    }
}

// Pixels truncate toward zero, not down: a position 3.7 pixels south of
// the centre lands 3 pixels below it, and one 10.7 pixels south of the
// equator at zoom 0 lands 10 below the centre line; the chart's own edge
// rows and columns count as outside.
TEST_F(ChartProjectionTest, PixelsTruncateTowardZeroAndEdgesAreOutside)
{
    // Zoom 0, north up: x = W - trunc(ra * pph), y = cy - trunc(dec * scale).
    EXPECT_EQ(radec_to_chart_pixel(100.9 / chart_pph, -10.7 / chart_dec_scale), 1);
    EXPECT_EQ(chart_point_x, chart_width - 100);
    EXPECT_EQ(chart_point_y, chart_cy + 10);
    set_ints[SI_ORIENTATION] = 1;
    EXPECT_EQ(radec_to_chart_pixel(100.9 / chart_pph, -10.7 / chart_dec_scale), 1);
    EXPECT_EQ(chart_point_x, 100);
    EXPECT_EQ(chart_point_y, chart_cy - 10);
    set_ints[SI_ORIENTATION] = 0;
    EXPECT_EQ(radec_to_chart_pixel(12.0, 90.0), 0);    // row 0
    EXPECT_EQ(chart_point_y, 0);
    EXPECT_EQ(radec_to_chart_pixel(12.0, -90.0), 0);   // row H
    EXPECT_EQ(chart_point_y, chart_height);
    EXPECT_EQ(radec_to_chart_pixel(12.0, 89.9), 1);

    // Zoom 4 about a centre on the equator: a position due south at
    // 3.7 pixels' distance (latitude = declination there).
    for (int orientation = 0; orientation < 2; ++orientation) {
        centre_on(12.0, 0.0, 4, orientation);
        const double dec = -3.7 / chart_ppd;
        EXPECT_EQ(radec_to_chart_pixel(12.0, dec), 1);
        EXPECT_EQ(chart_point_x, chart_cx);
        EXPECT_EQ(chart_point_y, orientation == 0 ? chart_cy + 3 : chart_cy - 3);
        EXPECT_EQ(radec_to_chart_pixel(12.0, -dec), 1);
        EXPECT_EQ(chart_point_y, orientation == 0 ? chart_cy - 3 : chart_cy + 3);
    }
}
