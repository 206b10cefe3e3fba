// Cost of the astronomical routines per call: the Earth once per pass,
// then per object its heliocentric position, geocentric right ascension,
// declination and distance and the precession to J2000 (what the position pass
// does for each of up to 3064 objects), and the chart's Sun and Moon.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/moon.h"
#include "astro/orbit.h"
#include "astro/precession.h"
#include "astro/sun_chart.h"
#include "astro/units.h"

namespace {

// Elements of a main-belt object (radians, J2000).
const double OBJ_N = 0.2141, OBJ_A = 2.7675, OBJ_E = 0.0785;
const double OBJ_I = 10.59 / RAD_TO_DEG, OBJ_NODE = 80.33 / RAD_TO_DEG, OBJ_W = 73.6 / RAD_TO_DEG;
const double OBJ_TP = 2452000.5;

// The Earth and what the pass shares with it (the obliquity's cosine
// and sine), as the position pass computes them once.
struct EARTH {
    double x, y, z, r, obliquity, e, elongation, cos_obliquity, sin_obliquity;
};

void earth_at(double jd, EARTH *p)
{
    compute_earth_position(jd, &p->x, &p->y, &p->z, &p->r, &p->obliquity, &p->e, &p->elongation);
    p->cos_obliquity = std::cos(p->obliquity);
    p->sin_obliquity = std::sin(p->obliquity);
}

// One object after the Earth, as the position pass computes each place:
// the orbit's orientation of date, the heliocentric position, the
// geocentric vector and distance, RA/Dec and the precession to J2000.
double object_place(double jd, const EARTH &earth)
{
    ORBIT_ORIENTATION o;
    orbit_orientation(jd, OBJ_I, OBJ_NODE, OBJ_W, earth.cos_obliquity, earth.sin_obliquity, &o);
    double x, y, z, r;
    orbit_position(jd, o, OBJ_N, OBJ_A, OBJ_TP, OBJ_E, &x, &y, &z, &r);
    double dx = x - earth.x, dy = y - earth.y, dz = z - earth.z;
    double delta = std::sqrt(dx * dx + dy * dy + dz * dz);
    double ra_hours, dec;
    geocentric_place_j2000(jd, dx, dy, dz, &ra_hours, &dec);
    return ra_hours + dec + delta;
}

void BM_EarthPosition(benchmark::State &state)
{
    double jd = 2460000.5;
    EARTH p;
    for (auto _ : state) {
        earth_at(jd, &p);
        benchmark::DoNotOptimize(p);
        jd += 0.001;
    }
}
BENCHMARK(BM_EarthPosition);

void BM_ObjectPosition(benchmark::State &state)
{
    double jd = 2460000.5;
    EARTH earth;
    earth_at(jd, &earth);
    for (auto _ : state) {
        benchmark::DoNotOptimize(object_place(jd, earth));
        jd += 0.001;
    }
}
BENCHMARK(BM_ObjectPosition);

// The Earth once, then one object: the cost of one pass with one object.
void BM_EarthThenObjectPosition(benchmark::State &state)
{
    double jd = 2460000.5;
    for (auto _ : state) {
        EARTH earth;
        earth_at(jd, &earth);
        benchmark::DoNotOptimize(object_place(jd, earth));
        jd += 0.001;
    }
}
BENCHMARK(BM_EarthThenObjectPosition);

// A full position pass: the Earth once and 3064 objects.
void BM_PositionPass3064(benchmark::State &state)
{
    double jd = 2460000.5;
    for (auto _ : state) {
        EARTH earth;
        earth_at(jd, &earth);
        double sum = 0.0;
        for (int i = 0; i < 3064; ++i) sum += object_place(jd + i * 1e-7, earth);
        benchmark::DoNotOptimize(sum);
        jd += 0.001;
    }
}
BENCHMARK(BM_PositionPass3064);

void BM_ChartSun(benchmark::State &state)
{
    double jd = 2460000.5;
    for (auto _ : state) {
        double ra, dec, eot, nl, no, to;
        compute_sun_equatorial(jd, &ra, &dec, &eot, &nl, &no, &to);
        benchmark::DoNotOptimize(ra + dec);
        jd += 0.001;
    }
}
BENCHMARK(BM_ChartSun);

void BM_MoonEphemeris(benchmark::State &state)
{
    double jd = 2460000.5;
    for (auto _ : state) {
        compute_moon_ephemeris(jd);
        benchmark::DoNotOptimize(moon_ephem);
        jd += 0.001;   // a new day number each time: no cache hit
    }
}
BENCHMARK(BM_MoonEphemeris);

}  // namespace
