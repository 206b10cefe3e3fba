// Minor-planet magnitudes in the H, G system, against PyEphem
// (tests/fixtures/magnitudes_reference.txt, written by
// tests/reference/magnitudes_reference.py): the rule alone on PyEphem's
// own distances, and both computations of the program from the elements.
#include <algorithm>
#include <sstream>

#include "planets/magnitudes.h"
#include "planets_test_util.h"

namespace {

struct MAGNITUDE_ROW {
    PLANET record;
    double jd;
    double r, delta, sun_earth;   // PyEphem's, AU
    double phase_deg;
    double magnitude;             // PyEphem's, in hundredths
};

std::vector<MAGNITUDE_ROW> read_magnitude_reference()
{
    std::vector<MAGNITUDE_ROW> rows;
    for (const std::string &line : fixture_data_lines("magnitudes_reference.txt")) {
        std::istringstream s(line);
        char kind;
        MAGNITUDE_ROW r;
        PLANET &p = r.record;
        std::memset(&p, 0, sizeof p);
        double m, w, node, inc, e, n, a, h, g;
        s >> kind >> p.number >> p.epoch >> m >> w >> node >> inc >> e >> n >> a >> h >> g;
        s >> r.jd >> r.r >> r.delta >> r.sun_earth >> r.phase_deg >> r.magnitude;
        if (!s || kind != 'V')
            continue;
        std::snprintf(p.name, sizeof p.name, "%d", p.number);
        set_reference_orbit(p, m, w, node, inc, e, n, a);
        p.h_mag = (float)h;
        p.slope_g = (float)g;
        p.size = 0.1f;
        p.log_r_factor = 1.0f;
        // Through the loader's own rule for the time of perihelion.
        p.t_perihelion = (float)derived_perihelion_jd(&p);
        as_stored_record(p);
        rows.push_back(r);
    }
    return rows;
}

// Median, 95th percentile and largest of absolute errors.
struct ERROR_SUMMARY {
    double median, p95, worst;
};

ERROR_SUMMARY summarise(std::vector<double> errors)
{
    ERROR_SUMMARY s = {0, 0, 0};
    if (errors.empty())
        return s;
    std::sort(errors.begin(), errors.end());
    s.median = errors[errors.size() / 2];
    s.p95 = errors[(errors.size() * 95) / 100];
    s.worst = errors.back();
    return s;
}

// PyEphem rounds its magnitudes to hundredths.
const double REFERENCE_ROUNDING = 0.005;

const double PI = 3.14159265358979323846;

}  // namespace

// The rule alone on PyEphem's own three distances: PyEphem's magnitude to
// its rounding, for every slope and phase angle of the table; the records
// whose slope lies outside 0..1 (a few of the database hold small
// negative ones) take 0.15, as PyEphem was given.  With k = 1 the two
// brackets are one.
TEST(PlanetMagnitudes, RuleOnPyEphemsDistances)
{
    std::vector<MAGNITUDE_ROW> rows = read_magnitude_reference();
    ASSERT_GE(rows.size(), 500u);
    int outside = 0;
    double worst = 0.0;
    for (const MAGNITUDE_ROW &r : rows) {
        const PLANET &p = r.record;
        outside += !(p.slope_g >= 0.0f && p.slope_g <= 1.0f);
        const double all = all_objects_magnitude(p.h_mag, p.slope_g, r.r, r.delta, r.sun_earth);
        const double one =
            one_object_magnitude(p.h_mag, p.slope_g, 1.0, r.r, r.delta, r.sun_earth);
        EXPECT_NEAR(all, r.magnitude, REFERENCE_ROUNDING + 1e-4)
            << "number " << p.number << " G " << p.slope_g << " phase angle " << r.phase_deg;
        EXPECT_NEAR(one, all, 1e-4);
        EXPECT_NEAR(phase_angle(r.r, r.delta, r.sun_earth) * 180.0 / PI, r.phase_deg, 2e-3);
        worst = std::max(worst, std::fabs(all - r.magnitude));
    }
    EXPECT_GT(outside, 0);
    std::printf("H, G rule on PyEphem's distances: largest difference %.4f mag\n", worst);
}

// The slope, the phase angle and the phase term at their edges, with
// values worked by hand: at 90 degrees tan(alpha / 2) is 1, so the term
// is 2.5 A_i / ln 10 for G = 0 and G = 1.
TEST(PlanetMagnitudes, SlopePhaseAngleAndPhaseTermAtTheirEdges)
{
    struct {
        double g, used;
    } slopes[] = {{0.15, 0.15}, {0.0, 0.0}, {1.0, 1.0}, {0.4, 0.4}, {-0.04, 0.15},
                  {1.01, 0.15}, {NAN, 0.15}, {INFINITY, 0.15}, {-INFINITY, 0.15}};
    for (const auto &c : slopes) {
        SCOPED_TRACE(c.g);
        EXPECT_EQ(usable_slope(c.g), c.used);
    }

    struct {
        double r, delta, sun_earth, degrees;
    } angles[] = {
        {2.0, 1.0, 1.0, 0.0},                  // opposition
        {1.0, 1.0, std::sqrt(2.0), 90.0},
        {1.0, 1.0, std::sqrt(3.0), 120.0},     // a negative cosine stays negative
        {0.5, 0.5, 1.0, 180.0},                // between the Sun and the Earth
        {3.0, 1.0, 1.0, 0.0},                  // a cosine above 1 is clamped
        {0.1, 0.1, 3.0, 180.0},                // one below -1 likewise
    };
    for (const auto &c : angles) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(phase_angle(c.r, c.delta, c.sun_earth) * 180.0 / PI, c.degrees, 1e-6);
    }
    EXPECT_TRUE(std::isnan(phase_angle(0.0, 1.0, 1.0)));
    EXPECT_TRUE(std::isnan(phase_angle(1.0, NAN, 1.0)));
    EXPECT_TRUE(std::isnan(phase_angle(1.0, 1.0, -1.0)));

    const double ln10 = std::log(10.0);
    EXPECT_EQ(phase_term(0.0, 0.15), 0.0);
    EXPECT_NEAR(phase_term(PI / 2.0, 0.0), 2.5 * 3.33 / ln10, 1e-12);
    EXPECT_NEAR(phase_term(PI / 2.0, 1.0), 2.5 * 1.87 / ln10, 1e-12);
    EXPECT_NEAR(phase_term(PI / 2.0, 0.5),
                -2.5 * std::log10(0.5 * std::exp(-3.33) + 0.5 * std::exp(-1.87)), 1e-12);
    EXPECT_EQ(phase_term(PI / 2.0, NAN), phase_term(PI / 2.0, 0.15));
    EXPECT_TRUE(std::isinf(phase_term(PI, 0.15)));
    EXPECT_GT(phase_term(PI, 0.15), 0.0);
    // Fainter with every degree of phase, for every slope.
    for (double g : {0.0, 0.15, 0.5, 1.0}) {
        double last = 0.0;
        for (int d = 1; d < 180; ++d) {
            double term = phase_term(d * PI / 180.0, g);
            ASSERT_GT(term, last) << "G " << g << " at " << d << " degrees";
            last = term;
        }
    }

    // At opposition both magnitudes are their brackets; at 180 degrees
    // they are infinite, not a number that is none.
    EXPECT_DOUBLE_EQ(all_objects_magnitude(10.0, 0.3, 2.0, 1.0, 1.0), 10.0 + 5.0 * std::log10(2.0));
    EXPECT_DOUBLE_EQ(one_object_magnitude(10.0, 0.3, 2.0, 2.0, 1.0, 1.0),
                     10.0 + 2.17147 * 2.0 * std::log(2.0));
    EXPECT_TRUE(std::isinf(all_objects_magnitude(10.0, 0.15, 0.5, 0.5, 1.0)));
    EXPECT_TRUE(std::isinf(one_object_magnitude(10.0, 0.15, 1.0, 0.5, 0.5, 1.0)));
    EXPECT_EQ(all_objects_level(all_objects_magnitude(10.0, 0.15, 0.5, 0.5, 1.0)), 35);
    EXPECT_EQ(one_object_level(one_object_magnitude(10.0, 0.15, 1.0, 0.5, 0.5, 1.0)), 33);
}

// Both computations from the record's elements at the row's date, on the
// program's own geometry (its Earth, no light time, no Delta T), within
// 0.01 mag of PyEphem's H, G magnitude (itself rounded to 0.005).  Of
// what the program leaves out, PyEphem's Delta T (69 s of motion) weighs
// most near the Earth, as one over the distance: 0.0005 mag at the
// nearest rows (0.08 AU, phase angles above 100 degrees), 0.01 only
// within about 0.005 AU (two lunar distances); light time weighs less.
TEST(PlanetMagnitudes, BothComputationsAgreeWithPyEphem)
{
    std::vector<MAGNITUDE_ROW> rows = read_magnitude_reference();
    ASSERT_GE(rows.size(), 500u);
    clear_planet_store();
    std::vector<double> all_errors, one_errors;
    double worst_phase = 0.0;
    for (const MAGNITUDE_ROW &r : rows) {
        planets[8] = r.record;
        planet_count = 9;
        compute_all_planet_positions(r.jd);
        const double all = planet_positions[8].magnitude;
        ASSERT_EQ(compute_planet_position(8, r.jd), 0);
        const double one = planet_positions[8].magnitude;
        const double limit = 0.01;
        EXPECT_NEAR(all, r.magnitude, limit)
            << "all objects: number " << r.record.number << " G " << r.record.slope_g
            << " at JD " << r.jd << ", phase angle " << r.phase_deg;
        EXPECT_NEAR(one, r.magnitude, limit)
            << "one object: number " << r.record.number << " G " << r.record.slope_g
            << " at JD " << r.jd << ", phase angle " << r.phase_deg;
        all_errors.push_back(std::fabs(all - r.magnitude));
        one_errors.push_back(std::fabs(one - r.magnitude));
        worst_phase = std::max(worst_phase, r.phase_deg);
    }
    EXPECT_GT(worst_phase, 120.0);
    ERROR_SUMMARY a = summarise(all_errors), o = summarise(one_errors);
    std::printf("magnitudes against PyEphem, %zu rows, phase angles up to %.0f degrees:\n"
                "  all objects: median %.4f, 95%% %.4f, largest %.4f mag\n"
                "  one object:  median %.4f, 95%% %.4f, largest %.4f mag\n",
                rows.size(), worst_phase, a.median, a.p95, a.worst, o.median, o.p95, o.worst);
}
