// The graphics library's start-up and the device reads: keyboard, mouse,
// clock, each from the device script instead while one is active.
#include "platform/devices.h"

#include <allegro.h>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/device_script.h"
#include "platform/mouse_latch.h"

namespace {

// Presses seen by the mouse callback and not yet taken by a poll.
MOUSE_LATCH mouse_presses;

// The mouse callback runs on the library's input thread at every change
// of the mouse, also for a press and release that both come between two
// polls.
void note_mouse_change(int flags)
{
    int pressed = 0;
    if (flags & MOUSE_FLAG_LEFT_DOWN)
        pressed |= LATCH_LEFT;
    if (flags & MOUSE_FLAG_RIGHT_DOWN)
        pressed |= LATCH_RIGHT;
    if (pressed)
        latch_mouse_presses(&mouse_presses, pressed, mouse_x, mouse_y);
}

// The keyboard callback runs as the key enters the buffer, while the Alt
// state is still the one it was pressed with.
int capture_alt_state(int value)
{
    return alt_key_value(value, key_shifts);
}

}  // namespace

int alt_key_value(int value, int shifts)
{
    int scancode = (value >> 8) & 0xFF;
    if ((shifts & KB_ALT_FLAG) && scancode >= KEY_A && scancode <= KEY_Z)
        return scancode << 8;
    return value;
}

// --- Start-up --------------------------------------------------------------

int start_graphics_library()
{
    set_uformat(U_ASCII);
    int result = allegro_init();
    const char *script = std::getenv("KORVELIN_SCRIPT");
    if (script && script[0] && start_device_script(script) < 0)
        std::fprintf(stderr, "korvelin: cannot use device script %s: %s\n", script,
                     device_script_error());
    return result;
}

int start_headless_library()
{
    set_uformat(U_ASCII);
    return install_allegro(SYSTEM_NONE, &errno, atexit);
}

void set_text_transparent()
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    text_mode(-1);
#pragma GCC diagnostic pop
}

void install_keyboard_and_timer()
{
    install_keyboard();
    // The X keyboard set-up takes the user's locale for everything
    // (setlocale(LC_ALL, "")).  Its text input keeps it; numbers are read
    // and written with a decimal point in every file and on the screen,
    // so the numeric part goes back to "C" for the rest of the run.
    std::setlocale(LC_NUMERIC, "C");
    keyboard_callback = capture_alt_state;
    install_timer();
}

int install_mouse_device()
{
    if (device_script_active())
        return 1;
    if (install_mouse() < 0)
        return 0;
    clear_mouse_latch(&mouse_presses);
    mouse_callback = note_mouse_change;
    return 1;
}

// --- Keyboard ---------------------------------------------------------------

int device_key_waiting()
{
    if (device_script_active())
        return script_key_waiting();
    if (!keyboard_driver)
        return 0;
    if (keyboard_needs_poll())
        poll_keyboard();
    return keypressed();
}

int device_read_key()
{
    if (device_script_active())
        return script_read_key();
    if (!keyboard_driver || !keypressed())
        return 0;
    return readkey();
}

void device_clear_keys()
{
    if (device_script_active()) {
        script_clear_keys();
        return;
    }
    // Read out rather than clear_keybuf: reading moves only the read
    // position, while clear_keybuf changes the buffer's lock count without
    // an atomic operation and, when it overlaps the keyboard thread adding
    // a key, can leave the buffer locked so that no key arrives again.
    if (!keyboard_driver)
        return;
    while (keypressed())
        readkey();
}

// --- Mouse ------------------------------------------------------------------

void device_read_mouse(int *x, int *y, int *buttons)
{
    if (device_script_active()) {
        script_read_mouse(x, y, buttons);
        return;
    }
    if (!mouse_driver) {
        *x = *y = *buttons = 0;
        return;
    }
    if (mouse_needs_poll())
        poll_mouse();
    *x = mouse_x;
    *y = mouse_y;
    *buttons = mouse_b;
}

void device_read_mouse_clicks(int *x, int *y, int *buttons)
{
    device_read_mouse(x, y, buttons);
    if (device_script_active() || !mouse_driver)
        return;
    // Clicks are the presses the callback saw: every one once, however
    // soon it was let go, and never again while the button stays down.
    *buttons = take_mouse_presses(&mouse_presses, x, y);
}

int device_mouse_buttons()
{
    int x, y, b;
    device_read_mouse(&x, &y, &b);
    return b;
}

// --- Clock ------------------------------------------------------------------

time_t device_time()
{
    time_t t;
    if (device_script_active() && script_clock_time(&t))
        return t;
    return time(nullptr);
}

void device_idle()
{
    if (system_driver && timer_driver)
        rest(IDLE_REST_MS);
}

