// The minor-planet store: eight major planets, the database records that
// pass the magnitude limit and the objects of the user file, with the
// edit buffer and the user selection.
#ifndef KORVELIN_PLANETS_PLANET_STORE_H
#define KORVELIN_PLANETS_PLANET_STORE_H

#include "planets/planet_record.h"

extern PLANET planets[MAX_PLANET_SLOTS];
extern int planet_count;         // slots in use; 0 before the first load, >= 8 after
extern int planet_file_count;    // records of the last database file opened
extern int planet_block;         // start record / 3000; the list shows it + 1
extern int planet_block_count;   // records on file / 3000
extern int planet_first_index;   // first database record read after the major planets

// Exchange record between the store and the user text file.
extern PLANET edit_planet;

// The user selection: a planet slot per entry, -1 for a free entry.
extern int selected_planets[MAX_SELECTED_PLANETS];

// 1 when slot lies within the table (0..3063), else 0.
int planet_slot_valid(int slot);

// Marks every slot free (number -1, user_slot -1), planet_count 0, and
// empties the selection.  Counts of the file are left alone.
void clear_planet_store();

// edit_planet := the slot's elements, with period a^1.5, slope 0.15,
// reserved 0, size 0.1 and, when the daily motion is not 0, the time of
// perihelion epoch - M / n.  An invalid slot changes nothing.
void copy_planet_to_edit_buffer(int slot);

// The slot := edit_planet (elements, time of perihelion), with period
// a^1.5, slope 0.15, reserved 0 and size 0.1.  An invalid slot changes
// nothing.
void copy_edit_buffer_to_planet(int slot);

// Entries of selected_planets that hold a slot.
int count_selected_planets();

// Adds the slot to the selection (its position record's user_slot is the
// entry); returns the number selected afterwards, 64 when full.  A slot
// already selected, or one outside the table, leaves it as it was.
int select_planet(int slot);

// First slot in use whose name equals name exactly, else -1.
int find_planet_by_name(const char *name);

#endif
