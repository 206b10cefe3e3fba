#include "planets/user_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "astro/calendar.h"
#include "astro/texts.h"
#include "planets/planet_positions.h"
#include "planets/planet_store.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "platform/text_line.h"
#include "state/settings.h"
#include "state/status.h"

char line_buffer[LINE_BUFFER_SIZE];
USER_FILE_LEFT_OUT user_file_left_out;

namespace {

// One more line left out of a kind, the first one's number kept.
void note_left_out(int *count, int *first_line, int line_number)
{
    if ((*count)++ == 0)
        *first_line = line_number;
}

// "1 line", "2 objects": a count and its noun.
void count_text(char *out, size_t size, int count, const char *noun)
{
    std::snprintf(out, size, "%d %s%s", count, noun, count == 1 ? "" : "s");
}

// The full path of a user file's name, "" when it has none.
void user_file_path(char path[DATA_PATH_SIZE], const char *file)
{
    if (make_data_path(path, file ? file : "") != 0)
        path[0] = '\0';
}

const char *const HEADER_LINES[] = {
    "; Comment lines begin with a semicolon. No Blank lines!\n",
    "; Please put a hard-return at the end of the last line.\n",
    "; Asteroid elements must be on ONE FULL LINE, separated by spaces.\n",
    "; Please allow 6 columns for asteroid Number. Leave blank or zero if unnumbered.\n",
    "; Name starts in column 8 (18 characters maximum)\n",
    "; EPOC starts on column 27. Either JD (2450700) or DATE (19970909) accepted.\n",
    ";xxxxx nnnnnnnnnnnnnnnnnn etc.\n",
    "; No.  Planet Name        EPOC     Hmag   MeanAnom   ArgPeri    AscNode     Inc          Ecc      SemiAxis   Comment\n",
};

}  // namespace

int read_text_line(FILE *f)
{
    return read_line(f, line_buffer, LINE_BUFFER_SIZE);
}

int julian_day_from_yyyymmdd(int v)
{
    int day = v % 100;
    int month = (v / 100) % 100;
    int year = v / 10000;
    double jd = julian_day_from_date(year, month, (double)day);
    if (!(std::fabs(jd) < 2e9))
        return 0;
    return (int)jd;
}

namespace {

// Elements that describe an orbit a record can hold: numbers, within the
// float range, a positive axis and a non-negative eccentricity.  (An
// eccentricity of 1 or more is an orbit the position code gives no place
// for; the object is kept and shown as such.)
bool elements_make_orbit(double h, double m, double w, double node, double inc, double e,
                         double a)
{
    const double FLOAT_MAX = 3.4028234663852886e38;
    for (double v : {h, m, w, node, inc, e, a})
        if (!(std::fabs(v) <= FLOAT_MAX))
            return false;
    return a > 0.0 && (float)a > 0.0f && std::isfinite(std::pow(a, 1.5)) &&
           std::pow(a, 1.5) <= FLOAT_MAX && e >= 0.0;
}

}  // namespace

int parse_user_planet_line(const char *line)
{
    std::memset(&edit_planet, 0, sizeof edit_planet);
    size_t length = std::strlen(line);

    char field[8] = {0};
    std::memcpy(field, line, length < 6 ? length : 6);
    long number = std::strtol(field, nullptr, 10);
    if (number > 2147483647L || number < -2147483647L)
        number = 0;
    edit_planet.number = (int32_t)number;

    if (length > 7) {
        size_t n = length - 7 < 18 ? length - 7 : 18;
        std::memcpy(edit_planet.name, line + 7, n);
        edit_planet.name[n] = '\0';
    }
    trim_planet_name(&edit_planet);

    long epoch = 0;
    double h = 0, m = 0, w = 0, node = 0, inc = 0, e = 0, a = 0;
    int got = 0;
    if (length > 26)
        got = std::sscanf(line + 26, "%ld %lf %lf %lf %lf %lf %lf %lf", &epoch, &h, &m, &w,
                          &node, &inc, &e, &a);
    if (got < 0)
        got = 0;

    double period = std::pow(a, 1.5);
    double n = (period != 0.0) ? 360.0 / (period * 365.2422) : 1e-05;
    if (!std::isfinite(n))
        n = 1e-05;   // a negative axis gives no period at all

    // A date yyyymmdd refers the mean anomaly to that date's 0h; records
    // hold it for the noon before (the whole Julian Day `epoch`), so it is
    // moved back by half a day of motion and the time of perihelion stays
    // the one of the date's 0h.
    double epoch_0h = (double)epoch;
    bool is_date = epoch > 9999999;
    if (is_date) {
        epoch = julian_day_from_yyyymmdd((int)(epoch > 2147483647L ? 0 : epoch));
        epoch_0h = epoch + 0.5;
    } else if (epoch > 2147483647L || epoch < -2147483647L) {
        epoch = 0;
        epoch_0h = 0.0;
    }

    edit_planet.h_mag = (float)h;
    edit_planet.arg_perihelion = (float)w;
    edit_planet.asc_node = (float)node;
    edit_planet.inclination = (float)inc;
    edit_planet.eccentricity = (float)e;
    edit_planet.daily_motion = (float)n;
    edit_planet.semi_major_axis = (float)a;
    edit_planet.period = (float)period;
    edit_planet.epoch = (int32_t)epoch;
    edit_planet.log_r_factor = 1.0f;
    edit_planet.slope_g = 0.15f;
    edit_planet.reserved = 0.0f;
    edit_planet.size = 0.1f;
    edit_planet.name[PLANET_NAME_SIZE - 1] = '\0';
    double stored_n = edit_planet.daily_motion;
    edit_planet.mean_anomaly = is_date ? (float)reduce_degrees(m - 0.5 * stored_n) : (float)m;
    // epoch - M / n of the stored values: for a date that is its 0h's
    // perihelion (or one a whole period from it where M passed 0).
    set_planet_perihelion(&edit_planet, stored_n != 0.0 ? derived_perihelion_jd(&edit_planet)
                                                        : epoch_0h);
    return elements_make_orbit(h, m, w, node, inc, e, a) ? got : -1;
}

int load_user_planets(const char *file)
{
    char path[DATA_PATH_SIZE];
    const bool named = make_data_path(path, file ? file : "") == 0;
    FILE *f = named ? open_regular_file(path, "rb", TEXT_DATA_FILE_MAX_SIZE) : nullptr;
    if (!f) {
        set_error_message(ERROR_READING, named ? path : file ? file : "");
        return 0;
    }
    // The old selection goes, and with it its marks in the position
    // records, so that no object stays marked as the user's without being
    // in the selection.
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k) {
        int slot = selected_planets[k];
        if (slot >= 0 && slot < MAX_PLANET_SLOTS && planet_positions[slot].user_slot == k)
            planet_positions[slot].user_slot = -1;
        selected_planets[k] = -1;
    }
    if (planet_count < 0)
        planet_count = 0;

    user_file_left_out = USER_FILE_LEFT_OUT{};
    std::snprintf(user_file_left_out.path, sizeof user_file_left_out.path, "%s", path);

    int k = 0, line_number = 0;
    while (read_text_line(f) != 0) {
        ++line_number;
        if (std::strlen(line_buffer) < USER_LINE_MIN_LENGTH || line_buffer[0] == ';')
            continue;
        if (parse_user_planet_line(line_buffer) < 0) {
            // Elements that make no orbit make no object.
            note_left_out(&user_file_left_out.unread, &user_file_left_out.first_unread_line,
                          line_number);
            continue;
        }
        if (k >= MAX_SELECTED_PLANETS) {   // the selection is full
            note_left_out(&user_file_left_out.no_room, &user_file_left_out.first_no_room_line,
                          line_number);
            continue;
        }

        int match = -1;
        for (int slot = 0; slot < planet_count && slot < MAX_PLANET_SLOTS; ++slot)
            if (planets[slot].number == edit_planet.number &&
                std::strncmp(planets[slot].name, edit_planet.name, PLANET_NAME_SIZE) == 0)
                match = slot;   // the last match wins
        if (match < 0) {
            if (planet_count >= MAX_PLANET_SLOTS) {   // the store is full
                note_left_out(&user_file_left_out.no_room,
                              &user_file_left_out.first_no_room_line, line_number);
                continue;
            }
            copy_edit_buffer_to_planet(planet_count);
            match = planet_count;
            set_int_max[SI_PLANET_SLOT] = planet_count;
            ++planet_count;
        }
        selected_planets[k] = match;
        planet_positions[match].user_slot = k;
        ++k;
    }
    bool failed = std::ferror(f) != 0;   // a directory, or a device that failed
    std::fclose(f);
    if (failed) {
        set_error_message(ERROR_READING, path);
        return k;
    }
    char text[LINE_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%d planets in %s", k, file ? file : "");
    std::memcpy(line_buffer, text, sizeof text);
    set_status_message(STATUS_LOADED, line_buffer);
    return k;
}

int write_user_planet_line(FILE *f)
{
    char name[PLANET_NAME_SIZE];
    std::memcpy(name, edit_planet.name, PLANET_NAME_SIZE);
    name[PLANET_NAME_SIZE - 1] = '\0';
    int a = std::fprintf(f, "%6ld %-18s %ld ", (long)edit_planet.number, name,
                         (long)edit_planet.epoch);
    int b = std::fprintf(f, "%6.2f %10.6f %10.6f %10.6f %10.6f %10.8f %10.7f\n",
                         edit_planet.h_mag, edit_planet.mean_anomaly, edit_planet.arg_perihelion,
                         edit_planet.asc_node, edit_planet.inclination, edit_planet.eccentricity,
                         edit_planet.semi_major_axis);
    return (a < 0 || b < 0) ? -1 : 0;
}

int save_user_planets(const char *file)
{
    const char *name = file ? file : "";
    char path[DATA_PATH_SIZE];
    if (make_data_path(path, name) != 0)
        return set_error_message(ERROR_WRITING, name);
    REPLACEMENT out;
    if (open_replacement(&out, path) != 0)
        return set_error_message(ERROR_WRITING, path);
    FILE *f = out.file;

    const char *base = std::strrchr(name, '/');
    base = base ? base + 1 : name;
    bool ok = std::fprintf(f, "; %s  Korvelin user minor planets: edit freely, one object a line.\n",
                           base) >= 0;
    for (const char *line : HEADER_LINES)
        ok = ok && std::fputs(line, f) >= 0;
    for (int k = 0; ok && k < MAX_SELECTED_PLANETS; ++k) {
        int slot = selected_planets[k];
        if (slot < 0 || slot >= MAX_PLANET_SLOTS)
            continue;
        copy_planet_to_edit_buffer(slot);
        ok = write_user_planet_line(f) == 0;
    }
    if (finish_replacement(&out, ok) != 0)
        return set_error_message(ERROR_WRITING, path);
    if (std::strcmp(path, user_file_left_out.path) == 0)
        user_file_left_out = USER_FILE_LEFT_OUT{};
    set_status_message(STATUS_SAVED, name);
    return 0;
}

int user_file_left_out_lines(char lines[LEFT_OUT_LINE_COUNT][LEFT_OUT_LINE_SIZE])
{
    const USER_FILE_LEFT_OUT &l = user_file_left_out;
    int n = 0;
    char count[32];
    if (l.unread > 0) {
        count_text(count, sizeof count, l.unread, "line");
        std::snprintf(lines[n++], LEFT_OUT_LINE_SIZE, "Unreadable: %s, first line %d", count,
                      l.first_unread_line);
    }
    if (l.no_room > 0) {
        count_text(count, sizeof count, l.no_room, "object");
        std::snprintf(lines[n++], LEFT_OUT_LINE_SIZE, "No room: %s, first line %d", count,
                      l.first_no_room_line);
    }
    return n;
}

int user_objects_left_out(const char *file)
{
    char path[DATA_PATH_SIZE];
    user_file_path(path, file);
    if (!path[0] || std::strcmp(path, user_file_left_out.path) != 0)
        return 0;
    return user_file_left_out.unread + user_file_left_out.no_room;
}
