// The notes and ephemeris text files.
#include "shell/text_exports.h"

#include <cstdio>

#include "platform/append_file.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "screen/dialog.h"
#include "screen/frame.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"

namespace {

// Appends text to out[0..size) at *length; false when it does not fit.
bool add_text(char *out, int size, int *length, const char *format, const char *text)
{
    // room includes the byte for the closing NUL. With size 10 and *length 7, room is 3: two
    // characters fit, while three give n = 3 and are refused. A refusal leaves *length alone, but
    // cut text may already stand in out, so callers must drop the block.
    int room = size - *length;
    int n = std::snprintf(out + *length, room > 0 ? (size_t)room : 0, format, text);
    if (n < 0 || n >= room)
        return false;
    *length += n;
    return true;
}

}  // namespace

int format_export_block(char *out, int size, int line_count, int skip_empty)
{
    if (!out || size < 1)
        return -1;
    out[0] = 0;
    if (line_count < 0)
        line_count = 0;
    // skip_empty overrides line_count and scans the whole buffer; otherwise a larger count is cut
    // to LIST_LINE_COUNT, which keeps the loop inside list_lines.
    if (skip_empty || line_count > LIST_LINE_COUNT)
        line_count = LIST_LINE_COUNT;
    int length = 0;
    char heading[TITLE_TEXT_SIZE + 8];
    std::snprintf(heading, sizeof heading, "%s  %s", banner_line, copyright_line);
    if (!add_text(out, size, &length, "\r\n%s\r\n\r\n", heading))
        return -1;
    for (int line = 0; line < line_count; ++line) {
        const LIST_LINE &l = list_lines[line];
        char text[LIST_TEXT_SIZE];
        // The precision stops the read after LIST_TEXT_SIZE - 1 characters, even if the stored
        // text has no closing NUL.
        std::snprintf(text, sizeof text, "%.*s", LIST_TEXT_SIZE - 1, l.text);
        if (skip_empty && text[0] == 0)
            continue;
        if (!add_text(out, size, &length, "%s\r\n", text))
            return -1;
    }
    if (!add_text(out, size, &length, "%s", "\r\n\r\n"))
        return -1;
    // The closing NUL is not counted, so writing exactly this many bytes keeps it out of the file.
    return length;
}

int append_page_to_notes(int line_count)
{
    // Static storage keeps the 8192 bytes off the stack; each call overwrites the block of the one
    // before.
    static char block[EXPORT_BLOCK_SIZE];
    char path[DATA_PATH_SIZE];
    make_data_path(path, "notes.txt");
    int length = format_export_block(block, sizeof block, line_count, 0);
    // The length is tested first, so a block that failed to format never reaches append_file,
    // where -1 cast to size_t would be a huge count.
    if (length < 0 || append_file(path, block, (size_t)length) != 0)
        return show_error("Unable to save notes.txt");
    return 1;
}

int save_ephemeris_text(int overwrite)
{
    static char block[EXPORT_BLOCK_SIZE];
    char path[DATA_PATH_SIZE];
    make_data_path(path, set_strings[SS_EPHEM_FILE]);
    // Only replacing an existing regular file asks; appending, or writing a new file, goes
    // straight on.
    if (overwrite && is_regular_file(path)) {
        char question[DATA_PATH_SIZE + 24];
        std::snprintf(question, sizeof question, "Overwrite file %s?", path);
        if (ask_yes_no(question) != 'Y')
            return 0;
    }
    int length = format_export_block(block, sizeof block, LIST_LINE_COUNT, 1);
    // Starting at -1 sends a block that did not fit to the same error box as a failed write, with
    // no file touched.
    int written = -1;
    if (length >= 0)
        written = overwrite ? replace_file(path, block, (size_t)length)
                            : append_file(path, block, (size_t)length);
    if (written != 0)
        return show_error("Unable to save ephemeris file.");
    return 1;
}
