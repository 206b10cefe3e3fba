// The current object: the slot the PLANET page shows and edits, whose
// ephemeris is generated and whose name screen captures carry.
#ifndef KORVELIN_PLANETS_CURRENT_PLANET_H
#define KORVELIN_PLANETS_CURRENT_PLANET_H

extern int current_planet;   // slot; 0 until something selects another

// Copies the slot's record into the PLANET page variables
// (set_doubles[SD_PLANET_H..SD_PLANET_PERI_JD],
// set_ints[SI_PLANET_SLOT..SI_PLANET_EPOCH], set_strings[SS_PLANET_NAME])
// and makes it current.  0, or -1
// for a slot outside the table (nothing changes).
int select_current_planet(int slot);

// After a load that replaced or merged into the store: the current
// object read again from its slot, or from the first minor planet when
// the store no longer holds that slot (slot 0 when it holds none), so
// that the page never shows, nor F2 writes back, an earlier store's
// values.  Returns the slot now current.
int reselect_current_planet();

// Writes the PLANET page variables back into the slot's record as they
// stand (period and perihelion time included, nothing derived).  0, or
// -1 for a slot outside the table.
int store_current_planet(int slot);

// Copies the slot's name into out (at most 20 bytes with the NUL) and
// returns its catalogue number; an invalid slot gives "" and -1.
int get_planet_name(int slot, char *out);

#endif
