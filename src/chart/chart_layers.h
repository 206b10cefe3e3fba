// Pieces shared by the layers the sky chart draws from sky positions.
#ifndef KORVELIN_CHART_CHART_LAYERS_H
#define KORVELIN_CHART_CHART_LAYERS_H

struct BITMAP;  // Allegro's

// The run rule of the chart's polylines (grid lines, constellation
// boundaries): a step is drawn unless both of its ends lie off the chart.
// count is the number of points on the chart since the run last left it.
struct CHART_RUN {
    int count = 0;
};

// radec_to_chart_pixel(ra_hours, dec_degrees), then the line from the
// previous pixel to the new one in the packed colour on chart_bitmap when
// the new point is on the chart (the count goes up) or when it is off and
// the count is above 0 (the count returns to 0).  Returns 1 when the line
// was drawn.
int chart_run_step(CHART_RUN *run, double ra_hours, double dec_degrees, int colour);

// A line on chart_bitmap in a packed colour between two chart pixels
// however far off the chart they lie (clipped in floating point first).
// Returns 1 when some of it lies on the bitmap.
int chart_line(int x1, int y1, int x2, int y2, int colour);

// The same on any bitmap.
int clipped_line(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour);

// Text with its top-left corner at (x, y) of chart_bitmap in the current
// font and a packed colour, background transparent.  Returns 0.
int chart_text(int x, int y, int colour, const char *text);

#endif
