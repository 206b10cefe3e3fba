// Skinned widgets with their bevel fall-backs.
#include "screen/skin/widgets.h"

#include "screen/colours.h"

int skin_from_file = 0;

namespace {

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
    if (x + 1 <= x2 - 1 && y + 1 <= y2 - 1)
        rectfill(bmp, x + 1, y + 1, x2 - 1, y2 - 1, colour_table[fill]);
    span_h(bmp, x, x2, y, colour_table[top_left]);
    span_v(bmp, x, y + 1, y2 - 1, colour_table[top_left]);
    span_h(bmp, x + 1, x2, y2, colour_table[bottom_right]);
    span_v(bmp, x2, y + 1, y2, colour_table[bottom_right]);
}

}  // namespace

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
    face(bmp, x, y, w, h, SLOT_BUTTON_FACE, SLOT_DARK_EDGE, SLOT_LIGHT_EDGE);
    return 0;
}

// Skin hook: the skin module draws panel borders, titles, tabs and flags
// from its bitmap here once it exists.  Nothing is drawn yet.
int draw_widget_from_skin(int, BITMAP *, int, int, int, int, int)
{
    return 0;
}

int draw_skinned_box(BITMAP *bmp, int x, int y, int w, int h, int masked, int state)
{
    const int drawn = draw_widget_from_skin(SKIN_WIDGET_BOX, bmp, x, y, w, h,
                                            (masked ? 0x100 : 0) | (state & 0xFF));
    if (drawn)
        return drawn;
    if (masked)
        draw_raised_face(bmp, x, y, w, h);
    else
        draw_raised_button(bmp, x, y, w, h);
    return 0;
}

int draw_title_background(BITMAP *bmp, int x, int y, int w, int h)
{
    if (draw_widget_from_skin(SKIN_WIDGET_TITLE, bmp, x, y, w, h, 0))
        return 1;
    draw_raised_button(bmp, x, y, w, h);
    return 0;
}

int draw_skinned_button(BITMAP *bmp, int x, int y, int w, int h, int pressed)
{
    if (draw_widget_from_skin(SKIN_WIDGET_BUTTON, bmp, x, y, w, h, pressed))
        return 1;
    if (pressed)
        draw_pressed_button(bmp, x, y, w, h);
    else
        draw_raised_button(bmp, x, y, w, h);
    return 0;
}

int draw_skinned_flag(BITMAP *bmp, int x, int y, int w, int h, int state)
{
    if (draw_widget_from_skin(SKIN_WIDGET_FLAG, bmp, x, y, w, h, state))
        return 1;
    if (state != 0)
        draw_pressed_button(bmp, x, y, w, h);
    else
        draw_raised_button(bmp, x, y, w, h);
    return 0;
}

int hit_test_skin(int, int)
{
    return -1;
}
