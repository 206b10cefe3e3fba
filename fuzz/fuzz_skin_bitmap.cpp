// An image given as the skin bitmap (the logo goes through the same
// check and loader): named .pcx when it begins with the PCX mark, else
// .bmp, as the library picks its reader by the name.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    const char *name = size >= 1 && data[0] == 10 ? "skin.pcx" : "skin.bmp";
    fuzz_write_file(name, data, size);
    load_skin_bitmap(fuzz_path(name).c_str());
    unlink(fuzz_path(name).c_str());
    return 0;
}
