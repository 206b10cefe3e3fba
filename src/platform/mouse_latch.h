// Button presses kept from the moment they happen until the input wait
// takes them.  The library's mouse state (mouse_b) is polled: a press and
// its release that both arrive between two polls (a quick click, a
// touchpad tap) never show in it.  The library's mouse callback sees
// every change, on the library's own thread; it notes each press here,
// and the next poll of the input wait takes it as a click, whether the
// button is still down or already up again.  A click is the press alone:
// a poll that sees the button down but no press noted (the press was
// taken before, the button is still held) makes no second click.
#ifndef KORVELIN_PLATFORM_MOUSE_LATCH_H
#define KORVELIN_PLATFORM_MOUSE_LATCH_H

#include <atomic>
#include <cstdint>

enum {
    LATCH_LEFT = 1,    // the button bits of mouse_b
    LATCH_RIGHT = 2
};

// The presses not yet taken, and where the first of them happened, in
// one word, so that the library's thread and the main thread never see
// half of an update: bits 32..33 the buttons, 16..31 x, 0..15 y.
struct MOUSE_LATCH {
    std::atomic<uint64_t> word{0};
};

// Called from the mouse callback: notes the buttons whose press the
// event reports (pressed, LATCH_* bits) at pixel (x, y).  The position
// of the first press not yet taken is kept.
void latch_mouse_presses(MOUSE_LATCH *latch, int pressed, int x, int y);

// Called by the poll: the buttons pressed since the last take (LATCH_*
// bits, 0 for none), which it clears; *x and *y become the place of the
// first of those presses, and stay as they are when there was none.
int take_mouse_presses(MOUSE_LATCH *latch, int *x, int *y);

// Forgets every press noted (a new input source, a test's fresh start).
void clear_mouse_latch(MOUSE_LATCH *latch);

#endif
