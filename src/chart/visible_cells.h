// Visible sky cells: which cells of 1 hour by 10 degrees the chart can
// show for its centre and zoom.  The star plotting of the zoomed-in
// chart and the identification of faint stars touch only these cells.
#ifndef KORVELIN_CHART_VISIBLE_CELLS_H
#define KORVELIN_CHART_VISIBLE_CELLS_H

enum { VISIBLE_CELL_FLAG = 99 };

// Per sky cell: VISIBLE_CELL_FLAG when visible, 0 otherwise.
extern int visible_chart_cells[432];

// Clears and sets visible_chart_cells from chart_centre_ra,
// chart_centre_dec and chart_zoom (set_chart_zoom must have run):
// the declination bands between the least and the greatest declination
// of six points of the chart edges (every band up to 17 for a centre
// above +70, down to 0 below -70), and the hour columns within K hours of
// the centre, K = (0.0008 Dec0^2 + 2) * 5 / zoom, or 12 when
// |Dec0| > zoom + 65.  At zoom 0 the whole sky is shown and K is 12.
// Returns the number of flag settings made (a column index range wider
// than 24 hours sets some cells twice and counts them twice).
int mark_visible_chart_cells();

// RA column 0..23 of column index j: (j + 12) mod 24, mathematical modulo.
int visible_cell_column(int j);

#endif
