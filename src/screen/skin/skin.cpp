// The skin element table: its rows, states, geometry and the hit test.
#include "screen/skin/skin.h"

#include <allegro.h>

// Holds the element table and the globals shared by the loader, the drawing code and the hit test,
// and works out from them where a click lands and which frame a button shows next. Rows enter
// through apply_skin_row, which puts the state back to 0, so set_initial_skin_states has to run
// after the last row. The hit test relies on the origin that set_skin_origin stored last, so that
// call must be repeated whenever the panel moves.
SKIN_ELEMENT skin_elements[SKIN_ELEMENT_COUNT];
BITMAP *skin_bitmap = nullptr;
int skin_bitmap_serial = 0;
PALETTE skin_palette;
int skin_from_file = 0;
int skin_depth = 8;
int skin_screen_x = 0, skin_screen_y = 0;
char skin_line[SKIN_LINE_SIZE];

const char *const skin_element_names[SKIN_NAME_COUNT] = {
    "TELESCOPE SKIN", "TELESCOPE MASK", "EYEPIECE MAG 5 char", "FIELD OF VIEW 12 char",
    "RA COORD 12 char", "DEC COORD 13 char", "INFO DISPLAY 3x25", "CHANGE SKIN",
    "NORTH ORIENTATION", "EAST/WEST ORIENTATION", "ON/OFF SWITCH", "PAUSE SLEW",
    "TRACKER", "INCH", "JOG", "STAR IDENTIFY",
    "ASTEROID NAMES", "ASTEROID PLOT ENABLE", "ZOOMIN VIEW   KEY '4'", "ZOOMOUT VIEW  KEY '3'",
    "DAILY MOVEMENT", "CURSOR", "CCD FRAME", "APPULSE SPAN",
    "RIGH/TLEFT SHIFT", "MAXIMIZE", "UP SLEW AltX=300", "DOWN SLEW",
    "LEFT SLEW", "RIGHT SLEW", "SLEW ENABLE", "COLOUR SELECT",
    "left JOG", "left INCH", "right INCH", "right JOG",
    "Grid display", " no display", " no display", " no display",
    "FONT", "GUI TITLE", "GUI BUTTON", "Heading",
    "FLAG ticked", "FLAG blank", "LARGE BUTTON", "WINDOW BORDER",
    "48", "49", "UPLEFTCORNER", "LOWLEFT",
    "UPRIGHTCORNER", "LOWRIGHT", "LEFTEDGE", "TOPEDGE",
    "RIGHTEDGE", "BOTTOMEDGE", "CENTRE", "",
    "", "",
};
static_assert(sizeof skin_element_names / sizeof skin_element_names[0] == SKIN_NAME_COUNT,
              "one name per element and two spare");

namespace {

bool is_element(int e) { return e >= 0 && e < SKIN_ELEMENT_COUNT; }
bool is_button(int e) { return e >= SKIN_FIRST_BUTTON && e <= SKIN_LAST_BUTTON; }

// lo <= v < lo + size, without overflow for any int size.
bool within(int v, int lo, int size)
{
    // A size of zero or less holds no point, so an element with an empty click rectangle cannot be
    // hit.
    return v >= lo && (long long)v < (long long)lo + size;
}

// Every layout value within the limit.
bool row_values_in_range(const SKIN_ROW &r)
{
    // The index is left out because apply_skin_row tests it against the table's size instead.
    const int v[13] = {r.x, r.y, r.w, r.h, r.hit_x, r.hit_y, r.hit_w, r.hit_h,
                       r.src_x, r.src_y, r.src_w, r.src_h, r.nstates};
    for (int x : v)
        if (x < -SKIN_VALUE_LIMIT || x > SKIN_VALUE_LIMIT)
            return false;
    return true;
}

}  // namespace

int apply_skin_row(const SKIN_ROW &row)
{
    // A refused row leaves the element exactly as it was, state included.
    if (row.index < 0 || row.index >= SKIN_ELEMENT_COUNT || !row_values_in_range(row))
        return 0;
    // The leading 0 is the state. A second row for the same index replaces the first one whole and
    // returns the element to frame 0.
    skin_elements[row.index] = SKIN_ELEMENT{0, row.x, row.y, row.w, row.h,
                                            row.hit_x, row.hit_y, row.hit_w, row.hit_h,
                                            row.src_x, row.src_y, row.src_w, row.src_h,
                                            row.nstates};
    return 1;
}

int set_initial_skin_states()
{
    static const int firsts[] = {8, 9, 10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    for (int e : firsts)
        if (skin_elements[e].nstates > 0)
            skin_elements[e].state = 1;
    return 0;
}

int set_skin_origin(BITMAP *, int x, int y, int screen_dx, int screen_dy)
{
    // With the skin at x = 10 in a bitmap that sits at 200 on the screen, the origin becomes 210.
    skin_screen_x = x + screen_dx;
    skin_screen_y = y + screen_dy;
    return 0;
}

int hit_test_skin(int x, int y)
{
    const int sx = skin_screen_x, sy = skin_screen_y;
    const SKIN_ELEMENT &face = skin_elements[SKIN_TELESCOPE_SKIN];
    if (!within(x, sx, face.w) || !within(y, sy, face.h))
        return -1;
    // Where click rectangles overlap, the lowest element number wins. Element 18 is reported as 18
    // + 49 = 67.
    for (int e = SKIN_FIRST_BUTTON; e <= SKIN_LAST_HIT; ++e) {
        const SKIN_ELEMENT &b = skin_elements[e];
        if (b.state >= 0 && within(x, sx + b.hit_x, b.hit_w) && within(y, sy + b.hit_y, b.hit_h))
            return e + SKIN_ZONE_OFFSET;
    }
    return SKIN_HIT_NO_BUTTON;
}

int get_skin_state(int e)
{
    return is_element(e) ? skin_elements[e].state : 0;
}

int set_skin_state(int e, int state)
{
    if (e < SKIN_FIRST_BUTTON || e >= SKIN_ELEMENT_COUNT)
        return -1;
    // The state is stored without comparing it with nstates, so readers of the field have to cope
    // with values beyond the last frame.
    skin_elements[e].state = state;
    return 0;
}

int cycle_skin_state(int e)
{
    if (!is_element(e))
        return 0;
    SKIN_ELEMENT &b = skin_elements[e];
    if (is_button(e)) {
        ++b.state;
        // With four frames the states run 0, 1, 2, 3, 0. Testing with >= also brings an element
        // without frames, or one already past its last frame, back to 0. A button hidden at -1
        // becomes visible at 0.
        if (b.state >= b.nstates)
            b.state = 0;
    }
    return b.state;
}

int get_telescope_mask_rect(int x, int y, int *mx, int *my, int *mw, int *mh)
{
    const SKIN_ELEMENT &m = skin_elements[SKIN_TELESCOPE_MASK];
    if (mx)
        *mx = x + m.x;
    if (my)
        *my = y + m.y;
    if (mw)
        *mw = m.w;
    if (mh)
        *mh = m.h;
    return skin_elements[SKIN_TELESCOPE_SKIN].w;
}

int toggle_skin_state_1_2(int e)
{
    if (!is_element(e))
        return 0;
    SKIN_ELEMENT &b = skin_elements[e];
    if (is_button(e)) {
        // With three frames, 0 goes to 2, then 1, then 2 again. With two frames or fewer, a state
        // of 0 or 1 stays as it is.
        if (b.state > 1)
            b.state = 1;
        else if (b.nstates > 2)
            b.state = 2;
    }
    return b.state;
}

int toggle_skin_state_2_3(int e)
{
    if (!is_element(e))
        return 0;
    SKIN_ELEMENT &b = skin_elements[e];
    if (is_button(e)) {
        // With four frames, 0 goes to 2, then 3, then 2. With three it stays at 2. The step to 2
        // does not look at nstates.
        if (b.state != 2)
            b.state = 2;
        else if (b.nstates > 3)
            b.state = 3;
    }
    return b.state;
}

SKIN_ROW skin_row_of(int e)
{
    // The empty row also carries index 0, so a caller cannot tell it from element 0 by its index.
    if (!is_element(e))
        return SKIN_ROW{};
    const SKIN_ELEMENT &s = skin_elements[e];
    // The state is not part of a row, so applying the row again shows frame 0.
    return SKIN_ROW{e, s.x, s.y, s.w, s.h, s.hit_x, s.hit_y, s.hit_w, s.hit_h,
                    s.src_x, s.src_y, s.src_w, s.src_h, s.nstates};
}
