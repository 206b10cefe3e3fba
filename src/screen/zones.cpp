// Zones, button labels and the hit map.
#include "screen/zones.h"

#include <cstring>

#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/run_state.h"
#include "state/settings_fields.h"

// Keeps the table of clickable cell rectangles and the map that turns a cell back into a zone
// number. A constructor run at start-up calls reset_zones, which fills zones, the button labels
// and their keys, and empties the map. The register functions then write zone numbers into
// hit_map, and zone_at_cell reads them back. Drawing is a separate path through the same table: a
// page's label numbers give the captions, and draw_button paints them. Registering a page also
// rewrites the keys of its buttons, so a zone's key depends on the page registered last.
ZONE zones[ZONE_COUNT];
int hit_map[HIT_MAP_ROWS][HIT_MAP_COLS];
char button_labels[BUTTON_LABEL_COUNT][BUTTON_LABEL_SIZE];
int label_keys[BUTTON_LABEL_COUNT];

// caption_of and draw_zone_text use a zone number directly as a settings row number, which holds
// only while the row zones start at 0 and match the page's row count.
static_assert(ZONE_LAST_ROW - ZONE_FIRST_ROW + 1 == SETTINGS_PAGE_ROWS &&
                  ZONE_LAST_ROW + 1 == ZONE_FIRST_SIDE,
              "a zone for each settings row, the side buttons after them");

namespace {

struct LABEL_DEF { const char *caption; int key; };

// The index is the label number used in page_side_labels and page_bottom_labels. Entry 0 must stay
// empty, because those tables use 0 for "no button here".
const LABEL_DEF builtin_labels[BUTTON_LABEL_COUNT] = {
    {"", 0},             {"F1 HELP", 315},  {"F2 PAN", 316},    {"F3 ZOOMOUT", 317},
    {"F4 ZOOMIN", 318},  {"F5 STAR?", 319}, {"F6 PLANET?", 320}, {"F7 TRACK?", 321},
    {"F8 WORDS", 322},   {"F9 NOTES", 323}, {"F10 COPY", 324},  {"PAGEUP", 329},
    {"PAGEDOWN", 337},   {"BEGIN", 327},    {"END ", 335},      {"CLOSE", 27},
    {"OKay", 13},        {"Cancel", 317},   {"ESC", 27},        {" # ", '#'},
    {"Cat", '*'},        {"Kvl", 'a'},      {"ID", 'i'},        {"Con", 'c'},
    {"N/S", 'n'},        {"Tel", 't'},      {"Lck", 'l'},       {"   ", 0},
    {"   ", 0},          {"F2 SAVE", 316},  {"F3 FIND", 317},   {"F4 GOTO", 318},
};

// Keys of the telescope skin's zones 56..88.
const int view_keys[ZONE_LAST_VIEW - ZONE_FIRST_VIEW + 1] = {
    'K', 'N', 'W', 't', 23, ' ', 'G', 'J', '5', '6', 'A', '4', '3', 'D', 'Z', 'C', 'F',
    'R', 'M', '^', 'v', '<', '>', 'S', 'O',
    ' ', ' ', ' ', ' ', 'g', ' ', ' ', ' ',
};

// Bottom bar positions (column, width) of zones 30..39.
const int bottom_cols[PAGE_BUTTON_COUNT][2] = {
    {1, 7}, {8, 6}, {14, 9}, {23, 8}, {31, 7}, {38, 9}, {47, 8}, {55, 7}, {62, 7}, {69, 7},
};

const int tab_keys[9] = {289, 294, 302, 281, 274, 287, 276, 286, 280};

void set_zone(int z, int col, int row, int width, int height, int key)
{
    zones[z] = ZONE{col, row, width, height, SLOT_CAPTION, SLOT_HIGHLIGHT, key};
}

// Zones outside the ranges tested here, such as the tabs and dialog buttons, get the empty label
// 0, so draw_zone_button paints nothing for them. The result may be null when the row text source
// returns null.
const char *caption_of(int page, int z)
{
    if (page < 0 || page > PAGE_CHART)
        page = PAGE_CHART;
    if (z >= ZONE_FIRST_ROW && z < ZONE_FIRST_SIDE)
        return page < SETTINGS_PAGE_COUNT ? settings_row_text(page, z, 0) : "";
    if (z >= ZONE_FIRST_SIDE && z < ZONE_FIRST_BOTTOM)
        return button_labels[page_side_labels[page][z - ZONE_FIRST_SIDE]];
    if (z >= ZONE_FIRST_BOTTOM && z < ZONE_FIRST_TAB)
        return button_labels[page_bottom_labels[page][z - ZONE_FIRST_BOTTOM]];
    if (z >= ZONE_FIRST_VIEW && z < ZONE_FIRST_VIEW + VIEW_BUTTON_LABEL_COUNT - 1)
        return view_button_labels[z - ZONE_FIRST_VIEW];
    return button_labels[0];
}

// A button of w x h at (x, y) with its caption, in the zone's colours.
void draw_button(const ZONE &zone, int x, int y, int w, int h, int state, const char *caption)
{
    int slot = zone.colour;
    int dx = 0;
    if (state == 0) {
        draw_raised_box(x, y, w, h);
    } else if (state == 1) {
        draw_raised_box(x, y, w, h);
        slot = zone.colour_hi;
    } else {
        // Every state other than 0 and 1 counts as pressed; the caption moves one pixel right and
        // down along with the swapped edges.
        draw_pressed_box(x, y, w, h);
        slot = zone.colour_hi;
        dx = 1;
    }
    // The slot indexes colour_table, so a zone colour outside the table falls back to the normal
    // caption colour.
    if (slot < 0 || slot >= COLOUR_SLOT_COUNT)
        slot = SLOT_CAPTION;
    draw_text(x + 2 + dx, y + 3 + dx, colour_table[slot], caption);
}

}  // namespace

// Label numbers of the side (zones 20..29) and bottom (30..39) buttons.
const int page_side_labels[10][PAGE_BUTTON_COUNT] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
    {19, 20, 21, 22, 23, 24, 25, 26, 0, 18},
};

// Both tables hold label numbers, not zone numbers. On page 1, position 4 holds label 11, so zone
// 34 shows PAGEUP and, once registered, gives key 329 instead of the 319 that reset_zones put
// there.
const int page_bottom_labels[10][PAGE_BUTTON_COUNT] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 29, 0, 0, 11, 12, 13, 14, 9, 10},
    {1, 29, 30, 31, 11, 12, 13, 14, 9, 10},
    {1, 29, 30, 31, 11, 12, 13, 14, 9, 10},
    {1, 29, 0, 0, 11, 12, 13, 14, 9, 10},
    {1, 0, 0, 31, 0, 0, 0, 0, 0, 10},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 31, 11, 12, 13, 14, 9, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 2, 3, 4, 5, 6, 0, 0, 0, 10},
};

const char *const view_button_labels[VIEW_BUTTON_LABEL_COUNT] = {
    "Kvl", "Nam", "Wid", "Tel", "Cls", "Spc", "Grd", "Jmp", "Zm+", "Zm-", "Apl", "Ccd",
    "Cir", "Day", "Zom", "Col", "Flp", "Rot", "Mag", "Up", "Dn", "Lt", "Rt", "Str", "Opt",
};

const char *no_settings_row_text(int, int, int) { return ""; }
ROW_TEXT_SOURCE settings_row_text = settings_field_text;

void clear_hit_map()
{
    // The empty mark is -1 because 0 is a real zone, the first settings row.
    for (int r = 0; r < HIT_MAP_ROWS; ++r)
        for (int c = 0; c < HIT_MAP_COLS; ++c)
            hit_map[r][c] = -1;
}

void reset_zones()
{
    for (int z = 0; z < 20; ++z)
        set_zone(z, 1, 4 + z, 12, 1, 13);
    static const int side_keys[8] = {'#', '*', 'a', 'i', 'c', 'n', 't', 'l'};
    for (int i = 0; i < 8; ++i)
        set_zone(20 + i, 77, 5 + i, 3, 1, side_keys[i]);
    set_zone(28, 77, 13, 3, 1, 13);
    set_zone(ZONE_ESC_BUTTON, 76, 28, 3, 1, 27);
    for (int i = 0; i < PAGE_BUTTON_COUNT; ++i)
        set_zone(30 + i, bottom_cols[i][0], 28, bottom_cols[i][1], 1, 315 + i);
    // Nine tabs of 8 cells start at columns 1, 9, ... 65 and end at column 72, directly before the
    // QUIT tab at 73.
    for (int i = 0; i < 9; ++i)
        set_zone(40 + i, 1 + 8 * i, 2, 8, 1, tab_keys[i]);
    set_zone(ZONE_QUIT_TAB, 73, 2, 5, 1, 27);
    set_zone(ZONE_YES, 28, 19, 10, 1, 13);
    set_zone(ZONE_NO, 38, 19, 10, 1, 27);
    for (int i = 0; i < 3; ++i)
        set_zone(52 + i, 12 + 14 * i, 22, 13, 1, '1' + i);
    set_zone(55, 38, 20, 10, 1, 13);
    // Telescope skin buttons: their cells are never read; the skin hit
    // test finds them and only their keys are used.
    for (int z = ZONE_FIRST_VIEW; z <= 80; ++z)
        set_zone(z, 1 + 3 * (z - ZONE_FIRST_VIEW) % 78, 29, 3, 1, view_keys[z - ZONE_FIRST_VIEW]);
    // With no width or height these zones mark no cells; they carry only a key.
    for (int z = 81; z <= ZONE_LAST_VIEW; ++z)
        set_zone(z, 0, 0, 0, 0, view_keys[z - ZONE_FIRST_VIEW]);
    for (int i = 0; i < BUTTON_LABEL_COUNT; ++i) {
        std::memset(button_labels[i], 0, BUTTON_LABEL_SIZE);
        // At most 15 characters are copied, so the last byte stays zero and the label is always
        // terminated.
        std::strncpy(button_labels[i], builtin_labels[i].caption, BUTTON_LABEL_SIZE - 1);
        label_keys[i] = builtin_labels[i].key;
    }
    clear_hit_map();
}

namespace {
// The table is built before anything else runs.
struct ZONE_TABLE_INIT {
    ZONE_TABLE_INIT() { reset_zones(); }
} zone_table_init;
}  // namespace

// Where rectangles overlap, the zone marked last wins. The value is stored unchecked, so it may be
// -1 to free the cells or the number of another zone.
void mark_zone_cells(int z, int value)
{
    if (z < 0 || z >= ZONE_COUNT)
        return;
    const ZONE &zone = zones[z];
    // Clipping is done cell by cell, so a zone that lies partly off the map still marks the part
    // inside it.
    for (int r = zone.row; r < zone.row + zone.height; ++r)
        for (int c = zone.col; c < zone.col + zone.width; ++c)
            if (r >= 0 && r < HIT_MAP_ROWS && c >= 0 && c < HIT_MAP_COLS)
                hit_map[r][c] = value;
}

int zone_at_cell(int column, int row)
{
    if (row < 0 || row >= HIT_MAP_ROWS || column < 0 || column >= HIT_MAP_COLS)
        return -1;
    return hit_map[row][column];
}

int register_page_zones(int page)
{
    if (page < 0 || page > PAGE_CHART)
        page = PAGE_CHART;
    if (page < SETTINGS_PAGE_COUNT)
        for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r) {
            const char *label = settings_row_text(page, r, 0);
            // A row without a label is skipped, not erased: its cells keep what an earlier page
            // wrote until clear_hit_map runs or something else marks them. The same holds for
            // button positions with label 0.
            if (label && *label)
                mark_zone_cells(ZONE_FIRST_ROW + r, ZONE_FIRST_ROW + r);
        }
    for (int i = 0; i < PAGE_BUTTON_COUNT; ++i) {
        const int side = page_side_labels[page][i];
        if (side != 0) {
            // The same position means different things on different pages, so the key must follow
            // the label. It stays in the zone until another registration or reset_zones changes
            // it.
            zones[ZONE_FIRST_SIDE + i].key = label_keys[side];
            mark_zone_cells(ZONE_FIRST_SIDE + i, ZONE_FIRST_SIDE + i);
        }
        const int bottom = page_bottom_labels[page][i];
        if (bottom != 0) {
            zones[ZONE_FIRST_BOTTOM + i].key = label_keys[bottom];
            mark_zone_cells(ZONE_FIRST_BOTTOM + i, ZONE_FIRST_BOTTOM + i);
        }
    }
    return 0;
}

int draw_zone_button(int page, int z, int state)
{
    if (z < 0 || z >= ZONE_COUNT)
        return 0;
    const char *caption = caption_of(page, z);
    if (!caption || !*caption)
        return 0;
    const ZONE &zone = zones[z];
    // The left edge moves in by 2 pixels and the width shrinks by as much, so the right edge stays
    // on the cell border. Column 77, width 3 and 8-pixel cells give x 618 and width 22, ending at
    // 640.
    draw_button(zone, zone.col * cell_w + 2, zone.row * cell_h, zone.width * cell_w - 2, cell_h,
                state, caption);
    return 0;
}

int draw_zone_text(int page, int row)
{
    if (page < 0 || page >= SETTINGS_PAGE_COUNT || row < 0 || row >= SETTINGS_PAGE_ROWS)
        return 0;
    const char *text = settings_row_text(page, row, 1);
    if (!text || !*text)
        return 0;
    const ZONE &zone = zones[row];
    int slot = zone.colour;
    if (slot < 0 || slot >= COLOUR_SLOT_COUNT)
        slot = SLOT_CAPTION;
    draw_text(zone.col * cell_w + 4, zone.row * cell_h + 3, colour_table[slot], text);
    return 0;
}

// Unlike draw_zone_button, this also makes the button clickable. An empty caption returns before
// both steps, leaving the hit map as it was.
int draw_caption_button(int z, int state, const char *caption)
{
    if (z < 0 || z >= ZONE_COUNT || !caption || !*caption)
        return 0;
    const ZONE &zone = zones[z];
    draw_button(zone, zone.col * cell_w, zone.row * cell_h, zone.width * cell_w, cell_h, state,
                caption);
    mark_zone_cells(z, z);
    return 0;
}

// Paints without touching the hit map, so register_page_zones is needed for clicks. An hz that is
// none of the page's buttons, such as -1, leaves them all in the normal state.
int draw_page_buttons(int page, int hz, int hs)
{
    if (page < 0 || page > PAGE_CHART)
        page = PAGE_CHART;
    for (int i = 0; i < PAGE_BUTTON_COUNT; ++i)
        if (page_side_labels[page][i] != 0)
            draw_zone_button(page, ZONE_FIRST_SIDE + i, ZONE_FIRST_SIDE + i == hz ? hs : 0);
    for (int i = 0; i < PAGE_BUTTON_COUNT; ++i)
        if (page_bottom_labels[page][i] != 0)
            draw_zone_button(page, ZONE_FIRST_BOTTOM + i, ZONE_FIRST_BOTTOM + i == hz ? hs : 0);
    return 0;
}

// A mode above 1 makes the cells answer as a different zone: register_zone(5, 30) marks the cells
// of zone 5 with 30, yet returns the key of zone 5.
int register_zone(int z, int mode)
{
    if (z < 0 || z >= ZONE_COUNT)
        return -1;
    int value = -1;
    if (mode == 1)
        value = z;
    else if (mode > 1)
        value = mode;
    mark_zone_cells(z, value);
    return zones[z].key;
}

int register_view_zones(int page)
{
    // At their built-in places these nine zones cover columns 25 to 51 of row 29, just below the
    // bottom bar.
    if (page == PAGE_CHART)
        for (int z = 64; z <= 72; ++z)
            register_zone(z, 1);
    return 0;
}

// Division drops the remainder: with 10-pixel cells x 25 becomes column 2, which
// get_zone_pixel_rect returns as 20. A side shorter than one cell becomes 0, and such a zone marks
// nothing. The hit map is not updated, so cells marked for the old rectangle stay marked until
// they are cleared.
int set_zone_pixel_rect(int z, int x, int y, int w, int h)
{
    if (z < 0 || z >= ZONE_COUNT || cell_w <= 0 || cell_h <= 0)
        return -1;
    zones[z].col = x / cell_w;
    zones[z].row = y / cell_h;
    zones[z].width = w / cell_w;
    zones[z].height = h / cell_h;
    return zones[z].colour;
}

int get_zone_pixel_rect(int z, int *x, int *y, int *w, int *h)
{
    if (z < 0 || z >= ZONE_COUNT)
        return -1;
    // Each output pointer may be null when the caller does not need that value. The pixels follow
    // the current cell size, so the same zone gives a larger rectangle after the cells grow.
    if (x) *x = zones[z].col * cell_w;
    if (y) *y = zones[z].row * cell_h;
    if (w) *w = zones[z].width * cell_w;
    if (h) *h = zones[z].height * cell_h;
    return zones[z].colour;
}
