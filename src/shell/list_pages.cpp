// The paged lists of the settings pages.
#include "shell/list_pages.h"

#include <allegro.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "astro/calendar.h"
#include "astro/texts.h"
#include "chart/ccd_table.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "planets/appulses.h"
#include "planets/current_planet.h"
#include "planets/ephemeris.h"
#include "planets/list_orders.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "screen/colours.h"
#include "screen/input.h"
#include "screen/panels.h"
#include "screen/skin/widgets.h"
#include "screen/text_screen.h"
#include "shell/places.h"
#include "shell/text_exports.h"
#include "state/run_state.h"
#include "state/settings.h"

// Lays out, draws and answers keys for the paged lists. run_list_page takes the type's entry of
// list_kinds, selects its font, settles the first item of the page, lets a letter key pick an item
// and then calls the entry's fill, which writes texts and marks into the shared list_lines;
// draw_list_line paints them. The pick comes before the fill, so the new choice is marked in the
// same pass. Item rows start at LIST_FIRST_ROW_LINE, below the titles.
const char list_letters[] = "abcdefghijklmnopqrstuvwxyz1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// sizeof counts the closing zero, hence the - 1: 26 + 10 + 26 gives 62 letters, the most rows a
// page can have.
static_assert(sizeof list_letters - 1 >= LIST_PAGE_MAX_ROWS, "a letter for every row of a page");

int selected_ephemeris = 0;

namespace {

enum {
    LIST_FONT = 10,          // the lists without a font setting of their own
    NO_FONT_SETTING = -1,
    SORT_BY_RA = 1, SORT_BY_OPPOSITION = 2,
    EPOCH_YEAR = 2000,       // the equinox the headers name
    LIST_PREFIX_SIZE = 80    // a row's number, name and date part
};

// Item counts, each brought into its table so that a damaged count never
// pages past it.
int bounded(int count, int capacity)
{
    if (count < 0)
        return 0;
    return count < capacity ? count : capacity;
}

int star_items() { return bounded(star_count, MAX_STARS); }
int planet_items() { return bounded(planet_count, MAX_PLANET_SLOTS); }
int ephemeris_items() { return bounded(ephemeris_filled, MAX_EPHEMERIDES); }
int ccd_items() { return NUM_CCD_MODELS; }
int appulse_items() { return bounded(appulse_count, MAX_APPULSES); }
// last_place is the index of the last place, not a count, so -1 gives an empty list and 0 one
// place.
int place_items() { return bounded(last_place + 1, MAX_PLACES); }

// What a pick of item makes current.

void pick_place(int item)
{
    current_place = item;
    select_place(item);
}

void pick_star(int item)
{
    selected_star = item;
    select_star(item);
}

void pick_planet(int item)
{
    // item is a position in the order shown, so it becomes a slot number first. A row that maps to
    // no valid slot leaves the current planet as it was.
    int slot = map_planet_list_row(item);
    if (!planet_slot_valid(slot))
        return;
    current_planet = slot;
    select_current_planet(slot);
    set_ints[SI_USER_COUNT] = select_planet(slot);
}

void pick_ephemeris(int item) { selected_ephemeris = item; }
void pick_ccd(int item) { select_ccd_camera(item); }

void pick_appulse(int item)
{
    current_appulse = item;
    set_ints[SI_APPULSE_NUMBER] = item;
}

// Where the columns of a list's rows (and of its header) begin, in
// characters, after the first column; 0 ends the table.  A row too wide
// for the box loses whole columns from the right.
const int planet_columns[] = {6, 12, 31, 41, 51, 61, 0};   // (No.) Planet RA Dec Dist Mag
const int star_columns[] = {8, 21, 33, 44, 51, 0};         // Star R.A. Dec Mag spectrum

struct LIST_KIND {
    int top_row;                        // cell row of the title line
    int font_no;                        // font of the list, unless...
    int font_setting;                   // ...set_ints entry of its LIST FONT choice
    int *font_record;                   // where the list font's number is kept
    int text_slot;                      // colour slot of the texts
    int (*items)();
    void (*pick)(int item);
    int (*fill)(int first_line, int first, int rows);
    const int *columns;                 // column starts, or nullptr: rows of a fixed font
};

const LIST_KIND list_kinds[LIST_TYPE_COUNT] = {
    /* LIST_PLACES */    {10, LIST_FONT, NO_FONT_SETTING, nullptr, 3, place_items, pick_place,
                          fill_place_list_page, nullptr},
    /* LIST_STARS */     {4, LIST_FONT, SI_STAR_LIST_FONT, &star_list_font_no, 1, star_items,
                          pick_star, fill_star_list_page, star_columns},
    /* LIST_PLANETS */   {4, LIST_FONT, SI_PLANET_LIST_FONT, &planet_list_font_no, 38,
                          planet_items, pick_planet, fill_planet_list_page, planet_columns},
    /* LIST_EPHEMERIS */ {4, LIST_FONT, NO_FONT_SETTING, nullptr, 4, ephemeris_items,
                          pick_ephemeris, fill_ephemeris_list_page, nullptr},
    /* type 4 */         {0, 0, NO_FONT_SETTING, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
    /* LIST_CCDS */      {4, LIST_FONT, NO_FONT_SETTING, nullptr, 2, ccd_items, pick_ccd,
                          fill_ccd_list_page, nullptr},
    /* LIST_APPULSES */  {4, LIST_FONT, NO_FONT_SETTING, nullptr, 0, appulse_items,
                          pick_appulse, fill_appulse_list_page, nullptr},
};
static_assert(sizeof list_kinds / sizeof list_kinds[0] == LIST_TYPE_COUNT, "one row per type");

// The font of a list: its LIST FONT choice when it has one (a choice
// outside the table, as a damaged project can bring, counts as
// "Normal").
int list_font_of(const LIST_KIND &kind)
{
    if (kind.font_setting == NO_FONT_SETTING)
        return kind.font_no;
    int choice = set_ints[kind.font_setting];
    if (choice < 0 || choice >= LIST_FONT_SET_COUNT)
        choice = 1;
    return list_font_sets[choice].font;
}

// Page number and page count of a title.
int page_of(int first, int rows) { return first / rows + 1; }
int pages_of(int count, int rows) { return count / rows + 1; }

// A list line, or nullptr past the buffer.
LIST_LINE *row_line(int line)
{
    return line >= 0 && line < LIST_LINE_COUNT ? &list_lines[line] : nullptr;
}

// Rows a filler may write: within rows and the buffer, from first_line.
int row_limit(int first_line, int rows)
{
    // With a first_line of 0 or more this limit keeps first_line + i below LIST_LINE_COUNT, which
    // is why the fillers use row_line's result without a null test.
    int room = LIST_LINE_COUNT - first_line;
    if (rows > room)
        rows = room;
    return rows < 0 ? 0 : rows;
}

// The rows of a page from list line first_line: write_row(line, item,
// row) for row 0, 1, ... and item first + row, while the item is below
// count and the row within rows and the buffer.  Returns the rows
// written.
int fill_rows(int first_line, int first, int rows, int count,
              void (*write_row)(int line, int item, int row))
{
    const int limit = row_limit(first_line, rows);
    int i = 0;
    for (; i < limit && first + i < count; ++i)
        write_row(first_line + i, first + i, i);
    return i;
}

// set_list_line of the text of format and the values after it (cut to
// LIST_FORMAT_SIZE - 1 characters before the line's own bound).
__attribute__((format(printf, 2, 3))) void set_list_text(int line, const char *format, ...)
{
    char text[LIST_FORMAT_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    set_list_line(line, text);
}

bool all_finite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// 1 when the slot has a place to show: a brightness level and numbers.
bool planet_has_place(int slot)
{
    if (!planet_slot_valid(slot) || planet_levels[slot] == LEVEL_NONE)
        return false;
    const PLANET_POS &p = planet_positions[slot];
    return all_finite(p.ra, p.dec, p.delta, p.magnitude);
}

double planet_magnitude(int slot)
{
    return planet_slot_valid(slot) ? planet_positions[slot].magnitude : 0.0;
}

bool planet_user_selected(int slot)
{
    return planet_slot_valid(slot) && planet_positions[slot].user_slot >= 0;
}

// Pixels free between a line's text and the box's right edge.
enum { LIST_TEXT_GAP = 2 };

// The letter button and the text of one buffer line at y; the title, and
// the header and rows of a list with columns, as they fit width_px.
void draw_list_line(int n, int y, int text_colour_slot, int type, int width_px)
{
    const LIST_LINE &l = list_lines[n];
    const int h = text_height(font);
    if (n >= LIST_FIRST_ROW_LINE) {
        const int x = list_column * cell_w;
        const int w = 2 * cell_w - 2;
        if (!draw_skinned_flag(draw_target, x, y, w, h + 3, l.mark != 0 ? 1 : 0))
            draw_raised_box(x, y, w, h + 3);
        const char letter[2] = {list_letters[n - LIST_FIRST_ROW_LINE], 0};
        draw_text(x + cell_w - 4, y + 2, colour_table[text_colour_slot], letter);
    }
    int slot = text_colour_slot;
    if (l.colour_mark == 'U')
        slot = SLOT_EDITOR_CURSOR;
    if (type == LIST_EPHEMERIS && l.colour_mark == 'Z')
        slot = SLOT_CAPTION;
    if (l.mark != 0)
        slot = SLOT_HIGHLIGHT;
    char shown[LIST_TEXT_SIZE];
    std::memcpy(shown, l.text, sizeof shown);
    shown[LIST_TEXT_SIZE - 1] = 0;
    if (n == 0)
        fit_list_title(shown, width_px);
    else if (list_kinds[type].columns)
        fit_list_columns(shown, list_kinds[type].columns, width_px);
    draw_text((list_column + 2) * cell_w, y + 2, colour_table[slot], shown);
}

// Drops the blanks that end text; returns the length left.
int trim_blanks(char *text)
{
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = 0;
    return n;
}

bool fits(const char *text, int width_px)
{
    return !font || text_length(font, text) <= width_px;
}

// The first len characters of text, without the blanks that end them.
int trimmed_prefix(const char *text, int len, char *out)
{
    std::memcpy(out, text, size_t(len));
    out[len] = 0;
    return trim_blanks(out);
}

// Removes every " (...)" from text.
void drop_brackets(char *text)
{
    char *open;
    while ((open = std::strchr(text, '(')) != nullptr) {
        char *close = std::strchr(open, ')');
        if (!close)
            return;
        char *from = open;
        while (from > text && from[-1] == ' ')
            --from;
        std::memmove(from, close + 1, std::strlen(close + 1) + 1);
    }
}

// Drops the last part of text: what follows its last run of two blanks,
// else its last word.  Returns 0 when text is a single word.
int drop_last_part(char *text)
{
    trim_blanks(text);
    char *cut = std::strstr(text, "  ");
    for (char *next = cut; next; next = std::strstr(next + 1, "  "))
        cut = next;
    if (!cut)
        cut = std::strrchr(text, ' ');
    if (!cut)
        return 0;
    *cut = 0;
    trim_blanks(text);
    return 1;
}

}  // namespace

int fit_list_columns(char *text, const int *columns, int width_px)
{
    if (!text)
        return 0;
    const int n = trim_blanks(text);
    if (fits(text, width_px) || !columns)
        return n;
    char part[LIST_TEXT_SIZE];
    int kept = 0;
    for (int k = 0; columns[k] > 0 && columns[k] < n && columns[k] < LIST_TEXT_SIZE; ++k) {
        // A caption of the header may begin a character before its column.
        int at = columns[k];
        while (at > 0 && text[at - 1] != ' ' && text[at] != ' ')
            --at;
        const int len = trimmed_prefix(text, at, part);
        if (!fits(part, width_px))
            break;
        kept = len;
    }
    text[kept] = 0;
    return kept;
}

int fit_list_title(char *title, int width_px)
{
    if (!title)
        return 0;
    int n = trim_blanks(title);
    if (fits(title, width_px))
        return n;
    // The page count stays; the words before it give way: the bracketed
    // count first, then parts from the right.
    char head[LIST_TEXT_SIZE], tail[LIST_TEXT_SIZE], joined[3 * LIST_TEXT_SIZE];
    const char *page = nullptr;
    for (const char *p = std::strstr(title, "Page"); p; p = std::strstr(p + 1, "Page"))
        page = p;
    const int head_len = page ? int(page - title) : n;
    std::snprintf(tail, sizeof tail, "%s", title + head_len);
    trimmed_prefix(title, head_len, head);
    // The blanks that stood before the page count stand there still.
    char separator[LIST_TEXT_SIZE];
    const int blanks = head_len - static_cast<int>(std::strlen(head));
    std::snprintf(separator, sizeof separator, "%*s", blanks, "");
    drop_brackets(head);
    for (;;) {
        std::snprintf(joined, sizeof joined, "%s%s%s", head, head[0] ? separator : "", tail);
        if (fits(joined, width_px) || !head[0])
            break;
        if (!drop_last_part(head))
            head[0] = 0;
    }
    std::memcpy(title, joined, LIST_TEXT_SIZE - 1);   // never longer than it was
    title[LIST_TEXT_SIZE - 1] = 0;
    return cut_text_to_width(title, width_px);
}

// Turns the LIST_ROWS_ numbering into the list type that indexes list_kinds; the table must follow
// the order of the former. Any other value gives -1, which run_list_page turns away with 0.
int list_type_of_rows(int rows)
{
    static const int types[LIST_KIND_COUNT] = {
        /* LIST_ROWS_STARS */ LIST_STARS,         /* LIST_ROWS_PLACES */ LIST_PLACES,
        /* LIST_ROWS_PLANETS */ LIST_PLANETS,     /* LIST_ROWS_CCDS */ LIST_CCDS,
        /* LIST_ROWS_EPHEMERIS */ LIST_EPHEMERIS, /* LIST_ROWS_APPULSES */ LIST_APPULSES,
    };
    return rows >= 0 && rows < LIST_KIND_COUNT ? types[rows] : -1;
}

void list_box_corner(int type, int *x, int *y)
{
    const bool known = type >= 0 && type < LIST_TYPE_COUNT && list_kinds[type].fill;
    *x = known ? list_column * cell_w - 1 : 0;
    *y = known ? list_kinds[type].top_row * cell_h - 4 : 0;
}

// The height from top_row to the bottom row is divided by the line height, then cut by the room
// above the buttons and by LIST_PAGE_MAX_ROWS. If that height were 20 cell rows of 16 pixels,
// 18-pixel lines would give 320 / 18 = 17 rows.
int list_page_size(int top_row, int line_height)
{
    if (line_height < 1)
        line_height = 1;
    int rows = (LIST_BOTTOM_CELL_ROW - top_row) * cell_h / line_height;
    // Only rows that stand above the bottom buttons: a large font on a
    // small screen would put the last ones under them.
    const int room = LIST_BUTTON_CELL_ROW * cell_h - 2 -
                     (top_row * cell_h + LIST_FIRST_ROW_LINE * line_height);
    if (rows > room / line_height)
        rows = room / line_height;
    if (rows > LIST_PAGE_MAX_ROWS)
        rows = LIST_PAGE_MAX_ROWS;
    // At least 1 even when room is negative, because the paging divides by the result.
    return rows < 1 ? 1 : rows;
}

int list_box_bottom(int top_row, int page_size, int line_height)
{
    // Lower edge of a full page of rows with its title lines. The box normally ends at a fixed
    // height, grows to this when the rows need more, and stops 2 pixels above the buttons in
    // either case; run_list_page also clips to it.
    const int full_page = top_row * cell_h + (page_size + LIST_FIRST_ROW_LINE) * line_height + 1;
    int bottom = LIST_BOX_BOTTOM_CELL_ROW * cell_h + 10;
    if (full_page > bottom)
        bottom = full_page;
    const int limit = LIST_BUTTON_CELL_ROW * cell_h - 2;
    return bottom < limit ? bottom : limit;
}

// Applies a paging key to first and wraps at both ends. With 45 items and 20 rows, PgDn goes 0,
// 20, 40, then 60 wraps to 0, and PgUp from 0 gives -20, which becomes the last page at 40.
int list_page_first(int first, int key, int count, int page_size)
{
    if (page_size < 1)
        page_size = 1;
    if (count < 0)
        count = 0;
    switch (key) {
    case KEY_CODE_PGDN: first += page_size; break;
    case KEY_CODE_PGUP: first -= page_size; break;
    case KEY_CODE_HOME: first = 0; break;
    // Any negative value asks for the last page, which the block below works out.
    case KEY_CODE_END: first = -1; break;
    default: break;
    }
    if (first < 0) {
        if (count == 0)
            first = 0;
        else {
            // Start of the last page. 45 items in pages of 20 give 40; 40 items give 40 too, which
            // would be an empty page, so one page is taken off and 20 remains.
            first = count / page_size * page_size;
            if (count % page_size == 0)
                first -= page_size;
        }
    }
    if (first >= count)
        first = 0;
    return first;
}

int run_list_page(int *first, int type, int key)
{
    if (!first || type < 0 || type >= LIST_TYPE_COUNT || !list_kinds[type].fill)
        return 0;
    const LIST_KIND &kind = list_kinds[type];

    const int font_no = list_font_of(kind);
    select_font(font_no);
    if (kind.font_record)
        *kind.font_record = font_no;
    const int count = kind.items();
    list_line_height = text_height(font) + 4;
    const int page_size = list_page_size(kind.top_row, list_line_height);

    std::memset(list_lines, 0, sizeof list_lines);
    for (int &k : list_line_keys)
        k = -1;

    *first = list_page_first(*first, key, count, page_size);
    int shown = count - *first;
    if (shown > page_size)
        shown = page_size;

    int box_x1 = 0, box_y1 = 0;
    list_box_corner(type, &box_x1, &box_y1);
    const int box_x2 = 79 * cell_w;
    const int box_y2 = list_box_bottom(kind.top_row, page_size, list_line_height);
    // Below a box shorter than the tallest one a list can have (a smaller
    // font than before), the page's face again, not the rows of before.
    if (current_panel == PANEL_PAGE)
        repaint_panel_frame(PANEL_PAGE, box_x1, box_y2 + 1, box_x2,
                            LIST_BUTTON_CELL_ROW * cell_h - 2);
    fill_box(box_x1, box_y1, box_x2, box_y2, colour_table[SLOT_LIST_BOX]);
    int clip[4] = {0, 0, 0, 0};
    if (draw_target) {
        get_clip_rect(draw_target, &clip[0], &clip[1], &clip[2], &clip[3]);
        rect(draw_target, box_x1, box_y1, box_x2, box_y2, colour_table[SLOT_DARK_EDGE]);
        // Nothing of the list reaches past its box (the bottom buttons).
        set_clip_rect(draw_target, box_x1, box_y1, box_x2, box_y2);
    }

    int result = 0;
    for (int i = 0; i < shown; ++i)
        if (key == list_letters[i]) {
            kind.pick(*first + i);
            result = 1;
            break;
        }

    const int rows = kind.fill(LIST_FIRST_ROW_LINE, *first, page_size);
    for (int n = 0; n < rows + LIST_FIRST_ROW_LINE && n < LIST_LINE_COUNT; ++n) {
        const int y = kind.top_row * cell_h + n * list_line_height;
        if (n >= LIST_FIRST_ROW_LINE) {
            list_line_keys[n - LIST_FIRST_ROW_LINE] = list_letters[n - LIST_FIRST_ROW_LINE];
            if (n == LIST_FIRST_ROW_LINE)
                list_top_y = y;
        }
        draw_list_line(n, y, kind.text_slot, type,
                       box_x2 - LIST_TEXT_GAP - (list_column + 2) * cell_w);
    }

    if (draw_target)
        set_clip_rect(draw_target, clip[0], clip[1], clip[2], clip[3]);

    if (key == KEY_CODE_F9)
        append_page_to_notes(rows + LIST_FIRST_ROW_LINE);
    select_font(normal_font_no);
    return result;
}

// --- Observatory places --------------------------------------------------

namespace {

void write_place_row(int line, int index, int)
{
    const PLACE &p = places[index];
    set_list_text(line, "%-4d %-4d %.*s, %.*s, %.*s ", index, (int)p.code,
                  PLACE_NAME_SIZE - 1, p.name, PLACE_LOCALITY_SIZE - 1, p.locality,
                  PLACE_COUNTRY_SIZE - 1, p.country);
    if (index == current_place)
        row_line(line)->mark = 'C';
}

}  // namespace

int fill_place_list_page(int first_line, int first, int rows)
{
    if (rows < 1)
        rows = 1;
    const int start = first < 0 ? 0 : first / rows * rows;
    set_list_text(0, "File Code  Observatory Location  Page %d/%d", page_of(start, rows),
                  pages_of(last_place, rows));
    return fill_rows(first_line, start, rows, place_items(), write_place_row);
}

// --- Stars -------------------------------------------------------------------

namespace {

void write_star_row(int line, int star, int)
{
    char text[STAR_LIST_LINE_SIZE];
    format_star_list_line(star, text);
    set_list_line(line, text);
    if (star == selected_star)
        row_line(line)->mark = 'S';
}

}  // namespace

int fill_star_list_page(int first_line, int first, int rows)
{
    const int count = star_items();
    set_list_text(0, "%3s Star Catalog (%d stars on file) Page %d/%d ", catalogue_name,
                  star_count, page_of(first, rows), pages_of(count, rows));
    set_list_text(1, "File   %3s Star     R.A. %04d    Dec %04d    Mag.", catalogue_name,
                  EPOCH_YEAR, EPOCH_YEAR);
    return fill_rows(first_line, first, rows, count, write_star_row);
}

// --- Minor planets ------------------------------------------------------------

int map_planet_list_row(int row)
{
    // A row outside this range comes back unchanged instead of being looked up in the order
    // tables, which leaves the slot check to callers such as pick_planet.
    if (row < 0 || row >= MAX_PLANET_SLOTS)
        return row;
    switch (set_ints[SI_PLANET_ORDER]) {
    case SORT_BY_RA: return ra_order[row];
    case SORT_BY_OPPOSITION: return opposition_order[row];
    default: return row;
    }
}

// Searches only the slots in use. The lowest slot wins when a number occurs twice, and -1 means it
// was not found.
int find_planet_by_number(int number)
{
    const int count = planet_items();
    for (int slot = 0; slot < count; ++slot)
        if (planets[slot].number == number)
            return slot;
    return -1;
}

// out needs LIST_FORMAT_SIZE bytes and must not overlap prefix, which snprintf reads while
// writing. The return is 0 with or without a place, so only the text tells them apart.
int format_planet_position(const char *prefix, char *out, int slot)
{
    if (!planet_has_place(slot)) {
        std::snprintf(out, LIST_FORMAT_SIZE, "%s undefined ", prefix);
        return 0;
    }
    const PLANET_POS &p = planet_positions[slot];
    char ra[ASTRO_TEXT_SIZE], dec[ASTRO_TEXT_SIZE];
    format_ra_hms(ra, p.ra);
    format_dec_dm_tenths(dec, p.dec);
    std::snprintf(out, LIST_FORMAT_SIZE, "%s %-8s  %-8s  %8.5f  %5.2f", prefix, ra, dec,
                  (double)p.delta, (double)p.magnitude);
    return 0;
}

int format_planet_list_line(char *out, int slot)
{
    char name[PLANET_NAME_SIZE];
    const long number = get_planet_name(slot, name);
    char prefix[LIST_PREFIX_SIZE];
    // Number 0 leaves the number column blank. Both formats spend 12 characters before the name (4
    // + 8, or 4 + 2 + 5 + 1), which keeps the names aligned.
    if (number == 0)
        std::snprintf(prefix, sizeof prefix, "%-4d        %-18s", slot, name);
    else
        std::snprintf(prefix, sizeof prefix, "%-4d  %-5ld %-18s", slot, number, name);
    return format_planet_position(prefix, out, slot);
}

namespace {

void write_planet_row(int line, int item, int)
{
    const int slot = map_planet_list_row(item);
    char text[LIST_FORMAT_SIZE];
    format_planet_list_line(text, slot);
    set_list_line(line, text);
    LIST_LINE *l = row_line(line);
    if (slot == current_planet)
        l->mark = 'A';
    if (planet_user_selected(slot))
        l->colour_mark = 'U';
}

}  // namespace

int fill_planet_list_page(int first_line, int first, int rows)
{
    const int count = planet_items();
    set_list_text(0, "Planet Database (%d on file)  Block %d  Page %d/%d ", planet_file_count,
                  planet_block + 1, page_of(first, rows), pages_of(count, rows));
    set_list_text(1, "File  (No.) Planet             RA %04d   Dec %04d   Dist AU  Mag. ",
                  EPOCH_YEAR, EPOCH_YEAR);
    return fill_rows(first_line, first, rows, count, write_planet_row);
}

// --- Ephemeris -------------------------------------------------------------

namespace {

// 1 when the entry holds a computed place: inside the part of the list
// that was ever written, with a brightness level (an orbit that gives no
// place leaves level 0) and with numbers.
bool ephemeris_has_place(int entry)
{
    if (entry < 0 || entry >= ephemeris_items())
        return false;
    const EPHEM_ENTRY &e = ephemerides[entry];
    return e.level != LEVEL_NONE && all_finite(e.ra, e.dec, e.magnitude, e.jd);
}

// A page's first row is in colour Y; a row takes the colour of the row
// above it, the other one where a new batch begins.
void write_ephemeris_row(int line, int entry, int row)
{
    char text[LIST_FORMAT_SIZE];
    format_ephemeris_list_line(text, entry);
    set_list_line(line, text);
    char colour = row > 0 ? row_line(line - 1)->colour_mark : 'Y';
    if (row > 0 && ephemerides[entry].batch != ephemerides[entry - 1].batch)
        colour = colour == 'Y' ? 'Z' : 'Y';
    LIST_LINE *l = row_line(line);
    l->colour_mark = colour;
    if (entry == selected_ephemeris)
        l->mark = 'A';
}

}  // namespace

int format_ephemeris_list_line(char *out, int entry)
{
    if (entry < 0 || entry >= MAX_EPHEMERIDES) {
        std::snprintf(out, LIST_FORMAT_SIZE, "%-3d undefined ", entry);
        return 0;
    }
    const EPHEM_ENTRY &e = ephemerides[entry];
    char date[DATE_TIME_TEXT_SIZE] = "";
    // A date that is not finite stays blank. format_julian_date leaves its text in the shared
    // date_time_text, so it is copied out at once.
    if (std::isfinite(e.jd)) {
        format_julian_date(e.jd);
        std::snprintf(date, sizeof date, "%s", date_time_text);
    }
    char name[PLANET_NAME_SIZE];
    get_planet_name(e.planet, name);
    char prefix[LIST_PREFIX_SIZE];
    std::snprintf(prefix, sizeof prefix, "%-3d %s  %-17s", entry, date, name);
    if (!ephemeris_has_place(entry)) {
        std::snprintf(out, LIST_FORMAT_SIZE, "%s undefined ", prefix);
        return 0;
    }
    char ra[ASTRO_TEXT_SIZE], dec[ASTRO_TEXT_SIZE];
    format_ra_hms(ra, e.ra);
    format_dec_dm_tenths(dec, e.dec);
    std::snprintf(out, LIST_FORMAT_SIZE, "%s %s  %s  %4.1f ", prefix, ra, dec, e.magnitude);
    return 0;
}

int fill_ephemeris_list_page(int first_line, int first, int rows)
{
    const int count = ephemeris_items();
    set_list_text(0, "Planet Ephemerides (%d on file) Page %d / %d", ephemeris_filled,
                  page_of(first, rows), pages_of(count, rows));
    set_list_text(1, "Date                     Planet            RA %04d   Dec %04d   Mag",
                  EPOCH_YEAR, EPOCH_YEAR);
    return fill_rows(first_line, first, rows, count, write_ephemeris_row);
}

// --- CCD cameras ----------------------------------------------------------

namespace {

void write_ccd_row(int line, int model, int)
{
    const CCD_MODEL &c = ccd_models[model];
    set_list_text(line, "%2d  %-20.*s %-15.*s %4.1f %4.1f %4d %4d", model, CCD_CAMERA_SIZE - 1,
                  c.camera, CCD_CHIP_SIZE - 1, c.chip, (double)c.width_mm,
                  (double)c.height_mm, (int)c.pixels_x, (int)c.pixels_y);
    if (model == current_ccd)
        row_line(line)->mark = 'C';
}

}  // namespace

int fill_ccd_list_page(int first_line, int first, int rows)
{
    set_list_text(0, "CCD Selection (%d on file) Page %d/%d ", NUM_CCD_MODELS,
                  page_of(first, rows), pages_of(NUM_CCD_MODELS, rows));
    set_list_line(1, "No.  CCD Type             Chip            Chip Size    Pixels");
    // A page that would begin before the first camera has no rows.
    return first < 0 ? 0 : fill_rows(first_line, first, rows, NUM_CCD_MODELS, write_ccd_row);
}

// --- Appulses -------------------------------------------------------------

namespace {

void write_appulse_row(int line, int index, int)
{
    const APPULSE &a = appulses[index];
    char name[PLANET_NAME_SIZE];
    const int number = get_planet_name(a.planet, name);
    char partner[LIST_FORMAT_SIZE] = "? ???";
    if (a.kind == APPULSE_TWO_PLANETS) {
        char other[PLANET_NAME_SIZE];
        get_planet_name(a.other, other);
        std::snprintf(partner, sizeof partner, "A %-17s %5.2f %5.2f", other,
                      planet_magnitude(a.other), a.separation * 60.0);
    } else if (a.kind == APPULSE_PLANET_STAR) {
        char star[STAR_NUMBER_TEXT_SIZE];
        double magnitude = 0.0;
        get_star_number_magnitude(a.other, star, &magnitude);
        std::snprintf(partner, sizeof partner, "* %-17s %5.2f %5.2f", star, magnitude,
                      a.separation * 60.0);
    }
    set_list_text(line, "%-5d %-5d %-17s %5.2f %.100s", index, number, name,
                  planet_magnitude(a.planet), partner);
    LIST_LINE *l = row_line(line);
    if (index == current_appulse)
        l->mark = 'A';
    if (planet_user_selected(a.planet))
        l->colour_mark = 'U';
}

}  // namespace

int fill_appulse_list_page(int first_line, int first, int rows)
{
    const int count = appulse_items();
    if (appulses_found > count)   // the search found more than the list holds
        // Short enough for the list's box at 640 x 480 (68 characters)
        // with a seven-digit count and three-digit pages.
        set_list_text(0, "%d of %d kept: a smaller DISTANCE lists all  Page %d/%d ", count,
                      appulses_found, page_of(first, rows), pages_of(count, rows));
    else
        set_list_text(0, "Planet Appulses (%d on file)  Page %d/%d ", appulse_count,
                      page_of(first, rows), pages_of(count, rows));
    set_list_line(1, "File  (No.) Planet              Mag   Second Object      Mag  Sep '");
    return fill_rows(first_line, first, rows, count, write_appulse_row);
}
