// Observatory places: the table of up to 1000 places, read from place.txt
// at start-up, shown and edited on the LOCATION page, written back to
// place.dat and place.txt by F2 there; and the active place, the copy the
// time setting and the sidereal time use (shell/active_place.h).
//
// place.txt is a text file in fixed columns, one place a line: columns
// 1-23 the name, 25-47 the locality, 49-63 the country, and from column
// 65 "code west-longitude latitude time-zone elevation".  Lines that begin
// with ';' are comments; lines of 64 characters or fewer are not data.
// place.dat is binary: four little-endian int16 words (999, last_place,
// current_place, 0), then one 92-byte record per named place.
#ifndef KORVELIN_SHELL_PLACES_H
#define KORVELIN_SHELL_PLACES_H

#include <cstdint>

enum {
    MAX_PLACES = 1000,
    PLACE_NAME_SIZE = 24,       // 23 characters and the NUL
    PLACE_LOCALITY_SIZE = 24,
    PLACE_COUNTRY_SIZE = 16,    // 15 characters and the NUL
    PLACE_RECORD_SIZE = 92,     // bytes of a place.dat record
    PLACE_DAT_HEADER_SIZE = 8,  // four int16 words
    PLACE_LINE_MIN_LENGTH = 65, // shorter lines of place.txt are not data
    PLACE_TXT_ELEVATION = 50,   // metres, written for every place
    PLACE_LINE_SIZE = 1200      // holds a written line whatever its numbers

};

// One observatory place.  A slot whose name is empty is free.
struct PLACE {
    char name[PLACE_NAME_SIZE];          // observatory name
    char locality[PLACE_LOCALITY_SIZE];  // the CITY field
    char country[PLACE_COUNTRY_SIZE];
    int32_t code;                        // observatory code, 0 by default
    double west_longitude;               // degrees, west positive, east negative
    double latitude;                     // degrees, north positive
    double time_zone;                    // hours ahead of Greenwich
};

extern PLACE places[MAX_PLACES];
extern int last_place;          // index of the last place in use; -1 for none
extern int current_place;       // the selected place ('C' on the list, kept in projects)
extern int place_table_last;    // 999: first word of place.dat
extern int16_t place_dat_spare; // 0: fourth word of place.dat

// The cleared slot: empty name, locality "C", country "c", numbers 0.
void clear_place(PLACE *p);

// Clears slots 0..99, then read_place_txt.  Returns 0.
int init_places();

// Reads place.txt beside the program into the table (every slot cleared
// first), at most MAX_PLACES places; last_place := count - 1, the current
// place brought into the table, the current place activated when any was
// read, set_int_max[SI_PLACE_NUMBER] := count.  A missing file shows "Unable
// to find place.txt".  Returns the number of places read.
int read_place_txt();

// Fills *p from one data line of place.txt (at least 65 characters):
// name, locality and country from their columns with trailing blanks
// removed, then the numbers from column 65; numbers missing or not
// readable stay 0.  Returns the number of values read after column 64.
int parse_place_line(const char *line, PLACE *p);

// The 92 bytes of a place.dat record: name, locality, country as they
// stand, then code (int32), west longitude, latitude, time zone (binary64),
// little-endian.
void encode_place_record(const PLACE *p, unsigned char out[PLACE_RECORD_SIZE]);

// One line of place.txt for *p, LF-terminated, into out (size bytes;
// PLACE_LINE_SIZE holds any line, the largest doubles included).
// Returns the length written.
int format_place_line(char *out, int size, const PLACE *p);

// Packs the named places to the front of the table in their order and
// clears the slots behind them; current_place and the OBSERVATORY field
// (set_ints[SI_PLACE_NUMBER]) follow the place they named, last_place :=
// count - 1, set_int_max[SI_PLACE_NUMBER] := count.
void renumber_places();

// renumber_places, then place.txt beside the program: the comment lines
// and one line per named place.  Returns 0, or 1 after a write error
// ("Unable to write %s file." with the full path; the old file stays).
int write_place_txt();

// renumber_places, then place.dat beside the program, then
// write_place_txt.  Returns 0, or 1 after a write error ("Unable to write
// place.dat file"; place.txt is then not written; the old files stay).
int save_place_dat();

// Reads place.dat beside the program: the header words into
// place_table_last, last_place, current_place and place_dat_spare, then up
// to last_place + 1 records (as many as the file holds, at most
// MAX_PLACES), the named ones packed from slot 0; last_place := named
// records - 1, the current place brought into the table and activated,
// set_int_max[SI_PLACE_NUMBER] := last_place + 1.  A missing file shows
// "Unable to find PLACE.DAT" and leaves current_place = last_place =
// 0.  Returns 0, or 1 when the file is missing.  Nothing in the program calls
// it: place.txt is the list read at start-up.
int load_place_dat();

// The 92 bytes of a place.dat record into *p; the texts end in a NUL
// within their fields, and numbers that are not finite become 0.
void decode_place_record(const unsigned char in[PLACE_RECORD_SIZE], PLACE *p);

// The place -> the LOCATION fields
// (set_strings[SS_PLACE_NAME..SS_PLACE_COUNTRY],
// set_doubles[SD_PLACE_WEST_LONGITUDE..SD_PLACE_TIME_ZONE],
// set_ints[SI_PLACE_CODE], set_ints[SI_PLACE_NUMBER] := i), current_place
// := i.  An index outside 0..999 is ignored.  Returns 0.
int select_place(int i);

// The LOCATION fields -> places[i] (texts cut to 23, 23 and 15
// characters), current_place := i.  An index outside 0..999 is ignored.
// Returns 0.
int store_place_fields(int i);

// F2 on LOCATION: store_place_fields(i), save_place_dat() (which packs
// the table), then the place the OBSERVATORY field
// (set_ints[SI_PLACE_NUMBER]) follows to its packed index becomes the
// active place.  Returns 0.
int save_place(int i);

// A new, cleared place at the end of the table: last_place + 1, never past
// the table's last slot.  Returns the new last_place.
int add_place();

// places[i] -> the active place, and the place status line is drawn.  An
// index outside 0..999 is ignored.  Returns 0.
int activate_place(int i);

// The active place -> places[i], without drawing.  An index outside
// 0..999 is ignored.  Returns 0.
int store_active_place(int i);

// An index for the place table: one outside 0..999 gives 0; once the
// place file has been read, one past the last place gives the last place
// (0 when there is none).
int clamp_place_index(int i);

// Puts the table and its indices back to the state at program start
// (tests).
void reset_places();

#endif
