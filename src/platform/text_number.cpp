/*
 * Narrows strtol's result to an int, refusing whatever does not fit.
 */
#include "platform/text_number.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int read_leading_int(const char *text, int *value, const char **end)
{
    if (!text)
        return 0;
    char *stop = nullptr;
    // strtol never resets errno, so a stale ERANGE would refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &stop, 10);
    if (stop == text || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return 0;
    *value = static_cast<int>(v);
    if (end)
        *end = stop;
    return 1;
}
