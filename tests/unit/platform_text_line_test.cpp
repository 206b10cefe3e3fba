// The shared line reader, with a buffer small enough to overflow.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text_line.h"

namespace {

FILE *stream_of(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

}  // namespace

TEST(TextLine, EndingsLengthsAndNulBytes)
{
    FILE *f = stream_of(std::string("ab\r\n\r\nabcdefg\nx\0y\n\0z\nc\rd\nlast", 29));
    ASSERT_NE(f, nullptr);
    char line[5];
    EXPECT_EQ(read_line(f, line, sizeof line), 'a');
    EXPECT_STREQ(line, "ab");                    // CR LF read as LF
    EXPECT_EQ(read_line(f, line, sizeof line), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(read_line(f, line, sizeof line), 'a');
    EXPECT_STREQ(line, "abcd");                  // the rest up to the LF dropped
    EXPECT_EQ(read_line(f, line, sizeof line), 'x');
    EXPECT_EQ(std::memcmp(line, "x\0y", 4), 0);  // a NUL inside is kept
    EXPECT_EQ(read_line(f, line, sizeof line), 1) << "a leading NUL is no end of file";
    EXPECT_EQ(read_line(f, line, sizeof line), 'c');
    EXPECT_STREQ(line, "cd");                    // a lone CR dropped too
    EXPECT_EQ(read_line(f, line, sizeof line), 0) << "a last line without LF is not handed on";
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(read_line(f, line, sizeof line), 0);
    EXPECT_STREQ(line, "");
    std::fclose(f);
}
