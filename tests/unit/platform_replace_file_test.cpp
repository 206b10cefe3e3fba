// Replacing a file through a temporary file and a rename.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/replace_file.h"
#include "scratch_directory.h"

namespace {

std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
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
        std::remove(path.c_str());
        std::remove((path + ".tmp").c_str());
        rmdir(dir.c_str());
    }
};

TEST_F(ReplaceFile, NewContentReplacesTheOld)
{
    ASSERT_EQ(replace_file(path.c_str(), "new", 3), 0);
    EXPECT_EQ(read_all(path), "new");
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}

TEST_F(ReplaceFile, FailedWriteKeepsTheOldFile)
{
    REPLACEMENT r;
    ASSERT_EQ(open_replacement(&r, path.c_str()), 0);
    std::fputs("half written", r.file);
    EXPECT_EQ(finish_replacement(&r, false), -1);
    EXPECT_EQ(read_all(path), "old content");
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
    EXPECT_EQ(read_all(path), "old content");
}

}  // namespace
