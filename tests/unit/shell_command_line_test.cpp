// Command line and graphics mode set-up of the program entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "shell/program.h"
#include "state/run_state.h"

namespace {

// One command line with the settings it must lead to. Options that are not given keep the
// defaults: 640 x 480, 8 bits, direct drawing on, debug off.
struct COMMAND_LINE_CASE {
    std::vector<const char *> args;  // after the program name
    int width, height, depth, direct, debug;
};

// Arguments may come in any order. A number is taken as a width or a depth by its value, and the
// width brings its height along: 800 gives 600, 1280 gives 1024. A leading b turns direct drawing
// off, and a leading d turns debug on.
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
    };
    for (const COMMAND_LINE_CASE &c : cases) {
        // Depth and the two flags are globals, so without the reset a case would inherit the
        // options of the one before it.
        reset_run_state();
        std::vector<const char *> argv = {"korvelin"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Starting from zero proves that the default 640 x 480 is written by read_command_line
        // itself.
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
    int depth, width, height;
};
std::vector<MODE_CALL> mode_calls;
// Depth and size arrive in separate calls, so the depth is kept here until the mode call that it
// applies to.
int fake_depth = 0;
// A depth of 0 in an entry refuses that size at whatever depth is asked.
std::vector<MODE_CALL> failing_modes;

void fake_set_depth(int depth)
{
    fake_depth = depth;
}
int fake_set_mode(int w, int h)
{
    // Recorded before the refusal check, so failed attempts show up in the sequence too.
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
const GRAPHICS_DRIVER fake_graphics = {fake_set_depth, fake_set_mode, fake_error};

void start_fake(int depth, std::vector<MODE_CALL> failing)
{
    reset_run_state();
    // Set after the reset, which would otherwise replace the depth the case asks for.
    colour_depth = depth;
    mode_calls.clear();
    failing_modes = failing;
    fake_depth = 0;
}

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
    // Only the large mode is refused, so the second attempt changes the size and keeps the depth.
    start_fake(32, {{32, 1280, 1024}});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 1280, 1024), 0);
    EXPECT_EQ(calls_text(), std::vector<std::string>({"1280x1024@32", "640x480@32"}));
    EXPECT_EQ(colour_depth, 32);
}

TEST(ShellGraphicsMode, ThenTo640At8Bits)
{
    start_fake(16, {{16, 1024, 768}, {16, 640, 480}});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 1024, 768), 0);
    EXPECT_EQ(calls_text(),
              std::vector<std::string>({"1024x768@16", "640x480@16", "640x480@8"}));
    // The depth that finally worked is stored back, so later code sees 8 and not the requested 16.
    EXPECT_EQ(colour_depth, 8);
}

TEST(ShellGraphicsMode, AllFailAt8Bits)
{
    start_fake(8, {{0, 800, 600}, {0, 640, 480}});
    EXPECT_EQ(set_graphics_mode(&fake_graphics, 800, 600), -1);
    // The fallback steps are fixed: at 8 bits the last one repeats the second, giving three
    // attempts before -1 is returned.
    EXPECT_EQ(calls_text(), std::vector<std::string>({"800x600@8", "640x480@8", "640x480@8"}));
    EXPECT_EQ(colour_depth, 8);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string read_whole_file(const char *path)
{
    std::string text;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

TEST(ShellGraphicsModeDeathTest, NoModeIsFatalWithStatus255)
{
    char path[] = "/tmp/korvelin_fatal_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // The statement runs in a child process, so redirecting stdout does not disturb the test
    // program, and the temporary file carries the output back. Should the set-up return, exit
    // status 0 makes the check fail, as 255 is expected.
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
    // Longer than the message buffer, so the text has to be cut.
    std::string long_text(3000, 'x');
    EXPECT_EXIT(
        {
            if (!std::freopen(path, "w", stdout))
                std::exit(1);
            fatal_error("%s", long_text.c_str());
        },
        ::testing::ExitedWithCode(255), "");
    std::string out = read_whole_file(path);
    EXPECT_EQ(out.substr(0, 16), "Critical error\n\n");
    // The heading is 14 characters and two newlines, 16 in all, and is not counted against the
    // buffer. One byte of FATAL_TEXT_SIZE goes to the terminating null, which leaves
    // FATAL_TEXT_SIZE - 1 characters of the message.
    EXPECT_EQ(out.size(), 16u + FATAL_TEXT_SIZE - 1);  // cut to the buffer
    std::remove(path);
}

}  // namespace
