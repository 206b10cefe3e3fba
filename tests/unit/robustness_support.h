// Shared by the robustness tests: thousands of small files are written,
// so their scratch directory lies in memory where the machine has a
// memory file system (/dev/shm), else under /tmp.
#ifndef KORVELIN_TESTS_ROBUSTNESS_SUPPORT_H
#define KORVELIN_TESTS_ROBUSTNESS_SUPPORT_H

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/paths.h"

// A fresh directory; "" when none can be made.
inline std::string make_robustness_directory()
{
    char in_memory[] = "/dev/shm/korvelin_robust_XXXXXX";
    if (mkdtemp(in_memory))
        return in_memory;
    char on_disk[] = "/tmp/korvelin_robust_XXXXXX";
    if (mkdtemp(on_disk))
        return on_disk;
    return "";
}

inline void remove_robustness_directory(const std::string &dir)
{
    if (dir.empty())
        return;
    std::string command = "rm -rf '" + dir + "'";
    if (std::system(command.c_str()) != 0) {}
}

// The data paths point at such a directory while it lives.
struct ROBUSTNESS_DATA_DIR {
    std::string dir;
    ROBUSTNESS_DATA_DIR() : dir(make_robustness_directory()) { set_data_directory(dir.c_str()); }
    ~ROBUSTNESS_DATA_DIR()
    {
        set_data_directory(nullptr);
        remove_robustness_directory(dir);
    }
    std::string path(const char *name) const { return dir + "/" + name; }
};

#endif
