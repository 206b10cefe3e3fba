// Where the program's data files are.
#include "platform/paths.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Empty means that no override is set.
char data_dir_override[256];
}

void get_data_directory(char *out, int size)
{
    if (size <= 0)
        return;
    if (data_dir_override[0]) {
        std::snprintf(out, size, "%s", data_dir_override);
        return;
    }
    char exe[256];
    exe[0] = 0;
    if (system_driver) {  // get_executable_name needs Allegro started
        get_executable_name(exe, sizeof exe - 1);
    } else {
        // readlink adds no terminator and returns -1 on failure, so the end is set from n; a
        // failure leaves an empty name and leads to "./" below.
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        exe[n > 0 ? n : 0] = 0;
    }
    exe[sizeof exe - 1] = 0;
    char *slash = std::strrchr(exe, '/');
    if (!slash) {
        std::snprintf(out, size, "./");
        return;
    }
    // Cuts after the last slash and keeps it: "/opt/game/run" becomes "/opt/game/".
    slash[1] = 0;
    std::snprintf(out, size, "%s", exe);
}

void set_data_directory(const char *dir)
{
    if (!dir || !dir[0]) {
        data_dir_override[0] = 0;
        return;
    }
    size_t n = std::strlen(dir);
    // The stored name ends in '/', so callers can append a file name directly.
    if (dir[n - 1] == '/')
        std::snprintf(data_dir_override, sizeof data_dir_override, "%s", dir);
    else
        std::snprintf(data_dir_override, sizeof data_dir_override, "%s/", dir);
}
