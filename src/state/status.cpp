// Status texts and data paths.
#include "state/status.h"

#include <cstdio>
#include <cstring>

#include "platform/paths.h"

// Formats status and error lines into one shared buffer, where each accepted message replaces the
// last, and builds paths beside the executable.
char status_text[STATUS_TEXT_SIZE];

namespace {

// Every format is a fixed text ending in "%s".  A text too long for what
// is left keeps its end behind "...": of a long path, the file's name.
int report(int kind, const char *const formats[3], const char *text)
{
    if (kind < 1 || kind > 3)
        return -1;
    if (!text)
        text = "";
    const char *format = formats[kind - 1];
    const size_t fixed = std::strlen(format) - 2;
    const size_t room = sizeof status_text - 1 - fixed;
    const size_t n = std::strlen(text);
    if (n <= room) {
        std::snprintf(status_text, sizeof status_text, format, text);
        return 0;
    }
    char shown[STATUS_TEXT_SIZE];
    std::snprintf(shown, sizeof shown, "...%s", text + (n - (room - 3)));
    std::snprintf(status_text, sizeof status_text, format, shown);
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
    // Returned even when report refused the kind and left the old text standing.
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
