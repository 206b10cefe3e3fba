// The part of the sky a zoomed chart can show, for the layers that step
// lines through the projection (grid, constellation boundaries): a cap
// about the chart centre outside which no point can land on the chart,
// so that those layers need not project what lies beyond it.
#ifndef KORVELIN_CHART_CHART_FIELD_H
#define KORVELIN_CHART_CHART_FIELD_H

struct CHART_FIELD {
    bool bounded;          // false: the whole sky may show (zoom 0, or a field too wide)
    double cx, cy, cz;     // unit vector of the chart centre, in the frame of sky_unit_vector
    double cos_radius;     // a point with a smaller cosine of its distance from the centre is off the chart
    double sin_radius;
    double radius;         // radians
};

// The field of the current zoom, centre, orientation and geometry (as
// set_chart_zoom left them).  Points of the chart lie strictly within
// radius of the centre: with |lon| and |lat| bounded by the half width
// and height (one pixel more for the truncation and one for rounding),
// cos(distance) = cos(lat) cos(lon) exceeds the product of the bounds'
// cosines.  Unbounded at zoom 0, when either bound reaches 90 degrees,
// and when the wrap of x by a full circle could bring a far point back.
CHART_FIELD current_chart_field();

// Unit vector of a position as the projection takes it (hours times
// HOURS_TO_RAD, degrees times DEG_TO_RAD).
void sky_unit_vector(double ra_hours, double dec_degrees, double *x, double *y, double *z);

// Cosine of the distance of a unit vector from the field's centre.
inline double field_cos_distance(const CHART_FIELD &f, double x, double y, double z)
{
    return f.cx * x + f.cy * y + f.cz * z;
}

// Whether a point whose cosine of distance from the centre is c may lie
// on the chart (always true for an unbounded field).
inline bool field_may_show(const CHART_FIELD &f, double c)
{
    return !f.bounded || c >= f.cos_radius;
}

#endif
