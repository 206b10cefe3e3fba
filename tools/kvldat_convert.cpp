// Builds the minor-planet database kvldat.bin from real orbital elements.
//
//   kvldat_convert --mpcorb MPCORB.DAT [OUTPUT]
//                                   from the Minor Planet Center's file
//   kvldat_convert [--epoch JD] [--threads N] OUTPUT
//                                   from kstars-data's asteroid table
//
// With --mpcorb OUTPUT defaults to build/kvlmpc.bin, a user's store of
// current elements beside the program, which no build overwrites (run
// from the top of the checkout; the program reads it once ASTEROID FILE
// names it).  The asteroid table's database has no default: `make data`
// names the shipped data/kvldat.bin.  Without arguments the converter
// prints its usage and writes nothing.
//
// The asteroid table's elements osculate at their own epochs (most of
// them 2022-08-09).  Each object is integrated from there to one epoch,
// STANDARD_EPOCH_JD unless --epoch names another, under the Sun and the
// eight planets (tools/kvldat/element_integration.h), and written with
// its osculating elements there; an object the integration cannot carry
// (a close approach to a planet, an orbit that opens) keeps its source
// elements and is counted in the report.  MPCORB.DAT is current already:
// its elements are written as they stand.
//
// The eight major planets come first: Mercury to Jupiter from the mean
// elements (the program rebuilds them at every load), Saturn to Neptune
// as osculating elements of ERFA's eraPlan94 at the file's epoch with the
// mean anomaly and motion fitted to it over the ten years from two years
// before the epoch, Pluto from Standish's J2000 elements; then the minor
// planets by number, unnumbered last, without a minor-planet record of a
// major planet ((134340) Pluto).  ERFA (liberfa-dev) is linked at build
// time; the asteroid table (kstars-data) is read only by a converter
// built with Boost.Odeint (libboost-dev, headers only) compiled in, which
// `make data` installs with the table.  Built without it, the converter
// keeps the MPCORB.DAT import, which needs no integration.
#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#if KVLDAT_INTEGRATION
#include <atomic>
#include <chrono>
#include <thread>

#include "kvldat/element_integration.h"
#endif
#include "convert/element_sources.h"
#include "planets/planet_database.h"
#include "platform/regular_file.h"

namespace {

// The epoch the shipped elements are brought to: the Minor Planet
// Center's standard epoch 2026 December 26.0 TT (its epochs are 200 days
// apart).  Move it forward here, or with --epoch, when the data is made
// again.
constexpr double STANDARD_EPOCH_JD = 2461400.5;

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

void print_counts(const char *source, const SOURCE_COUNTS &c, int majors_left_out)
{
    std::printf("%s: %d object lines: %d taken, %d damaged, %d open orbits (e >= 1); "
                "%d without a magnitude (kept as H 99); %d major planets left out\n",
                source, c.object_lines, c.taken, c.damaged, c.open_orbits, c.blank_magnitudes,
                majors_left_out);
}

#if KVLDAT_INTEGRATION
const char *const KSTARS_TABLE = "/usr/share/kstars/asteroids.dat";

struct CARRY_SUMMARY {
    int carried = 0, close = 0, open = 0, failed = 0;
    double worst_check = 0.0;
    long steps = 0;
};

// Every record integrated to epoch_jd, on the given number of threads;
// each object alone, so the result does not depend on the threads.
bool carry_all(std::vector<PLANET> *records, const std::vector<SOURCE_ELEMENTS> &elements,
               double epoch_jd, int threads, CARRY_SUMMARY *summary)
{
    double first = epoch_jd, last = epoch_jd;
    for (const SOURCE_ELEMENTS &el : elements) {
        first = std::min(first, el.epoch_jd);
        last = std::max(last, el.epoch_jd);
    }
    PLANET_TABLE table;
    if (build_planet_table(first, last, &table) != 0) {
        std::fprintf(stderr, "ERFA refuses the dates JD %.1f .. %.1f\n", first, last);
        return false;
    }
    std::vector<CARRY_REPORT> reports(records->size());
    std::atomic<size_t> next(0);
    auto work = [&]() {
        for (size_t i = next++; i < records->size(); i = next++)
            reports[i] = carry_elements(table, elements[i], epoch_jd, &(*records)[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread &t : pool)
        t.join();
    for (const CARRY_REPORT &r : reports) {
        summary->carried += r.result == CARRIED;
        summary->close += r.result == CLOSE_APPROACH;
        summary->open += r.result == OPEN_AT_EPOCH;
        summary->failed += r.result == STEP_CHECK_FAILED;
        summary->steps += r.steps;
        if (r.result == CARRIED && r.check_arcsec > summary->worst_check)
            summary->worst_check = r.check_arcsec;
    }
    return true;
}

#endif

// MPCORB.DAT's records as they stand, the epoch of most of them into
// *epoch.  False when the file does not read.
bool read_mpcorb_source(const char *path, std::vector<PLANET> *minor, int *epoch)
{
    std::string text;
    if (!read_regular_file(path, &text)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    SOURCE_COUNTS counts;
    minor->resize(lines);
    minor->resize(
        read_mpcorb_text(text.data(), text.size(), minor->data(), (int)minor->size(), &counts));
    int kept = drop_major_planet_records(minor->data(), nullptr, (int)minor->size());
    print_counts(path, counts, (int)minor->size() - kept);
    minor->resize(kept);
    if (!minor->empty())
        *epoch = most_common_epoch(*minor);
    return true;
}

// The asteroid table's records, each carried to epoch_jd.  False when the
// table does not read or the planets cannot be had for its dates, or when
// this converter was built without the integration.
bool read_kstars_source(double epoch_jd, int threads, std::vector<PLANET> *minor)
{
#if !KVLDAT_INTEGRATION
    (void)epoch_jd;
    (void)threads;
    (void)minor;
    std::fprintf(stderr,
                 "this kvldat_convert was built without Boost.Odeint, which the asteroid "
                 "table's integration needs: make data installs libboost-dev and builds it "
                 "again (--mpcorb needs neither)\n");
    return false;
#else
    const auto started = std::chrono::steady_clock::now();
    std::string text;
    if (!read_regular_file(KSTARS_TABLE, &text)) {
        std::fprintf(stderr, "cannot read %s (Debian package kstars-data)\n", KSTARS_TABLE);
        return false;
    }
    size_t rows = 1;   // every row opens with a bracket
    for (char c : text)
        rows += c == '[';
    SOURCE_COUNTS counts;
    minor->resize(rows);
    std::vector<SOURCE_ELEMENTS> elements(rows);
    int n = read_kstars_asteroids(text.data(), text.size(), minor->data(), elements.data(),
                                  (int)rows, &counts);
    if (n < 0) {
        std::fprintf(stderr, "%s is not an asteroid table\n", KSTARS_TABLE);
        return false;
    }
    int kept = drop_major_planet_records(minor->data(), elements.data(), n);
    print_counts(KSTARS_TABLE, counts, n - kept);
    minor->resize(kept);
    elements.resize(kept);
    CARRY_SUMMARY s;
    if (!carry_all(minor, elements, epoch_jd, threads, &s))
        return false;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("integrated to JD %.1f: %d carried (%ld steps, step-halving check worst "
                "%.4f\" seen from the Earth), kept at their source elements: %d close "
                "approach to a planet, %d open orbit at the epoch, %d step check failed; "
                "%.1f s on %d threads\n",
                epoch_jd, s.carried, s.steps, s.worst_check, s.close, s.open, s.failed, seconds,
                threads);
    return true;
#endif
}

void print_usage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s --mpcorb MPCORB.DAT [OUTPUT]\n"
                 "         the Minor Planet Center's elements as they stand, into OUTPUT\n"
                 "         (build/kvlmpc.bin when not given)\n"
                 "       %s [--epoch JD] [--threads N] OUTPUT\n"
                 "         kstars-data's asteroid table carried to the epoch, into OUTPUT\n"
                 "         (make data writes the shipped data/kvldat.bin this way)\n",
                 program, program);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *mpcorb = nullptr;
    const char *output = nullptr;
    double epoch_jd = STANDARD_EPOCH_JD;
    int threads = 8;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mpcorb") == 0 && i + 1 < argc) {
            mpcorb = argv[++i];
        } else if (std::strcmp(argv[i], "--epoch") == 0 && i + 1 < argc) {
            epoch_jd = std::atof(argv[++i]);
            if (!(epoch_jd > 2415020.5 && epoch_jd < 2488070.5)) {   // 1900 .. 2100
                std::fprintf(stderr, "--epoch: a Julian Day between 1900 and 2100\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
            if (threads < 1 || threads > 256)
                threads = 1;
        } else if (argv[i][0] == '-') {
            print_usage(argv[0]);
            return 2;
        } else {
            output = argv[i];
        }
    }
    if (!output && !mpcorb) {
        print_usage(argv[0]);
        return 2;
    }
    if (!output)
        output = "build/kvlmpc.bin";

    std::vector<PLANET> minor;
    int epoch = (int)std::floor(epoch_jd);
    if (mpcorb ? !read_mpcorb_source(mpcorb, &minor, &epoch)
               : !read_kstars_source(epoch_jd, threads, &minor))
        return 1;
    if (minor.empty()) {
        std::fprintf(stderr, "no orbits read\n");
        return 1;
    }
    sort_planets_by_number(minor.data(), (int)minor.size());

    const PLANET_STATE_FUNCTION plan94 = eraPlan94;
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
    std::printf("%s: %d records (8 major planets, %d minor planets), epoch JD %d\n", output,
                (int)all.size(), (int)minor.size(), epoch);
    return 0;
}
