// Shared set-up of the sky-chart tests: a 640 x 480 drawing target at 32
// bits (8 x 16 cells: a 592 x 352 chart), the default settings, an empty
// star and minor-planet store, the chart made and the view reset; small
// helpers to put stars and objects into the stores.
#ifndef KORVELIN_TESTS_CHART_VIEW_SUPPORT_H
#define KORVELIN_TESTS_CHART_VIEW_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chart/chart_target.h"
#include "chart/projection.h"
#include "chart/scope_view.h"
#include "chart/sky_view.h"
#include "chart/star_catalogue.h"
#include "convert/catalogue_writer.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "test_allegro.h"

class ChartViewTest : public AllegroTest {
protected:
    int view_depth = 32;   // a fixture of another depth sets it before SetUp
    void SetUp() override
    {
        depth = view_depth;
        AllegroTest::SetUp();
        reset_settings();
        reset_chart_target();
        set_normal_palette();
        clear_star_catalogue();
        clear_planet_store();
        std::memset(planet_levels, 0, sizeof(int) * MAX_PLANET_SLOTS);
        mouse_installed = 0;
        debug_mode = 0;
        chart_jd = 2461101.5 - 2.5 / 24.0;   // 2026-03-01 21:30 UT
        ASSERT_EQ(init_chart_and_scope(), 0);
        reset_sky_chart();
    }
    void TearDown() override
    {
        clear_star_catalogue();
        clear_planet_store();
        reset_sky_chart();
        AllegroTest::TearDown();
    }

    // Level-1 stars (and further levels), each sorted by cell and indexed
    // as a loaded catalogue leaves them.
    static void install_stars(std::vector<std::vector<STAR>> levels)
    {
        clear_star_catalogue();
        int base = 0;
        for (size_t l = 0; l < levels.size(); ++l) {
            std::vector<STAR> &lv = levels[l];
            sort_stars_by_cell(lv.data(), (int)lv.size());
            for (size_t i = 0; i < lv.size(); ++i)
                stars[base + i] = lv[i];
            build_cell_index(&stars[base], (int)lv.size(), base, star_cell_counts[l],
                             star_cell_starts[l]);
            star_level_counts[l] = (int)lv.size();
            base += (int)lv.size();
        }
        star_count = base;
        star_cells_indexed = 1;
        std::snprintf(catalogue_name, sizeof catalogue_name, "TYC");
        for (int i = 0; i < star_count; ++i)
            build_star_display(i);
    }

    static STAR star_at(double ra, double dec, int mag100, const char *spectral = "G2",
                        int number = 1)
    {
        STAR s = {};
        s.number = number;
        s.mag100 = (int16_t)mag100;
        s.spectral[0] = spectral[0];
        s.spectral[1] = spectral[1];
        s.ra = (float)ra;
        s.dec = (float)dec;
        return s;
    }

    // Slot `slot` of the store (the count grows to hold it) at a place.
    static void put_object(int slot, const char *name, int number, double ra, double dec,
                           int level, double mag = 12.0, int user_slot = -1)
    {
        std::memset(&planets[slot], 0, sizeof planets[slot]);
        std::snprintf(planets[slot].name, sizeof planets[slot].name, "%s", name);
        planets[slot].number = number;
        PLANET_POS &p = planet_positions[slot];
        std::memset(&p, 0, sizeof p);
        p.ra = (float)ra;
        p.dec = (float)dec;
        p.ra_next = (float)ra;
        p.dec_next = (float)dec;
        p.magnitude = (float)mag;
        p.user_slot = user_slot;
        planet_levels[slot] = level;
        if (planet_count <= slot)
            planet_count = slot + 1;
    }

    static int at(int x, int y) { return getpixel(chart_bitmap, x, y); }
    static int slot_colour(int slot) { return colour_table[slot]; }

    // Pixels of the chart bitmap in a colour slot.
    static int count_colour(int slot)
    {
        int n = 0;
        for (int y = 0; y < chart_bitmap->h; ++y)
            for (int x = 0; x < chart_bitmap->w; ++x)
                n += getpixel(chart_bitmap, x, y) == colour_table[slot];
        return n;
    }

    // Whether text drawn at (x, y) of the chart bitmap in the current font
    // shows there in the colour slot as it is written on the chart's black
    // (legible_ink): every pixel of its glyphs is set.
    static bool text_shown(int x, int y, const char *text, int slot)
    {
        const int ink = legible_ink(bitmap_color_depth(chart_bitmap), colour_table[slot],
                                    colour_table[SLOT_BLACK]);
        const int w = text_length(font, text), h = text_height(font);
        BITMAP *probe = create_bitmap(w, h);
        clear_to_color(probe, 0);
        textout_ex(probe, font, text, 0, 0, 1, -1);
        bool ok = true;
        int lit = 0;
        for (int j = 0; j < h && ok; ++j)
            for (int i = 0; i < w && ok; ++i)
                if (getpixel(probe, i, j) == 1) {
                    ++lit;
                    ok = getpixel(chart_bitmap, x + i, y + j) == ink;
                }
        destroy_bitmap(probe);
        return ok && lit > 0;
    }
};

#endif
