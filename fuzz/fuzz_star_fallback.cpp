// The single-level fall-back catalogue tycstar7.bin (no tycstar.bin).
#include <unistd.h>

#include "chart/star_catalogue.h"
#include "fuzz_support.h"

// Loads the input as the fall-back catalogue and aborts if a loaded star's cell lies outside 0 to
// SKY_CELLS - 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    // With no such file, unlink just fails and nothing changes.
    unlink(fuzz_path("tycstar.bin").c_str());
    fuzz_write_file("tycstar7.bin", data, size);
    load_star_catalogue(CATALOGUE_TYCHO);
    for (int i = 0; i < star_count; ++i)
        if (star_displays[i].cell < 0 || star_displays[i].cell >= SKY_CELLS)
            abort();
    return 0;
}
