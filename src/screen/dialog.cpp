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

// Pixels from a box's left and top edges to its texts (and kept free on
// the right), the same in every waiting box.  At most INFO_LINE_MAX
// information lines are shown.
enum { BOX_TEXT_DX = 13, BOX_TEXT_DY = 13, INFO_LINE_MAX = 16 };

const char press_a_key[] = "Press a key to continue.";
const char question_tail[] = " YES! or NO?";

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

int text_width(const char *text)
{
    return font && text ? text_length(font, text) : 0;
}

// Widens the message panel about its middle for texts of width_px (in the
// dialog font) with margin pixels on either side, up to the screen's
// width.  Returns the widest text the panel then holds.
int fit_message_panel(int width_px, int margin)
{
    const PANEL &p = panels[PANEL_MESSAGE];
    const int screen_w = draw_target ? draw_target->w : p.w;
    const int screen_cols = cell_w > 0 ? screen_w / cell_w : p.cols;
    const int needed = width_px + 2 * margin;
    // A box opened over the message panel itself keeps its size: the
    // panel's save-under holds what lies under the box beneath.
    if (needed > p.w && cell_w > 0 && screen_cols > p.cols && current_panel != PANEL_MESSAGE) {
        int cols = (needed + cell_w - 1) / cell_w;
        if (cols > screen_cols)
            cols = screen_cols;
        int col = p.col + p.cols / 2 - cols / 2;
        if (col + cols > screen_cols)
            col = screen_cols - cols;
        if (col < 0)
            col = 0;
        resize_panel(PANEL_MESSAGE, col, cols);
    }
    return panels[PANEL_MESSAGE].w - 2 * margin;
}

// The common frame: fit, push, background, texts, wait, pop.  Returns the
// key as the wait gave it.
int run_box(int kind, const DIALOG_TEXT *given, int count, const char *const *lines)
{
    int saved_font = current_font_no;
    select_font(DIALOG_FONT);
    // A text wider than the box widens it, up to the screen's width;
    // beyond that the text is cut, keeping the end of a path (the file
    // name).  Everything the box drew goes when it closes.
    DIALOG_TEXT fitted = {};
    DIALOG_TEXT *text = nullptr;
    if (given) {
        fitted = *given;
        text = &fitted;
    }
    int widest = text_width(press_a_key);
    if (kind == BOX_QUESTION && text_width(question_tail) > widest)
        widest = text_width(question_tail);
    if (text) {
        if (text_width(text->first) > widest)
            widest = text_width(text->first);
        if (text_width(text->second) > widest)
            widest = text_width(text->second);
    }
    for (int i = 0; kind == BOX_INFO && lines && i < count; ++i)
        if (text_width(lines[i]) > widest)
            widest = text_width(lines[i]);
    const int room = fit_message_panel(widest, BOX_TEXT_DX);
    if (text) {
        cut_path_text(text->first, room);
        cut_path_text(text->second, room);
    }
    char info_lines[INFO_LINE_MAX][DIALOG_TEXT_SIZE];
    for (int i = 0; kind == BOX_INFO && i < count && i < INFO_LINE_MAX; ++i) {
        std::snprintf(info_lines[i], DIALOG_TEXT_SIZE, "%s", lines && lines[i] ? lines[i] : "");
        cut_path_text(info_lines[i], room);
    }
    push_panel(PANEL_MESSAGE);
    // The information lines (the editors' prompts, the out-of-range box)
    // stand on the message boxes' ground with their margins.
    fill_panel_background(kind == BOX_QUESTION ? SLOT_QUESTION_RAMP : SLOT_MESSAGE_RAMP);

    switch (kind) {
    case BOX_INFO:
        for (int i = 0; i < count; ++i)
            draw_panel_text(BOX_TEXT_DX, BOX_TEXT_DY + i * cell_h,
                            i < INFO_LINE_MAX ? info_lines[i] : "");
        if (count <= 3)
            draw_panel_text(BOX_TEXT_DX, BOX_TEXT_DY + 3 * cell_h, press_a_key);
        draw_centred_okay();
        break;
    case BOX_QUESTION:
        draw_panel_text(13, 13, text->first);
        draw_panel_text(13, 29, text->second);
        draw_panel_text(13, 49, question_tail);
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
    if (current_panel != PANEL_MESSAGE)
        restore_panel_size(PANEL_MESSAGE);
    return key;
}

}  // namespace

int cut_path_text(char *text, int width_px)
{
    if (!text || !font || text_length(font, text) <= width_px)
        return text ? (int)std::strlen(text) : 0;
    // The longest run without a space is taken for the path; it loses
    // characters from its start, behind "...", until the text fits.
    const int n = (int)std::strlen(text);
    int best = -1, best_len = 0;
    for (int i = 0; i < n;) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && text[j] != ' ')
            ++j;
        if (j - i > best_len) {
            best = i;
            best_len = j - i;
        }
        i = j;
    }
    char cut[DIALOG_TEXT_SIZE + 4];
    // "..." stands for at least 4 characters: the text never grows.
    for (int k = 4; best >= 0 && k < best_len; ++k) {
        std::snprintf(cut, sizeof cut, "%.*s...%s", best, text, text + best + k);
        if (text_length(font, cut) <= width_px) {
            std::memcpy(text, cut, std::strlen(cut) + 1);
            return (int)std::strlen(text);
        }
    }
    return cut_text_to_width(text, width_px);
}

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

namespace {

// A progress line, drawn only within the progress panel, so that closing
// the box takes away everything it drew (lines beyond its lower edge or
// wider than it are cut there).
void draw_progress_text(const char *text)
{
    const PANEL &p = panels[PANEL_PROGRESS];
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    if (draw_target) {
        get_clip_rect(draw_target, &cx1, &cy1, &cx2, &cy2);
        set_clip_rect(draw_target, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1);
    }
    draw_text(progress_x, progress_y, p.text_colour, text ? text : "");
    if (draw_target)
        set_clip_rect(draw_target, cx1, cy1, cx2, cy2);
}

}  // namespace

int open_progress_box(int count, const char *const *lines)
{
    push_panel(PANEL_PROGRESS);
    fill_panel_background(SLOT_MESSAGE_RAMP);
    progress_x = origin_x + 12;
    progress_y = origin_y + 12;
    progress_font_no = current_font_no;
    select_font(DIALOG_FONT);
    for (int i = 0; i < count; ++i) {
        draw_progress_text(lines ? lines[i] : nullptr);
        progress_y += cell_h;
    }
    select_font(progress_font_no);
    return 0;
}

int add_progress_line(const char *text)
{
    select_font(DIALOG_FONT);
    draw_progress_text(text);
    progress_y += cell_h;
    select_font(progress_font_no);
    return 0;
}

int close_progress_box()
{
    pop_panel(PANEL_PROGRESS);
    return 0;
}
