// The four-level star catalogue tycstar.bin, then every cell range of
// every level as the chart asks for it.
#include "chart/star_catalogue.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("tycstar.bin", data, size);
    load_star_catalogue(CATALOGUE_TYCHO);
    for (int level = 0; level < STAR_LEVELS; ++level)
        for (int cell = 0; cell < SKY_CELLS; ++cell) {
            long first = 0, end = 0;
            star_cell_range(level, cell, &first, &end);
            for (long i = first; i < end; ++i)
                if (star_displays[i].cell < 0 || star_displays[i].cell >= SKY_CELLS)
                    abort();
        }
    return 0;
}
