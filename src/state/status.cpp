// Status texts and data paths.
#include "state/status.h"

#include <cstdio>

#include "platform/paths.h"

char status_text[STATUS_TEXT_SIZE];

namespace {

int report(int kind, const char *const formats[3], const char *text)
{
    if (kind < 1 || kind > 3)
        return -1;
    std::snprintf(status_text, sizeof status_text, formats[kind - 1], text ? text : "");
    return 0;
}

}  // namespace

int set_status_message(int kind, const char *text)
{
    static const char *const formats[3] = {"Done. %s", "Loaded file: %s", "Saved file: %s"};
    report(kind, formats, text);
    return 0;
}

int set_error_message(int kind, const char *text)
{
    static const char *const formats[3] = {
        "Memory Error allocating %s", "Error reading file: %s", "Error writing file: %s"};
    report(kind, formats, text);
    return kind;
}

int make_data_path(char *out, const char *name)
{
    char dir[DATA_PATH_SIZE];
    if (!name)
        name = "";
    if (get_data_directory(dir, sizeof dir) != 0 ||
        std::snprintf(out, DATA_PATH_SIZE, "%s%s", dir, name) >= DATA_PATH_SIZE) {
        out[0] = 0;
        return -1;
    }
    return 0;
}
