// The program's body.
#include "shell/program.h"

#include <allegro.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "planets/planet_positions.h"
#include "platform/devices.h"
#include "platform/text_number.h"
#include "screen/colours.h"
#include "screen/dialog.h"
#include "screen/frame.h"
#include "screen/help.h"
#include "screen/input.h"
#include "screen/pointer.h"
#include "screen/zones.h"
#include "shell/active_place.h"
#include "shell/startup.h"
#include "shell/project.h"
#include "shell/settings_pages.h"
#include "shell/time_setting.h"
#include "state/run_state.h"

namespace {

const char window_title[] = "Korvelin";

void library_set_depth(int depth)
{
    set_color_depth(depth);
}

int library_set_mode(int width, int height)
{
    return set_gfx_mode(GFX_AUTODETECT, width, height, 0, 0);
}

const char *library_error_text()
{
    return allegro_error;
}

int library_desktop_size(int *width, int *height)
{
    return get_desktop_resolution(width, height);
}

// 0 when the desktop is known and the mode is wider or taller than it: its
// frame would show only in part, its menus and edges off the screen.
int mode_fits_desktop(const GRAPHICS_DRIVER *driver, int width, int height)
{
    int desktop_width = 0, desktop_height = 0;
    if (!driver->desktop_size || driver->desktop_size(&desktop_width, &desktop_height) != 0 ||
        desktop_width <= 0 || desktop_height <= 0)
        return 1;
    return width <= desktop_width && height <= desktop_height;
}

}  // namespace

const GRAPHICS_DRIVER library_graphics = {library_set_depth, library_set_mode,
                                          library_error_text, library_desktop_size};

void read_command_line(int argc, const char *const *argv, int *width, int *height)
{
    colour_depth = 8;
    *width = 640;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (!arg)
            continue;
        int n = 0;   // a number too large for an int is ignored like any other
        read_leading_int(arg, &n);
        if (n == 15 || n == 16 || n == 24 || n == 32)
            colour_depth = n;
        if (n == 800 || n == 1024 || n == 1280)
            *width = n;
        if (arg[0] == 'b')
            direct_drawing = 0;
        if (arg[0] == 'd')
            debug_mode = 1;
    }
    *height = *width == 1280 ? 1024 : *width * 3 / 4;
}

int set_graphics_mode(const GRAPHICS_DRIVER *driver, int width, int height)
{
    driver->set_depth(colour_depth);
    if (mode_fits_desktop(driver, width, height) && driver->set_mode(width, height) >= 0)
        return 0;
    if (driver->set_mode(640, 480) >= 0)
        return 0;
    if (colour_depth > 8)
        colour_depth = 8;
    driver->set_depth(colour_depth);
    if (driver->set_mode(640, 480) >= 0)
        return 0;
    return -1;
}

void set_up_graphics_mode(const GRAPHICS_DRIVER *driver, int width, int height)
{
    if (set_graphics_mode(driver, width, height) < 0)
        fatal_error("Unable to set graphics mode: %s", driver->error_text());
}

void fatal_error(const char *format, ...)
{
    char message[FATAL_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    // Formatted before the library is shut down, since an argument may point at the library's own
    // allegro_error text; anything past 1023 characters is cut.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    allegro_exit();
    std::printf("Critical error\n\n%s", message);
    std::fflush(stdout);
    std::exit(FATAL_EXIT_STATUS);
}

int is_menu_code(int key)
{
    for (int i = 0; i < SETTINGS_PAGE_COUNT; ++i)
        if (key == menu_keys[i])
            return 1;
    return 0;
}

int run_menu_hotkeys(int key)
{
    while (is_menu_code(key)) {
        int page = 0;
        while (page < SETTINGS_PAGE_COUNT && menu_keys[page] != key)
            ++page;
        key = run_settings_pages(page);
    }
    return key;
}

// The chart screen's frame as the display state shows it: title bar, menu
// bar and colour strip, the place and sidereal-time line, the Julian-Day
// line once it has been shown, the catalogue's heading and the chart's
// buttons.
void redraw_chart_frame()
{
    draw_main_frame();
    draw_place_status(place_status_text);
    draw_sidereal_time_status();
    if (julian_date_line_drawer && julian_date_line_text[0])
        julian_date_line_drawer(julian_date_line_text);
    draw_catalogue_heading();
    draw_page_buttons(PAGE_CHART, 0, 0);
}

// One pass of the chart on the last key; when the key changed the display
// state (the telescope view's colour switch), the frame around the chart
// is drawn again under the new state.
void chart_pass(int key)
{
    const int state = display_state;
    run_sky_chart(key);
    if (display_state != state)
        redraw_chart_frame();
}

int ask_exit_questions()
{
    if (ask_yes_no("EXIT!! Save PROJECT file first???") == 'Y')
        save_project();
    return ask_yes_no("REALLY EXIT ??????") == 'Y';
}

void run_main_loop()
{
    int key = KEY_CODE_FIRST_PASS;
    for (;;) {
        while (key != KEY_CODE_ESC) {
            chart_pass(key);
            key = wait_event_with_pointer();
            if (key == KEY_CODE_F1)
                show_help();
            if (is_menu_code(key)) {
                run_menu_hotkeys(key);
                // Back on the chart: the pages leave no page current.
                current_page = PAGE_CHART;
                key = KEY_CODE_F2;
            }
        }
        if (ask_exit_questions())
            return;
        key = KEY_CODE_FIRST_PASS;
    }
}

void run_program(int argc, char **argv)
{
    int width = 640, height = 480;
    read_command_line(argc, argv, &width, &height);

    // Without a display the library cannot start; that ends here, before
    // any mode is tried.
    if (start_graphics_library() != 0)
        fatal_error("Unable to set graphics mode: %s",
                    allegro_error[0] ? allegro_error : "the graphics library cannot start");
    set_up_graphics_mode(&library_graphics, width, height);
    set_window_title(window_title);
    set_palette(desktop_palette);
    install_keyboard_and_timer();
    mouse_installed = install_mouse_device();
    pointer_mouse_reader = device_read_mouse;

    back_buffer = create_bitmap(SCREEN_W, SCREEN_H);
    if (!back_buffer)
        fatal_error("Unable to create double buffer");
    set_text_transparent();
    clear_bitmap(back_buffer);

    if (init_program(colour_depth) < 0)
        fatal_error("Start up Files missing.");
    // No display-switch callback: the library repaints its window from
    // its own copy of the screen when the window comes back into view.

    run_main_loop();
    allegro_exit();
}
