// The appulse search: pairs of objects of the store closer than a set
// distance, then catalogue stars within that distance of each object.
//
// The pairs come from the appulse list's own test (objects of one sky
// cell).  The star side is a cone search over the catalogue's sky-cell
// index: the object's own cell and, where the search circle crosses a
// cell border, the neighbouring cells, nine at most.  A catalogue of at
// most SMALL_CATALOGUE_LIMIT stars is scanned whole instead, and then only
// stars of the object's own cell count.  Separations are the flat measure
// sqrt((15 dRA hours)^2 + (dDec degrees)^2) degrees.
#ifndef KORVELIN_CHART_APPULSE_SEARCH_H
#define KORVELIN_CHART_APPULSE_SEARCH_H

enum {
    SMALL_CATALOGUE_LIMIT = 15999,  // stars; at most this many are scanned whole
    MAX_SEARCH_CELLS = 9
};

// Empties the appulse list, appends the pairs of every slot from `first`
// to planet_count - 1 (within `limit` degrees, each pair once when
// later_only), writes "Checking stars..." to the open progress box, then
// appends the star appulses of the same slots (a slot whose orbit gives
// no place, level 0, is searched for nothing).  All pairs come before
// all star entries, each group in slot order.  Returns the number of star
// appulses found for the last slot.
int search_appulses(int first, double limit, int later_only);

// Appends the star entries (kind 1, the star's store index) of object
// `planet` at (ra hours, dec degrees) within `radius` degrees (a
// separation that is not a number counts as within).  Returns how many
// it appended (entries dropped by a full list are not counted).
int search_star_appulses(int planet, double ra, double dec, double radius);

// Tests the stars of one sky cell, all levels, against the object; a
// star across 0 h from the object counts at its short distance in right
// ascension.  A cell outside 0..431 gives 0.  Returns how many entries it
// appended.
int search_cell_star_appulses(int cell, int planet, double ra, double dec, double radius);

// The cells the cone search of a catalogue larger than
// SMALL_CATALOGUE_LIMIT tests for an object at (ra, dec) with `radius`:
// its own cell first, then west (and south-west, north-west), east (and
// south-east, north-east), south, north, as the circle crosses their
// borders.  Cells outside 0..431 (below band 0, above band 17) are left
// out; RA 24 h counts in column 23 and Dec +90 in band 17, as the star
// cells do.  Fills cells[0..n-1] and returns n, 1 to 9, or 0 for a
// position that is not a finite number (it lies in no cell).
int star_search_cells(double ra, double dec, double radius, int cells[MAX_SEARCH_CELLS]);

#endif
