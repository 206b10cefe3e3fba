// Shared set-up of the input-wait, dialog and main-loop tests: a 640x480
// memory target, the colour table, panels, zones, the pointer reading the
// scripted device source.  Every script given ends with "quit", so a wait
// for more input than the test expects ends the test process (status 3)
// rather than hanging it.
#ifndef KORVELIN_TESTS_INPUT_TEST_SETUP_H
#define KORVELIN_TESTS_INPUT_TEST_SETUP_H

#include <string>

#include "platform/devices.h"
#include "screen/colours.h"
#include "screen/panels.h"
#include "screen/pointer.h"
#include "screen/zones.h"
#include "state/run_state.h"
#include "test_allegro.h"

struct InputTest : AllegroTest {
    void SetUp() override
    {
        AllegroTest::SetUp();
        reset_run_state();
        build_default_palette();
        set_normal_palette();
        init_panels();
        reset_zones();
        clear_hit_map();
        clear_list_line_keys();
        select_font(normal_font_no);
        pointer_mouse_reader = device_read_mouse;
        mouse_installed = 1;
        init_mouse_pointer();
    }
    void TearDown() override
    {
        stop_device_script();
        free_mouse_pointer();
        free_panels();
        mouse_installed = 0;
        AllegroTest::TearDown();
    }
    // Starts the script with the guard appended.
    void script(const std::string &text)
    {
        ASSERT_GE(start_device_script_text((text + "\nquit\n").c_str()), 0) << text;
    }
};

#endif
