// The keyboard's translation into key codes, and the key names of the
// device script, which give the values the X11 keyboard driver gives.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/devices.h"
#include "screen/input.h"

namespace {

int value(int scancode, int character)
{
    return (scancode << 8) | character;
}

struct KEY_CASE {
    const char *name;  // in the device script's syntax
    int value;         // what the driver hands over
    int code;          // the key code
};

// Every row of the key table, with the coincidences that follow from the
// library's numbering.
const KEY_CASE key_cases[] = {
    // character codes of 8 and more are their own codes
    {"a", value(KEY_A, 'a'), 'a'},
    {"Z", value(KEY_Z, 'Z'), 'Z'},
    {"7", value(KEY_7, '7'), '7'},
    {"Space", value(KEY_SPACE, ' '), 32},
    {"Backspace", value(KEY_BACKSPACE, 8), 8},
    {"Tab", value(KEY_TAB, 9), 9},
    {"Enter", value(KEY_ENTER, 13), 13},
    {"Esc", value(KEY_ESC, 27), 27},
    {"ctrl+h", value(KEY_H, 8), 8},      // Ctrl+H as Backspace
    {"ctrl+m", value(KEY_M, 13), 13},
    // function keys
    {"F1", value(KEY_F1, 0), 315},   {"F2", value(KEY_F2, 0), 316},
    {"F3", value(KEY_F3, 0), 317},   {"F4", value(KEY_F4, 0), 318},
    {"F5", value(KEY_F5, 0), 319},   {"F6", value(KEY_F6, 0), 320},
    {"F7", value(KEY_F7, 0), 321},   {"F8", value(KEY_F8, 0), 322},
    {"F9", value(KEY_F9, 0), 323},   {"F10", value(KEY_F10, 0), 324},
    {"F11", value(KEY_F11, 0), 343}, {"F12", value(KEY_F12, 0), 344},
    {"shift+F1", value(KEY_F1, 0), 315},  // modifiers do not change F1
    {"ctrl+F1", value(KEY_F1, 0), 315},
    {"alt+F1", value(KEY_F1, 0), 315},
    // cursor and editing keys
    {"Home", value(KEY_HOME, 0), 327}, {"Up", value(KEY_UP, 0), 328},
    {"PgUp", value(KEY_PGUP, 0), 329}, {"Left", value(KEY_LEFT, 0), 331},
    {"Right", value(KEY_RIGHT, 0), 333}, {"End", value(KEY_END, 0), 335},
    {"Down", value(KEY_DOWN, 0), 336}, {"PgDn", value(KEY_PGDN, 0), 337},
    {"Insert", value(KEY_INSERT, 0), 338},
    {"Del", value(KEY_DEL, 127), 339},   // X11 reports Del with character 127
    // Alt with a letter
    {"alt+a", value(KEY_A, 0), 286}, {"alt+b", value(KEY_B, 0), 304},
    {"alt+c", value(KEY_C, 0), 302}, {"alt+e", value(KEY_E, 0), 274},
    {"alt+f", value(KEY_F, 0), 289}, {"alt+g", value(KEY_G, 0), 290},
    {"alt+h", value(KEY_H, 0), 291}, {"alt+i", value(KEY_I, 0), 279},
    {"alt+l", value(KEY_L, 0), 294}, {"alt+m", value(KEY_M, 0), 306},
    {"alt+o", value(KEY_O, 0), 280}, {"alt+p", value(KEY_P, 0), 281},
    {"alt+q", value(KEY_Q, 0), 27},   // Alt+Q acts as Esc
    {"alt+r", value(KEY_R, 0), 275}, {"alt+s", value(KEY_S, 0), 287},
    {"alt+t", value(KEY_T, 0), 276},
    // the rest: 256 + the library key number, so some coincide
    {"alt+w", value(KEY_W, 0), 279},  // as Alt+I
    {"alt+x", value(KEY_X, 0), 280},  // as Alt+O: opens OPTIONS
    {"alt+y", value(KEY_Y, 0), 281},  // as Alt+P: opens PLANET
    {"alt+d", value(KEY_D, 0), 260},
    {"alt+z", value(KEY_Z, 0), 282},
    {"alt+j", value(KEY_J, 0), 266},
    {"ctrl+a", value(KEY_A, 1), 286},  // as Alt+A
    {"ctrl+b", value(KEY_B, 2), 304},  // as Alt+B
    {"ctrl+g", value(KEY_G, 7), 290},
};

TEST(InputKeys, EveryRowOfTheKeyTable)
{
    for (const KEY_CASE &c : key_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(script_key_value(c.name), c.value);
        EXPECT_EQ(translate_key_value(c.value), c.code);
    }
}

TEST(InputKeys, AltWithoutOwnCodeUsesLibraryNumber)
{
    for (int k = KEY_A; k <= KEY_Z; ++k) {
        int code = translate_key_value(value(k, 0));
        if (k == KEY_Q) {
            EXPECT_EQ(code, 27);
            continue;
        }
        EXPECT_GT(code, 256);
        if (code < 274) {
            EXPECT_EQ(code, 256 + k);
        }
    }
    EXPECT_EQ(translate_key_value(value(KEY_ENTER_PAD, 0)), 256 + KEY_ENTER_PAD);
}

TEST(InputKeys, CharacterBelow8IsNotACharacter)
{
    EXPECT_EQ(translate_key_value(value(KEY_E, 5)), 274);  // Ctrl+E as Alt+E
    EXPECT_EQ(translate_key_value(value(KEY_E, 8)), 8);
    EXPECT_EQ(translate_key_value(value(KEY_DEL, 0)), 339);
    // 127 on any key but Del stays a character
    EXPECT_EQ(translate_key_value(value(KEY_BACKSPACE, 127)), 127);
}

TEST(InputKeys, AltHeldMakesALetterAnAltKey)
{
    // Some drivers report Alt with a letter by its own character.
    EXPECT_EQ(alt_key_value(value(KEY_P, 'p'), KB_ALT_FLAG), value(KEY_P, 0));
    EXPECT_EQ(translate_key_value(alt_key_value(value(KEY_P, 'p'), KB_ALT_FLAG)), 281);
    EXPECT_EQ(alt_key_value(value(KEY_Q, 'q'), KB_ALT_FLAG | KB_SHIFT_FLAG), value(KEY_Q, 0));
    // No Alt, or not a letter: unchanged.
    EXPECT_EQ(alt_key_value(value(KEY_P, 'p'), KB_SHIFT_FLAG), value(KEY_P, 'p'));
    EXPECT_EQ(alt_key_value(value(KEY_1, '1'), KB_ALT_FLAG), value(KEY_1, '1'));
    EXPECT_EQ(alt_key_value(value(KEY_ENTER, 13), KB_ALT_FLAG), value(KEY_ENTER, 13));
    EXPECT_EQ(alt_key_value(value(KEY_F1, 0), KB_ALT_FLAG), value(KEY_F1, 0));
}

TEST(InputKeys, UnknownScriptNamesAreRefused)
{
    EXPECT_EQ(script_key_value("F13"), -1);
    EXPECT_EQ(script_key_value(""), -1);
    EXPECT_EQ(script_key_value("alt+"), -1);
    EXPECT_EQ(script_key_value("Escape!"), -1);
    EXPECT_EQ(start_device_script_text("key Nope\n"), -1);
    EXPECT_EQ(device_script_active(), 0);
    EXPECT_EQ(start_device_script_text("click 1\n"), -1);
    EXPECT_EQ(start_device_script_text("jump 3\n"), -1);
    EXPECT_EQ(start_device_script_text("# a comment\n\nkey a b\nclick 3 4\nclock 100\n"), 4);
    EXPECT_STREQ(device_script_error(), "");
    stop_device_script();
}

// A refused script says which line and which word: the line's number
// counts every line of the file, comments and blank ones included.
TEST(InputKeys, RefusedScriptNamesTheLineAndTheWord)
{
    const struct {
        const char *script, *error;
    } cases[] = {
        {"key Enter\n# Del is the name\nkey Up Delete Down\n", "line 3: unknown key name \"Delete\""},
        {"key Enter\r\njump 3\r\n", "line 2: unknown command \"jump\""},
        {"\n\nkey\n", "line 3: no key name after \"key\""},
        {"click 1\n", "line 1: not a coordinate \"\""},
        {"move 4 y\n", "line 1: not a coordinate \"y\""},
        {"idle -2\n", "line 1: not a number of idle turns \"-2\""},
        {"clock soon\n", "line 1: not a clock time \"soon\""},
        {"key a\nmark\n", "line 2: no path after \"mark\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(start_device_script_text(c.script), -1);
        EXPECT_STREQ(device_script_error(), c.error);
        EXPECT_EQ(device_script_active(), 0);
    }
    std::string many;
    for (int i = 0; i < 700; ++i)
        many += "key a b c\n";
    EXPECT_EQ(start_device_script_text(many.c_str()), -1);
    EXPECT_STREQ(device_script_error(), "line 683: more steps than a script holds");
    EXPECT_EQ(start_device_script("/nonexistent/script.txt"), -1);
    EXPECT_STREQ(device_script_error(), "No such file or directory");
    stop_device_script();
}

}  // namespace
