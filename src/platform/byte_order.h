// Fields of binary files in a fixed byte order, independent of the host's:
// little-endian (our own files, the image headers) and big-endian (the
// library's datafiles, the font sources).
#ifndef KORVELIN_PLATFORM_BYTE_ORDER_H
#define KORVELIN_PLATFORM_BYTE_ORDER_H

#include <cstdint>
#include <cstring>

// The lowest `bytes` bytes of v, least significant first.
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

inline void put_le_u16(unsigned char *out, uint16_t v) { put_le_u64(out, v, 2); }
inline void put_le_u32(unsigned char *out, uint32_t v) { put_le_u64(out, v, 4); }
inline void put_le_i16(unsigned char *out, int16_t v) { put_le_u64(out, (uint16_t)v, 2); }
inline void put_le_i32(unsigned char *out, int32_t v) { put_le_u64(out, (uint32_t)v, 4); }
inline uint16_t get_le_u16(const unsigned char *in) { return (uint16_t)get_le_u64(in, 2); }
inline uint32_t get_le_u32(const unsigned char *in) { return (uint32_t)get_le_u64(in, 4); }
inline int16_t get_le_i16(const unsigned char *in) { return (int16_t)get_le_u16(in); }
inline int32_t get_le_i32(const unsigned char *in) { return (int32_t)get_le_u32(in); }

// IEEE 754 binary32 and binary64, bit pattern kept (NaN included).
inline void put_le_f32(unsigned char *out, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put_le_u32(out, bits);
}

inline float get_le_f32(const unsigned char *in)
{
    uint32_t bits = get_le_u32(in);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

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
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The lowest `bytes` bytes of v, most significant first.
inline void put_be_u64(unsigned char *out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = (unsigned char)(v >> (8 * (bytes - 1 - i)));
}

inline uint64_t get_be_u64(const unsigned char *in, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | in[i];
    return v;
}

inline void put_be_u16(unsigned char *out, uint16_t v) { put_be_u64(out, v, 2); }
inline void put_be_u32(unsigned char *out, uint32_t v) { put_be_u64(out, v, 4); }
inline uint16_t get_be_u16(const unsigned char *in) { return (uint16_t)get_be_u64(in, 2); }
inline uint32_t get_be_u32(const unsigned char *in) { return (uint32_t)get_be_u64(in, 4); }

#endif
