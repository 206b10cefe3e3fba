// Drawing of the current settings page from the field table: a label
// button for every visible row, each row's value or state beside it, the
// selected row's help line near the bottom, the page's list on the right
// and its side and bottom buttons.
#ifndef KORVELIN_SHELL_SETTINGS_PAGE_DRAWING_H
#define KORVELIN_SHELL_SETTINGS_PAGE_DRAWING_H

enum {
    NO_PAGE_LIST = -1,
    HELP_LINE_WIDTH = 296,        // least pixels cleared behind the help line
    HELP_LINE_HEIGHT = 13,        // and its least pixel rows
    READ_ONLY_BOX_WIDTH = 98,     // pixels of a read-only value's box
    CHOICE_BOX_WIDTH = 64,        // least size of a choice's box
    CHOICE_BOX_HEIGHT = 12,
    GOTO_BUTTON_ZONE = 33         // "F4 GOTO", drawn highlighted
};

// The list a page shows beside its rows (LIST_ROWS_PLACES ..
// LIST_ROWS_APPULSES, also its entry of list_first_rows), or NO_PAGE_LIST.
int page_list_of(int page);

// Draws the whole page current_page over the page area, the row
// settings_row selected: highlighted, however it came to be selected
// (opened, moved to by Up or Down, after Enter).  ORIENTATION first takes
// the chart's orientation (set_ints[SI_ORIENTATION]), and every choice
// position is brought into its list before a caption is looked up.  Returns the number of selectable rows.
int draw_settings_page();

#endif
