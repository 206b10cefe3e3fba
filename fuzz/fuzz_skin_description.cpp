// A skin description (.skt), read into the element table.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("fuzz.skt", data, size);
    read_skt_file("fuzz.skt");
    return 0;
}
