// Panels with save-under, and the dithered background ramp.
#include "screen/panels.h"

#include <allegro.h>
#include <cstring>

#include "screen/colours.h"
#include "screen/frame.h"
#include "screen/skin/widgets.h"
#include "screen/text_screen.h"
#include "state/run_state.h"

// Keeps a table of rectangular windows on the character grid and draws, stacks and removes them on
// draw_target. init_panels must run first, once the cell size is known, because push_panel and
// pop_panel refuse a panel without its bitmap. A push files pixels, hit-map cells, text origin and
// current panel under the panel's own number, and the pop puts them back, so nested panels must be
// popped in reverse order. Each panel has room for one save and must be popped before it is pushed
// again.
PANEL panels[PANEL_COUNT];
BITMAP *panel_bitmaps[PANEL_COUNT];
int hit_map_saves[PANEL_COUNT][HIT_MAP_ROWS][HIT_MAP_COLS];
int current_panel = -1;
int origin_x = 0, origin_y = 0;

// A 0 takes the colour of a band's upper slot, a 1 that of its lower slot. From top to bottom the
// rows hold 0, 2, 4, 4, 4, 4, 6 and 8 ones, so a band starts in one plain colour and ends in the
// other.
const char panel_pattern[64] = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 0, 0, 0, 1, 0, 0,
    1, 0, 1, 0, 1, 0, 1, 0,
    0, 1, 0, 1, 0, 1, 0, 1,
    1, 0, 0, 1, 1, 0, 0, 1,
    0, 1, 0, 1, 0, 1, 0, 1,
    1, 0, 1, 1, 1, 0, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1,
};

namespace {

// Column comes before row here, while PANEL lists row first.
struct PANEL_DEF { int col, row, cols, rows; };
const PANEL_DEF panel_defs[PANEL_COUNT] = {
    {3, 4, 14, 12}, {0, 3, 80, 27}, {10, 8, 58, 16}, {20, 5, 40, 16}, {24, 10, 40, 14},
};

// Keeps the index inside colour_table: a negative slot reads slot 0, one past the end the mask
// slot, so a ramp that runs off the table still gets a colour.
int slot_colour(int slot)
{
    if (slot < 0)
        slot = 0;
    if (slot >= COLOUR_SLOT_COUNT)
        slot = MASK_SLOT;
    return colour_table[slot];
}

// The panel's cells within the hit map: rows r0..r1, columns c0..c1
// (exclusive ends), clipped.
void panel_cells(const PANEL &p, int *r0, int *r1, int *c0, int *c1)
{
    *r0 = p.row < 0 ? 0 : p.row;
    *c0 = p.col < 0 ? 0 : p.col;
    *r1 = p.row + p.rows > HIT_MAP_ROWS ? HIT_MAP_ROWS : p.row + p.rows;
    *c1 = p.col + p.cols > HIT_MAP_COLS ? HIT_MAP_COLS : p.col + p.cols;
}

void clear_panel_cells(const PANEL &p)
{
    int r0, r1, c0, c1;
    panel_cells(p, &r0, &r1, &c0, &c1);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            hit_map[r][c] = -1;
}

void draw_panel_frame(int k)
{
    const PANEL &p = panels[k];
    draw_skinned_box(draw_target, p.x, p.y, p.w, p.h, 1, k);
}

}  // namespace

int define_panel(int k, int col, int row, int cols, int rows, int text_slot, int fill_slot)
{
    if (k < 0 || k >= PANEL_COUNT || cols <= 0 || rows <= 0)
        return -1;
    PANEL &p = panels[k];
    p.col = col;
    p.row = row;
    p.cols = cols;
    p.rows = rows;
    // The pixel sizes follow the cell size of this moment; a later change of cell_w or cell_h
    // needs the panel defined again. With 8 x 16 cells, column 20, row 5 and 40 x 16 cells give x
    // 160, y 80, w 320, h 256.
    p.x = col * cell_w;
    p.y = row * cell_h;
    p.w = cols * cell_w;
    p.h = rows * cell_h;
    p.fill_slot = fill_slot;
    p.text_slot = text_slot;
    p.colour = slot_colour(fill_slot);
    p.text_colour = slot_colour(text_slot);
    p.saved_x = p.saved_y = 0;
    p.saved_panel = -1;
    if (panel_bitmaps[k])
        destroy_bitmap(panel_bitmaps[k]);
    // When this fails the rectangle is already stored and the entry is null, which makes
    // push_panel and pop_panel leave the panel alone.
    panel_bitmaps[k] = create_bitmap(p.w, p.h);
    return panel_bitmaps[k] ? 0 : -1;
}

void retake_panel_colours()
{
    for (PANEL &p : panels) {
        p.colour = slot_colour(p.fill_slot);
        p.text_colour = slot_colour(p.text_slot);
    }
}

int init_panels()
{
    for (int k = 0; k < PANEL_COUNT; ++k)
        define_panel(k, panel_defs[k].col, panel_defs[k].row, panel_defs[k].cols,
                     panel_defs[k].rows, SLOT_BLACK, SLOT_PANEL_FILL);
    current_panel = -1;
    logo_bitmap = nullptr;
    prepare_title_text();
    return current_panel;
}

int open_panel(int k)
{
    if (k < 0 || k > 2)
        return 0;
    const PANEL &p = panels[k];
    draw_panel_frame(k);
    origin_x = p.x;
    origin_y = p.y;
    current_panel = k;
    // Must come before the page's zones are registered, or it would wipe the new zones of
    // PANEL_PAGE as well.
    clear_panel_cells(p);
    clear_list_line_keys();
    register_page_zones(current_page);
    // A window over the page (the help window) keeps the page's rows that
    // lie beneath it out of its cells; the page area itself holds them.
    if (k != PANEL_PAGE)
        clear_panel_cells(p);
    return 0;
}

int push_panel(int k)
{
    if (k < 0 || k >= PANEL_COUNT || !panel_bitmaps[k] || !draw_target)
        return -1;
    PANEL &p = panels[k];
    p.saved_panel = current_panel;
    blit(draw_target, panel_bitmaps[k], p.x, p.y, 0, 0, p.w, p.h);
    // The page area opens over the chart, and its frame leaves its last
    // pixel column and row open: the screen's background shows there,
    // not the chart's buttons.
    if (k == PANEL_PAGE)
        rectfill(draw_target, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1, colour_table[SLOT_BLACK]);
    draw_panel_frame(k);
    p.saved_x = origin_x;
    p.saved_y = origin_y;
    origin_x = p.x;
    origin_y = p.y;
    current_panel = k;
    int r0, r1, c0, c1;
    panel_cells(p, &r0, &r1, &c0, &c1);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            // Saved relative to the panel's corner: under panel 3 at row 5, column 20, the cell at
            // row 8, column 25 goes to [3][3][5]. pop_panel reads with the same offsets.
            hit_map_saves[k][r - p.row][c - p.col] = hit_map[r][c];
            hit_map[r][c] = -1;
        }
    clear_list_line_keys();
    if (current_page >= 0)
        register_page_zones(current_page);
    if (k != PANEL_PAGE)
        clear_panel_cells(p);
    return k;
}

int pop_panel(int k)
{
    if (k < 0 || k >= PANEL_COUNT || !panel_bitmaps[k] || !draw_target)
        return 0;
    PANEL &p = panels[k];
    // Uses the rectangle as it stands now, so it must still be the one the push saved.
    blit(panel_bitmaps[k], draw_target, 0, 0, p.x, p.y, p.w, p.h);
    origin_x = p.saved_x;
    origin_y = p.saved_y;
    current_panel = p.saved_panel;
    int r0, r1, c0, c1;
    panel_cells(p, &r0, &r1, &c0, &c1);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            hit_map[r][c] = hit_map_saves[k][r - p.row][c - p.col];
    clear_list_line_keys();
    return 0;
}

int resize_panel(int k, int col, int cols)
{
    if (k < 0 || k >= PANEL_COUNT || cols <= 0)
        return -1;
    PANEL &p = panels[k];
    if (col == p.col && cols == p.cols && panel_bitmaps[k])
        return 0;
    // Made before the old bitmap is destroyed, so a failure leaves panel and bitmap intact. Its
    // pixels mean nothing until the next push fills them.
    BITMAP *save = create_bitmap(cols * cell_w, p.h);
    if (!save)
        return -1;
    if (panel_bitmaps[k])
        destroy_bitmap(panel_bitmaps[k]);
    panel_bitmaps[k] = save;
    p.col = col;
    p.cols = cols;
    p.x = col * cell_w;
    p.w = cols * cell_w;
    return 0;
}

int restore_panel_size(int k)
{
    if (k < 0 || k >= PANEL_COUNT)
        return -1;
    return resize_panel(k, panel_defs[k].col, panel_defs[k].cols);
}

int repaint_panel_frame(int k, int x1, int y1, int x2, int y2)
{
    if (k < 0 || k >= PANEL_COUNT || !draw_target)
        return 0;
    const PANEL &p = panels[k];
    if (x1 < p.x)
        x1 = p.x;
    if (y1 < p.y)
        y1 = p.y;
    if (x2 > p.x + p.w - 1)
        x2 = p.x + p.w - 1;
    if (y2 > p.y + p.h - 1)
        y2 = p.y + p.h - 1;
    if (x1 > x2 || y1 > y2)
        return 0;
    int cx1, cy1, cx2, cy2;
    get_clip_rect(draw_target, &cx1, &cy1, &cx2, &cy2);
    // The frame is drawn whole and the clip rectangle cuts it down. set_clip_rect replaces the
    // caller's clip instead of narrowing it, so the old one is put back afterwards.
    set_clip_rect(draw_target, x1, y1, x2, y2);
    draw_panel_frame(k);
    set_clip_rect(draw_target, cx1, cy1, cx2, cy2);
    return 1;
}

int fill_panel_background(int a)
{
    if (!draw_target)
        return 0;
    int x0, y0, width, height;
    if (current_panel >= 0 && current_panel < PANEL_COUNT) {
        x0 = origin_x + 4;
        y0 = origin_y + 4;
        width = panels[current_panel].w - 8;
        height = panels[current_panel].h - 8;
    } else {
        x0 = 40;
        y0 = 4 * cell_h;
        width = 320;
        height = 22 * cell_h;
    }
    if (width < 8 || height < 8)
        return 0;
    BITMAP *tile = create_bitmap(8, 8);
    if (!tile)
        return 0;
    for (int i = 0; i < height / 8; ++i) {
        // Up from slot a to a + 29 and back down over 58 bands; a taller
        // panel (the message panel at 1280x1024 has 63) starts the ramp
        // again rather than run into the slots below a, which belong to
        // other colours.
        const int b = i % 58;
        // Each band ends in the slot the next one starts with. From slot 100, band 0 runs from 100
        // to 101, band 28 from 128 to 129, band 29 from 129 to 128 and band 57 from 101 to 100.
        const int upper = b <= 28 ? a + b : a + 58 - b;
        const int lower = b <= 28 ? a + b + 1 : a + 57 - b;
        for (int j = 0; j < 64; ++j) {
            int c;
            if (panel_pattern[j] == 0)
                c = slot_colour(upper);
            else if (panel_pattern[j] == 1)
                c = slot_colour(lower);
            else
                c = colour_table[MASK_SLOT];
            putpixel(tile, j % 8, j / 8, c);
        }
        // Only whole tiles are drawn: a width of 310 gets 38 tiles, or 304 pixels, and the last 6
        // columns keep what they showed.
        for (int k = 0; k < width / 8; ++k)
            blit(tile, draw_target, 0, 0, x0 + 8 * k, y0 + 8 * i, 8, 8);
    }
    destroy_bitmap(tile);
    return 0;
}

void free_panels()
{
    for (int k = 0; k < PANEL_COUNT; ++k) {
        if (panel_bitmaps[k])
            destroy_bitmap(panel_bitmaps[k]);
        panel_bitmaps[k] = nullptr;
    }
    current_panel = -1;
    origin_x = origin_y = 0;
}
