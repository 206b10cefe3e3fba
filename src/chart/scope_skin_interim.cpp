// INTERIM (removed when the skin module lands).
#include "chart/scope_skin_interim.h"

#include <initializer_list>

// Keeps a fixed table of skin elements that gives the telescope view a face, a mask rectangle and
// button states without reading a skin from disk. load_skin fills the table and has to run first,
// since until then every size and state is zero. The state functions then read and change the
// table, while the drawing functions paint plain shapes and text or do nothing.
SKIN_ELEMENT skin_elements[SKIN_ELEMENT_COUNT];
double chart_sun_ra = 0.0, chart_sun_dec = 0.0;

namespace {
void built_in()
{
    skin_elements[0] = {0, 0, 0, 270, 350, 0, 0, 0, 0, 0, 0, 270, 350, 1};
    skin_elements[1] = {0, 10, 30, 230, 220, 0, 0, 0, 0, 10, 30, 230, 220, 1};
    for (int e = 7; e <= 36; ++e) skin_elements[e].nstates = 4;
    // A later load rewrites the listed states but leaves the other buttons as they were.
    for (int e : {8, 9, 10, 15, 16, 18, 19, 20, 21, 22, 23, 24}) skin_elements[e].state = 1;
    skin_elements[17].state = 2;
}
}  // namespace

int load_skin(int, const char *) { built_in(); return 0; }
int set_skin_origin(BITMAP *, int, int, int, int) { return 0; }
int get_skin_state(int e) { return e >= 0 && e < 60 ? skin_elements[e].state : 0; }
// Elements below 7 cannot be changed; the state itself is not checked against nstates.
int set_skin_state(int e, int s) { if (e < 7 || e >= 60) return -1; skin_elements[e].state = s; return 0; }
int cycle_skin_state(int e)
{
    if (e < 7 || e > 36) return get_skin_state(e);
    int s = skin_elements[e].state + 1;
    // With four states the order is 0, 1, 2, 3, 0.
    if (s >= skin_elements[e].nstates) s = 0;
    skin_elements[e].state = s;
    return s;
}
int get_telescope_mask_rect(int x, int y, int *mx, int *my, int *mw, int *mh)
{
    *mx = x + skin_elements[1].x; *my = y + skin_elements[1].y;
    *mw = skin_elements[1].w; *mh = skin_elements[1].h;
    return skin_elements[0].w;
}
// rectfill includes both corners, so 269 and 349 cover 270 x 350 pixels.
int draw_telescope_skin(BITMAP *bmp, int x, int y) { rectfill(bmp, x, y, x + 269, y + 349, 8); return 0; }
int draw_telescope_mask(BITMAP *, int, int) { return 0; }
int draw_coordinate_displays(BITMAP *bmp, int x, int y, const char *ra, const char *dec)
{ textout_ex(bmp, font, ra, x + 35, y + 257, 12, -1); textout_ex(bmp, font, dec, x + 130, y + 257, 12, -1); return 0; }
int draw_eyepiece_displays(BITMAP *bmp, int x, int y, const char *m, const char *f)
{ textout_ex(bmp, font, m, x + 78, y + 12, 12, -1); textout_ex(bmp, font, f, x + 120, y + 12, 12, -1); return 0; }
int draw_skin_buttons(BITMAP *, int, int) { return 0; }
int draw_planets_in_scope() { return 0; }
