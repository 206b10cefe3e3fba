// The shipped database's elements against a second integrator: the
// places the program computes from data/kvldat.bin for a sample of
// objects and for Saturn to Pluto, against astronomy-engine's gravity
// simulator started from the same source elements at their own epochs
// (tests/reference/minor_planets_reference.js).
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "astro_fixture.h"
#include "planets_test_util.h"
#include "platform/regular_file.h"

namespace {

struct REFERENCE_PLACE {
    char kind;     // 'M' a minor planet, 'P' Saturn .. Pluto
    int number;    // 'M': its number (0 unnumbered); 'P': the slot
    std::string name;
    double jd, ra, dec;
};

// The rows of the table, and the epoch its dates count from.
std::vector<REFERENCE_PLACE> read_reference(double *epoch)
{
    std::vector<REFERENCE_PLACE> rows;
    std::ifstream in(KORVELIN_FIXTURE_DIR "/minor_planets_reference.txt");
    std::string line;
    *epoch = 0.0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        if (line[0] == 'E') {
            char kind;
            s >> kind >> *epoch;
            continue;
        }
        REFERENCE_PLACE r;
        std::string cls;
        double epoch, delta;
        s >> r.kind >> r.number >> r.name;
        if (r.kind == 'M')
            s >> cls >> epoch;
        s >> r.jd >> r.ra >> r.dec >> delta;
        std::replace(r.name.begin(), r.name.end(), '_', ' ');
        if (s)
            rows.push_back(r);
    }
    return rows;
}

// The records of the shipped file, byte for byte.
std::vector<std::string> shipped_records()
{
    std::string bytes;
    std::vector<std::string> out;
    if (!read_regular_file(KORVELIN_SOURCE_DIR "/data/kvldat.bin", &bytes) || bytes.size() < 4)
        return out;
    int32_t n;
    std::memcpy(&n, bytes.data(), 4);
    for (int32_t k = 0; k < n && 4 + (size_t)(k + 1) * PLANET_RECORD_SIZE <= bytes.size(); ++k)
        out.push_back(bytes.substr(4 + (size_t)k * PLANET_RECORD_SIZE, PLANET_RECORD_SIZE));
    return out;
}

std::string record_name(const std::string &bytes)
{
    PLANET p;
    decode_planet_record((const unsigned char *)bytes.data(), &p);
    p.name[PLANET_NAME_SIZE - 1] = '\0';
    return p.name;
}

int record_number(const std::string &bytes)
{
    PLANET p;
    decode_planet_record((const unsigned char *)bytes.data(), &p);
    return p.number;
}

double median_of(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

class ShippedElementsTest : public PlanetFilesTest {
protected:
    std::vector<REFERENCE_PLACE> reference;
    double reference_epoch = 0.0;
    std::map<std::string, int> slot_of;   // "number name" of a reference object -> store slot

    // A database of the shipped file's eight major planets and the
    // reference's minor planets, records copied byte for byte, loaded by
    // the program's own loader with no magnitude limit.
    void SetUp() override
    {
        PlanetFilesTest::SetUp();
        reference = read_reference(&reference_epoch);
        ASSERT_GE(reference.size(), 40u);
        ASSERT_GT(reference_epoch, 2451545.0);
        const std::vector<std::string> records = shipped_records();
        ASSERT_GT(records.size(), 7000u);
        std::string file(4, '\0');
        int count = MAJOR_PLANET_COUNT;
        for (int k = 0; k < MAJOR_PLANET_COUNT; ++k)
            file += records[k];
        for (const REFERENCE_PLACE &r : reference) {
            const std::string key = std::to_string(r.number) + " " + r.name;
            if (r.kind != 'M' || slot_of.count(key))
                continue;
            size_t k = MAJOR_PLANET_COUNT;
            while (k < records.size() &&
                   !(r.number > 0 ? record_number(records[k]) == r.number
                                  : record_number(records[k]) == 0 &&
                                        record_name(records[k]) == r.name))
                ++k;
            ASSERT_LT(k, records.size()) << "not in the shipped file: " << key;
            file += records[k];
            slot_of[key] = count++;
        }
        std::memcpy(&file[0], &count, 4);
        write_bytes("sample.bin", file);
        set_doubles[SD_MAG_LIMIT] = 100.0;
        ASSERT_EQ(load_planet_database(0, "sample.bin"), 0);
        ASSERT_EQ(planet_count, count);
    }

    // Separations (arc seconds) of the program's places from the
    // reference's, rows of one kind at the given days after its epoch.
    std::vector<double> separations(char kind, double days, std::string *worst_name)
    {
        std::vector<double> out;
        double worst = -1.0;
        for (const REFERENCE_PLACE &r : reference) {
            if (r.kind != kind || std::fabs(r.jd - reference_epoch - days) > 1.0)
                continue;
            const int slot = kind == 'M' ? slot_of[std::to_string(r.number) + " " + r.name]
                                         : r.number;
            EXPECT_EQ(compute_planet_position(slot, r.jd), 0);
            const double sep = separation_arcsec(planet_positions[slot].ra,
                                                 planet_positions[slot].dec, r.ra, r.dec);
            out.push_back(sep);
            if (sep > worst) {
                worst = sep;
                *worst_name = r.name;
            }
        }
        return out;
    }
};

}  // namespace

// A month after the epoch the elements are fresh: what is left is the
// two integrators' difference (their planet models agree to about 3"
// over four years) and the program's own theory (no light time or
// aberration, its 1900 solar theory for the Earth), a few arc seconds.
// Goal: median 10" or less, no object beyond 60".
TEST_F(ShippedElementsTest, MinorPlanetsAMonthAfterTheEpoch)
{
    std::string worst;
    const std::vector<double> seps = separations('M', 30.0, &worst);
    ASSERT_GE(seps.size(), 20u);
    const double median = median_of(seps);
    const double largest = *std::max_element(seps.begin(), seps.end());
    std::printf("epoch + 30 d: %zu objects, median %.1f\", largest %.1f\" (%s)\n", seps.size(),
                median, largest, worst.c_str());
    EXPECT_LE(median, 10.0);
    EXPECT_LE(largest, 60.0) << worst;
}

// A year after the epoch two-body motion has drifted by the planets'
// pull left out since the epoch: the figure the README gives per year.
// Jupiter moves a main-belt object by about a minute of arc in a year;
// elements of a wrong epoch stand many minutes off.
TEST_F(ShippedElementsTest, MinorPlanetsAYearAfterTheEpoch)
{
    std::string worst;
    const std::vector<double> seps = separations('M', 365.25, &worst);
    ASSERT_GE(seps.size(), 20u);
    const double median = median_of(seps);
    const double largest = *std::max_element(seps.begin(), seps.end());
    std::printf("epoch + 1 year: %zu objects, median %.1f\", largest %.1f\" (%s)\n", seps.size(),
                median, largest, worst.c_str());
    EXPECT_LE(median, 60.0);
    EXPECT_LE(largest, 600.0) << worst;
}

// Saturn to Pluto keep their stored elements, their mean motion fitted to
// the planetary theory over the ten years from two years before the
// epoch: the periodic terms two-body motion leaves out stay within 1'
// until five years on (osculating elements alone drift by 7' for Saturn).
TEST_F(ShippedElementsTest, OuterPlanetsDriftFromTheEpoch)
{
    for (double days : {30.0, 365.25, 5 * 365.25}) {
        std::string worst;
        const std::vector<double> seps = separations('P', days, &worst);
        ASSERT_EQ(seps.size(), 4u);
        std::printf("epoch + %.0f d: Saturn %.0f\" Uranus %.0f\" Neptune %.0f\" Pluto %.0f\"\n",
                    days, seps[0], seps[1], seps[2], seps[3]);
        EXPECT_LE(*std::max_element(seps.begin(), seps.end()), 60.0) << worst << " " << days;
    }
}
