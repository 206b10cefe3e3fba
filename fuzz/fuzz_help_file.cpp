// The help file korvelin.hlp.
#include "fuzz_support.h"
#include "screen/help.h"

// Puts the input in the scratch directory as korvelin.hlp, then loads it by its full path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("korvelin.hlp", data, size);
    load_help_file_from(fuzz_path("korvelin.hlp").c_str());
    return 0;
}
