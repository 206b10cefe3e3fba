// Magnitudes of minor planets in the H, G system: the phase angle from the
// three distances of the Sun, the Earth and the object, the phase term of
// the slope parameter G, and the two brackets the position code uses.
//
// Reference: E. Bowell et al., "Application of photometric models to
// asteroids", in Asteroids II (Univ. of Arizona Press, 1989), p. 549; the
// IAU Commission 20 system of 1985.
#ifndef KORVELIN_PLANETS_MAGNITUDES_H
#define KORVELIN_PLANETS_MAGNITUDES_H

// The slope parameter used for a record's slope_g: g itself when it is a
// finite number within 0..1, else the standard 0.15.
double usable_slope(double g);

// The phase angle Sun-object-Earth, radians 0..pi, from the object's Sun
// distance r, its Earth distance delta and the Sun-Earth distance R (AU,
// any consistent unit): acos of the signed cosine
// (r^2 + delta^2 - R^2) / (2 r delta) clamped to -1..1.  NaN when a
// distance is not a finite positive number.
double phase_angle(double r, double delta, double sun_earth);

// The phase term of the H, G system, magnitudes to add to the bracket:
// -2.5 log10((1 - G) Phi1 + G Phi2), Phi_i = exp(-A_i tan(alpha / 2)^B_i)
// with A1 3.33, B1 0.63, A2 1.87, B2 1.22.  alpha: phase angle, radians
// 0..pi; G through usable_slope.  0 at opposition, +infinity at pi.
double phase_term(double alpha, double g);

// The magnitude of the computation of all objects: H + 5 log10(r delta)
// plus the phase term.  h: absolute magnitude; g: the record's slope;
// distances as phase_angle.
double all_objects_magnitude(double h, double g, double r, double delta, double sun_earth);

// The magnitude of the one-object computation: H + 2.17147 (ln delta +
// k ln r) plus the phase term (k: the record's exponent on the Sun
// distance; with k = 1 the bracket is that of all_objects_magnitude).
double one_object_magnitude(double h, double g, double k, double r, double delta,
                            double sun_earth);

#endif
