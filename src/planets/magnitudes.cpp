// Minor-planet magnitudes in the H, G system.
#include "planets/magnitudes.h"

#include <cmath>

namespace {

const double STANDARD_SLOPE = 0.15;

// The two basis phase functions of the system.
const double A1 = 3.33, B1 = 0.63;
const double A2 = 1.87, B2 = 1.22;

bool positive_distance(double d)
{
    return std::isfinite(d) && d > 0.0;
}

}  // namespace

double usable_slope(double g)
{
    return std::isfinite(g) && g >= 0.0 && g <= 1.0 ? g : STANDARD_SLOPE;
}

double phase_angle(double r, double delta, double sun_earth)
{
    if (!positive_distance(r) || !positive_distance(delta) || !positive_distance(sun_earth))
        return NAN;
    // Law of cosines at the object: r = 2, delta = 1, sun_earth = 1 gives (4 + 1 - 1) / 4 = 1, an
    // angle of 0.
    double c = (r * r + delta * delta - sun_earth * sun_earth) / (2.0 * r * delta);
    // Rounding can carry c just past 1 or -1, where acos would return NaN.
    if (c > 1.0)
        c = 1.0;
    if (c < -1.0)
        c = -1.0;
    return std::acos(c);
}

double phase_term(double alpha, double g)
{
    const double slope = usable_slope(g);
    const double t = std::tan(0.5 * alpha);   // +inf (or huge) at alpha = pi
    // At alpha = 0, t is 0 and both functions are 1, so the sum is 1 and the term 0 for any slope.
    const double phi1 = std::exp(-A1 * std::pow(t, B1));
    const double phi2 = std::exp(-A2 * std::pow(t, B2));
    const double sum = (1.0 - slope) * phi1 + slope * phi2;
    // Near pi both functions can underflow to 0, which is infinitely faint; NaN is kept apart
    // because compute_planet_position treats only NaN as no place.
    if (!(sum > 0.0))
        return std::isnan(sum) ? NAN : INFINITY;
    return -2.5 * std::log10(sum);
}

double all_objects_magnitude(double h, double g, double r, double delta, double sun_earth)
{
    return h + 5.0 * std::log10(r * delta) + phase_term(phase_angle(r, delta, sun_earth), g);
}

double one_object_magnitude(double h, double g, double k, double r, double delta,
                            double sun_earth)
{
    // 2.17147 is 5 / ln 10, which turns natural logarithms into the 5 log10 form.
    return h + 2.17147 * (std::log(delta) + k * std::log(r)) +
           phase_term(phase_angle(r, delta, sun_earth), g);
}
