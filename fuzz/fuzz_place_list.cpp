// The place list place.txt, read as at start-up.
#include "fuzz_support.h"
#include "shell/places.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("place.txt", data, size);
    read_place_txt();
    return 0;
}
