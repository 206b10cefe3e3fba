// Settings banks, their limits and the choice lists.
#include "state/settings.h"

#include <cstring>

// Global storage for the program's settings, with the code that fills it and keeps choice
// positions and integer results in step. A static object runs the reset before main: it clears the
// banks, copies in default strings and choice lists, then writes the list positions into the
// integer bank. The reset also zeroes the limits, so init_setting_limits has to run after it, and
// again after a later reset. Stepping a list updates its position and its integer together, while
// code that changes positions directly must call set_choice_results afterwards.
double set_doubles[SET_DOUBLE_COUNT];
int32_t set_ints[SET_INT_COUNT];
int32_t set_toggles[SET_TOGGLE_COUNT];
char set_strings[SET_STRING_COUNT][SET_STRING_SIZE];
CHOICE_LIST choice_lists[CHOICE_LIST_COUNT];

double set_double_min[SET_DOUBLE_COUNT];
double set_double_max[SET_DOUBLE_COUNT];
int32_t set_int_min[SET_INT_COUNT];
int32_t set_int_max[SET_INT_COUNT];

// The largest value is 38, so an accepted text and its NUL fit in the 40 bytes of an entry.
const int32_t set_string_max[SET_STRING_COUNT] = {
    14, 16, 14, 14, 14, 28, 28, 15, 4, 14, 38, 38, 18, 14
};

namespace {

const char *const STRING_DEFAULTS[SET_STRING_COUNT] = {
    "", "CERES", "kvldat.bin", "userkvl1.txt", "kvl001",
    " ", " ", " ", " ", " ",
    "FILES/", "FILES/", "MX5-C", "Binocs"
};

// Columns are count, current, target and captions. Row 4 starts at position 1, "Normal", with its
// result in set_ints[23]. The last row is an empty list, and its target 0 means no result.
const CHOICE_LIST CHOICE_DEFAULTS[CHOICE_LIST_COUNT] = {
    {3, 0, 28, {"None", "Fade IN", "Fade OUT", nullptr, nullptr, nullptr}},
    {3, 0, 25, {"Normal", "R.A.", "OPP", nullptr, nullptr, nullptr}},
    {3, 0, 24, {"Normal", "R.A.", "MAG", nullptr, nullptr, nullptr}},
    {2, 0, 26, {"Equator", "Polar", nullptr, nullptr, nullptr, nullptr}},
    {6, 1, 23, {"Small", "Normal", "Huge", "Micro", "Big", "Average"}},
    {6, 1, 21, {"Small", "Normal", "Huge", "Micro", "Big", "Average"}},
    {2, 1, 27, {"Append", "Overwrite", nullptr, nullptr, nullptr, nullptr}},
    {2, 0, 22, {"North", "South", nullptr, nullptr, nullptr, nullptr}},
    {5, 0, 29, {"Finder", "Accel", "Decel", "Sine", "Cosine", nullptr}},
    {0, 0, 0, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
};

// entry is used directly as a bank index without a check, so a new row must stay below the bank's
// size.
struct DOUBLE_LIMIT { int entry; double min, max; };
struct INT_LIMIT { int entry; int32_t min, max; };

// Decimal entries 1..37; entry 38 gets only its maximum.
const DOUBLE_LIMIT DOUBLE_LIMITS[] = {
    {1, -99, 99},      {2, 0, 360},       {3, 0, 360},       {4, 0, 360},
    {5, -360, 360},    {6, 0, 1},         {7, -99, 99},      {8, 0, 99},
    {9, 0, 9999},      {10, 2, 3000000},  {11, 1, 1000},     {12, -180, 360},
    {13, -90, 90},     {14, -12, 12},     {15, 2, 3000000},  {16, 0, 24},
    {17, -90, 90},     {18, -99, 99},     {19, -99, 99},     {20, 0, 24},
    {21, -90, 90},     {22, -1000, 1000}, {23, 2, 3000000},  {24, 1, 9999},
    {25, 0.1, 99.9},   {26, 1, 999999},   {27, 0, 24},       {28, -90, 90},
    {29, 0.1, 999.9},  {30, 0.1, 999.9},  {31, 0.1, 999.9},  {32, 0.1, 999.9},
    {33, 0, 24},       {34, -90, 90},     {35, 0, 24},       {36, -90, 90},
    {37, 0, 99},
};

// Integer entries 1..18 but 8; entry 8 and 31 get only their maxima.
// The maximum of entry 1 is data-dependent (the loader sets it at once);
// entry 4's fixed maximum is replaced by the loader too.
const INT_LIMIT INT_LIMITS[] = {
    {1, 0, 1050},      {2, 0, 99999},     {3, 2000000, 3000000}, {4, 0, 99999},
    {5, 0, 99999},     {6, 0, 99},        {7, 0, 1000},      {9, 0, 999999},
    {10, 0, 20},       {11, 0, 100},      {12, 1, 32000},    {13, 1, 32000},
    {14, 0, 9999},     {15, 1, 12},       {16, 1, 31},       {17, 0, 23},
    {18, 0, 59},
};

}  // namespace

// Calling this again puts the table maxima of integer entries 1 and 4 back over anything a loader
// has set there.
int init_setting_limits()
{
    for (const DOUBLE_LIMIT &l : DOUBLE_LIMITS) {
        set_double_min[l.entry] = l.min;
        set_double_max[l.entry] = l.max;
    }
    set_double_max[SD_APPULSE_DISTANCE] = 10;
    for (const INT_LIMIT &l : INT_LIMITS) {
        set_int_min[l.entry] = l.min;
        set_int_max[l.entry] = l.max;
    }
    // The maximum of entry 8 is left alone here; after reset_settings it is 0 until other code
    // sets it.
    set_int_min[SI_STAR_INDEX] = 0;
    set_int_max[SI_CCD_NUMBER] = 26;
    return 0;
}

// Returns 0 for an index outside the lists too, so that result can't be told from a wrap to the
// first caption.
int step_choice_list(int list)
{
    if (list < 0 || list >= CHOICE_LIST_COUNT)
        return 0;
    CHOICE_LIST &c = choice_lists[list];
    c.current = c.current + 1;
    // With six captions, position 5 steps to 6 and wraps to 0. An empty list goes from 0 to 1 and
    // straight back to 0.
    if (c.current >= c.count)
        c.current = 0;
    if (c.count > 0 && c.target > 0 && c.target < SET_INT_COUNT)
        set_ints[c.target] = c.current;
    return c.current;
}

int clamp_choice_positions()
{
    int corrected = 0;
    for (CHOICE_LIST &c : choice_lists) {
        // An empty list gets top 0, not -1, so its position 0 counts as valid.
        int top = c.count > 0 ? c.count - 1 : 0;
        if (c.current < 0 || c.current > top) {
            // A bad position goes to the first caption, not the nearest end: 7 in a list of three
            // becomes 0, not 2.
            c.current = 0;
            ++corrected;
        }
    }
    return corrected;
}

int set_choice_results()
{
    // Must come first, or an out-of-range position would be copied into the integer bank.
    clamp_choice_positions();
    int changed = 0;
    for (const CHOICE_LIST &c : choice_lists) {
        if (c.count <= 0 || c.target <= 0 || c.target >= SET_INT_COUNT)
            continue;
        if (set_ints[c.target] != c.current)
            ++changed;
        set_ints[c.target] = c.current;
    }
    return changed;
}

void reset_settings()
{
    std::memset(set_doubles, 0, sizeof set_doubles);
    std::memset(set_ints, 0, sizeof set_ints);
    std::memset(set_toggles, 0, sizeof set_toggles);
    for (int i = 0; i < SET_STRING_COUNT; ++i) {
        std::memset(set_strings[i], 0, SET_STRING_SIZE);
        // strncpy adds no NUL when the source fills the limit; the cleared last byte, which it
        // never reaches, ends the text.
        std::strncpy(set_strings[i], STRING_DEFAULTS[i], SET_STRING_SIZE - 1);
    }
    for (int i = 0; i < CHOICE_LIST_COUNT; ++i)
        choice_lists[i] = CHOICE_DEFAULTS[i];
    std::memset(set_double_min, 0, sizeof set_double_min);
    std::memset(set_double_max, 0, sizeof set_double_max);
    std::memset(set_int_min, 0, sizeof set_int_min);
    std::memset(set_int_max, 0, sizeof set_int_max);
    // Has to follow both the clearing of set_ints and the copying of the lists: it turns entries
    // 21, 23 and 27 from 0 to 1, their lists' starting positions.
    set_choice_results();
}

namespace {
// The banks hold their initial content before main runs.
struct SETTINGS_INIT { SETTINGS_INIT() { reset_settings(); } } settings_init;
}
