// Shared by the fuzz harnesses: each hands the bytes it is given to one
// reader of the program as the data file that reader opens, in a scratch
// data directory of its own, with Allegro installed without a display and
// a memory bitmap to draw on.  A box a reader opens is answered at once
// (the file dialogs by recorders, any other by scripted Esc presses), and
// a reader that waits for more input than that ends the process (status
// 3), which the fuzzer reports.
#ifndef KORVELIN_FUZZ_FUZZ_SUPPORT_H
#define KORVELIN_FUZZ_FUZZ_SUPPORT_H

#include <allegro.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/devices.h"
#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/text_screen.h"
#include "screen/zones.h"
#include "shell/file_dialogs.h"
#include "state/run_state.h"
#include "state/settings.h"

inline int fuzz_answer_no(const char *) { return 'N'; }
inline int fuzz_answer_enter(const char *) { return 13; }

// The scratch data directory, made once per process (and removed at its
// end); memory-backed where the machine has /dev/shm.
inline const std::string &fuzz_directory()
{
    static std::string dir;
    if (dir.empty()) {
        for (const char *place : {"/dev/shm", "/tmp"}) {
            std::string name = std::string(place) + "/korvelin_fuzz_XXXXXX";
            if (mkdtemp(&name[0])) {
                dir = name;
                break;
            }
        }
        if (dir.empty())
            abort();
        static std::string remove_command = "rm -rf '" + dir + "'";
        atexit([] { if (std::system(remove_command.c_str()) != 0) {} });
    }
    return dir;
}

inline std::string fuzz_path(const char *name) { return fuzz_directory() + "/" + name; }

// Allegro without a display at `depth`, a 640 x 480 target, the colour
// table, panels and pointer as the program sets them up.  Once per process.
inline void fuzz_start(int depth = 16)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    if (start_headless_library() != 0)
        abort();
    set_color_depth(depth);
    BITMAP *target = create_bitmap_ex(depth, 640, 480);
    if (!target)
        abort();
    clear_to_color(target, 0);
    draw_target = target;
    set_cell_size(640);
    if (!system_font)
        system_font = font;
    set_data_directory(fuzz_directory().c_str());
    reset_run_state();
    reset_settings();
    init_setting_limits();
    build_default_palette();
    set_normal_palette();
    init_panels();
    reset_zones();
    clear_hit_map();
    select_font(normal_font_no);
    pointer_mouse_reader = device_read_mouse;
    mouse_installed = 1;
    init_mouse_pointer();
    ask_file_question = fuzz_answer_no;
    show_file_error = fuzz_answer_enter;
}

// Before each input: any other box is closed by the presses scripted here.
inline void fuzz_answer_boxes()
{
    start_device_script_text("key Esc Esc Esc Esc Esc Esc Esc Esc Esc Esc Esc Esc\nquit\n");
}

// bytes[0..size) as the file `name` of the data directory.
inline void fuzz_write_file(const char *name, const uint8_t *bytes, size_t size)
{
    FILE *f = std::fopen(fuzz_path(name).c_str(), "wb");
    if (!f)
        abort();
    if (size && std::fwrite(bytes, 1, size, f) != size)
        abort();
    if (std::fclose(f) != 0)
        abort();
}

#endif
