// The settings field table: the nine settings pages as data.
//
// Each page is a column of 20 rows.  A row says what label its button
// shows, which help line is shown while it is selected, what kind of row
// it is, which bank entry it shows and edits, and which follow-up runs
// after Enter on it.  The page loop and the page drawing are generic over
// this table; the zones take the settings rows' labels from it, the
// numeric editors the label of their out-of-range message, and the help
// viewer indexes its topics by page and row.
//
// Row r of a page belongs to screen zone r: its label button lies at cell
// column 1, cell row 4 + r, 12 cells wide, and its value box starts at
// cell column 13.  Every page lists its selectable rows first.
#ifndef KORVELIN_STATE_SETTINGS_FIELDS_H
#define KORVELIN_STATE_SETTINGS_FIELDS_H

#include <cstdint>

enum {
    SETTINGS_PAGE_ROWS = 20,
    FIELD_LABEL_SIZE = 16,      // bytes of a label, NUL included
    FIELD_HELP_SIZE = 40,       // bytes of a help line, NUL included
    FIELD_FIRST_CELL_ROW = 4,   // cell row of row 0
    FIELD_VALUE_COLUMN = 13     // cell column of the value boxes
};

// Row kinds.  The command codes are kinds of their own: a label button
// whose Enter runs the command.
enum {
    FIELD_HIDDEN = 0,       // not drawn, not selectable
    FIELD_CHOICE = 1,       // caption of choice_lists[var]; Enter steps it
    FIELD_EDIT = 2,         // value box; Enter opens the editor of `type`
    FIELD_TOGGLE = 3,       // set_toggles[var]; Enter flips it
    FIELD_HELP = 5,         // Enter opens the help viewer (no row has it)
    FIELD_READ_ONLY = 6,    // value in a filled box; Enter runs only the follow-up
    FIELD_TEXT = 7,         // the help text drawn as the row; not selectable
    CMD_LOAD_PROJECT = 10,
    CMD_SAVE_PROJECT = 11,
    CMD_LOAD_DATABASE = 17,
    CMD_LOAD_USER = 18,
    CMD_SAVE_USER = 19,
    CMD_SCOPE_GOTO = 22,
    CMD_DATE_TO_JD = 25,
    CMD_CLOCK_TO_JD = 26,
    CMD_GENERATE_EPHEMERIS = 28,
    CMD_GENERATE_APPULSES = 29,
    CMD_LOAD_SKIN = 30
};

// Value types of edit and read-only rows.
enum {
    VALUE_NONE = 0,
    VALUE_DECIMAL = 1,      // set_doubles[var]
    VALUE_INTEGER = 2,      // set_ints[var]
    VALUE_STRING = 3,       // set_strings[var]
    VALUE_COORDINATE = 6    // set_doubles[var], degrees-minutes-seconds editor
};

// Follow-up codes, run after every Enter on the row.
enum {
    POST_NONE = 0,
    POST_SAVE_PROJECT = 1,  // SAVE PROJECT's code; no action exists for it
    POST_SELECT_PLACE = 6,
    POST_SELECT_STAR = 7,
    POST_SELECT_PLANET = 8,
    POST_SELECT_CCD = 9,
    POST_FIND_STAR = 12,
    POST_FIND_PLANET = 13,
    POST_APPLY_JD = 27
};

struct FIELD_DEF {
    char label[FIELD_LABEL_SIZE];  // "" : no button, not selectable
    char help[FIELD_HELP_SIZE];    // help line; a FIELD_TEXT row's own text
    int32_t kind;
    int32_t type;                  // value type of edit and read-only rows
    int32_t var;                   // bank index by kind and type
    int32_t post;                  // follow-up code
};

// page 0..8 (PAGE_FILE..PAGE_OPTIONS), row 0..19.  Never changed.
extern const FIELD_DEF settings_fields[9][SETTINGS_PAGE_ROWS];

// The row of page and row, or nullptr outside the table.
const FIELD_DEF *settings_field(int page, int row);

// 1 when the row is drawn and can be selected (neither hidden nor a text
// line), else 0 (also outside the table).
int field_is_selectable(const FIELD_DEF &field);

// Selectable rows of the page (rows 0..n-1); 0 outside 0..8.
int count_selectable_rows(int page);

// Text of a row for the zones: which 0 the label, 1 the help text; ""
// outside the table.
const char *settings_field_text(int page, int row, int which);

#endif
