// Projects: the settings saved to and loaded from one binary file.
#include "shell/project.h"

#include <allegro.h>

#include <cstdio>
#include <cstring>

#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "planets/current_planet.h"
#include "planets/planet_store.h"
#include "platform/byte_order.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "shell/file_dialogs.h"
#include "shell/places.h"
#include "shell/time_setting.h"
#include "state/settings.h"
#include "state/status.h"

// Turns the settings, the choice positions and the three selected indices into one fixed-size byte
// image and back, and moves that image to and from disk. Saving goes from the name through a
// question and encode_project to a replacement file. Loading checks the size of the whole file
// before apply_project touches a setting; apply_project then brings doubtful values into range and
// makes the selections last. File failures go through report_file_error, whose result is handed on
// to the caller. The entries here are indexed by the FILE_ERROR codes, and each takes one name.
const char *const file_error_texts[3] = {
    "Error reading %s file.",
    "Cannot find %s file!",
    "Error writing %s file!",
};

namespace {

// The offsets are written out as numbers in the header; these checks tie them to the table sizes,
// so that a table which grows stops the build instead of silently shifting the file. For example,
// 40 doubles of 8 bytes end at 320, and 40 ints of 4 bytes after them end at 480.
static_assert(PROJECT_INTS_OFFSET == 8 * SET_DOUBLE_COUNT, "doubles come first");
static_assert(PROJECT_TOGGLES_OFFSET == PROJECT_INTS_OFFSET + 4 * SET_INT_COUNT, "then the ints");
static_assert(PROJECT_CHOICES_OFFSET == PROJECT_TOGGLES_OFFSET + 4 * SET_TOGGLE_COUNT,
              "then the toggles");
static_assert(PROJECT_STRINGS_OFFSET == PROJECT_CHOICES_OFFSET + 4 * CHOICE_LIST_COUNT,
              "then the choice positions");
// 14 strings of 40 bytes from offset 600 end at 1160, where the three indices begin.
static_assert(PROJECT_PLANET_OFFSET == PROJECT_STRINGS_OFFSET + SET_STRING_SIZE * SET_STRING_COUNT,
              "then the strings");
static_assert(PROJECT_FILE_SIZE == PROJECT_STAR_OFFSET + 4, "the star index ends the file");

// An index kept only when it lies in its table.
int index_in(int i, int size) { return i >= 0 && i < size ? i : 0; }

// The file name with another extension: 0, or -1 with out "" when the
// path does not fit (it is never cut to another file's name).
int make_file_name(char *out, const char *extension)
{
    char path[DATA_PATH_SIZE];
    out[0] = '\0';
    if (make_data_path(path, set_strings[SS_PROJECT]) != 0)
        return -1;
    // The new extension is never longer than "." and itself.
    if (std::strlen(path) + 1 + std::strlen(extension) + 1 > PROJECT_NAME_SIZE)
        return -1;
    replace_extension(out, path, extension, PROJECT_NAME_SIZE);
    return 0;
}

// Asks text with the file name; true on Y.
bool ask_about(const char *text, const char *name)
{
    // The 64 spare bytes cover the wording around the name: "Overwrite project %s?" adds 19
    // characters to at most 255, which with the NUL makes 275 of the 320 bytes.
    char question[PROJECT_NAME_SIZE + 64];
    std::snprintf(question, sizeof question, text, name);
    return ask_file_question(question) == 'Y';
}

// A PROJECT NAME that names a file: one with a character that is not a
// blank.  An empty or blank one would make the hidden file ".CFG".
bool project_name_usable()
{
    const char *name = set_strings[SS_PROJECT];
    for (int i = 0; i < SET_STRING_SIZE && name[i]; ++i)
        if (name[i] != ' ' && name[i] != '\t')
            return true;
    return false;
}

}  // namespace

int make_project_file_name(char *out)
{
    return make_file_name(out, "CFG");
}

void encode_project(unsigned char out[PROJECT_FILE_SIZE])
{
    for (int i = 0; i < SET_DOUBLE_COUNT; ++i)
        put_le_f64(out + PROJECT_DOUBLES_OFFSET + 8 * i, set_doubles[i]);
    for (int i = 0; i < SET_INT_COUNT; ++i)
        put_le_i32(out + PROJECT_INTS_OFFSET + 4 * i, set_ints[i]);
    for (int i = 0; i < SET_TOGGLE_COUNT; ++i)
        put_le_i32(out + PROJECT_TOGGLES_OFFSET + 4 * i, set_toggles[i]);
    for (int i = 0; i < CHOICE_LIST_COUNT; ++i)
        put_le_i32(out + PROJECT_CHOICES_OFFSET + 4 * i, choice_lists[i].current);
    std::memcpy(out + PROJECT_STRINGS_OFFSET, set_strings, sizeof set_strings);
    put_le_i32(out + PROJECT_PLANET_OFFSET, current_planet);
    put_le_i32(out + PROJECT_PLACE_OFFSET, current_place);
    put_le_i32(out + PROJECT_STAR_OFFSET, selected_star);
}

void apply_project(const unsigned char in[PROJECT_FILE_SIZE])
{
    for (int i = 0; i < SET_DOUBLE_COUNT; ++i)
        set_doubles[i] = get_le_f64(in + PROJECT_DOUBLES_OFFSET + 8 * i);
    for (int i = 0; i < SET_INT_COUNT; ++i)
        set_ints[i] = get_le_i32(in + PROJECT_INTS_OFFSET + 4 * i);
    for (int i = 0; i < SET_TOGGLE_COUNT; ++i)
        set_toggles[i] = get_le_i32(in + PROJECT_TOGGLES_OFFSET + 4 * i);
    for (int i = 0; i < CHOICE_LIST_COUNT; ++i)
        choice_lists[i].current = get_le_i32(in + PROJECT_CHOICES_OFFSET + 4 * i);
    // Each choice's result follows the position its row shows; the
    // file's own results are not kept.
    set_choice_results();
    std::memcpy(set_strings, in + PROJECT_STRINGS_OFFSET, sizeof set_strings);
    for (char *s : set_strings)
        if (!std::memchr(s, '\0', SET_STRING_SIZE))
            s[SET_STRING_SIZE - 1] = '\0';
    // The indices may be past what is loaded now (at start-up the stores
    // are read after the project); the selections check them against the
    // stores, and the place file clamps the place when it is read.
    current_planet = index_in(get_le_i32(in + PROJECT_PLANET_OFFSET), MAX_PLANET_SLOTS);
    current_place = clamp_place_index(get_le_i32(in + PROJECT_PLACE_OFFSET));
    selected_star = index_in(get_le_i32(in + PROJECT_STAR_OFFSET), MAX_STARS);
    select_place(current_place);
    select_star(selected_star);
    select_current_planet(current_planet);
}

int save_project()
{
    char name[PROJECT_NAME_SIZE];
    if (make_project_file_name(name) != 0)
        return report_file_error(FILE_ERROR_WRITING, set_strings[SS_PROJECT]);
    if (!project_name_usable())
        return report_file_error(FILE_ERROR_WRITING, name);
    const bool exists = is_regular_file(name);
    if (!ask_about(exists ? "Overwrite project %s?" : "Create project %s?", name))
        return 0;
    if (write_project_file(name) != 0)
        return report_file_error(FILE_ERROR_WRITING, name);
    return 0;
}

int write_project_file(const char *path)
{
    unsigned char bytes[PROJECT_FILE_SIZE];
    encode_project(bytes);
    return replace_file(path, bytes, sizeof bytes);
}

int load_project(int ask)
{
    char name[PROJECT_NAME_SIZE];
    if (make_project_file_name(name) != 0)
        return report_file_error(FILE_ERROR_MISSING, set_strings[SS_PROJECT]);
    if (!project_name_usable())
        return report_file_error(FILE_ERROR_MISSING, name);
    FILE *f = open_regular_file(name, "rb");
    if (!f)
        return report_file_error(FILE_ERROR_MISSING, name);
    if (ask && !ask_about("Load project %s?", name)) {
        std::fclose(f);
        return 0;
    }
    // Read whole, one byte more than a project holds: a file of any other
    // size is not a project, and nothing of it is applied.
    static unsigned char bytes[PROJECT_FILE_SIZE + 1];
    size_t n = std::fread(bytes, 1, sizeof bytes, f);
    bool ok = n == PROJECT_FILE_SIZE && !std::ferror(f);
    std::fclose(f);
    if (!ok)
        return report_file_error(FILE_ERROR_READING, name);
    apply_project(bytes);
    // LOAD PROJECT shows the project's sky; the start-up load keeps the
    // clock's time, which the start-up sequence sets after the places.
    if (ask)
        show_loaded_project_sky();
    return 0;
}

void show_loaded_project_sky()
{
    // F2 on LOCATION, without saving the places: the project's place
    // becomes the active one (status line, zone, longitude) ...
    if (current_place >= 0 && current_place <= last_place)
        activate_place(current_place);
    // ... and MAKE MY DAY: the project's date fields as that place's
    // local time give the Julian Day of every position.
    set_jd_from_date_fields();
}

int report_file_error(int code, const char *name)
{
    char text[PROJECT_NAME_SIZE + 64];
    // For other codes the name is the whole message. It is printed through "%s", so a percent sign
    // in it is not taken for a format.
    if (code >= 0 && code <= 2)
        std::snprintf(text, sizeof text, file_error_texts[code], name);
    else
        std::snprintf(text, 64, "%s", name);
    int answer = show_file_error(text);
    return answer == 'Y' || answer == 'y' ? 0 : 27;
}

int save_project_text()
{
    char name[PROJECT_NAME_SIZE];
    if (make_file_name(name, "INI") != 0)
        return report_file_error(FILE_ERROR_WRITING, set_strings[SS_PROJECT]);
    if (!project_name_usable())
        return report_file_error(FILE_ERROR_WRITING, name);
    if (!ask_about("Overwrite project %s?", name))
        return 0;
    REPLACEMENT out;
    if (open_replacement(&out, name) != 0)
        return report_file_error(FILE_ERROR_WRITING, name);
    FILE *f = out.file;
    bool ok = true;
    for (int i = 0; i < SET_DOUBLE_COUNT; ++i)
        ok = ok && std::fprintf(f, "%2d: %f\n", i, set_doubles[i]) >= 0;
    const int32_t *groups[] = {set_ints, set_toggles};
    const int counts[] = {SET_INT_COUNT, SET_TOGGLE_COUNT};
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < counts[g]; ++i)
            ok = ok && std::fprintf(f, "%2d: %d\n", i, (int)groups[g][i]) >= 0;
    for (int i = 0; i < CHOICE_LIST_COUNT; ++i)
        ok = ok && std::fprintf(f, "%2d: %d\n", i, (int)choice_lists[i].current) >= 0;
    for (int i = 0; i < SET_STRING_COUNT; ++i)
        ok = ok && std::fprintf(f, "%2d: %.39s\n", i, set_strings[i]) >= 0;
    ok = ok && std::fprintf(f, "%d    ; KVL\n", current_planet) >= 0;
    ok = ok && std::fprintf(f, "%d    ; PLACE\n", current_place) >= 0;
    ok = ok && std::fprintf(f, "%d    ; STAR\n", selected_star) >= 0;
    if (finish_replacement(&out, ok) != 0)
        return report_file_error(FILE_ERROR_WRITING, name);
    return 0;
}
