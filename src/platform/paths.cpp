// Where the program's data files are.
#include "platform/paths.h"

#include <allegro.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
char data_dir_override[PATH_MAX];

// *out := text when it fits size bytes with its terminating zero, and 0
// is returned; otherwise out := "" and -1.
int copy_whole(char *out, int size, const char *text)
{
    const size_t n = std::strlen(text);
    if (n + 1 > (size_t)size) {
        out[0] = 0;
        return -1;
    }
    std::memcpy(out, text, n + 1);
    return 0;
}
}  // namespace

int get_data_directory(char *out, int size)
{
    if (size <= 0)
        return -1;
    if (data_dir_override[0])
        return copy_whole(out, size, data_dir_override);
    // One byte more than the longest path: a name that fills the buffer
    // to its last byte may have been cut, and is refused.
    static char exe[PATH_MAX + 1];
    exe[0] = 0;
    if (system_driver) {  // get_executable_name needs Allegro started
        get_executable_name(exe, sizeof exe);
    } else {
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        exe[n > 0 ? n : 0] = 0;
    }
    exe[sizeof exe - 1] = 0;
    if (std::strlen(exe) >= sizeof exe - 2) {
        out[0] = 0;
        return -1;
    }
    char *slash = std::strrchr(exe, '/');
    if (!slash)
        return copy_whole(out, size, "./");
    slash[1] = 0;
    return copy_whole(out, size, exe);
}

int set_data_directory(const char *dir)
{
    if (!dir || !dir[0]) {
        data_dir_override[0] = 0;
        return 0;
    }
    size_t n = std::strlen(dir);
    const bool slash = dir[n - 1] == '/';
    if (n + (slash ? 1 : 2) > sizeof data_dir_override) {
        data_dir_override[0] = 0;
        return -1;
    }
    std::snprintf(data_dir_override, sizeof data_dir_override, slash ? "%s" : "%s/", dir);
    return 0;
}
