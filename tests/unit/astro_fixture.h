// Reads the reference tables of tests/fixtures/astro/ (written by
// tests/reference/make_astro_reference.py): '#' lines are comments, every
// other line holds whitespace-separated numbers.
#ifndef KORVELIN_TESTS_ASTRO_FIXTURE_H
#define KORVELIN_TESTS_ASTRO_FIXTURE_H

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::vector<double>> read_astro_fixture(const char *name)
{
    std::vector<std::vector<double>> rows;
    std::ifstream in(std::string(KORVELIN_FIXTURE_DIR) + "/astro/" + name);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<double> row;
        double v;
        while (fields >> v) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// Angle between two directions given as right ascension (hours) and
// declination (degrees), in arc seconds.
inline double separation_arcsec(double ra1_h, double dec1_deg, double ra2_h, double dec2_deg)
{
    const double d2r = 3.14159265358979323846 / 180.0;
    double a1 = ra1_h * 15.0 * d2r, d1 = dec1_deg * d2r;
    double a2 = ra2_h * 15.0 * d2r, d2 = dec2_deg * d2r;
    double x = std::cos(d1) * std::cos(a1) - std::cos(d2) * std::cos(a2);
    double y = std::cos(d1) * std::sin(a1) - std::cos(d2) * std::sin(a2);
    double z = std::sin(d1) - std::sin(d2);
    double chord = std::sqrt(x * x + y * y + z * z);
    return 2.0 * std::asin(chord / 2.0) / d2r * 3600.0;
}

#endif
