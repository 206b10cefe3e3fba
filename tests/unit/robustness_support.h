// Shared by the robustness tests: a scratch directory for the damaged
// files they write, made where the tests run.
#ifndef KORVELIN_TESTS_ROBUSTNESS_SUPPORT_H
#define KORVELIN_TESTS_ROBUSTNESS_SUPPORT_H

#include <string>

#include "platform/paths.h"
#include "scratch_directory.h"

// A fresh directory; "" when none can be made.
inline std::string make_robustness_directory()
{
    return make_scratch_directory("korvelin_robust");
}

inline void remove_robustness_directory(const std::string &dir)
{
    remove_scratch_directory(dir);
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
