// Orbit engine: the Earth, objects from elements, Kepler's equation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/kepler.h"
#include "astro/orbit.h"
#include "astro/units.h"
#include "astro_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

struct EARTH {
    double x, y, z, r, obliquity, e, elongation;
};

EARTH earth_at(double jd)
{
    EARTH p;
    compute_earth_position(jd, &p.x, &p.y, &p.z, &p.r, &p.obliquity, &p.e, &p.elongation);
    return p;
}

}  // namespace

TEST(AstroOrbit, EarthExamples)
{
    EARTH p = earth_at(2451545.0);
    EXPECT_NEAR(p.x, -0.177, 0.0005);
    EXPECT_NEAR(p.y, 0.887, 0.0005);
    EXPECT_NEAR(p.z, 0.385, 0.0005);
    EXPECT_NEAR(p.r, 0.983, 0.0005);
    EXPECT_NEAR(p.obliquity * RAD_TO_DEG, 23.439, 0.0005);
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), p.r, 1e-12);

    p = earth_at(2415020.0);   // T = 0
    EXPECT_DOUBLE_EQ(p.obliquity, 23.452294 / RAD_TO_DEG);
    EXPECT_DOUBLE_EQ(p.e, 0.01675104);
    EXPECT_DOUBLE_EQ(p.elongation, 350.737486);
    p = earth_at(2415020.0 + 10.0);
    EXPECT_NEAR(p.elongation, 350.737486 + 121.907491914 - 360.0, 1e-9);
}

// Against ERFA's Earth (eraEpv00, good to a few milliarcseconds),
// precessed to the mean equator of date, 1900-2100.  The theory is an
// unperturbed ellipse: the Moon moves the Earth by up to 6" about the
// Earth-Moon barycentre and the planets by up to ~20"; with the mean
// elements' own errors the direction stays within 40", the distance
// within 0.0002 AU.
TEST(AstroOrbit, EarthAgainstReference)
{
    auto rows = read_astro_fixture("earth.txt");
    ASSERT_GE(rows.size(), 100u);
    double worst = 0.0, worst_r = 0.0;
    for (const auto &row : rows) {
        EARTH p = earth_at(row[0]);
        double ref_r = std::sqrt(row[1] * row[1] + row[2] * row[2] + row[3] * row[3]);
        double dot = (p.x * row[1] + p.y * row[2] + p.z * row[3]) / (p.r * ref_r);
        double cx = p.y * row[3] - p.z * row[2], cy = p.z * row[1] - p.x * row[3],
               cz = p.x * row[2] - p.y * row[1];
        double angle = std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz) / (p.r * ref_r), dot) *
                       180.0 / PI * 3600.0;
        worst = std::fmax(worst, angle);
        worst_r = std::fmax(worst_r, std::fabs(p.r - ref_r));
        EXPECT_LT(angle, 40.0) << "jd " << row[0];
        EXPECT_LT(std::fabs(p.r - ref_r), 0.0002) << "jd " << row[0];
    }
    std::printf("Earth: largest error %.2f arcsec, %.6f AU\n", worst, worst_r);
}

// Kepler's equation of the orbit engine: every e below 1, any mean anomaly.
TEST(AstroOrbit, KeplerSolvedForEveryEccentricity)
{
    double worst = 0.0;
    const double es[] = {0.0, 0.001, 0.1, 0.5, 0.8, 0.9, 0.95, 0.975, 0.98, 0.99, 0.995, 0.999999};
    for (double e : es) {
        for (int k = -40; k <= 40; ++k) {
            double m = k * 0.1 + (k % 3) * 1e-7;
            double ea = solve_kepler_elliptic(m, e);
            double residual = ea - e * std::sin(ea) - m;
            if (e <= 0.99) worst = std::fmax(worst, std::fabs(residual));
            EXPECT_LT(std::fabs(residual), 1e-10) << "e " << e << " M " << m;
        }
        // Whole turns carry through: E(M + 2 pi k) = E(M) + 2 pi k.
        EXPECT_NEAR(solve_kepler_elliptic(1.0 + 10.0 * 2.0 * PI, e),
                    solve_kepler_elliptic(1.0, e) + 20.0 * PI, 1e-9);
    }
    EXPECT_NEAR(solve_kepler_elliptic(0.0, 0.99), 0.0, 1e-15);
    EXPECT_EQ(solve_kepler_elliptic(1.25, 0.0), 1.25);
    EXPECT_TRUE(std::isnan(solve_kepler_elliptic(1.0, 1.0)));
    EXPECT_TRUE(std::isnan(solve_kepler_elliptic(NAN, 0.5)));
    std::printf("Kepler: largest residual %.3g rad for e <= 0.99\n", worst);
}

// Where eleven Newton steps from E = M converge, the solver gives their
// root.
TEST(AstroOrbit, KeplerMatchesElevenNewtonSteps)
{
    for (double e : {0.0167, 0.2, 0.6, 0.9}) {
        for (double m = -3.0; m <= 3.0; m += 0.25) {
            double ea = m;
            for (int i = 0; i < 11; ++i) ea = ea + (m - ea + e * std::sin(ea)) / (1.0 - e * std::cos(ea));
            EXPECT_NEAR(solve_kepler_elliptic(m, e), ea, 1e-13) << e << " " << m;
        }
    }
}

namespace {

struct POS {
    double x, y, z, r;
    int status;
};

POS object_at(double jd, double n, double a, double i, double node, double omega, double tp,
              double e, double obliquity = 23.4392911 / RAD_TO_DEG)
{
    POS p;
    p.status = compute_planet_heliocentric(jd, &p.x, &p.y, &p.z, &p.r, n, a, i, node, omega, tp,
                                           obliquity, e);
    return p;
}

}  // namespace

TEST(AstroOrbit, ObjectAtPerihelion)
{
    // At jd = 2451544.5 the elements need no carrying to the date (t = 0).
    double i = 10.0 / RAD_TO_DEG, node = 80.0 / RAD_TO_DEG, omega = 73.0 / RAD_TO_DEG;
    POS p = object_at(2451544.5, 0.2141, 2.7675, i, node, omega, 2451544.5, 0.0785);
    ASSERT_EQ(p.status, 0);
    EXPECT_NEAR(p.r, 2.7675 * (1.0 - 0.0785), 1e-12);
    // u = omega: the ecliptic direction of perihelion, then to equatorial.
    double ex = std::cos(node) * std::cos(omega) - std::sin(node) * std::sin(omega) * std::cos(i);
    EXPECT_NEAR(p.x / p.r, ex, 1e-12);
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), p.r, 1e-12);
}

TEST(AstroOrbit, ObjectMeanAnomalyTurnsAndNegativeTimes)
{
    double i = 5.0 / RAD_TO_DEG, node = 30.0 / RAD_TO_DEG, omega = 40.0 / RAD_TO_DEG;
    double n = 0.25, tp = 2451000.0;
    double period = 360.0 / n;
    // A jd several whole turns after perihelion is the same as one turn
    // less (the elements of date move only with jd, so compare at one jd
    // with the perihelion moved by whole periods).
    double jd = 2451544.5;
    POS a = object_at(jd, n, 2.5, i, node, omega, tp, 0.15);
    POS b = object_at(jd, n, 2.5, i, node, omega, tp - 5.0 * period, 0.15);
    POS c = object_at(jd, n, 2.5, i, node, omega, tp + 3.0 * period, 0.15);   // negative M
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
    EXPECT_NEAR(a.x, c.x, 1e-8);
    EXPECT_NEAR(a.z, c.z, 1e-8);
    // A huge motion is reduced at once, not by a long loop.
    POS d = object_at(jd, 1e15, 2.5, i, node, omega, tp, 0.15);
    EXPECT_TRUE(std::isfinite(d.x));
}

TEST(AstroOrbit, ZeroInclinationStaysFinite)
{
    POS p = object_at(2451544.5, 0.3, 2.0, 0.0, 1.0, 2.0, 2451500.0, 0.1);
    EXPECT_EQ(p.status, 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(p.r, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1e-12);
}

// The reduction of elements from J2000 to the date and its inverse are
// each other's inverse over 1900 to 2100, where the terms are large (the
// node moves 1.4 degrees a century), down to an inclination of 0.1
// degree; the position of an orbit follows the reduced elements.
TEST(AstroOrbit, ElementReductionAndItsInverseRoundTrip)
{
    const double elements[][3] = {{0.12, 0.8, 5.1}, {0.0017, 3.0, 1.0}, {1.2, 5.9, 0.3},
                                  {0.4, 0.0, 2.5}, {3.0, 2.2, 6.2}};
    for (double jd : {2415020.0, 2433282.5, 2451544.5, 2469807.5, 2488070.0}) {
        for (const auto &el : elements) {
            double id, nd, wd, i0, n0, w0;
            reduce_elements_to_date(jd, el[0], el[1], el[2], &id, &nd, &wd);
            reduce_elements_to_j2000(jd, id, nd, wd, &i0, &n0, &w0);
            EXPECT_NEAR(i0, el[0], 1e-14) << jd;
            EXPECT_NEAR(n0, el[1], 1e-14) << jd;
            EXPECT_NEAR(w0, el[2], 1e-14) << jd;
            // The other way round: elements of date to J2000 and back.
            reduce_elements_to_j2000(jd, el[0], el[1], el[2], &i0, &n0, &w0);
            reduce_elements_to_date(jd, i0, n0, w0, &id, &nd, &wd);
            EXPECT_NEAR(id, el[0], 1e-14) << jd;
            EXPECT_NEAR(nd, el[1], 1e-14) << jd;
            EXPECT_NEAR(wd, el[2], 1e-14) << jd;
        }
    }
    // Away from 2000 the reduction is not the identity.
    double id, nd, wd;
    reduce_elements_to_date(2415020.0, 0.12, 0.8, 5.1, &id, &nd, &wd);
    // (p, 1.4 degrees back, with the tilt's term, under eta / tan i.)
    EXPECT_NEAR(nd - 0.8, -1.396319 * (2451544.5 - 2415020.0) / 36524.22 / RAD_TO_DEG,
                0.013076 / RAD_TO_DEG / std::tan(0.12));
    // An inclination that reduces to exactly 0 is taken as 1e-6.
    reduce_elements_to_date(2451544.5, 0.0, 0.8, 5.1, &id, &nd, &wd);
    EXPECT_EQ(id, 0.000001);
    EXPECT_TRUE(std::isfinite(nd) && std::isfinite(wd));
    reduce_elements_to_j2000(2415020.0, 0.0, 0.8, 5.1, &id, &nd, &wd);
    EXPECT_TRUE(std::isfinite(id) && std::isfinite(nd) && std::isfinite(wd));

    // compute_planet_heliocentric reduces with exactly this: the same orbit
    // given by its elements of date in a frame where the reduction is
    // nil (jd 2451544.5) lands on the same point of its ellipse.
    const double jd = 2415020.0, n = 0.25, a = 2.6, e = 0.2, tp = 2414900.0;
    double x, y, z, r;
    ASSERT_EQ(compute_planet_heliocentric(jd, &x, &y, &z, &r, n, a, 0.12, 0.8, 5.1, tp, 0.4, e), 0);
    reduce_elements_to_date(jd, 0.12, 0.8, 5.1, &id, &nd, &wd);
    double x2, y2, z2, r2;
    // At 2451544.5 the mean anomaly of jd is had with tp moved by the gap.
    ASSERT_EQ(compute_planet_heliocentric(2451544.5, &x2, &y2, &z2, &r2, n, a, id, nd, wd,
                                          tp + (2451544.5 - jd), 0.4, e), 0);
    EXPECT_NEAR(x, x2, 1e-12);
    EXPECT_NEAR(y, y2, 1e-12);
    EXPECT_NEAR(z, z2, 1e-12);
    EXPECT_DOUBLE_EQ(r, r2);
}

// e of 1 or more, or an input not a number, gives no position (status -1)
// and zeros, never not a number.
TEST(AstroOrbit, UnboundOrBadElementsAreRefused)
{
    for (double e : {1.0, 1.2, -0.1, double(NAN)}) {
        POS p = object_at(2451544.5, 0.3, 2.0, 0.1, 1.0, 2.0, 2451500.0, e);
        EXPECT_EQ(p.status, -1) << e;
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.z, 0.0);
        EXPECT_EQ(p.r, 0.0);
    }
    POS p = object_at(2451544.5, NAN, 2.0, 0.1, 1.0, 2.0, 2451500.0, 0.5);
    EXPECT_EQ(p.status, -1);
    p = object_at(2451544.5, INFINITY, 2.0, 0.1, 1.0, 2.0, 2451500.0, 0.5);
    EXPECT_EQ(p.status, -1);
    // e = 0.99 is still an ellipse the solver handles.
    p = object_at(2451544.5, 0.01, 20.0, 0.1, 1.0, 2.0, 2451000.0, 0.99);
    EXPECT_EQ(p.status, 0);
    EXPECT_TRUE(p.r >= 20.0 * 0.01 - 1e-9 && p.r <= 20.0 * 1.99 + 1e-9);
}

// Right ascension and declination of a geocentric vector, with and
// without precession.
TEST(AstroOrbit, GeocentricRadecOfAVector)
{
    double ra_date, dec_date, dec_deg;
    // Along +y at the equator: 6 h, 0 degrees, equinox of date kept.
    double ra = geocentric_to_radec(2451545.0, 0.0, 1.0, 0.0, &ra_date, &dec_date, &dec_deg, 0);
    EXPECT_NEAR(ra, 6.0, 1e-3);   // dx = 0 is taken as 1e-5
    EXPECT_NEAR(dec_deg, 0.0, 1e-9);
    ra = geocentric_to_radec(2451545.0, -1.0, -1.0, std::sqrt(2.0), &ra_date, &dec_date, &dec_deg, 2);
    EXPECT_NEAR(ra, 15.0, 1e-6);
    EXPECT_NEAR(dec_deg, 45.0, 1e-6);
    // To J2000 from 1950: the precessed value differs, the values of date
    // stay.
    ra = geocentric_to_radec(2433282.5, 1.0, 0.2, 0.1, &ra_date, &dec_date, &dec_deg, 2);
    EXPECT_NEAR(ra_date, std::atan2(0.2, 1.0) * RAD_TO_DEG / 15.0, 1e-12);
    EXPECT_GT(ra - ra_date, 0.04);
}

namespace {

// The J2000 place of a geocentric vector of the equinox of jd, through
// each of the engine's two conversions.
struct RADEC {
    double ra_hours, dec_degrees;
};

RADEC place_for_positions(double jd, double dx, double dy, double dz)
{
    double ra, dec;
    geocentric_place_j2000(jd, dx, dy, dz, &ra, &dec);
    return {ra, dec * RAD_TO_DEG};
}

RADEC place_for_one_object(double jd, double dx, double dy, double dz)
{
    double ra_date, dec_date, dec_deg;
    const double ra = geocentric_to_radec(jd, dx, dy, dz, &ra_date, &dec_date, &dec_deg, 2);
    return {ra, dec_deg};
}

const struct {
    const char *name;
    RADEC (*convert)(double jd, double dx, double dy, double dz);
} CONVERSIONS[] = {
    {"geocentric_place_j2000", place_for_positions},
    {"geocentric_to_radec", place_for_one_object},
};

}  // namespace

// Tietjen's geocentric vectors of date where their x passes through 0
// (right ascension of date 18 h in 1976 March, 6 h in 1978 September),
// from a millionth of an AU to 1e-12 AU away, against their J2000 places
// (ERFA): the mid-point precession over 24 years stays within 1", the
// declination with it.
TEST(AstroOrbit, GeocentricPlaceWhereTheVectorCrossesSixOrEighteenHours)
{
    auto rows = read_astro_fixture("crossings.txt");
    ASSERT_GE(rows.size(), 20u);
    for (const auto &conversion : CONVERSIONS) {
        SCOPED_TRACE(conversion.name);
        double worst = 0.0;
        for (const auto &row : rows) {
            const RADEC p = conversion.convert(row[0], row[1], row[2], row[3]);
            const double sep = separation_arcsec(p.ra_hours, p.dec_degrees, row[4], row[5]);
            worst = std::fmax(worst, sep);
            EXPECT_LT(sep, 1.0) << "jd " << row[0] << " x " << row[1] << ": dec "
                                << p.dec_degrees << " want " << row[5];
        }
        std::printf("%s at the crossings: largest error %.3f arcsec\n", conversion.name, worst);
    }
}

// A vector turned through 6 h and 18 h of date by steps of 1e-9 rad (x
// from -2.5e-7 to 2.5e-7 AU): each declination and right ascension lies
// half-way between its neighbours to 1e-4" (the right ascension steps by
// 3.5e-5" where x changes sign: the half turn is 180 / RAD_TO_DEG) and
// the declination stays within a thousandth of an arc second.  An x of
// exactly 0 is taken as 1e-5, which moves the right ascension by 1e-5 /
// rho and the precessed declination with it by at most 0.03" (the
// precession's n over two centuries).
TEST(AstroOrbit, GeocentricPlaceIsSmoothThroughSixAndEighteenHours)
{
    const double ARCSEC = 3600.0;
    struct CASE {
        double jd, ra_of_date_hours, rho, dz;
    };
    const CASE cases[] = {
        {2442806.6, 18.0, 3.03, -1.24},   // 1976, south
        {2443711.1, 6.0, 4.07, 1.66},     // 1978, north
        {2488069.5, 6.0, 1.2, -0.3},      // 2100
        {2415020.5, 18.0, 0.8, 0.6},      // 1900
    };
    for (const auto &conversion : CONVERSIONS) {
        for (const CASE &c : cases) {
            SCOPED_TRACE(std::string(conversion.name) + " at jd " + std::to_string(c.jd) + ", " +
                         std::to_string((int)c.ra_of_date_hours) + " h");
            std::vector<RADEC> sweep;
            for (int k = -100; k <= 100; ++k) {
                const double angle = c.ra_of_date_hours * 15.0 * PI / 180.0 + k * 1e-9;
                sweep.push_back(conversion.convert(c.jd, c.rho * std::cos(angle),
                                                   c.rho * std::sin(angle), c.dz));
            }
            const double cos_dec = std::cos(sweep[100].dec_degrees * PI / 180.0);
            for (size_t k = 1; k + 1 < sweep.size(); ++k) {
                const double dec_bend = (sweep[k].dec_degrees - 0.5 * (sweep[k - 1].dec_degrees +
                                                                       sweep[k + 1].dec_degrees)) *
                                        ARCSEC;
                const double ra_bend = (sweep[k].ra_hours - 0.5 * (sweep[k - 1].ra_hours +
                                                                   sweep[k + 1].ra_hours)) *
                                       15.0 * ARCSEC * cos_dec;
                EXPECT_LT(std::fabs(dec_bend), 1e-4) << "step " << k;
                EXPECT_LT(std::fabs(ra_bend), 1e-4) << "step " << k;
                EXPECT_LT(std::fabs(sweep[k].dec_degrees - sweep[100].dec_degrees) * ARCSEC, 1e-3)
                    << "step " << k;
            }
            const RADEC at_zero = conversion.convert(c.jd, 0.0, c.ra_of_date_hours < 12.0 ? c.rho
                                                                                        : -c.rho,
                                                     c.dz);
            EXPECT_LT(std::fabs(at_zero.dec_degrees - sweep[100].dec_degrees) * ARCSEC, 0.05);
        }
    }
}

// Objects from J2000 ecliptic elements against the exact ellipse carried
// to the mean equator of date by the IAU 1976 precession (1900-2100).
// The engine carries the elements to the ecliptic of date to first order
// with Newcomb's rates (p is 2.3" a century below the IAU value) and uses
// Newcomb's obliquity of date: within 5" in direction, 1e-8 relative in
// distance; e up to 0.99 included.
TEST(AstroOrbit, ObjectsAgainstReference)
{
    auto rows = read_astro_fixture("objects.txt");
    ASSERT_GE(rows.size(), 30u);
    double worst = 0.0;
    for (const auto &row : rows) {
        double jd = row[7];
        EARTH earth = earth_at(jd);
        POS p = object_at(jd, row[0], row[1], row[3] / RAD_TO_DEG, row[4] / RAD_TO_DEG,
                          row[5] / RAD_TO_DEG, row[6], row[2], earth.obliquity);
        ASSERT_EQ(p.status, 0);
        double rx = row[8], ry = row[9], rz = row[10];
        double rr = std::sqrt(rx * rx + ry * ry + rz * rz);
        double cx = p.y * rz - p.z * ry, cy = p.z * rx - p.x * rz, cz = p.x * ry - p.y * rx;
        double angle = std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz),
                                  p.x * rx + p.y * ry + p.z * rz) * 180.0 / PI * 3600.0;
        worst = std::fmax(worst, angle);
        EXPECT_LT(angle, 5.0) << "e " << row[2] << " jd " << jd;
        EXPECT_NEAR(p.r / rr, 1.0, 1e-8) << "e " << row[2] << " jd " << jd;
    }
    std::printf("objects: largest error %.3f arcsec\n", worst);
}
