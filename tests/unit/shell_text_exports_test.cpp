// The notes and ephemeris text files: the block written, appending and
// overwriting, the questions and errors, and that a failed write leaves
// the file as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "chart_star_test_support.h"
#include "list_pages_test_support.h"
#include "shell_files_support.h"
#include "platform/append_file.h"
#include "screen/frame.h"
#include "shell/julian_date_line.h"
#include "shell/places.h"
#include "shell/text_exports.h"

namespace {

const std::string heading = std::string("\r\n") + banner_line + "  " + copyright_line + "\r\n\r\n";

struct TextExports : ListPageTest {
    SCRATCH_DATA_DIR scratch;
    std::string notes() const { return scratch.path("notes.txt"); }
};

TEST_F(TextExports, F9TwiceAppendsTwoIdenticalBlocks)
{
    write_test_file(notes(), "kept\n");
    make_appulses(2);
    int first = 0;
    run_list_page(&first, LIST_APPULSES, KEY_CODE_F9);
    run_list_page(&first, LIST_APPULSES, KEY_CODE_F9);
    const std::string block = heading + "Planet Appulses (2 on file)  Page 1/1 \r\n" +
                              list_lines[1].text + std::string("\r\n") + list_lines[2].text +
                              "\r\n" + list_lines[3].text + "\r\n\r\n\r\n";
    EXPECT_EQ(read_test_file(notes()), "kept\n" + block + block);
}

// The place list has no header: its empty line is written all the same.
TEST_F(TextExports, EmptyListWritesTitleAndEmptyHeader)
{
    set_list_line(0, "Planet Appulses (0 on file)  Page 1/1 ");
    EXPECT_EQ(append_page_to_notes(2), 1);
    EXPECT_EQ(read_test_file(notes()),
              heading + "Planet Appulses (0 on file)  Page 1/1 \r\n\r\n\r\n\r\n");
}

TEST_F(TextExports, UnwritableNotesShowTheError)
{
    ASSERT_EQ(mkdir(notes().c_str(), 0755), 0);   // a directory where the file goes
    set_list_line(0, "title");
    script("key Enter");
    EXPECT_EQ(append_page_to_notes(2), 13);       // the error box's answer
    rmdir(notes().c_str());
}

// A write that fails half-way (here the file-size limit) takes back what
// it wrote: the file holds exactly what it held, and the error is shown.
TEST_F(TextExports, FailedAppendLosesNothing)
{
    const std::string old = "first block\r\nsecond\r\n";
    write_test_file(notes(), old);
    make_appulses(40);
    int first = 0;
    run_list_page(&first, LIST_APPULSES, 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {(rlim_t)old.size() + 100, (rlim_t)old.size() + 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        start_device_script_text("key Enter\nquit\n");
        _exit(append_page_to_notes(42) == 13 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the error box was not shown";
    EXPECT_EQ(read_test_file(notes()), old);
}

TEST_F(TextExports, AppendRefusesWhatIsNotARegularFile)
{
    const std::string fifo = scratch.path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(append_file(fifo.c_str(), "x", 1), -1);   // no reader: it must not wait
    EXPECT_EQ(append_file(scratch.dir.c_str(), "x", 1), -1);
    EXPECT_EQ(append_file((scratch.dir + "/missing/dir/file").c_str(), "x", 1), -1);
    EXPECT_EQ(append_file(scratch.path("new").c_str(), "ab", 2), 0);
    EXPECT_EQ(append_file(scratch.path("new").c_str(), "c", 1), 0);
    EXPECT_EQ(read_test_file(scratch.path("new")), "abc");
}

// The ephemeris file holds every non-empty line of the buffer.
struct EphemerisFile : TextExports {
    std::string file() const { return scratch.path("ephem.txt"); }
    std::string block;
    void SetUp() override
    {
        TextExports::SetUp();
        std::snprintf(set_strings[SS_EPHEM_FILE], SET_STRING_SIZE, "ephem.txt");
        set_list_line(0, "Planet Ephemerides (1 on file) Page 1 / 1");
        set_list_line(1, "header");
        set_list_line(2, "row");
        set_list_line(63, "last line");
        block = heading + "Planet Ephemerides (1 on file) Page 1 / 1\r\nheader\r\nrow\r\n"
                          "last line\r\n\r\n\r\n";
    }
};

TEST_F(EphemerisFile, AppendModeAddsABlockEachTime)
{
    write_test_file(file(), "old\r\n");
    EXPECT_EQ(save_ephemeris_text(EPHEMERIS_APPEND), 1);
    EXPECT_EQ(save_ephemeris_text(EPHEMERIS_APPEND), 1);
    EXPECT_EQ(read_test_file(file()), "old\r\n" + block + block);
}

TEST_F(EphemerisFile, OverwriteAsksFirst)
{
    write_test_file(file(), "old\r\n");
    script("key n");
    EXPECT_EQ(save_ephemeris_text(EPHEMERIS_OVERWRITE), 0);
    EXPECT_EQ(read_test_file(file()), "old\r\n");
    script("key y");
    EXPECT_EQ(save_ephemeris_text(EPHEMERIS_OVERWRITE), 1);
    EXPECT_EQ(read_test_file(file()), block);
    // No temporary file is left beside it.
    EXPECT_EQ(access((file() + ".tmp").c_str(), F_OK), -1);
}

TEST_F(EphemerisFile, NoQuestionWithoutAFile)
{
    script("");   // any wait ends the test
    EXPECT_EQ(save_ephemeris_text(EPHEMERIS_OVERWRITE), 1);
    EXPECT_EQ(read_test_file(file()), block);
}

TEST_F(EphemerisFile, UnwritableFileShowsTheError)
{
    for (int mode : {EPHEMERIS_APPEND, EPHEMERIS_OVERWRITE}) {
        std::snprintf(set_strings[SS_EPHEM_FILE], SET_STRING_SIZE, "no/such/dir/e.txt");
        script("key Enter");
        EXPECT_EQ(save_ephemeris_text(mode), 13) << mode;
    }
}

// The status lines have buffers of their own: a full page of 60 rows,
// then the splash, Julian-Day and place lines redrawn, and the export
// still holds the page as it was filled.
TEST_F(TextExports, StatusLinesNeverTouchAFullPage)
{
    make_appulses(60);
    ASSERT_EQ(fill_appulse_list_page(LIST_FIRST_ROW_LINE, 0, LIST_PAGE_MAX_ROWS), 60);
    static char before[EXPORT_BLOCK_SIZE], after[EXPORT_BLOCK_SIZE];
    ASSERT_GT(format_export_block(before, sizeof before, 62, 0), 0);
    show_julian_date_lines();
    compute_all_planet_positions(2461041.5);
    draw_julian_date_line(2461042.5);
    julian_date_line_drawer = nullptr;
    reset_places();
    std::snprintf(places[0].name, sizeof places[0].name, "Observatory");
    activate_place(0);
    script("key a");
    show_splash_screen();
    ASSERT_GT(format_export_block(after, sizeof after, 62, 0), 0);
    EXPECT_STREQ(after, before);
    EXPECT_EQ(append_page_to_notes(62), 1);
    EXPECT_EQ(read_test_file(notes()), before);
    EXPECT_STREQ(list_lines[61].text, "59    8     Obj8               7.30 A Obj9               7.30 35.40");
    reset_places();
}

}  // namespace
