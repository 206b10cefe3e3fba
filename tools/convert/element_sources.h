// Orbital elements from outside sources into database records: the
// asteroid table of the kstars-data package (JSON), the Minor Planet
// Center's MPCORB.DAT (fixed columns), and heliocentric states of the
// major planets.  Used by the database converter in tools/.
#ifndef KORVELIN_CONVERT_ELEMENT_SOURCES_H
#define KORVELIN_CONVERT_ELEMENT_SOURCES_H

#include <cstddef>

#include "planets/planet_record.h"

// Gauss's constant as a daily motion: degrees a day at a = 1 AU.
constexpr double GAUSS_DAILY_MOTION = 0.9856076686;

// Heliocentric ecliptic J2000 elements (degrees) with their epoch as a
// Julian Day (any fraction), into a record: the record's epoch is the
// whole Julian Day at or before it and its mean anomaly is brought back
// to that noon, while the time of perihelion is the one of the given
// instant.  n is the daily motion in degrees, or 0 to derive it from a.
// Returns 0, -1 when an element is not a number, a is not positive or e
// is not in [0, 1), or a value does not fit the record's float32 (beyond
// its range, an axis or daily motion that rounds to 0, an e that rounds
// to 1).
int make_planet_record(int number, const char *name, double h, double g, double epoch_jd,
                       double mean_anomaly, double arg_perihelion, double node,
                       double inclination, double e, double a, double n, PLANET *out);

// Number and name from a designation such as "     1 Ceres (A801 AA)",
// "  5480 (1989 YK8)" or "(2022 OH10)": the leading number (0 when there
// is none), and the name after it, else the designation in parentheses;
// name gets at most 19 characters.  Returns the number.
int split_designation(const char *text, char name[PLANET_NAME_SIZE]);

// What a reader of a source made of its object lines (rows of the
// kstars table, orbit lines of MPCORB.DAT); every object line is counted
// once, in object_lines and in exactly one of taken, damaged and
// open_orbits.  Header, blank and comment lines are no object lines.
struct SOURCE_COUNTS {
    int object_lines;
    int taken;              // records made
    int damaged;            // a field that does not read, an element missing or out of range
    int open_orbits;        // e >= 1: parabolic or hyperbolic, no record
    int blank_magnitudes;   // taken with H 99 (no magnitude given), never brighter than a limit
};

// A source's elements in full precision, as it gives them: epoch as a
// Julian Day (any fraction), angles in degrees (ecliptic and equinox
// J2000), semi-major axis in AU.
struct SOURCE_ELEMENTS {
    double epoch_jd;
    double mean_anomaly;
    double arg_perihelion;
    double node;
    double inclination;
    double e;
    double a;
};

// The absolute magnitude a record gets when its source gives none.
constexpr double BLANK_MAGNITUDE = 99.0;

// Reads the kstars-data asteroid table (one JSON object with "fields" and
// "data") into records, and, when elements is not null, each record's
// source elements at the same index; as many as capacity allows.  A row
// with an element missing or unreadable is damaged, one with e >= 1 an
// open orbit; a row without H is taken with H 99.  counts may be null.
// Returns the records made, -1 when the text is not such a table.
int read_kstars_asteroids(const char *json, size_t length, PLANET *out,
                          SOURCE_ELEMENTS *elements, int capacity, SOURCE_COUNTS *counts);

// read_kstars_asteroids without elements; *skipped (may be null) counts
// the damaged rows and the open orbits.
int parse_kstars_asteroids(const char *json, size_t length, PLANET *out, int capacity,
                           int *skipped);

// MPC packed forms: epoch "K2555" to the Julian Day of its 0h (TT),
// number "00001", "A0000" (100000), "~0000" (620000) to the number.
// Return 0 / the number, -1 when malformed (a provisional designation is
// not a number).
int unpack_mpc_epoch(const char *packed, double *jd);
int unpack_mpc_number(const char *packed);

// One line of MPCORB.DAT into a record.  Returns 0, -1 when the line is
// not an orbit line (header, blank, too short, a field that does not
// read, e >= 1).
int parse_mpcorb_line(const char *line, PLANET *out);

// One orbit line of MPCORB.DAT, telling the failures apart: returns 0
// (record made; *blank_magnitude says whether H was blank and taken as
// 99), -1 for a damaged line, -2 for an open orbit (e >= 1).
int read_mpcorb_line(const char *line, PLANET *out, bool *blank_magnitude);

// A whole MPCORB.DAT (or an extract of its orbit lines) into records, as
// many as capacity allows.  The header is everything up to the first line
// of dashes, when no orbit line comes before it; after it every line that
// is not blank is an object line, whatever its length.  Line ends LF or
// CR LF.  counts may be null.  Returns the records made.
int read_mpcorb_text(const char *text, size_t length, PLANET *out, int capacity,
                     SOURCE_COUNTS *counts);

// Whether a minor-planet name is one of the major planets' (any case):
// (134340) Pluto in a minor-planet list stands for the major planet that
// the database already holds.
bool is_major_planet_name(const char *name);

// Removes the records whose name is a major planet's, keeping the order
// (and the parallel elements, when not null).  Returns the count left.
int drop_major_planet_records(PLANET *records, SOURCE_ELEMENTS *elements, int count);

// Stable sort by number, numbered objects first, unnumbered last.
void sort_planets_by_number(PLANET *records, int count);

// Osculating elements of a heliocentric state (ecliptic J2000, AU and
// AU/day) with gravitational parameter mu (AU^3/day^2), at epoch_jd,
// into the element fields of out (name and number untouched).  Returns 0,
// -1 for an orbit that is not an ellipse.
int record_from_state(const double position[3], const double velocity[3], double mu,
                      double epoch_jd, PLANET *out);

// Pluto from the mean J2000 elements of E. M. Standish (JPL, "Keplerian
// elements for approximate positions of the major planets", 1800-2050),
// evaluated at epoch_jd.  Returns 0.
int make_pluto_record(double epoch_jd, PLANET *out);

// Heliocentric equatorial J2000 position and velocity of a major planet
// (1 Mercury .. 8 Neptune, as ERFA's eraPlan94 numbers them).
typedef int (*PLANET_STATE_FUNCTION)(double date1, double date2, int np, double pv[2][3]);

// Corrects a record's mean anomaly and daily motion by the straight line
// that best fits the differences of its heliocentric longitude from
// state()'s over the ten years from two years before epoch to eight years
// after, the years a file made now is used in (planet np as state()
// numbers them).  Returns 0, -1 when state() fails.
int fit_mean_motion(int epoch, int np, PLANET_STATE_FUNCTION state, PLANET *p);

// The eight major-planet records of a database file for epoch (a whole
// Julian Day): Mercury to Jupiter from the mean elements, Saturn to
// Neptune as osculating elements of state() with the mean motion fitted
// over ten years (fit_mean_motion), Pluto from make_pluto_record.
// Returns 0, -1 when state() fails.
int make_major_planet_file_records(int epoch, PLANET_STATE_FUNCTION state,
                                   PLANET out[MAJOR_PLANET_COUNT]);

#endif
