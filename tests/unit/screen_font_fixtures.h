// Font datafile fixtures for the screen tests, made with our writer.
#ifndef KORVELIN_TESTS_SCREEN_FONT_FIXTURES_H
#define KORVELIN_TESTS_SCREEN_FONT_FIXTURES_H

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "convert/datafile_writer.h"

// A path in the test's temporary directory, unique to this process.
inline std::string scratch_path(const char *name)
{
    return ::testing::TempDir() + "screen_" + std::to_string(getpid()) + "_" + name;
}

// count box fonts of the characters 32..126; the font at datafile entry
// e is 4 pixels wide and e + 2 high, so its height names its entry.
inline std::vector<FONT_IMAGE> entry_sized_fonts(int count)
{
    std::vector<FONT_IMAGE> fonts(static_cast<size_t>(count));
    for (int e = 0; e < count; ++e)
        make_box_font(&fonts[static_cast<size_t>(e)], 32, 126, 4, e + 2);
    return fonts;
}

inline std::vector<unsigned char> file_bytes(const std::string &path)
{
    std::vector<unsigned char> bytes;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return bytes;
}

inline void write_bytes(const std::string &path, const unsigned char *data, size_t n)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fwrite(data, 1, n, f);
    std::fclose(f);
}

#endif
