// Sky projection and chart geometry.
//
// The chart is drawn into a bitmap of its own, 74 x 22 character cells,
// copied to the drawing target at cell (2, 4).  At zoom 0 it shows the
// whole sky as a rectangle of right ascension (24 hours across, east to
// the left with north up) against declination (180 degrees down).  At
// zooms 2..12 it shows a frame rotated so that the chart centre is at
// longitude 0, latitude 0, longitude and latitude taken linearly as x and
// y.  Every conversion of a sky position to a pixel truncates toward
// zero, and a pixel counts as on the chart only strictly inside it.
//
// Orientation is set_ints[SI_ORIENTATION]: 0 north up, 1 south up.
#ifndef KORVELIN_CHART_PROJECTION_H
#define KORVELIN_CHART_PROJECTION_H

struct BITMAP;  // Allegro's

enum {
    CHART_COLUMNS = 74,       // chart width in character cells
    CHART_ROWS = 22,          // chart height in character cells
    CHART_CELL_X = 2,         // cell column of the chart's left edge
    CHART_CELL_Y = 4,         // cell row of the chart's top edge
    CURSOR_SPRITE_SIZE = 20,
    MAX_CHART_ZOOM = 12
};

// Geometry, pixels.
extern int chart_width;    // 74 * cell_w   (W)
extern int chart_height;   // 22 * cell_h   (H)
extern int chart_x;        // 2 * cell_w: left edge on the drawing target
extern int chart_y;        // 4 * cell_h: top edge on the drawing target
extern int chart_cx;       // W / 2
extern int chart_cy;       // H / 2

extern BITMAP *chart_bitmap;    // W x H
extern BITMAP *cursor_sprite;   // 20 x 20, mask background
extern BITMAP *cursor_save;     // 20 x 20, the chart under the cursor

// Zoom and scales (set_chart_zoom is the only writer).
extern int chart_zoom;             // 0 whole sky, or 2..12
extern double chart_ppd;           // pixels per degree
extern double chart_dec_scale;     // copy of chart_ppd (whole-sky declination)
extern double chart_pph;           // pixels per hour of right ascension
extern double chart_px_per_rad;    // pixels per radian of the rotated frame
extern int chart_px_per_circle;    // pixels of a full circle: x wraps by it

// Projection centre, from chart_centre_ra / chart_centre_dec.
extern double proj_ra0_rad;    // (centre RA + 12 h), radians
extern double proj_sin_dec0;   // sin(centre Dec)
extern double proj_cos_dec0;   // cos(centre Dec)

// Pixel of the last radec_to_chart_pixel call (kept also when off the
// chart) and of the call before; polyline drawers join the two.
extern int chart_point_x, chart_point_y;
extern int chart_prev_x, chart_prev_y;

// Sets the geometry from the cell size, creates the chart bitmap and the
// cursor sprite (mask colour, a circle of radius 5 and four ticks in
// colour slot 4), puts the cursor pixel at the chart centre and the
// centre at 12 h, 0 degrees, and sets zoom 0.  Returns 0, or -1 when a
// bitmap cannot be made (the old ones stay).  A sub-bitmap of the old
// chart bitmap must be destroyed before it is called.
int init_chart();

// The chart cursor into cursor_sprite: a circle of radius 5 and four
// arms in colour slot 4 on the mask colour, in the colours of the
// current display state.  Returns 0.
int paint_cursor_sprite();

// Sets the zoom (1 and below become 0), chart_height (22 * cell_h again),
// every scale and the projection centre from chart_centre_ra /
// chart_centre_dec.  Returns 0.
int set_chart_zoom(int zoom);

// proj_ra0_rad, proj_sin_dec0, proj_cos_dec0 from chart_centre_ra /
// chart_centre_dec: every rotated frame puts that centre at longitude 0,
// latitude 0.  Returns 0.
int centre_projection();

// A pixel column of a frame whose full circle is px_per_circle pixels,
// brought back by one circle when it lies left of -100 or at or past one
// circle; else x as it is.
int wrap_circle_x(int x, int px_per_circle);

// The right ascension opposite ra_hours (hours): 12 h on, less 24 h once
// that is past 24 h.  The anti-Sun point's from the Sun's.
double opposite_ra(double ra_hours);

// Angle of the point (x, y) from the positive x axis, radians in
// [0, 2 pi).  Note the argument order: x first.
double atan2_0_2pi(double x, double y);

// Rotated latitude and longitude (radians, lon in [0, 2 pi)) of store
// star `star` from its display record; returns its packed colour, or 0
// (lat = lon = 0) for an index outside the store.
int project_star_lonlat(int star, double *lat, double *lon);

// The same rotation for any position (hours, degrees).  Returns 0.
int project_radec_lonlat(double ra_hours, double dec_degrees, double *lat, double *lon);

// The inverse rotation: position (radians, RA in [0, 2 pi]) of a point
// of the rotated frame.  Returns 0.
int lonlat_to_radec(double lat, double lon, double *ra_rad, double *dec_rad);

// The position under chart pixel (x, y), radians.  Returns 0.
int chart_pixel_to_radec(int x, int y, double *ra_rad, double *dec_rad);

// The chart pixel of a position (hours, degrees) into chart_point_x /
// chart_point_y, the previous pair moving to chart_prev_x / chart_prev_y.
// Returns 1 when 0 < x < W and 0 < y < H, else 0.
int radec_to_chart_pixel(double ra_hours, double dec_degrees);

// Copies the whole chart bitmap to the drawing target at (chart_x,
// chart_y).  Returns 0 (nothing is copied without a bitmap or target).
int blit_chart();

// Copies the part x, y, w, h of the chart bitmap (clipped to it) to the
// same place of the chart on the drawing target.  Returns 0.
int blit_chart_area(int x, int y, int w, int h);

// Sets the geometry from the cell size (cell_w, cell_h) without making
// any bitmap: the first step of init_chart, also used by tests and
// benchmarks.  Returns 0.
int set_chart_geometry();

// Truncation toward zero of a pixel coordinate, never of a NaN or an
// infinity: NaN gives CHART_FAR_PIXEL, values beyond +-CHART_FAR_PIXEL are
// held there.  Every chart pixel conversion goes through it.
enum { CHART_FAR_PIXEL = 1 << 24 };
int chart_trunc(double v);

#endif
