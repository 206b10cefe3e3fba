// Dialogs and message boxes.
#include "screen/dialog.h"

#include <allegro.h>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "screen/colours.h"
#include "screen/input.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "state/run_state.h"

int progress_x = 0;
int progress_y = 0;
int progress_font_no = 0;

namespace {

enum { DIALOG_TEXT_SIZE = 256, BOX_INFO, BOX_QUESTION, BOX_MESSAGE, BOX_ERROR };

const char press_a_key[] = "Press a key to continue.";

// The lines of one waiting box.
struct DIALOG_TEXT {
    char first[DIALOG_TEXT_SIZE];
    char second[DIALOG_TEXT_SIZE];
};

int panel_text_colour()
{
    return panels[PANEL_MESSAGE].text_colour;
}

void draw_panel_text(int dx, int dy, const char *text)
{
    draw_text(origin_x + dx, origin_y + dy, panel_text_colour(), text);
}

// OKay on zone 50 moved to the middle of the panel for the drawing; the
// zone keeps its own column afterwards, its hit-map cells stay where they
// were drawn until the panel is popped.
void draw_centred_okay()
{
    const PANEL &p = panels[PANEL_MESSAGE];
    int own_col = zones[ZONE_YES].col;
    zones[ZONE_YES].col = p.col + p.cols / 2 - zones[ZONE_YES].width / 2;
    draw_caption_button(ZONE_YES, 1, "OKay");
    zones[ZONE_YES].col = own_col;
}

// The text is measured in the font the box draws it in.
void split_for_box(const char *text, DIALOG_TEXT *out)
{
    int saved_font = current_font_no;
    select_font(DIALOG_FONT);
    const char *t = text ? text : "";
    int width = font ? text_length(font, t) : 0;
    split_dialog_text(t, width, panels[PANEL_MESSAGE].cols * cell_w, out->first, out->second,
                      DIALOG_TEXT_SIZE);
    select_font(saved_font);
}

int wait_for_answer(int again_on_zero)
{
    if (mouse_installed)
        draw_mouse_pointer();
    int key = wait_event();
    while (again_on_zero && key == 0)
        key = wait_event();
    if (mouse_installed)
        erase_mouse_pointer();
    return key;
}

// The common frame: push, background, texts, wait, pop.  Returns the key
// as the wait gave it.
int run_box(int kind, const DIALOG_TEXT *text, int count, const char *const *lines)
{
    int saved_font = current_font_no;
    select_font(DIALOG_FONT);
    push_panel(PANEL_MESSAGE);
    if (kind == BOX_QUESTION)
        fill_panel_background(SLOT_QUESTION_RAMP);
    else if (kind == BOX_MESSAGE || kind == BOX_ERROR)
        fill_panel_background(SLOT_MESSAGE_RAMP);

    switch (kind) {
    case BOX_INFO:
        for (int i = 0; i < count; ++i)
            draw_panel_text(3, 3 + i * cell_h, lines && lines[i] ? lines[i] : "");
        if (count <= 3)
            draw_panel_text(3, 3 + 3 * cell_h, press_a_key);
        draw_centred_okay();
        break;
    case BOX_QUESTION:
        draw_panel_text(13, 13, text->first);
        draw_panel_text(13, 29, text->second);
        draw_panel_text(13, 49, " YES! or NO?");
        draw_caption_button(ZONE_YES, 1, "YES");
        draw_caption_button(ZONE_NO, 0, "NO");
        break;
    case BOX_MESSAGE:
    case BOX_ERROR:
        draw_panel_text(13, 13, text->first);
        draw_panel_text(13, 29, text->second);
        draw_panel_text(13, kind == BOX_MESSAGE ? 13 + 3 * cell_h : 49, press_a_key);
        draw_centred_okay();
        break;
    }

    int key = wait_for_answer(kind == BOX_INFO || kind == BOX_MESSAGE);
    select_font(saved_font);
    pop_panel(PANEL_MESSAGE);
    return key;
}

}  // namespace

int upper_key(int key)
{
    if (key >= 0 && key <= 255)
        return std::toupper(key);
    return key;
}

int split_dialog_text(const char *text, int width_px, int panel_w_px, char *first, char *second,
                      int size)
{
    if (size <= 0)
        return 0;
    const char *t = text ? text : "";
    second[0] = 0;
    const char *space = std::strrchr(t, ' ');
    if (width_px + 20 <= panel_w_px || !space) {
        std::snprintf(first, size, "%s", t);
        return 0;
    }
    int n = (int)(space - t);
    std::snprintf(first, size, "%.*s", n, t);
    std::snprintf(second, size, "%s", space + 1);
    return 1;
}

int show_info_lines(int count, const char *const *lines)
{
    if (count < 0)
        count = 0;
    return run_box(BOX_INFO, nullptr, count, lines);
}

int ask_yes_no(const char *text)
{
    DIALOG_TEXT t;
    split_for_box(text, &t);
    int key = run_box(BOX_QUESTION, &t, 0, nullptr);
    if (key == KEY_CODE_ENTER)
        return 'Y';
    if (key == KEY_CODE_ESC)
        return 'N';
    return upper_key(key);
}

int show_message(const char *text)
{
    DIALOG_TEXT t;
    split_for_box(text, &t);
    int key = run_box(BOX_MESSAGE, &t, 0, nullptr);
    if (key == KEY_CODE_ENTER)
        return 'Y';
    return upper_key(key);
}

int show_error(const char *text)
{
    DIALOG_TEXT t;
    split_for_box(text, &t);
    return upper_key(run_box(BOX_ERROR, &t, 0, nullptr));
}

int open_progress_box(int count, const char *const *lines)
{
    push_panel(PANEL_PROGRESS);
    fill_panel_background(SLOT_MESSAGE_RAMP);
    progress_x = origin_x + 12;
    progress_y = origin_y + 12;
    progress_font_no = current_font_no;
    select_font(DIALOG_FONT);
    for (int i = 0; i < count; ++i) {
        draw_text(progress_x, progress_y, panels[PANEL_PROGRESS].text_colour,
                  lines && lines[i] ? lines[i] : "");
        progress_y += cell_h;
    }
    select_font(progress_font_no);
    return 0;
}

int add_progress_line(const char *text)
{
    select_font(DIALOG_FONT);
    draw_text(progress_x, progress_y, panels[PANEL_PROGRESS].text_colour, text ? text : "");
    progress_y += cell_h;
    select_font(progress_font_no);
    return 0;
}

int close_progress_box()
{
    pop_panel(PANEL_PROGRESS);
    return 0;
}
