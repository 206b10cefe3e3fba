// Damaged, truncated and hostile minor-planet files: the database loader,
// the user file reader and the converter's MPCORB and kstars readers.
// Every case must return, give a success or the described error, keep
// the store within its tables and, where the load fails, as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "convert/element_sources.h"
#include "planets/planets.h"
#include "planets_test_util.h"
#include "robustness_support.h"

namespace {

// Hostile 32-bit words: zero, all ones, the extremes of int32, float
// NaN and infinities, counts just past the store's tables.
const uint32_t HOSTILE_WORDS[] = {0u,          0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u,
                                  0x7FC00000u, 0x7F800000u, 0xFF800000u, 0x7F7FFFFFu,
                                  3000u,       3064u,       100000u,     0xFFFFFFF8u};
// Every value is written over one byte at a time, which reaches states that whole words do not. In
// the top byte of a little-endian int32, 0x80 makes the value negative and 0x7F makes it at least
// 2130706432.
const unsigned char HOSTILE_BYTES[] = {0x00, 0xFF, 0x80, 0x7F};

// Writes the low byte first, whatever the host's byte order: 3000 (0x0BB8) becomes B8 0B 00 00.
// Bytes that would fall past the end are dropped, so the string keeps its length and a word at the
// very end may be written in part.
void put_word(std::string &b, size_t at, uint32_t v)
{
    for (int k = 0; k < 4 && at + k < b.size(); ++k)
        b[at + k] = (char)(unsigned char)(v >> (8 * k));
}

// The search is bounded by the field's size, so it can be asked of a name that has no terminator.
// Ask it before the name is used as a C string.
bool name_terminated(const PLANET &p)
{
    return std::memchr(p.name, '\0', PLANET_NAME_SIZE) != nullptr;
}

// What a load may change, taken before it.
struct STORE_SNAPSHOT {
    // Holds every slot of the table and not only those below planet_count, so that a stray write
    // into an unused slot shows up too.
    std::vector<PLANET> planets_copy;
    int count, file_count, block, block_count, first_index;
    std::vector<int> selected;
    std::string status;
};

// The copies are by value, so later loads do not reach them. The user_slot marks in
// planet_positions are not included; RobustnessUserFile clears those itself.
STORE_SNAPSHOT snapshot_store()
{
    STORE_SNAPSHOT s;
    s.planets_copy.assign(planets, planets + MAX_PLANET_SLOTS);
    s.count = planet_count;
    s.file_count = planet_file_count;
    s.block = planet_block;
    s.block_count = planet_block_count;
    s.first_index = planet_first_index;
    s.selected.assign(selected_planets, selected_planets + MAX_SELECTED_PLANETS);
    return s;
}

// Compares raw bytes instead of field values: a NaN equals its own copy, and a change from 0 to -0
// counts as a change. The copies must keep the full length of the tables, since sizeof the tables
// sets how much is read from them.
bool store_unchanged(const STORE_SNAPSHOT &s)
{
    return std::memcmp(s.planets_copy.data(), planets, sizeof planets) == 0 &&
           s.count == planet_count && s.file_count == planet_file_count &&
           s.block == planet_block && s.block_count == planet_block_count &&
           s.first_index == planet_first_index &&
           std::memcmp(s.selected.data(), selected_planets, sizeof selected_planets) == 0;
}

// The fixture's scratch directory moved into memory where it can be.
void use_memory_directory(std::string &dir)
{
    // The new directory is made before the old one is removed, so when none can be had the fixture
    // keeps working in the one it started with.
    std::string moved = make_robustness_directory();
    if (moved.empty())
        return;
    remove_robustness_directory(dir);
    dir = moved;
    // The loaders are called with bare file names, so the data directory has to follow the move.
    // dir is a reference, so the fixture's own member changes with it.
    set_data_directory(dir.c_str());
}

// Has to cover the same fields as snapshot_store and store_unchanged. A field left out here would
// carry one case's result into the next and make a later comparison fail for the wrong case.
void restore_store(const STORE_SNAPSHOT &s)
{
    std::memcpy(planets, s.planets_copy.data(), sizeof planets);
    planet_count = s.count;
    planet_file_count = s.file_count;
    planet_block = s.block;
    planet_block_count = s.block_count;
    planet_first_index = s.first_index;
    std::memcpy(selected_planets, s.selected.data(), sizeof selected_planets);
}

// Each test damages a copy of one good file and hands it to check_case, which loads it over a
// store that already holds the good file. A refused load can then be told from one that changed
// something before it gave up.
class RobustnessPlanetDatabase : public PlanetFilesTest {
protected:
    // The bytes of an undamaged file: a 4-byte count, then 8 major and 16 minor planets. Record k
    // starts at 4 + k * PLANET_RECORD_SIZE, so the first minor planet is record 8 and the last is
    // record 23.
    std::string good;
    // The store just after the good file was loaded. Every case starts from it, and a refused load
    // must leave exactly this.
    STORE_SNAPSHOT loaded;
    std::string hostile_path_text;

    void SetUp() override
    {
        PlanetFilesTest::SetUp();
        use_memory_directory(dir);
        // Set before the load below. The minor planets run from magnitude 8.0 to 15.5 in steps of
        // 0.5, so the last three, at 14.5, 15.0 and 15.5, are fainter than this limit.
        set_doubles[SD_MAG_LIMIT] = 14.0;
        std::vector<PLANET> minor;
        for (int i = 0; i < 16; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Minor %d", i + 1);
            minor.push_back(test_planet(i + 1, name, 8.0f + (float)i * 0.5f));
        }
        write_database("good.bin", with_major_planets(minor));
        good = read_bytes("good.bin");
        // The tests compute byte offsets from this layout, so a different size on disk must stop
        // the fixture here and not damage the wrong fields later.
        ASSERT_EQ(good.size(), 4u + 24u * PLANET_RECORD_SIZE);
        ASSERT_EQ(load_planet_database(0, "good.bin"), 0);
        loaded = snapshot_store();
        hostile_path_text = "Error reading file: " + path("hostile.bin");
    }

    // Loads the bytes from record `start` on a store that holds the good
    // file, and checks what the result allows.
    void check_case(const std::string &bytes, int start, const std::string &what)
    {
        SCOPED_TRACE(what);
        write_bytes("hostile.bin", bytes);
        // Restored for each case, because an earlier one may have loaded successfully and left its
        // own planets behind.
        restore_store(loaded);
        const int r = load_planet_database(start, "hostile.bin");
        ASSERT_TRUE(r == 0 || r == ERROR_READING) << r;
        if (r == ERROR_READING) {
            // The whole message is compared, path included, so an error text left by some other
            // file does not pass.
            ASSERT_EQ(std::string(status_text), hostile_path_text);
            ASSERT_TRUE(store_unchanged(loaded));
            // The checks below describe a newly loaded store and do not apply to a refused file.
            return;
        }
        ASSERT_EQ(std::strncmp(status_text, "Done. Found ", 12), 0) << status_text;
        // Even a file whose count is damaged to 0 must, if it is accepted, leave the major planets
        // in place.
        ASSERT_GE(planet_count, MAJOR_PLANET_COUNT);
        ASSERT_LE(planet_count, PLANET_BLOCK_SIZE);
        ASSERT_GE(planet_file_count, 0);
        // Only whole records count. If 10 bytes are cut from the end of the good file, the last
        // record is incomplete and the limit falls from 24 to 23, whatever the count in the header
        // claims.
        ASSERT_LE((long)planet_file_count, ((long)bytes.size() - 4) / PLANET_RECORD_SIZE);
        ASSERT_GE(planet_block, 0);
        ASSERT_GE(planet_block_count, 0);
        // Runs over the whole table, since a damaged record could have been written to a slot
        // beyond planet_count.
        for (int i = 0; i < MAX_PLANET_SLOTS; ++i)
            ASSERT_TRUE(name_terminated(planets[i])) << "slot " << i;
        // A negative number on a loaded minor planet could be taken for the -1 that marks the end
        // of the list.
        for (int i = MAJOR_PLANET_COUNT; i < planet_count; ++i)
            ASSERT_GE(planets[i].number, 0) << "slot " << i;
        // The end mark needs a free slot. With a full table, planets[planet_count] would lie
        // outside the array.
        if (planet_count < MAX_PLANET_SLOTS) {
            ASSERT_EQ(planets[planet_count].number, -1);
        }
        // Selections are slot indexes, and after a new load the same slot may hold another object,
        // so a successful load must clear them.
        for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
            ASSERT_EQ(selected_planets[k], -1);
    }
};

TEST_F(RobustnessPlanetDatabase, EveryTruncation)
{
    // Every length through the major planets and near each record's
    // ends after them; every 9th between.
    for (size_t n = 0; n <= good.size(); ++n) {
        // For n below 4 the unsigned subtraction wraps round, but the first test in the condition
        // already takes those lengths. Past the major planets, in_record is the number of bytes
        // kept of the last, incomplete record: 0 means the cut falls exactly between two records.
        const size_t in_record = (n - 4) % PLANET_RECORD_SIZE;
        if (n <= 4 + 8 * PLANET_RECORD_SIZE + 4 || in_record < 6 || in_record > 78 ||
            n % 9 == 0)
            check_case(good.substr(0, n), 0, "cut at " + std::to_string(n));
    }
    // Cut short inside the major planets: refused whole.
    write_bytes("hostile.bin", good.substr(0, 4 + 8 * PLANET_RECORD_SIZE - 1));
    // check_case would accept either result; here only a refusal is right. No restore is needed
    // first, because the loop's last case loads the whole good file and so leaves the store equal
    // to loaded.
    EXPECT_EQ(load_planet_database(0, "hostile.bin"), ERROR_READING);
    EXPECT_TRUE(store_unchanged(loaded));
}

TEST_F(RobustnessPlanetDatabase, HostileWordsInHeaderAndRecords)
{
    // The count, the first and last major planet, the first minor planet
    // and the last record, word by word.
    std::vector<size_t> offsets = {0};
    for (size_t record : {(size_t)0, (size_t)7, (size_t)8, (size_t)23})
        for (size_t at = 0; at < PLANET_RECORD_SIZE; at += 4)
            offsets.push_back(4 + record * PLANET_RECORD_SIZE + at);
    // Each case damages one word of a fresh copy, so a failure names a single cause. A count of
    // 100000, for example, claims far more than the 24 records present, while 0xFFFFFFFF reads as
    // -1.
    for (size_t at : offsets)
        for (uint32_t v : HOSTILE_WORDS) {
            std::string b = good;
            put_word(b, at, v);
            check_case(b, 0, "word " + std::to_string(v) + " at " + std::to_string(at));
        }
}

TEST_F(RobustnessPlanetDatabase, HostileBytesInHeaderAndRecords)
{
    std::vector<size_t> offsets;
    for (size_t at = 0; at < 4 + PLANET_RECORD_SIZE; ++at)
        offsets.push_back(at);
    // Record 8 gets its own pass because it is the first minor planet, and check_case demands a
    // number of 0 or more only from that slot on.
    for (size_t at = 0; at < PLANET_RECORD_SIZE; ++at)
        offsets.push_back(4 + 8 * PLANET_RECORD_SIZE + at);
    for (size_t at : offsets)
        for (unsigned char v : HOSTILE_BYTES) {
            std::string b = good;
            b[at] = (char)v;
            check_case(b, 0, "byte " + std::to_string(v) + " at " + std::to_string(at));
        }
}

TEST_F(RobustnessPlanetDatabase, RandomFlipsAndStartRecords)
{
    // The seed is fixed, so the case number in a failure message leads back to the same bytes when
    // the test is run again.
    std::mt19937 rng(20261226u);
    // Starts inside the major planets, at the first minor planet, on the last record (23), just
    // past the end (24, 25), far past it, and negative. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int literal.
    const int starts[] = {0, 7, 8, 9, 23, 24, 25, 3000, -1, -2147483647 - 1, 2147483647};
    for (int c = 0; c < 300; ++c) {
        std::string b = good;
        const int flips = 1 + (int)(rng() % 8);
        // Each pass flips one bit. Two passes may hit the same bit and cancel out, so a case can
        // end up with fewer changes than flips, even none.
        for (int k = 0; k < flips; ++k)
            b[rng() % b.size()] ^= (char)(1u << (rng() % 8));
        // About one case in four is also cut short, to any length from 0 to the full size. This
        // comes after the flips, which take a remainder by b.size() and would divide by zero on an
        // empty string.
        if (rng() % 4 == 0)
            b.resize(rng() % (b.size() + 1));
        const int start = starts[rng() % (sizeof starts / sizeof starts[0])];
        check_case(b, start, "case " + std::to_string(c) + " start " + std::to_string(start));
    }
    // The same starts on the undamaged file, so that a failure here is down to the start record
    // alone.
    for (int start : starts)
        check_case(good, start, "good file from " + std::to_string(start));
}

TEST_F(RobustnessPlanetDatabase, CountsBeyondTheStoreAndTheFile)
{
    // 3100 bright records under a count that claims far more: the store
    // takes 3000 slots and the file's count is what it really holds.
    std::vector<PLANET> minor;
    for (int i = 0; i < 3100; ++i)
        minor.push_back(test_planet(i + 1, "Bright", 5.0f));
    write_database("big.bin", with_major_planets(minor));
    std::string b = read_bytes("big.bin");
    for (uint32_t v : HOSTILE_WORDS) {
        std::string c = b;
        put_word(c, 0, v);
        check_case(c, 0, "count " + std::to_string(v));
        // The count is a signed word in the file: 0xFFFFFFF8 is -8 and must give a file count of
        // 0, 0x7FFFFFFF must be cut to the 3108 records present, and 3064 is below that and must
        // stay as it is.
        const int32_t claimed = (int32_t)v;
        const long on_file = ((long)c.size() - 4) / PLANET_RECORD_SIZE;
        EXPECT_EQ(planet_file_count, claimed < 0 ? 0 : (claimed > on_file ? on_file : claimed));
        // All the records are bright, so none drops out for its magnitude and a claim of at least
        // one block must fill the block exactly.
        if (claimed >= PLANET_BLOCK_SIZE) {
            EXPECT_EQ(planet_count, PLANET_BLOCK_SIZE);
        }
    }
    check_case(b, 0, "big file");
    EXPECT_EQ(planet_count, PLANET_BLOCK_SIZE);
    check_case(b, 3050, "big file from 3050");
    // The file holds 8 + 3100 = 3108 records. From record 3050 there are 58 left, and the major
    // planets come in as well whatever the start, which makes 66.
    EXPECT_EQ(planet_count, MAJOR_PLANET_COUNT + 3108 - 3050);
}

// What a damaged file loads is then used: places, levels, list orders
// and perihelion passages of every slot, with hostile elements in the
// first major and the first minor planet.
TEST_F(RobustnessPlanetDatabase, LoadedHostileElementsCanBeUsed)
{
    // The last value is 1.0 as a float, which is hostile in a field such as the eccentricity,
    // where 1 is just out of range for an ellipse.
    const uint32_t values[] = {0u, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0x7FC00000u,
                               0x7F800000u, 0xFF800000u, 0x7F7FFFFFu, 0x3F800000u};
    std::mt19937 rng(84u);
    // Record 2 is the third of the major planets and is damaged in the same way as the other two.
    for (size_t record : {(size_t)0, (size_t)2, (size_t)8})
        for (size_t at = 0; at < PLANET_RECORD_SIZE; at += 4)
            for (uint32_t v : values) {
                std::string b = good;
                put_word(b, 4 + record * PLANET_RECORD_SIZE + at, v);
                // The second field lies 28 to 80 bytes into the record, in steps of 4. It may fall
                // on the word just written and replace it.
                if (rng() % 2)   // and a second field of the same record
                    put_word(b, 4 + record * PLANET_RECORD_SIZE + 28 + 4 * (rng() % 14),
                             values[rng() % 9]);
                const std::string what =
                    "word " + std::to_string(v) + " at " + std::to_string(at) + " of record " +
                    std::to_string(record);
                // Either result will do. If the file is refused, the store still holds the good
                // planets and the steps below run on those.
                check_case(b, 0, what);
                SCOPED_TRACE(what);
                // Has to come before the loop, which reads the positions and levels of each slot
                // for this date.
                compute_all_planet_positions(chart_jd);
                for (int slot = 0; slot < planet_count; ++slot) {
                    const PLANET_POS &pos = planet_positions[slot];
                    // A zone is either the mark for no cell or an index from 0 to 431. Nothing
                    // between the two is allowed, since other code could use it to index a table.
                    ASSERT_TRUE(pos.zone == NO_SKY_CELL || (pos.zone >= 0 && pos.zone < 432));
                    ASSERT_GE(planet_levels[slot], 0);
                    ASSERT_LE(planet_levels[slot], BRIGHTEST_LEVEL);
                    ASSERT_GE(pos.phase_pct, 0);
                    ASSERT_LE(pos.phase_pct, 100);
                    // The result is not checked, as damaged elements have no right answer. What
                    // counts is that the call returns.
                    compute_planet_motion(slot, chart_jd);
                    double t = 0;
                    // The return value and t are ignored because such an orbit may have no passage
                    // to find; the search only has to end.
                    find_next_perihelion(slot, chart_jd, &t);
                    char name[64];
                    get_planet_name(slot, name);
                    ASSERT_LT(std::strlen(name), sizeof name);
                }
                // A NaN compares false both ways and can break the strict order that a sort relies
                // on. The call must return even with such elements loaded.
                sort_planets_by_opposition_and_ra(chart_jd);
            }
}

TEST_F(RobustnessPlanetDatabase, DirectoriesAndMissingFiles)
{
    ASSERT_EQ(system(("mkdir '" + path("dir.bin") + "'").c_str()), 0);
    // On Linux a directory can be opened for reading and only the read fails, so this takes
    // another way to the error than the missing file below.
    EXPECT_EQ(load_planet_database(0, "dir.bin"), ERROR_READING);
    EXPECT_TRUE(store_unchanged(loaded));
    EXPECT_EQ(load_planet_database(0, "missing.bin"), ERROR_READING);
    EXPECT_EQ(std::string(status_text), "Error reading file: " + path("missing.bin"));
    EXPECT_TRUE(store_unchanged(loaded));
}

// ---------------------------------------------------------------------
// The user file.

class RobustnessUserFile : public PlanetFilesTest {
protected:
    std::string good;
    // The database alone, with nothing selected. ManyEntriesAndAFullStore replaces its planets and
    // count to start from a fuller store.
    STORE_SNAPSHOT base;
    // The last data line of the saved file without its LF, used to build lines of other lengths
    // and endings.
    std::string good_line;

    void SetUp() override
    {
        PlanetFilesTest::SetUp();
        use_memory_directory(dir);
        set_doubles[SD_MAG_LIMIT] = 14.0;
        std::vector<PLANET> minor;
        for (int i = 0; i < 6; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Object %d", i + 1);
            minor.push_back(test_planet(i + 1, name, 9.0f));
        }
        write_database("db.bin", with_major_planets(minor));
        ASSERT_EQ(load_planet_database(0, "db.bin"), 0);
        // The eight major planets fill slots 0 to 7, so slots 8 to 13 are the six objects made
        // above. They must be selected before the save, as the selection is what goes into the
        // file.
        for (int slot = 8; slot < 14; ++slot)
            select_planet(slot);
        ASSERT_EQ(save_user_planets("user.txt"), 0);
        good = read_bytes("user.txt");
        // The store before any user file: the loaded database alone.
        for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
            selected_planets[k] = -1;
        // user_slot points back from a slot to its entry in selected_planets. Both sides have to
        // be cleared, or marks from the save above would look like results of a later load.
        for (int i = 0; i < MAX_PLANET_SLOTS; ++i)
            planet_positions[i].user_slot = -1;
        base = snapshot_store();
        // Searching from size - 2 skips the LF that ends the file. For "h\nabc\n", of size 6, it
        // finds index 1, and the next line takes 6 - 1 - 2 = 3 characters from index 2, "abc".
        size_t at = good.rfind('\n', good.size() - 2);
        good_line = good.substr(at + 1, good.size() - at - 2);
        ASSERT_GE(good_line.size(), (size_t)USER_LINE_MIN_LENGTH);
    }

    // Puts back what check_case looks at: planets, count, selection and marks. The block counters
    // stay as they are. planets_copy must hold the full table, since sizeof planets bytes are
    // copied from it.
    void restore_base()
    {
        std::memcpy(planets, base.planets_copy.data(), sizeof planets);
        planet_count = base.count;
        for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
            selected_planets[k] = -1;
        for (int i = 0; i < MAX_PLANET_SLOTS; ++i)
            planet_positions[i].user_slot = -1;
    }

    // Loads the bytes and checks the store and selection it leaves.
    int check_case(const std::string &bytes, const std::string &what)
    {
        SCOPED_TRACE(what);
        restore_base();
        write_bytes("hostile.txt", bytes);
        const int k = load_user_planets("hostile.txt");
        // There is no error result to allow for: even an empty or unreadable text must give a
        // count, which may be 0.
        EXPECT_GE(k, 0);
        EXPECT_LE(k, MAX_SELECTED_PLANETS);
        EXPECT_EQ(std::string(status_text),
                  "Loaded file: " + std::to_string(k) + " planets in hostile.txt");
        // A user file can add objects behind those of the database but must not take any away.
        EXPECT_GE(planet_count, base.count);
        EXPECT_LE(planet_count, MAX_PLANET_SLOTS);
        EXPECT_EQ(count_selected_planets(), k);
        for (int e = 0; e < MAX_SELECTED_PLANETS; ++e) {
            const int slot = selected_planets[e];
            // The entries in use come first without gaps, so everything from k on must still be
            // -1.
            if (e >= k) {
                EXPECT_EQ(slot, -1) << "entry " << e;
                continue;
            }
            EXPECT_GE(slot, 0);
            EXPECT_LT(slot, planet_count);
            // EXPECT does not stop the test, so a slot out of range has to be kept away from the
            // arrays here.
            if (slot >= 0 && slot < MAX_PLANET_SLOTS) {
                // An object listed twice is selected twice; its mark is
                // the last entry's.
                const int mark = planet_positions[slot].user_slot;
                // If one object fills entries 0 and 1, both hold the same slot and its mark is 1.
                // For entry 0 the mark is then above e, which is allowed as long as it leads to an
                // entry with the same slot.
                EXPECT_TRUE(mark >= e && mark < k && selected_planets[mark] == slot) << e;
                EXPECT_TRUE(name_terminated(planets[slot]));
            }
        }
        for (int i = 0; i < MAX_PLANET_SLOTS; ++i)
            if (!name_terminated(planets[i])) {
                ADD_FAILURE() << "slot " << i << " name not terminated";
                break;
            }
        // The database part of the store is never touched.
        EXPECT_EQ(std::memcmp(planets, base.planets_copy.data(), sizeof(PLANET) * base.count),
                  0);
        EXPECT_LT(std::strlen(line_buffer), (size_t)LINE_BUFFER_SIZE);
        return k;
    }
};

TEST_F(RobustnessUserFile, GoodFileAndEveryTruncation)
{
    // Only the whole file has a known count. A cut file may give any number that check_case
    // accepts.
    EXPECT_EQ(check_case(good, "whole"), 6);
    for (size_t n = 0; n <= good.size(); ++n)
        check_case(good.substr(0, n), "cut at " + std::to_string(n));
}

TEST_F(RobustnessUserFile, HostileBytesInTheDataLines)
{
    // NUL, CR and LF can split or end a line, a blank breaks a field in two, '-' and 'x' spoil a
    // number, and '9' leaves it readable with another value.
    const unsigned char values[] = {0x00, 0xFF, '\r', '\n', ' ', '-', 'x', '9'};
    // The text starts with the LF before the first data line, so the first byte to be damaged is
    // that LF, and replacing it can join the data line to the line above.
    const size_t from = good.find("\n     1 ");
    ASSERT_NE(from, std::string::npos);
    // Every byte of the first data line, every 5th after it.
    for (size_t at = from; at < good.size(); at += (at < from + 110 ? 1 : 5))
        for (unsigned char v : values) {
            std::string b = good;
            b[at] = (char)v;
            check_case(b, "byte " + std::to_string(v) + " at " + std::to_string(at));
        }
}

TEST_F(RobustnessUserFile, RandomFlips)
{
    std::mt19937 rng(4051u);
    for (int c = 0; c < 300; ++c) {
        std::string b = good;
        const int flips = 1 + (int)(rng() % 10);
        for (int k = 0; k < flips; ++k)
            b[rng() % b.size()] = (char)(rng() & 0xFF);
        check_case(b, "case " + std::to_string(c));
    }
}

TEST_F(RobustnessUserFile, LineLengthsEndingsAndFields)
{
    const std::string header = "; header\n";
    // A data line padded to each length with a comment, or cut to it.
    for (size_t len : {(size_t)0, (size_t)1, (size_t)64, (size_t)65, (size_t)254, (size_t)255,
                       (size_t)256, (size_t)257, (size_t)10000}) {
        std::string line = good_line;
        // The lengths sit around the 255 characters that line_buffer can hold, with extremes on
        // both sides. A good line follows in the first case below, so the reader also has to cope
        // with going on after an overlong one.
        if (len < line.size())
            line.resize(len);
        else
            line.append(len - line.size(), 'c');
        check_case(header + line + "\n" + good_line + "\n", "length " + std::to_string(len));
        check_case(header + line, "length without LF " + std::to_string(len));
        check_case(std::string(len, ' ') + "\n", "blanks " + std::to_string(len));
        check_case(std::string(len, '9') + "\n", "digits " + std::to_string(len));
    }
    check_case(good_line + "\r\r\r" + good_line + "\r", "CR only");
    check_case(good_line + "\r\n" + good_line + "\r\n", "CR LF");
    check_case(std::string(1000, '\r'), "nothing but CR");
    check_case(std::string(1000, '\n'), "nothing but LF");
    check_case(std::string(1000, '\0'), "nothing but NUL");
    // A line that begins with a NUL is an empty line: the lines after it
    // are still read (the object is listed twice, so selected twice).
    EXPECT_EQ(check_case(std::string("\0x\n", 3) + good_line + "\n" + good_line + "\n",
                         "NUL first"),
              2);
    std::string with_nul = good_line;
    // To string functions the line now ends after 30 characters, although its remaining bytes and
    // its LF are still in the file.
    with_nul[30] = '\0';
    check_case(with_nul + "\n", "NUL inside");

    // Fields that do not read, or read as hostile values.
    const char *const fields[] = {
        "abc", "nan", "-nan", "inf", "-inf", "1e999", "-1e999", "1e38", "3.5e38",
        "99999999999999999999", "-99999999999999999999", "2147483648", "-2147483649",
        "0", "-1", "0x7fffffff", "1e-320", ""};
    // Some of these are numbers that fit a double and not the narrower type: 3.5e38 is above the
    // largest float, about 3.4e38, 2147483648 is one above the largest int32, and 1e-320 becomes 0
    // as a float.
    for (const char *f : fields) {
        for (int column = 0; column < 8; ++column) {
            // number, then epoch .. axis, rebuilt with one field replaced
            std::string values[8] = {"2459800", "9.00", "334.22", "73.53", "80.27",
                                     "10.59", "0.0786", "2.7666"};
            values[column] = f;
            char text[400];
            std::snprintf(text, sizeof text, "%6d %-18s %s %s %s %s %s %s %s %s", 1, "Object 1",
                          values[0].c_str(), values[1].c_str(), values[2].c_str(),
                          values[3].c_str(), values[4].c_str(), values[5].c_str(),
                          values[6].c_str(), values[7].c_str());
            std::string line = text;
            // A short value such as "0" makes the line shorter. Padding it keeps the case about
            // the field, so that the line is not turned down for its length.
            if (line.size() < USER_LINE_MIN_LENGTH)
                line.append(USER_LINE_MIN_LENGTH - line.size(), ' ');
            const int k = check_case(line + "\n", std::string("field ") + f + " in column " +
                                                      std::to_string(column));
            // The line may be refused, which gives 0. If it is taken, the daily motion must not be
            // a NaN, since positions are reckoned from it.
            if (k == 1) {
                const PLANET &p = planets[selected_planets[0]];
                EXPECT_FALSE(std::isnan(p.daily_motion)) << f << " " << column;
            }
        }
        std::string line = std::string(f) + std::string(80, ' ');
        check_case(line + "\n", std::string("number field ") + f);
    }
}

TEST_F(RobustnessUserFile, ManyEntriesAndAFullStore)
{
    std::string text;
    // The numbers 1000 to 1199 do not occur in the database, so each entry needs a new slot and
    // none can match a loaded object.
    for (int i = 0; i < 200; ++i) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "%6d %-18s 2459800   9.00 334.220000  73.530000  80.270000  10.590000 "
                      "0.07860000  2.7666000\n",
                      1000 + i, "Many");
        text += line;
    }
    EXPECT_EQ(check_case(text, "200 new entries"), MAX_SELECTED_PLANETS);
    // Once the selection is full, further entries must not be added to the store either.
    EXPECT_EQ(planet_count, base.count + MAX_SELECTED_PLANETS);
    // A store with one free slot takes one new entry and still selects
    // the entries that match loaded objects.
    restore_base();
    // Fills every slot but the last. The fillers' numbers start above 5000, so they match neither
    // the new entries nor the six objects of the good file.
    for (int i = base.count; i < MAX_PLANET_SLOTS - 1; ++i) {
        planets[i] = test_planet(5000 + i, "Filler", 9.0f);
    }
    // check_case first restores from base and would wipe out the fillers, so base has to take them
    // over together with the new count.
    base.planets_copy.assign(planets, planets + MAX_PLANET_SLOTS);
    base.count = MAX_PLANET_SLOTS - 1;
    const int k = check_case(text + good, "full store");
    // One of the 200 new entries gets the free slot and the other 199 are passed over. The six
    // objects of the good file are already loaded and need no slot.
    EXPECT_EQ(k, 1 + 6);
    EXPECT_EQ(planet_count, MAX_PLANET_SLOTS);
}

TEST_F(RobustnessUserFile, LineReaderLengthsAndEndings)
{
    struct CASE {
        std::string bytes;
        int result;           // of the first read_text_line
        size_t length;        // strlen of line_buffer after it
    };
    // The result is 0 when the file ends before a line end, even if text was read ("no end" gives
    // 0 with 6 characters in the buffer), 1 for an empty line, and otherwise the line's first
    // character. A first byte of 0xFF gives -1, so a caller must compare with 0 and not treat a
    // negative result as the end. CRs are dropped: "x\ry\r\n" leaves "xy".
    const CASE cases[] = {
        {"", 0, 0},
        {"\n", 1, 0},
        {"a\n", 'a', 1},
        {std::string(255, 'b') + "\n", 'b', 255},
        {std::string(256, 'c') + "\n", 'c', 255},
        {std::string(257, 'd') + "\n", 'd', 255},
        {std::string(10000, 'e') + "\n", 'e', 255},
        {std::string(10000, 'f'), 0, 255},
        {"no end", 0, 6},
        {"\r\r\r", 0, 0},
        {"x\ry\r\n", 'x', 2},
        {std::string("\xff\n", 2), -1, 1},
        {std::string("\0ab\n", 4), 1, 0},
    };
    for (const CASE &c : cases) {
        write_bytes("lines.txt", c.bytes);
        FILE *f = std::fopen(path("lines.txt").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        const int r = read_text_line(f);
        EXPECT_EQ(r, c.result) << c.bytes.substr(0, 20);
        EXPECT_EQ(std::strlen(line_buffer), c.length) << c.bytes.substr(0, 20);
        // Reading on must reach the end of the file. The longest case has 10001 bytes, so 100000
        // calls can only mean that the reader is stuck.
        int guard = 0;
        while (read_text_line(f) != 0 && guard < 100000)
            ++guard;
        EXPECT_LT(guard, 100000);
        std::fclose(f);
    }
}

// ---------------------------------------------------------------------
// The converter's readers.

// A record made by a source reader: within the file record's ranges.
void expect_sound_record(const PLANET &p, const std::string &what)
{
    EXPECT_TRUE(name_terminated(p)) << what;
    EXPECT_GE(p.number, 0) << what;
    const float fields[] = {p.period,         p.slope_g,       p.size,
                            p.h_mag,          p.mean_anomaly,  p.arg_perihelion,
                            p.asc_node,       p.inclination,   p.eccentricity,
                            p.daily_motion,   p.semi_major_axis, p.log_r_factor};
    // An infinity would pass the greater-than-zero checks below, so each field is tested for being
    // finite.
    for (float f : fields)
        EXPECT_TRUE(std::isfinite(f)) << what;
    EXPECT_GE(p.eccentricity, 0.0f) << what;
    EXPECT_LT(p.eccentricity, 1.0f) << what;
    EXPECT_GT(p.semi_major_axis, 0.0f) << what;
    EXPECT_GT(p.daily_motion, 0.0f) << what;
}

// Elements that are numbers but do not fit the record's float32 make no
// record (they would be infinities, a motion or axis of 0, e of 1).
TEST(RobustnessPlanetSources, ElementsBeyondAFloatMakeNoRecord)
{
    // An n of 0 means that no motion is given. The first case has none and must still yield a
    // record with a daily motion above 0, worked out from the axis.
    struct CASE {
        const char *what;
        double h, inclination, e, a, n;
        int result;
    };
    // Some limits show only after the conversion. Floats just below 1 are about 6e-8 apart, so
    // 0.99999999 rounds to 1 and is refused, while 0.9999999 becomes about 0.99999988 and is kept.
    // An axis of 1e30 gives a period of about 1e45 years, far beyond the largest float.
    const CASE cases[] = {
        {"a main-belt orbit", 3.3, 10.6, 0.079, 2.77, 0.0, 0},
        {"its motion given", 3.3, 10.6, 0.079, 2.77, 0.2142, 0},
        {"H beyond a float", 1e39, 10.6, 0.079, 2.77, 0.0, -1},
        {"inclination beyond a float", 3.3, -1e300, 0.079, 2.77, 0.0, -1},
        {"axis rounding to 0", 3.3, 10.6, 0.079, 1e-39, 0.2142, -1},
        {"axis with a motion beyond a float", 3.3, 10.6, 0.079, 1e-30, 0.0, -1},
        {"axis with a period beyond a float", 3.3, 10.6, 0.079, 1e30, 0.2142, -1},
        {"motion rounding to 0", 3.3, 10.6, 0.079, 2.77, 1e-40, -1},
        {"e rounding to 1", 3.3, 10.6, 0.99999999, 2.77, 0.0, -1},
        {"e just below 1 as a float", 3.3, 10.6, 0.9999999, 2.77, 0.0, 0},
    };
    for (const CASE &c : cases) {
        PLANET p;
        // A known fill makes it possible to see below that a refused record was not written to,
        // not even in part.
        std::memset(&p, 0x5A, sizeof p);
        const PLANET before = p;
        const int r = make_planet_record(1, "Ceres", c.h, 0.15, 2459800.5, 60.0, 73.4, 80.3,
                                         c.inclination, c.e, c.a, c.n, &p);
        EXPECT_EQ(r, c.result) << c.what;
        if (r == 0)
            expect_sound_record(p, c.what);
        else
            EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << c.what;
    }
}

// Ceres' line of MPCORB.DAT (elements of epoch 2025 May 5).
const char MPCORB_CERES[] =
    "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  "
    "0.21424651   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   "
    "4000      (1) Ceres              20241101";

TEST(RobustnessPlanetSources, MpcorbLinesDamaged)
{
    const std::string good = MPCORB_CERES;
    PLANET p;
    ASSERT_EQ(parse_mpcorb_line(good.c_str(), &p), 0);
    expect_sound_record(p, "good line");
    EXPECT_EQ(p.number, 1);
    EXPECT_STREQ(p.name, "Ceres");

    // Damaged text may still read as a valid record, so both results are accepted, but a record
    // that is returned must be sound.
    auto check = [&](const std::string &line, const std::string &what) {
        // A copy of exactly the line's bytes, so a read past its NUL shows.
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        PLANET out;
        // With this fill, fields left unset fail the checks: the name has no NUL, and an
        // eccentricity made of these bytes is about 1.5e16.
        std::memset(&out, 0x5A, sizeof out);
        const int r = parse_mpcorb_line(text.data(), &out);
        EXPECT_TRUE(r == 0 || r == -1) << what;
        if (r == 0) {
            expect_sound_record(out, what);
        }
    };
    for (size_t n = 0; n <= good.size(); ++n)
        check(good.substr(0, n), "cut at " + std::to_string(n));
    // 'z' and '~' matter in the first column, where packed numbers use them for large values:
    // "z0001" means 610001 and "~0001" means 620001.
    const char hostile[] = {' ', '-', '.', 'x', '9', 'e', '\t', (char)0xFF, '(', ')', '~', 'z'};
    for (size_t at = 0; at < good.size(); ++at)
        for (char c : hostile) {
            std::string b = good;
            b[at] = c;
            check(b, "char " + std::to_string((int)(unsigned char)c) + " at " +
                         std::to_string(at));
        }
    // Fields that read as numbers far outside a float.
    const struct { int first, last; } number_fields[] = {
        {9, 13}, {15, 19}, {27, 35}, {38, 46}, {49, 57}, {60, 68}, {71, 79}, {81, 91}, {93, 103}};
    const char *const values[] = {"1e300", "-1e300", "1e-300", "1e39", "nan", "inf", "0",
                                  "-0", "1e-40"};
    // The columns count from 1 and include both ends, so {9, 13} is five characters from index 8.
    for (const auto &f : number_fields)
        for (const char *v : values) {
            std::string b = good;
            std::string field(f.last - f.first + 1, ' ');
            // The value is put at the left of the field and cut to its width: "-1e300" in a field
            // of five becomes "-1e30", which still reads as a number.
            field.replace(0, std::strlen(v) < field.size() ? std::strlen(v) : field.size(), v,
                          std::strlen(v) < field.size() ? std::strlen(v) : field.size());
            // Replaces exactly as many characters as the field has, so the columns after it stay
            // in place.
            b.replace(f.first - 1, field.size(), field);
            check(b, std::string(v) + " in columns " + std::to_string(f.first));
        }
    check(good + std::string(10000, 'x'), "very long");
    check(std::string(10000, ' '), "blanks");
    check(std::string(300, '9'), "digits");
    std::mt19937 rng(1801u);
    for (int c = 0; c < 300; ++c) {
        std::string b = good;
        // The new byte runs from 1 to 255. A NUL would only cut the line short, which the
        // truncations above already cover.
        for (int k = 0, n = 1 + (int)(rng() % 6); k < n; ++k)
            b[rng() % b.size()] = (char)(1 + rng() % 255);
        check(b, "random case " + std::to_string(c));
    }
}

// A small asteroid table of the kstars-data layout.
const char KSTARS_TABLE[] =
    "{\"fields\": [\"full_name\", \"neo\", \"H\", \"G\", \"epoch_mjd\", \"e\", \"a\", \"q\", "
    "\"i\", \"om\", \"w\", \"ma\"],\n"
    "\"data\": [\n"
    "[\"     1 Ceres (A801 AA)\", \"N\", 3.34, 0.12, 60800, 0.0791, 2.766, 2.547, 10.59, "
    "80.25, 73.42, 60.08],\n"
    "[\"     2 Pallas (A802 FA)\", \"N\", 4.11, null, 60800, 0.2306, 2.770, 2.131, 34.93, "
    "172.9, 310.9, 40.6],\n"
    "[\"  5480 (1989 YK8)\", \"N\", 11.0, 0.15, 60800.5, 0.10, 3.1, 2.8, 1.5, 20.0, 30.0, "
    "40.0],\n"
    "[\"(2022 OH10)\", \"Y\", 22.1, null, 60800, 0.55, 1.4, 0.63, 5.5, 1.0, 2.0, 3.0],\n"
    "[\"bad \\u00e9 \\\"x\\\" row\", \"N\", 9, 0.15, 60800, 1.5, 2.0, 1.0, 1.0, 1.0, 1.0, "
    "1.0]\n"
    "]}\n";

TEST(RobustnessPlanetSources, KstarsTableDamaged)
{
    const std::string good = KSTARS_TABLE;
    PLANET out[8];
    int skipped = 0;
    // Four of the five rows make records, including the one without a number and the two whose G
    // is null. The last row has an eccentricity of 1.5 and is counted as skipped.
    ASSERT_EQ(parse_kstars_asteroids(good.data(), good.size(), out, 8, &skipped), 4);
    EXPECT_EQ(skipped, 1);

    auto check = [&](const std::string &text, int capacity, const std::string &what) {
        // Exactly the text's bytes and no terminating NUL: the reader
        // must stay within length.
        std::vector<char> bytes(text.begin(), text.end());
        // One record more than the reader is told about. It keeps its fill unless the reader
        // writes past the capacity.
        std::vector<PLANET> records((size_t)capacity + 1);
        std::memset(records.data(), 0x5A, records.size() * sizeof(PLANET));
        const PLANET guard = records[(size_t)capacity];
        // Starts negative, so a path that returns without setting the count fails the check below.
        int skip = -7;
        // An empty text is passed as a null pointer with length 0, so the reader must look at the
        // length before it touches the data.
        const int r = parse_kstars_asteroids(bytes.empty() ? nullptr : bytes.data(),
                                             bytes.size(), records.data(), capacity, &skip);
        EXPECT_GE(r, -1) << what;
        EXPECT_LE(r, capacity) << what;
        EXPECT_GE(skip, 0) << what;
        // A result of -1 means the table was refused; the loop then does not run and no record is
        // looked at.
        for (int i = 0; i < r; ++i)
            expect_sound_record(records[(size_t)i], what);
        EXPECT_EQ(std::memcmp(&records[(size_t)capacity], &guard, sizeof guard), 0) << what;
    };
    for (size_t n = 0; n <= good.size(); ++n)
        check(good.substr(0, n), 8, "cut at " + std::to_string(n));
    const char hostile[] = {'"', '\\', '[', ']', ',', '{', '}', ':', ' ', '\0', (char)0xFF, 'n',
                            '9', '-'};
    for (size_t at = 0; at < good.size(); ++at)
        for (char c : hostile) {
            std::string b = good;
            b[at] = c;
            check(b, 8, "char " + std::to_string((int)(unsigned char)c) + " at " +
                            std::to_string(at));
        }
    // The table has four good rows, so each of these capacities is too small. With 0 the array
    // holds nothing but the guard record.
    for (int capacity : {0, 1, 2, 3})
        check(good, capacity, "capacity " + std::to_string(capacity));
    // Nesting this deep would use up the stack of a reader that calls itself for every bracket
    // without a limit.
    check(std::string(5000, '['), 8, "brackets");
    check("{\"fields\": [" + std::string(5000, '"'), 8, "quotes");
    check("{\"fields\": [\"" + std::string(5000, 'a') + "\"], \"data\": []}", 8, "long field");
    // The text ends on a backslash, so the character it would escape lies beyond the given length.
    check("{\"fields\": [\"full_name\", \"H\", \"G\", \"epoch_mjd\", \"e\", \"a\", \"i\", "
          "\"om\", \"w\", \"ma\"], \"data\": [[\"x\\",
          8, "escape at the end");
    std::string wide = "{\"fields\": [\"full_name\", \"H\", \"G\", \"epoch_mjd\", \"e\", \"a\", "
                       "\"i\", \"om\", \"w\", \"ma\"], \"data\": [[\"1 A\"";
    // Ten fields are named but the row has 101 cells, so the reader must not store cells by
    // position without a bound.
    for (int k = 0; k < 100; ++k)
        wide += ", 1.5";
    check(wide + "]]}", 8, "a row of 101 cells");
    std::mt19937 rng(60800u);
    for (int c = 0; c < 300; ++c) {
        std::string b = good;
        // Unlike the MPCORB lines, these bytes may include NUL, because the reader is given a
        // length and does not depend on a terminator.
        for (int k = 0, n = 1 + (int)(rng() % 6); k < n; ++k)
            b[rng() % b.size()] = (char)(rng() & 0xFF);
        check(b, 8, "random case " + std::to_string(c));
    }
}

}  // namespace
