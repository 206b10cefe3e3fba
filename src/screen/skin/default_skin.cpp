// The built-in skin: its table and its painted bitmap.
#include "screen/skin/default_skin.h"

#include <allegro.h>
#include <cstdio>
#include <cstdlib>

#include "platform/replace_file.h"
#include "screen/colours.h"
#include "screen/dialog.h"
#include "screen/skin/widgets.h"

// index; place x, y, w, h; click x, y, w, h; frame 0 x, y; frame w, h; frames
const SKIN_ROW default_skin[SKIN_ELEMENT_COUNT] = {
    {0, 0, 0, 270, 350, 0, 0, 0, 0, 0, 0, 270, 350, 1},
    {1, 10, 30, 230, 220, 0, 0, 0, 0, 10, 30, 230, 220, 1},
    {2, 78, 12, 35, 10, 0, 0, 0, 0, 78, 12, 35, 10, 1},
    {3, 120, 12, 90, 10, 0, 0, 0, 0, 120, 12, 90, 10, 1},
    {4, 35, 257, 84, 10, 0, 0, 0, 0, 35, 257, 84, 10, 1},
    {5, 130, 257, 95, 10, 0, 0, 0, 0, 130, 257, 95, 10, 1},
    {6, 35, 270, 190, 36, 0, 0, 0, 0, 35, 270, 190, 36, 1},
    {7, 245, 30, 20, 20, 245, 30, 20, 20, 480, 160, 20, 20, 4},
    {8, 8, 260, 20, 20, 8, 260, 20, 20, 440, 160, 20, 20, 4},
    {9, 8, 290, 20, 20, 8, 290, 20, 20, 420, 160, 20, 20, 4},
    {10, 245, 8, 20, 20, 245, 8, 20, 20, 380, 160, 20, 20, 4},
    {11, 8, 315, 25, 25, 8, 315, 25, 25, 400, 240, 25, 25, 4},
    {12, 40, 320, 40, 20, 40, 320, 40, 20, 300, 80, 40, 20, 4},
    {13, 80, 320, 40, 20, 80, 320, 40, 20, 340, 80, 40, 20, 4},
    {14, 120, 320, 40, 20, 120, 320, 40, 20, 300, 160, 40, 20, 4},
    {15, 245, 60, 20, 20, 245, 60, 20, 20, 340, 0, 20, 20, 4},
    {16, 245, 100, 20, 20, 245, 100, 20, 20, 380, 0, 20, 20, 4},
    {17, 245, 80, 20, 20, 245, 80, 20, 20, 360, 0, 20, 20, 4},
    {18, 50, 8, 20, 20, 50, 8, 20, 20, 320, 0, 20, 20, 4},
    {19, 8, 8, 20, 20, 8, 8, 20, 20, 300, 0, 20, 20, 4},
    {20, 245, 120, 20, 20, 245, 120, 20, 20, 400, 0, 20, 20, 4},
    {21, 245, 140, 20, 20, 245, 140, 20, 20, 420, 0, 20, 20, 4},
    {22, 245, 160, 20, 20, 245, 160, 20, 20, 440, 0, 20, 20, 4},
    {23, 245, 180, 20, 20, 245, 180, 20, 20, 380, 80, 20, 20, 4},
    {24, 245, 220, 20, 20, 245, 220, 20, 20, 400, 80, 20, 20, 4},
    {25, 220, 8, 20, 20, 220, 8, 20, 20, 400, 160, 20, 20, 4},
    {26, 235, 265, 25, 25, 235, 265, 25, 25, 300, 240, 25, 25, 4},
    {27, 235, 290, 25, 25, 235, 290, 25, 25, 325, 240, 25, 25, 4},
    {28, 210, 315, 25, 25, 210, 315, 25, 25, 375, 240, 25, 25, 4},
    {29, 235, 315, 25, 25, 235, 315, 25, 25, 350, 240, 25, 25, 4},
    {30, 160, 320, 40, 20, 160, 320, 40, 20, 340, 160, 40, 20, 4},
    {31, 245, 240, 20, 20, 245, 240, 20, 20, 460, 160, 20, 20, 4},
    {32, 12, 226, 20, 20, 12, 226, 20, 20, 425, 240, 20, 20, 4},
    {33, 32, 226, 20, 20, 32, 226, 20, 20, 445, 240, 20, 20, 4},
    {34, 195, 226, 20, 20, 195, 250, 20, 20, 485, 240, 20, 20, 4},
    {35, 215, 226, 20, 20, 215, 250, 20, 20, 505, 240, 20, 20, 4},
    {36, 245, 200, 20, 20, 245, 200, 20, 20, 460, 0, 20, 20, 4},
    {37, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {38, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {39, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {40, 300, 340, 7, 10, 0, 0, 0, 0, 300, 340, 32, 3, 0},
    {41, 0, 350, 270, 21, 0, 0, 0, 0, 0, 350, 270, 21, 1},
    {42, 420, 80, 40, 20, 0, 0, 0, 0, 420, 80, 40, 20, 4},
    {43, 460, 80, 60, 20, 0, 0, 0, 0, 460, 80, 60, 20, 4},
    {44, 270, 270, 14, 14, 0, 0, 0, 0, 270, 270, 14, 14, 2},
    {45, 285, 270, 14, 14, 0, 0, 0, 0, 285, 270, 14, 14, 2},
    {46, 270, 300, 24, 24, 0, 0, 0, 0, 270, 300, 24, 24, 2},
    {47, 270, 0, 24, 24, 0, 0, 0, 0, 270, 0, 24, 24, 4},
    {48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {49, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {50, 270, 300, 8, 8, 0, 0, 0, 0, 270, 300, 8, 8, 1},
    {51, 270, 316, 8, 8, 0, 0, 0, 0, 270, 316, 8, 8, 1},
    {52, 286, 300, 8, 8, 0, 0, 0, 0, 286, 300, 8, 8, 1},
    {53, 286, 316, 8, 8, 0, 0, 0, 0, 286, 316, 8, 8, 1},
    {54, 270, 308, 8, 8, 0, 0, 0, 0, 270, 308, 8, 8, 1},
    {55, 278, 300, 8, 8, 0, 0, 0, 0, 278, 300, 8, 8, 1},
    {56, 286, 308, 8, 8, 0, 0, 0, 0, 286, 308, 8, 8, 1},
    {57, 278, 316, 8, 8, 0, 0, 0, 0, 278, 316, 8, 8, 1},
    {58, 278, 308, 8, 8, 0, 0, 0, 0, 278, 308, 8, 8, 1},
    {59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
static_assert(sizeof default_skin / sizeof default_skin[0] == SKIN_ELEMENT_COUNT,
              "one row per element");

// Indexed by element number minus SKIN_FIRST_CAPTION: entry 10, "KVL", belongs to element 17. An
// element without text has an empty string, not null, because caption_at reads the first
// character.
const char *const skin_captions[SKIN_CAPTION_COUNT] = {
    "Sk", "N", "W", "X", "P", "Track", "Inch", "Jog",          // 7..14
    "*?", "A?", "KVL", "In", "Out", "D+", "Cur", "ccd",        // 15..22
    "app", "<>", "_", "^", "v", "<", ">", "slew",              // 23..30
    "C", "J", "I", "i", "j", "G",                              // 31..36
    "", "", "", "", "", "", "",                                // 37..43
    "x", "", "", "", "", "",                                   // 44..49
};
static_assert(sizeof skin_captions / sizeof skin_captions[0] == SKIN_CAPTION_COUNT,
              "one caption per element 7..49");

namespace {

// Caption colours of frames 0..3.
const int frame_caption_slots[4] = {SLOT_DARK_EDGE, SLOT_CAPTION, SLOT_HIGHLIGHT, SLOT_HOT_LETTER};

// True for elements whose frames all get the same raised face; in the others frames 2 and 3 are
// drawn pressed.
bool paints_faces(int e) { return e >= SKIN_LARGE_BUTTON && e <= 49; }

void caption_at(BITMAP *bmp, int x, int y, int slot, const char *text)
{
    // Background -1 makes textout_ex draw the letters alone, so the button face shows between
    // them.
    if (*text)
        textout_ex(bmp, font, text, x, y, colour_table[slot], -1);
}

// Saves bmp as a BMP file, written beside the old one and renamed over it
// (the library writes by path: into the replacement's temporary file).
// A file that cannot be written is reported.
void save_skin_image(const char *name, BITMAP *bmp, const RGB *pal)
{
    // save_bmp returns 0 on success, which becomes the true that finish_replacement is given. If
    // the open fails, the finish is not reached; either failure ends in one report.
    REPLACEMENT r;
    if (open_replacement(&r, name) != 0 ||
        finish_replacement(&r, save_bmp(r.temp_path, bmp, pal) == 0) != 0)
        report_skin_write_error(name);
}

}  // namespace

// A variable, so another routine can take the error text. It is called without a null check and
// must always point to a function.
int (*skin_write_error_box)(const char *text) = show_error;

int report_skin_write_error(const char *name)
{
    // The fixed words take 20 characters and the end mark 1, which leaves 299 for the name.
    char text[320];   // the skin's file names are short; a longer one is cut
    std::snprintf(text, sizeof text, "Error writing file: %s", name ? name : "");
    skin_write_error_box(text);
    return -1;
}

const char *default_skin_file_name(int depth)
{
    return depth > 8 ? "defskin.bmp" : "defskin8.bmp";
}

// Works from skin_elements, not from the table above, so the rows must be applied first, as
// build_default_skin does. Later steps paint over earlier ones: background, face, display frames,
// mask area, then the buttons. The colours are those colour_table holds at the time of the call.
int paint_default_skin(BITMAP *bmp)
{
    if (!bmp)
        return 0;
    clear_to_color(bmp, colour_table[SLOT_SKIN_BACKGROUND]);

    const SKIN_ELEMENT &face = skin_elements[SKIN_TELESCOPE_SKIN];
    draw_raised_button(bmp, face.x, face.y, face.w, face.h);
    // Inset by one pixel so that the raised edge stays: a 270 x 350 face at (0, 0) is filled from
    // (1, 1) to (268, 348).
    fill_bitmap_rect(bmp, face.x + 1, face.y + 1, face.x + face.w - 2, face.y + face.h - 2,
                     colour_table[SLOT_PANEL_FILL]);
    for (int e = SKIN_TELESCOPE_MASK; e <= SKIN_INFO_DISPLAY; ++e) {
        const SKIN_ELEMENT &d = skin_elements[e];
        draw_sunken_frame(bmp, d.x - 2, d.y - 2, d.w + 4, d.h + 4);
    }
    const SKIN_ELEMENT &mask = skin_elements[SKIN_TELESCOPE_MASK];
    // A masked copy skips this colour, so whatever lies beneath this part of the skin stays
    // visible.
    fill_bitmap_rect(bmp, mask.x, mask.y, mask.x + mask.w - 1, mask.y + mask.h - 1,
                     colour_table[MASK_SLOT]);

    for (int e = SKIN_FIRST_CAPTION; e < SKIN_FIRST_CAPTION + SKIN_CAPTION_COUNT; ++e) {
        const SKIN_ELEMENT &s = skin_elements[e];
        // In the built-in table rows 37 to 40, 48 and 49 have no frames. Row 40 still has a place
        // and a size, so the frame count decides.
        if (s.nstates == 0)
            continue;
        const char *caption = skin_captions[e - SKIN_FIRST_CAPTION];
        // Centres the caption: 8 pixels of text in a 20 pixel button start 6 pixels in. The frames
        // below reuse these offsets, as the built-in table makes them the size of the element's
        // place.
        const int dx = (s.w - text_length(font, caption)) / 2;
        const int dy = (s.h - text_height(font)) / 2;
        // Painted at the element's place on the skin. Elements 41 to 47 have their frames at the
        // same spot, so frame 0 then covers this one.
        draw_raised_button(bmp, s.x, s.y, s.w, s.h);
        caption_at(bmp, s.x + dx, s.y + dy, SLOT_DARK_EDGE, caption);
        for (int k = 0; k < 4 && (k == 0 || k < s.nstates); ++k) {
            // Frames are stacked downwards: element 7, with its source at y 160 and 20 high, gets
            // them at 160, 180, 200 and 220.
            const int fy = s.src_y + k * s.src_h;
            if (paints_faces(e))
                draw_raised_face(bmp, s.src_x, fy, s.src_w, s.src_h);
            else if (k < 2)
                draw_raised_button(bmp, s.src_x, fy, s.src_w, s.src_h);
            else
                draw_pressed_button(bmp, s.src_x, fy, s.src_w, s.src_h);
            caption_at(bmp, s.src_x + dx, fy + dy, frame_caption_slots[k], caption);
        }
    }
    return 0;
}

// The depth given here picks the file name and is recorded in skin_depth; the bitmap itself gets
// the library's current colour depth, so the two should agree.
int build_default_skin(int depth)
{
    for (SKIN_ELEMENT &e : skin_elements)
        e.nstates = 0;
    for (int i = 0; i < SKIN_ELEMENT_COUNT; ++i) {
        const SKIN_ROW &r = default_skin[i];
        // Rows are found by position, so each must carry its own number. A row missing at the end
        // would be zero-filled, show index 0 and stop the program here.
        if (r.index != i) {
            std::printf("Error in default skin %d\n", i);
            std::fflush(stdout);
            std::exit(1);
        }
        apply_skin_row(r);
    }
    set_initial_skin_states();
    skin_elements[SKIN_ASTEROID_PLOT].state = 2;

    if (skin_bitmap)
        destroy_bitmap(skin_bitmap);
    skin_bitmap = create_bitmap(DEFAULT_SKIN_W, DEFAULT_SKIN_H);
    // Counted even when no bitmap could be made, since the old one is gone either way.
    ++skin_bitmap_serial;
    // Without a bitmap nothing is painted or written, yet the result is still 0; skin_bitmap shows
    // the difference.
    if (skin_bitmap) {
        paint_default_skin(skin_bitmap);
        // At 8 bits the pixels are palette indices, so the palette in force has to go into the
        // file with them.
        get_palette(skin_palette);
        save_skin_image(default_skin_file_name(depth), skin_bitmap, skin_palette);
    }
    skin_from_file = 0;
    skin_depth = depth;
    return 0;
}
