// The whole of a file as the tests read it back: every byte, binary.
#ifndef KORVELIN_TESTS_WHOLE_FILE_H
#define KORVELIN_TESTS_WHOLE_FILE_H

#include <cstdio>
#include <string>

// The bytes of the file at path; `missing` when it cannot be opened.
inline std::string read_whole_file(const std::string &path, const std::string &missing = "")
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return missing;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

#endif
