// The 84-byte record, the database loader and writer.
#include <sys/stat.h>

#include "convert/element_sources.h"
#include "planets_test_util.h"

namespace {

// Gives the string its length explicitly, so zero bytes inside the record survive. Tests compare
// these strings rather than PLANET structs, which makes each check byte for byte and lets a NaN
// field equal itself.
std::string record_bytes(const PLANET &p)
{
    unsigned char b[PLANET_RECORD_SIZE];
    encode_planet_record(&p, b);
    return std::string((const char *)b, PLANET_RECORD_SIZE);
}

// The header in front of the records. The count is signed, so a test can also write a negative or
// absurdly large one.
std::string count_bytes(int32_t n)
{
    std::string s(4, '\0');
    std::memcpy(&s[0], &n, 4);   // little-endian host
    return s;
}

// Number and name both give away the position: entry i is number 100 + i, named "P<100 + i>".
// Written behind the eight major planets it becomes file record 8 + i, so a number is its record
// index plus 92.
std::vector<PLANET> numbered_planets(int count, float h)
{
    std::vector<PLANET> v;
    for (int i = 0; i < count; ++i) {
        char name[20];
        std::snprintf(name, sizeof name, "P%d", 100 + i);
        v.push_back(test_planet(100 + i, name, h));
    }
    return v;
}

}  // namespace

TEST(PlanetsRecord, FieldsLieAtTheirFileOffsetsLittleEndian)
{
    // Four different bytes in the number show the byte order: the low byte 0x04 must come first
    // and 0x01 last.
    PLANET p = test_planet(0x01020304, "Ceres", 3.5f);
    p.epoch = 2450700;
    p.log_r_factor = 2.0f;
    // At this size a float resolves a quarter of a day, so 2450000.25 is held exactly and can be
    // compared with == below.
    set_planet_perihelion(&p, 2450000.25);
    std::string b = record_bytes(p);
    ASSERT_EQ(b.size(), 84u);
    EXPECT_EQ((unsigned char)b[0], 0x04);
    EXPECT_EQ((unsigned char)b[3], 0x01);
    // Six characters are compared, so the terminator after the name is checked too.
    EXPECT_EQ(b.substr(4, 6), std::string("Ceres\0", 6));
    int32_t epoch;
    std::memcpy(&epoch, &b[24], 4);
    EXPECT_EQ(epoch, 2450700);
    float f;
    std::memcpy(&f, &b[44], 4);
    EXPECT_EQ(f, 2450000.25f);
    std::memcpy(&f, &b[48], 4);
    EXPECT_EQ(f, 3.5f);
    std::memcpy(&f, &b[80], 4);
    EXPECT_EQ(f, 2.0f);
}

TEST(PlanetsRecord, DecodeThenEncodeKeepsEveryByteNaNIncluded)
{
    std::string b(84, '\0');
    // 37 is odd, so the 84 values are all different modulo 256: a byte that is lost, swapped or
    // written twice shows up in the comparison.
    for (int i = 0; i < 84; ++i)
        b[i] = (char)(i * 37 + 11);
    // Set after the fill because it overwrites bytes 48 to 51. The payload must survive as well,
    // so h_mag has to travel as bits and not be replaced by a standard NaN.
    uint32_t nan_bits = 0x7fc12345;   // a NaN with a payload, as h_mag
    std::memcpy(&b[48], &nan_bits, 4);
    PLANET p;
    decode_planet_record((const unsigned char *)b.data(), &p);
    EXPECT_TRUE(std::isnan(p.h_mag));
    EXPECT_EQ(record_bytes(p), b);
}

TEST(PlanetsRecord, PerihelionTimeIsRefinedOnlyWhereTheFloatAgrees)
{
    PLANET p = test_planet(1, "Ceres", 3.3f);
    // The instant that follows from the other elements in double precision. The float field in the
    // record can only hold it to the nearest quarter day.
    double exact = derived_perihelion_jd(&p);
    // The float field holds the quarter-day-rounded value: refined.
    p.t_perihelion = (float)exact;
    PLANET q;
    decode_planet_record((const unsigned char *)record_bytes(p).data(), &q);
    EXPECT_DOUBLE_EQ(q.perihelion_jd, exact);
    // Shows that the float differs from the exact instant; without this the check before it could
    // pass with no refinement at all.
    EXPECT_NE((double)q.t_perihelion, exact);
    // Ten days off: the file's value stands.
    p.t_perihelion = (float)(exact + 10.0);
    decode_planet_record((const unsigned char *)record_bytes(p).data(), &q);
    // The inner cast to float matters: the expected value is what the four-byte field can hold,
    // not the double sum.
    EXPECT_EQ(q.perihelion_jd, (double)(float)(exact + 10.0));
    // No motion: nothing to derive from.
    p.daily_motion = 0.0f;
    decode_planet_record((const unsigned char *)record_bytes(p).data(), &q);
    EXPECT_EQ(q.perihelion_jd, (double)p.t_perihelion);
}

TEST_F(PlanetFilesTest, OnlyTheMajorPlanetsCountsEight)
{
    write_database("kvldat.bin", with_major_planets({}));
    EXPECT_EQ(load_default_planet_database(), 0);
    EXPECT_EQ(planet_count, 8);
    EXPECT_STREQ(status_text, "Done. Found 8 planets brighter than 14.0");
    // The slot after the last object carries number -1 as the end mark.
    EXPECT_EQ(planets[8].number, -1);
    EXPECT_EQ(planet_file_count, 8);
}

TEST_F(PlanetFilesTest, MagnitudeLimitIsStrictAndTakesNaN)
{
    // The limit is 14.0. "Exact" lies on it and is left out, "Below" goes in. A NaN is not less
    // than anything, so a plain "h < limit" test would drop "NoMag", which has to be kept.
    std::vector<PLANET> minor = {test_planet(10, "Exact", 14.0f), test_planet(11, "Below", 13.99f),
                                 test_planet(12, "NoMag", NAN), test_planet(13, "Faint", 15.0f),
                                 test_planet(14, "Last", 5.0f)};
    write_database("kvldat.bin", with_major_planets(minor));
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(planet_count, 11);
    EXPECT_STREQ(planets[8].name, "Below");
    EXPECT_STREQ(planets[9].name, "NoMag");
    EXPECT_STREQ(planets[10].name, "Last");   // the last record of the file is read
    EXPECT_EQ(planets[11].number, -1);        // the faint one read before it is not left behind
    EXPECT_STREQ(status_text, "Done. Found 11 planets brighter than 14.0");
    // The major planets go in whatever their magnitude.
    EXPECT_STREQ(planets[7].name, "Pluto");
    // The two limits count different things: the slot limit is the last filled slot, 11 - 1 = 10,
    // while the start record limit is the file's 8 + 5 = 13 records, faint ones included.
    EXPECT_EQ(set_int_max[SI_PLANET_SLOT], 10);
    EXPECT_EQ(set_int_max[SI_START_RECORD], 13);
}

TEST_F(PlanetFilesTest, NumbersAndNamesAreCleanedUp)
{
    PLANET neg = test_planet(-5, "", 10.0f);
    // Twelve characters and eight blanks fill the field completely, so the loader has to find the
    // end by the field's width.
    std::memcpy(neg.name, "Blank padded        ", 20);   // no NUL at all
    PLANET zero = test_planet(0, "", 10.0f);
    // NULs and blanks are mixed after the name; the name ends at the first NUL and nothing behind
    // it may come back.
    std::memcpy(zero.name, "NulPad\0\0 \0  \0\0\0\0\0\0\0", 20);
    PLANET long_name = test_planet(7, "", 10.0f);
    std::memcpy(long_name.name, "ABCDEFGHIJKLMNOPQRST", 20);
    write_database("kvldat.bin", with_major_planets({neg, zero, long_name}));
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(planet_count, 11);
    // The file's -5 becomes 0. A negative number must not stay in a used slot, where -1 would look
    // like the end mark.
    EXPECT_EQ(planets[8].number, 0);
    EXPECT_STREQ(planets[8].name, "Blank padded");
    EXPECT_EQ(planets[9].number, 0);
    EXPECT_STREQ(planets[9].name, "NulPad");
    EXPECT_EQ(planets[10].number, 7);
    EXPECT_STREQ(planets[10].name, "ABCDEFGHIJKLMNOPQRS");   // cut to 19 and terminated
}

TEST_F(PlanetFilesTest, StartRecordRules)
{
    // 4000 records: 8 major planets, minor planets numbered 100.. from record 8.
    write_database("big.bin", with_major_planets(numbered_planets(3992, 10.0f)));
    // load_planet_block takes its file name and magnitude limit from the settings, so both are set
    // before the first call.
    std::snprintf(set_strings[SS_DATABASE_FILE], SET_STRING_SIZE, "big.bin");
    set_doubles[SD_MAG_LIMIT] = 14.0;
    struct {
        // Starts up to 8 all mean record 8, the first after the major planets. Above that, slot 8
        // gets the start record itself: start 3000 gives number 3000 + 92 = 3092, in block 3000 /
        // 3000 = 1. A start at or past the 4000 records falls back to index 0, where slot 8 is
        // again record 8, number 100.
        int start, first_index, block, first_number;
    } cases[] = {
        {0, 8, 0, 100},   {7, 8, 0, 100},      {-3, 8, 0, 100},  {8, 8, 0, 100},
        {9, 9, 0, 101},   {3000, 3000, 1, 3092}, {3999, 3999, 1, 4091},
        {4000, 0, 0, 100}, {5000, 0, 0, 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        ASSERT_EQ(load_planet_block(c.start), 0);
        EXPECT_EQ(planet_first_index, c.first_index);
        EXPECT_EQ(set_ints[SI_START_RECORD], c.first_index);
        EXPECT_EQ(planet_block, c.block);
        EXPECT_EQ(planet_block_count, 1);
        EXPECT_EQ(planets[8].number, c.first_number);
    }
    // From record 8 the 3000 slots fill exactly: slots 8..2999 are file
    // records 8..2999, the rest of the file is not read.
    ASSERT_EQ(load_planet_block(0), 0);
    EXPECT_EQ(planet_count, 3000);
    EXPECT_EQ(planets[2999].number, 100 + 2991);
    // Even a full store is closed by the end mark, so the array needs an entry beyond slot 2999.
    EXPECT_EQ(planets[3000].number, -1);
    EXPECT_STREQ(status_text, "Done. Found 3000 planets brighter than 14.0");
    EXPECT_EQ(load_next_planet_block(), -1);   // one whole block only
    EXPECT_EQ(load_previous_planet_block(), -1);
}

TEST_F(PlanetFilesTest, DamagedCountsNeverReadPastTheFile)
{
    std::vector<PLANET> all = with_major_planets(numbered_planets(12, 10.0f));
    std::string body;
    for (const PLANET &p : all)
        body += record_bytes(p);
    // The smaller of the header's count and the whole records present decides, but the eight major
    // planets are read in any case, hence 8 for a count of -5. The largest count times 84 bytes
    // does not fit in 32 bits, so the size must not be worked out that way. The 40 bytes appended
    // to each file are less than one record.
    struct {
        int32_t header;
        size_t records_kept;
        int expect_count;
    } cases[] = {
        {100, 20, 20},              // shorter than its count: what is there is read
        {20, 15, 15},               // cut inside the file
        {-5, 20, 8},                // a negative count: the major planets only
        {0x7fffffff, 20, 20},       // a huge count
        {20, 20, 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        // A partial record at the end is not taken either.
        write_bytes("kvldat.bin", count_bytes(c.header) + body.substr(0, 84 * c.records_kept) +
                                      std::string(40, 'x'));
        ASSERT_EQ(load_default_planet_database(), 0);
        EXPECT_EQ(planet_count, c.expect_count);
        EXPECT_LE(planet_file_count, (int)c.records_kept);
        EXPECT_EQ(planets[planet_count].number, -1);
    }
}

TEST_F(PlanetFilesTest, UnreadableFilesLeaveTheStoreAsItWas)
{
    write_database("kvldat.bin", with_major_planets({test_planet(5, "Astraea", 7.0f)}));
    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(planet_count, 9);
    select_planet(8);
    // Nothing at all, a count with no records, and seven records, one short of the major planets
    // every load needs.
    std::string bad_files[] = {"", count_bytes(8), count_bytes(8) + std::string(84 * 7, '\0')};
    for (const std::string &bytes : bad_files) {
        write_bytes("bad.bin", bytes);
        EXPECT_EQ(load_planet_database(0, "bad.bin"), 2);
        EXPECT_EQ(std::string(status_text), "Error reading file: " + path("bad.bin"));
        // The old planets and the selection survive only if the loader finds the failure before it
        // clears anything.
        EXPECT_EQ(planet_count, 9);
        EXPECT_EQ(count_selected_planets(), 1);
        EXPECT_STREQ(planets[8].name, "Astraea");
    }
    EXPECT_EQ(load_planet_database(0, "missing.bin"), 2);
    EXPECT_EQ(std::string(status_text), "Error reading file: " + path("missing.bin"));
    EXPECT_EQ(planet_count, 9);
}

TEST_F(PlanetFilesTest, LoadEmptiesSelectionAndAppulsesAndRebuildsInnerPlanets)
{
    std::vector<PLANET> all = with_major_planets({test_planet(5, "Astraea", 7.0f)});
    write_database("kvldat.bin", all);
    ASSERT_EQ(load_default_planet_database(), 0);
    select_planet(8);
    add_appulse(8, 2, 0.1, 0);
    // Changed between the two loads, so the second must use the new date. The epoch field is whole
    // days: 2451290.5 is stored as 2451290.
    chart_jd = 2451290.5;
    ASSERT_EQ(load_default_planet_database(), 0);
    EXPECT_EQ(count_selected_planets(), 0);
    EXPECT_EQ(planet_positions[8].user_slot, -1);
    EXPECT_EQ(appulse_count, 0);
    // Mercury to Jupiter are rebuilt for the sky date, the rest as stored.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(planets[slot].epoch, 2451290);
        EXPECT_STREQ(planets[slot].name, MAJOR_PLANET_NAMES[slot]);
        EXPECT_EQ(planets[slot].number, 0);
    }
    for (int slot = 4; slot < 8; ++slot)
        EXPECT_EQ(record_bytes(planets[slot]), record_bytes(all[slot]));
}

TEST_F(PlanetFilesTest, SavedStoreReadsBackAsTheSameRecords)
{
    write_database("kvldat.bin", with_major_planets(numbered_planets(30, 9.0f)));
    ASSERT_EQ(load_default_planet_database(), 0);
    // Taken after the load, so Mercury to Jupiter are already in their rebuilt form. The second
    // load rebuilds them for the same chart_jd and must arrive at the same bytes.
    std::vector<std::string> before;
    for (int i = 0; i < planet_count; ++i)
        before.push_back(record_bytes(planets[i]));
    ASSERT_EQ(save_planet_file(7), 0);
    EXPECT_EQ(std::string(status_text), "Saved file: " + path("kvl007.bin"));
    ASSERT_EQ(load_numbered_planet_file(7), 0);
    ASSERT_EQ((int)before.size(), planet_count);
    for (int i = 0; i < planet_count; ++i)
        EXPECT_EQ(record_bytes(planets[i]), before[i]) << i;
}

TEST_F(PlanetFilesTest, FailedWriteKeepsTheOldFile)
{
    // The old file holds 8 objects and the store to be saved 11, so a replaced or half-written
    // file cannot pass for the old one.
    write_database("kvl003.bin", with_major_planets({}));
    std::string old = read_bytes("kvl003.bin");
    write_database("kvldat.bin", with_major_planets(numbered_planets(3, 9.0f)));
    ASSERT_EQ(load_default_planet_database(), 0);
    {
        WRITE_LIMIT limit(16);  // the new file cannot be written whole
        EXPECT_EQ(save_planet_file(3), 3);
    }
    EXPECT_EQ(std::string(status_text), "Error writing file: " + path("kvl003.bin"));
    EXPECT_EQ(read_bytes("kvl003.bin"), old);
}

TEST_F(PlanetFilesTest, SelectionFillsItsLowestFreeEntry)
{
    write_database("kvldat.bin", with_major_planets(numbered_planets(80, 9.0f)));
    ASSERT_EQ(load_default_planet_database(), 0);
    // The result is the number of selected objects, not an error code; selecting the same slot
    // again leaves it at 1.
    EXPECT_EQ(select_planet(10), 1);
    EXPECT_EQ(select_planet(10), 1);   // already selected
    EXPECT_EQ(planet_positions[10].user_slot, 0);
    // Frees entry 0 directly in the list, where -1 means free; the next selection must take it
    // rather than entry 1.
    selected_planets[0] = -1;
    EXPECT_EQ(select_planet(20), 1);
    EXPECT_EQ(selected_planets[0], 20);
    // Slots 21 to 83 are 63 objects, which with slot 20 fill all 64 entries.
    for (int slot = 21; slot < 21 + 63; ++slot)
        select_planet(slot);
    EXPECT_EQ(count_selected_planets(), 64);
    EXPECT_EQ(select_planet(5), 64);   // the 65th
    EXPECT_EQ(planet_positions[5].user_slot, -1);
    // Slots outside the store change nothing and just return the current count.
    EXPECT_EQ(select_planet(-1), 64);
    EXPECT_EQ(select_planet(MAX_PLANET_SLOTS), 64);
    // "P105" is entry 5 behind the major planets, slot 8 + 5 = 13. The search respects case, and
    // -1 means not found.
    EXPECT_EQ(find_planet_by_name("P105"), 13);
    EXPECT_EQ(find_planet_by_name("p105"), -1);
}

// Current elements imported from MPCORB.DAT go into a store of their own
// name beside the program (kvlmpc.bin, which no build overwrites): LOAD
// ASTEROIDS reads it once ASTEROID FILE names it, and it replaces the
// whole store; the start-up load keeps reading the shipped kvldat.bin.
TEST_F(PlanetFilesTest, ImportedStoreIsReadUnderItsOwnName)
{
    // The dashed line ends the header of the MPCORB text; the element lines follow it.
    const std::string mpcorb =
        std::string(110, '-') + "\n"
        "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres              20241101\n"
        "00433   10.38  0.46 K2555 107.08926  178.90296  304.27688   10.82830  0.2228359  0.55986311   1.4580341  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000    (433) Eros               20241101\n";
    PLANET imported[2];
    ASSERT_EQ(read_mpcorb_text(mpcorb.data(), mpcorb.size(), imported, 2, nullptr), 2);
    write_database("kvlmpc.bin", with_major_planets({imported[0], imported[1]}));
    write_database("kvldat.bin", with_major_planets({test_planet(5, "Astraea", 7.0f)}));

    ASSERT_EQ(load_default_planet_database(), 0);
    ASSERT_EQ(planet_count, 9);
    // Slot 8 is Astraea now and Ceres after the next load, so a selection that outlived the load
    // would point at another object.
    select_planet(8);
    std::snprintf(set_strings[SS_DATABASE_FILE], SET_STRING_SIZE, "%s", "kvlmpc.bin");
    ASSERT_EQ(load_planet_block(0), 0);
    ASSERT_EQ(planet_count, 10);
    EXPECT_STREQ(planets[8].name, "Ceres");
    EXPECT_STREQ(planets[9].name, "Eros");
    EXPECT_EQ(planets[8].epoch, 2460800);
    EXPECT_EQ(count_selected_planets(), 0);   // the whole store was replaced
    // The setting still names kvlmpc.bin here, and the default load must not follow it.
    ASSERT_EQ(load_default_planet_database(), 0);
    EXPECT_STREQ(planets[8].name, "Astraea");
}
