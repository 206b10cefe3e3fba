// Shared set-up of the list-page and text-export tests: the input-test
// target (640x480 by default) with the real fonts, every store a list
// shows emptied, and small stores of made-up items.
#ifndef KORVELIN_TESTS_LIST_PAGES_TEST_SUPPORT_H
#define KORVELIN_TESTS_LIST_PAGES_TEST_SUPPORT_H

#include <cstdio>
#include <string>

#include "chart/ccd_table.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "input_test_setup.h"
#include "planets/appulses.h"
#include "planets/current_planet.h"
#include "planets/ephemeris.h"
#include "planets/list_orders.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "screen/fonts.h"
#include "screen/input.h"
#include "shell/list_pages.h"
#include "state/settings.h"

struct ListPageTest : InputTest {
    void SetUp() override
    {
        InputTest::SetUp();
        reset_settings();
        const std::string devu = std::string(KORVELIN_SOURCE_DIR) + "/data/devu.dat";
        ASSERT_GE(load_fonts(devu.c_str()), 15);
        select_font(normal_font_no);
        clear_planet_store();
        clear_appulses();
        clear_ephemerides();
        reset_ccd_table();
        star_count = 0;
        selected_star = 0;
        selected_ephemeris = 0;
        current_planet = 0;
        set_ints[SI_PLANET_LIST_FONT] = 1;   // "Normal", as the start-up sets them
        set_ints[SI_STAR_LIST_FONT] = 1;
    }
    void TearDown() override
    {
        unload_fonts();
        InputTest::TearDown();
    }

    // count objects in slots 0 .. count - 1, each with a place: slot s
    // has number s (0 for the eight major planets), name "Obj<s>", RA
    // s / 10 hours, Dec -12.25, 1.5 AU, magnitude 7.3, level 40.
    static void make_planets(int count)
    {
        for (int s = 0; s < count; ++s) {
            PLANET &p = planets[s];
            p.number = s < 8 ? 0 : s;
            std::snprintf(p.name, sizeof p.name, "Obj%d", s);
            PLANET_POS &pos = planet_positions[s];
            pos.user_slot = -1;
            pos.ra = (float)(s % 240) / 10.0f;
            pos.dec = -12.25f;
            pos.delta = 1.5f;
            pos.magnitude = 7.3f;
            planet_levels[s] = 40;
        }
        planet_count = count;
        planet_file_count = count;
    }

    // count pairs of slots 8 and 9, entry i 0.01 i degrees apart.
    static void make_appulses(int count)
    {
        make_planets(10);
        for (int i = 0; i < count; ++i)
            appulses[i] = {APPULSE_TWO_PLANETS, 8, 9, 0.01f * (float)i};
        appulse_count = count;
        appulses_found = count;
    }

    // Letter code of the row at place i of a page.
    static int letter(int i) { return list_letters[i]; }

    // Rows with a key: the entries of list_line_keys above 0.
    static int keyed_rows()
    {
        int n = 0;
        for (int k : list_line_keys)
            n += k > 0;
        return n;
    }
};

// The same at 1280x1024.
struct LargeListPageTest : ListPageTest {
    LargeListPageTest()
    {
        width = 1280;
        height = 1024;
    }
};

#endif
