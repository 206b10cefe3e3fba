/*
 * Carries one minor planet's elements to another date: they become a position and velocity, these
 * are integrated, and the end state becomes elements again. build_planet_table has to run first,
 * over a span holding both dates; after that the table is only read, so several threads can share
 * one. carry_elements drives the rest, and each evaluation of the forces asks all_planet_positions
 * for the eight planets at that moment. The closest planet distance is gathered on the side
 * through a pointer while the forces are computed, and it can reject a body whose integration
 * passed the accuracy check.
 */
#include "element_integration.h"

#include <erfa.h>

#include <array>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <cstring>

#include "astro/kepler.h"

namespace {

namespace odeint = boost::numeric::odeint;

typedef std::array<double, 6> STATE;   // x y z (AU), vx vy vz (AU/day)

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = 180.0 / PI;
constexpr double ARCSEC = 180.0 * 3600.0 / PI;   // radians to arc seconds
constexpr double GAUSS_K = 0.01720209895;
// state_from_elements takes its mean motion from GAUSS_K and carry_elements hands GM_SUN to
// record_from_state, so both ends must rest on the same constant; otherwise a body carried over no
// time at all would come back with a different orbit.
constexpr double GM_SUN = GAUSS_K * GAUSS_K;     // AU^3/day^2
constexpr int PLANETS = 8;
constexpr int ROW = PLANETS * 3;
constexpr int EARTH = 2;

// Sun-to-planet mass ratios (IAU 2009 system, DE430); the Earth's is the
// Earth and Moon together.
const double MASS_RATIOS[PLANETS] = {6023657.33, 408523.719, 328900.5596, 3098703.59,
                                     1047.348644, 3497.9018,  22902.944,   19412.24};

// Equatorial J2000 to ecliptic J2000 (obliquity 84381.448").
void to_ecliptic(const double eq[3], double *ecl)
{
    const double eps = 84381.448 / ARCSEC;
    const double ce = std::cos(eps), se = std::sin(eps);
    ecl[0] = eq[0];
    ecl[1] = eq[1] * ce + eq[2] * se;
    ecl[2] = -eq[1] * se + eq[2] * ce;
}

// The equations of motion, with the closest planet distance seen kept in
// *closest (as distance over CLOSE_APPROACH_AU, the smallest of all).
struct HELIOCENTRIC_SYSTEM {
    const PLANET_TABLE *table;
    // A plain distance in AU. It lives outside the struct because operator() is const and the
    // system may be copied on its way through odeint; all copies then lower the same minimum.
    double *closest;

    void operator()(const STATE &s, STATE &d, double t) const
    {
        const double r2 = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
        const double r3 = r2 * std::sqrt(r2);
        double a[3] = {-GM_SUN * s[0] / r3, -GM_SUN * s[1] / r3, -GM_SUN * s[2] / r3};
        double planets[PLANETS][3];
        all_planet_positions(*table, t, planets);
        for (int k = 0; k < PLANETS; ++k) {
            const double *p = planets[k];
            const double gm = GM_SUN / MASS_RATIOS[k];
            const double dx = p[0] - s[0], dy = p[1] - s[1], dz = p[2] - s[2];
            const double d2 = dx * dx + dy * dy + dz * dz;
            const double d1 = std::sqrt(d2);
            // The stages of rejected trial steps and of the halved run count too, so the minimum
            // is taken at more moments than the accepted step ends.
            if (d1 < *closest)
                *closest = d1;
            const double d3 = d2 * d1;
            const double p2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
            const double p3 = p2 * std::sqrt(p2);
            a[0] += gm * (dx / d3 - p[0] / p3);
            a[1] += gm * (dy / d3 - p[1] / p3);
            a[2] += gm * (dz / d3 - p[2] / p3);
        }
        d[0] = s[3];
        d[1] = s[4];
        d[2] = s[5];
        d[3] = a[0];
        d[4] = a[1];
        d[5] = a[2];
    }
};

// One controlled run from t0 to t1 with the given tolerance; the accepted
// step ends go into *times (t0 first).
void controlled_run(const HELIOCENTRIC_SYSTEM &system, STATE *s, double t0, double t1,
                    double tolerance, std::vector<double> *times)
{
    auto stepper = odeint::make_controlled(tolerance, tolerance,
                                           odeint::runge_kutta_dopri5<STATE>());
    times->clear();
    // The sign of the first step sets the direction, so an epoch later than the target is
    // integrated backwards. With t0 equal to t1 no step is made and *times holds t0 alone.
    const double first_step = t1 > t0 ? 0.5 : -0.5;
    odeint::integrate_adaptive(stepper, system, *s, t0, t1, first_step,
                               [times](const STATE &, double t) { times->push_back(t); });
}

// The same run again, each of its steps taken as two halves.
void halved_run(const HELIOCENTRIC_SYSTEM &system, STATE *s, const std::vector<double> &times)
{
    // Dormand-Prince reuses the derivative from the end of one step at the start of the next, so
    // one stepper must go through joined steps in order, and a new run needs a new stepper.
    odeint::runge_kutta_dopri5<STATE> stepper;
    for (size_t i = 1; i < times.size(); ++i) {
        const double h = 0.5 * (times[i] - times[i - 1]);
        stepper.do_step(system, *s, times[i - 1], h);
        // The second half is measured to times[i] itself, so rounding in h does not shift the
        // point where the next step begins.
        stepper.do_step(system, *s, times[i - 1] + h, times[i] - (times[i - 1] + h));
    }
}

}  // namespace

int build_planet_table(double first_jd, double last_jd, PLANET_TABLE *table)
{
    table->first_jd = std::floor(first_jd) - 3.0;
    // The last row falls on ceil(last_jd) + 3. For 2459800.5 to 2461400.5 the table starts at
    // 2459797 and has 2461401 - 2459797 + 4 = 1608 rows, ending at 2461404. The margins give the
    // six-day window real rows at both ends of the span.
    table->days = (int)(std::ceil(last_jd) - table->first_jd) + 4;
    table->rows.assign((size_t)table->days * ROW, 0.0);
    for (int day = 0; day < table->days; ++day) {
        const double jd = table->first_jd + day;
        double *row = &table->rows[(size_t)day * ROW];
        for (int k = 0; k < PLANETS; ++k) {
            double pv[2][3];
            // Body 3 of eraPlan94 is the Earth-Moon barycentre, so the Earth itself comes from
            // eraEpv00, whose first result is heliocentric. Positive return codes are warnings,
            // and their rows are kept.
            if (k == EARTH) {
                double pvb[2][3];
                if (eraEpv00(jd, 0.0, pv, pvb) < 0)
                    return -1;
            } else if (eraPlan94(jd, 0.0, k + 1, pv) < 0) {
                return -1;
            }
            to_ecliptic(pv[0], row + 3 * k);
        }
    }
    return 0;
}

void all_planet_positions(const PLANET_TABLE &table, double jd, double out[][3])
{
    // Six days around jd, two before the day it falls in and three after;
    // the weights from prefix and suffix products of the distances, over
    // the constant denominators prod (i - j), j != i.
    static const double INVERSE_DENOMINATORS[6] = {-1.0 / 120.0, 1.0 / 24.0, -1.0 / 12.0,
                                                   1.0 / 12.0,   -1.0 / 24.0, 1.0 / 120.0};
    const double x = jd - table.first_jd;
    // For x = 10.3 the window is rows 8 to 13 and d runs 2.3, 1.3, 0.3, -0.7, -1.7, -2.7.
    int first = (int)std::floor(x) - 2;
    // Inside the span the table was built for, neither limit changes first. Beyond it they keep
    // the window within the rows, and the polynomial extrapolates.
    if (first < 0)
        first = 0;
    if (first > table.days - 6)
        first = table.days - 6;
    double d[6], before[7], after[7], weights[6];
    for (int j = 0; j < 6; ++j)
        d[j] = x - (first + j);
    before[0] = after[6] = 1.0;
    for (int j = 0; j < 6; ++j)
        before[j + 1] = before[j] * d[j];
    for (int j = 5; j >= 0; --j)
        after[j] = after[j + 1] * d[j];
    // The product leaves out d[i] without dividing by it, so a date exactly on a row gives no 0/0:
    // that row's weight is 1 and the others are 0.
    for (int i = 0; i < 6; ++i)
        weights[i] = before[i] * after[i + 1] * INVERSE_DENOMINATORS[i];
    const double *rows = &table.rows[(size_t)first * ROW];
    for (int k = 0; k < PLANETS; ++k) {
        double sum[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < 6; ++i) {
            const double *p = rows + (size_t)i * ROW + 3 * k;
            sum[0] += weights[i] * p[0];
            sum[1] += weights[i] * p[1];
            sum[2] += weights[i] * p[2];
        }
        out[k][0] = sum[0];
        out[k][1] = sum[1];
        out[k][2] = sum[2];
    }
}

void planet_position(const PLANET_TABLE &table, int k, double jd, double out[3])
{
    double all[PLANETS][3];
    all_planet_positions(table, jd, all);
    out[0] = all[k][0];
    out[1] = all[k][1];
    out[2] = all[k][2];
}

void state_from_elements(const SOURCE_ELEMENTS &el, double position[3], double velocity[3])
{
    const double e = el.e, a = el.a;
    // Brought into -pi to pi for the solver: 350 degrees become -10.
    const double m = std::remainder(el.mean_anomaly / DEG, 2.0 * PI);
    const double ea = solve_kepler_elliptic(m, e);
    const double n = GAUSS_K / (a * std::sqrt(a));   // radians a day
    const double ce = std::cos(ea), se = std::sin(ea);
    const double b = a * std::sqrt(1.0 - e * e);
    // In the orbit's plane, x towards the perihelion.
    const double px = a * (ce - e), py = b * se;
    // Rate of the eccentric anomaly, from Kepler's equation M = E - e sin E differentiated by
    // time. It needs e below 1, as b does.
    const double edot = n / (1.0 - e * ce);
    const double vx = -a * se * edot, vy = b * ce * edot;
    const double w = el.arg_perihelion / DEG, node = el.node / DEG, inc = el.inclination / DEG;
    const double cw = std::cos(w), sw = std::sin(w), cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(inc), si = std::sin(inc);
    // Unit vectors in ecliptic axes: p towards the perihelion, q 90 degrees ahead of it in the
    // direction of motion. With zero inclination p is (cos(w + node), sin(w + node), 0).
    const double p[3] = {cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
    const double q[3] = {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
    for (int i = 0; i < 3; ++i) {
        position[i] = px * p[i] + py * q[i];
        velocity[i] = vx * p[i] + vy * q[i];
    }
}

CARRY_REPORT carry_elements(const PLANET_TABLE &table, const SOURCE_ELEMENTS &el,
                            double epoch_jd, PLANET *record)
{
    CARRY_REPORT report = {CARRIED, 0.0, 0};
    double r0[3], v0[3];
    state_from_elements(el, r0, v0);
    const STATE start = {r0[0], r0[1], r0[2], v0[0], v0[1], v0[2]};

    double closest = 1e9;
    const HELIOCENTRIC_SYSTEM system = {&table, &closest};
    std::vector<double> times;
    STATE end = start;
    bool passed = false;
    for (double tolerance = 1e-11; tolerance >= 1e-15 && !passed; tolerance *= 0.01) {
        // Each pass begins again at the source epoch, with a tolerance 100 times smaller than the
        // last.
        end = start;
        controlled_run(system, &end, el.epoch_jd, epoch_jd, tolerance, &times);
        STATE check = start;
        halved_run(system, &check, times);
        double earth[3];
        planet_position(table, EARTH, epoch_jd, earth);
        const double gx = end[0] - earth[0], gy = end[1] - earth[1], gz = end[2] - earth[2];
        const double dx = check[0] - end[0], dy = check[1] - end[1], dz = check[2] - end[2];
        // The difference as an angle: 1e-8 AU at 2 AU from the Earth is about 0.001 arc seconds. A
        // NaN fails the comparison below and so never passes.
        report.check_arcsec = std::sqrt(dx * dx + dy * dy + dz * dz) /
                              std::sqrt(gx * gx + gy * gy + gz * gz) * ARCSEC;
        report.steps = (int)times.size() - 1;
        passed = report.check_arcsec <= STEP_CHECK_ARCSEC;
        // A close approach ends the work at once, even for a run that met the check, as a tighter
        // tolerance would not change what the body met on its way.
        if (closest < CLOSE_APPROACH_AU) {
            report.result = CLOSE_APPROACH;
            return report;
        }
    }
    if (!passed) {
        report.result = STEP_CHECK_FAILED;
        return report;
    }
    // The new elements go into a copy, so a failure of record_from_state leaves *record untouched.
    PLANET carried = *record;
    const double r[3] = {end[0], end[1], end[2]}, v[3] = {end[3], end[4], end[5]};
    if (record_from_state(r, v, GM_SUN, epoch_jd, &carried) != 0) {
        report.result = OPEN_AT_EPOCH;
        return report;
    }
    carried.slope_g = record->slope_g;
    *record = carried;
    return report;
}
