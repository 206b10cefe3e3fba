// The device script: its parser, its steps and the keyboard, mouse and
// clock it stands in for (the syntax is in devices.h).
#include "platform/device_script.h"

#include <allegro.h>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/devices.h"
#include "platform/regular_file.h"

namespace {

// --- Script steps ------------------------------------------------------------

enum {
    STEP_KEY,       // a = key value; b = 1 when typed together with the step before
    STEP_MOUSE,     // a, b = position (pixels or cell), c = buttons, d = 1 for a cell
    STEP_CLOCK,     // clock_value
    STEP_IDLE,      // a = polls
    STEP_MARK,      // path
    STEP_WAIT_FILE, // path
    STEP_QUIT
};

enum { SCRIPT_STEP_COUNT = 2048, SCRIPT_PATH_SIZE = 240, SCRIPT_KEY_BUFFER = 32 };

// One parsed step of whatever kind: kind decides which of the other fields count, and blank_step
// has left the unused ones zero.
struct SCRIPT_STEP {
    int kind;
    int a, b, c, d;
    time_t clock_value;
    char path[SCRIPT_PATH_SIZE];
};

// Steps 0 to script_step_count - 1 are filled and script_next is the one to run next. The array
// never moves, so script_wait_path can point straight at the path inside a step.
SCRIPT_STEP script_steps[SCRIPT_STEP_COUNT];
int script_step_count = 0;
int script_next = 0;
int script_active = 0;

int script_keys[SCRIPT_KEY_BUFFER];   // pressed, not yet read
int script_key_count = 0;
int script_mouse_x = 0, script_mouse_y = 0;
int script_buttons = 0;               // held until read once
int script_idle_left = 0;
// Kept apart from script_clock because 0 is itself a time a script may set (the start of 1970) and
// so cannot mean "no clock".
int script_clock_fixed = 0;
time_t script_clock = 0;
// Pixels per character cell, used when a cell click runs and not when it is parsed, so a later
// set_device_cell_size still applies to steps already read.
int script_cell_w = 8, script_cell_h = 16;
// Why the last script was refused, and the line being read.
char script_error[160] = "";
int script_line_number = 0;
const char *script_wait_path = nullptr;  // no input until this file exists

struct KEY_NAME {
    const char *name;
    int scancode;
    int character;
};

// Looked up without regard to case. Keys that stand for no character carry 0, so F1 becomes KEY_F1
// << 8.
const KEY_NAME named_keys[] = {
    {"esc", KEY_ESC, 27},        {"enter", KEY_ENTER, 13},     {"space", KEY_SPACE, ' '},
    {"tab", KEY_TAB, 9},         {"backspace", KEY_BACKSPACE, 8},
    {"del", KEY_DEL, 127},       // the X11 driver reports Del with 127
    {"insert", KEY_INSERT, 0},   {"home", KEY_HOME, 0},        {"end", KEY_END, 0},
    {"pgup", KEY_PGUP, 0},       {"pgdn", KEY_PGDN, 0},        {"up", KEY_UP, 0},
    {"down", KEY_DOWN, 0},       {"left", KEY_LEFT, 0},        {"right", KEY_RIGHT, 0},
    {"f1", KEY_F1, 0},  {"f2", KEY_F2, 0},  {"f3", KEY_F3, 0},   {"f4", KEY_F4, 0},
    {"f5", KEY_F5, 0},  {"f6", KEY_F6, 0},  {"f7", KEY_F7, 0},   {"f8", KEY_F8, 0},
    {"f9", KEY_F9, 0},  {"f10", KEY_F10, 0}, {"f11", KEY_F11, 0}, {"f12", KEY_F12, 0},
};

// Library key number of a printable character's key (US layout), 0 if none.
int scancode_of_char(int c)
{
    // Both cases of a letter share one key; the character half of the key value is what keeps n
    // and N apart.
    if (c >= 'a' && c <= 'z')
        return KEY_A + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return KEY_A + (c - 'A');
    if (c == '0')
        return KEY_0;
    if (c >= '1' && c <= '9')
        return KEY_1 + (c - '1');
    switch (c) {
    // A script line has to write "space", since next_word splits at blanks; a blank gets here only
    // when script_key_value is called with " " directly.
    case ' ': return KEY_SPACE;
    case '-': case '_': return KEY_MINUS;
    case '=': case '+': return KEY_EQUALS;
    case '[': case '{': return KEY_OPENBRACE;
    case ']': case '}': return KEY_CLOSEBRACE;
    case ';': case ':': return KEY_COLON;
    case '\'': case '"': return KEY_QUOTE;
    case ',': case '<': return KEY_COMMA;
    case '.': case '>': return KEY_STOP;
    case '/': case '?': return KEY_SLASH;
    case '\\': case '|': return KEY_BACKSLASH;
    case '`': case '~': return KEY_TILDE;
    // Shifted digits report the digit's key: '!' gives KEY_1, while the character in the key value
    // remains '!'.
    case '!': return KEY_1;
    case '@': return KEY_2;
    case '#': return KEY_3;
    case '$': return KEY_4;
    case '%': return KEY_5;
    case '^': return KEY_6;
    case '&': return KEY_7;
    case '*': return KEY_8;
    case '(': return KEY_9;
    case ')': return KEY_0;
    }
    return 0;
}

int equal_nocase(const char *a, const char *b)
{
    // The casts matter: tolower is undefined for a negative char other than EOF.
    for (; *a && *b; ++a, ++b)
        if (std::tolower((unsigned char)*a) != std::tolower((unsigned char)*b))
            return 0;
    // Equal only when both ended together, so "click" does not match "click-cell" and the order of
    // the command tables is free.
    return *a == *b;
}

// Notes why the current line is refused (what, and the word it was
// given when there is one) and returns -1.
int refuse(const char *what, const char *word)
{
    if (word)
        std::snprintf(script_error, sizeof script_error, "line %d: %s \"%.64s\"",
                      script_line_number, what, word);
    else
        std::snprintf(script_error, sizeof script_error, "line %d: %s", script_line_number, what);
    // The fixed -1 lets a parser write "return refuse(...)"; it travels up through parse_line and
    // makes start_device_script_text throw the whole script away.
    return -1;
}

int add_step(const SCRIPT_STEP &step)
{
    if (script_step_count >= SCRIPT_STEP_COUNT)
        return refuse("more steps than a script holds", nullptr);
    script_steps[script_step_count++] = step;
    return 0;
}

// Cuts the next blank-separated word off *p into word (bounded).
int next_word(const char **p, char *word, int size)
{
    const char *s = *p;
    while (*s == ' ' || *s == '\t')
        ++s;
    int n = 0;
    while (*s && *s != ' ' && *s != '\t') {
        // Characters that do not fit are skipped but still consumed, so the tail of a long word is
        // not taken for the next word.
        if (n < size - 1)
            word[n++] = *s;
        ++s;
    }
    word[n] = 0;
    *p = s;
    // The length stored; 0 means the line has no more words, which ends the loop in parse_keys.
    return n;
}

int parse_int(const char *word, int *out)
{
    // strtol would turn an empty word into 0, and a missing coordinate would pass as one.
    if (!word[0])
        return -1;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old value would refuse a good
    // number.
    errno = 0;
    long v = std::strtol(word, &end, 10);
    // The whole word must be a number ("12px" is refused). The limit also keeps the cell
    // arithmetic small: row 1000000 with 16-pixel cells is 16000008, well inside an int.
    if (*end || errno || v < -1000000 || v > 1000000)
        return -1;
    *out = (int)v;
    return 0;
}

// A step with every field zero.
SCRIPT_STEP blank_step()
{
    SCRIPT_STEP step;
    std::memset(&step, 0, sizeof step);
    return step;
}

// "key NAME..." (together 0) or "type NAME..." (together 1): one key step
// a name, those of "type" after the first marked as typed together.
int parse_keys(const char *word, const char *p, int together)
{
    SCRIPT_STEP step = blank_step();
    int first = 1;
    char name[64];
    while (next_word(&p, name, sizeof name)) {
        int value = script_key_value(name);
        if (value < 0)
            return refuse("unknown key name", name);
        step.kind = STEP_KEY;
        step.a = value;
        // "type a b c" stores b as 0, 1, 1 and "key a b c" stores 0, 0, 0. The 0 on the first key
        // of a "type" line keeps it from joining the keys of the line before.
        step.b = together && !first;
        if (add_step(step) < 0)
            return -1;
        first = 0;
    }
    return first ? refuse("no key name after", word) : 0;
}

// "X Y" after a mouse command: a mouse step with its buttons, at a pixel
// (cell 0) or a character cell (cell 1).
int parse_mouse(const char *p, int buttons, int cell)
{
    SCRIPT_STEP step = blank_step();
    char xs[32], ys[32];
    next_word(&p, xs, sizeof xs);
    next_word(&p, ys, sizeof ys);
    if (parse_int(xs, &step.a) < 0)
        return refuse("not a coordinate", xs);
    if (parse_int(ys, &step.b) < 0)
        return refuse("not a coordinate", ys);
    step.kind = STEP_MOUSE;
    step.c = buttons;
    step.d = cell;
    return add_step(step);
}

// "YYYY-MM-DD hh:mm:ss" (universal time) or a count of seconds since 1970.
int parse_clock(const char *p)
{
    SCRIPT_STEP step = blank_step();
    char rest[64];
    while (*p == ' ' || *p == '\t')
        ++p;
    std::snprintf(rest, sizeof rest, "%s", p);
    int y, mo, d, h, mi, s;
    char tail;
    // The final %c detects trailing text: with any there, sscanf returns 7, not 6. The line then
    // goes to the seconds branch, where strtoll stops at the first '-' and it is refused. Trailing
    // blanks are skipped and do no harm.
    if (std::sscanf(rest, "%d-%d-%d %d:%d:%d %c", &y, &mo, &d, &h, &mi, &s, &tail) == 6) {
        struct tm t;
        std::memset(&t, 0, sizeof t);
        // struct tm counts years from 1900 and months from 0: 1970-01-02 00:00:00 becomes 70, 0, 2
        // and gives 86400.
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        // Universal time, whatever the machine's own zone.
        step.clock_value = timegm(&t);
    } else {
        char *end = nullptr;
        long long v = std::strtoll(rest, &end, 10);
        // end == rest means no digits were found. A blank may end the number, so trailing blanks
        // are accepted.
        if (end == rest || (*end && *end != ' '))
            return refuse("not a clock time", rest);
        step.clock_value = (time_t)v;
    }
    step.kind = STEP_CLOCK;
    return add_step(step);
}

// "idle N": N turns without input.
int parse_idle(const char *p)
{
    SCRIPT_STEP step = blank_step();
    char n[32];
    next_word(&p, n, sizeof n);
    if (parse_int(n, &step.a) < 0 || step.a < 0)
        return refuse("not a number of idle turns", n);
    step.kind = STEP_IDLE;
    return add_step(step);
}

// A command that takes the rest of the line as a path.
int parse_path(const char *word, const char *p, int kind)
{
    SCRIPT_STEP step = blank_step();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!*p)
        return refuse("no path after", word);
    // The rest of the line is copied as it stands, so a path may contain blanks, and blanks at the
    // end of the line belong to it.
    std::snprintf(step.path, sizeof step.path, "%s", p);
    step.kind = kind;
    return add_step(step);
}

int parse_line(const char *line)
{
    char word[64];
    const char *p = line;
    // Only the first word is tested for '#', so "key #" still presses that key.
    if (!next_word(&p, word, sizeof word) || word[0] == '#')
        return 0;
    if (equal_nocase(word, "key") || equal_nocase(word, "type"))
        return parse_keys(word, p, equal_nocase(word, "type"));
    static const struct { const char *name; int buttons; int cell; } mouse_words[] = {
        {"click", 1, 0}, {"click-cell", 1, 1}, {"rclick", 2, 0}, {"rclick-cell", 2, 1},
        {"both", 3, 0},  {"both-cell", 3, 1},  {"move", 0, 0},   {"move-cell", 0, 1},
    };
    for (const auto &m : mouse_words)
        if (equal_nocase(word, m.name))
            return parse_mouse(p, m.buttons, m.cell);
    if (equal_nocase(word, "clock"))
        return parse_clock(p);
    if (equal_nocase(word, "idle"))
        return parse_idle(p);
    static const struct { const char *name; int kind; } path_words[] = {
        {"mark", STEP_MARK}, {"wait-file", STEP_WAIT_FILE}};
    for (const auto &w : path_words)
        if (equal_nocase(word, w.name))
            return parse_path(word, p, w.kind);
    if (equal_nocase(word, "quit")) {
        SCRIPT_STEP step = blank_step();
        step.kind = STEP_QUIT;
        return add_step(step);
    }
    return refuse("unknown command", word);
}

// Leaves script_active, the cell size and script_error alone; the error text has to outlive the
// reset that follows a refused line.
void reset_script_state()
{
    script_step_count = 0;
    script_next = 0;
    script_key_count = 0;
    script_mouse_x = script_mouse_y = 0;
    script_buttons = 0;
    script_idle_left = 0;
    script_clock_fixed = 0;
    script_clock = 0;
    script_wait_path = nullptr;
}

void push_script_key(int value)
{
    if (script_key_count < SCRIPT_KEY_BUFFER)
        script_keys[script_key_count++] = value;
}

// Runs script steps until one brings input or takes a poll.
void advance_script()
{
    // Clock steps fall through to the next step within the same poll; the other kinds return, or
    // end the process. Once the steps run out this does nothing, and polls find no more input.
    while (script_next < script_step_count) {
        const SCRIPT_STEP &step = script_steps[script_next++];
        switch (step.kind) {
        case STEP_KEY:
            push_script_key(step.a);
            // Takes the rest of a "type" line in the same poll. The loop stops at the first step
            // whose b is 0, even if it is another key.
            while (script_next < script_step_count && script_steps[script_next].kind == STEP_KEY &&
                   script_steps[script_next].b)
                push_script_key(script_steps[script_next++].a);
            return;
        case STEP_MOUSE:
            if (step.d) {
                // The middle of the cell: with cells of 8 by 16, "click-cell 10 2" lands at x = 10
                // * 8 + 4 = 84, y = 2 * 16 + 8 = 40.
                script_mouse_x = step.a * script_cell_w + script_cell_w / 2;
                script_mouse_y = step.b * script_cell_h + script_cell_h / 2;
            } else {
                script_mouse_x = step.a;
                script_mouse_y = step.b;
            }
            script_buttons = step.c;
            return;
        case STEP_CLOCK:
            script_clock_fixed = 1;
            script_clock = step.clock_value;
            break;
        case STEP_IDLE:
            script_idle_left = step.a;
            return;
        case STEP_MARK: {
            FILE *f = std::fopen(step.path, "w");
            if (f)
                std::fclose(f);
            return;
        }
        case STEP_WAIT_FILE:
            // Borrowed from the step, not copied; reset_script_state clears it before the array is
            // filled again.
            script_wait_path = step.path;
            return;
        case STEP_QUIT:
            std::fflush(stdout);
            std::exit(3);
        }
    }
}

}  // namespace

// --- The script as the device source -----------------------------------------

int script_key_waiting()
{
    // The order of these checks is the script's timing: waiting keys hold everything back, then an
    // unread click, a file wait and idle turns each use up the poll, and only then does the next
    // step run.
    if (script_key_count > 0)
        return 1;
    if (script_buttons) {    // a click that nothing read in its turn is lost
        script_buttons = 0;
        return 0;
    }
    if (script_wait_path) {
        // Looked for again on each poll. Once the file is there, the same poll goes on to the
        // checks below.
        if (access(script_wait_path, F_OK) != 0)
            return 0;
        script_wait_path = nullptr;
    }
    if (script_idle_left > 0) {
        --script_idle_left;
        return 0;
    }
    advance_script();
    return script_key_count > 0;
}

// Reading can itself move the script on: with no key pending it makes a poll through
// script_key_waiting. At least one key is therefore in the buffer when the first is taken and the
// rest move down.
int script_read_key()
{
    if (script_key_count == 0 && !script_key_waiting())
        return 0;
    int value = script_keys[0];
    std::memmove(script_keys, script_keys + 1, (script_key_count - 1) * sizeof script_keys[0]);
    --script_key_count;
    return value;
}

// Key steps that have not run yet are untouched and still arrive later.
void script_clear_keys()
{
    script_key_count = 0;
}

// Does not run any step; it reports what the last mouse step left. The position stays after the
// buttons are released.
void script_read_mouse(int *x, int *y, int *buttons)
{
    *x = script_mouse_x;
    *y = script_mouse_y;
    *buttons = script_buttons;
    script_buttons = 0;  // a scripted click is seen once, then released
}

// When it returns 0, *t is not written and device_time asks the system clock. A fixed clock does
// not tick; it changes only at the next clock step.
int script_clock_time(time_t *t)
{
    if (!script_clock_fixed)
        return 0;
    *t = script_clock;
    return 1;
}

// --- Parsing and control -------------------------------------------------------

int script_key_value(const char *name)
{
    if (!name || !name[0])
        return -1;
    int alt = 0, ctrl = 0;
    // Prefixes may be stacked in any order. Only a prefix with its '+' is cut off, so "ctrl++"
    // leaves "+", the key of KEY_EQUALS.
    for (;;) {
        if (!std::strncmp(name, "alt+", 4) || !std::strncmp(name, "Alt+", 4)) {
            alt = 1;
            name += 4;
        } else if (!std::strncmp(name, "ctrl+", 5) || !std::strncmp(name, "Ctrl+", 5)) {
            ctrl = 1;
            name += 5;
        } else if (!std::strncmp(name, "shift+", 6) || !std::strncmp(name, "Shift+", 6)) {
            name += 6;  // the character itself tells the case
        } else {
            break;
        }
    }
    if (!name[0])
        return -1;
    int scancode = 0, character = 0;
    // One character stands for itself and its case counts; longer names go through the table.
    if (name[1] == 0) {
        character = (unsigned char)name[0];
        scancode = scancode_of_char(character);
        if (!scancode)
            return -1;
    } else {
        int found = 0;
        for (const KEY_NAME &k : named_keys)
            if (equal_nocase(name, k.name)) {
                scancode = k.scancode;
                character = k.character;
                found = 1;
                break;
            }
        if (!found)
            return -1;
    }
    if (ctrl && scancode >= KEY_A && scancode <= KEY_Z)
        character = scancode - KEY_A + 1;  // Ctrl+A = 1 ...
    // Comes after the Ctrl rule, so Alt wins when both are given: "ctrl+alt+a" has character 0.
    if (alt && scancode >= KEY_A && scancode <= KEY_Z)
        character = 0;                     // as the keyboard callback leaves it
    // Key number in the high part, character in the low byte: "a" is KEY_A << 8 | 97 and "ctrl+a"
    // is KEY_A << 8 | 1. The result is not negative, which leaves -1 free for unknown names.
    return (scancode << 8) | character;
}

// The running script is switched off before parsing, so a refused text leaves no script active,
// not the old one.
int start_device_script_text(const char *text)
{
    script_active = 0;
    reset_script_state();
    script_error[0] = 0;
    script_line_number = 0;
    if (!text)
        return -1;
    const char *p = text;
    while (*p) {
        // Blank and comment lines count too, so the number in an error text matches the line in an
        // editor.
        ++script_line_number;
        char line[512];
        int n = 0;
        while (*p && *p != '\n') {
            if (n < (int)sizeof line - 1 && *p != '\r')
                line[n++] = *p;
            ++p;
        }
        if (*p == '\n')
            ++p;
        line[n] = 0;
        if (parse_line(line) < 0) {
            reset_script_state();
            return -1;
        }
    }
    script_active = 1;
    // Counts steps, not lines: "key a b" adds two. A text with only comments returns 0 and is
    // still an active script, one without input.
    return script_step_count;
}

int start_device_script(const char *path)
{
    FILE *f = open_regular_file(path, "rb");
    // Only the error text changes here; a script that was already active goes on.
    if (!f) {
        std::snprintf(script_error, sizeof script_error, "%s", std::strerror(errno));
        return -1;
    }
    enum { SCRIPT_TEXT_SIZE = 65536 };
    static char text[SCRIPT_TEXT_SIZE];
    // One byte is left for the NUL that ends the text for the parser. The buffer can be reused by
    // the next load, because the steps hold their own copies.
    size_t n = std::fread(text, 1, SCRIPT_TEXT_SIZE - 1, f);
    std::fclose(f);
    text[n] = 0;
    return start_device_script_text(text);
}

// Points at the one shared buffer, so the text changes with the next script that is started;
// stopping a script leaves it.
const char *device_script_error()
{
    return script_error;
}

void stop_device_script()
{
    script_active = 0;
    reset_script_state();
}

int device_script_active()
{
    return script_active;
}

void set_device_cell_size(int w, int h)
{
    // Taken only as a pair: if either size is not above 0, both old values stay.
    if (w > 0 && h > 0) {
        script_cell_w = w;
        script_cell_h = h;
    }
}
