// The start-up sequence: from a set graphics mode to the first chart.
#ifndef KORVELIN_SHELL_STARTUP_H
#define KORVELIN_SHELL_STARTUP_H

// Loads the fonts, sets the drawing target and the cell size, builds the
// palette, shows the optional logo and the splash screen (which waits for
// a key), then the steps that load the project, the stars, the places,
// the clock time, help and the minor planets, and registers the chart's
// buttons.  depth: the colour depth in force.  Returns 0, or -1 when the
// fonts datafile cannot be loaded (nothing else is done then).
int init_program(int depth);

#endif
