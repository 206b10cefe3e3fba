// The help file: checked reader and writer of its image.
#include "screen/help_file.h"

#include <cstring>
#include <new>

#include "platform/byte_order.h"

namespace {

void put_int32(std::vector<unsigned char> &out, int32_t v)
{
    unsigned char b[4];
    put_le_i32(b, v);
    out.insert(out.end(), b, b + 4);
}

void put_int16(std::vector<unsigned char> &out, int v)
{
    unsigned char b[2];
    put_le_u16(b, static_cast<uint16_t>(v));
    out.insert(out.end(), b, b + 2);
}

// Length of the zero-ended text at offset of a block of size bytes, or
// -1 when the offset lies outside the block, the text runs to its end
// without a zero, or is longer than the viewer's line buffer holds.
int text_length(const char *block, int size, long offset)
{
    if (offset < 0 || offset >= size)
        return -1;
    // The search stops at the end of the block, so a text without a zero byte never leads past it.
    // 79 characters pass, 80 do not.
    const void *end = std::memchr(block + offset, 0, static_cast<size_t>(size - offset));
    if (!end)
        return -1;
    const long length = static_cast<const char *>(end) - (block + offset);
    return length < HELP_LINE_SIZE ? static_cast<int>(length) : -1;
}

// count lines from offset, each ending inside the block.
bool lines_fit(const char *block, int size, long offset, int count)
{
    // Steps over each line and its zero byte: with "ab" and "c" the offset goes 0, 3, 5. A count
    // of 0 passes even for an empty block.
    for (int k = 0; k < count; ++k) {
        const int length = text_length(block, size, offset);
        if (length < 0)
            return false;
        offset += length + 1;
    }
    return true;
}

// Needs topic 0's record and the restored body in place, as a topic without own lines is checked
// against both.
bool topic_fits(const HELP_IMAGE &image, const HELP_TOPIC &t)
{
    if (text_length(image.titles.data(), image.title_size, t.title_offset) < 0)
        return false;
    if (t.line_count < 0)
        return false;
    const bool own_lines = t.line_count > 0;
    const int count = own_lines ? t.line_count : image.topics[0].line_count;
    // Borrowed lines start at the beginning of the body block, not at the offset in topic 0's
    // record.
    const long offset = own_lines ? t.body_offset : 0;
    if (count < 0 || !lines_fit(image.body.data(), image.body_size, offset, count))
        return false;
    for (int link : t.links)
        if (link < 0 || link >= image.topic_count)
            return false;
    return true;
}

}  // namespace

int read_help_image(const unsigned char *data, long size, HELP_IMAGE *out)
{
    if (!data || size < HELP_HEADER_SIZE)
        return HELP_IMAGE_DAMAGED;
    const int32_t n = get_le_i32(data);
    const int32_t t = get_le_i32(data + 4);
    const int32_t b = get_le_i32(data + 8);
    if (n < 1 || n > HELP_TOPIC_CAPACITY || t < 0 || b < 0)
        return HELP_IMAGE_DAMAGED;
    const long long tables = HELP_HEADER_SIZE + 18LL * n;
    if (tables + t + b > size)
        return HELP_IMAGE_DAMAGED;
    // Both blocks end in the zero byte of their last text.
    const unsigned char *titles = data + tables;
    const unsigned char *body = titles + t;
    if ((t > 0 && titles[t - 1] != 0) || (b > 0 && body[b - 1] != 0))
        return HELP_IMAGE_DAMAGED;

    HELP_IMAGE *image = new (std::nothrow) HELP_IMAGE;
    if (!image)
        return HELP_IMAGE_NO_MEMORY;
    image->topic_count = n;
    image->title_size = t;
    image->body_size = b;
    for (int i = 0; i < n; ++i)
        image->context[i] = get_le_i16(data + HELP_HEADER_SIZE + 2 * i);
    const unsigned char *records = data + HELP_HEADER_SIZE + 2 * n;
    for (int i = 0; i < n; ++i) {
        const unsigned char *r = records + HELP_RECORD_SIZE * i;
        HELP_TOPIC &topic = image->topics[i];
        topic.title_offset = get_le_i16(r);
        topic.line_count = get_le_i16(r + 2);
        topic.body_offset = get_le_i32(r + 4);
        for (int k = 0; k < HELP_LINK_COUNT; ++k)
            topic.links[k] = get_le_i16(r + 8 + 2 * k);
        topic.back_link = 0;
    }
    try {
        image->titles.assign(static_cast<size_t>(t) + HELP_BLOCK_SPARE, 0);
        image->body.assign(static_cast<size_t>(b) + HELP_BLOCK_SPARE, 0);
    } catch (const std::bad_alloc &) {
        delete image;
        return HELP_IMAGE_NO_MEMORY;
    }
    std::memcpy(image->titles.data(), titles, static_cast<size_t>(t));
    for (int32_t i = 0; i < b; ++i)
        image->body[i] = static_cast<char>(body[i] ? (body[i] + HELP_BODY_SHIFT) & 0xFF : 0);

    bool sound = true;
    for (int i = 0; i < n && sound; ++i)
        sound = image->context[i] >= 0 && image->context[i] < n &&
                topic_fits(*image, image->topics[i]);
    if (sound) {
        out->topic_count = image->topic_count;
        out->title_size = image->title_size;
        out->body_size = image->body_size;
        std::memcpy(out->topics, image->topics, sizeof out->topics);
        std::memcpy(out->context, image->context, sizeof out->context);
        out->titles.swap(image->titles);
        out->body.swap(image->body);
    }
    delete image;
    return sound ? HELP_IMAGE_OK : HELP_IMAGE_DAMAGED;
}

std::vector<unsigned char> write_help_image(const std::vector<HELP_SOURCE_TOPIC> &topics,
                                            const std::vector<int> &context)
{
    // With 2 topics and 180 context entries N is 180, and 178 filler records follow the real ones.
    const size_t n = topics.size() > context.size() ? topics.size() : context.size();
    std::vector<unsigned char> titles, body;
    std::vector<int> title_offsets, body_offsets;
    for (const HELP_SOURCE_TOPIC &topic : topics) {
        // Taken before the text is appended, so it points at the title's first byte: "Sun" and
        // "Moon" get 0 and 4.
        title_offsets.push_back(static_cast<int>(titles.size()));
        titles.insert(titles.end(), topic.title.begin(), topic.title.end());
        titles.push_back(0);
        body_offsets.push_back(static_cast<int>(body.size()));
        for (const std::string &line : topic.lines) {
            for (unsigned char c : line)
                body.push_back(static_cast<unsigned char>((c - HELP_BODY_SHIFT) & 0xFF));
            body.push_back(0);
        }
    }
    std::vector<unsigned char> out;
    put_int32(out, static_cast<int32_t>(n));
    put_int32(out, static_cast<int32_t>(titles.size()));
    put_int32(out, static_cast<int32_t>(body.size()));
    for (size_t i = 0; i < n; ++i)
        put_int16(out, i < context.size() ? context[i] : 0);
    for (size_t i = 0; i < n; ++i) {
        // Topics past the list copy topic 0's title and lines.
        const bool real = i < topics.size();
        put_int16(out, real ? title_offsets[i] : 0);
        // A filler record is all zeros: title offset 0 is topic 0's title, and line count 0 makes
        // the reader use topic 0's lines.
        put_int16(out, real ? static_cast<int>(topics[i].lines.size()) : 0);
        put_int32(out, real ? body_offsets[i] : 0);
        for (int k = 0; k < HELP_LINK_COUNT; ++k)
            put_int16(out, real ? topics[i].links[k] : 0);
        put_int16(out, 0);
    }
    // Titles go before the body, as the reader finds the body at the end of the title block.
    out.insert(out.end(), titles.begin(), titles.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
