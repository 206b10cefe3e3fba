// MPCORB lines as the converter reads them: the file line by line, each
// line's end dropped, every line parsed into a record.
#include "fuzz_support.h"
#include "planets/element_sources.h"
#include "platform/regular_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_write_file("MPCORB.DAT", data, size);
    FILE *f = open_regular_file(fuzz_path("MPCORB.DAT").c_str(), "rb");
    if (!f)
        abort();
    char line[1024];
    PLANET p;
    while (std::fgets(line, sizeof line, f)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        parse_mpcorb_line(line, &p);
    }
    std::fclose(f);
    return 0;
}
