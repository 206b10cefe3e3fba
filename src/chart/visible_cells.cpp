// Visible sky cells of the chart.
#include "chart/visible_cells.h"

#include <cmath>
#include <cstring>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "astro/units.h"
#include "chart/star_catalogue.h"

int visible_chart_cells[432];

namespace {

const int BAND_COUNT = 18;
const int COLUMN_COUNT = 24;

// The widest column index range any centre and zoom can give is about 43
// hours; this bound only keeps a damaged centre from looping long.
const int MAX_COLUMN_INDICES = 2 * COLUMN_COUNT + 1;

// Band 0 starts at -90 degrees and each band spans 10. Exactly +90 gives 18, one past the last
// band, which the caller cuts to 17.
int band_of(double dec_degrees)
{
    return chart_trunc(dec_degrees * 0.1 + 9.0);
}

}  // namespace

int visible_cell_column(int j)
{
    // The offset of 12 completes the 12 already added by the caller to a full day: column index 17
    // stands for hour 5. The remainder can be negative in C++, hence the correction.
    int c = (j + 12) % COLUMN_COUNT;
    return c < 0 ? c + COLUMN_COUNT : c;
}

int mark_visible_chart_cells()
{
    const double ra0 = chart_centre_ra;
    const double dec0 = chart_centre_dec;
    const int z = chart_zoom;
    const int w = chart_width;
    const int h = chart_height;

    const int xs[3] = {0, w / 2, w};
    const int ys[2] = {0, h};
    double dmin = 0.0, dmax = 0.0;
    bool first_point = true;
    for (int y : ys) {
        for (int x : xs) {
            double ra, dec;
            chart_pixel_to_radec(x, y, &ra, &dec);
            dec /= DEG_TO_RAD;
            if (first_point || dec < dmin)
                dmin = dec;
            if (first_point || dec > dmax)
                dmax = dec;
            first_point = false;
        }
    }

    int low = band_of(dmin);
    int high = band_of(dmax);
    // Near a pole the chart can contain the pole itself while its edge points stay short of it, so
    // the bands are extended to the end.
    if (dec0 < -70.0)
        low = 0;
    if (dec0 > 70.0)
        high = BAND_COUNT - 1;

    // At zoom 5 the half width is 2 hours for declination 0 and 4.88 hours for 60. The test on z
    // also prevents a division by zero.
    double k = 12.0;
    if (z >= 1 && z + 65 >= std::fabs(dec0))
        k = (0.0008 * dec0 * dec0 + 2.0) * 5.0 / z;

    // For centre hour 1 and k = 2 the indices 11 to 15 become columns 23, 0, 1, 2 and 3.
    const int first = chart_trunc(ra0 - k + 12.0);
    int last = chart_trunc(ra0 + k + 12.0);
    if (last - first >= MAX_COLUMN_INDICES)
        last = first + MAX_COLUMN_INDICES - 1;

    std::memset(visible_chart_cells, 0, sizeof visible_chart_cells);
    // Bands are clamped before they are used to index the array.
    if (low < 0)
        low = 0;
    if (high > BAND_COUNT - 1)
        high = BAND_COUNT - 1;

    int count = 0;
    for (int b = low; b <= high; ++b) {
        for (int j = first; j <= last; ++j) {
            visible_chart_cells[COLUMN_COUNT * b + visible_cell_column(j)] = VISIBLE_CELL_FLAG;
            ++count;
        }
    }
    return count;
}
