// The red, grey and inverted display states at every depth: colours that
// are not slots shown as the state's palette shows the slots, the chart
// and the telescope view recoloured whole above 8 bits (stars as dots,
// sprites and pixel images, the skin, the cursor) and back exactly in the
// normal state, the star pixel blend of each state, and the telescope's
// readouts legible in every state with the built-in and the sample skin.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "chart/scope_view.h"
#include "chart/star_images.h"
#include "chart_view_support.h"
#include "platform/paths.h"
#include "screen/colours.h"
#include "screen/skin/default_skin.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/skin/skin_draw.h"
#include "test_allegro.h"

namespace {

const char *const SHIPPED_DATA = KORVELIN_SOURCE_DIR "/data/";

const int VARIANTS[] = {DISPLAY_RED, DISPLAY_GREY, DISPLAY_INVERSE};

// Channels may move by the packing's step at 15 and 16 bits.
int tolerance(int depth) { return depth <= 16 ? 8 : 0; }

TEST(DisplayStates, ColoursThatAreNotSlotsAreShownAsTheStatesSlots)
{
    for (int depth : {15, 16, 24, 32}) {
        ASSERT_EQ(install_test_allegro(depth), 0);
        set_normal_palette();
        std::vector<int> normal(colour_table, colour_table + 256);
        for (int state : VARIANTS) {
            set_display_state(state);
            ASSERT_EQ(display_state, state);
            for (int i = 0; i < 256; ++i) {
                const RGB &e = program_palette[i];
                ASSERT_EQ(shown_rgb(4 * e.r, 4 * e.g, 4 * e.b), colour_table[i]) << i;
                // A packed colour keeps only the depth's bits of a channel,
                // and this one is packed twice.
                const TEST_RGB got = packed_rgb(depth, shown_colour(normal[i]));
                const TEST_RGB want = packed_rgb(depth, colour_table[i]);
                const int tol = 2 * tolerance(depth);
                ASSERT_NEAR(got.r, want.r, tol) << "slot " << i << " state " << state << " at " << depth;
                ASSERT_NEAR(got.g, want.g, tol) << "slot " << i << " state " << state << " at " << depth;
                ASSERT_NEAR(got.b, want.b, tol) << "slot " << i << " state " << state << " at " << depth;
            }
        }
        set_normal_palette();
        EXPECT_EQ(display_state, DISPLAY_NORMAL);
        for (int c : {normal[9], makecol(200, 100, 17)})
            EXPECT_EQ(shown_colour(c), c) << "the normal state keeps every colour";
    }

    // At 8 bits the palette shown recolours: a colour is packed in the
    // program's own palette whatever the state, never in the one shown.
    ASSERT_EQ(install_test_allegro(8), 0);
    build_default_palette();
    set_red_palette();
    EXPECT_EQ(shown_rgb(0, 0, 252), 9);
    EXPECT_EQ(shown_colour(9), 9);
    int r, g, b;
    shown_pixel_rgb(8, 9, &r, &g, &b);
    EXPECT_EQ(r, 4 * (63 / 3));
    EXPECT_EQ(g + b, 0);
    set_normal_palette();
    shown_pixel_rgb(8, 9, &r, &g, &b);
    EXPECT_EQ(b, 252);
}

TEST(DisplayStates, StarColoursAreThoseOfTheNormalStateWhateverIsShown)
{
    // A catalogue loaded under a display state ('*' in the chart) keeps
    // the colours of the normal one: at 8 bits the palette shown must not
    // pick the entries.
    for (int depth : {8, 32}) {
        ASSERT_EQ(install_test_allegro(depth), 0);
        build_default_palette();
        set_normal_palette();
        clear_star_catalogue();
        const char *const classes[] = {"O5", "B2", "A0", "G2", "M2"};
        std::vector<int> normal;
        for (int state : {DISPLAY_NORMAL, DISPLAY_RED, DISPLAY_INVERSE}) {
            set_display_state(state);
            for (int i = 0; i < 5; ++i) {
                stars[i] = STAR{};
                stars[i].mag100 = (int16_t)(100 * i);
                stars[i].spectral[0] = classes[i][0];
                stars[i].spectral[1] = classes[i][1];
                build_star_display(i);
                if (state == DISPLAY_NORMAL)
                    normal.push_back(star_displays[i].colour);
                else
                    EXPECT_EQ(star_displays[i].colour, normal[i]) << classes[i] << " state " << state
                                                                  << " at " << depth;
            }
        }
        set_normal_palette();
        clear_star_catalogue();
    }
}

// The chart with the telescope view on, with stars in the view's field
// drawn as dots, sprites or pixel images, before and through the states.
class DisplayStateView : public ChartViewTest,
                         public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    DisplayStateView() { view_depth = std::get<0>(GetParam()); }
    void SetUp() override
    {
        ChartViewTest::SetUp();
        clear_star_images();
        set_data_directory(SHIPPED_DATA);
        const int images = std::get<1>(GetParam());   // 0 dots, 1 sprites, 2 pixel images
        if (images > 0) {
            ASSERT_EQ(load_star_sprites(), 1);
            set_toggles[ST_STAR_IMAGE_SOURCE] = images == 1;
        }
        if (images == 2) {
            ASSERT_EQ(load_star_pixels(), 1);
        }
        // The view stands at 12 h, 0 degrees, like the chart: stars in its
        // field and across the chart, of every spectral row.
        std::vector<STAR> bright, faint;
        const char *const classes[] = {"O5", "B2", "A0", "F5", "G2", "K0", "M2", "N0"};
        for (int i = 0; i < 40; ++i) {
            const double ra = 11.9 + 0.005 * i, dec = -1.5 + 0.075 * i;
            bright.push_back(star_at(ra, dec, -100 + 25 * i, classes[i % 8], i + 1));
            faint.push_back(star_at(0.6 * i, -60.0 + 3.0 * i, 400 + 10 * i, classes[i % 8], 100 + i));
        }
        install_stars({bright, faint});
        set_toggles[ST_TELESCOPE_VIEW] = 1;
        set_toggles[ST_CCD_FRAME] = 1;
        set_toggles[ST_APPULSE_CIRCLE] = 1;
        run_sky_chart(1);
        run_sky_chart('5');   // star labels on
    }
    void TearDown() override
    {
        set_normal_palette();
        clear_star_images();
        ChartViewTest::TearDown();
    }
    static std::vector<int> chart_pixels()
    {
        std::vector<int> p;
        for (int y = 0; y < chart_bitmap->h; ++y)
            for (int x = 0; x < chart_bitmap->w; ++x)
                p.push_back(getpixel(chart_bitmap, x, y));
        return p;
    }
};

TEST_P(DisplayStateView, EverythingOnTheChartAndInTheViewFollowsTheState)
{
    const int d = depth, tol = tolerance(depth);
    const std::vector<int> fresh = chart_pixels();
    const int face_w = skin_elements[SKIN_TELESCOPE_SKIN].w, face_h = skin_elements[SKIN_TELESCOPE_SKIN].h;
    for (int state : VARIANTS) {
        run_sky_chart('O');
        ASSERT_EQ(display_state, state);
        int wrong = 0, lit_view = 0, lit_chart = 0;
        for (int y = 0; y < chart_bitmap->h; ++y)
            for (int x = 0; x < chart_bitmap->w; ++x) {
                const TEST_RGB c = pixel_rgb(chart_bitmap, x, y);
                const bool ok = state == DISPLAY_RED
                                    ? c.g == 0 && c.b == 0
                                    : std::abs(c.r - c.g) <= tol && std::abs(c.g - c.b) <= tol;
                wrong += !ok;
                const int ground = state == DISPLAY_INVERSE ? 255 : 0;
                if (std::abs(c.r - ground) > 40)
                    ++(x < face_w && y < face_h ? lit_view : lit_chart);
            }
        EXPECT_EQ(wrong, 0) << "pixels of another colour in state " << state << " at " << d;
        EXPECT_GT(lit_view, 1000) << state;
        EXPECT_GT(lit_chart, 100) << state;
    }
    // The telescope's panel shows the state's black: white when inverted.
    const TEST_RGB ground = pixel_rgb(scope_bitmap, 3, 3);
    EXPECT_GE(ground.r, 255 - tol);
    run_sky_chart('O');
    EXPECT_EQ(display_state, DISPLAY_NORMAL);
    EXPECT_TRUE(chart_pixels() == fresh) << "the normal state draws what it drew at first";
}

INSTANTIATE_TEST_SUITE_P(DepthsAndImages, DisplayStateView,
                         ::testing::Combine(::testing::Values(16, 32), ::testing::Values(0, 1, 2)));

TEST(DisplayStates, StarPixelBlendOfEachState)
{
    set_data_directory(SHIPPED_DATA);
    // At 8 bits the blend is the normal state's in every state: the
    // palette shown recolours it (the inverted palette's white panel
    // would otherwise swallow every star).
    ASSERT_EQ(install_test_allegro(8), 0);
    build_default_palette();
    clear_star_images();
    ASSERT_EQ(load_star_pixels(), 1);
    std::vector<int> normal;
    for (int state : {DISPLAY_NORMAL, DISPLAY_RED, DISPLAY_GREY, DISPLAY_INVERSE}) {
        set_display_state(state);
        BITMAP *b = create_bitmap(32, 32);
        clear_to_color(b, 0);
        ASSERT_EQ(blend_star_pixels(b, 0, 0, 2, 3), 1);
        std::vector<int> p;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                p.push_back(getpixel(b, x, y));
        destroy_bitmap(b);
        if (state == DISPLAY_NORMAL)
            normal = p;
        else
            EXPECT_TRUE(p == normal) << "state " << state;
    }

    // Above 8 bits the image is shown as the state shows it, over the
    // state's black: red on black, darker than the inverted white ground.
    ASSERT_EQ(install_test_allegro(32), 0);
    set_normal_palette();
    BITMAP *b = create_bitmap(32, 32);
    clear_to_color(b, 0);
    blend_star_pixels(b, 0, 0, 2, 3);
    const TEST_RGB centre = pixel_rgb(b, 15, 15);
    ASSERT_GT(centre.r + centre.g + centre.b, 300);
    set_red_palette();
    clear_to_color(b, colour_table[SLOT_BLACK]);
    blend_star_pixels(b, 0, 0, 2, 3);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const TEST_RGB c = pixel_rgb(b, x, y);
            ASSERT_EQ(c.g + c.b, 0) << x << "," << y;
        }
    EXPECT_GT(pixel_rgb(b, 15, 15).r, 100);
    set_inverse_palette();
    clear_to_color(b, colour_table[SLOT_BLACK]);
    blend_star_pixels(b, 0, 0, 2, 3);
    EXPECT_EQ(pixel_rgb(b, 0, 0).r, 255);
    EXPECT_LT(pixel_rgb(b, 15, 15).r, 255 - 100) << "the star shows dark on the white ground";
    destroy_bitmap(b);
    set_normal_palette();
    clear_star_images();
}

// The four readouts drawn over their displays in every state: in each
// display enough pixels stand apart from its ground (the most common
// colour there, as shown) by at least a third of the range.
void expect_readouts_legible(const char *skin, int depth)
{
    const int displays[] = {SKIN_EYEPIECE_MAG, SKIN_FIELD_OF_VIEW, SKIN_RA_COORD, SKIN_DEC_COORD};
    for (int state : {DISPLAY_NORMAL, DISPLAY_RED, DISPLAY_GREY, DISPLAY_INVERSE}) {
        set_display_state(state);
        BITMAP *b = create_bitmap(300, 360);
        clear_to_color(b, 0);
        draw_telescope_skin(b, 0, 0);
        draw_eyepiece_displays(b, 0, 0, "x10", "FOV:  4 00 00");
        draw_coordinate_displays(b, 0, 0, "RA: 12 00 00", "DEC: + 0 00.0");
        for (int e : displays) {
            const SKIN_ELEMENT &s = skin_elements[e];
            std::map<long, int> count;
            std::vector<long> shown;
            for (int y = s.y; y < s.y + s.h; ++y)
                for (int x = s.x; x < s.x + s.w; ++x) {
                    int r, g, bl;
                    shown_pixel_rgb(depth, getpixel(b, x, y), &r, &g, &bl);
                    const long key = (long)r << 16 | g << 8 | bl;
                    shown.push_back(key);
                    ++count[key];
                }
            long ground = 0;
            int most = 0;
            for (const auto &kv : count)
                if (kv.second > most) {
                    most = kv.second;
                    ground = kv.first;
                }
            int apart = 0;
            for (long k : shown) {
                const int dr = std::abs((int)(k >> 16) - (int)(ground >> 16));
                const int dg = std::abs((int)((k >> 8) & 255) - (int)((ground >> 8) & 255));
                const int db = std::abs((int)(k & 255) - (int)(ground & 255));
                apart += std::max(dr, std::max(dg, db)) >= 85;
            }
            EXPECT_GE(apart, 12) << skin << " display " << e << " state " << state << " at "
                                 << depth << " bits";
        }
        destroy_bitmap(b);
    }
    set_normal_palette();
}

TEST(DisplayStates, ReadoutsAreLegibleInEveryState)
{
    for (int depth : {8, 32}) {
        ASSERT_EQ(install_test_allegro(depth), 0);
        build_default_palette();
        set_normal_palette();
        build_default_skin(depth);
        expect_readouts_legible("built-in", depth);

        // The normal state keeps the readouts' own colour, slot 12.
        BITMAP *b = create_bitmap(300, 360);
        clear_to_color(b, 0);
        draw_eyepiece_displays(b, 0, 0, "x10", "FOV:  4 00 00");
        const SKIN_ELEMENT &m = skin_elements[SKIN_EYEPIECE_MAG];
        int text = 0;
        for (int y = m.y; y < m.y + m.h; ++y)
            for (int x = m.x; x < m.x + m.w; ++x)
                text += getpixel(b, x, y) == colour_table[SLOT_EDITOR_CURSOR];
        EXPECT_GT(text, 5);
        destroy_bitmap(b);

        // The sample skin writes its readouts with its own glyphs.
        set_data_directory(SHIPPED_DATA);
        ASSERT_EQ(read_skt_file("kvlskin.skt"), 0);
        const std::string bitmap = std::string(SHIPPED_DATA) + (depth > 8 ? "kvlskin.bmp" : "kvlskin.pcx");
        ASSERT_EQ(load_skin_bitmap(bitmap.c_str()), 1);
        ASSERT_NE(skin_elements[SKIN_FONT].nstates, 0);
        expect_readouts_legible("sample", depth);
        free_skin();
    }
}

}  // namespace
