// Builds the minor-planet database kvldat.bin from real orbital elements.
//
//   kvldat_convert [OUTPUT]                 from kstars-data's asteroid table
//   kvldat_convert --mpcorb MPCORB.DAT [OUTPUT]   from the Minor Planet Center's file
//
// OUTPUT defaults to data/kvldat.bin (run from the top of the checkout).
// The eight major planets come first: Mercury to Jupiter from the mean
// elements (the program rebuilds them at every load), Saturn to Neptune
// as osculating elements of ERFA's eraPlan94 at the file's epoch with the
// mean anomaly and motion fitted to it over five years either side, Pluto
// from Standish's J2000 elements; then the minor planets by number,
// unnumbered last.  ERFA (liberfa-dev) is linked at build time; the
// asteroid table comes with kstars-data, which `make data` installs.
#include <erfa.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "planets/element_sources.h"
#include "planets/planet_database.h"
#include "platform/regular_file.h"

namespace {

const char *const KSTARS_TABLE = "/usr/share/kstars/asteroids.dat";

bool read_whole_file(const char *path, std::string *out)
{
    FILE *f = open_regular_file(path, "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out->append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

int most_common_epoch(const std::vector<PLANET> &records)
{
    std::map<int, int> counts;
    for (const PLANET &p : records)
        ++counts[p.epoch];
    int best = 0, best_count = -1;
    for (const auto &c : counts)
        if (c.second > best_count) {
            best = c.first;
            best_count = c.second;
        }
    return best;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *mpcorb = nullptr;
    const char *output = "data/kvldat.bin";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mpcorb") == 0 && i + 1 < argc)
            mpcorb = argv[++i];
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: %s [--mpcorb MPCORB.DAT] [OUTPUT]\n", argv[0]);
            return 2;
        } else
            output = argv[i];
    }

    std::vector<PLANET> minor;
    int skipped = 0;
    if (mpcorb) {
        FILE *f = open_regular_file(mpcorb, "rb");
        if (!f) {
            std::fprintf(stderr, "cannot open %s\n", mpcorb);
            return 1;
        }
        char line[1024];
        PLANET p;
        while (std::fgets(line, sizeof line, f)) {
            line[std::strcspn(line, "\r\n")] = '\0';
            if (parse_mpcorb_line(line, &p) == 0)
                minor.push_back(p);
            else if (std::strlen(line) >= 103 && line[0] != '-')
                ++skipped;   // an orbit line that does not read (not the header's rule)
        }
        std::fclose(f);
    } else {
        std::string text;
        if (!read_whole_file(KSTARS_TABLE, &text)) {
            std::fprintf(stderr, "cannot read %s (Debian package kstars-data)\n", KSTARS_TABLE);
            return 1;
        }
        minor.resize(100000);
        int n = parse_kstars_asteroids(text.data(), text.size(), minor.data(), (int)minor.size(),
                                       &skipped);
        if (n < 0) {
            std::fprintf(stderr, "%s is not an asteroid table\n", KSTARS_TABLE);
            return 1;
        }
        minor.resize(n);
    }
    if (minor.empty()) {
        std::fprintf(stderr, "no orbits read\n");
        return 1;
    }
    sort_planets_by_number(minor.data(), (int)minor.size());

    const PLANET_STATE_FUNCTION plan94 = eraPlan94;
    int epoch = most_common_epoch(minor);
    std::vector<PLANET> all(MAJOR_PLANET_COUNT);
    if (make_major_planet_file_records(epoch, plan94, all.data()) != 0) {
        std::fprintf(stderr, "major planets failed for JD %d\n", epoch);
        return 1;
    }
    all.insert(all.end(), minor.begin(), minor.end());
    if (write_planet_database(output, all.data(), (int)all.size()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    std::printf("%s: %d records (8 major planets, %d minor planets, %d skipped), epoch JD %d\n",
                output, (int)all.size(), (int)minor.size(), skipped, epoch);
    return 0;
}
