// Skinned widgets with their bevel fall-backs.
#include "screen/skin/widgets.h"

#include <allegro.h>

#include "screen/colours.h"
#include "screen/skin/skin_draw.h"
#include "screen/skin/stretcher.h"
#include "screen/text_screen.h"

// Paints interface widgets either from the loaded skin or as plain bevels. build_widget_bitmaps
// prepares the title and button pictures in this table, and the title and button drawers only copy
// from it, while boxes and flags are cut from the skin bitmap at each call. The drawers fall back
// to the bevel painters when the picture they want cannot be used. The table depends on the cell
// size and the skin, so it has to be rebuilt after either changes and before the next drawing.
WIDGET_BITMAP_PAIR widget_bitmaps[WIDGET_BITMAP_COUNT];

namespace {

// An empty span is skipped because hline would swap reversed ends and paint outside the shape.
void span_h(BITMAP *bmp, int x1, int x2, int y, int c)
{
    if (x1 <= x2)
        hline(bmp, x1, y, x2, c);
}

void span_v(BITMAP *bmp, int x, int y1, int y2, int c)
{
    if (y1 <= y2)
        vline(bmp, x, y1, y2, c);
}

// Raised-face geometry: inner fill, top and left lines from the corner,
// bottom and right lines to the far corner.
void face(BITMAP *bmp, int x, int y, int w, int h, int fill, int top_left, int bottom_right)
{
    if (!bmp || w <= 0 || h <= 0)
        return;
    const int x2 = x + w - 1, y2 = y + h - 1;
    // An interior exists only from 3 x 3 pixels up; for less, rectfill would swap the corners and
    // spill over the edges.
    if (x + 1 <= x2 - 1 && y + 1 <= y2 - 1)
        rectfill(bmp, x + 1, y + 1, x2 - 1, y2 - 1, colour_table[fill]);
    span_h(bmp, x, x2, y, colour_table[top_left]);
    span_v(bmp, x, y + 1, y2 - 1, colour_table[top_left]);
    span_h(bmp, x + 1, x2, y2, colour_table[bottom_right]);
    // Starts one pixel below the top line, so the top right corner keeps the top-left colour.
    span_v(bmp, x2, y + 1, y2, colour_table[bottom_right]);
}

}  // namespace

// colour is a ready pixel value here, whereas the bevel painters look theirs up in colour_table by
// slot.
int fill_bitmap_rect(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour)
{
    if (bmp)
        rectfill(bmp, x1, y1, x2, y2, colour);
    return 0;
}

int draw_sunken_frame(BITMAP *bmp, int x, int y, int w, int h)
{
    if (!bmp || w <= 0 || h <= 0)
        return 0;
    const int x2 = x + w - 1, y2 = y + h - 1;
    // The fill covers the whole box first and the edges go over it, so the order matters. The side
    // lines stop short of the corners, which belong to the top and bottom lines.
    rectfill(bmp, x, y, x2, y2, colour_table[SLOT_CURSOR]);
    span_h(bmp, x, x2, y, colour_table[SLOT_DARK_EDGE]);
    span_v(bmp, x, y + 1, y2 - 1, colour_table[SLOT_DARK_EDGE]);
    span_h(bmp, x, x2, y2, colour_table[SLOT_LIGHT_EDGE]);
    span_v(bmp, x2, y + 1, y2 - 1, colour_table[SLOT_LIGHT_EDGE]);
    return 0;
}

int draw_raised_face(BITMAP *bmp, int x, int y, int w, int h)
{
    face(bmp, x, y, w, h, SLOT_PANEL_FILL, SLOT_LIGHT_EDGE, SLOT_DARK_EDGE);
    return 0;
}

int draw_raised_button(BITMAP *bmp, int x, int y, int w, int h)
{
    face(bmp, x, y, w, h, SLOT_BUTTON_FACE, SLOT_LIGHT_EDGE, SLOT_DARK_EDGE);
    return 0;
}

int draw_pressed_button(BITMAP *bmp, int x, int y, int w, int h)
{
    // Same fill as the raised button; swapping the two edge colours alone makes it look pushed in.
    face(bmp, x, y, w, h, SLOT_BUTTON_FACE, SLOT_DARK_EDGE, SLOT_LIGHT_EDGE);
    return 0;
}

void free_widget_bitmaps()
{
    for (int k = 0; k < WIDGET_BITMAP_COUNT; ++k) {
        WIDGET_BITMAP_PAIR &p = widget_bitmaps[k];
        // Entry 0 holds one bitmap under both names, and without the comparison it would be
        // destroyed twice.
        if (p.pressed && p.pressed != p.normal)
            destroy_bitmap(p.pressed);
        if (p.normal)
            destroy_bitmap(p.normal);
        // Lets the function run again on an empty table, as build_widget_bitmaps may do.
        p.normal = p.pressed = nullptr;
    }
}

namespace {

// A new widget bitmap of w x h painted with a bevel (what the stretch
// leaves unwritten keeps it), then frame `frame` of element e stretched
// over it when the skin came from files.
BITMAP *make_widget(int w, int h, int e, int frame, bool pressed)
{
    // A null result is allowed: the drawers test for it and paint a bevel instead.
    if (w <= 0 || h <= 0)
        return nullptr;
    BITMAP *b = create_bitmap(w, h);
    if (!b)
        return nullptr;
    if (pressed)
        draw_pressed_button(b, 0, 0, w, h);
    else
        draw_raised_button(b, 0, 0, w, h);
    if (skin_from_file && skin_bitmap) {
        const SKIN_ELEMENT &s = skin_elements[e];
        // Frames lie one below the other, so frame 1 of an element at y = 40 with h = 20 starts at
        // 60. An element without area makes the stretch return at once, leaving the bevel.
        stretch_blit_smooth(shown_skin_bitmap(), b, s.x, s.y + frame * s.h, s.w, s.h, 0, 0, w, h);
    }
    return b;
}

// frame lowered to the element's last one; never below 0.
int frame_within(int frame, int e)
{
    // With 3 states, frame 5 becomes 2. With 0 states the last frame would be -1, which the return
    // raises to 0.
    const int n = skin_elements[e].nstates;
    if (frame >= n)
        frame = n - 1;
    return frame < 0 ? 0 : frame;
}

}  // namespace

int build_widget_bitmaps()
{
    // The old bitmaps go first, since the loop below overwrites the pointers to them.
    free_widget_bitmaps();
    BITMAP *title = make_widget(80 * cell_w, cell_h, SKIN_GUI_TITLE, 0, false);
    widget_bitmaps[0].normal = widget_bitmaps[0].pressed = title;
    for (int k = 1; k <= WIDGET_MAX_CELLS; ++k) {
        widget_bitmaps[k].normal = make_widget(k * cell_w, cell_h, SKIN_HEADING, 0, false);
        // Frame 1 is cut without looking at nstates. That does no harm with a single-frame
        // Heading, because frame_within then yields 0 and draw_skinned_button never picks this
        // entry.
        widget_bitmaps[k].pressed = make_widget(k * cell_w, cell_h, SKIN_HEADING, 1, true);
    }
    return 0;
}

int draw_skinned_box(BITMAP *bmp, int x, int y, int w, int h, int masked, int state)
{
    const SKIN_ELEMENT &e = skin_elements[masked ? SKIN_WINDOW_BORDER : SKIN_LARGE_BUTTON];
    const int tw = e.w / 3, th = e.h / 3;
    // Also protects the divisions by tw and th below.
    if (tw <= 1 || th <= 1 || e.nstates <= 0 || !skin_bitmap || !bmp) {
        if (masked)
            draw_raised_face(bmp, x, y, w, h);
        else
            draw_raised_button(bmp, x, y, w, h);
        return 0;
    }
    // Counts the tiles laid from the left and top. With w = 100 and tw = 12 there are 8, covering
    // 0 .. 95, and the right column goes at 87 .. 98 over the end of the last one. w and h must
    // exceed the tile size, or the right column and bottom row start before x and y.
    const int cols = (w - 1) / tw, rows = (h - 1) / th;
    int s = state;
    if (s >= e.nstates)
        s = e.nstates - 1;
    // A negative state uses the first frame, just as 0 does.
    const int sx = e.src_x, sy = s <= 0 ? e.src_y : e.src_y + s * e.h;
    const int c0 = sx, c1 = sx + tw, c2 = sx + 2 * tw;
    const int r0 = sy, r1 = sy + th, r2 = sy + 2 * th;
    const bool m = masked != 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            copy_from_skin(bmp, j == 0 ? c0 : c1, i == 0 ? r0 : r1, x + j * tw, y + i * th, tw,
                           th, m);
    // Laid after the grid so that the right edge covers the overlap; the bottom row and then the
    // corner follow for the same reason.
    for (int i = 0; i < rows; ++i)
        copy_from_skin(bmp, c2, i == 0 ? r0 : r1, x + w - tw - 1, y + i * th, tw, th, m);
    for (int j = 0; j < cols; ++j)
        copy_from_skin(bmp, j == 0 ? c0 : c1, r2, x + j * tw, y + h - th - 1, tw, th, m);
    copy_from_skin(bmp, c2, r2, x + w - tw - 1, y + h - th - 1, tw, th, m);
    // Boxes are cut from the built-in skin as well, so 0 does not always mean that a bevel was
    // painted.
    return skin_from_file;
}

int draw_title_background(BITMAP *bmp, int x, int y, int w, int h)
{
    BITMAP *title = widget_bitmaps[0].normal;
    if (skin_from_file > 0 && skin_elements[SKIN_GUI_TITLE].nstates > 0 && title && bmp) {
        // blit neither scales nor repeats: a box larger than the title bitmap is painted only as
        // far as the bitmap reaches.
        blit(title, bmp, 0, 0, x, y, w, h);
        return 1;
    }
    draw_raised_button(bmp, x, y, w, h);
    return 0;
}

int draw_skinned_button(BITMAP *bmp, int x, int y, int w, int h, int pressed)
{
    // The extra cell makes the picture wider than the button until the limit is reached. With
    // cell_w = 10, w = 56 gives 60 / 10 + 1 = 7 cells, or 70 pixels.
    int k = cell_w > 0 ? (w + 4) / cell_w + 1 : 1;
    if (k > WIDGET_MAX_CELLS)
        k = WIDGET_MAX_CELLS;
    // Reached when w is far enough below zero; entry 0 is the title and must not be used as a
    // button.
    if (k < 1)
        k = 1;
    const SKIN_ELEMENT &e = skin_elements[SKIN_HEADING];
    if (skin_from_file > 0 && e.nstates != 0 && bmp) {
        const int frame = frame_within(pressed, SKIN_HEADING);
        BITMAP *b = frame ? widget_bitmaps[k].pressed : widget_bitmaps[k].normal;
        if (b) {
            blit(b, bmp, 0, 0, x, y, w, h);
            return 1;
        }
    }
    // Goes by the raw argument, so any non-zero value looks pressed even where the skin has one
    // frame.
    if (pressed)
        draw_pressed_button(bmp, x, y, w, h);
    else
        draw_raised_button(bmp, x, y, w, h);
    return 0;
}

int draw_skinned_flag(BITMAP *bmp, int x, int y, int w, int h, int state)
{
    const SKIN_ELEMENT &e = skin_elements[SKIN_FLAG_BLANK];
    if (skin_from_file > 0 && e.nstates != 0 && skin_bitmap && bmp) {
        const int frame = frame_within(state, SKIN_FLAG_BLANK);
        // Stretched afresh at each call because the box may have any size, unlike the title and
        // buttons with their fixed cell sizes.
        stretch_blit_smooth(shown_skin_bitmap(), bmp, e.x, e.y + frame * e.h, e.w, e.h, x, y, w, h);
        return 1;
    }
    if (state != 0)
        draw_pressed_button(bmp, x, y, w, h);
    else
        draw_raised_button(bmp, x, y, w, h);
    return 0;
}
