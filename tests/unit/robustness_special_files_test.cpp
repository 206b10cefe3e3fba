// Every data file the program reads, given as something that is not a
// plain file of data: a directory, a FIFO with no writer (a reader must
// not wait on it), /dev/zero and /dev/urandom through a symlink, and a
// sparse file of 2 GB.  Each is refused as its reader refuses a file it
// cannot use, with the reader's own error text, at once.  The sparse
// file is a plain file: a reader that bounds its files refuses it as
// missing or damaged; the place table (which reads no more than its
// table holds) and the device script take the zeros it begins with as
// any file of zeros, without reading on to its end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "chart/star_catalogue.h"
#include "chart/star_images.h"
#include "planets/planet_database.h"
#include "planets/user_file.h"
#include "platform/devices.h"
#include "screen/fonts.h"
#include "screen/help.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell_files_support.h"
#include "state/status.h"

namespace {

enum SPECIAL { AS_DIRECTORY, AS_FIFO, AS_ZERO, AS_URANDOM, AS_SPARSE };
const char *const special_names[] = {"a directory", "a FIFO", "a link to /dev/zero",
                                     "a link to /dev/urandom", "a 2 GB sparse file"};

struct RobustnessSpecialFiles : ShellFilesTest {
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        alarm(120);  // a reader that waited on a FIFO would hang the test
    }
    void TearDown() override
    {
        alarm(0);
        ShellFilesTest::TearDown();
    }
    void make_special(const std::string &p, SPECIAL kind)
    {
        switch (kind) {
        case AS_DIRECTORY: ASSERT_EQ(mkdir(p.c_str(), 0700), 0); break;
        case AS_FIFO: ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); break;
        case AS_ZERO: ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); break;
        case AS_URANDOM: ASSERT_EQ(symlink("/dev/urandom", p.c_str()), 0); break;
        case AS_SPARSE: {
            int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(ftruncate(fd, 2048L * 1024 * 1024), 0);
            ::close(fd);
            break;
        }
        }
    }
};

TEST_F(RobustnessSpecialFiles, EveryReaderRefusesWhatIsNotADataFile)
{
    // refused: the reader's result when the file cannot be used; text: its
    // error text (status_text, or the first box it showed); sparse: how
    // the 2 GB file is met.
    enum SPARSE { SPARSE_MISSING, SPARSE_DAMAGED, SPARSE_READ };
    struct READER {
        const char *what;
        std::vector<const char *> names;  // every name the reader tries
        std::function<bool()> refused;
        std::function<std::string(const std::string &dir)> text;
        SPARSE sparse = SPARSE_MISSING;
    };
    const std::function<std::string(const std::string &)> status = [](const std::string &) {
        return std::string(status_text);
    };
    std::vector<std::string> boxes_seen;
    const std::function<std::string(const std::string &)> first_box =
        [&](const std::string &) { return boxes_seen.empty() ? "" : boxes_seen.front(); };
    const READER readers[] = {
        {"fonts", {"devu.dat"}, [&] { return load_fonts(path("devu.dat").c_str()) < 0; }, nullptr},
        {"database", {"kvldat.bin"}, [] { return load_planet_database(0, "kvldat.bin") == 2; }, status},
        {"user file", {"userkvl1.txt"}, [] { return load_user_planets("userkvl1.txt") == 0; }, nullptr},
        {"stars", {"tycstar.bin", "tycstar7.bin"}, [] { return load_star_catalogue(0) < 0; }, status},
        {"star pixels", {"starpix.bin"}, [] { return load_star_pixels() == 0; }, nullptr},
        {"star sheet", {"starbmp.pcx"}, [] { return load_star_sprites() == 0; }, nullptr},
        {"skin description", {"t.skt"}, [] { return read_skt_file("t.skt") == 2; }, status},
        {"skin bitmap", {"t.bmp"}, [&] { return load_skin_bitmap(path("t.bmp").c_str()) == 0; }, nullptr},
        {"help", {"korvelin.hlp"},
         [&] {
             script("key Esc");
             return load_help_file_from(path("korvelin.hlp").c_str()) != 0;
         },
         nullptr},
        {"project", {"t.CFG"},
         [&] {
             std::snprintf(set_strings[4], SET_STRING_SIZE, "t");
             return load_project(0) == 27;
         },
         first_box, SPARSE_DAMAGED},
        {"place list", {"place.txt"}, [] { read_place_txt(); return last_place == -1; }, first_box},
        {"place table", {"place.dat"}, [] { return load_place_dat() == 1; }, first_box,
         SPARSE_READ},
        {"device script", {"script"}, [&] { return start_device_script(path("script").c_str()) == -1; },
         nullptr, SPARSE_READ},
    };
    for (int kind = AS_DIRECTORY; kind <= AS_SPARSE; ++kind)
        for (const READER &r : readers) {
            SCOPED_TRACE(std::string(r.what) + " given " + special_names[kind]);
            const bool read = kind == AS_SPARSE && r.sparse == SPARSE_READ;
            std::string expected;
            if (r.text && !read) {
                // The text the reader gives for a missing file (or a
                // damaged one, of a single byte) is the one wanted.
                if (kind == AS_SPARSE && r.sparse == SPARSE_DAMAGED)
                    write_test_file(path(r.names[0]), "x");
                boxes();
                status_text[0] = '\0';
                EXPECT_TRUE(r.refused());
                boxes_seen = boxes();
                expected = r.text(dir);
                std::remove(path(r.names[0]).c_str());
            }
            for (const char *name : r.names)
                make_special(path(name), (SPECIAL)kind);
            boxes();
            status_text[0] = '\0';
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(r.refused(), !read);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(seconds, 5.0);
            boxes_seen = boxes();
            if (r.text && !read) {
                EXPECT_EQ(r.text(dir), expected);
            }
            for (const char *name : r.names)
                EXPECT_EQ(::remove(path(name).c_str()), 0);
            stop_device_script();
        }
}

}  // namespace
