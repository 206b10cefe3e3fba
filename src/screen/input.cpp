// Key codes and the input wait.
#include "screen/input.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>

#include "platform/devices.h"
#include "screen/colours.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/skin/widgets.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "state/run_state.h"
#include "state/settings.h"

time_t clock_last_time = 0;
long back_buffer_copies = 0;

namespace {

enum {
    CLOCK_BOX_W = 156,
    BOXED_TEXT_H = 8,      // rows the clock box (5..12) and the debug line hold
    CLOCK_TEXT_SIZE = 32,
    LAST_HIT_COL = 79,
    LAST_HIT_ROW = 29,
    BUTTON_LEFT = 1,
    BUTTON_RIGHT = 2
};

// Key codes of Alt with a letter, by letter; 0 where the letter has no
// code of its own (those keys give 256 + the library key number).
const int alt_letter_codes[26] = {
    KEY_CODE_ALT_A, KEY_CODE_ALT_B, KEY_CODE_ALT_C, 0, KEY_CODE_ALT_E,
    KEY_CODE_ALT_F, KEY_CODE_ALT_G, KEY_CODE_ALT_H, KEY_CODE_ALT_I, 0,
    0, KEY_CODE_ALT_L, KEY_CODE_ALT_M, 0, KEY_CODE_ALT_O,
    KEY_CODE_ALT_P, KEY_CODE_ESC /* Alt+Q acts as Esc */, KEY_CODE_ALT_R, KEY_CODE_ALT_S,
    KEY_CODE_ALT_T, 0, 0, 0, 0, 0, 0,
};
static_assert(sizeof alt_letter_codes / sizeof alt_letter_codes[0] == 26, "one code a letter");

// Key codes of the function, cursor and editing keys.
struct KEY_TRANSLATION {
    int scancode;
    int code;
};
const KEY_TRANSLATION special_keys[] = {
    {KEY_F1, KEY_CODE_F1},       {KEY_F2, KEY_CODE_F2},     {KEY_F3, KEY_CODE_F3},
    {KEY_F4, KEY_CODE_F4},       {KEY_F5, KEY_CODE_F5},     {KEY_F6, KEY_CODE_F6},
    {KEY_F7, KEY_CODE_F7},       {KEY_F8, KEY_CODE_F8},     {KEY_F9, KEY_CODE_F9},
    {KEY_F10, KEY_CODE_F10},     {KEY_F11, KEY_CODE_F11},   {KEY_F12, KEY_CODE_F12},
    {KEY_HOME, KEY_CODE_HOME},   {KEY_UP, KEY_CODE_UP},     {KEY_PGUP, KEY_CODE_PGUP},
    {KEY_LEFT, KEY_CODE_LEFT},   {KEY_RIGHT, KEY_CODE_RIGHT},
    {KEY_END, KEY_CODE_END},     {KEY_DOWN, KEY_CODE_DOWN}, {KEY_PGDN, KEY_CODE_PGDN},
    {KEY_INSERT, KEY_CODE_INSERT}, {KEY_DEL, KEY_CODE_DEL},
};

// Text in a box made for 8 pixel rows (the clock, the debug line): the
// current font when it fits, else font 0, which does; the current font
// stays as it was.
void draw_boxed_text(int x, int y, int colour, const char *text)
{
    FONT *current = font;
    if (current && text_height(current) > BOXED_TEXT_H) {
        FONT *small = numbered_font(CLOCK_FONT);
        if (small && text_height(small) <= BOXED_TEXT_H)
            font = small;
    }
    draw_text(x, y, colour, text);
    font = current;
}

void draw_debug_line(int x, int column, int y, int row, int zone, int skin)
{
    char text[64];
    std::snprintf(text, sizeof text, "x=%3d (%2d) y=%3d (%2d) [%2d] %2d", x, column, y, row,
                  zone, skin);
    int w = draw_target ? draw_target->w : 0;
    int h = draw_target ? draw_target->h : 0;
    fill_box(w - 180, h - cell_h, w - 2, h - 1, colour_table[8]);
    draw_boxed_text(w - 178, h - 10, colour_table[1], text);
}

// Copies the whole back buffer to the screen (back-buffer mode only).
void show_back_buffer()
{
    if (direct_drawing || !screen || !draw_target || draw_target == screen)
        return;
    // The whole screen; both bitmaps are the mode's size.
    int w = screen->w < draw_target->w ? screen->w : draw_target->w;
    int h = screen->h < draw_target->h ? screen->h : draw_target->h;
    acquire_bitmap(screen);
    blit(draw_target, screen, 0, 0, 0, 0, w, h);
    release_bitmap(screen);
    ++back_buffer_copies;
}

// 1 when cell (column, row) lies inside a window open over the page (the
// help window, a dialog or the progress box).
int inside_open_window(int column, int row)
{
    if (current_panel < PANEL_HELP || current_panel >= PANEL_COUNT)
        return 0;
    const PANEL &p = panels[current_panel];
    return column >= p.col && column < p.col + p.cols && row >= p.row && row < p.row + p.rows;
}

// The telescope's buttons are on the screen only while the view is on and
// the chart is the page shown: elsewhere the place they would take is the
// chart's or the page's.
bool telescope_buttons_shown()
{
    return set_toggles[ST_TELESCOPE_VIEW] && current_page == PAGE_CHART;
}

// Key code of a left click at pixel (x, y) in cell (column, row); 0 when
// the click hits nothing.  Inside a window open over the page only the
// window's own zones answer: never a list row or a telescope button
// beneath it.
int left_click_code(int x, int y, int column, int row, int zone, int skin)
{
    if (zone >= 0 && zone < ZONE_COUNT) {
        if (zone <= ZONE_LAST_ROW)
            settings_row = zone;
        return zones[zone].key;
    }
    if (inside_open_window(column, row))
        return 0;
    if ((column == list_column || column == list_column + 1) && y > list_top_y &&
        list_line_height > 0) {
        // Every row on the screen can be picked, however tall the screen;
        // only lines the key table holds are looked at.
        int line = (y - list_top_y) / list_line_height;
        if (line < LIST_LINE_COUNT && list_line_keys[line] > 0)
            return list_line_keys[line];
    }
    if (skin >= ZONE_FIRST_VIEW && skin <= ZONE_LAST_VIEW && telescope_buttons_shown())
        return zones[skin].key;
    (void)x;
    return 0;
}

}  // namespace

int translate_key_value(int value)
{
    int character = value & 0xFF;
    int scancode = (value >> 8) & 0xFF;
    if (scancode == KEY_DEL && character == 127)
        character = 0;  // the X11 keyboard reports Del with 127
    if (character > 7)
        return character;
    for (const KEY_TRANSLATION &k : special_keys)
        if (k.scancode == scancode)
            return k.code;
    if (scancode >= KEY_A && scancode <= KEY_Z) {
        int code = alt_letter_codes[scancode - KEY_A];
        if (code)
            return code;
    }
    return 256 + scancode;
}

void draw_clock_text(time_t t)
{
    char text[CLOCK_TEXT_SIZE];
    const char *c = ctime(&t);
    std::snprintf(text, sizeof text, "%s", c ? c : "");
    char *nl = std::strchr(text, '\n');
    if (nl)
        *nl = 0;
    int x = 77 * cell_w - 160;
    fill_box(x, 4, x + CLOCK_BOX_W, 12, colour_table[SLOT_CLOCK_BOX]);
    draw_boxed_text(x + 2, 5, colour_table[SLOT_CAPTION], text);
}

int poll_key()
{
    time_t now = device_time();
    if (now != clock_last_time) {
        clock_last_time = now;
        if (draw_target)
            draw_clock_text(now);
    }
    if (!device_key_waiting())
        return 0;
    int value = device_read_key();
    return translate_key_value(value);
}

int poll_key_basic()
{
    if (!device_key_waiting())
        return 0;
    int value = device_read_key();
    if (value == 0x0E08)
        return 8;
    if ((value & 0xFF) > 8)
        return value & 0xFF;
    return 256 + ((value >> 8) & 0xFF);
}

// The program draws only between waits (it has one thread), so the back
// buffer is copied once here, for what was drawn before the wait, and
// again only after the wait's own drawing (the clock, the pointer, the
// debug line): an idle wait copies nothing.
int wait_event()
{
    select_font(normal_font_no);
    set_device_cell_size(cell_w, cell_h);
    int last_x = 1, last_y = 1;
    bool drawn = true;   // since the last copy
    for (;;) {
        const time_t clock_before = clock_last_time;
        int k = poll_key();
        if (clock_last_time != clock_before)
            drawn = true;   // the clock was redrawn
        if (k > 0) {
            device_clear_keys();
            return k;
        }
        if (mouse_installed) {
            int x, y, buttons;
            device_read_mouse_clicks(&x, &y, &buttons);
            int column = cell_w > 0 ? x / cell_w : 0;
            int row = cell_h > 0 ? y / cell_h : 0;
            if (column > LAST_HIT_COL)
                column = LAST_HIT_COL;
            if (row > LAST_HIT_ROW)
                row = LAST_HIT_ROW;
            if (column < 0)
                column = 0;
            if (row < 0)
                row = 0;
            int zone = hit_map[row][column];
            int skin = hit_test_skin(x, y);
            if (x != last_x || y != last_y) {
                erase_mouse_pointer();
                if (debug_mode)
                    draw_debug_line(x, column, y, row, zone, skin);
                draw_mouse_pointer();
                last_x = x;
                last_y = y;
                drawn = true;
            }
            if (buttons & BUTTON_RIGHT) {
                wait_mouse_release();
                return KEY_CODE_ESC;
            }
            if (buttons & BUTTON_LEFT) {
                int code = left_click_code(x, y, column, row, zone, skin);
                wait_mouse_release();
                if (code > 0)
                    return code;
            }
        }
        if (drawn) {
            show_back_buffer();
            drawn = false;
        }
        device_idle();
    }
}

int wait_event_with_pointer()
{
    if (mouse_installed)
        draw_mouse_pointer();
    const int key = wait_event();
    if (mouse_installed)
        erase_mouse_pointer();
    return key;
}
