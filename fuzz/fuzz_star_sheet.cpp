// The star sprite sheet starbmp.pcx, through the program's own header
// check and then the library's loader.
#include "chart/star_images.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_write_file("starbmp.pcx", data, size);
    load_star_sprites();
    return 0;
}
