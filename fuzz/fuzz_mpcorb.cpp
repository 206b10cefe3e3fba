// MPCORB.DAT as the converter reads it: the whole file, its header found
// and every object line parsed and counted, into a small store so that a
// full store is met.
#include <string>
#include <vector>

#include "convert/element_sources.h"
#include "fuzz_support.h"
#include "platform/regular_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_write_file("MPCORB.DAT", data, size);
    std::string text;
    if (!read_regular_file(fuzz_path("MPCORB.DAT").c_str(), &text))
        abort();
    // An exact-size copy, so that a read past the end is caught.
    std::vector<char> exact(text.begin(), text.end());
    PLANET out[16];
    SOURCE_COUNTS counts;
    int made = read_mpcorb_text(exact.data(), exact.size(), out, 16, &counts);
    if (made > 16 || counts.taken + counts.damaged + counts.open_orbits != counts.object_lines)
        abort();
    return 0;
}
