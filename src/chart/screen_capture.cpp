// Screen captures.
#include "chart/screen_capture.h"

#include <allegro.h>
#include <cstdio>

#include "planets/current_planet.h"
#include "platform/replace_file.h"
#include "screen/dialog.h"
#include "state/status.h"

// Saves a bitmap as a PCX file: the current object's name and the counter form the file name, the
// image goes through a temporary file, and a failed write ends in the error box. The counter is
// read before it advances, so an object's eleventh capture in a run takes digit 0 again and
// replaces its first.
int capture_counter = 0;
int (*capture_error_box)(const char *text) = show_error;

int make_capture_name(char *out, const char *object_name, int count)
{
    char stem[CAPTURE_NAME_CHARS + 1];
    int n = 0;
    for (; object_name && n < CAPTURE_NAME_CHARS && object_name[n]; ++n) {
        // Unsigned, so bytes above 127 don't turn negative and pass for control characters.
        const unsigned char c = (unsigned char)object_name[n];
        const bool unsafe = c == ' ' || c == '/' || c == '\\' || c == ':' || c < ' ' ||
                            c == 127 || (c == '.' && n == 0);
        stem[n] = unsafe ? '_' : (char)c;
    }
    stem[n] = '\0';
    int digit = count % 10;
    // The remainder keeps the count's sign: -3 gives -3, then 7.
    if (digit < 0)
        digit += 10;
    std::snprintf(out, CAPTURE_NAME_SIZE, "%s%d.pcx", stem, digit);
    return 0;
}

int save_bitmap_capture(BITMAP *source)
{
    char name[20] = "";
    get_planet_name(current_planet, name);
    char file[CAPTURE_NAME_SIZE];
    make_capture_name(file, name, capture_counter);
    char path[DATA_PATH_SIZE];
    const bool named = make_data_path(path, file) == 0;
    REPLACEMENT r;
    if (source && named && open_replacement(&r, path) == 0) {
        // The library writes by path: into the temporary file, which then
        // takes the old capture's place only when the whole image was
        // written.
        PALETTE pal;
        get_palette(pal);
        BITMAP *whole = create_sub_bitmap(source, 0, 0, source->w, source->h);
        const bool ok = whole && save_pcx(r.temp_path, whole, pal) == 0;
        if (whole)
            destroy_bitmap(whole);
        // Also called when saving failed; control then falls through to the error report.
        if (finish_replacement(&r, ok) == 0)
            return ++capture_counter;
    }
    // A null source shows no box, yet the counter still advances.
    if (source) {
        char text[DATA_PATH_SIZE + 32];
        std::snprintf(text, sizeof text, "Error writing file: %s", named ? path : file);
        capture_error_box(text);
    }
    return ++capture_counter;
}

int save_screen_pcx()
{
    return save_bitmap_capture(screen);
}
