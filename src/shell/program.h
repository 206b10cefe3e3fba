// The program's body: command line, graphics set-up with its fall-backs,
// back buffer, fatal errors, main loop and exit questions.
#ifndef KORVELIN_SHELL_PROGRAM_H
#define KORVELIN_SHELL_PROGRAM_H

enum { FATAL_TEXT_SIZE = 1024, FATAL_EXIT_STATUS = -1 };

// Run options from the command line: colour_depth (8 unless 15, 16, 24 or
// 32), direct_drawing := 0 for an argument starting with 'b', debug_mode
// := 1 for one starting with 'd'; *width := 640 unless 800, 1024 or 1280,
// *height := width * 3 / 4 (1280 gives 1024).  Later arguments win.
void read_command_line(int argc, const char *const *argv, int *width, int *height);

// The mode set-up's view of the graphics library, so that its fall-backs
// can be driven without a display.
struct GRAPHICS_DRIVER {
    void (*set_depth)(int depth);           // set_color_depth
    int (*set_mode)(int width, int height); // set_gfx_mode(GFX_AUTODETECT, ...), < 0 failed
    const char *(*error_text)();            // allegro_error
    // get_desktop_resolution: 0 with the desktop's size, < 0 when not
    // known (or a null pointer: no desktop to fit).
    int (*desktop_size)(int *width, int *height);
};
extern const GRAPHICS_DRIVER library_graphics;

// Sets the depth and the mode, falling back to 640x480 at the same depth,
// then at 8 bits (colour_depth lowered to 8 when above).  A mode wider or
// taller than a known desktop counts as failed without being tried; the
// 640x480 fall-backs, the smallest mode there is, are always tried.
// Returns 0 with the mode set, -1 when all three failed.
int set_graphics_mode(const GRAPHICS_DRIVER *driver, int width, int height);

// The same, ending the program with "Unable to set graphics mode: %s" when
// no mode can be set.
void set_up_graphics_mode(const GRAPHICS_DRIVER *driver, int width, int height);

// Shuts the library down, prints "Critical error\n\n%s" with the formatted
// message on standard output and ends the process with status -1 (255).
[[noreturn]] void fatal_error(const char *format, ...)
    __attribute__((format(printf, 1, 2)));

// 1 when key is one of the nine menu codes, else 0.
int is_menu_code(int key);

// Runs the settings pages for every menu code it meets; returns the first
// key code that is not one.
int run_menu_hotkeys(int key);

// The main loop from the first chart pass to a confirmed exit.  Returns
// once the second exit question was answered yes.
void run_main_loop();

// The two exit questions.  Returns 1 when the exit is confirmed.
int ask_exit_questions();

// Set-up, start-up sequence, main loop, exit questions; returns when the
// user confirmed the exit (the library is shut down then).
void run_program(int argc, char **argv);

#endif
