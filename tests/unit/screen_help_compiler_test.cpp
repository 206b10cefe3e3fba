// The help compiler: what it refuses (with the line that causes it), what
// it writes, and the help texts we ship: built byte for byte into
// data/korvelin.hlp, and every text fitting the help window.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "convert/help_compiler.h"
#include "screen/fonts.h"
#include "screen/help.h"
#include "screen/panels.h"
#include "screen/zones.h"
#include "screen_font_fixtures.h"
#include "state/settings_fields.h"
#include "test_allegro.h"
#include "whole_file.h"

namespace {

// Topics are numbered in the order they appear: help 0, chart 1, row 2. The tests below count on
// those numbers. The chart links forward to a topic not yet defined, leaves its second link empty
// with "-", and links to itself last.
const char GOOD[] =
    "# a comment\n"
    "@topic help\n"
    "@title HELP\n"
    "How to use help.\n"
    "\n"
    "@topic chart\n"
    "@title SKY CHART\n"
    "@link row\n"
    "@link -\n"
    "@link chart\n"
    "The chart.\n"
    "\n"
    "  indented, after a blank line\n"
    "\n"
    "\n"
    "@topic row\n"
    "@title FILE NUMBER\n"
    "@context PLANET 0 1\n"
    "@context 2 19\n";

TEST(HelpCompiler, CompilesTopicsLinksContextAndLines)
{
    HELP_COMPILED c;
    ASSERT_EQ(compile_help_source(GOOD, &c), 0) << c.error_line << ": " << c.error;
    ASSERT_EQ(c.topics.size(), 3u);
    EXPECT_EQ(c.topics[1].title, "SKY CHART");
    // The blank line between two texts is kept, as are leading blanks, but the blank lines before
    // the next @topic are dropped.
    EXPECT_EQ(c.topics[1].lines,
              (std::vector<std::string>{"The chart.", "", "  indented, after a blank line"}));
    // A link holds a topic number and 0 marks an empty position, so no link can lead to topic 0.
    EXPECT_EQ(c.topics[1].links[0], 2);
    EXPECT_EQ(c.topics[1].links[1], 0);
    EXPECT_EQ(c.topics[1].links[2], 1);
    EXPECT_TRUE(c.topics[2].lines.empty());
    // The context is one flat table of 20 rows a page. PLANET is page 3, so its rows 0 and 1 are
    // entries 60 and 61, and "2 19" is entry 59, just before them.
    EXPECT_EQ(c.context[3 * 20 + 0], 2);
    EXPECT_EQ(c.context[3 * 20 + 1], 2);
    EXPECT_EQ(c.context[2 * 20 + 19], 2);
    EXPECT_EQ(c.context[0], 0);
    const std::vector<unsigned char> bytes = help_file_bytes(c);
    HELP_IMAGE image;
    ASSERT_EQ(read_help_image(bytes.data(), static_cast<long>(bytes.size()), &image),
              HELP_IMAGE_OK);
    // The written file is padded with topics up to the size of the context table, so the count
    // read back is not the 3 of the source.
    EXPECT_EQ(image.topic_count, HELP_CONTEXT_USED);
    EXPECT_STREQ(image.titles.data() + image.topics[2].title_offset, "FILE NUMBER");
    EXPECT_EQ(image.topics[2].line_count, 0);  // shows topic 0's lines
}

std::string topics(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "@topic t" + std::to_string(i) + "\n@title T\n";
    return s;
}

std::string many_lines(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "l\n";
    return s;
}

// line is 0 when no line is to blame, as for an empty source.
struct REFUSAL_CASE {
    std::string source;
    int line;
    const char *why;  // part of the message
};

TEST(HelpCompiler, RefusesWhatWouldNotFitWithTheLineOfTheCause)
{
    const std::string head = "@topic help\n@title HELP\n@topic a\n@title A\n";  // lines 1-4
    const REFUSAL_CASE cases[] = {
        {"text first\n@topic a\n", 1, "before the first @topic"},
        {"@title A\n", 1, "before the first @topic"},
        {"", 0, "no @topic"},
        {head + "@title " + std::string(80, 'x') + "\n", 5, "second @title"},
        {"@topic a\n@title " + std::string(80, 'x') + "\n", 2, "longer than 79"},
        {"@topic a\n@title " + std::string(79, 'x') + "\n" + std::string(80, 'y') + "\n", 3,
         "longer than 79"},
        {head + "tab\there\n", 5, "printable ASCII"},
        {head + "caf\xe9\n", 5, "printable ASCII"},
        {"@topic a\n@title\n", 2, "needs a text"},
        {"@topic a\n@topic b\n@title B\n", 2, "has no @title"},
        {head + "@topic b\n", 5, "has no @title"},
        {head + "@topic a\n@title A2\n", 5, "given twice"},
        {head + "@link a\n@link a\n@link a\n@link a\n", 8, "more than three links"},
        {head + "@link -\n@link nowhere\n", 6, "unknown topic nowhere"},
        {head + "@link help\n", 5, "topic 0"},
        {head + "@context PLANET 20\n", 5, "outside 0..19"},
        {head + "@context PLANET x\n", 5, "outside 0..19"},
        {head + "@context CHART 1\n", 5, "page name"},
        {head + "@context 9 1\n", 5, "page name"},
        {head + "@context FILE\n", 5, "at least one row"},
        {head + "@context FILE 3\n@context 0 3\n", 6, "already given on line 5"},
        {"@topic help\n@title HELP\n@context FILE 1\n", 3, "topic 0"},
        {head + "@see a\n", 5, "unknown directive @see"},
        {head + "@linkb\n", 5, "unknown directive @linkb"},
        {topics(220) + "@topic t220\n", 441, "more than 220 topics"},
        {head + many_lines(32768), 4 + 32768, "more than 32767 lines"},
    };
    for (const REFUSAL_CASE &c : cases) {
        // Cut short because the longest source runs to more than 32768 lines.
        SCOPED_TRACE(c.source.substr(0, 60));
        // A new result for each case, so that no message of an earlier case can satisfy the
        // checks.
        HELP_COMPILED compiled;
        EXPECT_EQ(compile_help_source(c.source, &compiled), -1);
        EXPECT_EQ(compiled.error_line, c.line) << compiled.error;
        EXPECT_NE(compiled.error.find(c.why), std::string::npos) << compiled.error;
    }
    HELP_COMPILED most;
    // The limit itself is accepted: 220 topics compile, the 221st is refused above.
    EXPECT_EQ(compile_help_source(topics(220), &most), 0) << most.error;
}

const std::string SOURCE = std::string(KORVELIN_SOURCE_DIR) + "/tools/help/korvelin.txt";
const std::string SHIPPED = std::string(KORVELIN_SOURCE_DIR) + "/data/korvelin.hlp";

TEST(HelpTexts, ShippedFileIsTheCompiledSourceByteForByte)
{
    HELP_COMPILED c;
    ASSERT_EQ(compile_help_source(read_whole_file(SOURCE), &c), 0) << c.error_line << ": " << c.error;
    // An edit to the source text fails here until the data file is rebuilt and stored with it.
    EXPECT_EQ(help_file_bytes(c), file_bytes(SHIPPED))
        << "rebuild it: build/tools/make_help (or make data)";
}

// Takes off trailing blanks only, so a leading blank in a label still has to match the title.
std::string trimmed(const char *text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// Joins a topic's own lines with newlines. The lines lie one after another in the body, each ended
// by a zero byte: "first" takes 6 bytes, so the next line starts at offset 6. A topic without
// lines gives an empty text here, not topic 0's lines. The image must have passed read_help_image,
// which checks offsets and line counts.
std::string topic_text(const HELP_IMAGE &image, int topic)
{
    const HELP_TOPIC &t = image.topics[topic];
    std::string text;
    const char *line = image.body.data() + t.body_offset;
    for (int k = 0; k < t.line_count; ++k, line += std::strlen(line) + 1)
        text += std::string(line) + "\n";
    return text;
}

// F1 on every row a page can select, in the chart and in the telescope
// view, opens a topic whose title is that row's label (the chart's and
// the view's name them), and which says what Enter, F2 and F4 do there;
// the telescope view's names every key of the view.
TEST(HelpTexts, EverySettingsRowAndTheChartReachTheirTopic)
{
    const std::vector<unsigned char> bytes = file_bytes(SHIPPED);
    HELP_IMAGE image;
    ASSERT_EQ(read_help_image(bytes.data(), static_cast<long>(bytes.size()), &image),
              HELP_IMAGE_OK);
    ASSERT_GE(image.topic_count, HELP_CONTEXT_USED);
    EXPECT_STREQ(image.titles.data() + image.topics[HELP_CHART_TOPIC].title_offset, "SKY CHART");
    EXPECT_STREQ(image.titles.data() + image.topics[HELP_SCOPE_TOPIC].title_offset, "TELESCOPE VIEW");
    {
        const std::string text = topic_text(image, HELP_SCOPE_TOPIC);
        // Each key of the view, as a key column of the text: set apart by
        // blanks or a comma.
        for (const char *key : {"4", "3", "C", "F", "Z", "5", "6", "A", "D", "N", "W", "O", "R", "2"}) {
            // The 4 of "F4" does not count, since an F and not a blank stands before it; the
            // search then goes on one character further. A newline is no separator either, so a
            // key that begins a line after the first must be indented.
            bool named = false;
            for (size_t at = text.find(key); at != std::string::npos && !named;
                 at = text.find(key, at + 1))
                named = (at == 0 || text[at - 1] == ' ') &&
                        (at + 1 == text.size() || text[at + 1] == ' ' || text[at + 1] == ',');
            EXPECT_TRUE(named) << key << " missing in\n" << text;
        }
        // The chart's topic leads to it.
        const HELP_TOPIC &chart = image.topics[HELP_CHART_TOPIC];
        // std::find returns the end of the array when the topic is not among the links.
        EXPECT_NE(std::find(chart.links, chart.links + HELP_LINK_COUNT, HELP_SCOPE_TOPIC),
                  chart.links + HELP_LINK_COUNT);
    }
    int rows = 0;
    for (int page = 0; page < HELP_CONTEXT_PAGES; ++page)
        for (int row = 0; row < count_selectable_rows(page); ++row, ++rows) {
            const FIELD_DEF &field = settings_fields[page][row];
            SCOPED_TRACE(std::to_string(page) + "/" + std::to_string(row) + " " + field.label);
            const int topic = image.context[page * HELP_CONTEXT_ROWS + row];
            // Entry 0 means a row without help. The assertion ends the whole test, so topic is a
            // usable index below.
            ASSERT_GT(topic, 0);
            // One side is a std::string, so the characters are compared and not the pointers.
            EXPECT_EQ(image.titles.data() + image.topics[topic].title_offset,
                      trimmed(field.label));
            const std::string text = topic_text(image, topic);
            for (const char *key : {"Enter", "F2", "F4"})
                EXPECT_NE(text.find(key), std::string::npos) << key << " missing in\n" << text;
        }
    // Keeps the loops from passing without checking anything; it changes whenever a selectable row
    // is added or removed.
    EXPECT_EQ(rows, 89);
}

// Every title and line fits the help window at 640x480 (the narrowest),
// every topic's lines end above the link buttons, and every caption of
// a link fits its button.
struct HelpTextsFit : AllegroTest {
    // Runs even after a failed assertion in the test. The fonts and panels are released before the
    // base class ends its own set-up.
    void TearDown() override
    {
        unload_help_file();
        unload_fonts();
        free_panels();
        AllegroTest::TearDown();
    }
};

TEST_F(HelpTextsFit, EveryTextFitsTheWindowAt640x480)
{
    ASSERT_GT(load_fonts((std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat").c_str()), 0);
    init_panels();
    reset_zones();
    HELP_COMPILED c;
    ASSERT_EQ(compile_help_source(read_whole_file(SOURCE), &c), 0);
    FONT *body = numbered_font(NORMAL_FONT);
    FONT *title = numbered_font(HELP_TITLE_FONT);
    // text_length and text_height need a real font, so a missing one must stop the test here.
    ASSERT_TRUE(body && title);
    const PANEL &p = panels[PANEL_HELP];
    const int right = p.x + p.w - HELP_TEXT_INSET;  // inside the frame
    // Read after reset_zones has set the table up. A button on row 22 with cells 16 pixels high
    // starts at y 352.
    const int buttons_top = zones[ZONE_FIRST_HELP_LINK].row * cell_h;
    const int button_w = zones[ZONE_FIRST_HELP_LINK].width * cell_w - 2;
    for (size_t t = 0; t < c.topics.size(); ++t) {
        const HELP_SOURCE_TOPIC &topic = c.topics[t];
        SCOPED_TRACE(c.names[t]);
        EXPECT_LE(p.x + HELP_TEXT_INSET + text_length(title, topic.title.c_str()), right);
        // As in the viewer, a topic without lines of its own shows topic 0's, so those are
        // measured in its place.
        const std::vector<std::string> &lines =
            topic.lines.empty() ? c.topics[0].lines : topic.lines;
        for (const std::string &line : lines)
            EXPECT_LE(p.x + HELP_TEXT_INSET + text_length(body, line.c_str()), right) << line;
        const int last_bottom = p.y + HELP_TITLE_STEP + HELP_TEXT_INSET +
                                HELP_LINE_STEP * (static_cast<int>(lines.size()) - 1) +
                                text_height(body);
        EXPECT_LE(last_bottom, buttons_top) << lines.size() << " lines";
        for (int i = 0; i < HELP_LINK_COUNT; ++i) {
            if (!topic.links[i])
                continue;
            // The caption carries the key that follows the link, counted from 1: the first link to
            // a topic titled Q reads "1 Q".
            const std::string caption =
                std::to_string(i + 1) + " " + c.topics[topic.links[i]].title;
            EXPECT_LE(2 + text_length(body, caption.c_str()), button_w) << caption;
        }
    }
    // The two constants are fixed topic numbers, while the source numbers its topics by position,
    // so a topic inserted ahead of these two would shift them.
    EXPECT_EQ(c.topics[HELP_CHART_TOPIC].title, "SKY CHART");
    EXPECT_EQ(c.topics[HELP_SCOPE_TOPIC].title, "TELESCOPE VIEW");
}

}  // namespace
