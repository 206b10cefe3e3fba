// Kepler's equation, elliptic and hyperbolic.
//
// Reference: J. Meeus, Astronomical Algorithms (1991), ch. 29 and 34;
// P. Duffett-Smith, Practical Astronomy with your Calculator (1988), sec. 47.
#include "astro/kepler.h"

#include <cmath>

#include "astro/units.h"

namespace {

// Tolerance of solve_kepler on the equation's residual (radians), and a
// cap on its Newton steps: from M in [-pi, pi] Newton's method reaches the
// tolerance within a few steps for the eccentricities the Sun theory uses;
// for e near 1 it can cycle, and the cap hands over to the bracketed
// solver.
constexpr double KEPLER_TOLERANCE = 0.000001;
constexpr int KEPLER_MAX_STEPS = 50;
constexpr int HYPERBOLIC_MAX_STEPS = 500;

// Steps of the safeguarded solver of solve_kepler_elliptic.
constexpr int ELLIPTIC_MAX_STEPS = 100;

}  // namespace

/*
 * solve_kepler: true and eccentric anomaly from the mean anomaly.
 *
 * Given:
 *   mean_anomaly  radians, any value; reduced to [-pi, pi] first
 *   e             eccentricity, >= 0
 * Returned:
 *   true_anomaly       radians
 *   eccentric_anomaly  radians (e < 1), or the hyperbolic anomaly F (e >= 1)
 * Returned (function value):
 *   0; 1 when the hyperbolic iteration reached its step cap (the last
 *   values are returned).
 * Notes:
 *   1. Elliptic: Newton's method from E = M until |E - e sin E - M| is
 *      below 1e-6 rad; should it not get there in 50 steps (it can cycle
 *      for e of 0.99 and more) the bracketed solve_kepler_elliptic gives
 *      the root.  Hyperbolic: Newton on e sinh F - F = M until the step
 *      is at most 1e-6, started right of the root (on the side where the
 *      steps cannot overshoot) rather than at F = M.
 *   2. Mean anomalies not a number give not a number (the loops end at
 *      once).
 */
int solve_kepler(double mean_anomaly, double e, double *true_anomaly,
                 double *eccentric_anomaly)
{
    double m = mean_anomaly - TWO_PI_FULL * std::trunc(mean_anomaly / TWO_PI_FULL);
    if (m > PI_VALUE) m -= TWO_PI_FULL;
    if (m < -PI_VALUE) m += TWO_PI_FULL;
    int status = 0;
    if (e < 1.0) {
        double ea = m;
        double f = ea - e * std::sin(ea) - m;
        int steps = 0;
        while (std::fabs(f) >= KEPLER_TOLERANCE) {
            if (++steps > KEPLER_MAX_STEPS) {
                // Plain Newton steps from E = M can cycle for e near 1
                // (from e = 0.99 on, for some M): take the bracketed
                // solution instead, which is the same root.
                ea = solve_kepler_elliptic(m, e);
                break;
            }
            ea = ea - f / (1.0 - e * std::cos(ea));
            f = ea - e * std::sin(ea) - m;
        }
        *eccentric_anomaly = ea;
        *true_anomaly = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(ea / 2.0));
    } else {
        // e sinh F - F - M is odd, increasing and convex for F > 0: solve
        // for |M| by Newton steps from a point right of the root, which
        // then approach it from that side without overshooting (plain
        // steps from F = M can run far out along the sinh, and at e = 1
        // near M = 0 take hundreds of steps).
        double am = std::fabs(m);
        double fa = 0.0;
        if (am > 0.0) {
            double hi = 1.0;
            while (e * std::sinh(hi) - hi - am < 0.0 && hi < 64.0) hi *= 2.0;
            fa = hi;
            int steps = 0;
            for (;;) {
                double slope = e * std::cosh(fa) - 1.0;
                if (!(slope > 0.0)) break;
                double step = (am - e * std::sinh(fa) + fa) / slope;
                fa += step;
                if (!(std::fabs(step) > KEPLER_TOLERANCE)) break;
                if (++steps > HYPERBOLIC_MAX_STEPS) {
                    status = 1;
                    break;
                }
            }
        }
        if (m < 0.0) fa = -fa;
        *eccentric_anomaly = fa;
        // At F = 0 (M = 0) the true anomaly is 0, also for e = 1 where the
        // factor is infinite.
        *true_anomaly = fa == 0.0 ? 0.0
                                  : 2.0 * std::atan(std::sqrt((e + 1.0) / (e - 1.0)) *
                                                    std::tanh(fa / 2.0));
    }
    return status;
}

/*
 * solve_kepler_elliptic: eccentric anomaly of the orbit engine.
 *
 * Given:
 *   mean_anomaly  radians, any value (not reduced by the caller)
 *   e             eccentricity, 0 <= e < 1
 * Returned (function value):
 *   E with E - e sin E = M, to about 1e-15 rad; E - M is the same for M
 *   and M + 2 pi k.
 * Notes:
 *   1. Eleven Newton steps from E = M diverge for e above about 0.975.
 *      This solves the equation for M reduced to [-pi, pi] by Newton steps
 *      kept inside the bracket [M - e, M + e] (which holds the root),
 *      falling back to bisection whenever a step would leave it, so it
 *      converges for every e below 1 and gives the same root wherever the
 *      eleven steps converge.
 *   2. A NaN in gives NaN; e outside [0, 1) gives NaN.
 */
namespace {

// The solver of solve_kepler_elliptic; also gives sin E and cos E.  The
// last step evaluates them at the previous iterate, which the returned E
// differs from by no more than the convergence test allows (1e-15 of
// it): they are taken again only where the step was larger (the step cap
// or a bisection ended the loop).
double kepler_elliptic(double mean_anomaly, double e, double *sin_out, double *cos_out)
{
    if (!(e >= 0.0 && e < 1.0) || !std::isfinite(mean_anomaly)) {
        *sin_out = *cos_out = NAN;
        return NAN;
    }
    double turns = std::nearbyint(mean_anomaly / TWO_PI_FULL);
    double m = mean_anomaly - turns * TWO_PI_FULL;   // [-pi, pi]
    double lo = m - e;
    double hi = m + e;
    // Near M = 0 with e close to 1 the root is far from M: start at the
    // cubic approximation's side of the bracket, else at M + e sin M.
    double ea = e > 0.8 ? (m >= 0.0 ? PI_VALUE : -PI_VALUE) : m + e * std::sin(m);
    if (ea < lo) ea = lo;
    if (ea > hi) ea = hi;
    double at = NAN, s = NAN, c = NAN;   // the iterate s and c belong to
    for (int i = 0; i < ELLIPTIC_MAX_STEPS; ++i) {
        s = std::sin(ea);
        c = std::cos(ea);
        at = ea;
        double f = ea - e * s - m;
        if (f == 0.0) break;
        if (f > 0.0)
            hi = ea;
        else
            lo = ea;
        double next = ea - f / (1.0 - e * c);
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::fabs(next - ea) <= 1e-15 * (1.0 + std::fabs(ea))) {
            ea = next;
            break;
        }
        ea = next;
    }
    if (!(std::fabs(ea - at) <= 1e-15 * (1.0 + std::fabs(ea)))) {
        s = std::sin(ea);
        c = std::cos(ea);
    }
    *sin_out = s;
    *cos_out = c;
    return ea + turns * TWO_PI_FULL;
}

}  // namespace

double solve_kepler_elliptic(double mean_anomaly, double e)
{
    double s, c;
    return kepler_elliptic(mean_anomaly, e, &s, &c);
}

double solve_kepler_elliptic_sincos(double mean_anomaly, double e, double *sin_e, double *cos_e)
{
    return kepler_elliptic(mean_anomaly, e, sin_e, cos_e);
}
