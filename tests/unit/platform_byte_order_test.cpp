// Fixed-order fields of binary files: the bytes each reader takes and each
// writer puts, whatever the host's order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/byte_order.h"

namespace {

// Checks fixed-order readers and writers against bytes spelled out by hand, then sends floats
// through a writer and its reader together. Bytes 1, 3 and 7 here have their top bit set, so a
// sign extension while bytes are being combined would show in the result.
const unsigned char BYTES[8] = {0x01, 0x82, 0x03, 0xF4, 0x05, 0x06, 0x07, 0x88};

}  // namespace

TEST(ByteOrder, ReadersTakeTheirBytesInOrder)
{
    EXPECT_EQ(get_le_u16(BYTES), 0x8201u);
    EXPECT_EQ(get_le_u32(BYTES), 0xF4038201u);
    EXPECT_EQ(get_le_i16(BYTES), (int16_t)-32255);               // 0x8201: the top bit is the sign
    // The long long operand makes this a 64-bit subtraction, giving -201096703, which fits an
    // int32_t.
    EXPECT_EQ(get_le_i32(BYTES), (int32_t)(0xF4038201u - 0x100000000LL));
    EXPECT_EQ(get_le_u64(BYTES, 8), 0x88070605F4038201ull);
    EXPECT_EQ(get_le_u64(BYTES, 3), 0x038201ull);                // no byte beyond those asked for
    EXPECT_EQ(get_be_u16(BYTES), 0x0182u);
    EXPECT_EQ(get_be_u32(BYTES), 0x018203F4u);
    EXPECT_EQ(get_be_u64(BYTES, 8), 0x018203F405060788ull);
    // Three bytes fill the low end of the result: 0x01 lands in bits 16 to 23, not at the top of
    // the 64.
    EXPECT_EQ(get_be_u64(BYTES, 3), 0x018203ull);
}

TEST(ByteOrder, WritersPutWhatTheReadersTake)
{
    struct CASE {
        const char *name;
        void (*put)(unsigned char *);
        int size;
        unsigned char want[8];
    };
    // In the last row the 0xAA lies above the three bytes asked for and must be dropped.
    const CASE cases[] = {
        {"le u16", [](unsigned char *p) { put_le_u16(p, 0x8201); }, 2, {0x01, 0x82}},
        {"le i16", [](unsigned char *p) { put_le_i16(p, -2); }, 2, {0xFE, 0xFF}},
        {"le u32", [](unsigned char *p) { put_le_u32(p, 0xF4038201u); }, 4, {0x01, 0x82, 0x03, 0xF4}},
        {"le i32", [](unsigned char *p) { put_le_i32(p, -2); }, 4, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"le f32", [](unsigned char *p) { put_le_f32(p, 1.5f); }, 4, {0x00, 0x00, 0xC0, 0x3F}},
        {"le f64", [](unsigned char *p) { put_le_f64(p, -2.0); }, 8, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {"be u16", [](unsigned char *p) { put_be_u16(p, 0x0182); }, 2, {0x01, 0x82}},
        {"be u32", [](unsigned char *p) { put_be_u32(p, 0x018203F4u); }, 4, {0x01, 0x82, 0x03, 0xF4}},
        {"be u64 of 3", [](unsigned char *p) { put_be_u64(p, 0xAA018203ull, 3); }, 3, {0x01, 0x82, 0x03}},
    };
    for (const CASE &c : cases) {
        // One byte more than the widest field, so got[c.size] stays inside the array when size is
        // 8.
        unsigned char got[9];
        std::memset(got, 0x5A, sizeof got);
        c.put(got);
        EXPECT_EQ(std::memcmp(got, c.want, c.size), 0) << c.name;
        EXPECT_EQ(got[c.size], 0x5A) << c.name << ": wrote past its field";
    }
}

TEST(ByteOrder, FloatsKeepTheirBitPattern)
{
    unsigned char b[8];
    put_le_f32(b, 1.5f);
    EXPECT_EQ(get_le_f32(b), 1.5f);
    put_le_f64(b, -1e-300);
    EXPECT_EQ(get_le_f64(b), -1e-300);
    // 0x7FC00001 is a quiet NaN with its lowest payload bit set. A NaN never equals itself, hence
    // the byte comparison below.
    const unsigned char quiet_nan_f32[4] = {0x01, 0x00, 0xC0, 0x7F};
    const float f = get_le_f32(quiet_nan_f32);
    EXPECT_TRUE(std::isnan(f));
    put_le_f32(b, f);
    EXPECT_EQ(std::memcmp(b, quiet_nan_f32, 4), 0) << "a NaN's payload is kept";
}
