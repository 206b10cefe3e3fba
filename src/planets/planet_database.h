// The binary minor-planet database file: an int32 record count, then
// 84-byte PLANET records, the eight major planets first.
#ifndef KORVELIN_PLANETS_PLANET_DATABASE_H
#define KORVELIN_PLANETS_PLANET_DATABASE_H

#include "planets/planet_record.h"

// The largest database file read: four million records, more than twice
// every minor planet known today.  A longer file (a sparse file of zeros,
// a device's worth of data) is refused as unreadable.
enum { PLANET_DATABASE_MAX_RECORDS = 4000000 };
const long PLANET_DATABASE_MAX_SIZE = 4 + (long)PLANET_DATABASE_MAX_RECORDS * PLANET_RECORD_SIZE;

// Loads the store from `file` (in the data directory): the major planets,
// then from record `start` on the records brighter than
// set_doubles[SD_MAG_LIMIT], up to 3000 slots.  0 after a load, 2 when the file does not open, is
// longer than PLANET_DATABASE_MAX_SIZE or does not even hold the eight
// major planets (the store is then as it was).  The result text is left
// in status_text.
int load_planet_database(int start, const char *file);

// The start-up load: kvldat.bin with the limit 14.0 from record 0.
int load_default_planet_database();

// load_planet_database(start, set_strings[SS_DATABASE_FILE]) with the
// current limit.
int load_planet_block(int start);

// Kept for completeness; nothing in the program calls them.
int load_numbered_planet_file(int n);
int load_next_planet_block();
int load_previous_planet_block();

// Writes slots 0..planet_count-1 to "kvl%03d.bin" of n in the data
// directory.  0, or 3 when it cannot be written; result text in
// status_text.
int save_planet_file(int n);

// Writes count records as a database file at path (a full path): to a
// temporary file beside it, then renamed over it, so a failed write leaves
// an old file as it was.  0, or 3 on any failure.
int write_planet_database(const char *path, const PLANET *records, int count);

#endif
