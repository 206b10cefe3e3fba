// Single catalogue stars for the rest of the program: number texts
// (Tycho numbers in their three-part form), positions, the line of the
// star list page, the search by catalogue number, the current star that
// the CATALOG settings page shows and edits, and centring the chart on a
// star.  Everything reads the star store by store index.
#ifndef KORVELIN_CHART_STAR_RECORDS_H
#define KORVELIN_CHART_STAR_RECORDS_H

enum {
    STAR_NUMBER_TEXT_SIZE = 24,   // bytes a number text buffer must hold
    CATALOGUE_TEXT_SIZE = 4,      // bytes of the catalogue text (" ? ", "TYC")
    STAR_LIST_LINE_SIZE = 96      // bytes of a star list line buffer
};

extern int selected_star;   // the current star, 0 at start; set by select_star

// Makes store star i the current star: set_ints[SI_STAR_INDEX] = i,
// set_ints[SI_STAR_NUMBER] its number, set_doubles[SD_STAR_RA],
// [SD_STAR_DEC] and [SD_STAR_MAG] its RA (hours), Dec (degrees) and mag100
// * 0.01, set_strings[SS_STAR_SPECTRUM] the two spectral characters,
// selected_star = i.  An i outside the store's capacity (a damaged project
// file) selects star 0; an i at or past star_count but inside the capacity
// is kept, so a project's star survives the selection made before the
// catalogue loads. Returns 0.
int select_star(int i);

// Number text of star i into out (STAR_NUMBER_TEXT_SIZE bytes): with
// catalogue_type 0 "%d-%d-%d" of (number >> 16 unsigned, (number >> 2) &
// 16383, number & 3), else "%d".  Returns the number; an i outside the
// capacity writes "" and returns 0.
int format_star_number(int i, char *out);

// Number text as above and the magnitude (mag100 * 0.01).  Returns the
// number.
int get_star_number_magnitude(int i, char *out, double *mag);

// For 0 <= i < star_count: RA (hours), Dec (degrees), magnitude; returns
// 1.  Otherwise changes nothing and returns 0.
int get_star_position(int i, double *ra, double *dec, double *mag);

// For 0 <= i < star_count: the number text, catalogue_name as catalogue
// text (CATALOGUE_TEXT_SIZE bytes) and the position; returns 1.
// Otherwise writes "   " and " ? ", leaves the numbers and returns 0.
int get_star_info(int i, char *number_text, char *catalogue_text,
                  double *ra, double *dec, double *mag);

// As get_star_info, but an index outside the store writes no texts.
// Nothing in the program calls it.
int get_star_info_checked(int i, char *number_text, char *catalogue_text,
                          double *ra, double *dec, double *mag);

// One row of the CATALOG list page into out (STAR_LIST_LINE_SIZE bytes):
// "%-7d %-11s  %s  %s  %5.2f  %2s" of (i, number text, RA h m s.s, Dec
// d m s, magnitude, spectral characters).  An index outside the store
// gives the row of get_star_info's blank texts.  Returns 0.
int format_star_list_line(int i, char *out);

// cursor_ra = chart_centre_ra = RA of star i, cursor_dec =
// chart_centre_dec = its Dec; the chart follows at its next redraw.  An i
// outside the capacity changes nothing.  Returns 0.
int centre_chart_on_star(int i);

// The lowest store index 0..star_count-1 whose number equals number, or
// -1.
int find_star_by_number(int number);

#endif
