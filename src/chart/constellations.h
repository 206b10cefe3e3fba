// Constellations on the sky chart: one label per constellation (Serpens
// has two), the IAU boundaries as polylines in J2000 right ascension and
// declination, and the zone table of equinox 1875.0 that names the
// constellation of any position.
#ifndef KORVELIN_CHART_CONSTELLATIONS_H
#define KORVELIN_CHART_CONSTELLATIONS_H

#include <cstdint>

enum {
    CONST_LABEL_COUNT = 89,        // 88 constellations, Serpens twice
    CONST_TEXT_SIZE = 32,          // bytes a label text buffer must hold
    CONST_INFO_TEXT_SIZE = 40,     // bytes of a format_constellation_* buffer
    SLOT_CONST_LABEL = 185,        // colour slot of the label texts
    SLOT_CONST_BOUNDARY = 179      // colour slot of the boundaries
};

struct CONST_LABEL {
    int32_t ra;         // hours x 1000
    int32_t dec;        // degrees x 100
    const char *name;   // "And: Andromeda": abbreviation, ": ", full name
};

struct BOUNDARY_VERTEX {
    int32_t pen;        // 0 starts a polyline here, 1 draws to here
    int32_t ra;         // hours x 1000, 0..24000
    int32_t dec;        // degrees x 100
};

struct CONST_ZONE {
    double ra_low;      // hours
    double ra_high;     // hours, exclusive
    double dec_low;     // degrees, equinox 1875.0
    int label;          // row of const_labels naming the constellation
};

extern const CONST_LABEL const_labels[CONST_LABEL_COUNT];

// Generated from Debian's stellarium-data by
// tools/make_constellation_tables.py (constellation_tables.cpp).  No step
// between two rows of one polyline changes the right ascension by more
// than 12 hours: edges through 0 h are split there.
extern const BOUNDARY_VERTEX boundary_vertices[];
extern const int boundary_vertex_count;
// Ordered by falling dec_low; the last row (0 h, 24 h, -90, Octans)
// holds every position south of the others.
extern const CONST_ZONE const_zones[];
extern const int const_zone_count;

// For 0 <= i < CONST_LABEL_COUNT: the full name (the label text from
// character 5) into text (CONST_TEXT_SIZE bytes) and the label position;
// returns 1.  Otherwise returns 0 and changes nothing.
int get_constellation_label(int i, char *text, double *ra_hours, double *dec_degrees);

// The same with the three-letter abbreviation as text.
int get_constellation_abbrev(int i, char *text, double *ra_hours, double *dec_degrees);

// For 0 <= i < boundary_vertex_count: the vertex (hours, degrees); returns
// its pen (0 or 1).  Otherwise returns 0 and changes nothing.
int get_boundary_vertex(int i, double *ra_hours, double *dec_degrees);

// The labels (abbreviations at zoom 0, full names zoomed in; colour slot
// 185) and the boundaries (each step drawn in ten linear parts in
// right ascension and declination, colour slot 179) onto chart_bitmap.
// Nothing without a chart bitmap.  Returns 0.
int draw_constellations();

// The constellation of a position (radians) of the equinox of the year
// epoch: precessed to 1875.0, the first zone that holds it.  *text is the
// label text ("Ori: Orion"), or "Bug: Computer Bug!" for a position that
// is not a number.  Returns the label row, or -1.
int find_constellation(double ra_rad, double dec_rad, double epoch, const char **text);

// ra, dec (radians, in place) from the equinox of the year from_epoch to
// that of to_epoch through J2000 (IAU 1976 angles, rigorous rotation);
// right ascension in [0, 2 pi).
void precess_via_j2000(double from_epoch, double to_epoch, double *ra_rad, double *dec_rad);

// "In %s" of the whole label text, the full name or the abbreviation of
// the constellation of a J2000 position (radians) into out
// (CONST_INFO_TEXT_SIZE bytes).  Return the label row, or -1.
int format_constellation_in(double ra_rad, double dec_rad, char *out);
int format_constellation_name(double ra_rad, double dec_rad, char *out);
int format_constellation_abbrev(double ra_rad, double dec_rad, char *out);

#endif
