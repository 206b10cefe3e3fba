// Settings page drawing.
#include "shell/settings_page_drawing.h"

#include <allegro.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "screen/colours.h"
#include "screen/field_editors.h"
#include "screen/panels.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "shell/list_pages.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"

namespace {

// The colour value 2 itself, not a colour-table slot: palette index 2 at
// 8 bits, a near-black at the other depths.  Choice captions and the
// toggle mark are drawn in it.
const int RAW_COLOUR_2 = 2;

enum { ORIENTATION_LIST = 7, HELP_TEXT_SIZE = 128 };

// Indexed by page number, so the entries must stay in the order of the pages. A value other than
// NO_PAGE_LIST also serves as index into list_first_rows.
const int page_lists[SETTINGS_PAGE_COUNT] = {
    NO_PAGE_LIST, LIST_ROWS_PLACES, LIST_ROWS_STARS, LIST_ROWS_PLANETS, LIST_ROWS_EPHEMERIS,
    NO_PAGE_LIST, LIST_ROWS_CCDS, LIST_ROWS_APPULSES, NO_PAGE_LIST,
};

// The widest help text any selectable row of any page shows, in the
// current font.
int widest_help_text()
{
    int widest = 0;
    for (int page = 0; page < SETTINGS_PAGE_COUNT && font; ++page)
        for (const FIELD_DEF &f : settings_fields[page]) {
            if (f.kind == FIELD_HIDDEN || f.kind == FIELD_TEXT)
                continue;
            const int w = text_length(font, f.help);
            if (w > widest)
                widest = w;
        }
    return widest;
}

// The help line's box holds every help text whole in the font in use, so
// that no line leaves pieces of an earlier one; neither it nor its text
// reaches the screen's last pixel row.
void draw_help_line(const char *help)
{
    int y = help_line_row * cell_h;
    const int text_y_gap = 3;
    const int last_row = draw_target ? draw_target->h - 1 : 0;
    int bottom = text_bottom(y + text_y_gap);
    if (bottom < y + HELP_LINE_HEIGHT - 1)
        bottom = y + HELP_LINE_HEIGHT - 1;
    if (draw_target && bottom > last_row - 1) {
        y -= bottom - (last_row - 1);
        bottom = last_row - 1;
    }
    const int x1 = cell_w - 2;
    int x2 = cell_w + HELP_LINE_WIDTH - 2;
    if (cell_w + widest_help_text() > x2)
        x2 = cell_w + widest_help_text();
    if (draw_target && x2 > draw_target->w - 1)
        x2 = draw_target->w - 1;
    fill_box(x1, y, x2, bottom, panels[PANEL_ROW_BAR].colour);
    char shown[HELP_TEXT_SIZE];
    std::snprintf(shown, sizeof shown, "%s", help ? help : "");
    cut_text_to_width(shown, x2 - cell_w);
    draw_text(cell_w, y + text_y_gap, colour_table[SLOT_CAPTION], shown);
}

// A choice's raised box holds the widest caption of its list whole in the
// font in use, within the row.  The caption stands 2 pixels below the
// box's top edge, as in a box of 12 rows for an 8-pixel font.
void draw_choice(int x, int y, const CHOICE_LIST &list)
{
    const int text_h = font ? text_height(font) : 0;
    int box_h = text_h + 4;
    if (box_h < CHOICE_BOX_HEIGHT)
        box_h = CHOICE_BOX_HEIGHT;
    // Within the row, clear of its last pixel row as the editors' boxes
    // are; in a small cell one pixel of face above and below the caption.
    int box_y = y + 2;
    if (box_y + box_h - 1 > y + cell_h - 2)
        box_y = y + cell_h - 1 - box_h;
    if (box_y < y + 1) {
        box_h = text_h + 2;
        box_y = y + cell_h - 1 - box_h;
        if (box_y < y)
            box_y = y;
    }
    int box_w = CHOICE_BOX_WIDTH;
    for (int i = 0; i < list.count && i < CHOICE_CAPTION_COUNT && font; ++i)
        if (list.captions[i] && text_length(font, list.captions[i]) + 8 > box_w)
            box_w = text_length(font, list.captions[i]) + 8;
    draw_raised_box(x, box_y, box_w, box_h);
    const char *caption = list.count > 0 ? list.captions[list.current] : nullptr;
    const int caption_y = box_y + (box_h - text_h) / 2;
    draw_text(x + 4, caption_y, RAW_COLOUR_2, caption ? caption : "");
}

// A read-only value as text in its filled box, cut to the box.
void draw_read_only(int x, int y, const FIELD_DEF &f)
{
    char text[FIELD_TEXT_SIZE];
    if (f.type == VALUE_INTEGER)
        std::snprintf(text, sizeof text, "%d", set_ints[f.var]);
    else if (f.type == VALUE_STRING)
        std::snprintf(text, sizeof text, "%s", set_strings[f.var]);
    else
        std::snprintf(text, sizeof text, "%f", set_doubles[f.var]);
    // The text starts 2 pixels inside the box and may be 98 - 4 = 94 pixels wide. Characters are
    // dropped from the end until it fits, measured in pixels because the font need not have equal
    // widths.
    const int room = READ_ONLY_BOX_WIDTH - 4;
    for (int n = static_cast<int>(std::strlen(text)); n > 0 && text_length(font, text) > room; --n)
        text[n - 1] = 0;
    fill_box(x + 2, y + 2, x + 2 + READ_ONLY_BOX_WIDTH, y + 16, colour_table[SLOT_PANEL_FILL]);
    draw_text(x + 4, y + 4, colour_table[SLOT_HOT_LETTER], text);
}

// The last pixel column a value box of row r may use: short of the
// page's list where the row lies beside its box (PLANET NAME and CCD
// TYPE at 640 x 480 would reach under it), else no limit.
int value_box_right(int row)
{
    const int list = page_list_of(current_page);
    if (list == NO_PAGE_LIST)
        return INT_MAX;
    int x = 0, y = 0;
    list_box_corner(list_type_of_rows(list), &x, &y);
    const int value_gap = 2;   // pixels between the box and the list's edge
    return row * cell_h + cell_h - 2 >= y ? x - value_gap - 1 : INT_MAX;   // the box's last row
}

void draw_value(int r, const FIELD_DEF &f)
{
    const int c = FIELD_VALUE_COLUMN;
    const int row = FIELD_FIRST_CELL_ROW + r;
    const int x = c * cell_w, y = row * cell_h;
    switch (f.kind) {
    case FIELD_CHOICE:
        draw_choice(x, y, choice_lists[f.var]);
        break;
    case FIELD_EDIT:
        if (f.type == VALUE_INTEGER)
            draw_int_field(row, c, set_ints[f.var]);
        else if (f.type == VALUE_STRING)
            draw_field_value_within(row, c, set_strings[f.var], set_string_max[f.var],
                                    value_box_right(row));
        else
            draw_decimal_field(row, c, set_doubles[f.var]);
        break;
    case FIELD_TOGGLE:
        if (set_toggles[f.var]) {
            draw_pressed_box(x + 2, y + 3, 12, 10);
            fill_box(x + 6, y + 6, x + 10, y + 10, RAW_COLOUR_2);
        } else {
            draw_raised_box(x + 2, y + 3, 12, 10);
        }
        break;
    case FIELD_READ_ONLY:
        draw_read_only(x, y, f);
        break;
    default:
        break;
    }
}

}  // namespace

int page_list_of(int page)
{
    return page >= 0 && page < SETTINGS_PAGE_COUNT ? page_lists[page] : NO_PAGE_LIST;
}

int draw_settings_page()
{
    select_font(normal_font_no);
    if (current_page < 0 || current_page >= SETTINGS_PAGE_COUNT)
        return 0;
    choice_lists[ORIENTATION_LIST].current = set_ints[SI_ORIENTATION];
    clamp_choice_positions();
    int count = 0;
    for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r) {
        const FIELD_DEF &f = settings_fields[current_page][r];
        if (f.kind == FIELD_HIDDEN)
            continue;
        // The selected row has one look, highlighted, whichever way it was
        // reached: a row moved to stays drawn until the next key, so a
        // pressed look there would outlast the key press.
        int state = 0;
        if (r == settings_row) {
            draw_help_line(f.help);
            state = 1;
        }
        if (f.kind == FIELD_TEXT) {
            draw_zone_text(current_page, r);
            continue;
        }
        ++count;
        draw_zone_button(current_page, r, state);
        draw_value(r, f);
    }
    const int list = page_list_of(current_page);
    if (list != NO_PAGE_LIST)
        run_list_page(&list_first_rows[list], list_type_of_rows(list), 0);
    draw_page_buttons(current_page, GOTO_BUTTON_ZONE, 1);
    select_font(normal_font_no);
    return count;
}
