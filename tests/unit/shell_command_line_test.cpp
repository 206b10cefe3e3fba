// Command line and graphics mode set-up of the program entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "shell/program.h"
#include "state/run_state.h"
#include "whole_file.h"

namespace {

// Checks how the program's arguments become a screen size, colour depth and flags, and how a
// graphics mode is then chosen. The mode tests pass in a driver table of fake functions that log
// each request and refuse the modes a test lists, so the order of attempts can be compared as
// text. The log, the refusals and the desktop size are globals, because the driver's functions
// take no context; start_fake has to run before each mode request. The fatal paths end the process
// and therefore run as death tests.
struct COMMAND_LINE_CASE {
    std::vector<const char *> args;  // after the program name
    int width, height, depth, direct, debug;
};

TEST(ShellCommandLine, OptionsTable)
{
    const COMMAND_LINE_CASE cases[] = {
        {{}, 640, 480, 8, 1, 0},
        {{"16", "1024", "b"}, 1024, 768, 16, 0, 0},
        {{"800", "1280"}, 1280, 1024, 8, 1, 0},   // the last width wins
        {{"24", "15"}, 640, 480, 15, 1, 0},       // the last depth wins
        {{"bd"}, 640, 480, 8, 0, 0},              // only the first character counts
        {{"d", "b"}, 640, 480, 8, 0, 1},
        {{"640", "12"}, 640, 480, 8, 1, 0},       // ignored numbers
        {{"800", "32"}, 800, 600, 32, 1, 0},
        {{"dbg", "x", "1280"}, 1280, 1024, 8, 1, 1},
        {{"16x", "1024abc"}, 1024, 768, 16, 1, 0}, // atoi reads the leading number
        // Numbers beyond an int are ignored, not wrapped to 16 and 1024.
        {{"4294967312", "4294968320"}, 640, 480, 8, 1, 0},
        {{"99999999999999999999", "-4294966272"}, 640, 480, 8, 1, 0},
    };
    for (const COMMAND_LINE_CASE &c : cases) {
        // Options change global state, so each case has to start from the defaults or the depth
        // and flags of the one before would leak in.
        reset_run_state();
        // The first element is the program name, which the parser must not take for an option.
        std::vector<const char *> argv = {"korvelin"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Starting at 0 shows that the parser fills in the size itself, even when no argument
        // names a width.
        int w = 0, h = 0;
        read_command_line((int)argv.size(), argv.data(), &w, &h);
        std::string name;
        for (const char *a : c.args)
            name += std::string(a) + " ";
        SCOPED_TRACE("arguments: " + name);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(colour_depth, c.depth);
        EXPECT_EQ(direct_drawing, c.direct);
        EXPECT_EQ(debug_mode, c.debug);
    }
}

// A graphics library that records what it was asked and refuses every
// mode listed as failing.
struct MODE_CALL {
    // In the list of refused modes a depth of 0 matches every depth; in the log it is the depth
    // last requested.
    int depth, width, height;
};
std::vector<MODE_CALL> mode_calls;
int fake_depth = 0;
std::vector<MODE_CALL> failing_modes;

void fake_set_depth(int depth)
{
    fake_depth = depth;
}
int fake_set_mode(int w, int h)
{
    // Logged before the refusal check, so failed attempts show up in the sequence too.
    mode_calls.push_back({fake_depth, w, h});
    for (const MODE_CALL &m : failing_modes)
        if ((m.depth == 0 || m.depth == fake_depth) && m.width == w && m.height == h)
            return -1;
    return 0;
}
const char *fake_error()
{
    return "no such mode";
}
// No desktop to fit: every mode is tried.
const GRAPHICS_DRIVER fake_graphics = {fake_set_depth, fake_set_mode, fake_error, nullptr};

void start_fake(int depth, std::vector<MODE_CALL> failing)
{
    reset_run_state();
    // Set after the reset, which would otherwise be free to replace the depth the test asks for.
    colour_depth = depth;
    mode_calls.clear();
    failing_modes = failing;
    fake_depth = 0;
}

// Turns each logged attempt into text such as "1280x1024@32", so that a failed comparison is
// readable.
std::vector<std::string> calls_text()
{
    std::vector<std::string> out;
    for (const MODE_CALL &m : mode_calls)
        out.push_back(std::to_string(m.width) + "x" + std::to_string(m.height) + "@" +
                      std::to_string(m.depth));
    return out;
}

TEST(ShellGraphicsMode, RequestedModeFirst)
{
    start_fake(32, {});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 1280, 1024), 0);
    EXPECT_EQ(calls_text(), std::vector<std::string>({"1280x1024@32"}));
    EXPECT_EQ(colour_depth, 32);
}

TEST(ShellGraphicsMode, FallsBackTo640AtSameDepth)
{
    start_fake(32, {{32, 1280, 1024}});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 1280, 1024), 0);
    EXPECT_EQ(calls_text(), std::vector<std::string>({"1280x1024@32", "640x480@32"}));
    EXPECT_EQ(colour_depth, 32);
}

TEST(ShellGraphicsMode, ThenTo640At8Bits)
{
    // Both 16-bit modes are refused, so the third attempt drops to 8 bits. colour_depth must
    // follow to 8, because it has to name the depth that was really set.
    start_fake(16, {{16, 1024, 768}, {16, 640, 480}});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 1024, 768), 0);
    EXPECT_EQ(calls_text(),
              std::vector<std::string>({"1024x768@16", "640x480@16", "640x480@8"}));
    EXPECT_EQ(colour_depth, 8);
}

TEST(ShellGraphicsMode, AllFailAt8Bits)
{
    start_fake(8, {{0, 800, 600}, {0, 640, 480}});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 800, 600), -1);
    // The fall-back steps are not merged when the depth is already 8: 640x480@8 is tried once as
    // the same-depth step and again as the 8-bit step.
    EXPECT_EQ(calls_text(), std::vector<std::string>({"800x600@8", "640x480@8", "640x480@8"}));
    // After a complete failure the depth is that of the last attempt.
    EXPECT_EQ(colour_depth, 8);
}

// The same library on a desktop of a given size (result < 0: not known).
struct DESKTOP {
    int result, width, height;
};
// Read by fake_desktop_size, so it must be assigned before set_graphics_mode is called.
DESKTOP fake_desktop;

int fake_desktop_size(int *w, int *h)
{
    *w = fake_desktop.width;
    *h = fake_desktop.height;
    return fake_desktop.result;
}
const GRAPHICS_DRIVER fake_graphics_on_desktop = {fake_set_depth, fake_set_mode, fake_error,
                                                  fake_desktop_size};

TEST(ShellGraphicsMode, ModeLargerThanTheDesktopIsNotTried)
{
    // calls lists the attempts expected in order, without the modes skipped for size. With an
    // 800x600 desktop and 1024x768 at 16 bits, the first attempt is 640x480@16; that is refused,
    // 640x480@8 succeeds and depth_after is 8.
    struct CASE {
        DESKTOP desktop;
        int depth, width, height;
        std::vector<MODE_CALL> failing;
        std::vector<std::string> calls;
        int depth_after;
    };
    const CASE cases[] = {
        // Too large either way: straight to the 640x480 fall-back.
        {{0, 1024, 768}, 32, 1280, 1024, {}, {"640x480@32"}, 32},
        {{0, 1280, 800}, 32, 1280, 1024, {}, {"640x480@32"}, 32},
        {{0, 1024, 1280}, 32, 1280, 1024, {}, {"640x480@32"}, 32},
        {{0, 800, 600}, 16, 1024, 768, {{16, 640, 480}}, {"640x480@16", "640x480@8"}, 8},
        // A mode the desktop holds, to the pixel or with room.
        {{0, 1280, 1024}, 32, 1280, 1024, {}, {"1280x1024@32"}, 32},
        {{0, 1920, 1080}, 8, 1024, 768, {}, {"1024x768@8"}, 8},
        // No desktop size known: every mode is tried.
        {{-1, 0, 0}, 32, 1280, 1024, {}, {"1280x1024@32"}, 32},
        {{0, 0, 0}, 24, 800, 600, {}, {"800x600@24"}, 24},
        // 640x480 is the smallest mode: tried on any desktop.
        {{0, 600, 400}, 8, 640, 480, {}, {"640x480@8"}, 8},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE("desktop " + std::to_string(c.desktop.width) + "x" +
                     std::to_string(c.desktop.height) + ", mode " + std::to_string(c.width) +
                     "x" + std::to_string(c.height) + "@" + std::to_string(c.depth));
        start_fake(c.depth, c.failing);
        fake_desktop = c.desktop;
        EXPECT_EQ(set_graphics_mode(&fake_graphics_on_desktop, c.width, c.height), 0);
        EXPECT_EQ(calls_text(), c.calls);
        EXPECT_EQ(colour_depth, c.depth_after);
    }
}

TEST(ShellGraphicsModeDeathTest, NoModeIsFatalWithStatus255)
{
    char path[] = "/tmp/korvelin_fatal_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the unique name is needed; the child process opens the file again as its standard
    // output.
    close(fd);
    // EXPECT_EXIT matches only standard error, so the message goes to a file that the parent reads
    // afterwards. A failed redirect exits with 1 and a return from the call with 0, and neither
    // can pass for 255.
    EXPECT_EXIT(
        {
            if (!std::freopen(path, "w", stdout))
                std::exit(1);
            start_fake(24, {{0, 1024, 768}, {0, 640, 480}});
            set_up_graphics_mode(&fake_graphics, 1024, 768);
            std::exit(0);
        },
        ::testing::ExitedWithCode(255), "");
    EXPECT_EQ(read_whole_file(path), "Critical error\n\nUnable to set graphics mode: no such mode");
    std::remove(path);
}

TEST(ShellFatalErrorDeathTest, FormatsAndBoundsTheMessage)
{
    char path[] = "/tmp/korvelin_fatal_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // Has to be longer than the message buffer, or the cut would not be exercised.
    std::string long_text(3000, 'x');
    EXPECT_EXIT(
        {
            if (!std::freopen(path, "w", stdout))
                std::exit(1);
            fatal_error("%s", long_text.c_str());
        },
        ::testing::ExitedWithCode(255), "");
    std::string out = read_whole_file(path);
    // The heading is 14 characters and two line breaks, 16 in all, and does not count against the
    // buffer. The text itself keeps FATAL_TEXT_SIZE - 1 characters, as one byte goes to the
    // terminator.
    EXPECT_EQ(out.substr(0, 16), "Critical error\n\n");
    EXPECT_EQ(out.size(), 16u + FATAL_TEXT_SIZE - 1);  // cut to the buffer
    std::remove(path);
}

}  // namespace
