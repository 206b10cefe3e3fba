// Mean orbital elements of the eight major planets from polynomials in
// Julian centuries since JD 2415020.0.
#ifndef KORVELIN_ASTRO_MAJOR_PLANETS_H
#define KORVELIN_ASTRO_MAJOR_PLANETS_H

enum { MAJOR_PLANET_COUNT = 8 };   // Mercury .. Pluto, without the Earth

// One planet's coefficients: c0..c3 of a cubic in T (degrees, per
// century, per century^2, per century^3), except mean_longitude[1] which
// is in revolutions per century.
struct MAJOR_PLANET_TERMS {
    double mean_longitude[4];
    double perihelion_longitude[4];
    double eccentricity[4];
    double inclination[4];
    double asc_node[4];
    double semi_major_axis;   // AU
    double diameter;          // arcseconds at 1 AU
    double magnitude;         // at 1 AU
};
static_assert(sizeof(MAJOR_PLANET_TERMS) == 23 * sizeof(double), "23 doubles a row");

struct MAJOR_ELEMENTS {
    double mean_longitude;        // degrees, (0, 360]
    double daily_motion;          // degrees per day
    double perihelion_longitude;  // degrees, not reduced
    double eccentricity;
    double inclination;           // degrees
    double asc_node;              // degrees, not reduced
    double semi_major_axis;       // AU
    double diameter;              // arcseconds at 1 AU
    double magnitude;             // at 1 AU
};
static_assert(sizeof(MAJOR_ELEMENTS) == 9 * sizeof(double), "9 doubles a row");

extern const MAJOR_PLANET_TERMS major_planet_terms[MAJOR_PLANET_COUNT];
extern MAJOR_ELEMENTS major_elements[MAJOR_PLANET_COUNT];

// Days since JD 2415020.0, shared by the major-planet update and the Moon
// ephemeris; set by the caller before compute_major_planet_elements.
extern double day_number;

// Evaluates all eight rows for day_number into major_elements; returns 0.
int compute_major_planet_elements();

#endif
