// The full store of the shipped database, as the position benchmarks
// and the place table use it: the 3000 slots of the block (the eight
// major planets built for JD 2459900.5, then the database with no
// magnitude limit) and the 64 user slots from the records that follow.
#ifndef KORVELIN_TOOLS_FULL_STORE_H
#define KORVELIN_TOOLS_FULL_STORE_H

#include <cstdio>
#include <string>

#include "planets/planets.h"
#include "platform/paths.h"
#include "state/run_state.h"
#include "state/settings.h"

// data_dir ends in '/'.  Returns true when all 3064 slots are filled.
inline bool fill_full_store(const char *data_dir)
{
    set_data_directory(data_dir);
    reset_settings();
    chart_jd = 2459900.5;
    set_doubles[SD_MAG_LIMIT] = 99.0;
    const int rc = load_planet_database(0, "kvldat.bin");
    set_data_directory(nullptr);
    if (rc != 0 || planet_count != PLANET_BLOCK_SIZE)
        return false;
    const std::string path = std::string(data_dir) + "kvldat.bin";
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::fseek(f, 4 + 84L * PLANET_BLOCK_SIZE, SEEK_SET);
    unsigned char record[PLANET_RECORD_SIZE];
    while (planet_count < MAX_PLANET_SLOTS &&
           std::fread(record, 1, sizeof record, f) == sizeof record)
        decode_planet_record(record, &planets[planet_count++]);
    std::fclose(f);
    return planet_count == MAX_PLANET_SLOTS;
}

#endif
