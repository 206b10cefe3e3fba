// Regular files only, opened without blocking.
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 for a regular file; else the errno that tells why not.
int regular_file_error(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

}  // namespace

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
    // A device is not even opened (opening some has effects of its own);
    // the file is looked at again once open, as it may have been replaced
    // in between.
    struct stat st;
    if (::stat(path, &st) != 0)
        return nullptr;
    if (int err = regular_file_error(st)) {
        errno = err;
        return nullptr;
    }
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    int err = ::fstat(fd, &st) != 0 ? errno : regular_file_error(st);
    if (err) {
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
