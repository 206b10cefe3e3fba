// The help file reader on damaged and hostile files, the viewer driven by
// scripted keys and clicks, and what it draws.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "input_test_setup.h"
#include "platform/devices.h"
#include "screen/fonts.h"
#include "screen/help.h"
#include "screen/help_file.h"
#include "screen/input.h"
#include "screen/skin/skin.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"
#include "screen_font_fixtures.h"

namespace {

// Topics of the fixture file: 0 the default lines, 1 the chart, P -> Q,
// Q -> R and back to P, R without links, ROW without lines of its own,
// FULL with three links.
enum { T_HELP, T_CHART, T_P, T_Q, T_R, T_ROW, T_FULL, T_COUNT };

std::vector<HELP_SOURCE_TOPIC> fixture_topics()
{
    std::vector<HELP_SOURCE_TOPIC> t(T_COUNT);
    t[T_HELP].title = "HELP";
    t[T_HELP].lines = {"topic zero, line one", "topic zero, line two"};
    t[T_CHART] = {"CHART", {"the chart"}, {T_P, 0, 0}};
    t[T_P] = {"P", {"first", "second", "third"}, {T_Q, 0, 0}};
    t[T_Q] = {"Q", {"q"}, {T_R, T_P, 0}};
    t[T_R] = {"R", {"r"}, {0, 0, 0}};
    t[T_ROW] = {"ROW", {}, {0, T_P, 0}};
    t[T_FULL] = {"FULL", {"f"}, {T_P, T_Q, T_R}};
    return t;
}

// FILE row 0 opens P, PLANET row 2 ROW and row 5 FULL; all other rows
// none.
std::vector<int> fixture_context()
{
    std::vector<int> c(HELP_CONTEXT_USED, 0);
    c[0 * 20 + 0] = T_P;
    c[3 * 20 + 2] = T_ROW;
    c[3 * 20 + 5] = T_FULL;
    return c;
}

std::vector<unsigned char> fixture_image()
{
    return write_help_image(fixture_topics(), fixture_context());
}

// A short image for the damage cases: four topics, four context entries.
std::vector<unsigned char> small_image()
{
    std::vector<HELP_SOURCE_TOPIC> t = fixture_topics();
    t.resize(4);
    t[T_Q].links[0] = 0;
    return write_help_image(t, {0, T_P, T_Q, 0});
}

void set16(std::vector<unsigned char> &b, size_t at, int v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

void set32(std::vector<unsigned char> &b, size_t at, long long v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

const int SMALL_N = 4;
const size_t CONTEXT_AT = 12;
const size_t RECORDS_AT = 12 + 2 * SMALL_N;
const size_t TITLES_AT = 12 + 18 * SMALL_N;
size_t record_at(int topic) { return RECORDS_AT + 16 * topic; }

int title_size(const std::vector<unsigned char> &b) { return b[4] | b[5] << 8; }
int body_size(const std::vector<unsigned char> &b) { return b[8] | b[9] << 8; }

struct DAMAGE_CASE {
    const char *what;
    void (*damage)(std::vector<unsigned char> &b);
};

const DAMAGE_CASE damage_cases[] = {
    {"more topics than the table", [](auto &b) { set32(b, 0, 221); }},
    {"no topics", [](auto &b) { set32(b, 0, 0); }},
    {"negative topic count", [](auto &b) { set32(b, 0, -1); }},
    {"huge topic count", [](auto &b) { set32(b, 0, 0x7fffffff); }},
    {"negative title size", [](auto &b) { set32(b, 4, -1); }},
    {"negative body size", [](auto &b) { set32(b, 8, -7); }},
    {"title size past the file", [](auto &b) { set32(b, 4, 0x7fffffff); }},
    {"body size past the file", [](auto &b) { set32(b, 8, 0x7fffffff); }},
    {"blocks one byte longer than the file", [](auto &b) { set32(b, 8, body_size(b) + 1); }},
    {"context entry past the topics", [](auto &b) { set16(b, CONTEXT_AT + 2, SMALL_N); }},
    {"negative context entry", [](auto &b) { set16(b, CONTEXT_AT + 4, -1); }},
    {"title offset at the block's end", [](auto &b) { set16(b, record_at(1), title_size(b)); }},
    {"negative title offset", [](auto &b) { set16(b, record_at(2), -2); }},
    {"title offset far past the block", [](auto &b) { set16(b, record_at(2), 32767); }},
    {"negative line count", [](auto &b) { set16(b, record_at(1) + 2, -1); }},
    {"more lines than the block", [](auto &b) { set16(b, record_at(3) + 2, 40); }},
    {"topic 0 with more lines than the block", [](auto &b) { set16(b, record_at(0) + 2, 9); }},
    {"body offset at the block's end", [](auto &b) { set32(b, record_at(2) + 4, body_size(b)); }},
    {"negative body offset", [](auto &b) { set32(b, record_at(2) + 4, -5); }},
    {"body offset far past the block", [](auto &b) { set32(b, record_at(1) + 4, 0x7fffffff); }},
    {"link past the topics", [](auto &b) { set16(b, record_at(2) + 8, SMALL_N); }},
    {"negative link", [](auto &b) { set16(b, record_at(3) + 12, -3); }},
    {"body without a final zero byte", [](auto &b) { b.back() = 'x'; }},
    {"titles without a final zero byte",
     [](auto &b) { b[TITLES_AT + title_size(b) - 1] = 'x'; }},
};

TEST(HelpFileReader, RefusesEveryDamageAndLeavesTheImageAlone)
{
    const std::vector<unsigned char> good = small_image();
    HELP_IMAGE image;
    ASSERT_EQ(read_help_image(good.data(), static_cast<long>(good.size()), &image), HELP_IMAGE_OK);
    ASSERT_EQ(image.topic_count, SMALL_N);
    for (const DAMAGE_CASE &c : damage_cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bad = good;
        c.damage(bad);
        image.topic_count = 99;
        // An exact-size copy, so that the sanitizer sees any read past it.
        std::vector<unsigned char> exact(bad);
        EXPECT_EQ(read_help_image(exact.data(), static_cast<long>(exact.size()), &image),
                  HELP_IMAGE_DAMAGED);
        EXPECT_EQ(image.topic_count, 99);
    }
}

TEST(HelpFileReader, RefusesEveryTruncation)
{
    const std::vector<unsigned char> good = small_image();
    HELP_IMAGE image;
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<long>(n));
        EXPECT_EQ(read_help_image(cut.data(), static_cast<long>(n), &image), HELP_IMAGE_DAMAGED)
            << n << " of " << good.size() << " bytes";
    }
}

TEST(HelpFileReader, RefusesTitlesAndLinesTheLineBufferCannotHold)
{
    for (int which = 0; which < 2; ++which) {
        std::vector<HELP_SOURCE_TOPIC> t = fixture_topics();
        (which ? t[T_Q].lines[0] : t[T_Q].title) = std::string(80, 'x');
        const std::vector<unsigned char> b = write_help_image(t, fixture_context());
        HELP_IMAGE image;
        EXPECT_EQ(read_help_image(b.data(), static_cast<long>(b.size()), &image),
                  HELP_IMAGE_DAMAGED)
            << which;
        (which ? t[T_Q].lines[0] : t[T_Q].title) = std::string(79, 'x');
        const std::vector<unsigned char> fits = write_help_image(t, fixture_context());
        EXPECT_EQ(read_help_image(fits.data(), static_cast<long>(fits.size()), &image),
                  HELP_IMAGE_OK)
            << which;
    }
}

TEST(HelpFileReader, ReadsWhatTheWriterWrote)
{
    std::vector<unsigned char> b = fixture_image();
    set16(b, 12 + 2 * HELP_CONTEXT_USED + 16 * T_Q + 14, 1234);  // a back link in the file
    HELP_IMAGE image;
    ASSERT_EQ(read_help_image(b.data(), static_cast<long>(b.size()), &image), HELP_IMAGE_OK);
    EXPECT_EQ(image.topic_count, HELP_CONTEXT_USED);  // topics up to the context's size
    EXPECT_EQ(image.context[3 * 20 + 2], T_ROW);
    EXPECT_EQ(image.context[HELP_CONTEXT_USED], 0);
    const HELP_TOPIC &q = image.topics[T_Q];
    EXPECT_STREQ(image.titles.data() + q.title_offset, "Q");
    EXPECT_EQ(q.links[0], T_R);
    EXPECT_EQ(q.links[1], T_P);
    EXPECT_EQ(q.back_link, 0);
    const HELP_TOPIC &p = image.topics[T_P];
    EXPECT_EQ(p.line_count, 3);
    EXPECT_STREQ(image.body.data() + p.body_offset, "first");
    EXPECT_STREQ(image.body.data() + p.body_offset + 6, "second");
    EXPECT_EQ(image.topics[T_ROW].line_count, 0);
    // The body is not stored as plain text; the titles are.
    const std::string file(b.begin(), b.end());
    EXPECT_EQ(file.find("second"), std::string::npos);
    EXPECT_NE(file.find("CHART"), std::string::npos);
}

// --- The loader and the viewer -----------------------------------------

std::vector<std::pair<int, int>> shown;  // (topic, back) as the viewer showed them
void record_shown(int topic, int back) { shown.emplace_back(topic, back); }

const char *every_row_labelled(int, int, int which) { return which == 0 ? "ROW LABEL" : "help"; }

struct HelpViewer : InputTest {
    std::string path;
    void SetUp() override
    {
        InputTest::SetUp();
        ASSERT_GT(load_fonts((std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat").c_str()), 0);
        select_font(normal_font_no);
        path = scratch_path("korvelin.hlp");
        write_file(fixture_image());
        ASSERT_EQ(load_help_file_from(path.c_str()), 0);
        shown.clear();
        help_show_observer = record_shown;
    }
    void TearDown() override
    {
        help_show_observer = nullptr;
        settings_row_text = settings_field_text;  // the program's own rows again
        unload_help_file();
        unload_fonts();
        std::remove(path.c_str());
        InputTest::TearDown();
    }
    void write_file(const std::vector<unsigned char> &b)
    {
        static const unsigned char none[1] = {0};
        write_bytes(path, b.empty() ? none : b.data(), b.size());
    }
    // Every pixel below the title row, where the input wait draws its clock.
    std::vector<int> pixels_below_clock() const
    {
        const std::vector<int> all = pixels();
        return std::vector<int>(all.begin() + 16 * target->w, all.end());
    }
    std::vector<int> topics_shown() const
    {
        std::vector<int> t;
        for (const auto &s : shown)
            t.push_back(s.first);
        return t;
    }
};

struct WAY_CASE {
    int page, row;
    const char *input;
    std::vector<int> topics;  // in the order shown
};

// The button cells of row 22: positions 0, 1, 2 at columns 12, 26, 40.
TEST_F(HelpViewer, FollowsLinksAndGoesBackTheWayItCame)
{
    const WAY_CASE cases[] = {
        {9, 0, "key F1", {T_CHART}},
        {-1, 0, "key F1", {T_CHART}},
        {3, 2, "key F1", {T_ROW}},
        {3, 3, "", {}},  // a row without help opens and closes at once
        {0, 0, "key 1 1 Esc Esc Esc", {T_P, T_Q, T_R, T_Q, T_P}},
        {0, 0, "key Enter Enter Enter", {T_P, T_Q, T_R}},  // R has no first link
        {0, 0, "key 3", {T_P}},                             // an empty link closes
        {0, 0, "key x F5 Up F1", {T_P, T_P, T_P, T_P}},     // other keys redraw
        // P -> Q -> P, then back the way it came: Q, P, closed.
        {0, 0, "key 1 2 Esc Esc Esc", {T_P, T_Q, T_P, T_Q, T_P}},
        {0, 0, "click-cell 14 22\nkey F1", {T_P, T_Q}},         // "1 Q"
        {0, 0, "click-cell 28 22", {T_P}},                      // "ESC  Back" on P
        {0, 0, "key 1\nclick-cell 42 22\nclick-cell 42 22", {T_P, T_Q, T_P}},
        {0, 0, "key 1\nrclick 100 100\nkey F1", {T_P, T_Q, T_P}},
        {0, 0, "click-cell 30 10\nkey F1", {T_P}},              // no button there
    };
    for (const WAY_CASE &c : cases) {
        SCOPED_TRACE(c.input);
        shown.clear();
        script(c.input);
        run_help_viewer(c.page, c.row);
        EXPECT_EQ(topics_shown(), c.topics);
    }
}

// While the telescope view is on, F1 in the chart (its page, or none
// after the settings pages were left) opens the view's topic (topic 2: P
// of the fixture); the pages keep their rows' topics.
TEST_F(HelpViewer, TelescopeViewOpensItsOwnTopic)
{
    static_assert((int)HELP_SCOPE_TOPIC == (int)T_P, "the fixture's topic 2");
    set_toggles[ST_TELESCOPE_VIEW] = 1;
    const WAY_CASE cases[] = {
        {PAGE_CHART, 0, "key F1", {HELP_SCOPE_TOPIC}},
        {PAGE_CHART, 0, "key 1 Esc Esc", {HELP_SCOPE_TOPIC, T_Q, HELP_SCOPE_TOPIC}},
        {PAGE_NONE, 0, "key F1", {HELP_SCOPE_TOPIC}},
        {3, 2, "key F1", {T_ROW}},
        {0, 0, "key F1", {T_P}},
    };
    for (const WAY_CASE &c : cases) {
        SCOPED_TRACE(c.input);
        shown.clear();
        script(c.input);
        run_help_viewer(c.page, c.row);
        EXPECT_EQ(topics_shown(), c.topics);
    }
    set_toggles[ST_TELESCOPE_VIEW] = 0;
    for (int page : {PAGE_CHART, PAGE_NONE}) {
        shown.clear();
        script("key F1");
        run_help_viewer(page, 0);
        EXPECT_EQ(topics_shown(), std::vector<int>{T_CHART}) << page;
    }
}

// The way back holds the last 64 topics: after 70 links, 64 Esc go back
// and the 65th closes.
TEST_F(HelpViewer, TheWayBackKeepsTheLatestTopics)
{
    std::string keys = "key";
    for (int i = 0; i < 35; ++i)
        keys += " 1 2";  // P -> Q -> P
    for (int i = 0; i < HELP_WAY_DEPTH + 1; ++i)
        keys += " Esc";
    script(keys);
    run_help_viewer(0, 0);
    ASSERT_EQ(shown.size(), 1u + 70 + HELP_WAY_DEPTH);
    // 64 steps back from the 70th topic: the 6th, P, with no way further.
    EXPECT_EQ(shown.back().first, T_P);
    EXPECT_EQ(shown.back().second, 0);
}

TEST_F(HelpViewer, EachTopicShownRecordsWhereItWasReachedFrom)
{
    script("key 1 1 Esc F1");
    run_help_viewer(0, 0);
    const std::vector<std::pair<int, int>> want = {
        {T_P, 0}, {T_Q, T_P}, {T_R, T_Q}, {T_Q, T_P}};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(help_topics[T_R].back_link, T_Q);
}

TEST_F(HelpViewer, ShowHelpUsesThePageAndRowAndRestoresTheScreen)
{
    current_page = 3;
    settings_row = 2;
    register_page_zones(3);
    const std::vector<int> before = pixels_below_clock();
    const std::vector<int> map_before(&hit_map[0][0], &hit_map[0][0] + HIT_MAP_ROWS * HIT_MAP_COLS);
    script("key F1");
    show_help();
    EXPECT_EQ(topics_shown(), std::vector<int>{T_ROW});
    EXPECT_EQ(pixels_below_clock(), before);
    EXPECT_TRUE(std::equal(map_before.begin(), map_before.end(), &hit_map[0][0]));
    EXPECT_EQ(current_font_no, normal_font_no);
}

// Over a page whose rows lie under the window, a click inside the
// window reaches nothing but the window's own buttons.
TEST_F(HelpViewer, ClicksInsideTheWindowNeverReachThePageBeneath)
{
    settings_row_text = every_row_labelled;
    current_page = 0;
    settings_row = 0;
    register_page_zones(0);
    ASSERT_EQ(hit_map[10][11], 6);  // row 6's label lies under the window
    script("click-cell 11 10\nclick-cell 12 20\nkey F1");
    show_help();
    EXPECT_EQ(settings_row, 0);
    EXPECT_EQ(topics_shown(), std::vector<int>{T_P});  // neither click gave a key
    // While a topic is shown, the window's cells hold its buttons alone.
    script("key F1");
    push_panel(PANEL_HELP);
    show_help_topic(T_FULL, 0);
    const PANEL &p = panels[PANEL_HELP];
    for (int r = p.row; r < p.row + p.rows; ++r)
        for (int c = p.col; c < p.col + p.cols; ++c) {
            const int z = hit_map[r][c];
            EXPECT_TRUE(z == -1 || (z >= ZONE_FIRST_HELP_LINK && z < ZONE_FIRST_HELP_LINK + 3))
                << c << "," << r << ": " << z;
        }
    EXPECT_EQ(hit_map[10][5], 6);  // the row's cells outside the window stay
    pop_panel(PANEL_HELP);
}

// A telescope skin button under the window (its key '3' would follow the
// third link) answers a click outside the window only.
TEST_F(HelpViewer, TelescopeButtonsBeneathTheWindowTakeNoClick)
{
    const SKIN_ELEMENT face = skin_elements[SKIN_TELESCOPE_SKIN];
    const int element = ZONE_FIRST_VIEW + 12 - SKIN_ZONE_OFFSET;  // zone 68, key '3'
    const SKIN_ELEMENT button = skin_elements[element];
    ASSERT_EQ(zones[element + SKIN_ZONE_OFFSET].key, '3');
    skin_screen_x = skin_screen_y = 0;
    skin_elements[SKIN_TELESCOPE_SKIN].w = 640;
    skin_elements[SKIN_TELESCOPE_SKIN].h = 480;
    SKIN_ELEMENT &b = skin_elements[element];
    b.state = 0;
    b.hit_x = b.hit_y = 0;
    b.hit_w = 640;
    b.hit_h = 480;
    // The help window over the chart with the telescope view on.
    current_page = PAGE_CHART;
    set_toggles[ST_TELESCOPE_VIEW] = 1;
    script("click 300 200\nkey F1");  // inside the window
    push_panel(PANEL_HELP);
    run_help_viewer(3, 5);
    EXPECT_EQ(topics_shown(), std::vector<int>{T_FULL});
    shown.clear();
    script("click 300 420\nkey F1");  // below it
    run_help_viewer(3, 5);
    EXPECT_EQ(topics_shown(), (std::vector<int>{T_FULL, T_R}));
    pop_panel(PANEL_HELP);
    set_toggles[ST_TELESCOPE_VIEW] = 0;
    current_page = PAGE_NONE;
    skin_elements[SKIN_TELESCOPE_SKIN] = face;
    skin_elements[element] = button;
}

TEST_F(HelpViewer, LinkButtonsFillEmptyPositionsWithBackAndExit)
{
    struct BUTTON_CASE {
        int topic;
        int keys[3];
        bool drawn[3];
    };
    const BUTTON_CASE cases[] = {
        {T_FULL, {'1', '2', '3'}, {true, true, true}},
        {T_P, {'1', KEY_CODE_ESC, KEY_CODE_F1}, {true, true, true}},
        {T_ROW, {KEY_CODE_ESC, '2', KEY_CODE_F1}, {true, true, true}},
        {T_R, {KEY_CODE_ESC, KEY_CODE_F1, ' '}, {true, true, false}},
    };
    push_panel(PANEL_HELP);
    for (const BUTTON_CASE &c : cases) {
        SCOPED_TRACE(c.topic);
        show_help_topic(c.topic, 0);
        for (int i = 0; i < 3; ++i) {
            const ZONE &z = zones[ZONE_FIRST_HELP_LINK + i];
            EXPECT_EQ(z.key, c.keys[i]) << i;
            EXPECT_EQ(z.col, 12 + 14 * i);
            EXPECT_EQ(z.row, 22);
            EXPECT_EQ(hit_map[22][z.col + 1] == ZONE_FIRST_HELP_LINK + i, c.drawn[i]) << i;
        }
    }
    pop_panel(PANEL_HELP);
}

// Which pixels of the window above the buttons have the colour of slot,
// as a text in it is written on the window's fill (legible_ink).
std::vector<char> slot_mask(BITMAP *bmp, int slot)
{
    const PANEL &p = panels[PANEL_HELP];
    const int ink = legible_ink(bitmap_color_depth(bmp), colour_table[slot], p.colour);
    std::vector<char> mask;
    for (int y = p.y; y < zones[ZONE_FIRST_HELP_LINK].row * cell_h; ++y)
        for (int x = p.x; x < p.x + p.w; ++x)
            mask.push_back(getpixel(bmp, x, y) == ink);
    return mask;
}

// The title in font 7 at the window's corner + 4 in slot 10; line k in
// the normal font 16 + 4 + 12 k below the corner in slot 9 (each in the
// colour it is written in on the window's fill).
TEST_F(HelpViewer, TitleFontAndLineSpacing)
{
    for (int w : {640, 1280}) {
        SCOPED_TRACE(w);
        BITMAP *big = create_bitmap(w, w == 640 ? 480 : 1024);
        clear_to_color(big, 0);
        draw_target = big;
        set_cell_size(w);
        init_panels();
        reset_zones();
        push_panel(PANEL_HELP);
        show_help_topic(T_P, 0);
        BITMAP *want = create_bitmap(big->w, big->h);
        clear_to_color(want, 0);
        const PANEL &p = panels[PANEL_HELP];
        textout_ex(want, numbered_font(HELP_TITLE_FONT), "P", p.x + 4, p.y + 4,
                   legible_ink(bitmap_color_depth(want), colour_table[SLOT_HIGHLIGHT], p.colour),
                   -1);
        const char *lines[] = {"first", "second", "third"};
        for (int k = 0; k < 3; ++k)
            textout_ex(want, numbered_font(NORMAL_FONT), lines[k], p.x + 4, p.y + 20 + 12 * k,
                       colour_table[SLOT_HELP_TEXT], -1);
        EXPECT_EQ(slot_mask(big, SLOT_HIGHLIGHT), slot_mask(want, SLOT_HIGHLIGHT));
        EXPECT_EQ(slot_mask(big, SLOT_HELP_TEXT), slot_mask(want, SLOT_HELP_TEXT));
        // A topic without lines of its own shows topic 0's.
        clear_to_color(want, 0);
        textout_ex(want, numbered_font(NORMAL_FONT), "topic zero, line one", p.x + 4, p.y + 20,
                   colour_table[SLOT_HELP_TEXT], -1);
        textout_ex(want, numbered_font(NORMAL_FONT), "topic zero, line two", p.x + 4, p.y + 32,
                   colour_table[SLOT_HELP_TEXT], -1);
        show_help_topic(T_ROW, 0);
        EXPECT_EQ(slot_mask(big, SLOT_HELP_TEXT), slot_mask(want, SLOT_HELP_TEXT));
        pop_panel(PANEL_HELP);
        destroy_bitmap(want);
        draw_target = target;
        destroy_bitmap(big);
    }
    set_cell_size(640);
    init_panels();
}

// A file that cannot be read brings "Help File Error"; F1 then shows the
// font list, which stays inside the window and closes on any key.
TEST_F(HelpViewer, DamagedMissingOrNonRegularFilesFallBackToTheFontList)
{
    std::vector<unsigned char> over = fixture_image();
    set32(over, 0, 221);
    std::vector<unsigned char> cut = fixture_image();
    cut.resize(cut.size() / 2);
    const std::string dir = scratch_path("help_dir");
    mkdir(dir.c_str(), 0700);
    struct BAD_FILE_CASE {
        const char *what;
        std::string file;
        const std::vector<unsigned char> *bytes;  // written to file first
    };
    const BAD_FILE_CASE cases[] = {
        {"missing", scratch_path("no_such.hlp"), nullptr},
        {"directory", dir, nullptr},
        {"too many topics", path, &over},
        {"truncated", path, &cut},
        {"empty", path, nullptr},
    };
    for (const BAD_FILE_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file == path)
            write_file(c.bytes ? *c.bytes : std::vector<unsigned char>());
        script("key Enter");
        EXPECT_EQ(load_help_file_from(c.file.c_str()), KEY_CODE_ENTER);  // the error box's key
        EXPECT_EQ(help_loaded, 0);
        EXPECT_EQ(help_topic_count, 0);

        shown.clear();
        clear_to_color(target, 0);
        const std::vector<int> before = pixels();
        // A fixed clock, already drawn: no clock is drawn during the wait.
        script("clock 1000000\nkey Esc");
        device_key_waiting();   // the clock takes effect
        clock_last_time = 1000000;
        push_panel(PANEL_HELP);
        run_help_viewer(9, 0);
        EXPECT_TRUE(shown.empty());
        // Fifteen lines in the fonts' own heights; the tall ones would run
        // out of the window at 640x480 and are cut at its edge.
        const PANEL &p = panels[PANEL_HELP];
        int red = 0, outside = 0;
        const std::vector<int> after = pixels();
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) {
                const bool inside = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                const size_t i = static_cast<size_t>(y * target->w + x);
                if (inside)
                    red += after[i] == colour_table[SLOT_HOT_LETTER];
                else
                    outside += after[i] != before[i];
            }
        EXPECT_GT(red, 500);
        EXPECT_EQ(outside, 0);
        pop_panel(PANEL_HELP);
        EXPECT_EQ(pixels(), before);
    }
    rmdir(dir.c_str());
}

// Random byte changes: each file is refused with the error box or read,
// and every topic of one that is read draws without a read outside it
// (the sanitizer build watches).
TEST_F(HelpViewer, RandomlyChangedFilesAreRefusedOrDrawnSafely)
{
    const std::vector<unsigned char> good = small_image();
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    int read = 0;
    push_panel(PANEL_HELP);
    for (int round = 0; round < 400; ++round) {
        std::vector<unsigned char> b = good;
        for (int k = 1 + next() % 3; k > 0; --k)
            b[next() % b.size()] = static_cast<unsigned char>(next());
        write_file(b);
        script("key Enter");
        const int result = load_help_file_from(path.c_str());
        if (result != 0) {
            EXPECT_EQ(result, KEY_CODE_ENTER);
            EXPECT_EQ(help_loaded, 0);
            continue;
        }
        ++read;
        stop_device_script();
        for (int t = 0; t < help_topic_count; ++t)
            show_help_topic(t, 0);
    }
    pop_panel(PANEL_HELP);
    EXPECT_GT(read, 0);  // some changes leave a sound file
}

TEST_F(HelpViewer, DebugModeShowsTheSizesOnce)
{
    debug_mode = 1;
    script("key Enter\nkey x");
    EXPECT_EQ(load_help_file_from(path.c_str()), 0);  // the box took Enter
    EXPECT_EQ(help_loaded, 1);
    EXPECT_EQ(wait_event(), 'x');
    debug_mode = 0;
}

}  // namespace
