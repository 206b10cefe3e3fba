#include "convert/element_sources.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "astro/calendar.h"
#include "astro/kepler.h"
#include "astro/major_planets.h"
#include "astro/texts.h"
#include "planets/major_planet_records.h"
#include "platform/text_number.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = 180.0 / PI;

// Text to a double: the whole of it (after blanks) must be a number.
bool read_number(const char *text, double *out)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    if (!*text)
        return false;
    char *end;
    double v = std::strtod(text, &end);
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

// Columns first..last (1-based, inclusive) of a line into out, as far
// as the line reaches.
void columns(const char *line, size_t length, int first, int last, char *out, size_t size)
{
    size_t n = 0;
    for (int c = first; c <= last && (size_t)c <= length && n + 1 < size; ++c)
        out[n++] = line[c - 1];
    out[n] = '\0';
}

bool column_number(const char *line, size_t length, int first, int last, double *out)
{
    char buf[32];
    columns(line, length, first, last, buf, sizeof buf);
    return read_number(buf, out);
}

int packed_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

// A small reader of the JSON the asteroid table is written in.
struct JSON_READER {
    const char *p;
    const char *end;

    void skip_blanks()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool take(char c)
    {
        skip_blanks();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    // A string, a number or a literal into out (cut to size); *is_null
    // for null.  False at malformed input.
    bool value(char *out, size_t size, bool *is_null)
    {
        skip_blanks();
        *is_null = false;
        size_t n = 0;
        if (p < end && *p == '"') {
            ++p;
            while (p < end && *p != '"') {
                char c = *p++;
                if (c == '\\' && p < end) {
                    c = *p++;
                    if (c == 'u') {   // no such text in this table: keep a mark
                        p += (end - p) < 4 ? (end - p) : 4;
                        c = '?';
                    } else if (c == 'n' || c == 't' || c == 'r') {
                        c = ' ';
                    }
                }
                if (n + 1 < size)
                    out[n++] = c;
            }
            if (p >= end)
                return false;
            ++p;
            out[n] = '\0';
            return true;
        }
        while (p < end && *p != ',' && *p != ']' && *p != '}' && *p != ' ' && *p != '\n') {
            if (n + 1 < size)
                out[n++] = *p;
            ++p;
        }
        out[n] = '\0';
        if (n == 0)
            return false;
        if (std::strcmp(out, "null") == 0) {
            *is_null = true;
            out[0] = '\0';
        }
        return true;
    }
    bool find_key(const char *key)
    {
        size_t k = std::strlen(key);
        for (const char *q = p; q + k + 2 <= end; ++q) {
            if (q[0] == '"' && std::strncmp(q + 1, key, k) == 0 && q[k + 1] == '"') {
                p = q + k + 2;
                return take(':');
            }
        }
        return false;
    }
};

enum {
    KS_NAME, KS_H, KS_G, KS_EPOCH, KS_E, KS_A, KS_I, KS_NODE, KS_PERI, KS_M, KS_FIELDS
};
const char *const KSTARS_FIELDS[KS_FIELDS] = {"full_name", "H", "G",  "epoch_mjd", "e",
                                              "a",         "i", "om", "w",         "ma"};

// Heliocentric ecliptic longitude (radians) of a record's two-body orbit
// at jd.
double record_longitude(const PLANET &p, double jd)
{
    double m = (p.mean_anomaly + p.daily_motion * (jd - p.epoch)) / DEG;
    double e = p.eccentricity;
    double ea = solve_kepler_elliptic(std::remainder(m, 2.0 * PI), e);
    double nu = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(ea / 2.0));
    double u = nu + p.arg_perihelion / DEG;
    double node = p.asc_node / DEG, ci = std::cos(p.inclination / DEG);
    double x = std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * ci;
    double y = std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * ci;
    return std::atan2(y, x);
}

}  // namespace

int make_planet_record(int number, const char *name, double h, double g, double epoch_jd,
                       double mean_anomaly, double arg_perihelion, double node,
                       double inclination, double e, double a, double n, PLANET *out)
{
    double values[] = {h, g, epoch_jd, mean_anomaly, arg_perihelion, node, inclination, e, a, n};
    for (double v : values)
        if (!std::isfinite(v))
            return -1;
    if (!(a > 0.0) || !(e >= 0.0 && e < 1.0) || std::fabs(epoch_jd) > 1e8)
        return -1;
    if (n == 0.0)
        n = GAUSS_DAILY_MOTION / std::pow(a, 1.5);
    if (!(n > 0.0))
        return -1;
    // The record holds float32: a value that is a number here but not
    // there (beyond the float range, an axis or motion that rounds to 0, an
    // eccentricity that rounds to 1) would make a record no orbit reads.
    const double FLOAT_MAX = 3.4028234663852886e38, FLOAT_MIN = 1.1754943508222875e-38;
    const double magnitudes[] = {h, g, inclination, a, std::pow(a, 1.5)};
    for (double v : magnitudes)
        if (!(std::fabs(v) <= FLOAT_MAX))
            return -1;
    if (!(n >= FLOAT_MIN && n <= FLOAT_MAX) || !(a >= FLOAT_MIN) || !((float)e < 1.0f))
        return -1;

    char name_copy[PLANET_NAME_SIZE] = {0};
    if (name)
        std::strncpy(name_copy, name, PLANET_NAME_SIZE - 1);   // name may lie in *out
    std::memset(out, 0, sizeof *out);
    out->number = number > 0 ? number : 0;
    std::memcpy(out->name, name_copy, PLANET_NAME_SIZE);
    trim_planet_name(out);
    double whole = std::floor(epoch_jd);
    out->epoch = (int32_t)whole;
    out->period = (float)std::pow(a, 1.5);
    out->slope_g = (float)g;
    out->reserved = 0.0f;
    out->size = 0.1f;
    out->h_mag = (float)h;
    out->mean_anomaly = (float)reduce_degrees(mean_anomaly - (epoch_jd - whole) * n);
    out->arg_perihelion = (float)reduce_degrees(arg_perihelion);
    out->asc_node = (float)reduce_degrees(node);
    out->inclination = (float)inclination;
    out->eccentricity = (float)e;
    out->daily_motion = (float)n;
    out->semi_major_axis = (float)a;
    out->log_r_factor = 1.0f;
    // From the stored mean anomaly and motion, the loader's own rule: the
    // instant given, or a whole period from it where the mean anomaly was
    // brought back past 0.
    set_planet_perihelion(out, derived_perihelion_jd(out));
    return 0;
}

int split_designation(const char *text, char name[PLANET_NAME_SIZE])
{
    name[0] = '\0';
    if (!text)
        return 0;
    const char *p = text;
    while (*p == ' ')
        ++p;
    long number = 0;
    if (std::isdigit((unsigned char)*p)) {
        char *end;
        number = std::strtol(p, &end, 10);
        if (number > 2147483647L)
            number = 0;
        p = end;
        while (*p == ' ')
            ++p;
    }
    // The name runs to an opening parenthesis (or the end); with no name
    // the designation inside the parentheses stands for it.
    const char *open = std::strchr(p, '(');
    const char *stop = open ? open : p + std::strlen(p);
    while (stop > p && stop[-1] == ' ')
        --stop;
    const char *from = p;
    if (stop == p && open) {
        from = open + 1;
        const char *close = std::strchr(from, ')');
        stop = close ? close : from + std::strlen(from);
    }
    size_t n = (size_t)(stop - from);
    if (n > PLANET_NAME_SIZE - 1)
        n = PLANET_NAME_SIZE - 1;
    std::memcpy(name, from, n);
    name[n] = '\0';
    return (int)number;
}

namespace {

// One row of the table's "data": its cells as texts (those past
// MAX_FIELDS dropped) and which of them were null.
struct KSTARS_ROW {
    enum { MAX_FIELDS = 40 };
    char cells[MAX_FIELDS][64];
    bool nulls[MAX_FIELDS];
    int n;   // cells kept
};

// The "fields" list of the table: index[k] := the column of field k.
// False when the list is malformed or a field is missing.
bool read_kstars_columns(JSON_READER &in, int index[KS_FIELDS])
{
    if (!in.find_key("fields") || !in.take('['))
        return false;
    for (int k = 0; k < KS_FIELDS; ++k)
        index[k] = -1;
    char text[128];
    bool is_null;
    int field_count = 0;
    while (!in.take(']')) {
        if (field_count > 0 && !in.take(','))
            return false;
        if (!in.value(text, sizeof text, &is_null))
            return false;
        for (int k = 0; k < KS_FIELDS; ++k)
            if (std::strcmp(text, KSTARS_FIELDS[k]) == 0)
                index[k] = field_count;
        ++field_count;
    }
    for (int k = 0; k < KS_FIELDS; ++k)
        if (index[k] < 0)
            return false;
    return true;
}

// The cells of the next "[ ... ]" row into *row.  False when the row is
// malformed.
bool read_kstars_row(JSON_READER &in, KSTARS_ROW *row)
{
    if (!in.take('['))
        return false;
    int n = 0;
    while (!in.take(']')) {
        if (n > 0 && !in.take(','))
            return false;
        char cell[64];
        bool null_cell;
        if (!in.value(cell, sizeof cell, &null_cell))
            return false;
        if (n < KSTARS_ROW::MAX_FIELDS) {
            std::memcpy(row->cells[n], cell, sizeof cell);
            row->nulls[n] = null_cell;
        }
        ++n;
    }
    row->n = n > KSTARS_ROW::MAX_FIELDS ? (int)KSTARS_ROW::MAX_FIELDS : n;
    return true;
}

// The numbers of a row by field into v (G 0.15 and H BLANK_MAGNITUDE with
// *blank_h where they are not given).  False when another number is
// missing or unreadable, or the row has no name cell.
bool kstars_row_values(const KSTARS_ROW &row, const int index[KS_FIELDS], double v[KS_FIELDS],
                       bool *blank_h)
{
    bool ok = true;
    *blank_h = false;
    for (int k = KS_H; k < KS_FIELDS; ++k) {
        int i = index[k];
        bool given = i < row.n && !row.nulls[i] && row.cells[i][0] != '\0';
        if (given && read_number(row.cells[i], &v[k]))
            continue;
        if (k == KS_G && !given) {
            v[k] = 0.15;   // no slope given
        } else if (k == KS_H && !given) {
            v[k] = BLANK_MAGNITUDE;
            *blank_h = true;
        } else {
            ok = false;
        }
    }
    return ok && index[KS_NAME] < row.n;
}

}  // namespace

int read_kstars_asteroids(const char *json, size_t length, PLANET *out,
                          SOURCE_ELEMENTS *elements, int capacity, SOURCE_COUNTS *counts)
{
    SOURCE_COUNTS none;
    if (!counts)
        counts = &none;
    std::memset(counts, 0, sizeof *counts);
    if (!json)
        return -1;
    JSON_READER in = {json, json + length};
    int index[KS_FIELDS];
    if (!read_kstars_columns(in, index))
        return -1;
    in.p = json;
    if (!in.find_key("data") || !in.take('['))
        return -1;

    KSTARS_ROW row;
    int made = 0;
    bool first_row = true;
    while (!in.take(']')) {
        if (!first_row && !in.take(','))
            return -1;
        first_row = false;
        if (!read_kstars_row(in, &row))
            return -1;
        ++counts->object_lines;
        double v[KS_FIELDS] = {0};
        bool blank_h;
        bool ok = kstars_row_values(row, index, v, &blank_h);
        if (ok && v[KS_E] >= 1.0) {
            ++counts->open_orbits;
            continue;
        }
        PLANET record;
        if (ok) {
            char name[PLANET_NAME_SIZE];
            int number = split_designation(row.cells[index[KS_NAME]], name);
            ok = make_planet_record(number, name, v[KS_H], v[KS_G], v[KS_EPOCH] + 2400000.5,
                                    v[KS_M], v[KS_PERI], v[KS_NODE], v[KS_I], v[KS_E], v[KS_A],
                                    0.0, &record) == 0;
        }
        if (!ok) {
            ++counts->damaged;
            continue;
        }
        ++counts->taken;
        if (blank_h)
            ++counts->blank_magnitudes;
        if (made < capacity) {
            if (elements)
                elements[made] = {v[KS_EPOCH] + 2400000.5, v[KS_M], v[KS_PERI], v[KS_NODE],
                                  v[KS_I], v[KS_E], v[KS_A]};
            out[made++] = record;
        }
    }
    return made;
}

int parse_kstars_asteroids(const char *json, size_t length, PLANET *out, int capacity,
                           int *skipped)
{
    SOURCE_COUNTS counts;
    int made = read_kstars_asteroids(json, length, out, nullptr, capacity, &counts);
    if (skipped)
        *skipped = counts.damaged + counts.open_orbits;
    return made;
}

int unpack_mpc_epoch(const char *packed, double *jd)
{
    if (!packed || std::strlen(packed) < 5)
        return -1;
    int century = packed[0] - 'A' + 10;   // I = 18, J = 19, K = 20
    if (packed[0] < 'I' || packed[0] > 'L')
        return -1;
    if (!std::isdigit((unsigned char)packed[1]) || !std::isdigit((unsigned char)packed[2]))
        return -1;
    int year = century * 100 + (packed[1] - '0') * 10 + (packed[2] - '0');
    int month = packed_digit(packed[3]);
    int day = packed_digit(packed[4]);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return -1;
    *jd = julian_day_from_date(year, month, (double)day);
    return 0;
}

int unpack_mpc_number(const char *packed)
{
    if (!packed)
        return -1;
    char text[8] = {0};
    std::strncpy(text, packed, 7);
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    if (n == 5 && text[0] == '~') {   // base 62 beyond 619999
        long v = 0;
        for (int i = 1; i < 5; ++i) {
            int d = packed_digit(text[i]);
            if (d < 0)
                return -1;
            v = v * 62 + d;
        }
        return (int)(620000 + v);
    }
    if (n != 5)
        return -1;
    int head = packed_digit(text[0]);
    if (head < 0)
        return -1;
    for (int i = 1; i < 5; ++i)
        if (!std::isdigit((unsigned char)text[i]))
            return -1;
    return head * 10000 + std::atoi(text + 1);
}

int parse_mpcorb_line(const char *line, PLANET *out)
{
    bool blank;
    return read_mpcorb_line(line, out, &blank) == 0 ? 0 : -1;
}

int read_mpcorb_line(const char *line, PLANET *out, bool *blank_magnitude)
{
    *blank_magnitude = false;
    if (!line)
        return -1;
    size_t length = std::strlen(line);
    if (length < 103)
        return -1;
    double h = BLANK_MAGNITUDE, g = 0.15, m, w, node, inc, e, n, a, epoch_jd;
    char h_text[8];
    columns(line, length, 9, 13, h_text, sizeof h_text);
    if (std::strspn(h_text, " ") == std::strlen(h_text))
        *blank_magnitude = true;   // H and G may be blank
    else if (!read_number(h_text, &h))
        return -1;
    column_number(line, length, 15, 19, &g);
    char packed[8];
    columns(line, length, 21, 25, packed, sizeof packed);
    if (unpack_mpc_epoch(packed, &epoch_jd) != 0)
        return -1;
    if (!column_number(line, length, 27, 35, &m) || !column_number(line, length, 38, 46, &w) ||
        !column_number(line, length, 49, 57, &node) ||
        !column_number(line, length, 60, 68, &inc) || !column_number(line, length, 71, 79, &e) ||
        !column_number(line, length, 81, 91, &n) || !column_number(line, length, 93, 103, &a))
        return -1;
    if (e >= 1.0)
        return -2;

    // Number and name from the readable designation, else the packed one.
    char readable[40];
    columns(line, length, 167, 194, readable, sizeof readable);
    char name[PLANET_NAME_SIZE];
    int number = 0;
    const char *r = readable;
    while (*r == ' ')
        ++r;
    if (*r == '(' && std::isdigit((unsigned char)r[1])) {
        // One too large for a number leaves the packed designation's.
        if (!read_leading_int(r + 1, &number))
            number = 0;
        const char *close = std::strchr(r, ')');
        r = close ? close + 1 : r + std::strlen(r);
        while (*r == ' ')
            ++r;
    }
    // What follows the number is the name as it stands: a name ("Ceres")
    // or, for a numbered object without one, its provisional designation
    // ("2014 OG394"), whose year is part of it; so is an unnumbered
    // object's designation ("2023 AA1").
    size_t len = std::strlen(r);
    while (len > 0 && r[len - 1] == ' ')
        --len;
    if (len > PLANET_NAME_SIZE - 1)
        len = PLANET_NAME_SIZE - 1;
    std::memcpy(name, r, len);
    name[len] = '\0';
    if (number == 0) {
        char designation[8];
        columns(line, length, 1, 7, designation, sizeof designation);
        int packed_number = unpack_mpc_number(designation);
        if (packed_number > 0)
            number = packed_number;
        if (name[0] == '\0')
            split_designation(designation, name);
    }
    return make_planet_record(number, name, h, g, epoch_jd, m, w, node, inc, e, a, n, out);
}

int read_mpcorb_text(const char *text, size_t length, PLANET *out, int capacity,
                     SOURCE_COUNTS *counts)
{
    SOURCE_COUNTS none;
    if (!counts)
        counts = &none;
    std::memset(counts, 0, sizeof *counts);
    if (!text)
        return 0;
    // One line at a time into a buffer of its own (the parser reads
    // columns up to 194; a longer line is cut there, and still counted
    // once).
    enum { KEPT = 256 };
    struct LINE_READER {
        const char *p, *end;
        bool next(char out[KEPT], bool *blank)
        {
            if (p >= end)
                return false;
            const char *stop = static_cast<const char *>(std::memchr(p, '\n', (size_t)(end - p)));
            const char *line_end = stop ? stop : end;
            size_t n = (size_t)(line_end - p);
            if (n > 0 && p[n - 1] == '\r')
                --n;
            *blank = true;
            for (size_t i = 0; i < n; ++i)
                if (p[i] != ' ' && p[i] != '\t') {
                    *blank = false;
                    break;
                }
            size_t kept = n < KEPT - 1 ? n : KEPT - 1;
            std::memcpy(out, p, kept);
            out[kept] = '\0';
            for (size_t i = 0; i < kept; ++i)
                if (out[i] == '\0')
                    out[i] = '?';   // a NUL inside the line damages it, never cuts it short
            p = stop ? stop + 1 : end;
            return true;
        }
    };
    char line[KEPT];
    bool blank, blank_h;
    PLANET record;
    // The header: up to the first line of dashes, unless an orbit line
    // comes before it (a file without a header).
    const char *body = text;
    LINE_READER scan = {text, text + length};
    while (scan.next(line, &blank)) {
        if (std::strncmp(line, "-----", 5) == 0) {
            body = scan.p;
            break;
        }
        if (!blank && read_mpcorb_line(line, &record, &blank_h) != -1)
            break;   // an orbit line: there is no header
    }
    LINE_READER in = {body, text + length};
    int made = 0;
    while (in.next(line, &blank)) {
        if (blank)
            continue;
        ++counts->object_lines;
        int r = read_mpcorb_line(line, &record, &blank_h);
        if (r == -2) {
            ++counts->open_orbits;
        } else if (r != 0) {
            ++counts->damaged;
        } else {
            ++counts->taken;
            if (blank_h)
                ++counts->blank_magnitudes;
            if (made < capacity)
                out[made++] = record;
        }
    }
    return made;
}

bool is_major_planet_name(const char *name)
{
    if (!name)
        return false;
    for (const char *major : MAJOR_PLANET_NAMES) {
        size_t i = 0;
        while (major[i] && name[i] &&
               std::tolower((unsigned char)major[i]) == std::tolower((unsigned char)name[i]))
            ++i;
        if (!major[i] && !name[i])
            return true;
    }
    return false;
}

int drop_major_planet_records(PLANET *records, SOURCE_ELEMENTS *elements, int count)
{
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        char name[PLANET_NAME_SIZE];
        std::memcpy(name, records[i].name, PLANET_NAME_SIZE);
        name[PLANET_NAME_SIZE - 1] = '\0';
        if (is_major_planet_name(name))
            continue;
        records[kept] = records[i];
        if (elements)
            elements[kept] = elements[i];
        ++kept;
    }
    return kept;
}

void sort_planets_by_number(PLANET *records, int count)
{
    if (!records || count <= 1)
        return;
    std::stable_sort(records, records + count, [](const PLANET &x, const PLANET &y) {
        bool xn = x.number > 0, yn = y.number > 0;
        if (xn != yn)
            return xn;
        return xn && x.number < y.number;
    });
}

int record_from_state(const double position[3], const double velocity[3], double mu,
                      double epoch_jd, PLANET *out)
{
    const double *r = position, *v = velocity;
    double rr = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    double vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    double h[3] = {r[1] * v[2] - r[2] * v[1], r[2] * v[0] - r[0] * v[2],
                   r[0] * v[1] - r[1] * v[0]};
    double hh = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
    double inv_a = 2.0 / rr - vv / mu;
    if (!(inv_a > 0.0) || !(hh > 0.0))
        return -1;
    double a = 1.0 / inv_a;
    double rv = r[0] * v[0] + r[1] * v[1] + r[2] * v[2];
    double ev[3];
    for (int k = 0; k < 3; ++k)
        ev[k] = ((vv - mu / rr) * r[k] - rv * v[k]) / mu;
    double e = std::sqrt(ev[0] * ev[0] + ev[1] * ev[1] + ev[2] * ev[2]);
    if (!(e < 1.0))
        return -1;
    double inc = std::acos(std::fmax(-1.0, std::fmin(1.0, h[2] / hh)));
    double si = std::sin(inc);
    bool flat = si < 1e-12;   // in the ecliptic: the node is taken at 0
    double node = flat ? 0.0 : std::atan2(h[0], -h[1]);
    double cn = std::cos(node), sn = std::sin(node);
    // Argument of latitude, and the perihelion's, in the orbit's plane
    // (a circle has its perihelion at the node).
    double u = flat ? std::atan2(r[1], r[0]) : std::atan2(r[2] / si, r[0] * cn + r[1] * sn);
    double wp = 0.0;
    if (e > 1e-12)
        wp = flat ? std::atan2(ev[1], ev[0]) : std::atan2(ev[2] / si, ev[0] * cn + ev[1] * sn);
    double nu = u - wp;
    double ea = 2.0 * std::atan(std::sqrt((1.0 - e) / (1.0 + e)) * std::tan(nu / 2.0));
    double m = ea - e * std::sin(ea);
    double n = std::sqrt(mu / (a * a * a)) * DEG;
    return make_planet_record(out->number, out->name, out->h_mag, 0.15, epoch_jd, m * DEG,
                              wp * DEG, node * DEG, inc * DEG, e, a, n, out);
}

int make_pluto_record(double epoch_jd, PLANET *out)
{
    double t = (epoch_jd - 2451545.0) / 36525.0;
    double a = 39.48211675 - 0.00031596 * t;
    double e = 0.24882730 + 0.00005170 * t;
    double inc = 17.14001206 + 0.00004818 * t;
    double mean_longitude = 238.92903833 + 145.20780515 * t;
    double perihelion = 224.06891629 - 0.04062942 * t;
    double node = 110.30393684 - 0.01183482 * t;
    double n = 145.20780515 / 36525.0;   // the mean longitude's rate
    int32_t number = out->number;
    char name[PLANET_NAME_SIZE];
    std::memcpy(name, out->name, PLANET_NAME_SIZE);
    name[PLANET_NAME_SIZE - 1] = '\0';
    return make_planet_record(number, name, out->h_mag, 0.15, epoch_jd,
                              mean_longitude - perihelion, perihelion - node, node, inc, e, a, n,
                              out);
}

int fit_mean_motion(int epoch, int np, PLANET_STATE_FUNCTION state, PLANET *p)
{
    // Ten years from two years before the epoch to eight after: a file is
    // used in the years after it is made.
    enum { SAMPLES = 21 };
    const double span = 5.0 * 365.25, centre = 3.0 * 365.25;
    const double obliquity = 84381.448 / 3600.0 / DEG;
    for (int round = 0; round < 3; ++round) {
        // Least-squares line through the longitude residuals.
        double st = 0, sr = 0, stt = 0, str = 0;
        for (int k = 0; k < SAMPLES; ++k) {
            double dt = centre + span * (2.0 * k / (SAMPLES - 1) - 1.0);
            double pv[2][3];
            if (state((double)epoch + dt, 0.0, np, pv) != 0)
                return -1;
            double x = pv[0][0];
            double y = pv[0][1] * std::cos(obliquity) + pv[0][2] * std::sin(obliquity);
            double residual =
                std::remainder(std::atan2(y, x) - record_longitude(*p, epoch + dt), 2.0 * PI) * DEG;
            st += dt;
            sr += residual;
            stt += dt * dt;
            str += dt * residual;
        }
        double slope = (SAMPLES * str - st * sr) / (SAMPLES * stt - st * st);
        double offset = (sr - slope * st) / SAMPLES;
        double m = reduce_degrees(p->mean_anomaly + offset);
        p->mean_anomaly = (float)m;
        p->daily_motion = (float)(p->daily_motion + slope);
        p->period = (float)std::pow((double)p->semi_major_axis, 1.5);
    }
    set_planet_perihelion(p, derived_perihelion_jd(p));
    return 0;
}

int make_major_planet_file_records(int epoch, PLANET_STATE_FUNCTION state,
                                   PLANET out[MAJOR_PLANET_COUNT])
{
    // Sun-to-planet mass ratios as the planetary theory behind state()
    // takes them (Saturn to Neptune).
    static const double MASS_RATIOS[] = {3498.5, 22869.0, 19314.0};
    const double gauss_k = 0.01720209895;
    const double obliquity = 84381.448 / 3600.0 / DEG;   // J2000
    const double ce = std::cos(obliquity), se = std::sin(obliquity);

    for (int planet = 0; planet < MAJOR_PLANET_COUNT; ++planet) {
        PLANET &p = out[planet];
        std::memset(&p, 0, sizeof p);
        p.number = 0;
        std::strncpy(p.name, MAJOR_PLANET_NAMES[planet], PLANET_NAME_SIZE - 1);
        p.h_mag = (float)major_planet_terms[planet].magnitude;
        if (planet < REBUILT_MAJOR_PLANETS) {
            if (make_major_planet_record(planet, epoch, &p) != 0)
                return -1;
        } else if (planet < 7) {
            double pv[2][3];
            if (!state || state((double)epoch, 0.0, planet + 2, pv) != 0)
                return -1;
            double r[3], v[3];
            for (int k = 0; k < 2; ++k) {
                double *dst = k == 0 ? r : v;
                dst[0] = pv[k][0];
                dst[1] = pv[k][1] * ce + pv[k][2] * se;
                dst[2] = -pv[k][1] * se + pv[k][2] * ce;
            }
            double mu = gauss_k * gauss_k * (1.0 + 1.0 / MASS_RATIOS[planet - 4]);
            if (record_from_state(r, v, mu, (double)epoch, &p) != 0)
                return -1;
            // The other planets' pull makes the osculating motion drift
            // from the mean one (for Saturn over a minute of arc a year):
            // the mean anomaly and the daily motion are fitted to the
            // theory's longitudes over the ten years from two years before
            // the epoch.
            if (fit_mean_motion(epoch, planet + 2, state, &p) != 0)
                return -1;
        } else {
            if (make_pluto_record((double)epoch, &p) != 0)
                return -1;
        }
        p.size = (float)major_planet_terms[planet].diameter;
        p.slope_g = 0.15f;
    }
    return 0;
}
