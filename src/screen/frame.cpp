// Title bar, colour strip, menu bar and splash screen.
#include "screen/frame.h"

#include <allegro.h>
#include <cstdio>

#include "screen/colours.h"
#include "screen/input.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/skin/widgets.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "state/run_state.h"

// Draws the title bar, menu tabs, colour strip and splash screen on draw_target, and enters the
// tabs in hit_map as it draws them. The tab table drives both the drawing and the hit map: a tab's
// index is also the page it is compared with and its offset from ZONE_FIRST_TAB, so reordering the
// rows changes what a click means. prepare_title_text must run before draw_title_bar, which draws
// the text it left.
const MENU_TAB menu_tabs[MENU_TAB_COUNT] = {
    {1, 7, 1, 2, 'F', "FILE"},      {9, 7, 1, 2, 'L', "LOCATION"},
    {17, 7, 1, 2, 'C', "CATALOG"},  {25, 7, 1, 2, 'P', "PLANET"},
    {33, 7, 1, 2, 'E', "EPHEMERIS"},{41, 7, 1, 2, 'S', "SKYMAP"},
    {49, 7, 1, 2, 'T', "TELESCOPE"},{57, 7, 1, 2, 'A', "APPULSE"},
    {65, 7, 1, 2, 'O', "OPTIONS"},  {73, 5, 1, 2, 'Q', "QUIT"},
};

int menu_row = MENU_ROW;
char title_text[TITLE_TEXT_SIZE];
int title_text_colour = 0;
// May stay null: the title text then starts at pixel 14 instead of 30.
BITMAP *logo_bitmap = nullptr;

enum { TITLE_R = 250, TITLE_G = 100, TITLE_B = 100 };

char splash_line[SPLASH_LINE_SIZE];
const char *const banner_line = "Korvelin 0.1";
const char *const copyright_line = "(c) 2026 the Korvelin developers";

namespace {

const char *const press_key_text = "Press a key to continue.";

// Screen size for layout: the screen's, or the drawing target's when no
// graphics mode is set (drawing on a memory bitmap).
void layout_size(int *w, int *h)
{
    *w = SCREEN_W;
    *h = SCREEN_H;
    // With no drawing target either, the sizes stay as the screen gave them.
    if ((*w <= 0 || *h <= 0) && draw_target) {
        *w = draw_target->w;
        *h = draw_target->h;
    }
}

// A text's shadow, a pixel below and right of the text: no text of its
// own, it keeps its colour whatever lies beneath.
void draw_shadow(int x, int y, int colour, const char *text)
{
    // A background of -1 leaves the pixels between the strokes untouched.
    if (draw_target && text && font)
        textout_ex(draw_target, font, text, x, y, colour, -1);
}

}  // namespace

int prepare_title_text()
{
    std::snprintf(title_text, sizeof title_text, "%s  %s", banner_line, copyright_line);
    title_text_colour = shown_rgb(TITLE_R, TITLE_G, TITLE_B);
    return 0;
}

int draw_title_bar()
{
    use_font(1);
    draw_title_background(draw_target, 0, 0, 80 * cell_w - 1, cell_h);
    // The logo goes at 14 and the text then moves to 30, so a logo wider than 16 pixels would run
    // under the text.
    int text_x = 14;
    if (logo_bitmap && draw_target) {
        blit(logo_bitmap, draw_target, 0, 0, 14, 4, logo_bitmap->w, logo_bitmap->h);
        text_x = 30;
    }
    // Packed as drawn, as the display state shows it (at 8 bits from the
    // program's own palette, whatever palette was in force before).
    title_text_colour = shown_rgb(TITLE_R, TITLE_G, TITLE_B);
    draw_text(text_x, (cell_h - text_height(font)) / 2, title_text_colour, title_text);
    // These two cells are the ones the raised box below covers, so the box and its click area must
    // be moved together.
    hit_map[0][77] = ZONE_QUIT_TAB;
    hit_map[0][78] = ZONE_QUIT_TAB;
    draw_raised_box(77 * cell_w + 2, 2, 2 * cell_w - 4, cell_h - 4);
    return 0;
}

// Marks the tab of a settings page as pressed; -1 presses none. For -1 and the chart page it also
// gives six bottom zones the keys F2 to F7, which relies on those codes being consecutive.
int draw_menu_bar(int page)
{
    menu_row = MENU_ROW;
    select_font(TAB_FONT);
    const int text_y = MENU_ROW * cell_h + (cell_h - text_height(font)) / 2;
    for (int i = 0; i < MENU_TAB_COUNT; ++i) {
        const MENU_TAB &tab = menu_tabs[i];
        if (!tab.name || !*tab.name)
            continue;
        const int x = tab.column * cell_w;
        // The button reaches 6 pixels past its cells, but only the cells themselves enter the hit
        // map: with cell_w 8, a width of 7 draws 62 pixels and answers on 56.
        const int w = tab.width * cell_w + 6;
        const int pressed = (i == page && page < SETTINGS_PAGE_COUNT) ? 1 : 0;
        // The skin is tried first; the plain fill is the fallback, and only for a pressed tab.
        const int from_skin =
            draw_skinned_button(draw_target, x, MENU_ROW * cell_h, w, cell_h, pressed);
        if (!from_skin && pressed)
            fill_box(x + 1, MENU_ROW * cell_h + 2, x + w - 2, (MENU_ROW + 1) * cell_h - 4,
                     panels[PANEL_PAGE].colour);
        draw_text(x + 2, text_y, colour_table[tab.colour], tab.name);
        const char hot[2] = {tab.hot_letter, 0};
        // Drawn over the first character of the name, so the hot letter must be the letter the
        // name begins with.
        draw_text(x + 2, text_y, colour_table[tab.hot_colour], hot);
        for (int c = tab.column; c < tab.column + tab.width && c < HIT_MAP_COLS; ++c)
            hit_map[menu_row][c] = ZONE_FIRST_TAB + i;
    }
    select_font(normal_font_no);
    // The chart's F2..F7 positions on the bottom bar answer as those keys.
    if (page < 0 || page == PAGE_CHART)
        for (int i = 0; i < 6; ++i)
            zones[ZONE_FIRST_BOTTOM + 1 + i].key = KEY_CODE_F2 + i;
    return 0;
}

int draw_main_frame()
{
    draw_title_bar();
    select_font(normal_font_no);
    draw_menu_bar(-1);
    // Slot i starts at pixel 2 * i. Only the mask slot goes through shown_colour; the others are
    // drawn as the table holds them.
    for (int i = 0; i < COLOUR_SLOT_COUNT; ++i)
        fill_box(2 * i, cell_h + 1, 2 * i + 2, cell_h + 3,
                 i == MASK_SLOT ? shown_colour(colour_table[i]) : colour_table[i]);
    return 0;
}

int show_splash_screen()
{
    int sw, sh;
    layout_size(&sw, &sh);
    // The texts hang on this one point: a 640 by 480 screen puts it at 213, 240.
    const int cx = sw / 3, cy = sh / 2;
    use_font(1);
    // Each shadow is drawn before its text, so that the text lies on top where they overlap.
    draw_shadow(cx + 14, cy + 3, shown_rgb(50, 50, 50), banner_line);
    draw_text(cx + 13, cy + 2, shown_rgb(250, 250, 0), banner_line);
    select_font(SPLASH_FONT);
    draw_shadow(cx + 24, cy + 33, shown_rgb(100, 100, 100), copyright_line);
    draw_text(cx + 23, cy + 32, shown_rgb(200, 30, 30), copyright_line);
    draw_text(cx + 14, cy + 65, shown_rgb(200, 0, 0), splash_line);
    draw_shadow(cx + 24, cy + 109, shown_rgb(50, 20, 40), press_key_text);
    draw_text(cx + 23, cy + 108, shown_rgb(0, 250, 250), press_key_text);
    select_font(normal_font_no);
    // Blocks until an event comes; which one it was is dropped.
    wait_event_with_pointer();
    return 0;
}
