// The asteroid table the converter reads by default (a JSON-like list of
// rows of quoted fields), into a small store so that a full store is met.
#include <vector>

#include "fuzz_support.h"
#include "planets/element_sources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy, so that a read past the end is caught.
    std::vector<char> text(data, data + size);
    PLANET out[16];
    int skipped = 0;
    parse_kstars_asteroids(text.data(), text.size(), out, 16, &skipped);
    return 0;
}
