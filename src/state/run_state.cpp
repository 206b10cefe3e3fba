// Shared run state.
#include "state/run_state.h"

#include <cstring>

// Holds the state that the pages, lists and drawing code share, with its starting values. The
// functions below empty the line keys, write one list line, or put nearly everything back to those
// starting values; menu_keys is left as it is.
int current_page = PAGE_NONE;
int settings_row = 0;
int saved_page_rows[10];
int settings_row_count = 0;
int row_moving = 0;
int help_line_row = 29;
int menu_keys[10] = {289, 294, 302, 281, 274, 287, 276, 286, 280, 27};

LIST_LINE list_lines[LIST_LINE_COUNT];
int list_line_keys[LIST_LINE_COUNT];
int list_column = 26;
int list_top_y = 200;
int list_line_height = 20;
int list_first_rows[LIST_KIND_COUNT];
int planet_list_font_no = 3;
int star_list_font_no = 2;
const FONT_SET list_font_sets[LIST_FONT_SET_COUNT] = {
    {"Tiny", 9, 5},        {"default", 4, 8}, {"Large", 11, 14}, {"Microscopic", 0, 4},
    // "Big" draws in font 6 (10 x 18), between "Average" (8 x 16) and
    // "Huge" (12 x 24): font 7, the menu tabs' font, has the cell of
    // "Normal", and each choice is a size of its own.
    {"Bigger", 6, 11},     {"Readable", 1, 6}, {"Better", 5, 9},  {"Bolder", 8, 10},
};

double chart_jd = 0.0;

int colour_depth = 8;
int direct_drawing = 1;
int debug_mode = 0;
int mouse_installed = 0;
BITMAP *back_buffer = nullptr;

void clear_list_line_keys()
{
    // Every entry: a click reads any row a page may hold, so none of a
    // page no longer shown may answer one.
    for (int &key : list_line_keys)
        key = -1;
}

void set_list_line(int line, const char *text)
{
    // A line outside the buffer is ignored, so callers may run past the end without harm to
    // neighbouring data.
    if (line < 0 || line >= LIST_LINE_COUNT)
        return;
    LIST_LINE &l = list_lines[line];
    // Clearing the whole text first leaves its last byte 0, which strncpy with LIST_TEXT_SIZE - 1
    // never touches; longer text is cut and null gives an empty line.
    std::memset(l.text, 0, sizeof l.text);
    if (text)
        std::strncpy(l.text, text, LIST_TEXT_SIZE - 1);
    // Both marks are cleared with each new text, so a caller must set them after this call.
    l.mark = 0;
    l.colour_mark = 0;
}

void reset_run_state()
{
    current_page = PAGE_NONE;
    settings_row = 0;
    std::memset(saved_page_rows, 0, sizeof saved_page_rows);
    settings_row_count = 0;
    row_moving = 0;
    help_line_row = 29;
    std::memset(list_lines, 0, sizeof list_lines);
    // The keys become 0, as at program start, not the -1 of clear_list_line_keys.
    std::memset(list_line_keys, 0, sizeof list_line_keys);
    list_column = 26;
    list_top_y = 200;
    list_line_height = 20;
    std::memset(list_first_rows, 0, sizeof list_first_rows);
    planet_list_font_no = 3;
    star_list_font_no = 2;
    chart_jd = 0.0;
    colour_depth = 8;
    direct_drawing = 1;
    debug_mode = 0;
    mouse_installed = 0;
    // Only the pointer is dropped; the bitmap is not destroyed here, so its owner must do that
    // beforehand.
    back_buffer = nullptr;
}
