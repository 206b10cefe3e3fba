// The mouse pointer: an 8 x 10 arrow the program draws itself into the
// drawing target, saving the pixels under it.  It is on the screen only
// while the program waits for input: callers of wait_event draw it just
// before and erase it just after (when mouse_installed is set).
#ifndef KORVELIN_SCREEN_POINTER_H
#define KORVELIN_SCREEN_POINTER_H

struct BITMAP;  // Allegro's

enum { POINTER_W = 8, POINTER_H = 10 };

// 0 transparent, 1 outline (slot 20), 2 fill (slot 15), 3 third (slot 2).
extern const char pointer_pattern[POINTER_H][POINTER_W];
extern BITMAP *pointer_sprite;
extern BITMAP *pointer_under;
extern int pointer_last_x, pointer_last_y;
extern int mouse_state_x, mouse_state_y, mouse_state_b;

// Where the pointer takes its samples: x, y and the button bits (bit 0
// left, bit 1 right); the mouse device of platform/devices.h.
typedef void (*MOUSE_READER)(int *x, int *y, int *b);
extern MOUSE_READER pointer_mouse_reader;

// Makes both bitmaps (current depth), paints the sprite from the colour
// table, then draws and erases once.  Returns 1, or -1 when a bitmap
// cannot be made (the pointer then draws nothing).
int init_mouse_pointer();

// Samples the mouse, saves the 8 x 10 area under it, draws the arrow.
int draw_mouse_pointer();

// Puts the saved area back where the arrow was drawn last.
int erase_mouse_pointer();

// Erases without a new sample, then draws at a new sample.
int move_mouse_pointer();

// Returns 0 once no button is down (device reads, giving the processor
// away between samples).
int wait_mouse_release();

// mouse_state_x, _y, _b := one sample of the mouse device
// (platform/devices.h).  Returns 0.
int read_mouse_state();

int place_mouse(int x, int y);                       // position_mouse
int confine_mouse(int x1, int y1, int x2, int y2);   // set_mouse_range
int is_mouse_installed();                            // 1 or 0

// Destroys both bitmaps (tests).
void free_mouse_pointer();

// The pointer's sprite painted again from colour_table (after a change of
// the display state); nothing when there is no sprite.
void repaint_pointer_sprite();

#endif
