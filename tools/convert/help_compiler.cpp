// The help compiler.
#include "convert/help_compiler.h"

#include <cstdlib>
#include <sstream>

#include "platform/text_number.h"

// 220 titles of at most 79 characters and their zero bytes always keep
// every title offset within 16 bits.
static_assert(HELP_TOPIC_CAPACITY * HELP_LINE_SIZE < HELP_TITLE_OFFSET_LIMIT,
              "title offsets fit their field");

namespace {

const char *const page_names[HELP_CONTEXT_PAGES] = {
    "FILE", "LOCATION", "CATALOG", "PLANET", "EPHEMERIS", "SKYMAP", "TELESCOPE", "APPULSE",
    "OPTIONS",
};

// A link waits here as a name until the whole source is read, because it may lead to a topic that
// comes later. The source line is kept with it so that a refusal can still point at the @link
// line.
struct PENDING_LINK {
    int topic, position, line;
    std::string name;
};

// The text after the directive, past its blanks.
std::string rest_of(const std::string &line, size_t directive_length)
{
    size_t i = directive_length;
    while (i < line.size() && line[i] == ' ')
        ++i;
    return line.substr(i);
}

// Why text cannot be a title or line of the file, or "".
std::string text_fault(const std::string &text, const char *what)
{
    // One byte of HELP_LINE_SIZE is for the closing zero byte, so the size itself is already too
    // long.
    if (text.size() >= HELP_LINE_SIZE)
        return std::string(what) + " longer than 79 characters";
    // The bytes are taken as unsigned, so a UTF-8 letter shows up as values above 126 and is
    // refused, as is a tab (9).
    for (unsigned char c : text)
        if (c < 32 || c > 126)
            return std::string(what) + " holds a character outside printable ASCII";
    return "";
}

// The place of a name in page_names is the page number, so the order of that table decides which
// rows a @context line fills. Names match in exact case only; "CATALOG" and "2" both give 2.
int page_number(const std::string &word)
{
    for (int p = 0; p < HELP_CONTEXT_PAGES; ++p)
        if (word == page_names[p])
            return p;
    if (word.size() == 1 && word[0] >= '0' && word[0] < '0' + HELP_CONTEXT_PAGES)
        return word[0] - '0';
    return -1;
}

int row_number(const std::string &word)
{
    // At most two digits get through, so the number cannot overflow: "19" gives 19, "20" fails the
    // range test below, and "007" is refused for its length.
    if (word.empty() || word.size() > 2)
        return -1;
    for (char c : word)
        if (c < '0' || c > '9')
            return -1;
    int row = -1;
    return read_leading_int(word.c_str(), &row) && row < HELP_CONTEXT_ROWS ? row : -1;
}

// The state of one run. title_lines and link_counts grow together with out->topics and out->names,
// one entry a topic, and context_lines runs parallel to out->context. The methods return 0 or the
// -1 of refuse(), and the caller stops at the first -1, so the error kept is the first one met.
struct COMPILER {
    HELP_COMPILED *out;
    // 0 means that the topic has no title yet, which works because source lines count from 1.
    std::vector<int> title_lines;     // source line of each topic's title
    std::vector<int> link_counts;
    std::vector<PENDING_LINK> links;
    std::vector<int> context_lines;
    long title_bytes = 0;
    long body_bytes = 0;
    int line_no = 0;

    int refuse(const std::string &why)
    {
        out->error_line = line_no;
        out->error = why;
        return -1;
    }

    // Names must be unique, since resolve_links() finds a topic by name alone. A trailing blank
    // counts as part of the name, so "@topic INTRO " is refused.
    int topic(const std::string &name)
    {
        if (name.empty() || name.find(' ') != std::string::npos)
            return refuse("@topic needs one name");
        for (const std::string &n : out->names)
            if (n == name)
                return refuse("topic " + name + " given twice");
        if (out->topics.size() == HELP_TOPIC_CAPACITY)
            return refuse("more than 220 topics");
        // A topic's missing title shows only when the next topic begins, so the refusal carries
        // the line of the new @topic. The last topic is checked at the end of
        // compile_help_source().
        if (!out->topics.empty() && title_lines.back() == 0)
            return refuse("topic " + out->names.back() + " has no @title");
        out->topics.emplace_back();
        out->names.push_back(name);
        title_lines.push_back(0);
        link_counts.push_back(0);
        return 0;
    }

    // Like context() and link(), this needs an open topic, because it uses back();
    // compile_help_source() refuses these directives before the first @topic.
    int title(const std::string &text)
    {
        if (title_lines.back() != 0)
            return refuse("a second @title for one topic");
        if (text.empty())
            return refuse("@title needs a text");
        const std::string fault = text_fault(text, "title");
        if (!fault.empty())
            return refuse(fault);
        title_bytes += static_cast<long>(text.size()) + 1;
        out->topics.back().title = text;
        title_lines.back() = line_no;
        return 0;
    }

    // Gives the current topic to each row named. In the table 0 means no help, and that is why
    // topic 0 cannot be assigned and why any other value marks a row as taken.
    int context(const std::string &args)
    {
        if (out->topics.size() == 1)
            return refuse("topic 0 cannot be a row's topic: 0 stands for no help");
        std::istringstream words(args);
        std::string page_word, row_word;
        words >> page_word;
        const int page = page_number(page_word);
        if (page < 0)
            return refuse("@context needs a page name or 0..8, not \"" + page_word + "\"");
        int rows = 0;
        while (words >> row_word) {
            const int row = row_number(row_word);
            if (row < 0)
                return refuse("context row \"" + row_word + "\" outside 0..19");
            // The table is flat, page after page: with 20 rows a page, CATALOG (page 2) row 3 is
            // entry 43.
            const int index = page * HELP_CONTEXT_ROWS + row;
            // This also catches a row repeated within one directive, as in "@context FILE 3 3".
            if (out->context[index] != 0)
                return refuse("context " + page_word + " " + row_word +
                              " already given on line " + std::to_string(context_lines[index]));
            out->context[index] = static_cast<int>(out->topics.size()) - 1;
            context_lines[index] = line_no;
            ++rows;
        }
        return rows > 0 ? 0 : refuse("@context needs at least one row");
    }

    int link(const std::string &name)
    {
        const int t = static_cast<int>(out->topics.size()) - 1;
        if (link_counts[t] == HELP_LINK_COUNT)
            return refuse("more than three links");
        if (name.empty())
            return refuse("@link needs a topic name or -");
        // A "-" makes no pending link but still uses up one of the three positions, so the next
        // @link goes to the position after it.
        if (name != "-")
            links.push_back(PENDING_LINK{t, link_counts[t], line_no, name});
        ++link_counts[t];
        return 0;
    }

    int text_line(const std::string &text)
    {
        if (out->topics.empty()) {
            // Blank lines ahead of the first topic are let through and dropped, since no topic
            // exists to hold them.
            if (text.find_first_not_of(' ') == std::string::npos)
                return 0;
            return refuse("text before the first @topic");
        }
        const std::string fault = text_fault(text, "line");
        if (!fault.empty())
            return refuse(fault);
        std::vector<std::string> &lines = out->topics.back().lines;
        if (lines.size() + 1 >= HELP_LINE_COUNT_LIMIT)
            return refuse("more than 32767 lines in one topic");
        // Blank lines that are trimmed later stay in this sum, so it can only overstate the text
        // that remains.
        body_bytes += static_cast<long>(text.size()) + 1;
        // The per-topic part is counted for the full topic capacity and not for the topics read so
        // far, so the result does not depend on how many follow.
        const long file_size = HELP_HEADER_SIZE + 18L * HELP_TOPIC_CAPACITY + title_bytes + body_bytes;
        if (file_size > HELP_FILE_MAX_SIZE)
            return refuse("the help file would be larger than the reader takes");
        lines.push_back(text);
        return 0;
    }

    int resolve_links()
    {
        for (const PENDING_LINK &l : links) {
            // refuse() reports line_no, so it is set back to the line of the link being resolved.
            line_no = l.line;
            int target = -1;
            for (size_t i = 0; i < out->names.size(); ++i)
                if (out->names[i] == l.name)
                    target = static_cast<int>(i);
            if (target < 0)
                return refuse("link to unknown topic " + l.name);
            // A stored 0 means an empty link position, so a link to topic 0 could not be told from
            // none.
            if (target == 0)
                return refuse("link to topic 0, which stands for no link");
            out->topics[l.topic].links[l.position] = target;
        }
        return 0;
    }
};

void drop_trailing_blank_lines(std::vector<std::string> *lines)
{
    while (!lines->empty() && lines->back().find_first_not_of(' ') == std::string::npos)
        lines->pop_back();
}

bool starts_with(const std::string &s, const char *prefix)
{
    // A string shorter than the prefix compares unequal, so empty lines need no test of their own.
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

// Reads the source in one pass, handing each line to a COMPILER method, and resolves the links
// after the last line. The output is reset first, so nothing of an earlier run remains; after a
// refusal it holds what was read up to then.
int compile_help_source(const std::string &text, HELP_COMPILED *out)
{
    *out = HELP_COMPILED();
    out->context.assign(HELP_CONTEXT_USED, 0);
    COMPILER c;
    c.out = out;
    c.context_lines.assign(HELP_CONTEXT_USED, 0);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ++c.line_no;
        // A source with CR LF line ends would otherwise fail the printable ASCII test on every
        // text line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only a '#' in the first column makes a comment; after a blank it is ordinary text.
        if (starts_with(line, "#"))
            continue;
        int result = 0;
        if (starts_with(line, "@")) {
            // Any directive trims the blank lines before it, not only @topic.
            if (!out->topics.empty())
                drop_trailing_blank_lines(&out->topics.back().lines);
            // Without a blank in the line, find() gives npos and the whole line is the directive.
            const std::string directive = line.substr(0, line.find(' '));
            const std::string rest = rest_of(line, directive.size());
            if (directive == "@topic")
                result = c.topic(rest);
            else if (out->topics.empty())
                result = c.refuse("a directive before the first @topic");
            else if (directive == "@title")
                result = c.title(rest);
            else if (directive == "@context")
                result = c.context(rest);
            else if (directive == "@link")
                result = c.link(rest);
            else
                result = c.refuse("unknown directive " + directive);
        } else {
            result = c.text_line(line);
        }
        if (result != 0)
            return -1;
    }
    if (out->topics.empty())
        return c.refuse("no @topic in the source");
    drop_trailing_blank_lines(&out->topics.back().lines);
    if (c.title_lines.back() == 0)
        return c.refuse("topic " + out->names.back() + " has no @title");
    return c.resolve_links();
}

std::vector<unsigned char> help_file_bytes(const HELP_COMPILED &compiled)
{
    return write_help_image(compiled.topics, compiled.context);
}
