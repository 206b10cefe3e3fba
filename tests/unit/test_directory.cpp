// Every unit test process runs in a fresh directory of its own, so that
// the files the program writes by plain name in the current directory
// (the built-in skin's image, skin exports) never land in the build tree
// or meet another test's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

std::string own_dir, previous_dir;
pid_t own_pid = 0;

void remove_own_directory()
{
    // Only the process that made it: a forked child shares the name.
    if (own_dir.empty() || getpid() != own_pid)
        return;
    if (!previous_dir.empty() && chdir(previous_dir.c_str()) != 0) {}
    if (std::system(("rm -rf '" + own_dir + "'").c_str()) != 0) {}
    own_dir.clear();
}

struct OwnDirectory : ::testing::Environment {
    void SetUp() override
    {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            previous_dir = cwd;
        char name[] = "/tmp/korvelin_unit_XXXXXX";
        if (mkdtemp(name) && chdir(name) == 0) {
            own_dir = name;
            own_pid = getpid();
            // A test process started afresh for one check (a death test of
            // the "threadsafe" style) ends with exit, before TearDown.
            std::atexit(remove_own_directory);
        }
    }
    void TearDown() override { remove_own_directory(); }
};

::testing::Environment *const own_directory =
    ::testing::AddGlobalTestEnvironment(new OwnDirectory);

}  // namespace
