// Settings banks, their limits and the choice lists.
//
// Every setting of the program lives in one of five fixed global banks.
// The settings pages show and edit them through the field table; the
// other modules read and write the same entries directly by index, so an
// entry is at once a setting, an editable field and the place where a
// selected object, place, star or camera is copied for display.  A
// project file is the image of the banks (not of the limits).
#ifndef KORVELIN_STATE_SETTINGS_H
#define KORVELIN_STATE_SETTINGS_H

#include <cstdint>

enum {
    SET_DOUBLE_COUNT = 40,
    SET_INT_COUNT = 40,
    SET_TOGGLE_COUNT = 20,
    SET_STRING_COUNT = 14,
    SET_STRING_SIZE = 40,   // bytes of one string entry, NUL included
    CHOICE_LIST_COUNT = 10,
    CHOICE_CAPTION_COUNT = 6
};

struct CHOICE_LIST {
    int32_t count;                               // captions in use, 0..6
    int32_t current;                             // position shown, 0..count-1
    int32_t target;                              // set_ints[target] receives current
    const char *captions[CHOICE_CAPTION_COUNT];  // only the first count are shown
};

// The banks.  Index 0 of the numeric banks has no row and no user.
extern double set_doubles[SET_DOUBLE_COUNT];
extern int32_t set_ints[SET_INT_COUNT];
extern int32_t set_toggles[SET_TOGGLE_COUNT];   // 0 off, non-zero on
extern char set_strings[SET_STRING_COUNT][SET_STRING_SIZE];
extern CHOICE_LIST choice_lists[CHOICE_LIST_COUNT];

// Limits the field editors enforce: min <= v <= max.  All 0 until
// init_setting_limits runs; some loaders correct single entries.
extern double set_double_min[SET_DOUBLE_COUNT];
extern double set_double_max[SET_DOUBLE_COUNT];
extern int32_t set_int_min[SET_INT_COUNT];
extern int32_t set_int_max[SET_INT_COUNT];
extern const int32_t set_string_max[SET_STRING_COUNT];  // longest text accepted

// Fills the fixed limits of integer entries 1..18 (all but the maximum of
// entry 8) and the maximum of entry 31, and of decimal entries 1..38 (the
// minimum of 38 stays as it is).  Every other limit keeps its value.
// Returns 0.
int init_setting_limits();

// One step of a choice list: current + 1, wrapping to 0 at count; then
// set_ints[target] := current.  A list with no captions stays at 0.
// Returns the new position.
int step_choice_list(int list);

// Brings every choice position into 0..count-1 (a position read from a
// damaged or foreign project file) and returns the number corrected.
int clamp_choice_positions();

// Sets the result of every choice list with captions, set_ints[target],
// from the position it shows, so that a choice row and the value behind
// it agree (run after the starting state is set and after a project is
// loaded).  Positions outside their list are first brought into it.
// Returns the number of results that changed.
int set_choice_results();

// Puts banks, limits and choice lists back to their values at program
// start, the choices' results set from their positions (used by tests
// and, before main runs, for the banks' initial content).
void reset_settings();

// Bank entries used outside the settings pages, by name.
enum {
    // set_doubles: the current minor planet
    SD_PLANET_H = 1, SD_PLANET_MEAN_ANOMALY = 2, SD_PLANET_ARG_PERI = 3,
    SD_PLANET_NODE = 4, SD_PLANET_INCLINATION = 5, SD_PLANET_ECCENTRICITY = 6,
    SD_PLANET_DAILY_MOTION = 7, SD_PLANET_SEMI_MAJOR = 8, SD_PLANET_PERIOD = 9,
    SD_PLANET_PERI_JD = 10,
    // observatory place shown
    SD_PLACE_WEST_LONGITUDE = 12, SD_PLACE_LATITUDE = 13, SD_PLACE_TIME_ZONE = 14,
    SD_JULIAN_DAY = 15,
    // current star
    SD_STAR_RA = 16, SD_STAR_DEC = 17, SD_STAR_MAG = 18,
    SD_MAP_CENTRE_RA = 20, SD_MAP_CENTRE_DEC = 21,
    SD_EPHEM_INTERVAL = 22, SD_EPHEM_START = 23,
    SD_APERTURE = 24, SD_FOCAL_LENGTH = 26,
    SD_CCD_WIDTH_MM = 29, SD_CCD_HEIGHT_MM = 30, SD_CCD_FOV_H = 31, SD_CCD_FOV_V = 32,
    SD_MAG_LIMIT = 37, SD_APPULSE_DISTANCE = 38
};

enum {
    // set_ints
    SI_PLANET_SLOT = 1, SI_PLANET_NUMBER = 2, SI_PLANET_EPOCH = 3,
    SI_START_RECORD = 4, SI_USER_COUNT = 5,
    SI_PLACE_NUMBER = 6, SI_PLACE_CODE = 7,
    SI_STAR_INDEX = 8, SI_STAR_NUMBER = 9,
    SI_EPHEM_COUNT = 11,
    SI_YEAR = 14, SI_MONTH = 15, SI_DAY = 16, SI_HOUR = 17, SI_MINUTE = 18,
    SI_APPULSE_NUMBER = 19,
    SI_PLANET_LIST_FONT = 21, SI_ORIENTATION = 22, SI_STAR_LIST_FONT = 23,
    SI_PLANET_ORDER = 25, SI_EPHEM_FILE_MODE = 27,
    SI_CCD_NUMBER = 31, SI_CCD_PIXELS_H = 32, SI_CCD_PIXELS_V = 33
};

enum {
    // choice_lists shown on a settings row
    CHOICE_STAR_LIST_FONT = 4, CHOICE_PLANET_LIST_FONT = 5, CHOICE_EPHEM_FILE_MODE = 6,
    CHOICE_ORIENTATION = 7
};

enum {
    // set_toggles
    ST_APPULSE_CIRCLE = 5, ST_TELESCOPE_VIEW = 6, ST_CCD_FRAME = 7, ST_GRID = 9,
    ST_MINOR_PLANETS = 11, ST_CURSOR_LOCK = 15, ST_CONSTELLATIONS = 16,
    ST_STAR_IMAGE_SOURCE = 19
};

enum {
    // set_strings
    SS_SKIN = 0, SS_PLANET_NAME = 1, SS_DATABASE_FILE = 2, SS_USER_FILE = 3,
    SS_PROJECT = 4, SS_PLACE_NAME = 5, SS_PLACE_LOCALITY = 6, SS_PLACE_COUNTRY = 7,
    SS_STAR_SPECTRUM = 8, SS_EPHEM_FILE = 9, SS_CCD_TYPE = 12, SS_CCD_CHIP = 13
};

#endif
