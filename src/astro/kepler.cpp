// Kepler's equation, elliptic and hyperbolic.
//
// Reference: J. Meeus, Astronomical Algorithms (1991), ch. 29 and 34;
// P. Duffett-Smith, Practical Astronomy with your Calculator (1988), sec. 47.
#include "astro/kepler.h"

#include <cmath>

#include "astro/units.h"

namespace {

// Tolerance of solve_kepler on the equation's residual (radians), and a
// cap on its steps: from M in [-pi, pi] Newton's method reaches the
// tolerance within a few steps for the eccentricities the Sun theory uses
// and within about 30 for e just below 1; the cap is never reached by a
// solvable case.
constexpr double KEPLER_TOLERANCE = 0.000001;
constexpr int KEPLER_MAX_STEPS = 200;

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
 *   0, or 1 when the step cap was reached (the last values are returned;
 *   no solvable case reaches it).
 * Notes:
 *   1. Elliptic: Newton's method from E = M until |E - e sin E - M| is
 *      below 1e-6 rad.  Hyperbolic: Newton on e sinh F - F = M from F = M
 *      until the step is at most 1e-6.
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
                status = 1;
                break;
            }
            ea = ea - f / (1.0 - e * std::cos(ea));
            f = ea - e * std::sin(ea) - m;
        }
        *eccentric_anomaly = ea;
        *true_anomaly = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(ea / 2.0));
    } else {
        // For large |M| and e near 1 the first steps overshoot far along
        // the sinh; start from the asinh of M / e, which is close to the
        // root, when that is the better start.
        double fa = m;
        if (std::fabs(m) > 1.0) fa = std::asinh(m / e);
        int steps = 0;
        for (;;) {
            double slope = e * std::cosh(fa) - 1.0;
            if (slope == 0.0) break;   // e = 1 at F = 0: the root itself
            double step = (m - e * std::sinh(fa) + fa) / slope;
            fa += step;
            if (!(std::fabs(step) > KEPLER_TOLERANCE)) break;
            if (++steps > KEPLER_MAX_STEPS) {
                status = 1;
                break;
            }
        }
        *eccentric_anomaly = fa;
        *true_anomaly = 2.0 * std::atan(std::sqrt((e + 1.0) / (e - 1.0)) * std::tanh(fa / 2.0));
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
double solve_kepler_elliptic(double mean_anomaly, double e)
{
    if (!(e >= 0.0 && e < 1.0) || !std::isfinite(mean_anomaly)) return NAN;
    double turns = std::nearbyint(mean_anomaly / TWO_PI_FULL);
    double m = mean_anomaly - turns * TWO_PI_FULL;   // [-pi, pi]
    double lo = m - e;
    double hi = m + e;
    // Near M = 0 with e close to 1 the root is far from M: start at the
    // cubic approximation's side of the bracket, else at M + e sin M.
    double ea = e > 0.8 ? (m >= 0.0 ? PI_VALUE : -PI_VALUE) : m + e * std::sin(m);
    if (ea < lo) ea = lo;
    if (ea > hi) ea = hi;
    for (int i = 0; i < ELLIPTIC_MAX_STEPS; ++i) {
        double f = ea - e * std::sin(ea) - m;
        if (f == 0.0) break;
        if (f > 0.0)
            hi = ea;
        else
            lo = ea;
        double next = ea - f / (1.0 - e * std::cos(ea));
        if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
        if (std::fabs(next - ea) <= 1e-15 * (1.0 + std::fabs(ea))) {
            ea = next;
            break;
        }
        ea = next;
    }
    return ea + turns * TWO_PI_FULL;
}
