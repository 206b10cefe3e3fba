// The help viewer and the help file it reads at start-up.
#include "screen/help.h"

#include <allegro.h>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "platform/regular_file.h"
#include "screen/colours.h"
#include "screen/dialog.h"
#include "screen/input.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"

// Loads the help file into shared tables and shows its topics in the help panel. A load first
// empties the tables and fills them only from an image that read_help_image accepted, so a failed
// load leaves no help at all. show_help opens the viewer, which picks a topic from help_context by
// page and settings row and then follows links until the way back is used up or F1 is pressed.
// Drawing a topic passes its position along in help_x and help_y, so the title has to be drawn
// before the body.
HELP_TOPIC help_topics[HELP_TOPIC_CAPACITY];
int16_t help_context[HELP_TOPIC_CAPACITY];
int help_topic_count = 0;
int help_loaded = 0;
int help_x = 0, help_y = 0;
char help_line_buf[HELP_LINE_SIZE];
int help_link_fill = 0;
HELP_SHOW_OBSERVER help_show_observer = nullptr;
std::vector<char> help_titles;
std::vector<char> help_body;

namespace {

const char HELP_FILE_NAME[] = "korvelin.hlp";

// The sizes T and B of the two blocks read.
int title_block_size = 0;
// block_text takes its limits from these, so they must change together with help_titles and
// help_body.
int body_block_size = 0;

// Only the start offset is tested; the end of the text depends on a NUL inside the block. An
// offset outside the block, or any offset while nothing is loaded, gives an empty text.
const char *block_text(const std::vector<char> &block, int size, int offset)
{
    static const char empty[1] = {0};
    if (offset < 0 || offset >= size)
        return empty;
    return block.data() + offset;
}

// Topic 0 means no topic, which is how the viewer's loop ends; its entry still serves as the
// default body in draw_help_body.
bool known_topic(int topic) { return topic > 0 && topic < help_topic_count; }

// Reads the whole file into bytes; false when it is missing, not a
// regular file, unreadable or larger than any help file.
bool read_whole_file(const char *path, std::vector<unsigned char> *bytes)
{
    FILE *f = open_regular_file(path, "rb");
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size <= HELP_FILE_MAX_SIZE && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->assign(static_cast<size_t>(size), 0);
        // An empty file counts as read, with no bytes; judging the content is left to
        // read_help_image.
        ok = size == 0 ||
             std::fread(bytes->data(), 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    }
    std::fclose(f);
    return ok;
}

// Everything the viewer draws stays inside the window, so closing it
// leaves nothing behind on the page.
struct HELP_CLIP {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    BITMAP *target;
    HELP_CLIP() : target(draw_target)
    {
        if (!target)
            return;
        get_clip_rect(target, &x1, &y1, &x2, &y2);
        const PANEL &p = panels[PANEL_HELP];
        // The clip rectangle includes its last column and row, hence the - 1: a panel at x 100
        // that is 200 wide clips to 100..299.
        set_clip_rect(target, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1);
    }
    // Restores the bitmap remembered at construction, so a change of draw_target in between does
    // not matter.
    ~HELP_CLIP()
    {
        if (target)
            set_clip_rect(target, x1, y1, x2, y2);
    }
};

// Without a help file: every font's number and height, in that font.
void show_font_list()
{
    {
        // The inner block ends the clip before the wait below, where the pointer is drawn and may
        // lie outside the panel.
        HELP_CLIP clip;
        const PANEL &p = panels[PANEL_HELP];
        int y = p.y + 8;
        for (int i = 0; i < FONT_NUMBER_COUNT; ++i) {
            select_font(i);
            const int height = font ? text_height(font) : 0;
            y += height;
            char text[48];
            std::snprintf(text, sizeof text, "%2d: %2d Missing Help File", i, height);
            draw_text(p.x + 9, y, colour_table[HELP_FONT_LIST_SLOT], text);
        }
    }
    select_font(normal_font_no);
    // A result of 0 is no input that closes the list, so the wait is repeated.
    while (wait_event_with_pointer() == 0) {
    }
}

}  // namespace

void unload_help_file()
{
    std::memset(help_topics, 0, sizeof help_topics);
    std::memset(help_context, 0, sizeof help_context);
    help_topic_count = 0;
    help_loaded = 0;
    help_titles.clear();
    help_body.clear();
    title_block_size = body_block_size = 0;
}

int load_help_file_from(const char *path)
{
    // Done before reading, so every error return below leaves help_loaded at 0 and the viewer
    // falls back to the font list.
    unload_help_file();
    std::vector<unsigned char> bytes;
    if (!read_whole_file(path, &bytes))
        return show_error("Help File Error");
    HELP_IMAGE *image = new (std::nothrow) HELP_IMAGE;
    if (!image)
        return show_error("Text Memory Error");
    const int result = read_help_image(bytes.data(), static_cast<long>(bytes.size()), image);
    if (result != HELP_IMAGE_OK) {
        delete image;
        return show_error(result == HELP_IMAGE_NO_MEMORY ? "Help Memory Error"
                                                           : "Help File Error");
    }
    std::memcpy(help_topics, image->topics, sizeof help_topics);
    std::memcpy(help_context, image->context, sizeof help_context);
    help_topic_count = image->topic_count;
    // Swapping hands the text over without a copy; the emptied vectors go away with the image.
    help_titles.swap(image->titles);
    help_body.swap(image->body);
    title_block_size = image->title_size;
    body_block_size = image->body_size;
    delete image;
    help_loaded = 1;
    if (debug_mode) {
        char text[64];
        std::snprintf(text, sizeof text, "Help file: %d loaded %d", body_block_size,
                      title_block_size);
        show_error(text);
    }
    return 0;
}

int load_help_file()
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, HELP_FILE_NAME);
    return load_help_file_from(path);
}

int show_help()
{
    push_panel(PANEL_HELP);
    run_help_viewer(current_page, settings_row);
    select_font(normal_font_no);
    pop_panel(PANEL_HELP);
    return 0;
}

int run_help_viewer(int page, int row)
{
    // Outside the settings pages F1 comes from the chart.
    int topic = set_toggles[ST_TELESCOPE_VIEW] ? HELP_SCOPE_TOPIC : HELP_CHART_TOPIC;
    if (page >= 0 && page < HELP_CONTEXT_PAGES)
        topic = row >= 0 && row < HELP_CONTEXT_ROWS ? help_context[page * HELP_CONTEXT_ROWS + row]
                                                    : 0;
    if (!help_loaded) {
        show_font_list();
        return 0;
    }
    // The topics that led to the one shown, latest last: Esc goes back
    // along them however often a link led to a topic already seen.
    int way[HELP_WAY_DEPTH];
    int depth = 0;
    while (known_topic(topic)) {
        show_help_topic(topic, depth > 0 ? way[depth - 1] : 0);
        select_font(normal_font_no);
        int k = wait_event_with_pointer();
        if (k == KEY_CODE_ENTER)
            k = '1';
        if (k == KEY_CODE_ESC) {
            topic = depth > 0 ? way[--depth] : 0;
        } else if (k >= '1' && k < '1' + HELP_LINK_COUNT) {
            const int next = help_topics[topic].links[k - '1'];
            if (depth == HELP_WAY_DEPTH) {
                std::memmove(way, way + 1, sizeof way - sizeof way[0]);
                --depth;
            }
            way[depth++] = topic;
            topic = next;
        } else if (k == KEY_CODE_F1) {
            break;
        }
    }
    return 0;
}

// Returns 1 whether or not the topic was drawn. The back link is stored for others to read;
// run_help_viewer itself goes back by its own way array.
int show_help_topic(int topic, int back)
{
    if (!known_topic(topic))
        return 1;
    help_topics[topic].back_link = static_cast<int16_t>(back);
    if (help_show_observer)
        help_show_observer(topic, back);
    open_panel(PANEL_HELP);
    // Set again for each topic, because draw_help_title moves help_y down.
    help_x = origin_x;
    help_y = origin_y;
    {
        HELP_CLIP clip;
        draw_help_title(topic);
        select_font(normal_font_no);
        draw_help_body(topic);
    }
    // Must run upwards from 0: the call for position 0 restarts the count that hands out the Back
    // and Exit buttons.
    for (int i = 0; i < HELP_LINK_COUNT; ++i)
        draw_help_link_button(help_topics[topic].links[i], i);
    return 1;
}

int draw_help_title(int topic)
{
    if (topic < 0 || topic >= help_topic_count)
        return 1;
    const int before = current_font_no;
    select_font(HELP_TITLE_FONT);
    std::snprintf(help_line_buf, sizeof help_line_buf, "%s",
                  block_text(help_titles, title_block_size, help_topics[topic].title_offset));
    draw_text(help_x + HELP_TEXT_INSET, help_y + HELP_TEXT_INSET, colour_table[HELP_TITLE_SLOT],
              help_line_buf);
    // Moves the start of the body below the title; draw_help_body adds its line steps to this
    // help_y.
    help_y += HELP_TITLE_STEP;
    select_font(before);
    return 1;
}

int draw_help_body(int topic)
{
    if (topic < 0 || topic >= help_topic_count)
        return 1;
    const HELP_TOPIC &t = help_topics[topic];
    // A topic without lines of its own shows the start of the body block instead, with the line
    // count of topic 0.
    const bool own_lines = t.line_count > 0;
    const int count = own_lines ? t.line_count : help_topics[0].line_count;
    int offset = own_lines ? t.body_offset : 0;
    // The offset test ends the loop at the end of the block even when the count promises more
    // lines.
    for (int k = 0; k < count && offset < body_block_size; ++k) {
        // The file was checked: every line ends inside the block and fits
        // the line buffer.
        const char *line = block_text(help_body, body_block_size, offset);
        std::snprintf(help_line_buf, sizeof help_line_buf, "%s", line);
        draw_text(help_x + HELP_TEXT_INSET, help_y + HELP_TEXT_INSET + HELP_LINE_STEP * k,
                  colour_table[HELP_BODY_SLOT], help_line_buf);
        // Steps over the text and its NUL: a line "abc" at offset 10 puts the next one at 14.
        offset += static_cast<int>(std::strlen(line)) + 1;
    }
    return 1;
}

// Positions without a known topic are used up in order: the first becomes Back, the second Exit,
// and later ones get no button. Links beginning 5, 0, 0 give topic 5's title on key 1, then Back,
// then Exit. If every position has a link, neither button appears, but the viewer still takes both
// keys.
int draw_help_link_button(int linked, int position)
{
    if (position < 0 || position >= HELP_LINK_COUNT)
        return 0;
    const int z = ZONE_FIRST_HELP_LINK + position;
    if (position == 0)
        help_link_fill = 0;
    zones[z].key = '1' + position;
    // The 8 extra bytes leave room for the number and blank before a title.
    char caption[HELP_LINE_SIZE + 8] = "";
    if (known_topic(linked)) {
        std::snprintf(caption, sizeof caption, "%d %s", position + 1,
                      block_text(help_titles, title_block_size, help_topics[linked].title_offset));
    } else if (help_link_fill == 0) {
        std::snprintf(caption, sizeof caption, "ESC  Back");
        zones[z].key = KEY_CODE_ESC;
        ++help_link_fill;
    } else if (help_link_fill == 1) {
        std::snprintf(caption, sizeof caption, "F1   Exit");
        zones[z].key = KEY_CODE_F1;
        ++help_link_fill;
    } else {
        // The viewer has no action for a blank, so a click on this zone only draws the same topic
        // again.
        zones[z].key = ' ';
    }
    if (*caption)
        draw_caption_button(z, 1, caption);
    return 0;
}
