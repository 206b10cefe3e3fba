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

#include "input_test_setup.h"
#include "platform/paths.h"
#include "state/settings.h"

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
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return "<missing>";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

// Dialog-answering fixture with the data paths in a fresh directory.
struct ShellFilesTest : InputTest {
    std::string dir;
    void SetUp() override
    {
        InputTest::SetUp();
        reset_settings();
        init_setting_limits();
        char tmpl[] = "/tmp/korvelin_shell_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        set_data_directory(dir.c_str());
    }
    void TearDown() override
    {
        set_data_directory(nullptr);
        std::string command = "umount -q '" + dir + "' 2>/dev/null; rm -rf '" + dir + "'";
        if (std::system(command.c_str()) != 0) {}
        InputTest::TearDown();
    }
    std::string path(const char *name) const { return dir + "/" + name; }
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
