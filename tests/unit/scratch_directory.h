// Scratch directories for tests that write files.  They are made where
// the test runs (the build directory), so that the files meet the file
// system a user's machine has rather than a memory one only (a directory
// read as a file, for one, behaves differently on each); /tmp serves
// when the working directory takes none.
#ifndef KORVELIN_TESTS_SCRATCH_DIRECTORY_H
#define KORVELIN_TESTS_SCRATCH_DIRECTORY_H

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// A fresh directory named after stem; "" when none can be made.
inline std::string make_scratch_directory(const char *stem)
{
    char here[4096];
    const std::string places[] = {getcwd(here, sizeof here) ? here : "", "/tmp"};
    for (const std::string &place : places) {
        if (place.empty())
            continue;
        std::string name = place + "/" + stem + "_XXXXXX";
        if (mkdtemp(&name[0]))
            return name;
    }
    return "";
}

// Removes the directory and everything in it; false when that fails.
inline bool remove_scratch_directory(const std::string &dir)
{
    if (dir.empty())
        return true;
    std::string command = "rm -rf '" + dir + "'";
    return std::system(command.c_str()) == 0;
}

#endif
