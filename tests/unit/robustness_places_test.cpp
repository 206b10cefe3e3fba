// Damaged, truncated and hostile place and project files: place.txt,
// place.dat and the project file.  Every case must return, keep the place
// table and its indices within the table, end every text in a NUL, and
// apply a project only when it is one whole.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "planets/current_planet.h"
#include "planets/planet_store.h"
#include "shell/active_place.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell_files_support.h"
#include "state/settings.h"

namespace {

// Feeds damaged copies of good place and project files to their readers and checks the global
// state after each one. The fixture resets the place table and the active place before every test,
// since the readers work on globals that would otherwise carry over. Each test takes a good file,
// has damaged() derive the cases, writes each under the name the reader opens, calls the reader
// and checks indices and texts.
struct RobustnessPlaces : ShellFilesTest {
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        reset_places();
        reset_active_place();
    }
    // The shipped files, as a starting point for damage.
    std::string shipped(const char *name) const
    {
        return read_test_file(std::string(KORVELIN_SOURCE_DIR "/data/") + name);
    }
    // last_place is the index of the last entry, so -1 means an empty table, and current_place
    // must then be 0.
    void expect_table_sound(const std::string &what) const
    {
        SCOPED_TRACE(what);
        ASSERT_GE(last_place, -1);
        ASSERT_LT(last_place, MAX_PLACES);
        ASSERT_GE(current_place, 0);
        ASSERT_LE(current_place, last_place < 0 ? 0 : last_place);
        for (const PLACE &p : places) {
            // memchr stays within the array, where strlen would run on past a text without its
            // NUL.
            ASSERT_NE(std::memchr(p.name, '\0', sizeof p.name), nullptr);
            ASSERT_NE(std::memchr(p.locality, '\0', sizeof p.locality), nullptr);
            ASSERT_NE(std::memchr(p.country, '\0', sizeof p.country), nullptr);
        }
        ASSERT_NE(std::memchr(active_place_name, '\0', sizeof active_place_name), nullptr);
        ASSERT_LT(std::strlen(place_status_text), (size_t)PLACE_STATUS_SIZE);
    }
};

// Truncations at many lengths and random flips of a valid file.
std::vector<std::string> damaged(const std::string &good, unsigned seed)
{
    std::vector<std::string> out;
    // The step gives at most 97 cuts, starting with the empty file and never reaching full length:
    // 970 bytes are cut at 0, 11, 22 and so on up to 968. Files under 97 bytes are cut at every
    // length.
    for (size_t n = 0; n < good.size(); n += 1 + good.size() / 97)
        out.push_back(good.substr(0, n));
    std::mt19937 rng(seed);
    for (int k = 0; k < 200; ++k) {
        std::string b = good;
        // Whole bytes are replaced, 1 to 16 of them, and the length stays that of the good file.
        // The fixed seed repeats the same cases on every run.
        int flips = 1 + (int)(rng() % 16);
        for (int f = 0; f < flips && !b.empty(); ++f)
            b[rng() % b.size()] = (char)(rng() & 0xFF);
        out.push_back(b);
    }
    return out;
}

}  // namespace

TEST_F(RobustnessPlaces, PlaceTextFiles)
{
    const std::string good = shipped("place.txt");
    ASSERT_FALSE(good.empty());
    std::vector<std::string> cases = damaged(good, 1);
    cases.push_back(std::string(5000, '\0'));
    cases.push_back(std::string(100000, 'x'));                       // one long line
    cases.push_back(std::string(70, ' ') + "nan inf -inf 1e999 0x1p99999\n");
    std::string thousands;
    for (int i = 0; i < 1200; ++i)
        thousands += std::string(64, 'p') + "1\n";
    cases.push_back(thousands);
    int i = 0;
    for (const std::string &bytes : cases) {
        write_test_file(path("place.txt"), bytes);
        // A stale index is planted before the read, 5000 for cases 0, 7, 14 and so on, otherwise 0
        // to 10, so the reader itself must bring it within the new table.
        current_place = i % 7 == 0 ? 5000 : i % 11;
        read_place_txt();
        expect_table_sound("place.txt case " + std::to_string(i++));
        // A failed ASSERT in the helper leaves only the helper, so the loop has to stop here.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(RobustnessPlaces, PlaceDatFiles)
{
    write_test_file(path("place.txt"), shipped("place.txt"));
    ASSERT_GT(read_place_txt(), 0);
    // The good place.dat is produced by the program's own writer from the shipped text.
    ASSERT_EQ(save_place_dat(), 0);
    const std::string good = read_test_file(path("place.dat"));
    int i = 0;
    for (const std::string &bytes : damaged(good, 2)) {
        write_test_file(path("place.dat"), bytes);
        load_place_dat();
        expect_table_sound("place.dat case " + std::to_string(i++));
        if (HasFatalFailure())
            return;
    }
}

TEST_F(RobustnessPlaces, ProjectFiles)
{
    const std::string good = shipped("kvl001.CFG");
    ASSERT_EQ(good.size(), (size_t)PROJECT_FILE_SIZE);
    int i = 0;
    // Taken by value because the project name is patched into the copy.
    for (std::string bytes : damaged(good, 3)) {
        SCOPED_TRACE("project case " + std::to_string(i++));
        // The name the file is loaded by stays readable.
        if (bytes.size() >= 600 + 40 * 5)
            std::memcpy(&bytes[600 + 40 * SS_PROJECT], "kvl001", 7);
        write_test_file(path("kvl001.CFG"), bytes);
        reset_settings();
        // The settings are encoded before and after the load, so one comparison covers all that a
        // project file holds.
        unsigned char before[PROJECT_FILE_SIZE];
        encode_project(before);
        load_project(0);
        unsigned char after[PROJECT_FILE_SIZE];
        encode_project(after);
        // Only truncated cases have another size, and they must change nothing. Overwritten ones
        // keep the full size and may be applied, so they get just the range checks below.
        if (bytes.size() != (size_t)PROJECT_FILE_SIZE) {
            ASSERT_EQ(std::memcmp(before, after, sizeof before), 0);
        }
        for (const char *s : set_strings)
            ASSERT_NE(std::memchr(s, '\0', SET_STRING_SIZE), nullptr);
        // An empty list must have choice 0; a list of 3 allows 0 to 2.
        for (const CHOICE_LIST &c : choice_lists)
            ASSERT_TRUE(c.count == 0 ? c.current == 0 : c.current >= 0 && c.current < c.count);
        ASSERT_GE(current_planet, 0);
        ASSERT_LT(current_planet, MAX_PLANET_SLOTS);
        ASSERT_GE(selected_star, 0);
        ASSERT_LT(selected_star, MAX_STARS);
        ASSERT_GE(current_place, 0);
        ASSERT_LT(current_place, MAX_PLACES);
    }
}
