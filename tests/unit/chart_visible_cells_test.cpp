// Visible sky cells: bands from the chart's edges, columns within the
// half width K of the centre, wrap across 0 h, poles.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/visible_cells.h"
#include "screen/text_screen.h"
#include "state/settings.h"

namespace {

class ChartVisibleCellsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        reset_chart_target();
        set_cell_size(640);
        set_chart_geometry();
    }

    int mark(double ra, double dec, int zoom, int orientation = 0)
    {
        chart_centre_ra = ra;
        chart_centre_dec = dec;
        set_ints[SI_ORIENTATION] = orientation;
        set_chart_zoom(zoom);
        return mark_visible_chart_cells();
    }

    std::set<int> flagged_columns(int band)
    {
        std::set<int> cols;
        for (int c = 0; c < 24; ++c)
            if (visible_chart_cells[24 * band + c] == VISIBLE_CELL_FLAG)
                cols.insert(c);
        return cols;
    }

    std::set<int> flagged_bands()
    {
        std::set<int> bands;
        for (int cell = 0; cell < 432; ++cell)
            if (visible_chart_cells[cell])
                bands.insert(cell / 24);
        return bands;
    }
};

}  // namespace

TEST_F(ChartVisibleCellsTest, ColumnModuloCoversEveryInteger)
{
    EXPECT_EQ(visible_cell_column(12), 0);
    EXPECT_EQ(visible_cell_column(11), 23);
    EXPECT_EQ(visible_cell_column(-1), 11);
    EXPECT_EQ(visible_cell_column(-13), 23);
    EXPECT_EQ(visible_cell_column(49), 13);
}

// Dec0 = 0 at zoom 5: K = 2 hours, column indices trunc(RA0 + 10) to
// trunc(RA0 + 14), five columns in each band.
TEST_F(ChartVisibleCellsTest, EquatorAtZoomFiveFlagsFiveColumns)
{
    const int count = mark(12.0, 0.0, 5);
    const std::set<int> want = {10, 11, 12, 13, 14};
    const std::set<int> bands = flagged_bands();
    ASSERT_FALSE(bands.empty());
    for (int b : bands)
        EXPECT_EQ(flagged_columns(b), want) << b;
    EXPECT_EQ(count, 5 * (int)bands.size());
    // 11.06 pixels a degree at zoom 5: the 352-pixel chart spans about
    // +-15.9 degrees, bands 7 to 10.
    EXPECT_EQ(*bands.begin(), 7);
    EXPECT_EQ(*bands.rbegin(), 10);
}

TEST_F(ChartVisibleCellsTest, CentreAcrossZeroHours)
{
    mark(23.5, 0.0, 5);
    const std::set<int> want = {21, 22, 23, 0, 1};
    EXPECT_EQ(flagged_columns(9), want);
    mark(0.3, -5.0, 5);
    const std::set<int> want2 = {22, 23, 0, 1, 2};
    EXPECT_EQ(flagged_columns(8), want2);
}

// Above +70 every band up to 17 is flagged; with zoom + 65 < |Dec0| K is
// 12: 25 column indices, every column, one of them counted twice.
TEST_F(ChartVisibleCellsTest, NorthPoleRegion)
{
    const int count = mark(3.0, 80.0, 5);
    const std::set<int> bands = flagged_bands();
    EXPECT_EQ(*bands.rbegin(), 17);
    for (int b : bands)
        EXPECT_EQ(flagged_columns(b).size(), 24u) << b;
    EXPECT_EQ(count, 25 * (int)bands.size());

    // At the pole itself, any orientation: zoom 12 shows 1.4 degrees
    // about it, band 17 only, every column.
    for (int orientation = 0; orientation < 2; ++orientation) {
        const int n = mark(0.0, 90.0, 12, orientation);
        EXPECT_EQ(flagged_bands(), (std::set<int>{17})) << orientation;
        EXPECT_EQ(flagged_columns(17).size(), 24u);
        EXPECT_EQ(n, 25);
    }
}

TEST_F(ChartVisibleCellsTest, SouthPoleRegion)
{
    for (int orientation = 0; orientation < 2; ++orientation) {
        mark(18.0, -90.0, 12, orientation);
        EXPECT_EQ(flagged_bands(), (std::set<int>{0})) << orientation;
        EXPECT_EQ(flagged_columns(0).size(), 24u);
    }
    // A centre below -70 flags down to band 0 even where the chart's edges
    // stop short of it.
    mark(6.0, -72.0, 12);
    EXPECT_EQ(*flagged_bands().begin(), 0);
}

// At zoom 2 with 59.2 < |Dec0| <= 67 K exceeds 12 hours: more than 24
// column indices, every column flagged and some twice; indices below 0
// occur and map through the same modulo.
TEST_F(ChartVisibleCellsTest, HalfWidthBeyondTwelveHours)
{
    const int count = mark(0.0, 66.0, 2);   // K = 13.71: indices -1 .. 25
    const std::set<int> bands = flagged_bands();
    for (int b : bands)
        EXPECT_EQ(flagged_columns(b).size(), 24u);
    EXPECT_EQ(count, 27 * (int)bands.size());
}

TEST_F(ChartVisibleCellsTest, WholeSkyFlagsEveryCell)
{
    const int count = mark(12.0, 0.0, 0);
    for (int cell = 0; cell < 432; ++cell)
        EXPECT_EQ(visible_chart_cells[cell], VISIBLE_CELL_FLAG) << cell;
    EXPECT_EQ(count, 25 * 18);
}

TEST_F(ChartVisibleCellsTest, DamagedCentreStaysInTheTable)
{
    const double bad[][2] = {{1e300, 0}, {-1e300, 45}, {std::nan(""), std::nan("")}, {5, 1e9}};
    for (const auto &c : bad) {
        const int n = mark(c[0], c[1], 7);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 18 * 49);
    }
}
