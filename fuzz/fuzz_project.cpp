// A project file (.CFG), loaded over the settings of the last one.
#include "fuzz_support.h"
#include "shell/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    std::snprintf(set_strings[4], SET_STRING_SIZE, "fuzz");
    fuzz_write_file("fuzz.CFG", data, size);
    load_project(0);
    return 0;
}
