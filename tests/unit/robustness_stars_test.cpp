// Damaged, truncated and hostile star files: the catalogue loader (four
// levels and fall-back) and the converter's source line readers.  Every
// case must return, load a catalogue whose counts and cell tables stay
// inside the store, or fail with the described text and leave the store
// as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "chart/star_catalogue.h"
#include "chart_star_test_support.h"
#include "convert/catalogue_writer.h"
#include "convert/star_sources.h"
#include "robustness_support.h"
#include "state/settings.h"
#include "state/status.h"
#include "test_allegro.h"

namespace {

// The words cover zero, both ends of the signed and unsigned ranges, small negatives (0xFFFFFFF9
// is -7 as an int32) and plain counts. Read as floats, 0x7FC00000 is a NaN and 0x7F800000 and
// 0xFF800000 are the two infinities, so one list serves the integer fields and the coordinates
// alike.
const uint32_t HOSTILE_WORDS[] = {0u,          0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u,
                                  0x7FC00000u, 0x7F800000u, 0xFF800000u, 1u,
                                  7u,          431u,        432u,        120200u,
                                  120201u,     0xFFFFFFF9u};
const unsigned char HOSTILE_BYTES[] = {0x00, 0xFF, 0x80, 0x7F};

// The order matters, because the writers split the vector by counts alone: with {3, 2, 1, 1} stars
// 1 to 3 make level 0, 4 and 5 level 1, 6 level 2 and 7 level 3. The fall-back file takes the
// first five. Offsets worked out in the tests below depend on these numbers.
std::vector<STAR> fixture_stars()
{
    return {
        make_star(1, -146, "A0", 0.5f, -85.0f),  make_star(2, 500, "K5", 23.99f, 89.9f),
        make_star(3, 300, "G2", 0.2f, -89.0f),   make_star(4, 750, "M1", 12.5f, 5.0f),
        make_star(5, 780, "B3", 12.7f, 5.5f),    make_star(6, 820, "F5", 6.0f, 45.0f),
        make_star(7, 1200, "X9", 18.0f, -30.0f),
    };
}

// Both files are written once per test and kept as bytes. Each case damages a copy of those bytes,
// puts it in the place of the good file and loads it over a store whose contents are known.
struct RobustnessStarCatalogue : ::testing::Test {
    // Being a member, it is built before SetUp runs, so the loader's data paths already point at
    // the scratch directory when the first file is written.
    ROBUSTNESS_DATA_DIR data;
    std::vector<unsigned char> four_level, fallback;
    STAR_SNAPSHOT before;

    void SetUp() override
    {
        ASSERT_EQ(install_test_allegro(32), 0);
        draw_target = nullptr;
        reset_settings();
        clear_star_catalogue();
        std::vector<STAR> s = fixture_stars();
        const int counts[STAR_LEVELS] = {3, 2, 1, 1};
        ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), s.data(), counts), 7);
        four_level = read_bytes(data.path("tycstar.bin"));
        // A fresh vector, so that the second file does not depend on what the first writer left in
        // the old one.
        s = fixture_stars();
        ASSERT_EQ(write_star_fallback(data.path("hipstar7.bin").c_str(), s.data(), 5), 5);
        fallback = read_bytes(data.path("hipstar7.bin"));
        // A store that holds another catalogue: a failed load keeps it.
        ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
        // The snapshot is what restore() brings back before each case and what unchanged()
        // compares with after a refused load.
        before = STAR_SNAPSHOT::take();
    }

    // Loads bytes as the file of type (tycstar.bin, or the fall-back
    // hipstar7.bin) and checks what the result allows.
    void check_case(const std::vector<unsigned char> &bytes, int type, const std::string &what)
    {
        SCOPED_TRACE(what);
        // Without this, a case that loaded would leave its own catalogue behind, and the next
        // refused load would be compared with the wrong store.
        before.restore();
        const char *file = type == CATALOGUE_TYCHO ? "tycstar.bin" : "hipstar7.bin";
        write_bytes(data.path(file), bytes);
        const int r = load_star_catalogue(type);
        // -1 is not allowed here: it is the answer when neither file can be opened, and the file
        // has just been written. A failed ASSERT leaves only this function, so the caller's loop
        // goes on to its next case.
        ASSERT_TRUE(r == -2 || r >= 0) << r;
        if (r == -2) {
            ASSERT_EQ(std::string(status_text), std::string("Error reading file: ") + file);
            ASSERT_TRUE(before.unchanged());
            return;
        }
        ASSERT_EQ(std::strncmp(status_text, "Done. ", 6), 0) << status_text;
        ASSERT_EQ(r, star_count);
        // A count may not claim more records than the bytes given could hold, whatever the count
        // word says.
        ASSERT_LE((size_t)star_count * STAR_RECORD_SIZE, bytes.size());
        ASSERT_EQ(set_int_max[SI_STAR_INDEX], star_count - 1);
        // base[l] becomes the index of the first star of level l, the sum of the counts before it.
        // For the undamaged file the bases are 0, 3, 5 and 6.
        int total = 0, base[STAR_LEVELS];
        for (int l = 0; l < STAR_LEVELS; l++) {
            ASSERT_GE(star_level_counts[l], 0);
            base[l] = total;
            total += star_level_counts[l];
        }
        ASSERT_EQ(total, star_count);
        ASSERT_LE(star_count, MAX_STARS);
        for (int l = 0; l < STAR_LEVELS; l++)
            for (int c = 0; c < SKY_CELLS; c++) {
                const long n = star_cell_counts[l][c], s = star_cell_starts[l][c];
                ASSERT_GE(n, 0) << "level " << l << " cell " << c;
                // The start of an empty cell is not checked, as no star is reached through it. A
                // cell with stars must stay inside its own level, not just inside the store: in
                // level 1 of the good file the start is at least 3 and start plus count at most 5.
                if (n > 0) {
                    ASSERT_GE(s, base[l]) << "level " << l << " cell " << c;
                    ASSERT_LE(s + n, (long)base[l] + star_level_counts[l])
                        << "level " << l << " cell " << c;
                }
            }
        for (int i = 0; i < star_count; i++) {
            // A NaN or infinite coordinate must have been dealt with by the loader, since the cell
            // and the dot are worked out from such values.
            ASSERT_TRUE(std::isfinite(stars[i].ra) && std::isfinite(stars[i].dec)) << i;
            ASSERT_GE(star_displays[i].cell, 0);
            ASSERT_LT(star_displays[i].cell, SKY_CELLS);
            ASSERT_GE(star_displays[i].dot_size, 0);
        }
    }
};

TEST_F(RobustnessStarCatalogue, TruncationsOfBothLayouts)
{
    // Every length near the start and the ends of each block of the
    // four-level file, and every 11th between.
    const size_t tables = 2 * CELL_TABLE_SIZE;
    std::vector<size_t> marks = {0};
    // The count word and three stars of 16 bytes put the first mark at 52. The extra 4 bytes added
    // after the tables are the reserved word, which level 0 alone has.
    size_t at = 4 + 3 * 16;
    marks.push_back(at);
    at += tables + 4;
    marks.push_back(at);
    for (int n : {2, 1, 1}) {
        at += 4 + 16 * n;
        marks.push_back(at);
        at += tables;
        marks.push_back(at);
    }
    // Ties the offsets worked out here to the file as written. If the layout changes, this fails
    // instead of the cuts quietly missing the block edges.
    ASSERT_EQ(at, four_level.size());
    for (size_t n = 0; n <= four_level.size(); ++n) {
        bool near = n % 11 == 0;
        // Adds every length within 24 bytes of a mark: around the mark at 52 the cuts run from 28
        // to 76 without a gap. The loop's last length is the whole file, which has to pass
        // check_case too.
        for (size_t m : marks)
            near = near || (n + 24 >= m && n <= m + 24);
        if (near)
            check_case(std::vector<unsigned char>(four_level.begin(), four_level.begin() + n),
                       CATALOGUE_TYCHO, "cut at " + std::to_string(n));
    }
    std::remove(data.path("tycstar.bin").c_str());
    // The fall-back layout has no cell tables, so it is short enough to be cut at every length.
    for (size_t n = 0; n <= fallback.size(); ++n)
        check_case(std::vector<unsigned char>(fallback.begin(), fallback.begin() + n),
                   CATALOGUE_HIPPARCOS, "fall-back cut at " + std::to_string(n));
}

TEST_F(RobustnessStarCatalogue, HostileWordsInCountsStarsAndTables)
{
    // Each level's count and stars word by word, the reserved word, and
    // the counts and starts of a sample of cells (those holding stars
    // among them).
    std::vector<size_t> offsets;
    const size_t tables = 2 * CELL_TABLE_SIZE;
    const int cells[] = {0, 1, 162, 228, 318, 430, 431};
    size_t at = 0;
    const int n[STAR_LEVELS] = {3, 2, 1, 1};
    for (int l = 0; l < STAR_LEVELS; l++) {
        // Steps through whole words: 13 for level 0 (the count and three stars of four words), 9
        // for level 1 and 5 for each of the last two.
        for (size_t k = 0; k < 4 + 16 * (size_t)n[l]; k += 4)
            offsets.push_back(at + k);
        at += 4 + 16 * (size_t)n[l];
        for (int c : cells) {
            // The table of counts comes first and the table of starts follows CELL_TABLE_SIZE
            // bytes later, so both entries of a cell are hit, one at a time.
            offsets.push_back(at + 4 * (size_t)c);
            offsets.push_back(at + CELL_TABLE_SIZE + 4 * (size_t)c);
        }
        at += tables;
        if (l == 0) {
            offsets.push_back(at);
            at += 4;
        }
    }
    for (size_t o : offsets)
        for (uint32_t v : HOSTILE_WORDS) {
            std::vector<unsigned char> b = four_level;
            put_i32_at(b, o, (int32_t)v);
            check_case(b, CATALOGUE_TYCHO,
                       "word " + std::to_string(v) + " at " + std::to_string(o));
        }
    std::remove(data.path("tycstar.bin").c_str());
    // The step of 2 also lets a word straddle two fields: at offset 2 it overwrites the last two
    // bytes of the count and the first two of the first star.
    for (size_t o = 0; o + 4 <= fallback.size(); o += 2)
        for (uint32_t v : HOSTILE_WORDS) {
            std::vector<unsigned char> b = fallback;
            put_i32_at(b, o, (int32_t)v);
            check_case(b, CATALOGUE_HIPPARCOS,
                       "fall-back word " + std::to_string(v) + " at " + std::to_string(o));
        }
}

TEST_F(RobustnessStarCatalogue, HostileBytesAndRandomFlips)
{
    for (size_t o = 0; o < 4 + 3 * 16; ++o)
        for (unsigned char v : HOSTILE_BYTES) {
            std::vector<unsigned char> b = four_level;
            b[o] = v;
            check_case(b, CATALOGUE_TYCHO, "byte " + std::to_string(v) + " at " +
                                               std::to_string(o));
        }
    // The seed is fixed and mt19937 gives the same sequence everywhere, so the case number in a
    // failure is enough to find it again.
    std::mt19937 rng(120200u);
    for (int c = 0; c < 300; ++c) {
        std::vector<unsigned char> b = four_level;
        // From 1 to 8 flips. The first has k = 0 and so falls in the leading 60 bytes; a case with
        // a single flip never reaches further.
        for (int k = 0, flips = 1 + (int)(rng() % 8); k < flips; ++k) {
            // Half of the flips in the counts and stars, half anywhere.
            const size_t span = (k % 2 == 0) ? 60 : b.size();
            b[rng() % span] ^= (unsigned char)(1u << (rng() % 8));
        }
        // About one case in four is also cut, to a length from 0 up to the full size, so flips and
        // truncation meet.
        if (rng() % 4 == 0)
            b.resize(rng() % (b.size() + 1));
        check_case(b, CATALOGUE_TYCHO, "random case " + std::to_string(c));
    }
}

TEST_F(RobustnessStarCatalogue, CountsAtTheStoresCapacity)
{
    // A fall-back file of exactly MAX_STARS stars loads whole; one star
    // more is refused, as is a count the file does not hold.
    std::vector<STAR> many((size_t)MAX_STARS + 1, make_star(9, 800, "G2", 1.0f, 1.0f));
    ASSERT_EQ(write_star_fallback(data.path("hipstar7.bin").c_str(), many.data(), MAX_STARS),
              MAX_STARS);
    EXPECT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), MAX_STARS);
    EXPECT_EQ(star_count, MAX_STARS);
    // Puts the seven stars back, so that the refused loads below have to keep a catalogue unlike
    // the one in the file they are given.
    ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 7);
    before = STAR_SNAPSHOT::take();
    std::vector<unsigned char> b = read_bytes(data.path("hipstar7.bin"));
    // The bytes of the same star as the others, little-endian: 9, then 0x0320 = 800, "G2", and
    // 0x3F800000 (1.0) twice. Only the number of stars is out of order, not the record.
    const unsigned char extra[16] = {9, 0, 0, 0, 0x20, 3, 'G', '2', 0, 0, 0x80, 0x3f, 0, 0, 0x80, 0x3f};
    b.insert(b.end(), extra, extra + 16);
    put_i32_at(b, 0, MAX_STARS + 1);
    check_case(b, CATALOGUE_HIPPARCOS, "one star past the store");
    // check_case accepts a refusal or a sound load; this line insists on the refusal. It reads the
    // file that check_case left in place.
    EXPECT_EQ(load_star_catalogue(CATALOGUE_HIPPARCOS), -2);
    put_i32_at(b, 0, MAX_STARS);
    // 17 bytes are the added star and one more, so the count is allowed by the store but the last
    // record is one byte short.
    b.resize(b.size() - 17);
    check_case(b, CATALOGUE_HIPPARCOS, "a count the file does not hold");
}

TEST_F(RobustnessStarCatalogue, DirectoriesAndMissingFiles)
{
    // A directory is no file: the fall-back is looked for, the store kept.
    std::remove(data.path("tycstar.bin").c_str());
    ASSERT_EQ(mkdir(data.path("tycstar.bin").c_str(), 0700), 0);
    // -1 means that no file could be opened, unlike the -2 for a file with unusable contents, and
    // the text names the last file tried.
    EXPECT_EQ(load_star_catalogue(CATALOGUE_TYCHO), -1);
    EXPECT_EQ(std::string(status_text), "Error reading file: tycstar7.bin");
    EXPECT_TRUE(before.unchanged());
    // Neither file: the fall-back's name in the text, the store kept.
    EXPECT_EQ(load_star_catalogue(CATALOGUE_PPM), -1);
    EXPECT_EQ(std::string(status_text), "Error reading file: ppmdat.bin");
    EXPECT_TRUE(before.unchanged());
}

// ---------------------------------------------------------------------
// The converter's source readers.

void check_source(int r, const SOURCE_STAR &s, const std::string &what)
{
    ASSERT_TRUE(r == 0 || r == 1) << what;
    // A refused line promises nothing about s, which may still hold the filler bytes it was given.
    if (r == 0)
        return;
    EXPECT_TRUE(std::isfinite(s.ra_hours) && std::isfinite(s.dec_deg) && std::isfinite(s.v_mag))
        << what;
    const STAR st = star_of_source(s);
    EXPECT_GE(st.ra, 0.0f) << what;
    // The range is half open and must hold after narrowing: 23.9999999 becomes 24.0 as a float.
    EXPECT_LT(st.ra, 24.0f) << what;
    EXPECT_TRUE(std::isfinite(st.dec)) << what;
    EXPECT_GE(star_sky_cell(st.ra, st.dec), 0);
    EXPECT_LT(star_sky_cell(st.ra, st.dec), SKY_CELLS);
}

// Each line as its own allocation of exactly its bytes and the NUL.
template <typename PARSE>
void feed_mutations(const std::string &good, PARSE parse, unsigned seed)
{
    auto run = [&](const std::string &line, const std::string &what) {
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        SOURCE_STAR s;
        // The same filler before each parse keeps the outcome from depending on what the stack
        // held.
        std::memset(&s, 0x5A, sizeof s);
        // s goes by reference, so check_source sees what parse stored, in whatever order the
        // arguments are evaluated.
        check_source(parse(text.data(), &s), s, what);
    };
    run(good, "good");
    for (size_t n = 0; n <= good.size(); ++n)
        run(good.substr(0, n), "cut at " + std::to_string(n));
    // (char)0xFF is negative where char is signed, which a parser handing characters to the ctype
    // functions has to allow for. The others are separators, signs and number parts that shift or
    // extend a field.
    const char hostile[] = {' ', '-', '+', '.', '|', 'x', '9', 'e', '\t', (char)0xFF, '\r'};
    for (size_t at = 0; at < good.size(); ++at)
        for (char c : hostile) {
            std::string b = good;
            b[at] = c;
            run(b, "char " + std::to_string((int)(unsigned char)c) + " at " + std::to_string(at));
        }
    // Lengths on either side of 256 and one far longer, as a single run of digits, as nothing but
    // empty fields, and as a good line with a long tail.
    for (size_t len : {(size_t)255, (size_t)256, (size_t)257, (size_t)10000}) {
        run(std::string(len, '9'), "digits " + std::to_string(len));
        run(std::string(len, '|'), "bars " + std::to_string(len));
        run(good + std::string(len, ' '), "padded " + std::to_string(len));
    }
    std::mt19937 rng(seed);
    for (int c = 0; c < 300; ++c) {
        std::string b = good;
        // The new character is from 1 to 255, never NUL, so the line keeps its length and only its
        // contents change.
        for (int k = 0, n = 1 + (int)(rng() % 6); k < n; ++k)
            b[rng() % b.size()] = (char)(1 + rng() % 255);
        run(b, "random case " + std::to_string(c));
    }
}

TEST(RobustnessStarSources, KstarsLinesDamaged)
{
    feed_mutations("064508.92 -164258.0 -000546.0-001223.100379.2 -1.4400.01A0 1            , "
                   "alp CMa, Sirius\n",
                   parse_kstars_star_line, 1u);
}

TEST(RobustnessStarSources, Tycho2RecordsDamaged)
{
    // A record with its mean position filled in, ending in CR LF; the next one ends in LF alone.
    const std::string normal =
        "0001 00008 1| |  2.31750494|  2.23184345|  -16.3|   -9.0| 68| 73| 1.7| 1.8|1958.89|"
        "1951.94| 4|1.0|1.0|0.9|1.0| 8.500|0.158| 8.000|0.223|999| |         |  2.31754222|  "
        "2.23186444|1.67|1.54| 88.0|100.8| |-0.2\r\n";
    feed_mutations(normal, parse_tycho2_record, 2u);
    // The mean position columns are blank here and only the later ones hold a position, 359.99 and
    // -89.5 degrees, close to the wrap of right ascension and to the pole.
    const std::string observed =
        "9537 12121 3|X|            |            |       |       |   |   |    |    |       |"
        "       |  |   |   |   |   |      |     | 9.250|0.100|  3|T|         |359.99000000|"
        "-89.50000000|1.50|1.50| 99.0| 99.0| | 0.0\n";
    feed_mutations(observed, parse_tycho2_record, 3u);
}

}  // namespace
