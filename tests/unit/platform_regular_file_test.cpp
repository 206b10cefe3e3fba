// Readers take regular files only: a FIFO, a device or a directory is
// refused as a missing file is, before anything is read and without
// blocking.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "chart/star_catalogue.h"
#include "planets/planet_database.h"
#include "planets/user_file.h"
#include "platform/devices.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "scratch_directory.h"
#include "screen/fonts.h"

namespace {

// A reader that blocked would hang the test: it ends it instead.
struct HANG_GUARD {
    HANG_GUARD() { alarm(20); }
    ~HANG_GUARD() { alarm(0); }
};

struct RegularFile : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        dir = make_scratch_directory("korvelin_regular");
        ASSERT_FALSE(dir.empty());
        set_data_directory(dir.c_str());
    }
    void TearDown() override
    {
        set_data_directory(nullptr);
        remove_scratch_directory(dir);
    }
    std::string path(const char *name) const { return dir + "/" + name; }
    void make_fifo(const char *name) { ASSERT_EQ(mkfifo(path(name).c_str(), 0600), 0); }
};

TEST_F(RegularFile, OpensOnlyRegularFiles)
{
    HANG_GUARD guard;
    FILE *w = std::fopen(path("plain").c_str(), "wb");
    ASSERT_NE(w, nullptr);
    std::fputs("text", w);
    std::fclose(w);
    ASSERT_EQ(mkdir(path("dir").c_str(), 0700), 0);
    make_fifo("fifo");
    ASSERT_EQ(symlink(path("plain").c_str(), path("link").c_str()), 0);

    struct CASE {
        std::string path;
        bool regular;
        int error;  // errno when refused
    };
    const CASE cases[] = {
        {path("plain"), true, 0},   {path("link"), true, 0},
        {path("missing"), false, ENOENT}, {path("dir"), false, EISDIR},
        {path("fifo"), false, EINVAL},    {"/dev/null", false, EINVAL},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(is_regular_file(c.path.c_str()), c.regular ? 1 : 0);
        errno = 0;
        FILE *f = open_regular_file(c.path.c_str(), "rb");
        EXPECT_EQ(f != nullptr, c.regular);
        if (f) {
            char text[8] = {};
            EXPECT_EQ(std::fread(text, 1, sizeof text, f), 4u);
            EXPECT_STREQ(text, "text");
            std::fclose(f);
        } else {
            EXPECT_EQ(errno, c.error);
        }
    }
    // Only reading modes; no path at all is refused too.
    for (const char *mode : {"wb", "r+", "ab", ""})
        EXPECT_EQ(open_regular_file(path("plain").c_str(), mode), nullptr) << mode;
    EXPECT_EQ(open_regular_file(nullptr, "rb"), nullptr);
    EXPECT_EQ(is_regular_file(nullptr), 0);
}

// Every data file the program reads, each given as a FIFO with no writer
// and as a directory: each load fails as for a missing file, at once.
TEST_F(RegularFile, EveryReaderRefusesFifosAndDirectories)
{
    HANG_GUARD guard;
    struct READER {
        const char *what;
        std::vector<const char *> names;  // every name the reader tries
        std::function<bool(const std::string &)> refused;
    };
    const READER readers[] = {
        {"fonts", {"devu.dat"}, [](const std::string &p) { return load_fonts(p.c_str()) == -1; }},
        {"database", {"kvldat.bin"},
         [](const std::string &) { return load_planet_database(0, "kvldat.bin") == 2; }},
        {"user file", {"userkvl1.txt"},
         [](const std::string &) { return load_user_planets("userkvl1.txt") == 0; }},
        {"stars", {"tycstar.bin", "tycstar7.bin"},
         [](const std::string &) { return load_star_catalogue(0) == -1; }},
        {"device script", {"script"},
         [](const std::string &p) { return start_device_script(p.c_str()) == -1; }},
    };
    for (bool fifo : {true, false})
        for (const READER &r : readers) {
            SCOPED_TRACE(std::string(r.what) + (fifo ? " as a FIFO" : " as a directory"));
            for (const char *name : r.names) {
                if (fifo)
                    make_fifo(name);
                else
                    ASSERT_EQ(mkdir(path(name).c_str(), 0700), 0);
            }
            EXPECT_TRUE(r.refused(path(r.names[0])));
            for (const char *name : r.names)
                EXPECT_EQ(::remove(path(name).c_str()), 0);
        }
    EXPECT_EQ(device_script_active(), 0);
}

}  // namespace
