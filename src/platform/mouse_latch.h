// Button presses kept from the moment they happen until the input wait
// takes them.  The library's mouse state (mouse_b) is polled: a press and
// its release that both arrive between two polls (a quick click, a
// touchpad tap) never show in it.  The library's mouse callback sees
// every change, on the library's own thread; it notes each press here,
// and the next poll of the input wait takes it as a click even when the
// button is already up again.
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

// Called by the poll: the buttons held now (held, as mouse_b) together
// with every press noted since the last take, which it clears.  When a
// noted press is no longer held (it was let go before this poll), *x and
// *y become the place of the press; otherwise they stay as polled.
// Returns the button bits.
int take_mouse_presses(MOUSE_LATCH *latch, int held, int *x, int *y);

// Forgets every press noted (a new input source, a test's fresh start).
void clear_mouse_latch(MOUSE_LATCH *latch);

#endif
