// The coordinate grid of the sky chart: hour lines of right ascension and
// lines of declination every 10 degrees from -80 to +80, with labels.
#ifndef KORVELIN_CHART_CHART_GRID_H
#define KORVELIN_CHART_CHART_GRID_H

// Draws the grid for the current zoom, centre and orientation onto
// chart_bitmap in colour slot 1 with the current font.  At zoom 0 straight
// lines labelled "%02d" (hours, at the bottom) and "%d" (degrees, at the
// left); zoomed in, polylines through the projection sampled zoom times
// per hour and per 10 degrees, labelled "%dhr" at every 10-degree crossing
// and "%+d" at every whole hour where the step ending there is drawn.
// Nothing without a chart bitmap.  Returns 0.
int draw_chart_grid();

#endif
