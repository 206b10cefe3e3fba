// Where the program's data files are: the directory of its executable.
#ifndef KORVELIN_PLATFORM_PATHS_H
#define KORVELIN_PLATFORM_PATHS_H

// out := the data directory with a trailing '/', at most size bytes.
// By default the directory of the executable (Allegro's
// get_executable_name, "./" where the platform gives none); after
// set_data_directory, the directory given there.
void get_data_directory(char *out, int size);

// Points every data path at dir (tests point it at a fixture directory);
// nullptr or "" goes back to the executable's directory.
void set_data_directory(const char *dir);

#endif
