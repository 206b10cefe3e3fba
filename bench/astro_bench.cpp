// Cost of the astronomical routines per call: the Earth once per pass,
// then per object its heliocentric position, geocentric right ascension
// and declination and the precession to J2000 (what the position pass
// does for each of up to 3064 objects), and the chart's Sun and Moon.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/moon.h"
#include "astro/orbit.h"
#include "astro/precession.h"
#include "astro/sun_chart.h"
#include "astro/units.h"
#include "state/run_state.h"

namespace {

// Elements of a main-belt object (radians, J2000).
const double OBJ_N = 0.2141, OBJ_A = 2.7675, OBJ_E = 0.0785;
const double OBJ_I = 10.59 / RAD_TO_DEG, OBJ_NODE = 80.33 / RAD_TO_DEG, OBJ_W = 73.6 / RAD_TO_DEG;
const double OBJ_TP = 2452000.5;

struct EARTH {
    double x, y, z, r, obliquity, e, elongation;
};

void earth_at(double jd, EARTH *p)
{
    compute_earth_position(jd, &p->x, &p->y, &p->z, &p->r, &p->obliquity, &p->e, &p->elongation);
}

// One object after the Earth: heliocentric, geocentric RA/Dec, precession.
double object_place(double jd, const EARTH &earth)
{
    double x, y, z, r;
    compute_planet_heliocentric(jd, &x, &y, &z, &r, OBJ_N, OBJ_A, OBJ_I, OBJ_NODE, OBJ_W, OBJ_TP,
                                earth.obliquity, OBJ_E);
    double dx = x - earth.x, dy = y - earth.y, dz = z - earth.z;
    if (dx == 0.0) dx = 1e-5;
    double ra = std::atan(dy / dx);
    if (dx < 0.0) ra += 180.0 / RAD_TO_DEG;
    if (ra < 0.0) ra += 360.0 / RAD_TO_DEG;
    double dec = std::atan(dz * std::cos(ra) / dx);
    double ra_hours = ra * RAD_TO_DEG * DEG_TO_HOURS;
    precess_to_j2000(jd, &ra_hours, &dec, &ra);
    return ra_hours + dec;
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
    chart_jd = 2460000.5;
    for (auto _ : state) {
        compute_moon_ephemeris();
        benchmark::DoNotOptimize(moon_ephem);
        chart_jd += 0.001;   // a new day number each time: no cache hit
    }
}
BENCHMARK(BM_MoonEphemeris);

}  // namespace
