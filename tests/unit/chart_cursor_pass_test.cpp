// A pass that only moves the cursor copies just the areas the cursor left
// and entered: the drawing target after every pass of a sequence of keys
// must equal the one a whole copy of the chart after each pass gives,
// and the passes that may find the chart covered (key 1 after a dialog,
// the telescope view) still copy it whole.
#include <allegro.h>

#include <vector>

#include "chart/sky_view.h"
#include "chart_view_support.h"

namespace {

enum { UP = 328, LEFT = 331, DOWN = 336, RIGHT = 333, F4 = 318, F5 = 319 };

int pointer_x = 0, pointer_y = 0;
void test_pointer(int *x, int *y, int *b)
{
    *x = pointer_x;
    *y = pointer_y;
    *b = 0;
}

// One key of a sequence; a pointer position when mouse is set.
struct STEP {
    int key;
    bool mouse;
    int px, py;
};

class CursorPassTest : public ChartViewTest {
protected:
    void start()
    {
        reset_settings();
        reset_chart_target();
        reset_sky_chart();
        chart_zoom = 0;
        set_toggles[ST_GRID] = 1;
        set_toggles[ST_CONSTELLATIONS] = 1;
        install_stars({{star_at(12.0, 0.0, 100), star_at(12.2, 1.0, 400), star_at(11.7, -2.0, 50),
                        star_at(6.0, 20.0, 200), star_at(0.1, -60.0, 300)}});
        clear_to_color(draw_target, 0);
        mouse_installed = 0;
        sky_chart_mouse_reader = test_pointer;
        run_sky_chart(1);
    }

    // After each step: the drawing target as the pass left it, and the
    // same with the whole chart copied over it, as a whole copy leaves it.
    void play(const std::vector<STEP> &steps, std::vector<BITMAP *> *ours,
              std::vector<BITMAP *> *whole)
    {
        start();
        for (const STEP &s : steps) {
            mouse_installed = s.mouse ? 1 : 0;
            pointer_x = s.px;
            pointer_y = s.py;
            run_sky_chart(s.key);
            BITMAP *shot = create_bitmap(draw_target->w, draw_target->h);
            blit(draw_target, shot, 0, 0, 0, 0, draw_target->w, draw_target->h);
            ours->push_back(shot);
            blit_chart();
            shot = create_bitmap(draw_target->w, draw_target->h);
            blit(draw_target, shot, 0, 0, 0, 0, draw_target->w, draw_target->h);
            whole->push_back(shot);
        }
        mouse_installed = 0;
    }

    static int differing_pixels(BITMAP *a, BITMAP *b)
    {
        int n = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                n += getpixel(a, x, y) != getpixel(b, x, y);
        return n;
    }

    static int chart_differences()
    {
        int n = 0;
        for (int y = 0; y < chart_height; ++y)
            for (int x = 0; x < chart_width; ++x)
                n += getpixel(draw_target, chart_x + x, chart_y + y) != getpixel(chart_bitmap, x, y);
        return n;
    }
};

TEST_F(CursorPassTest, ScreenAfterCursorMovesEqualsTheScreenOfWholeCopies)
{
    const int w = chart_width, h = chart_height;
    const std::vector<STEP> steps = {
        {RIGHT, false, 0, 0}, {RIGHT, false, 0, 0}, {DOWN, false, 0, 0}, {'+', false, 0, 0},
        {'+', false, 0, 0}, {'+', false, 0, 0}, {LEFT, false, 0, 0}, {UP, false, 0, 0},
        {DOWN, false, 0, 0}, {DOWN, false, 0, 0},   // steps of 16 carry it past the foot: wraps
        {'-', false, 0, 0}, {RIGHT, false, 0, 0},
        // The pointer over the chart takes the cursor on an arrow key, far
        // from where it was, and into a corner.
        {LEFT, true, chart_x + w / 4, chart_y + h / 3}, {UP, true, chart_x + 2, chart_y + 2},
        {F5, false, 0, 0},                          // identification: a whole copy
        {RIGHT, false, 0, 0}, {F4, false, 0, 0},    // zoom in: a redraw
        {LEFT, false, 0, 0}, {LEFT, false, 0, 0}, {UP, false, 0, 0}, {'n', false, 0, 0},
        {DOWN, false, 0, 0}, {RIGHT, false, 0, 0}, {RIGHT, false, 0, 0}};
    std::vector<BITMAP *> ours, whole;
    play(steps, &ours, &whole);
    ASSERT_EQ(ours.size(), whole.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(differing_pixels(ours[i], whole[i]), 0) << "after step " << i << " (key "
                                                          << steps[i].key << ")";
        destroy_bitmap(ours[i]);
        destroy_bitmap(whole[i]);
    }
}

TEST_F(CursorPassTest, ChartCoveredOnTheTargetIsCopiedWholeByTheRepaintAndTheTelescope)
{
    start();
    run_sky_chart(RIGHT);
    EXPECT_EQ(chart_differences(), 0);
    // A dialog over the chart, then the repaint pass (key 1) the main
    // loop sends after it.
    rectfill(draw_target, chart_x + 40, chart_y + 30, chart_x + 200, chart_y + 120,
             makecol(255, 255, 0));
    EXPECT_GT(chart_differences(), 0);
    run_sky_chart(1);
    EXPECT_EQ(chart_differences(), 0);
    // With the telescope view on, an arrow key's pass copies the panel too.
    set_toggles[ST_TELESCOPE_VIEW] = 1;
    run_sky_chart(RIGHT);
    rectfill(draw_target, chart_x + 40, chart_y + 30, chart_x + 200, chart_y + 120,
             makecol(255, 255, 0));
    run_sky_chart(LEFT);
    EXPECT_EQ(chart_differences(), 0);
}

TEST_F(CursorPassTest, StatusLineFillsTheBoxItsOneDefinitionGives)
{
    start();
    const SCREEN_AREA area = chart_status_area();
    const int x1 = area.x1, y1 = area.y1, x2 = area.x2, y2 = area.y2;
    EXPECT_LT(y2, draw_target->h);
    EXPECT_LT(y1, y2);
    EXPECT_LT(x1, x2);
    clear_to_color(draw_target, makecol(1, 2, 3));
    run_sky_chart(RIGHT);
    const int box = colour_table[8];
    int in_box = 0, outside = 0;
    for (int y = y1 - 1; y <= y2; ++y)
        for (int x = x1; x <= x2 + 1; ++x) {
            const int c = getpixel(draw_target, x, y);
            if (x <= x2 && y >= y1)
                in_box += c == box || c == colour_table[2];
            else
                outside += c == box;
        }
    EXPECT_EQ(in_box, (x2 - x1 + 1) * (y2 - y1 + 1));
    EXPECT_EQ(outside, 0);
}

}  // namespace
