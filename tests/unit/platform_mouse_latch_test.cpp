// Presses kept between two polls of the mouse: a quick click whose press
// and release both come between two polls still reaches the input wait,
// once, at the place where the button went down.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/mouse_latch.h"

namespace {

struct PRESS {
    int buttons, x, y;
};

struct LATCH_CASE {
    const char *what;
    PRESS presses[2];   // noted by the callback (buttons 0: none)
    int want_buttons;
    int want_x, want_y; // the poll's position (500, 400) unless a press moves it
};

// A poll between the callback's notes: what it takes, then that the next
// poll takes nothing (a held button makes no second click).
TEST(MouseLatch, PollSeesEveryPressOnce)
{
    const LATCH_CASE cases[] = {
        {"no press", {{0, 0, 0}, {0, 0, 0}}, 0, 500, 400},
        {"left press, down or let go again", {{LATCH_LEFT, 628, 88}, {0, 0, 0}}, LATCH_LEFT, 628,
         88},
        {"right press", {{LATCH_RIGHT, 10, 20}, {0, 0, 0}}, LATCH_RIGHT, 10, 20},
        {"left then right: both, at the first press", {{LATCH_LEFT, 1, 2}, {LATCH_RIGHT, 3, 4}},
         LATCH_LEFT | LATCH_RIGHT, 1, 2},
        {"both at once", {{LATCH_LEFT | LATCH_RIGHT, 5, 6}, {0, 0, 0}}, LATCH_LEFT | LATCH_RIGHT,
         5, 6},
        {"a move or release notes nothing", {{0, 9, 9}, {4, 9, 9}}, 0, 500, 400},
        {"the far corner of a 1280 x 1024 screen", {{LATCH_LEFT, 1279, 1023}, {0, 0, 0}},
         LATCH_LEFT, 1279, 1023},
    };
    for (const LATCH_CASE &c : cases) {
        SCOPED_TRACE(c.what);
        MOUSE_LATCH latch;
        for (const PRESS &p : c.presses)
            latch_mouse_presses(&latch, p.buttons, p.x, p.y);
        int x = 500, y = 400;
        EXPECT_EQ(take_mouse_presses(&latch, &x, &y), c.want_buttons);
        EXPECT_EQ(x, c.want_x);
        EXPECT_EQ(y, c.want_y);
        // Taken: the next poll takes nothing and leaves the position.
        x = 500, y = 400;
        EXPECT_EQ(take_mouse_presses(&latch, &x, &y), 0);
        EXPECT_EQ(x, 500);
        EXPECT_EQ(y, 400);
    }
}

TEST(MouseLatch, ClearedLatchForgetsItsPresses)
{
    MOUSE_LATCH latch;
    latch_mouse_presses(&latch, LATCH_LEFT, 3, 3);
    clear_mouse_latch(&latch);
    int x = 0, y = 0;
    EXPECT_EQ(take_mouse_presses(&latch, &x, &y), 0);
    EXPECT_EQ(take_mouse_presses(nullptr, &x, &y), 0);
}

// The callback runs on the library's thread while the main thread polls:
// every tap is seen by some poll, however the two interleave.
TEST(MouseLatch, TapsFromAnotherThreadAreNeverLost)
{
    MOUSE_LATCH latch;
    const int taps = 20000;
    std::atomic<int> noted{0};
    std::atomic<bool> done{false};
    std::thread library([&] {
        for (int i = 0; i < taps; ++i) {
            // One tap, then wait until a poll has taken it, so that each
            // poll can owe at most one.
            latch_mouse_presses(&latch, LATCH_LEFT, i % 640, i % 480);
            while (noted.load() <= i)
                std::this_thread::yield();
        }
        done = true;
    });
    int seen = 0;
    while (!done.load() || seen < taps) {
        int x = -1, y = -1;
        if (take_mouse_presses(&latch, &x, &y) == LATCH_LEFT) {
            EXPECT_EQ(x, seen % 640);
            EXPECT_EQ(y, seen % 480);
            ++seen;
            noted = seen;
        }
        if (seen > taps)
            break;
    }
    library.join();
    EXPECT_EQ(seen, taps);
}

}  // namespace
