// The device script as the source of the keyboard, the mouse and the
// clock: what the device reads of devices.h take while a script is active
// (device_script_active).  Nothing outside the device layer calls these.
#ifndef KORVELIN_PLATFORM_DEVICE_SCRIPT_H
#define KORVELIN_PLATFORM_DEVICE_SCRIPT_H

#include <ctime>

// Nonzero when a scripted key press waits; runs the script's steps on
// to the next that brings input or takes a poll.
int script_key_waiting();

// The next scripted key value (as device_read_key gives), 0 when none.
int script_read_key();

// Drops the scripted keys typed ahead.
void script_clear_keys();

// The scripted pointer and buttons; a click is seen once, then released.
void script_read_mouse(int *x, int *y, int *buttons);

// 1 with the script's fixed clock in *t, 0 while the script sets none.
int script_clock_time(time_t *t);

#endif
