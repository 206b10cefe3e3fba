// Regular files only, opened without blocking.
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int is_regular_file(const char *path)
{
    struct stat st;
    return path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

FILE *open_regular_file(const char *path, const char *mode)
{
    if (!path || !mode || (mode[0] != 'r') || std::strchr(mode, '+')) {
        errno = EINVAL;
        return nullptr;
    }
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = EINVAL;
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
            err = EISDIR;
        ::close(fd);
        errno = err;
        return nullptr;
    }
    // Regular files never block; clear the flag so the stream behaves
    // as any other.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *f = ::fdopen(fd, mode);
    if (!f)
        ::close(fd);
    return f;
}
