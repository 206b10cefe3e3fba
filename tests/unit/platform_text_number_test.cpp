// The bounded reading of a leading decimal integer.
#include <gtest/gtest.h>

#include <climits>

#include "platform/text_number.h"

TEST(TextNumber, LeadingIntegerWithinAnInt)
{
    struct CASE {
        const char *text;
        int read;    // 1 when a number is read
        int value;   // its value
        int used;    // characters up to the end of its digits
    };
    const CASE cases[] = {
        {"16", 1, 16, 2},
        {"  -42 rest", 1, -42, 5},
        {"+7x", 1, 7, 2},
        {"1024abc", 1, 1024, 4},
        {"2147483647", 1, INT_MAX, 10},
        {"-2147483648", 1, INT_MIN, 11},
        {"2147483648", 0, 0, 0},               // just beyond an int
        {"-2147483649", 0, 0, 0},
        {"4294967312", 0, 0, 0},               // would wrap to 16
        {"99999999999999999999999", 0, 0, 0},  // beyond a long
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"-", 0, 0, 0},
        {" ", 0, 0, 0},
    };
    for (const CASE &c : cases) {
        int value = -99;
        const char *end = nullptr;
        EXPECT_EQ(read_leading_int(c.text, &value, &end), c.read) << '"' << c.text << '"';
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(end - c.text, c.used) << c.text;
        } else {
            EXPECT_EQ(value, -99) << c.text << ": nothing stored";
            EXPECT_EQ(end, nullptr) << c.text;
        }
    }
    int value = 5;
    EXPECT_EQ(read_leading_int(nullptr, &value), 0);
    EXPECT_EQ(value, 5);
}
