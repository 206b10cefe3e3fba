// Little-endian fields of binary files, independent of the host's order.
#ifndef KORVELIN_PLATFORM_BYTE_ORDER_H
#define KORVELIN_PLATFORM_BYTE_ORDER_H

#include <cstdint>
#include <cstring>

// Lowest byte first: 0x1234 in 2 bytes is written as 34 12, and higher bits are dropped. The count
// must not exceed 8, as a shift by 64 is undefined.
inline void put_le_u64(unsigned char *out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = (unsigned char)(v >> (8 * i));
}

inline uint64_t get_le_u64(const unsigned char *in, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= (uint64_t)in[i] << (8 * i);
    return v;
}

inline void put_le_i16(unsigned char *out, int16_t v) { put_le_u64(out, (uint16_t)v, 2); }
inline void put_le_i32(unsigned char *out, int32_t v) { put_le_u64(out, (uint32_t)v, 4); }
// Narrowing to the unsigned type of the same width first brings the sign back: FE FF reads as
// 0xFFFE, then -2, not 65534.
inline int16_t get_le_i16(const unsigned char *in) { return (int16_t)(uint16_t)get_le_u64(in, 2); }
inline int32_t get_le_i32(const unsigned char *in) { return (int32_t)(uint32_t)get_le_u64(in, 4); }

// IEEE 754 binary64, bit pattern kept (NaN included).
inline void put_le_f64(unsigned char *out, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put_le_u64(out, bits, 8);
}

inline double get_le_f64(const unsigned char *in)
{
    uint64_t bits = get_le_u64(in, 8);
    double v;
    // Copying the bytes avoids a numeric conversion of the integer.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

#endif
