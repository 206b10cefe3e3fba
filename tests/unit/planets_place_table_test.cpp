// Every place of the full shipped store against the committed table of
// places (tests/fixtures/place_table.txt, written by
// tools/make_place_table.cpp): the store is rebuilt from the records the
// table holds, then the geocentric places must agree within 0.01
// arcsecond and 1e-10 AU, and the stored single-precision values within
// one step of a float of those in the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/units.h"
#include "planets/planets.h"

namespace {

struct TABLE_ROW {
    double jd;
    int slot;
    double ra, dec, delta, r;                 // double precision
    float ra_f, dec_f, delta_f, ra_next_f, dec_next_f;   // stored
};

// The places ("P" rows); the records ("R" rows) go into the store, which
// then holds exactly the slots the table was computed for.
std::vector<TABLE_ROW> read_place_table()
{
    std::vector<TABLE_ROW> rows;
    std::ifstream in(KORVELIN_FIXTURE_DIR "/place_table.txt");
    std::string line;
    clear_planet_store();
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        char kind = 0;
        s >> kind;
        if (kind == 'R') {
            int slot = -1;
            s >> slot;
            if (slot < 0 || slot >= MAX_PLANET_SLOTS)
                continue;
            PLANET &p = planets[slot];
            std::memset(&p, 0, sizeof p);
            s >> p.number >> p.epoch >> p.period >> p.slope_g >> p.t_perihelion >> p.h_mag >>
                p.mean_anomaly >> p.arg_perihelion >> p.asc_node >> p.inclination >>
                p.eccentricity >> p.daily_motion >> p.semi_major_axis >> p.log_r_factor >>
                p.perihelion_jd;
            if (s && planet_count <= slot)
                planet_count = slot + 1;
            continue;
        }
        TABLE_ROW t;
        s >> t.jd >> t.slot >> t.ra >> t.dec >> t.delta >> t.r >> t.ra_f >> t.dec_f >> t.delta_f >>
            t.ra_next_f >> t.dec_next_f;
        if (s)
            rows.push_back(t);
    }
    return rows;
}

// Arc seconds between two right ascensions (hours) on the sky at dec.
double ra_arcsec(double a, double b, double dec_deg)
{
    double d = std::fabs(a - b);
    if (d > 12.0) d = 24.0 - d;
    return d * 15.0 * 3600.0 * std::cos(dec_deg * DEG_TO_RAD_FULL);
}

// Whether two stored floats are at most one float step apart (right
// ascensions across 0 h count as neighbours of 24 h).
bool within_one_float_step(float a, float b, float wrap = 0.0f)
{
    if (a == b) return true;
    if (std::nextafter(a, b) == b) return true;
    if (wrap > 0.0f && std::fabs(a - b) > wrap / 2)
        return std::fabs(std::fabs(a - b) - wrap) <= 4e-6f;
    return false;
}

}  // namespace

TEST(PlaceTable, EveryPlaceOfTheFullStoreAgreesWithTheTable)
{
    const std::vector<TABLE_ROW> rows = read_place_table();
    ASSERT_GT(rows.size(), 3000u) << "tests/fixtures/place_table.txt missing or short";
    ASSERT_EQ(planet_count, MAX_PLANET_SLOTS);

    double worst_ra = 0, worst_dec = 0, worst_delta = 0;
    int stored_misses = 0, checked = 0;
    double current_jd = 0;
    for (const TABLE_ROW &t : rows) {
        if (t.jd != current_jd) {
            compute_all_planet_positions(t.jd);
            current_jd = t.jd;
        }
        GEOCENTRIC_PLACE p;
        ASSERT_EQ(compute_geocentric_place(t.slot, t.jd, &p), 0) << "jd " << t.jd << " slot " << t.slot;
        const double e_ra = ra_arcsec(p.ra_hours, t.ra, t.dec);
        const double e_dec = std::fabs(p.dec_degrees - t.dec) * 3600.0;
        const double e_delta = std::max(std::fabs(p.delta - t.delta), std::fabs(p.r - t.r));
        worst_ra = std::max(worst_ra, e_ra);
        worst_dec = std::max(worst_dec, e_dec);
        worst_delta = std::max(worst_delta, e_delta);
        EXPECT_LE(e_ra, 0.01) << "jd " << t.jd << " slot " << t.slot << " ra want " << t.ra
                              << " got " << p.ra_hours;
        EXPECT_LE(e_dec, 0.01) << "jd " << t.jd << " slot " << t.slot << " dec want " << t.dec
                               << " got " << p.dec_degrees;
        EXPECT_LE(e_delta, 1e-10) << "jd " << t.jd << " slot " << t.slot;

        const PLANET_POS &s = planet_positions[t.slot];
        const bool stored_ok = within_one_float_step(s.ra, t.ra_f, 24.0f) &&
                               within_one_float_step(s.dec, t.dec_f) &&
                               within_one_float_step(s.delta, t.delta_f) &&
                               within_one_float_step(s.ra_next, t.ra_next_f, 24.0f) &&
                               within_one_float_step(s.dec_next, t.dec_next_f);
        if (!stored_ok) ++stored_misses;
        EXPECT_TRUE(stored_ok) << "jd " << t.jd << " slot " << t.slot << " stored ra " << s.ra
                               << " want " << t.ra_f << ", dec " << s.dec << " want " << t.dec_f
                               << ", next " << s.ra_next << " " << s.dec_next << " want "
                               << t.ra_next_f << " " << t.dec_next_f;
        ++checked;
    }
    std::printf("%d places: largest difference RA %.2e\", Dec %.2e\", distance %.2e AU; "
                "%d stored values off by more than a float step\n",
                checked, worst_ra, worst_dec, worst_delta, stored_misses);
}
