// Every file the program writes, written into a full file system and
// into a read-only one: the writer reports the failure with its error
// text ("Error writing file: %s" where it has none of its own), and the
// old file stays byte for byte, with no temporary file left beside it.  (The places and the project have tests
// of their own of the same kind.)  The small file systems are mounted by
// the test, which needs root: elsewhere it is skipped with the reason.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/screen_capture.h"
#include "planets/current_planet.h"
#include "planets/planet_database.h"
#include "planets/user_file.h"
#include "screen/dialog.h"
#include "screen/skin/default_skin.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "shell/text_exports.h"
#include "shell_files_support.h"
#include "state/status.h"

namespace {

std::vector<std::string> names_in(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (e->d_name[0] != '.' && std::string(e->d_name) != "filler" &&
                std::string(e->d_name) != "e.skt")  // what the skin load reads
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The file the next capture goes to.
std::string next_capture_name()
{
    char name[20] = "";
    get_planet_name(current_planet, name);
    char file[CAPTURE_NAME_SIZE];
    make_capture_name(file, name, capture_counter);
    return file;
}

// How a writer says that it failed.
enum REPORT {
    REPORT_RESULT,    // its result alone (the exports show their own boxes)
    REPORT_STATUS,    // it leaves "Error writing file: PATH" in status_text
    REPORT_BOX_PATH,  // its box says "Error writing file: PATH"
    REPORT_BOX_NAME   // the same with the plain name (the current directory)
};

struct RobustnessFailedWrites : ShellFilesTest {
    std::string old_cwd;
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        capture_error_box = record_error;
        skin_write_error_box = record_error;
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_cwd = here;
    }
    void TearDown() override
    {
        capture_error_box = show_error;
        skin_write_error_box = show_error;
        if (!old_cwd.empty() && chdir(old_cwd.c_str()) != 0) {}
        ShellFilesTest::TearDown();
    }
};

TEST_F(RobustnessFailedWrites, EveryWriterKeepsTheOldFile)
{
    struct WRITER {
        const char *what;
        std::function<std::string()> file;  // the file it replaces
        std::function<bool()> failed;       // writes; true when it reported failure
        REPORT report;
    };
    const auto named = [](const char *name) { return [name] { return std::string(name); }; };
    std::snprintf(set_strings[9], SET_STRING_SIZE, "eph.txt");  // the ephemeris file
    const WRITER writers[] = {
        {"user file", named("userkvl1.txt"),
         [] { return save_user_planets("userkvl1.txt") == ERROR_WRITING; }, REPORT_STATUS},
        {"planet file", named("kvl007.bin"), [] { return save_planet_file(7) == ERROR_WRITING; },
         REPORT_STATUS},
        {"skin export", named("e.inc"), [] { return write_skin_inc_file("e.inc") == -1; },
         REPORT_RESULT},
        // The export as LOAD NEW SKIN writes it (the description e.skt
        // read beside the program, its bitmap missing).
        {"skin export of a load", named("e.inc"), [] { load_skin(16, "e"); return true; },
         REPORT_BOX_NAME},
        // The exports answer with their error box (closed by Enter here).
        {"notes", named("notes.txt"),
         [&] {
             script("key Enter");
             return append_page_to_notes(3) != 1;
         },
         REPORT_RESULT},
        {"ephemeris appended", named("eph.txt"),
         [&] {
             script("key Enter");
             return save_ephemeris_text(EPHEMERIS_APPEND) != 1;
         },
         REPORT_RESULT},
        {"ephemeris overwritten", named("eph.txt"),
         [&] {
             script("key y Enter");
             return save_ephemeris_text(EPHEMERIS_OVERWRITE) != 1;
         },
         REPORT_RESULT},
        // The capture and the built-in skin's bitmap say so in a box and
        // the program goes on as before.
        {"capture", next_capture_name, [] { save_bitmap_capture(draw_target); return true; },
         REPORT_BOX_PATH},
        {"built-in skin bitmap", named("defskin.bmp"), [] { build_default_skin(16); return true; },
         REPORT_BOX_NAME},
    };
    // The skin description the load reads: the telescope face and its
    // picture area, each line long enough to count.
    write_test_file(path("e.skt"),
                    " 0   0   0 270 350   0   0   0   0   0   0 270 350  1  ; face\n"
                    " 1  10  30 230 220   0   0   0   0  10  30 230 220  1  ; mask\n");
    // A whole page of the small file system: what is appended needs a new
    // one, which a full file system has not got.
    std::string old_bytes;
    while (old_bytes.size() < 4096)
        old_bytes += "the old file, which must survive\n";
    old_bytes.resize(4096);
    for (FAILING_FS kind : {FS_FULL, FS_READ_ONLY})
        for (const WRITER &w : writers) {
            SCOPED_TRACE(std::string(w.what) + (kind == FS_FULL ? " on a full file system"
                                                                : " on a read-only one"));
            const std::string file = w.file();
            write_test_file(path(file.c_str()), old_bytes);
            const std::string why = make_failing_fs(dir, kind);
            if (!why.empty())
                GTEST_SKIP() << why;
            // Files the program writes by plain name land in the current
            // directory: that is the small file system too.
            ASSERT_EQ(chdir(dir.c_str()), 0);
            status_text[0] = '\0';
            boxes();
            EXPECT_TRUE(w.failed());
            const std::vector<std::string> shown = boxes();
            if (w.report == REPORT_STATUS) {
                EXPECT_EQ(std::string(status_text), "Error writing file: " + path(file.c_str()));
            }
            if (w.report == REPORT_BOX_PATH) {
                EXPECT_EQ(shown, std::vector<std::string>{"! Error writing file: " + path(file.c_str())});
            }
            if (w.report == REPORT_BOX_NAME) {
                // The last box names the file (a load that falls back to
                // the built-in skin reports its bitmap before).
                ASSERT_FALSE(shown.empty());
                EXPECT_EQ(shown.back(), "! Error writing file: " + file);
                for (const std::string &s : shown)
                    EXPECT_EQ(s.rfind("! Error writing file: ", 0), 0u) << s;
            }
            EXPECT_EQ(read_test_file(path(file.c_str())), old_bytes);
            EXPECT_EQ(names_in(dir), std::vector<std::string>{file});
            ASSERT_EQ(chdir(old_cwd.c_str()), 0);
            ASSERT_EQ(umount(dir.c_str()), 0);
            std::remove(path(file.c_str()).c_str());
        }
}

}  // namespace
