// The help file korvelin.hlp: its layout, a checked reader of a whole
// file image and the writer that the help compiler and the tests share.
//
// Layout (little-endian): int32 N topics, int32 T title bytes, int32 B
// body bytes; N int16 context entries (topic of page p, row r at index
// p * 20 + r); N topic records of 16 bytes; the title block (T bytes,
// every title ended by a zero byte); the body block (B bytes, every line
// ended by a zero byte, every other byte stored less HELP_BODY_SHIFT,
// modulo 256).
//
// The reader trusts nothing in the file: every count, size, offset, link
// and context entry is checked against the file's length and the topic
// table, every title and line must end inside its block and fit the
// viewer's line buffer.  A file that fails any check is refused whole.
#ifndef KORVELIN_SCREEN_HELP_FILE_H
#define KORVELIN_SCREEN_HELP_FILE_H

#include <cstdint>
#include <string>
#include <vector>

enum {
    HELP_TOPIC_CAPACITY = 220,    // topics (and context entries) at most
    HELP_CONTEXT_PAGES = 9,
    HELP_CONTEXT_ROWS = 20,
    HELP_CONTEXT_USED = HELP_CONTEXT_PAGES * HELP_CONTEXT_ROWS,  // 180
    HELP_LINK_COUNT = 3,
    HELP_LINE_SIZE = 80,          // the viewer's line buffer: 79 characters
    HELP_BLOCK_SPARE = 160,       // zero bytes after each block in memory
    HELP_HEADER_SIZE = 12,
    HELP_RECORD_SIZE = 16,
    HELP_TITLE_OFFSET_LIMIT = 32768,  // title offsets are 16-bit
    HELP_LINE_COUNT_LIMIT = 32768,    // so are line counts
    HELP_FILE_MAX_SIZE = 4 * 1024 * 1024
};

// Added back to every non-zero body byte by the reader; subtracted by the
// writer.  Not a printable character, so no stored text byte becomes 0.
const unsigned HELP_BODY_SHIFT = 0xA5;

// One topic record, in the file and in memory.
struct HELP_TOPIC {
    int16_t title_offset;   // into the title block
    int16_t line_count;     // 0: as many lines as topic 0, from body start
    int32_t body_offset;    // into the body block, first line
    int16_t links[HELP_LINK_COUNT];  // topic numbers, 0 none
    int16_t back_link;      // written by the viewer; the file's is ignored
};
static_assert(sizeof(HELP_TOPIC) == HELP_RECORD_SIZE, "record as in the file");

// A help file as read: N topics, the context table (entries N and above
// 0) and both blocks, each followed by HELP_BLOCK_SPARE zero bytes, the
// body already restored.
struct HELP_IMAGE {
    int topic_count = 0;
    int title_size = 0;                  // T
    int body_size = 0;                   // B
    HELP_TOPIC topics[HELP_TOPIC_CAPACITY] = {};
    int16_t context[HELP_TOPIC_CAPACITY] = {};
    std::vector<char> titles;            // T + HELP_BLOCK_SPARE bytes
    std::vector<char> body;              // B + HELP_BLOCK_SPARE bytes
};

enum {
    HELP_IMAGE_OK = 0,
    HELP_IMAGE_DAMAGED = -1,   // any check failed: "Help File Error"
    HELP_IMAGE_NO_MEMORY = -2  // a block could not be made: "Help Memory Error"
};

// Checks and reads size bytes of a help file into *out (which is left
// as it was unless the result is HELP_IMAGE_OK).
int read_help_image(const unsigned char *data, long size, HELP_IMAGE *out);

// What the writer takes: one entry per topic, topic 0 first.
struct HELP_SOURCE_TOPIC {
    std::string title;
    std::vector<std::string> lines;      // none: line_count 0
    int links[HELP_LINK_COUNT] = {0, 0, 0};
};

// The bytes of a help file with these topics and context entries
// (context.size() entries are written; N is the larger of the topic count
// and the context size, the extra topics copying topic 0's title and
// lines).  Does no checking: the compiler checks its source first, and
// the tests use it to make damaged files.
std::vector<unsigned char> write_help_image(const std::vector<HELP_SOURCE_TOPIC> &topics,
                                            const std::vector<int> &context);

#endif
