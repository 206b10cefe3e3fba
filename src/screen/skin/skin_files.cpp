// Skin files: the description reader, the bitmap, the export and the load.
#include "screen/skin/skin_files.h"

#include <allegro.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/image_header.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "platform/text_line.h"
#include "screen/skin/default_skin.h"
#include "screen/skin/skin.h"
#include "screen/skin/widgets.h"
#include "state/status.h"

namespace {

// Loads a skin by name, falls back to the built-in one when a needed file fails, and writes the
// element table out in two text forms. load_skin reads the description first, then the bitmap,
// then exports the table, and rebuilds the widget bitmaps last. The description has to precede the
// bitmap, because a failed bitmap installs the built-in table over the rows just read. skin_line
// is shared: it holds each line while reading and the status text afterwards.
enum { SKIN_NAME_SIZE = 256 };

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A telescope face or mask without area would leave the telescope view
// without a scale.
bool telescope_has_area()
{
    const SKIN_ELEMENT &face = skin_elements[SKIN_TELESCOPE_SKIN];
    const SKIN_ELEMENT &mask = skin_elements[SKIN_TELESCOPE_MASK];
    return face.w > 0 && face.h > 0 && mask.w > 0 && mask.h > 0;
}

}  // namespace

int parse_skin_row(const char *text, SKIN_ROW *row)
{
    // The order here is the column order of a description line and must match the one
    // write_skt_file prints.
    int *fields[SKIN_ROW_VALUES] = {
        &row->index, &row->x, &row->y, &row->w, &row->h, &row->hit_x, &row->hit_y,
        &row->hit_w, &row->hit_h, &row->src_x, &row->src_y, &row->src_w, &row->src_h,
        &row->nstates};
    const char *p = text;
    int count = 0;
    while (count < SKIN_ROW_VALUES) {
        while (is_space(*p))
            ++p;
        if (!*p)
            return count == 0 ? -1 : count;
        // A digit must follow the sign directly, which guarantees that strtoll consumes something
        // and the loop moves on. Any other text ends the row, so a line of words gives 0 and a
        // blank one -1.
        const char *digits = p + ((*p == '+' || *p == '-') ? 1 : 0);
        if (*digits < '0' || *digits > '9')
            break;
        // strtoll sets errno only on failure, so an old ERANGE would otherwise make a good number
        // look out of range.
        errno = 0;
        char *end = nullptr;
        long long v = std::strtoll(p, &end, 10);
        // A number beyond any int is held just outside the value limit,
        // so the row carrying it is refused.
        if (errno == ERANGE || v > SKIN_VALUE_LIMIT + 1LL)
            v = v < 0 ? -(SKIN_VALUE_LIMIT + 1LL) : SKIN_VALUE_LIMIT + 1LL;
        // For example 99999 is held at 32768 and -40000 at -32768. Both fit an int, and
        // apply_skin_row refuses both.
        if (v < -(SKIN_VALUE_LIMIT + 1LL))
            v = -(SKIN_VALUE_LIMIT + 1LL);
        *fields[count++] = (int)v;
        p = end;
    }
    // Fields beyond the count keep what the caller's row held before.
    return count;
}

int read_skin_line(FILE *f)
{
    return read_line(f, skin_line, SKIN_LINE_SIZE);
}

int read_skt_file(const char *file_name)
{
    char path[DATA_PATH_SIZE];
    const bool named = make_data_path(path, file_name) == 0;
    FILE *f = named ? open_regular_file(path, "rb", TEXT_DATA_FILE_MAX_SIZE) : nullptr;
    // path is filled only when make_data_path succeeds, so the message falls back to the bare file
    // name otherwise.
    if (!f) {
        skin_from_file = 0;
        return set_error_message(ERROR_READING, named ? path : file_name);
    }
    skin_from_file = 1;
    // Elements the new file does not mention must count as absent instead of keeping the frame
    // count of the skin before.
    for (SKIN_ELEMENT &e : skin_elements)
        e.nstates = 0;

    SKIN_ROW row{};
    int count = 0;
    while (read_skin_line(f) != 0) {
        // Rows printed by write_skt_file have at least 78 characters before the name, so they pass
        // the length test, while its two heading lines are dropped for their semicolon.
        if (std::strlen(skin_line) < SKIN_MIN_LINE || skin_line[0] == ';')
            continue;
        count = parse_skin_row(skin_line, &row);
        apply_skin_row(row);
    }
    std::fclose(f);
    // This has to follow the last row, since each applied row sets its state to 0. The asteroid
    // plot button comes after it because it would otherwise be put back to state 1.
    set_initial_skin_states();
    skin_elements[SKIN_ASTEROID_PLOT].state = 2;

    // By now the old table is overwritten, so a caller that gets this error has to install another
    // skin, as load_skin does.
    if (!telescope_has_area()) {
        skin_from_file = 0;
        return set_error_message(ERROR_READING, path);
    }
    std::snprintf(skin_line, sizeof skin_line, "%d Skin loaded in %s", count, file_name);
    set_status_message(STATUS_LOADED, skin_line);
    return 0;
}

int load_skin_bitmap(const char *file_name)
{
    if (skin_bitmap) {
        destroy_bitmap(skin_bitmap);
        skin_bitmap = nullptr;
    }
    // The serial rises even if the load fails, because the old bitmap is gone either way and
    // copies made from it must not be reused.
    ++skin_bitmap_serial;
    BITMAP *loaded = nullptr;
    if (file_name && image_header_ok(file_name))
        loaded = load_bitmap(file_name, skin_palette);
    // Every copy from the skin needs the bitmap at the depth drawn in.
    if (loaded && bitmap_color_depth(loaded) != get_color_depth()) {
        // blit converts between colour depths, which masked_blit cannot do later when the elements
        // are drawn. If no bitmap can be created, loaded becomes null and the built-in skin takes
        // over.
        BITMAP *converted = create_bitmap(loaded->w, loaded->h);
        if (converted)
            blit(loaded, converted, 0, 0, 0, 0, loaded->w, loaded->h);
        destroy_bitmap(loaded);
        loaded = converted;
    }
    if (!loaded) {
        set_error_message(ERROR_READING, file_name ? file_name : "");
        // This replaces the table as well as the bitmap, so the two still belong together. The 0
        // returned tells load_skin that the skin in use is not the one asked for.
        build_default_skin(skin_depth);
        return 0;
    }
    skin_bitmap = loaded;
    skin_from_file = 1;
    return 1;
}

int write_skin_inc_file(const char *file_name)
{
    REPLACEMENT r;
    if (open_replacement(&r, file_name) != 0)
        return -1;
    bool ok = true;
    for (int i = 0; i < SKIN_ELEMENT_COUNT && ok; ++i) {
        const SKIN_ELEMENT &e = skin_elements[i];
        // Each line holds the 14 values in SKIN_ROW order, then a comma and a // comment, so the
        // lines can stand inside a C array initialiser. A failed write ends the loop, and ok hands
        // the failure to finish_replacement.
        ok = std::fprintf(r.file,
                          "%2d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,%d,// %s \n", i,
                          e.x, e.y, e.w, e.h, e.hit_x, e.hit_y, e.hit_w, e.hit_h, e.src_x,
                          e.src_y, e.src_w, e.src_h, e.nstates, skin_element_names[i]) > 0;
    }
    return finish_replacement(&r, ok);
}

void free_skin()
{
    free_widget_bitmaps();
    if (skin_bitmap)
        destroy_bitmap(skin_bitmap);
    // The null pointer lets free_skin be called twice and makes copies from the skin do nothing
    // until another is loaded.
    skin_bitmap = nullptr;
    ++skin_bitmap_serial;
    for (SKIN_ELEMENT &e : skin_elements)
        e = SKIN_ELEMENT{};
    skin_from_file = 0;
    skin_depth = 8;
    skin_screen_x = skin_screen_y = 0;
}

int write_skt_file(const char *path)
{
    REPLACEMENT r;
    if (open_replacement(&r, path) != 0)
        return -1;
    bool ok = std::fprintf(r.file,
                           "; Korvelin telescope skin description: one element a line.\n"
                           "; index   x    y    w    h  hit_x hit_y hit_w hit_h"
                           "  src_x src_y src_w src_h states\n") > 0;
    for (int i = 0; i < SKIN_ELEMENT_COUNT && ok; ++i) {
        const SKIN_ELEMENT &e = skin_elements[i];
        // The reader stops after 14 values, so the semicolon and the name behind them are ignored
        // when the file is loaded again.
        ok = std::fprintf(r.file,
                          "%2d  %4d %4d %4d %4d  %5d %5d %5d %5d  %5d %5d %5d %5d  %3d"
                          "   ; %s\n",
                          i, e.x, e.y, e.w, e.h, e.hit_x, e.hit_y, e.hit_w, e.hit_h, e.src_x,
                          e.src_y, e.src_w, e.src_h, e.nstates, skin_element_names[i]) > 0;
    }
    return finish_replacement(&r, ok);
}

int load_skin(int depth, const char *name)
{
    if (!name)
        name = "";
    char file_name[SKIN_NAME_SIZE];
    // A name longer than 251 characters leaves no room for the whole extension, and snprintf cuts
    // the result to fit.
    std::snprintf(file_name, sizeof file_name, "%s.skt", name);
    int result = 0;
    if (read_skt_file(file_name) != 0) {
        build_default_skin(depth);
        result = ERROR_READING;
    } else {
        std::snprintf(file_name, sizeof file_name, depth > 8 ? "%s.bmp" : "%s.pcx", name);
        if (load_skin_bitmap(file_name) != 1)
            result = ERROR_READING;
        std::snprintf(file_name, sizeof file_name, "%s.inc", name);
        // This also runs after a failed bitmap and then exports the built-in table. A write error
        // is reported but does not change the result.
        if (write_skin_inc_file(file_name) != 0)
            report_skin_write_error(file_name);
    }
    // Both branches may have replaced the skin bitmap from which the widgets are drawn, so the
    // rebuild comes after either.
    build_widget_bitmaps();
    return result;
}
