// Data paths that do not fit: the program's directory so long that no
// data file's path fits the path buffer.  Every reader and writer beside
// the program reports the file with its own error text, naming the file,
// and nothing is opened or made under a path cut short (in the current
// directory, where a cut path made empty would land, no file appears).
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "planets/planet_database.h"
#include "planets/user_file.h"
#include "platform/paths.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "shell/places.h"
#include "shell/project.h"
#include "shell_files_support.h"
#include "state/status.h"

namespace {

int entries_in(const std::string &dir)
{
    int n = 0;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
        closedir(d);
    }
    return n;
}

TEST_F(ShellFilesTest, PathsThatDoNotFitAreReportedNeverCut)
{
    // A directory of PATH_MAX - 5 characters: no data file's name fits
    // after it ("e.skt" is the shortest here).
    const std::string deep = "/" + std::string(DATA_PATH_SIZE - 7, 'd') + "/";
    ASSERT_EQ(set_data_directory(deep.c_str()), 0);
    char probe[DATA_PATH_SIZE];
    ASSERT_NE(make_data_path(probe, "e.skt"), 0);
    ASSERT_EQ(make_data_path(probe, "e.sk"), 0);

    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);   // an empty scratch directory
    std::snprintf(set_strings[SS_PROJECT], SET_STRING_SIZE, "kvl001");

    struct CASE {
        const char *what;
        std::function<void()> run;
        const char *status;               // status_text left, or nullptr
        std::vector<std::string> shown;   // the boxes shown
    };
    const CASE cases[] = {
        {"database", [] { EXPECT_EQ(load_planet_database(0, "kvldat.bin"), ERROR_READING); },
         "Error reading file: kvldat.bin", {}},
        {"planet file", [] { EXPECT_EQ(save_planet_file(7), ERROR_WRITING); },
         "Error writing file: kvl007.bin", {}},
        {"user file read", [] { EXPECT_EQ(load_user_planets("userkvl1.txt"), 0); },
         "Error reading file: userkvl1.txt", {}},
        {"user file written", [] { EXPECT_EQ(save_user_planets("userkvl1.txt"), ERROR_WRITING); },
         "Error writing file: userkvl1.txt", {}},
        {"skin description", [] { EXPECT_EQ(read_skt_file("e.skt"), ERROR_READING); },
         "Error reading file: e.skt", {}},
        {"project saved", [] { save_project(); }, nullptr, {"! Error writing kvl001 file!"}},
        {"project loaded", [] { load_project(0); }, nullptr, {"! Cannot find kvl001 file!"}},
        {"project as text", [] { save_project_text(); }, nullptr, {"! Error writing kvl001 file!"}},
        {"place.txt written", [] { EXPECT_EQ(write_place_txt(), 1); }, nullptr,
         {"! Unable to write place.txt file."}},
        {"place.txt read", [] { read_place_txt(); }, nullptr, {"! Unable to find place.txt"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        status_text[0] = '\0';
        boxes();
        c.run();
        if (c.status) {
            EXPECT_STREQ(status_text, c.status);
        }
        EXPECT_EQ(boxes(), c.shown);
        EXPECT_EQ(entries_in(dir), 0) << "a file was made in the current directory";
    }
    // A directory where the project's name fits but not with ".CFG"
    // after it: the project is refused too, never saved as "kvl001.C".
    const std::string shorter = "/" + std::string(DATA_PATH_SIZE - 10, 'd') + "/";
    ASSERT_EQ(set_data_directory(shorter.c_str()), 0);
    ASSERT_EQ(make_data_path(probe, "kvl001"), 0);
    boxes();
    save_project();
    load_project(0);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"! Error writing kvl001 file!",
                                                 "! Cannot find kvl001 file!"}));
    EXPECT_EQ(entries_in(dir), 0);
    ASSERT_EQ(chdir(here), 0);
    set_data_directory(nullptr);
}

}  // namespace
