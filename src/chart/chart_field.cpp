// The part of the sky a zoomed chart can show.
#include "chart/chart_field.h"

#include <cmath>

#include "astro/units.h"
#include "chart/projection.h"

namespace {

// Added to the bounds' pixels: one for the truncation toward zero, one
// for the rounding of the projection.
const double EDGE_MARGIN_PX = 2.0;
// Taken off the cosine, for the rounding of the dot products.
const double COS_MARGIN = 1e-9;

}  // namespace

void sky_unit_vector(double ra_hours, double dec_degrees, double *x, double *y, double *z)
{
    const double a = ra_hours * HOURS_TO_RAD, d = dec_degrees * DEG_TO_RAD;
    const double cd = std::cos(d);
    *x = cd * std::cos(a);
    *y = cd * std::sin(a);
    *z = std::sin(d);
}

CHART_FIELD current_chart_field()
{
    CHART_FIELD f = {false, 1.0, 0.0, 0.0, -1.0, 0.0, PI_VALUE};
    const double k = chart_px_per_rad;
    if (chart_zoom < 2 || !(k > 0.0))
        return f;
    const int half_w = chart_cx > chart_width - chart_cx ? chart_cx : chart_width - chart_cx;
    const int half_h = chart_cy > chart_height - chart_cy ? chart_cy : chart_height - chart_cy;
    // x wraps by a full circle: a point half a circle away could come
    // back onto the chart when the circle is not wider than the chart.
    if (chart_px_per_circle / 2 < half_w + 4)
        return f;
    const double lon_max = (half_w + EDGE_MARGIN_PX) / k;
    const double lat_max = (half_h + EDGE_MARGIN_PX) / k;
    if (lon_max >= 0.5 * PI_VALUE || lat_max >= 0.5 * PI_VALUE)
        return f;
    // The centre is where the rotation gives lat 0, lon 0: right
    // ascension proj_ra0_rad less half a turn, declination with the sine
    // and cosine of the projection.
    f.bounded = true;
    f.cx = -proj_cos_dec0 * std::cos(proj_ra0_rad);
    f.cy = -proj_cos_dec0 * std::sin(proj_ra0_rad);
    f.cz = proj_sin_dec0;
    f.cos_radius = std::cos(lon_max) * std::cos(lat_max) - COS_MARGIN;
    f.radius = std::acos(f.cos_radius);
    f.sin_radius = std::sin(f.radius);
    return f;
}
