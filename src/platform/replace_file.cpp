// Writing a file that replaces an older one.
#include "platform/replace_file.h"

#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// The new file gets the old one's permissions, or those a new file gets.
mode_t new_file_mode(const char *path)
{
    struct stat st;
    if (::stat(path, &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Flushes the directory holding path, so that the rename itself is on
// the disk.  Failure is not an error: some file systems cannot.
void sync_directory_of(const char *path)
{
    char copy[REPLACE_PATH_SIZE];
    std::snprintf(copy, sizeof copy, "%s", path);
    int fd = ::open(dirname(copy), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

int open_replacement(REPLACEMENT *r, const char *path)
{
    r->file = nullptr;
    if (!path || !path[0])   // no file named: nothing to make beside it
        return -1;
    int n = std::snprintf(r->path, sizeof r->path, "%s", path);
    int t = std::snprintf(r->temp_path, sizeof r->temp_path, "%s.XXXXXX", path);
    if (n < 0 || n >= (int)sizeof r->path || t < 0 || t >= (int)sizeof r->temp_path)
        return -1;
    // A name no one can guess, made by this call alone: an existing file
    // or link of that name is never followed or written.
    int fd = ::mkostemp(r->temp_path, O_CLOEXEC);
    if (fd < 0)
        return -1;
    ::fchmod(fd, new_file_mode(path));
    r->file = ::fdopen(fd, "wb");
    if (!r->file) {
        ::close(fd);
        ::unlink(r->temp_path);
        return -1;
    }
    return 0;
}

int finish_replacement(REPLACEMENT *r, bool ok)
{
    if (!r->file)
        return -1;
    // Everything reaches the disk before the new file takes the old one's
    // name: a crash then leaves the old file or the new, never an empty one.
    if (std::fflush(r->file) != 0 || ::fsync(fileno(r->file)) != 0)
        ok = false;
    if (std::fclose(r->file) != 0)
        ok = false;
    r->file = nullptr;
    if (ok && std::rename(r->temp_path, r->path) == 0) {
        sync_directory_of(r->path);
        return 0;
    }
    std::remove(r->temp_path);
    return -1;
}

int replace_file(const char *path, const void *bytes, size_t size)
{
    REPLACEMENT r;
    if (open_replacement(&r, path) != 0)
        return -1;
    bool ok = size == 0 || (bytes && std::fwrite(bytes, 1, size, r.file) == size);
    return finish_replacement(&r, ok);
}
