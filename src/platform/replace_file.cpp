// Writing a file that replaces an older one.
#include "platform/replace_file.h"

int open_replacement(REPLACEMENT *r, const char *path)
{
    r->file = nullptr;
    if (!path)
        return -1;
    int n = std::snprintf(r->path, sizeof r->path, "%s", path);
    int t = std::snprintf(r->temp_path, sizeof r->temp_path, "%s.tmp", path);
    if (n < 0 || t < 0 || t >= (int)sizeof r->temp_path)
        return -1;
    r->file = std::fopen(r->temp_path, "wb");
    return r->file ? 0 : -1;
}

int finish_replacement(REPLACEMENT *r, bool ok)
{
    if (!r->file)
        return -1;
    if (std::fclose(r->file) != 0)
        ok = false;
    r->file = nullptr;
    if (ok && std::rename(r->temp_path, r->path) == 0)
        return 0;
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
