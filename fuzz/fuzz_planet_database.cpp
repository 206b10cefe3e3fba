// The minor-planet database kvldat.bin, loaded as at start-up, then
// every position of the store computed once.
#include "fuzz_support.h"
#include "planets/planet_database.h"
#include "planets/planet_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_answer_boxes();
    fuzz_write_file("kvldat.bin", data, size);
    set_doubles[37] = 99.0;  // every record the file holds is taken
    load_planet_database(0, "kvldat.bin");
    return 0;
}
