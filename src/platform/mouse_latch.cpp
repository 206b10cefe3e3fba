// Button presses kept between two polls of the mouse.
#include "platform/mouse_latch.h"

namespace {

const int BUTTON_SHIFT = 32;
const uint64_t BUTTON_MASK = 3;

uint64_t pack(int buttons, int x, int y)
{
    // Masking keeps a negative coordinate's sign bits out of the fields above.
    return ((uint64_t)(buttons & BUTTON_MASK) << BUTTON_SHIFT) | ((uint64_t)(x & 0xFFFF) << 16) |
           (uint64_t)(y & 0xFFFF);
}

int buttons_of(uint64_t w) { return (int)((w >> BUTTON_SHIFT) & BUTTON_MASK); }
// The int16_t cast restores the sign: -5 is stored as 0xFFFB.
int x_of(uint64_t w) { return (int)(int16_t)((w >> 16) & 0xFFFF); }
int y_of(uint64_t w) { return (int)(int16_t)(w & 0xFFFF); }

}  // namespace

void latch_mouse_presses(MOUSE_LATCH *latch, int pressed, int x, int y)
{
    pressed &= LATCH_LEFT | LATCH_RIGHT;
    if (!latch || !pressed)
        return;
    uint64_t old = latch->word.load();
    for (;;) {
        const int before = buttons_of(old);
        // Left at (10, 20), then right at (30, 40) before a take, gives both buttons at (10, 20).
        const uint64_t now = before ? pack(before | pressed, x_of(old), y_of(old))
                                    : pack(pressed, x, y);
        // A failed exchange reloads old, so the next round merges with the current word.
        if (latch->word.compare_exchange_weak(old, now))
            return;
    }
}

int take_mouse_presses(MOUSE_LATCH *latch, int *x, int *y)
{
    if (!latch)
        return 0;
    // With a separate load and store, a press noted between them would be lost.
    const uint64_t w = latch->word.exchange(0);
    const int noted = buttons_of(w);
    if (noted) {
        // The click happened where the button went down.
        *x = x_of(w);
        *y = y_of(w);
    }
    return noted;
}

void clear_mouse_latch(MOUSE_LATCH *latch)
{
    if (latch)
        latch->word.store(0);
}
