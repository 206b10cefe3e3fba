// The asteroid table the converter reads by default (a JSON-like list of
// rows of quoted fields), with the source elements beside the records,
// into a small store so that a full store is met.
#include <vector>

#include "convert/element_sources.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy, so that a read past the end is caught.
    std::vector<char> text(data, data + size);
    PLANET out[16];
    SOURCE_ELEMENTS elements[16];
    SOURCE_COUNTS counts;
    int made = read_kstars_asteroids(text.data(), text.size(), out, elements, 16, &counts);
    if (made > 16 ||
        (made >= 0 && counts.taken + counts.damaged + counts.open_orbits != counts.object_lines))
        abort();
    return 0;
}
