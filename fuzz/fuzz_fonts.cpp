// The fonts datafile devu.dat, checked and loaded as at start-up.
#include "fuzz_support.h"
#include "screen/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_write_file("devu.dat", data, size);
    load_fonts(fuzz_path("devu.dat").c_str());
    return 0;
}
