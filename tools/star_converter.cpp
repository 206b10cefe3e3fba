// Builds the star catalogue files from Debian's packaged star data.
//
//   star_converter tycho STARS_DAT OUT_DIR
//       tycstar.bin and tycstar7.bin from kstars-data's stars.dat (fixed
//       columns, sorted by V): the brightest 120,200 stars in levels by V
//       (1 up to 7.00, 2 up to 8.00, 3 up to 8.50, 4 the rest).  The file
//       carries no Tycho numbers, so each star is numbered TYC1 = 10001 +
//       its sky cell, TYC2 = its running number in the cell (brightest
//       first), TYC3 = 1.  Real Tycho regions end at 9537: these numbers
//       can never be taken for real designations.
//   star_converter hipparcos STELLARIUM_STARS_DIR OUT_DIR
//       hipstar.bin and hipstar7.bin from stellarium-data's zone files
//       stars_0_0v0_8.cat .. stars_2_0v0_8.cat (28-byte records on an
//       icosahedral grid) with the spectral strings of
//       stars_hip_sp_0v0_4.cat: every HIP star once (its brightest
//       component), levels 1 up to V 7, 2 up to 8, 3 up to 9, 4 the rest.
//   star_converter tycho2 CATALOG_DAT OUT_DIR
//       tycstar.bin and tycstar7.bin from the real Tycho-2 catalogue
//       (catalog.dat of CDS I/259, for users who have it): the same
//       levels with the real TYC numbers, V from BT and VT.
//
// Spectral class: the first of O B A F G K M N R S C W D in the source's
// text with the digit after it ('?' when none); without a class letter,
// the letter that the B-V colour index suggests, subclass '?'.
// Cells are computed with star_sky_cell from the float32 values written,
// exactly as the loader computes them.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "chart/star_catalogue.h"
#include "convert/catalogue_writer.h"
#include "convert/star_sources.h"
#include "platform/byte_order.h"
#include "platform/regular_file.h"

namespace {

// Splits the stars (sorted by magnitude) into levels by the three limits
// (magnitude x 100, inclusive), writes both files.
int write_catalogue_pair(const std::vector<STAR> &sorted, const int limits[3],
                         const std::string &four_level, const std::string &fallback)
{
    std::vector<STAR> store(sorted);
    int level_counts[STAR_LEVELS] = {0, 0, 0, 0};
    for (const STAR &s : store) {
        int level = 3;
        for (int l = 0; l < 3; l++) {
            if (s.mag100 <= limits[l]) { level = l; break; }
        }
        level_counts[level]++;
    }
    const int written = write_star_catalogue(four_level.c_str(), store.data(), level_counts);
    if (written < 0) {
        std::fprintf(stderr, "cannot write %s\n", four_level.c_str());
        return 1;
    }
    // The fall-back holds level 1 as the four-level file orders it.
    if (write_star_fallback(fallback.c_str(), store.data(), level_counts[0]) < 0) {
        std::fprintf(stderr, "cannot write %s\n", fallback.c_str());
        return 1;
    }
    std::printf("%s: %d stars, levels %d %d %d %d; %s: %d stars\n", four_level.c_str(),
                written, level_counts[0], level_counts[1], level_counts[2], level_counts[3],
                fallback.c_str(), level_counts[0]);
    return 0;
}

bool stable_by_magnitude(const STAR &a, const STAR &b) { return a.mag100 < b.mag100; }

// Brightest first, the source's order kept among equals, and no more
// stars than the store holds.
void sort_and_cap(std::vector<STAR> &all)
{
    std::stable_sort(all.begin(), all.end(), stable_by_magnitude);
    if (all.size() > (size_t)MAX_STARS) all.resize(MAX_STARS);
}

// Every star of a text source, one a line, that the line reader takes;
// sorted and capped.
bool read_star_lines(const char *path, bool (*take)(const char *line, SOURCE_STAR *s),
                     std::vector<STAR> &all)
{
    FILE *f = open_regular_file(path, "r");
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", path);
        return false;
    }
    char line[512];
    SOURCE_STAR s;
    while (std::fgets(line, sizeof line, f)) {
        if (take(line, &s)) all.push_back(star_of_source(s));
    }
    std::fclose(f);
    sort_and_cap(all);
    return true;
}

// ---- Tycho: kstars-data stars.dat ----

bool take_kstars_line(const char *line, SOURCE_STAR *s) { return parse_kstars_star_line(line, s) != 0; }

int convert_tycho(const char *stars_dat, const std::string &out_dir)
{
    std::vector<STAR> all;
    if (!read_star_lines(stars_dat, take_kstars_line, all)) return 1;

    // Numbers: region 10001 + cell, running number in the cell by brightness.
    int running[SKY_CELLS] = {0};
    for (STAR &s : all) {
        const int cell = star_sky_cell((double)s.ra, (double)s.dec);
        const int tyc2 = ++running[cell];
        if (tyc2 > 16383) {
            std::fprintf(stderr, "cell %d holds more than 16383 stars\n", cell);
            return 1;
        }
        s.number = (int32_t)(((uint32_t)(10001 + cell) << 16) | ((uint32_t)tyc2 << 2) | 1u);
    }
    const int limits[3] = {700, 800, 850};
    return write_catalogue_pair(all, limits, out_dir + "/tycstar.bin", out_dir + "/tycstar7.bin");
}

// ---- Tycho from the real Tycho-2 catalogue, where a user has it ----

// The catalogue holds far more stars than the store; only those to V 9.5
// are read.
bool take_tycho2_line(const char *line, SOURCE_STAR *s)
{
    return parse_tycho2_record(line, s) && s->v_mag <= 9.5;
}

int convert_tycho2(const char *catalog_dat, const std::string &out_dir)
{
    std::vector<STAR> all;
    if (!read_star_lines(catalog_dat, take_tycho2_line, all)) return 1;
    const int limits[3] = {700, 800, 850};
    return write_catalogue_pair(all, limits, out_dir + "/tycstar.bin", out_dir + "/tycstar7.bin");
}

// ---- Hipparcos: Stellarium's zone files ----

struct VEC3 { double x, y, z; };
VEC3 add(VEC3 a, VEC3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
VEC3 sub(VEC3 a, VEC3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
VEC3 scale(VEC3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(VEC3 a, VEC3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
VEC3 cross(VEC3 a, VEC3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
VEC3 unit(VEC3 a) { return scale(a, 1.0 / std::sqrt(dot(a, a))); }

// The grid: the twenty faces of an icosahedron, each split into four at
// every level (corner 0 with the two mid-points next to it, corner 1 ...,
// corner 2 ..., then the middle triangle), zones numbered depth first.
struct ZONE { VEC3 c[3]; };

void split_faces(int level, const VEC3 &c0, const VEC3 &c1, const VEC3 &c2, std::vector<ZONE> &out)
{
    if (level == 0) {
        out.push_back({{c0, c1, c2}});
        return;
    }
    const VEC3 e0 = unit(add(c1, c2)), e1 = unit(add(c2, c0)), e2 = unit(add(c0, c1));
    split_faces(level - 1, c0, e2, e1, out);
    split_faces(level - 1, e2, c1, e0, out);
    split_faces(level - 1, e1, e0, c2, out);
    split_faces(level - 1, e0, e1, e2, out);
}

std::vector<ZONE> grid_zones(int level)
{
    const double g = 0.5 * (1.0 + std::sqrt(5.0));
    const double b = 1.0 / std::sqrt(1.0 + g * g);
    const double a = b * g;
    const VEC3 corners[12] = {
        {a, -b, 0}, {a, b, 0}, {-a, b, 0}, {-a, -b, 0}, {0, a, -b}, {0, a, b},
        {0, -a, b}, {0, -a, -b}, {-b, 0, a}, {b, 0, a}, {b, 0, -a}, {-b, 0, -a}};
    static const int faces[20][3] = {
        {1, 0, 10}, {0, 1, 9}, {0, 9, 6}, {9, 8, 6}, {0, 7, 10}, {6, 7, 0}, {7, 6, 3},
        {6, 8, 3}, {11, 10, 7}, {7, 3, 11}, {3, 2, 11}, {2, 3, 8}, {10, 11, 4}, {2, 4, 11},
        {5, 4, 2}, {2, 8, 5}, {4, 1, 10}, {4, 5, 1}, {5, 9, 1}, {8, 9, 5}};
    std::vector<ZONE> zones;
    for (const auto &f : faces)
        split_faces(level, corners[f[0]], corners[f[1]], corners[f[2]], zones);
    return zones;
}

// Zone frame: centre, east axis and north axis, scaled so that the
// largest position value of the file type (2^31 - 1) reaches the
// farthest zone corner of the level.
struct ZONE_FRAME { VEC3 centre, axis0, axis1; };

std::vector<ZONE_FRAME> zone_frames(int level)
{
    const std::vector<ZONE> zones = grid_zones(level);
    std::vector<ZONE_FRAME> frames(zones.size());
    double position_scale = 0.0;
    for (size_t i = 0; i < zones.size(); i++) {
        ZONE_FRAME &z = frames[i];
        z.centre = unit(add(add(zones[i].c[0], zones[i].c[1]), zones[i].c[2]));
        z.axis0 = unit(cross({0, 0, 1}, z.centre));
        z.axis1 = cross(z.centre, z.axis0);
        for (const VEC3 &c : zones[i].c) {
            const double mu0 = dot(sub(c, z.centre), z.axis0);
            const double mu1 = dot(sub(c, z.centre), z.axis1);
            const double f = 1.0 / std::sqrt(1.0 - mu0 * mu0 - mu1 * mu1);
            position_scale = std::max(position_scale, std::fabs(mu0) * f);
            position_scale = std::max(position_scale, std::fabs(mu1) * f);
        }
    }
    position_scale /= 2147483647.0;
    for (ZONE_FRAME &z : frames) {
        z.axis0 = scale(z.axis0, position_scale);
        z.axis1 = scale(z.axis1, position_scale);
    }
    return frames;
}

bool read_whole(const std::string &path, std::vector<unsigned char> &out)
{
    FILE *f = open_regular_file(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

std::vector<std::string> read_lines(const std::string &path)
{
    std::vector<unsigned char> bytes;
    std::vector<std::string> lines;
    if (!read_whole(path, bytes)) return lines;
    std::string line;
    for (unsigned char c : bytes) {
        if (c == '\n') { lines.push_back(line); line.clear(); }
        else line += (char)c;
    }
    lines.push_back(line);
    return lines;
}

// Reads one zone file of 28-byte records; keeps, per HIP number, the
// brightest component.
int read_zone_file(const std::string &path, const std::vector<std::string> &spectra,
                   std::map<int, SOURCE_STAR> &by_hip)
{
    std::vector<unsigned char> d;
    if (!read_whole(path, d) || d.size() < 32) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return -1;
    }
    const uint32_t magic = get_le_u32(&d[0]), type = get_le_u32(&d[4]);
    const int level = (int)get_le_u32(&d[16]);
    const int mag_min = get_le_i32(&d[20]), mag_range = get_le_i32(&d[24]), mag_steps = get_le_i32(&d[28]);
    if (magic != 0x835f040au || type != 0 || level < 0 || level > 4 || mag_steps <= 0) {
        std::fprintf(stderr, "%s: not a zone file of 28-byte records\n", path.c_str());
        return -1;
    }
    const std::vector<ZONE_FRAME> frames = zone_frames(level);
    size_t pos = 32;
    if (pos + 4 * frames.size() > d.size()) return -1;
    std::vector<uint32_t> zone_sizes(frames.size());
    for (size_t z = 0; z < frames.size(); z++, pos += 4) zone_sizes[z] = get_le_u32(&d[pos]);
    int records = 0;
    for (size_t z = 0; z < frames.size(); z++) {
        const ZONE_FRAME &fr = frames[z];
        for (uint32_t k = 0; k < zone_sizes[z]; k++, pos += 28) {
            if (pos + 28 > d.size()) {
                std::fprintf(stderr, "%s: cut short\n", path.c_str());
                return -1;
            }
            const unsigned char *r = &d[pos];
            records++;
            const int hip = (int)(get_le_u32(r) & 0x00FFFFFFu);
            if (hip <= 0) continue;
            const int x0 = get_le_i32(r + 4), x1 = get_le_i32(r + 8);
            const int bv_index = r[12], mag_index = r[13];
            const int sp_index = get_le_u16(r + 14);
            const VEC3 v = add(fr.centre, add(scale(fr.axis0, x0), scale(fr.axis1, x1)));
            SOURCE_STAR s;
            double ra = std::atan2(v.y, v.x) * 12.0 / M_PI;
            if (ra < 0) ra += 24.0;
            s.ra_hours = ra;
            s.dec_deg = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) * 180.0 / M_PI;
            s.v_mag = 0.001 * (mag_min + (double)mag_index * mag_range / mag_steps);
            s.b_v = bv_index * (4.0 / 127.0) - 0.5;
            const std::string sp = sp_index >= 0 && (size_t)sp_index < spectra.size() ? spectra[sp_index] : "";
            spectral_class_of(sp.c_str(), (int)sp.size(), s.b_v, s.spectral);
            s.number = hip;
            auto it = by_hip.find(hip);
            if (it == by_hip.end() || s.v_mag < it->second.v_mag) by_hip[hip] = s;
        }
    }
    return records;
}

int convert_hipparcos(const std::string &dir, const std::string &out_dir)
{
    const std::vector<std::string> spectra = read_lines(dir + "/stars_hip_sp_0v0_4.cat");
    if (spectra.empty()) {
        std::fprintf(stderr, "cannot read the spectral strings in %s\n", dir.c_str());
        return 1;
    }
    std::map<int, SOURCE_STAR> by_hip;
    for (const char *name : {"stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat"}) {
        if (read_zone_file(dir + "/" + name, spectra, by_hip) < 0) return 1;
    }
    std::vector<STAR> all;
    for (const auto &kv : by_hip) all.push_back(star_of_source(kv.second));
    sort_and_cap(all);
    std::printf("%zu distinct HIP stars\n", by_hip.size());
    const int limits[3] = {700, 800, 900};
    return write_catalogue_pair(all, limits, out_dir + "/hipstar.bin", out_dir + "/hipstar7.bin");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: star_converter tycho STARS_DAT OUT_DIR\n"
                     "       star_converter hipparcos STELLARIUM_STARS_DIR OUT_DIR\n"
                     "       star_converter tycho2 TYCHO2_CATALOG_DAT OUT_DIR\n");
        return 2;
    }
    if (std::strcmp(argv[1], "tycho") == 0) return convert_tycho(argv[2], argv[3]);
    if (std::strcmp(argv[1], "hipparcos") == 0) return convert_hipparcos(argv[2], argv[3]);
    if (std::strcmp(argv[1], "tycho2") == 0) return convert_tycho2(argv[2], argv[3]);
    std::fprintf(stderr, "unknown catalogue %s\n", argv[1]);
    return 2;
}
