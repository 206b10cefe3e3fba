// Replacing a file through a temporary file and a rename.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/replace_file.h"
#include "scratch_directory.h"
#include "write_limit.h"
#include "whole_file.h"

namespace {

// Names in dir other than . and ..
std::vector<std::string> names_in(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct ReplaceFile : ::testing::Test {
    std::string dir, path;
    void SetUp() override
    {
        dir = make_scratch_directory("korvelin_replace");
        ASSERT_FALSE(dir.empty());
        path = dir + "/kept.bin";
        std::ofstream(path, std::ios::binary) << "old content";
    }
    void TearDown() override
    {
        remove_scratch_directory(dir);
    }
};

TEST_F(ReplaceFile, NewContentReplacesTheOld)
{
    ASSERT_EQ(replace_file(path.c_str(), "new", 3), 0);
    EXPECT_EQ(read_whole_file(path), "new");
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}

TEST_F(ReplaceFile, FailedWriteKeepsTheOldFile)
{
    REPLACEMENT r;
    ASSERT_EQ(open_replacement(&r, path.c_str()), 0);
    std::fputs("half written", r.file);
    EXPECT_EQ(finish_replacement(&r, false), -1);
    EXPECT_EQ(read_whole_file(path), "old content");
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}

TEST_F(ReplaceFile, UnwritablePlacesAndOverlongPathsFail)
{
    EXPECT_EQ(replace_file((dir + "/missing/dir/file").c_str(), "x", 1), -1);
    std::string longer(REPLACE_PATH_SIZE, 'a');
    EXPECT_EQ(replace_file(longer.c_str(), "x", 1), -1);
    REPLACEMENT r;
    EXPECT_EQ(open_replacement(&r, nullptr), -1);
    EXPECT_EQ(finish_replacement(&r, true), -1);
    EXPECT_EQ(read_whole_file(path), "old content");
}

// The temporary file is made afresh under a name of its own: a link
// waiting under a guessable name (here every ".tmp" name) is never
// followed, and nothing is left beside the file afterwards.
TEST_F(ReplaceFile, TemporaryFileIsNewAndLeavesNothingBehind)
{
    const std::string outside = dir + "/outside.txt";
    std::ofstream(outside) << "not to be touched";
    ASSERT_EQ(symlink(outside.c_str(), (path + ".tmp").c_str()), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(replace_file(path.c_str(), "new", 3), 0);
    EXPECT_EQ(read_whole_file(path), "new");
    EXPECT_EQ(read_whole_file(outside), "not to be touched");
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"kept.bin", "kept.bin.tmp", "outside.txt"}));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions
}

// A write that fails when the data reaches the disk (the file system
// refuses to let it grow) keeps the old file and leaves no temporary one.
TEST_F(ReplaceFile, WriteRefusedByTheFileSystemKeepsTheOldFile)
{
    const std::string big(8192, 'x');
    {
        WRITE_LIMIT limit(100);
        EXPECT_EQ(replace_file(path.c_str(), big.data(), big.size()), -1);
    }
    EXPECT_EQ(read_whole_file(path), "old content");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"kept.bin"});
}

}  // namespace
