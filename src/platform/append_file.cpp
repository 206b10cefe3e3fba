// Appending to a file, all or nothing.
#include "platform/append_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all of bytes, going on after short writes and interruptions.
bool write_all(int fd, const unsigned char *bytes, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        size -= (size_t)n;
    }
    return true;
}

}  // namespace

int append_file(const char *path, const void *bytes, size_t size)
{
    if (!path || (size > 0 && !bytes))
        return -1;
    // Without waiting: a FIFO with no reader must not hold the program.
    int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const off_t old_size = st.st_size;
    int flags = ::fcntl(fd, F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    ok = ok && write_all(fd, static_cast<const unsigned char *>(bytes), size);
    ok = ok && ::fsync(fd) == 0;
    if (!ok && ::ftruncate(fd, old_size) == 0)
        ::fsync(fd);
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (::truncate(path, old_size) != 0)
            errno = EIO;
    }
    return ok ? 0 : -1;
}
