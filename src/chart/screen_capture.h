// Screen captures: F10 in the sky chart saves the whole screen as a PCX
// file beside the program, named after the current object.
#ifndef KORVELIN_CHART_SCREEN_CAPTURE_H
#define KORVELIN_CHART_SCREEN_CAPTURE_H

struct BITMAP;  // Allegro's

enum { CAPTURE_NAME_SIZE = 16, CAPTURE_NAME_CHARS = 7 };

extern int capture_counter;   // captures made since start-up

// The file name of a capture: the first 7 characters of the object's
// name, blanks made '_', and the count modulo 10, ".pcx" ("CERES0.pcx").
// A name is data, not a path the user typed: every character that is a
// path separator, a control character or a leading dot becomes '_', so
// the file always lands in the program's directory.  out holds
// CAPTURE_NAME_SIZE bytes.  Returns 0.
int make_capture_name(char *out, const char *object_name, int count);

// The box that reports a capture that could not be written: show_error,
// or a test's recorder.
extern int (*capture_error_box)(const char *text);

// Saves the bitmap `source` (the screen in the program; whole size) under
// the capture name of the current object in the program's directory,
// with the palette in force.  A file that cannot be written is reported
// in capture_error_box as "Error writing file: %s" with its path (the
// box draws over the screen and restores it).  The counter advances
// whether or not the file could be written.  Returns the new counter.
int save_bitmap_capture(BITMAP *source);

// save_bitmap_capture of the screen bitmap.  Returns the new counter.
int save_screen_pcx();

#endif
