// The mouse pointer the program draws itself.
#include "screen/pointer.h"

#include <allegro.h>

#include "platform/devices.h"
#include "screen/colours.h"
#include "screen/text_screen.h"
#include "state/run_state.h"

// Draws an arrow at the mouse position and puts back the pixels it covered. init_mouse_pointer
// makes the sprite and the save bitmap; after that draw_mouse_pointer samples the mouse, saves the
// area and paints, and erase_mouse_pointer restores it at the position of that draw. Draws and
// erases must alternate: a second draw over the first would save the arrow as background, and a
// late erase would wipe what was painted there meanwhile.
const char pointer_pattern[POINTER_H][POINTER_W] = {
    {1, 2, 0, 0, 0, 0, 0, 0},
    {1, 2, 2, 0, 0, 0, 0, 0},
    {1, 2, 2, 2, 0, 0, 0, 0},
    {1, 2, 2, 2, 2, 0, 0, 0},
    {1, 2, 2, 2, 2, 2, 0, 0},
    {1, 2, 2, 2, 2, 2, 2, 0},
    {1, 2, 2, 2, 2, 2, 2, 2},
    {1, 1, 1, 2, 2, 2, 0, 0},
    {0, 0, 0, 1, 2, 2, 2, 0},
    {0, 0, 0, 1, 2, 2, 2, 2},
};

BITMAP *pointer_sprite = nullptr;
BITMAP *pointer_under = nullptr;
// Kept apart from mouse_state_x and mouse_state_y, since read_mouse_state may take new samples
// while the arrow is up and the erase must still find its old place.
int pointer_last_x = 0, pointer_last_y = 0;
int mouse_state_x = 0, mouse_state_y = 0, mouse_state_b = 0;
MOUSE_READER pointer_mouse_reader = device_read_mouse;

int read_mouse_state()
{
    // Without a reader the last sample stays in force.
    if (pointer_mouse_reader)
        pointer_mouse_reader(&mouse_state_x, &mouse_state_y, &mouse_state_b);
    return 0;
}

void free_mouse_pointer()
{
    if (pointer_sprite)
        destroy_bitmap(pointer_sprite);
    if (pointer_under)
        destroy_bitmap(pointer_under);
    pointer_sprite = pointer_under = nullptr;
}

void repaint_pointer_sprite()
{
    if (!pointer_sprite)
        return;
    for (int i = 0; i < POINTER_H; ++i)
        for (int j = 0; j < POINTER_W; ++j) {
            // A 0 in the pattern matches no case below and keeps this slot.
            int slot = MASK_SLOT;
            switch (pointer_pattern[i][j]) {
            case 1: slot = SLOT_POINTER_OUTLINE; break;
            case 2: slot = SLOT_LIGHT_EDGE; break;
            case 3: slot = SLOT_HOT_LETTER; break;
            default: break;
            }
            putpixel(pointer_sprite, j, i, colour_table[slot]);
        }
}

int init_mouse_pointer()
{
    free_mouse_pointer();
    pointer_under = create_bitmap(POINTER_W, POINTER_H);
    pointer_sprite = create_bitmap(POINTER_W, POINTER_H);
    // One bitmap without the other is of no use, so both go and later draws find null pointers.
    if (!pointer_under || !pointer_sprite) {
        free_mouse_pointer();
        return -1;
    }
    repaint_pointer_sprite();
    // The masked copy skips the bitmap's own mask colour; the sprite's
    // transparent pixels hold slot 256, which is that colour (0 at 8 bits,
    // magenta above).
    clear_to_color(pointer_under, 0);
    draw_mouse_pointer();
    erase_mouse_pointer();
    return 1;
}

int draw_mouse_pointer()
{
    // Sampled before the check, so the mouse state is renewed even when no arrow can be drawn.
    read_mouse_state();
    if (!pointer_sprite || !pointer_under || !draw_target)
        return 0;
    // Pixels of the saved area outside the target keep what they held;
    // the erase copies back only what lies inside the target, so it
    // restores exactly what was saved.
    blit(draw_target, pointer_under, mouse_state_x, mouse_state_y, 0, 0, POINTER_W, POINTER_H);
    masked_blit(pointer_sprite, draw_target, 0, 0, mouse_state_x, mouse_state_y, POINTER_W,
                POINTER_H);
    pointer_last_x = mouse_state_x;
    pointer_last_y = mouse_state_y;
    return 0;
}

int erase_mouse_pointer()
{
    if (!pointer_under || !draw_target)
        return 0;
    blit(pointer_under, draw_target, 0, 0, pointer_last_x, pointer_last_y, POINTER_W, POINTER_H);
    return 0;
}

int move_mouse_pointer()
{
    erase_mouse_pointer();
    return draw_mouse_pointer();
}

int wait_mouse_release()
{
    // Asks the device directly, so mouse_state_b keeps its older sample.
    while (device_mouse_buttons() != 0)
        device_idle();
    return 0;
}

int place_mouse(int x, int y)
{
    position_mouse(x, y);
    return 0;
}

int confine_mouse(int x1, int y1, int x2, int y2)
{
    set_mouse_range(x1, y1, x2, y2);
    return 0;
}

int is_mouse_installed()
{
    return mouse_installed ? 1 : 0;
}
