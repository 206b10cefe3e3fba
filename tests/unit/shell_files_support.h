// Shared by the place and project tests: a scratch data directory with
// the dialogs answered by the device script, and small file systems that
// are full or read-only, to show that a failed write keeps the old file.
#ifndef KORVELIN_TESTS_SHELL_FILES_SUPPORT_H
#define KORVELIN_TESTS_SHELL_FILES_SUPPORT_H

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "input_test_setup.h"
#include "shell/file_dialogs.h"
#include "platform/paths.h"
#include "robustness_support.h"
#include "state/settings.h"
#include "whole_file.h"

inline void write_test_file(const std::string &path, const std::string &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    ASSERT_EQ(std::fclose(f), 0);
}

// The whole file, or "<missing>".
inline std::string read_test_file(const std::string &path)
{
    return read_whole_file(path, "<missing>");
}

// What the boxes of the place and project code were asked to show, and
// the answers they give: each question takes the next of answers ('N'
// once they run out), each error box gives 13 (Enter).
struct DIALOG_LOG {
    std::vector<std::string> texts;
    std::string answers;
    size_t next = 0;
};
inline DIALOG_LOG dialog_log;
inline int record_question(const char *text)
{
    dialog_log.texts.push_back(std::string("? ") + text);
    return dialog_log.next < dialog_log.answers.size() ? dialog_log.answers[dialog_log.next++] : 'N';
}
inline int record_error(const char *text)
{
    dialog_log.texts.push_back(std::string("! ") + text);
    return 13;
}

// Fixture: the data paths in a fresh directory, the boxes recorded.
struct ShellFilesTest : InputTest {
    ROBUSTNESS_DATA_DIR data;
    const std::string &dir = data.dir;
    // The boxes shown since the last call, and the answers for the next.
    std::vector<std::string> boxes(const std::string &answers = "")
    {
        std::vector<std::string> shown = dialog_log.texts;
        dialog_log = DIALOG_LOG();
        dialog_log.answers = answers;
        return shown;
    }
    void SetUp() override
    {
        InputTest::SetUp();
        dialog_log = DIALOG_LOG();
        ask_file_question = record_question;
        show_file_error = record_error;
        reset_settings();
        init_setting_limits();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override
    {
        // A small file system a test left mounted goes before the directory.
        umount(dir.c_str());
        reset_file_dialogs();
        InputTest::TearDown();
    }
    std::string path(const char *name) const { return data.path(name); }
};

// The ways a write into the data directory can fail.
enum FAILING_FS { FS_FULL, FS_READ_ONLY };

// Mounts a small tmpfs over dir holding the files already there, then
// fills it to the last byte or makes it read-only.  Returns "" when done,
// else why it could not be (no permission to mount: the test is skipped).
inline std::string make_failing_fs(const std::string &dir, FAILING_FS kind)
{
    std::string keep = dir + ".keep";
    std::string copy = "rm -rf '" + keep + "' && cp -a '" + dir + "' '" + keep + "'";
    if (std::system(copy.c_str()) != 0)
        return "cannot copy " + dir;
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") != 0)
        return std::string("mount not allowed here: ") + std::strerror(errno);
    std::string back = "cp -a '" + keep + "/.' '" + dir + "/' && rm -rf '" + keep + "'";
    if (std::system(back.c_str()) != 0)
        return "cannot copy back into the small file system";
    if (kind == FS_FULL) {
        // Fill it: writes fail with ENOSPC from here on.
        std::string fill = "dd if=/dev/zero of='" + dir + "/filler' bs=4k 2>/dev/null; sync";
        if (std::system(fill.c_str()) != 0) {}
    } else if (mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") != 0) {
        return std::string("remount read-only failed: ") + std::strerror(errno);
    }
    return "";
}

#endif
