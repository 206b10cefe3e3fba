// The help viewer: the help file read once at start-up, and the window
// that F1 opens over the chart or a settings page.
//
// A topic is a title, its lines and up to three links.  The viewer shows
// the topic of the current page and row (the chart: topic 1, or topic 2
// while the telescope view is on), follows a
// link on '1' to '3' (Enter is '1') or a click on its button, goes back
// the way it came on Esc, and closes on F1.  Without a help file F1 shows
// the list of the fifteen fonts.
#ifndef KORVELIN_SCREEN_HELP_H
#define KORVELIN_SCREEN_HELP_H

#include <vector>

#include "screen/help_file.h"

enum {
    HELP_CHART_TOPIC = 1,
    HELP_SCOPE_TOPIC = 2,    // the telescope view's, in the chart while it is on
    HELP_TITLE_FONT = 7,
    HELP_TITLE_SLOT = 10,
    HELP_BODY_SLOT = 9,
    HELP_FONT_LIST_SLOT = 2,
    HELP_TITLE_STEP = 16,    // pixels from the title to the first line
    HELP_LINE_STEP = 12,     // pixels from line to line
    HELP_TEXT_INSET = 4,
    HELP_WAY_DEPTH = 64      // topics remembered for the way back
};

extern HELP_TOPIC help_topics[HELP_TOPIC_CAPACITY];
extern int16_t help_context[HELP_TOPIC_CAPACITY];
extern int help_topic_count;     // N of the file read; 0 before
extern int help_loaded;          // 1 once a whole file was read
extern int help_x, help_y;       // where the viewer writes next
extern char help_line_buf[HELP_LINE_SIZE];
extern int help_link_fill;       // empty link positions given a button

// Called with each topic and its back link as the viewer shows it;
// nullptr (the default) for none.  Tests follow the viewer's way with it.
typedef void (*HELP_SHOW_OBSERVER)(int topic, int back);
extern HELP_SHOW_OBSERVER help_show_observer;

// The title block and the body block (restored) of the file read, each
// with HELP_BLOCK_SPARE zero bytes after it; empty before.
extern std::vector<char> help_titles;
extern std::vector<char> help_body;

// Reads korvelin.hlp from the data directory.  0 on success; otherwise
// the error box "Help File Error" (missing, unreadable or damaged file)
// or "Help Memory Error" was shown, and its closing key is returned.
// With debug_mode set, a successful read shows "Help file: %d loaded %d"
// (body size, then title size).
int load_help_file();

// The same from path (tests).
int load_help_file_from(const char *path);

// Forgets the help file (tests).
void unload_help_file();

// F1: the help window (panel 2) for current_page and settings_row, then
// the normal font and the screen under the window back.  Returns 0.
int show_help();

// The viewer loop in the open help window, starting at the topic of page
// 0..8 and row 0..19; on any other page (the chart, PAGE_CHART or
// PAGE_NONE) the chart's topic, or the telescope view's while the view is
// on (set_toggles[ST_TELESCOPE_VIEW]).  Returns 0.
int run_help_viewer(int page, int row);

// Draws topic with its back link (the window opened afresh, the title,
// the lines and the link buttons).  Returns 1.
int show_help_topic(int topic, int back);

// The topic's title in font 7 at (help_x + 4, help_y + 4), then help_y
// moves 16 down; the font current before comes back.  Returns 1.
int draw_help_title(int topic);

// The topic's lines in the current font from (help_x + 4, help_y + 4),
// 12 pixels apart.  Returns 1.
int draw_help_body(int topic);

// Link button of position 0..2: "%d %s" with the linked topic's title, or
// for an empty position "ESC  Back", "F1   Exit" or nothing (key Space).
// Returns 0.
int draw_help_link_button(int linked, int position);

#endif
