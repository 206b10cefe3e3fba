// make_help: compiles the plain-text help source into the help file.
//
//   make_help [SOURCE [OUTPUT]]   (default tools/help/korvelin.txt and
//                                  data/korvelin.hlp)
//
// The syntax of the source is described in tools/convert/help_compiler.h.
// A source that would not fit the file is refused with the number of the
// line that causes it ("SOURCE:LINE: why"), and nothing is written.
#include <cstdio>
#include <string>

#include "convert/help_compiler.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"

int main(int argc, char **argv)
{
    const char *source = argc > 1 ? argv[1] : "tools/help/korvelin.txt";
    const char *output = argc > 2 ? argv[2] : "data/korvelin.hlp";
    FILE *in = open_regular_file(source, "rb");
    if (!in) {
        std::fprintf(stderr, "make_help: cannot read %s\n", source);
        return 1;
    }
    std::string text;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        text.append(buf, n);
    const bool read_failed = std::ferror(in) != 0;
    std::fclose(in);
    if (read_failed) {
        std::fprintf(stderr, "make_help: cannot read %s\n", source);
        return 1;
    }
    HELP_COMPILED compiled;
    if (compile_help_source(text, &compiled) != 0) {
        std::fprintf(stderr, "%s:%d: %s\n", source, compiled.error_line, compiled.error.c_str());
        return 1;
    }
    const std::vector<unsigned char> bytes = help_file_bytes(compiled);
    if (replace_file(output, bytes.data(), bytes.size()) != 0) {
        std::fprintf(stderr, "make_help: cannot write %s\n", output);
        return 1;
    }
    std::printf("make_help: wrote %s (%zu topics, %zu bytes)\n", output, compiled.topics.size(),
                bytes.size());
    return 0;
}
