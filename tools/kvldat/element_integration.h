// Minor-planet elements brought from their own epochs to one epoch by a
// numerical integration under the Sun and the eight planets, for the
// database converter.
//
// The equations of motion are those of a massless body in the
// heliocentric ecliptic J2000 frame: the Sun's pull, each planet's direct
// pull and the indirect term (the planet's pull on the Sun).  The planets'
// heliocentric positions come from ERFA: eraPlan94 for Mercury, Venus and
// Mars to Neptune, eraEpv00 for the Earth (which carries the Moon's
// mass).  They are tabulated once a day and read between the days by
// Lagrange interpolation over six days (within 2e-8 AU of ERFA itself
// for Mercury, 1e-9 AU for the others, far below what the pull of a
// planet cares about).  The
// integrator is Boost.Odeint's controlled Dormand-Prince 5(4) stepper;
// every run is checked by taking each of its steps again as two halves
// with the same formula, and the two end positions, seen from the Earth,
// must agree to STEP_CHECK_ARCSEC, else the tolerance is tightened and
// the run repeated.
#ifndef KORVELIN_TOOLS_ELEMENT_INTEGRATION_H
#define KORVELIN_TOOLS_ELEMENT_INTEGRATION_H

#include <vector>

#include "convert/element_sources.h"

// Largest allowed difference between a run and its halved steps, arc
// seconds as seen from the Earth at the end epoch.
constexpr double STEP_CHECK_ARCSEC = 0.01;

// A body that comes this close to a planet (AU) is not carried: the
// planets' theory and the point masses no longer describe its motion.
constexpr double CLOSE_APPROACH_AU = 0.01;

// Heliocentric ecliptic J2000 planet positions (AU) tabulated once a day
// over [first_jd, last_jd] (TDB).
struct PLANET_TABLE {
    double first_jd;
    int days;
    std::vector<double> rows;   // per day: 8 planets x (x y z)
};

// Fills the table over the given span (whole days, three more at each
// end).  Returns 0, -1 when ERFA refuses a date.
int build_planet_table(double first_jd, double last_jd, PLANET_TABLE *table);

// Heliocentric ecliptic position (AU) of planet k (0 Mercury .. 7
// Neptune, 2 the Earth) at jd, interpolated from the table.
void planet_position(const PLANET_TABLE &table, int k, double jd, double out[3]);

// The same for all eight planets at once, out[k] for planet k.
void all_planet_positions(const PLANET_TABLE &table, double jd, double out[][3]);

// Result of carrying one body.
enum CARRY_RESULT {
    CARRIED = 0,
    CLOSE_APPROACH = 1,     // within CLOSE_APPROACH_AU of a planet on the way
    OPEN_AT_EPOCH = 2,      // its osculating orbit at the epoch is no ellipse
    STEP_CHECK_FAILED = 3   // no tolerance passed the step-halving check
};

struct CARRY_REPORT {
    int result;             // CARRY_RESULT
    double check_arcsec;    // difference of the halved-step run that passed (or the last)
    int steps;              // accepted steps of that run
};

// Heliocentric ecliptic J2000 state (AU, AU/day) of an ellipse given by
// source elements (two-body motion about the Sun alone, GM = k^2) at its
// own epoch.
void state_from_elements(const SOURCE_ELEMENTS &el, double position[3], double velocity[3]);

// Integrates the body of el from its epoch to epoch_jd and, when carried,
// rewrites the element fields of *record (number, name, H and G kept) as
// the osculating heliocentric elements at epoch_jd (GM = k^2).  The
// table must cover both dates.  A record that is not carried is left as
// it was.
CARRY_REPORT carry_elements(const PLANET_TABLE &table, const SOURCE_ELEMENTS &el,
                            double epoch_jd, PLANET *record);

#endif
