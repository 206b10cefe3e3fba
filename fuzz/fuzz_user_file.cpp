// The user's own minor-planet file, userkvl1.txt.
#include "fuzz_support.h"
#include "planets/user_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("userkvl1.txt", data, size);
    load_user_planets("userkvl1.txt");
    return 0;
}
