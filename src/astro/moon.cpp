// Moon theory referred to 1900 and the Moon ephemeris of the chart.
//
// The low-precision lunar theory: mean elements with additive (long-
// period) corrections and three trigonometric series, 50 terms in
// longitude, 45 in latitude and 30 in horizontal parallax.
//
// Reference: E. W. Brown's lunar theory as abridged in J. Meeus,
// Astronomical Formulae for Calculators (1982), ch. 30; P. Duffett-Smith,
// Practical Astronomy with your Calculator (1988), sec. 65.
#include "astro/moon.h"

#include <cmath>
#include <iterator>

#include "astro/ecliptic.h"
#include "astro/major_planets.h"
#include "astro/nutation.h"
#include "astro/sun.h"
#include "astro/units.h"

MOON_EPHEM moon_ephem;

namespace {

// One periodic term: coefficient (degrees) x K^k_power x sin or cos of
// d D + m M + mp M' + f F.
struct MOON_TERM {
    double coefficient;   // degrees
    int k_power;          // 0, 1 or 2: the Earth's eccentricity factor K
    int d, m, mp, f;      // multiples of D, M, M' and F
};

// Longitude, sine terms.
const MOON_TERM longitude_terms[] = {
    {+6.28875, 0, 0, 0, 1, 0},      {+1.27402, 0, 2, 0, -1, 0},
    {+0.658309, 0, 2, 0, 0, 0},     {+0.213616, 0, 0, 0, 2, 0},
    {-0.185596, 1, 0, 1, 0, 0},     {-0.114336, 0, 0, 0, 0, 2},
    {+0.058793, 0, 2, 0, -2, 0},    {+0.057212, 1, 2, -1, -1, 0},
    {+0.05332, 0, 2, 0, 1, 0},      {+0.045874, 1, 2, -1, 0, 0},
    {+0.041024, 1, 0, -1, 1, 0},    {-0.034718, 0, 1, 0, 0, 0},
    {-0.030465, 1, 0, 1, 1, 0},     {+0.015326, 0, 2, 0, 0, -2},
    {-0.012528, 0, 0, 0, 1, 2},     {-0.01098, 0, 0, 0, -1, 2},
    {+0.010674, 0, 4, 0, -1, 0},    {+0.010034, 0, 0, 0, 3, 0},
    {+0.008548, 0, 4, 0, -2, 0},    {-0.00791, 1, 2, 1, -1, 0},
    {-0.006783, 1, 2, 1, 0, 0},     {+0.005162, 0, -1, 0, 1, 0},
    {+0.005, 1, 1, 1, 0, 0},        {+0.003862, 0, 4, 0, 0, 0},
    {+0.004049, 1, 2, -1, 1, 0},    // 25
    {+0.003996, 0, 2, 0, 2, 0},     {+0.003665, 0, 2, 0, -3, 0},
    {+0.002695, 1, 0, -1, 2, 0},    {+0.002602, 0, -2, 0, 1, -2},
    {+0.002396, 1, 2, -1, -2, 0},   {-0.002349, 0, 1, 0, 1, 0},
    {+0.002249, 2, 2, -2, 0, 0},    {-0.002125, 1, 0, 1, 2, 0},
    {-0.002079, 2, 0, 2, 0, 0},     {+0.002059, 2, 2, -2, -1, 0},
    {-0.001773, 0, 2, 0, 1, -2},    {-0.001595, 0, 2, 0, 0, 2},
    {+0.00122, 1, 4, -1, -1, 0},    {-0.00111, 0, 0, 0, 2, 2},
    {+0.000892, 0, -3, 0, 1, 0},    {-0.000811, 1, 2, 1, 1, 0},
    {+0.000761, 1, 4, -1, -2, 0},   {+0.000704, 2, -2, -2, 1, 0},
    {+0.000693, 1, 2, 1, -2, 0},    {+0.000598, 1, 2, -1, 0, -2},
    {+0.00055, 0, 4, 0, 1, 0},      {+0.000538, 0, 0, 0, 4, 0},
    {+0.000521, 1, 4, -1, 0, 0},    {+0.000486, 0, -1, 0, 2, 0},
    {+0.000717, 2, 0, -2, 1, 0},    // 50
};

// Latitude, sine terms.
const MOON_TERM latitude_terms[] = {
    {+5.12819, 0, 0, 0, 0, 1},      {+0.280606, 0, 0, 0, 1, 1},
    {+0.277693, 0, 0, 0, 1, -1},    {+0.173238, 0, 2, 0, 0, -1},
    {+0.055413, 0, 2, 0, -1, 1},    {+0.046272, 0, 2, 0, -1, -1},
    {+0.032573, 0, 2, 0, 0, 1},     {+0.017198, 0, 0, 0, 2, 1},
    {+0.009267, 0, 2, 0, 1, -1},    {+0.008823, 0, 0, 0, 2, -1},
    {+0.008247, 1, 2, -1, 0, -1},   {+0.004323, 0, 2, 0, -2, -1},
    {+0.0042, 0, 2, 0, 1, 1},       {+0.003372, 1, -2, -1, 0, 1},
    {+0.002472, 1, 2, -1, -1, 1},   {+0.002222, 1, 2, -1, 0, 1},
    {+0.002072, 1, 2, -1, -1, -1},  {+0.001877, 1, 0, -1, 1, 1},
    {+0.001828, 0, 4, 0, -1, -1},   {-0.001803, 1, 0, 1, 0, 1},
    {-0.00175, 0, 0, 0, 0, 3},      {+0.00157, 1, 0, -1, 1, -1},
    {-0.001487, 0, 1, 0, 0, 1},     // 23
    {-0.001481, 1, 0, 1, 1, 1},     {+0.001417, 1, 0, -1, -1, 1},
    {+0.00135, 1, 0, -1, 0, 1},     {+0.00133, 0, -1, 0, 0, 1},
    {+0.001106, 0, 0, 0, 3, 1},     {+0.00102, 0, 4, 0, 0, -1},
    {+0.000833, 0, 4, 0, -1, 1},    {+0.000781, 0, 0, 0, 1, -3},
    {+0.00067, 0, 4, 0, -2, 1},     {+0.000606, 0, 2, 0, 0, -3},
    {+0.000597, 0, 2, 0, 2, -1},    {+0.000492, 1, 2, -1, 1, -1},
    {+0.00045, 0, -2, 0, 2, -1},    {+0.000439, 0, 0, 0, 3, -1},
    {+0.000423, 0, 2, 0, 2, 1},     {+0.000422, 0, 2, 0, -3, -1},
    {-0.000367, 1, 2, 1, -1, 1},    {-0.000353, 1, 2, 1, 0, 1},
    {+0.000331, 0, 4, 0, 0, 1},     {+0.000317, 1, 2, -1, 1, 1},
    {+0.000306, 2, 2, -2, 0, -1},   {-0.000283, 0, 0, 0, 1, 3},   // 45
};

// Horizontal parallax, cosine terms.
const MOON_TERM parallax_terms[] = {
    {+0.051818, 0, 0, 0, 1, 0},     {+0.009531, 0, 2, 0, -1, 0},
    {+0.007843, 0, 2, 0, 0, 0},     {+0.002824, 0, 0, 0, 2, 0},
    {+0.000857, 0, 2, 0, 1, 0},     {+0.000533, 1, 2, -1, 0, 0},
    {+0.000401, 1, 2, -1, -1, 0},   {+0.00032, 1, 0, -1, 1, 0},
    {-0.000271, 0, 1, 0, 0, 0},     {-0.000264, 1, 0, 1, 1, 0},
    {-0.000198, 0, 0, 0, -1, 2},    {+0.000173, 0, 0, 0, 3, 0},
    {+0.000167, 0, 4, 0, -1, 0},    {-0.000111, 1, 0, 1, 0, 0},
    {+0.000103, 0, 4, 0, -2, 0},    // 15
    {-0.000084, 0, -2, 0, 2, 0},    {-0.000083, 1, 2, 1, 0, 0},
    {+0.000079, 0, 2, 0, 2, 0},     {+0.000072, 0, 4, 0, 0, 0},
    {+0.000064, 1, 2, -1, 1, 0},    {-0.000063, 1, 2, 1, -1, 0},
    {+0.000041, 1, 1, 1, 0, 0},     {+0.000035, 1, 0, -1, 2, 0},
    {-0.000033, 0, -2, 0, 3, 0},    {-0.00003, 0, 1, 0, 1, 0},
    {-0.000029, 0, -2, 0, 0, 2},    {-0.000029, 1, 0, 1, 2, 0},
    {+0.000026, 2, 2, -2, 0, 0},    {-0.000023, 0, -2, 0, 1, 2},
    {+0.000019, 1, 4, -1, -1, 0},   // 30
};

static_assert(std::size(longitude_terms) == 50, "50 terms in longitude");
static_assert(std::size(latitude_terms) == 45, "45 terms in latitude");
static_assert(std::size(parallax_terms) == 30, "30 terms in parallax");

double frac(double x)
{
    return x - std::trunc(x);
}

// Sum of a series (degrees); arguments in radians, k_factor[p] = K^p.
template <size_t N>
double sum_series(const MOON_TERM (&terms)[N], bool use_cosine, double d, double m,
                  double mp, double f, const double k_factor[3])
{
    double sum = 0.0;
    for (const MOON_TERM &t : terms) {
        double arg = t.d * d + t.m * m + t.mp * mp + t.f * f;
        double v = use_cosine ? std::cos(arg) : std::sin(arg);
        sum += t.coefficient * k_factor[t.k_power] * v;
    }
    return sum;
}

}  // namespace

/*
 * compute_moon_position: the Moon's geocentric ecliptic coordinates.
 *
 * Given:
 *   day_number  days since JD 2415020.0 (the theory's time; UT passed)
 * Returned:
 *   longitude            radians, [0, 2pi), mean equinox of date
 *   latitude             radians
 *   horizontal_parallax  radians
 * Returned (function value): 0
 * Notes:
 *   Accuracy about 10 arc seconds in longitude, 3 in latitude and 0.2 in
 *   parallax against the full theory; with UT as its time the Moon runs
 *   some 0.5" per second of Delta T behind.
 */
int compute_moon_position(double day_number, double *longitude, double *latitude,
                          double *horizontal_parallax)
{
    double d = day_number;
    double t = d / DAYS_PER_JULIAN_CENTURY;
    double t2 = t * t;
    double lm = 270.434164 + 360.0 * frac(0.03660110147508504 * d) - (0.001133 - 0.0000019 * t) * t2;
    double m = 358.475833 + 360.0 * frac(0.0027377785240207627 * d) - (0.00015 + 0.0000033 * t) * t2;
    double mp = 296.104608 + 360.0 * frac(0.03629164569502507 * d) + (0.009192 + 0.0000144 * t) * t2;
    double dd = 350.737486 + 360.0 * frac(0.03386319219153473 * d) - (0.001436 - 0.0000019 * t) * t2;
    double f = 11.250889 + 360.0 * frac(0.036748195688121134 * d) - (0.003211 + 0.0000003 * t) * t2;
    double n = 259.183275 - 360.0 * frac(0.00014709422766069893 * d) + (0.002078 + 0.0000022 * t) * t2;
    double n2 = n + 275.05 - 2.3 * t;

    double s1 = std::sin((51.2 + 20.2 * t) * DEG_TO_RAD_FULL);
    double s2 = std::sin((346.56 + (132.87 - 0.0091731 * t) * t) * DEG_TO_RAD_FULL);
    double sn = std::sin(n * DEG_TO_RAD_FULL);
    double sn2 = std::sin(n2 * DEG_TO_RAD_FULL);
    lm += 0.000233 * s1 + 0.003964 * s2 + 0.001964 * sn;
    m -= 0.001778 * s1;
    mp += 0.000817 * s1 + 0.003964 * s2 + 0.002541 * sn;
    dd += 0.002011 * s1 + 0.003964 * s2 + 0.001964 * sn;
    f += 0.003964 * s2 - 0.024691 * sn - 0.004328 * sn2;

    double k = 1.0 - (0.002495 + 0.00000752 * t) * t;
    const double k_factor[3] = {1.0, k, k * k};
    double dr = dd * DEG_TO_RAD_FULL, mr = m * DEG_TO_RAD_FULL;
    double mpr = mp * DEG_TO_RAD_FULL, fr = f * DEG_TO_RAD_FULL;

    double lon = (lm + sum_series(longitude_terms, false, dr, mr, mpr, fr, k_factor)) * DEG_TO_RAD_FULL;
    reduce_angle(&lon, TWO_PI_FULL);
    double lat_factor = 1.0 - 0.0004664 * std::cos(n * DEG_TO_RAD_FULL) -
                        0.0000754 * std::cos(n2 * DEG_TO_RAD_FULL);
    double lat = sum_series(latitude_terms, false, dr, mr, mpr, fr, k_factor) * lat_factor *
                 DEG_TO_RAD_FULL;
    double hp = (0.950724 + sum_series(parallax_terms, true, dr, mr, mpr, fr, k_factor)) *
                DEG_TO_RAD_FULL;
    *longitude = lon;
    *latitude = lat;
    *horizontal_parallax = hp;
    return 0;
}

/*
 * compute_moon_ephemeris: the Moon of a Julian Day (the sky shown).
 *
 * Given:
 *   jd  Julian Day (UT)
 * Returned:
 *   moon_ephem  apparent right ascension and declination of the true
 *               equator and equinox of date (no precession), distance,
 *               diameter, elongation, phase, magnitude, Sun distance,
 *               apparent longitude and latitude (see MOON_EPHEM)
 *   day_number  jd - 2415020.0
 * Returned (function value): 0
 * Notes:
 *   1. Geocentric (no parallax for the observer's place); the nutation
 *      in longitude is added, the conversion uses the true obliquity.
 *   2. Against the apparent geocentric place over 1950-2050 with UT as
 *      the theory's time: within 75 arc seconds, the distance within 40 km.
 */
int compute_moon_ephemeris(double jd)
{
    day_number = jd - JD_1900;
    double lambda, beta, hp;
    compute_moon_position(day_number, &lambda, &beta, &hp);
    double deps, dpsi;
    compute_nutation(day_number, &deps, &dpsi);
    lambda += dpsi;
    reduce_angle(&lambda, TWO_PI_FULL);
    double sin_hp = std::sin(hp);
    moon_ephem.distance = 6378.14 / sin_hp;
    moon_ephem.diameter = 112410.432 * sin_hp;
    moon_ephem.beta = beta;
    moon_ephem.lambda = lambda;
    double ra, dec;
    ecliptic_to_equatorial(day_number, beta, lambda, &ra, &dec);
    moon_ephem.ra = ra * RAD_TO_HOURS_FULL;
    moon_ephem.dec = dec * RAD_TO_DEG_FULL;
    double sun_lon, sun_r;
    compute_sun_ecliptic(day_number, &sun_lon, &sun_r);
    reduce_angle(&sun_lon, TWO_PI_FULL);
    double e;
    compute_signed_elongation(lambda, beta, sun_lon, &e);
    double r = moon_ephem.distance * KM_TO_AU;
    moon_ephem.sun_distance = std::sqrt(r * r + sun_r * sun_r - 2.0 * r * sun_r * std::cos(e));
    moon_ephem.magnitude =
        2.5 * (std::log10(PI_VALUE) - std::log10((1.000001 - std::cos(e)) * 1.5707963267948966)) -
        12.7;
    moon_ephem.elongation = e * RAD_TO_DEG_FULL;
    moon_ephem.phase = std::fabs(e) * RAD_TO_PHASE_PERCENT;
    return 0;
}
