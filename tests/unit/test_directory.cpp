// Every unit test process runs in a fresh directory of its own, so that
// the files the program writes by plain name in the current directory
// (the built-in skin's image, skin exports) never land in the build tree
// or meet another test's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct OwnDirectory : ::testing::Environment {
    std::string dir, previous;
    void SetUp() override
    {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            previous = cwd;
        char name[] = "/tmp/korvelin_unit_XXXXXX";
        if (mkdtemp(name) && chdir(name) == 0)
            dir = name;
    }
    void TearDown() override
    {
        if (!previous.empty() && chdir(previous.c_str()) != 0) {}
        if (!dir.empty() && std::system(("rm -rf '" + dir + "'").c_str()) != 0) {}
    }
};

::testing::Environment *const own_directory =
    ::testing::AddGlobalTestEnvironment(new OwnDirectory);

}  // namespace
