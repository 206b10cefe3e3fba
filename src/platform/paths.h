// Where the program's data files are: the directory of its executable.
#ifndef KORVELIN_PLATFORM_PATHS_H
#define KORVELIN_PLATFORM_PATHS_H

// out := the data directory with a trailing '/', in size bytes with the
// terminating zero.  By default the directory of the executable
// (Allegro's get_executable_name into a buffer of PATH_MAX, "./" where
// the platform gives none); after set_data_directory, the directory given
// there.  Returns 0; -1 with out "" when the directory does not fit (a
// cut directory would be another one).
int get_data_directory(char *out, int size);

// Points every data path at dir (tests point it at a fixture directory);
// nullptr or "" goes back to the executable's directory.  Returns 0; -1
// for a directory longer than PATH_MAX, which then goes back to the
// executable's directory too.
int set_data_directory(const char *dir);

#endif
