// The paged lists of six settings pages: observatory places, catalogue
// stars, the minor-planet store, the ephemeris list, the CCD cameras and
// the appulse list.
//
// One routine serves them all.  It applies a paging key or a pick
// letter, lets the list's filler write a title line, a header line and
// the rows of one page into list_lines (state/run_state.h), and draws
// that buffer in a box on the right of the page with a lettered button
// before each row.  The buffer keeps the last page drawn, which is what
// the notes and ephemeris text files write out (shell/text_exports.h).
#ifndef KORVELIN_SHELL_LIST_PAGES_H
#define KORVELIN_SHELL_LIST_PAGES_H

// List types, the `type` argument of run_list_page.  (Which entry of
// list_first_rows a page passes is the LIST_ROWS_* enum of run_state.h.)
enum {
    LIST_PLACES = 0,      // LOCATION page
    LIST_STARS = 1,       // CATALOG page
    LIST_PLANETS = 2,     // PLANET page
    LIST_EPHEMERIS = 3,   // EPHEMERIS page
    LIST_CCDS = 5,        // TELESCOPE page (there is no type 4)
    LIST_APPULSES = 6,    // APPULSE page
    LIST_TYPE_COUNT = 7
};

enum {
    LIST_PAGE_MAX_ROWS = 60,     // rows a page holds at most
    LIST_FIRST_ROW_LINE = 2,     // list_lines[0] title, [1] header, rows from [2]
    LIST_BOTTOM_CELL_ROW = 25,   // rows of a page fit between the top row and here
    LIST_BOX_BOTTOM_CELL_ROW = 26, // the box reaches 10 pixels into this row, or further:
    LIST_BUTTON_CELL_ROW = 28,   // the row of the bottom buttons, which it never reaches
    LIST_FORMAT_SIZE = 192       // bytes a row formatter's out buffer must hold
};

// The pick letter of each place on a page: row i carries list_letters[i].
extern const char list_letters[];

// The ephemeris entry picked last on the EPHEMERIS list (its 'A' mark).
extern int selected_ephemeris;

// Applies key to the list of the given type whose first shown item is
// *first, fills one page into list_lines and draws it on draw_target.
// key: PgDn (337) and PgUp (329) move a page, wrapping at either end;
// Home (327) and End (335) go to the first and the last page; a row's
// letter makes that row's item the current one of its kind (before the
// fill, so the page shows the new marks); F9 (323) then appends the page
// as drawn to notes.txt; 0 and any other key only draw.  *first is
// corrected and written back.  Sets list_line_height, list_top_y and
// list_line_keys (the letter of every row drawn, -1 elsewhere).  Returns
// 1 when the key picked a row, else 0.  An unknown type draws nothing
// and returns 0.
int run_list_page(int *first, int type, int key);

// The list type of the list whose first item list_first_rows[rows]
// keeps (rows: LIST_ROWS_STARS .. LIST_ROWS_APPULSES), or -1.
int list_type_of_rows(int rows);

// Top-left pixel of the box the list of the given type is drawn in (the
// box reaches to the right of the screen's 79th column); 0, 0 for an
// unknown type.
void list_box_corner(int type, int *x, int *y);

// Rows of one page: (LIST_BOTTOM_CELL_ROW - top_row) * cell_h /
// line_height, but no more than stand fully above the bottom buttons
// (row LIST_BUTTON_CELL_ROW) below the title and header; at most
// LIST_PAGE_MAX_ROWS and at least 1.
int list_page_size(int top_row, int line_height);

// Pixel y of the list box's bottom edge: 10 pixels into cell row 26, or
// lower when a full page of page_size rows (and the title and header)
// reaches further, but always above the bottom buttons of row 28.  The
// list is drawn clipped to its box, so a long page leaves nothing of its
// last row below the box when a shorter one follows.
int list_box_bottom(int top_row, int page_size, int line_height);

// The first item shown after key, from first, for count items and
// page_size rows a page: PgDn and PgUp move by a page, Home gives 0, End
// the start of the last page; a first item below 0 becomes the start of
// the last page (0 for an empty list, else (count / page_size) x
// page_size, less a page when count is an exact multiple), one at or past
// the count becomes 0.
int list_page_first(int first, int key, int count, int page_size);

// The text of a header or row as a box of width_px pixels shows it in
// the current font: without its trailing blanks and, when it is wider,
// cut before the first column (columns: where the columns after the
// first begin, in characters, 0 ending the table) that no longer fits,
// so that a column is shown whole or not at all.  A caption of the
// header may begin a character before its column.  No columns: the text
// is kept.  Returns the length left.
int fit_list_columns(char *text, const int *columns, int width_px);

// A title as a box of width_px pixels shows it in the current font: its
// page count ("Page ...", at its end) kept, the words before it giving
// way as needed, the bracketed count first, then parts from the right
// (what follows two blanks, else a word); only when the page count alone
// is too wide are its characters cut.  Returns the length left.
int fit_list_title(char *title, int width_px);

// Fillers, one per list type: rows of the page starting at item first
// into list_lines from first_line on (the title always goes to line 0 and
// the header to line 1), at most rows of them.  Each returns the number
// of rows written.  Their page numbers take rows as the page size.
int fill_place_list_page(int first_line, int first, int rows);
int fill_star_list_page(int first_line, int first, int rows);
int fill_planet_list_page(int first_line, int first, int rows);
int fill_ephemeris_list_page(int first_line, int first, int rows);
int fill_ccd_list_page(int first_line, int first, int rows);
int fill_appulse_list_page(int first_line, int first, int rows);

// Row texts, each into out (LIST_FORMAT_SIZE bytes).  Returns 0.
//  planet: "%-4d  %-5ld %-18s" (slot, number, name), or "%-4d        %-18s"
//    without a number, then the position;
//  position: "%s %-8s  %-8s  %8.5f  %5.2f" (prefix, RA, Dec, distance in
//    AU, magnitude) when the slot has a place (a brightness level not 0),
//    else "%s undefined ";
//  ephemeris entry: "%-3d %s  %-17s" (index, date and time, name), then
//    " %s  %s  %4.1f " (RA, Dec, magnitude) for an entry that holds a
//    place, else " undefined ".
int format_planet_list_line(char *out, int slot);
int format_planet_position(const char *prefix, char *out, int slot);
int format_ephemeris_list_line(char *out, int entry);

// The planet slot shown at a row of the planet list, by the SORT BY
// choice set_ints[SI_PLANET_ORDER]: 1 ra_order[row], 2
// opposition_order[row], 0 (and anything else) the row itself.  A row outside the store gives itself.
int map_planet_list_row(int row);

// First slot 0 .. planet_count - 1 whose catalogue number is number, or
// -1.
int find_planet_by_number(int number);

#endif
