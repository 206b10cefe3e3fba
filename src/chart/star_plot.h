// Star plotting on the sky chart.
//
// The whole-sky chart plots level 1 of the catalogue straight from right
// ascension and declination with a fixed magnitude rule; zooms 2 to 4
// project every level-1 star; from zoom 5 on only the stars of visible
// sky cells are projected, levels 3 and 4 joining from zoom 7.
#ifndef KORVELIN_CHART_STAR_PLOT_H
#define KORVELIN_CHART_STAR_PLOT_H

struct BITMAP;  // Allegro's

// Zoom from which only visible cells are plotted, and from which levels 3
// and 4 are added.
enum { CELL_PLOT_ZOOM = 5, DEEP_LEVEL_ZOOM = 7 };

// Plots the stars onto chart_bitmap in their display colours; does
// nothing without a chart bitmap.  At zoom 0, by mag100: up to 119 a
// filled circle of radius 2, up to 329 of radius 1, up to 639 a pixel.
// Projected: dot size above 3 a filled circle of radius dot_size / 3,
// else a pixel.  Returns 0.
int draw_chart_stars();

// A projected star's dot at (x, y) of bmp: a pixel for a dot size of 3
// or less, else a filled circle of radius dot_size / 3.  Used by the
// chart and the telescope view.  Returns 0.
int draw_star_dot(BITMAP *bmp, int x, int y, int dot_size, int colour);

#endif
