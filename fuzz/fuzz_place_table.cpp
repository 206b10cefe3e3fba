// The binary place table place.dat.
#include "fuzz_support.h"
#include "shell/places.h"

// Each input overwrites place.dat before load_place_dat, which takes no path, runs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("place.dat", data, size);
    load_place_dat();
    return 0;
}
