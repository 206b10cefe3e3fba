// INTERIM (removed when the skin module lands): the skin calls the
// telescope view makes, declared as the skin module will offer them.
#ifndef KORVELIN_CHART_SCOPE_SKIN_INTERIM_H
#define KORVELIN_CHART_SCOPE_SKIN_INTERIM_H

#include <allegro.h>

struct SKIN_ELEMENT {
    int state;
    int x, y, w, h;
    int hit_x, hit_y, hit_w, hit_h;
    int src_x, src_y;
    int src_w, src_h;
    int nstates;
};
enum { SKIN_ELEMENT_COUNT = 60 };
extern SKIN_ELEMENT skin_elements[SKIN_ELEMENT_COUNT];

int load_skin(int depth, const char *name);
int set_skin_origin(BITMAP *bmp, int x, int y, int screen_dx, int screen_dy);
int get_skin_state(int e);
int set_skin_state(int e, int state);
int cycle_skin_state(int e);
int get_telescope_mask_rect(int x, int y, int *mx, int *my, int *mw, int *mh);
int draw_telescope_skin(BITMAP *bmp, int x, int y);
int draw_telescope_mask(BITMAP *bmp, int x, int y);
int draw_coordinate_displays(BITMAP *bmp, int x, int y, const char *ra, const char *dec);
int draw_eyepiece_displays(BITMAP *bmp, int x, int y, const char *mag, const char *field);
int draw_skin_buttons(BITMAP *bmp, int x, int y);

extern double chart_sun_ra, chart_sun_dec;
int draw_planets_in_scope();

#endif
