// Helpers of the minor-planet tests: a scratch data directory, records
// and small database files made with the program's own writer.
#ifndef KORVELIN_TESTS_PLANETS_TEST_UTIL_H
#define KORVELIN_TESTS_PLANETS_TEST_UTIL_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "planets/planets.h"
#include "platform/paths.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"
#include "scratch_directory.h"
#include "write_limit.h"
#include "whole_file.h"

// The data lines of the reference fixture tests/fixtures/NAME: all but the
// empty lines and the comments (#).
inline std::vector<std::string> fixture_data_lines(const char *name)
{
    std::vector<std::string> lines;
    std::ifstream in(std::string(KORVELIN_FIXTURE_DIR) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        lines.push_back(line);
    }
    return lines;
}

// A record's orbit as the reference fixtures give it: mean anomaly,
// argument of perihelion, node, inclination, eccentricity, daily motion
// and semi-major axis; the period follows from the axis.
inline void set_reference_orbit(PLANET &p, double m, double w, double node, double inc,
                                double e, double n, double a)
{
    p.mean_anomaly = (float)m;
    p.arg_perihelion = (float)w;
    p.asc_node = (float)node;
    p.inclination = (float)inc;
    p.eccentricity = (float)e;
    p.daily_motion = (float)n;
    p.semi_major_axis = (float)a;
    p.period = (float)std::pow(a, 1.5);
}

// The record as the program stores it: written to a record's bytes and
// read back.
inline void as_stored_record(PLANET &p)
{
    unsigned char bytes[PLANET_RECORD_SIZE];
    encode_planet_record(&p, bytes);
    decode_planet_record(bytes, &p);
}

// A main-belt orbit (about Ceres') with the given number, name and H.
inline PLANET test_planet(int number, const char *name, float h)
{
    PLANET p;
    std::memset(&p, 0, sizeof p);
    p.number = number;
    std::snprintf(p.name, sizeof p.name, "%s", name);
    p.epoch = 2459800;
    p.h_mag = h;
    p.mean_anomaly = 334.22f;
    p.arg_perihelion = 73.53f;
    p.asc_node = 80.27f;
    p.inclination = 10.59f;
    p.eccentricity = 0.0786f;
    p.semi_major_axis = 2.7666f;
    p.daily_motion = (float)(0.9856076686 / std::pow(2.7666, 1.5));
    p.period = (float)std::pow(2.7666, 1.5);
    p.slope_g = 0.15f;
    p.size = 0.1f;
    p.log_r_factor = 1.0f;
    set_planet_perihelion(&p, derived_perihelion_jd(&p));
    return p;
}

// The eight major-planet records followed by the given minor planets.
inline std::vector<PLANET> with_major_planets(const std::vector<PLANET> &minor)
{
    std::vector<PLANET> all;
    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i) {
        PLANET p = test_planet(0, MAJOR_PLANET_NAMES[i], 30.0f);  // fainter than any limit
        all.push_back(p);
    }
    all.insert(all.end(), minor.begin(), minor.end());
    return all;
}

// A scratch directory that the data paths point at while it lives.
class PlanetFilesTest : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override
    {
        reset_settings();
        reset_run_state();
        chart_jd = 2451290.5;
        dir = make_scratch_directory("korvelin_planets");
        ASSERT_FALSE(dir.empty());
        set_data_directory(dir.c_str());
        clear_planet_store();
        clear_appulses();
    }
    void TearDown() override
    {
        set_data_directory(nullptr);
        if (!remove_scratch_directory(dir))
            ADD_FAILURE() << "could not remove " << dir;
    }
    std::string path(const char *name) const { return dir + "/" + name; }

    void write_database(const char *name, const std::vector<PLANET> &records)
    {
        ASSERT_EQ(write_planet_database(path(name).c_str(), records.data(), (int)records.size()),
                  0);
    }
    void write_bytes(const char *name, const std::string &bytes)
    {
        FILE *f = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    std::string read_bytes(const char *name) const { return read_whole_file(path(name)); }
};

#endif
