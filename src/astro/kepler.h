// Kepler's equation.
#ifndef KORVELIN_ASTRO_KEPLER_H
#define KORVELIN_ASTRO_KEPLER_H

// Elliptic and hyperbolic solution (radians): true anomaly and eccentric
// (hyperbolic for e >= 1) anomaly.  Returns 0, or 1 when the hyperbolic
// iteration stopped at its step cap (results are then the best found).
int solve_kepler(double mean_anomaly, double e, double *true_anomaly,
                 double *eccentric_anomaly);

// Eccentric anomaly (radians) of the orbit engine for 0 <= e < 1: the
// root of E - e sin E = M to about 1e-15 rad for any e below 1, taking M
// as given (no reduction).  A NaN input gives NaN.
double solve_kepler_elliptic(double mean_anomaly, double e);

// The same, with sin E and cos E (NaN where E is NaN).
double solve_kepler_elliptic_sincos(double mean_anomaly, double e, double *sin_e, double *cos_e);

#endif
