// The character-cell text screen, fonts by number, drawing primitives.
#include "screen/text_screen.h"

#include <allegro.h>
#include <cstring>

#include "screen/colours.h"
#include "state/run_state.h"

// Draws text and boxes on a current target, using globals for the target, cell size and font.
// draw_to_screen or draw_to_back_buffer comes first: it picks the bitmap and the cell size that
// the row and column helpers count in. select_font and use_font then switch the library's global
// font, which the text functions measure and draw with. Until a target is set, the functions that
// draw on it do nothing.
int cell_w = 8;
// Holds only until the first set_cell_size, whose smallest cell is 16 high.
int cell_h = 18;
BITMAP *draw_target = nullptr;
DATAFILE *font_datafile = nullptr;
FONT *system_font = nullptr;
FONT *selected_font = nullptr;
int current_font_no = 0;
int normal_font_no = NORMAL_FONT;
int text_foreground = 0;
int text_background = 0;

namespace {

// Font number -> datafile entry.
const int font_entries[FONT_NUMBER_COUNT] = {12, 9, 13, 7, 10, 6, 14, 11, 8, 3, 4, 5, 2, 0, 1};

// The library's built-in font is the current one until the first
// use_font; remember it in case the start-up has not saved it yet.
void keep_system_font()
{
    // Has to run before font is overwritten, or the library's own font could not be restored.
    if (!system_font)
        system_font = font;
}

// The font of datafile entry e, or nullptr when there is none.
FONT *datafile_font(int e)
{
    if (!font_datafile || e < 0)
        return nullptr;
    // The datafile is an array closed by a DAT_END entry and carries no count here, so each entry
    // up to e is checked before e itself is used.
    for (int i = 0; i <= e; ++i)
        if (font_datafile[i].type == DAT_END)
            return nullptr;
    if (font_datafile[e].type != DAT_FONT)
        return nullptr;
    return static_cast<FONT *>(font_datafile[e].dat);
}

}  // namespace

int font_entry_of(int n)
{
    if (n < 0)
        return -1;
    // Numbers past the table share its last entry: 20 is read as 14 and gives entry 1.
    return font_entries[n < FONT_NUMBER_COUNT ? n : FONT_NUMBER_COUNT - 1];
}

int set_cell_size(int width)
{
    // Later tests overwrite earlier ones, so the thresholds must stay in rising order. A width of
    // 1024 passes 700 and 1000 and ends at 12 x 24.
    cell_w = 8;
    cell_h = 16;
    if (width > 700) {
        cell_w = 10;
        cell_h = 20;
    }
    if (width > 1000) {
        cell_w = 12;
        cell_h = 24;
    }
    if (width > 1200) {
        cell_w = 16;
        cell_h = 32;
    }
    return 0;
}

int draw_to_screen(int width)
{
    draw_target = screen;
    set_cell_size(width);
    // The number of whole text rows; a partial one is dropped. At 800 x 600 the cell is 20 high
    // and the result is 30.
    return SCREEN_H / cell_h;
}

int draw_to_back_buffer(int width)
{
    draw_target = back_buffer;
    set_cell_size(width);
    // Counted from the screen height here too, not from the height of the buffer.
    return SCREEN_H / cell_h;
}

int col_to_x(int column) { return column * cell_w; }
int row_to_y(int row) { return row * cell_h; }

int select_font(int n)
{
    // A negative number changes nothing, and its result of 0 is the same as for selecting font 0.
    if (n < 0)
        return 0;
    keep_system_font();
    FONT *f = datafile_font(font_entry_of(n));
    // A font that cannot be found is replaced by the system font, yet current_font_no still
    // records n.
    selected_font = f ? f : system_font;
    use_font(2);
    current_font_no = n;
    return n;
}

FONT *numbered_font(int n)
{
    // Only looks the font up: the current font stays, and a missing one gives null instead of the
    // system font.
    return n < 0 ? nullptr : datafile_font(font_entry_of(n));
}

void use_font(int k)
{
    keep_system_font();
    // 0 and 1 mean the system font, anything above 1 the selected one. Before the first
    // select_font that is null, and the font in use is kept.
    FONT *f = k > 1 ? selected_font : system_font;
    if (f)
        font = f;
}

int draw_text(int x, int y, int colour, const char *text)
{
    return draw_text_on(draw_target, x, y, colour, text);
}

int draw_text_on(BITMAP *bmp, int x, int y, int colour, const char *text)
{
    // legible_ink_on receives the rectangle the text will cover, measured in the current font. The
    // final -1 asks for a transparent background.
    if (bmp && text && font)
        textout_ex(bmp, font, text, x, y,
                   legible_ink_on(bmp, x, y, text_length(font, text), text_height(font), colour),
                   -1);
    return 0;
}

int fill_box(int x1, int y1, int x2, int y2, int colour)
{
    if (draw_target)
        rectfill(draw_target, x1, y1, x2, y2, colour);
    return 0;
}

int text_top_in_row(int row, int dy)
{
    const int top = row * cell_h;
    int y = top + dy;
    const int h = font ? text_height(font) : 0;
    // Pulls the text up when it would leave the cell. With cell_h = 16, row 2, dy = 6 and a font
    // 14 high, y = 38 would end at 52, past 48, so it becomes 34. A font 20 high would come out at
    // 28, and the return puts it back to the row's top, 32.
    if (y + h > top + cell_h)
        y = top + cell_h - h;
    return y < top ? top : y;
}

int text_bottom(int y)
{
    // The last pixel row of the text, inclusive, hence the - 1.
    return y + (font ? text_height(font) : 0) - 1;
}

int text_box_right(int x1, int x2, int text_x, const char *text)
{
    // The box only ever grows: reversed or short edges are raised first, then the text's last
    // pixel may push the edge further.
    int right = x2 > x1 ? x2 : x1;
    if (font && text) {
        const int end = text_x + text_length(font, text) - 1;
        if (end > right)
            right = end;
    }
    return right;
}

int cut_text_to_width(char *text, int width)
{
    if (!text)
        return 0;
    int n = static_cast<int>(std::strlen(text));
    // Shortens the caller's buffer in place, measuring again after each character since widths
    // differ in a proportional font. A negative width empties the text.
    while (n > 0 && font && text_length(font, text) > width)
        text[--n] = '\0';
    return n;
}

namespace {

// One edge line; an empty span (first beyond last) draws nothing, where
// the library would swap the ends and spill outside the box.
void hline_span(int x1, int x2, int y, int colour)
{
    if (x1 <= x2)
        hline(draw_target, x1, y, x2, colour);
}

void vline_span(int x, int y1, int y2, int colour)
{
    if (y1 <= y2)
        vline(draw_target, x, y1, y2, colour);
}

// Raised and pressed boxes: inner fill, then top, left, bottom, right.
void bevel_box(int x, int y, int w, int h, int top_left, int bottom_right)
{
    if (!draw_target || w <= 0 || h <= 0)
        return;
    const int x2 = x + w - 1, y2 = y + h - 1;
    // True from 3 x 3 pixels up; smaller boxes consist of edge lines alone.
    if (x + 1 <= x2 - 1 && y + 1 <= y2 - 1)
        rectfill(draw_target, x + 1, y + 1, x2 - 1, y2 - 1, colour_table[SLOT_BUTTON_FACE]);
    hline_span(x, x2, y, colour_table[top_left]);
    vline_span(x, y + 1, y2 - 1, colour_table[top_left]);
    hline_span(x + 1, x2, y2, colour_table[bottom_right]);
    vline_span(x2, y + 1, y2, colour_table[bottom_right]);
}

}  // namespace

int draw_sunken_box(int x, int y, int w, int h)
{
    if (!draw_target || w <= 0 || h <= 0)
        return 0;
    const int x2 = x + w - 1, y2 = y + h - 1;
    // Unlike bevel_box, fills the whole area and lets the edges paint over it, so it must come
    // first.
    rectfill(draw_target, x, y, x2, y2, colour_table[SLOT_SUNKEN_FILL]);
    hline_span(x, x2, y, colour_table[SLOT_DARK_EDGE]);
    vline_span(x, y + 1, y2 - 1, colour_table[SLOT_DARK_EDGE]);
    hline_span(x, x2, y2, colour_table[SLOT_LIGHT_EDGE]);
    vline_span(x2, y + 1, y2 - 1, colour_table[SLOT_LIGHT_EDGE]);
    return 0;
}

int draw_raised_box(int x, int y, int w, int h)
{
    bevel_box(x, y, w, h, SLOT_LIGHT_EDGE, SLOT_DARK_EDGE);
    return 0;
}

int draw_pressed_box(int x, int y, int w, int h)
{
    bevel_box(x, y, w, h, SLOT_DARK_EDGE, SLOT_LIGHT_EDGE);
    return 0;
}

void set_text_attribute(int attribute)
{
    // The low four bits choose the ink and the next eight the background: 0x1F gives palette
    // entries 15 and 1. These are palette entries, not the slots of colour_table.
    text_foreground = palette_color[attribute & 15];
    text_background = palette_color[(attribute >> 4) & 255];
}
