// The settings page loop and its command dispatcher.
//
// The nine settings pages are one modal loop that the main loop enters
// with a page when a menu code arrives.  It shows the page over the
// chart, moves the row selection with Up and Down (wrapping), switches
// pages on menu codes, hands paging and letter keys to the page's list,
// and on Enter acts on the selected row as the field table describes it:
// steps a choice, flips a toggle, opens an editor on a copy of the value
// or runs a command after its question.  Every Enter ends with the row's
// follow-up, which turns an edited number into a selected place, star,
// planet or camera; an index outside the loaded store, catalogue, place
// table or camera table is refused.  F2 saves what the page shows (a
// place, a minor planet, the ephemeris text) and F4 points the chart at
// the page's object and leaves.  Esc leaves; when the time was changed
// on the way, the chart's Julian Day follows.
#ifndef KORVELIN_SHELL_SETTINGS_PAGES_H
#define KORVELIN_SHELL_SETTINGS_PAGES_H

// Runs the pages from page (0..8; any other number opens FILE) until Esc
// (a right click, the ESC button, the QUIT tab) or F4 on CATALOG, PLANET,
// SKYMAP or APPULSE.  Restores the screen under the page area.  Returns
// 27.
int run_settings_pages(int page);

#endif
