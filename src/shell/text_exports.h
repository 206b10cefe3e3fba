// The two text exports of the list pages: F9 on any list page appends
// the page as drawn to notes.txt, and F2 on the EPHEMERIS page writes the
// shown ephemeris page to the file its SAVE FILENAME field names.
//
// Both write what list_lines holds (the last list page drawn) as one
// block: an empty line, the banner and the copyright line, an empty
// line, the list lines, two empty lines; every line ends with CR LF,
// whatever the system's own line ends.  Both files lie beside the
// program.  A failed write leaves the file as it was.
#ifndef KORVELIN_SHELL_TEXT_EXPORTS_H
#define KORVELIN_SHELL_TEXT_EXPORTS_H

enum {
    EXPORT_BLOCK_SIZE = 8192,   // bytes a block of all 64 list lines needs, and more
    EPHEMERIS_APPEND = 0,       // APPEND MODE choices (set_ints[SI_EPHEM_FILE_MODE])
    EPHEMERIS_OVERWRITE = 1
};

// The block of list_lines into out (size bytes, NUL-terminated): lines 0
// .. line_count - 1 (bounded to the buffer), each written even when
// empty; with skip_empty, every line of the buffer whose text is not
// empty instead.  Returns the length, or -1 when it does not fit.
int format_export_block(char *out, int size, int line_count, int skip_empty);

// Appends the block of lines 0 .. line_count - 1 to notes.txt (made when
// missing).  Returns 1 when written; otherwise shows "Unable to save
// notes.txt" and returns the error box's answer, and the file holds what
// it held before.
int append_page_to_notes(int line_count);

// Writes the block of every non-empty list line to the file named by
// set_strings[SS_EPHEM_FILE] beside the program: appended when overwrite is
// 0; with overwrite non-zero, a file already there is replaced only after
// "Overwrite file %s?" (full path) is answered Y, and the new content takes
// its place whole or not at all.  Returns 1 when written, 0 when the answer
// was not Y (nothing written), or the answer of the error box "Unable to
// save ephemeris file." when the file cannot be written.
int save_ephemeris_text(int overwrite);

#endif
