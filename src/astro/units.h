// Unit conversions and time-scale constants of the astronomical routines.
//
// Every factor is named from->to: multiply a value in the first unit by
// it to get the second (RAD_TO_DEG x radians = degrees; degrees /
// RAD_TO_DEG = radians).  Several routines carry their own rounding of
// the same factor (57.29577951 against 180/pi, 36524.22 days to the
// century of the precession); each keeps the one its theory was built
// with, so the values below are used exactly as written.
#ifndef KORVELIN_ASTRO_UNITS_H
#define KORVELIN_ASTRO_UNITS_H

// Radians to degrees as the orbit engine, the chart Sun and the position
// code use it (not 180/pi: 57.29577951 exactly).
constexpr double RAD_TO_DEG = 57.29577951;

// Degrees and hours to radians as the star and chart code use them.
constexpr double DEG_TO_RAD = 0.017453292;
constexpr double HOURS_TO_RAD = 0.261799387;

// Full double-precision factors of the epoch-1900 routines, the Sun
// theory and the Moon theory.
constexpr double DEG_TO_RAD_FULL = 0.017453292519943295;
constexpr double RAD_TO_DEG_FULL = 57.29577951308232;
constexpr double ARCSEC_TO_RAD = 0.00000484813681109536;
constexpr double RAD_TO_HOURS_FULL = 3.819718634205488;   // 12 / pi

// Degrees to hours (1/15 as the position code writes it).
constexpr double DEG_TO_HOURS = 0.06666666666666667;

// Kilometres to astronomical units (the Moon's distance from the Sun).
constexpr double KM_TO_AU = 6.684585813036146e-09;

// Radians of elongation to percent of half a turn (100 / pi).
constexpr double RAD_TO_PHASE_PERCENT = 31.83098861837907;

// The shared pi of the angle texts, and the chart Sun's own rounding.
constexpr double PI_VALUE = 3.14159265358979323846;
constexpr double SUN_CHART_PI = 3.1415926536;
constexpr double SUN_CHART_TWO_PI = 6.2831853072;
constexpr double TWO_PI_FULL = 6.283185307179586;

// Time scales.
constexpr double JD_1900 = 2415020.0;           // 1899 Dec 31, 12h: day number 0
constexpr double JD_J2000 = 2451545.0;          // 2000 Jan 1, 12h
constexpr double DAYS_PER_JULIAN_CENTURY = 36525.0;
constexpr double DAYS_PER_TROPICAL_CENTURY = 36524.22;
constexpr double DAY_TO_JULIAN_CENTURY = 2.7378507871321012e-05;  // 1 / 36525

#endif
