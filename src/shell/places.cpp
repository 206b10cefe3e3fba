// Observatory places: the table, place.txt and place.dat, selection and
// activation.
#include "shell/places.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/byte_order.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "platform/text_line.h"
#include "shell/file_dialogs.h"
#include "shell/active_place.h"
#include "state/settings.h"
#include "state/status.h"

// Moves observatory places between five holders: the table, place.txt, place.dat, the LOCATION
// fields in the settings arrays, and the active place. read_place_txt fills the table at start-up;
// select_place copies a slot out to the fields, store_place_fields copies them back, and
// activate_place copies a slot to the active place. Saving packs the table first, so slot indices
// can change across a save; current_place and set_ints[SI_PLACE_NUMBER] are adjusted with it, but
// an index held elsewhere goes stale. After a load or a pack, last_place + 1 is the number of
// occupied slots.
PLACE places[MAX_PLACES];
int last_place = 0;
int current_place = 0;
int place_table_last = MAX_PLACES - 1;
// No loop here is bounded by place_table_last or place_dat_spare. load_place_dat takes both from
// the header and save_place_dat writes them back, so their values survive a load and a save.
int16_t place_dat_spare = 0;

namespace {

const char place_txt_name[] = "place.txt";
const char place_dat_name[] = "place.dat";

// Set once place.txt has been read: from then on the table's size is
// known and indices past it can be refused.
bool places_read = false;

const char *const PLACE_TXT_COMMENTS[] = {
    "; Lines begining with ; are comments (ignored).\n",
    "; Observatory data MUST be in the order shown:\n",
    "; Observatory (23 char) Must start at column 1.\n",
    "; Locality    (23 char) Must start at column 25.\n",
    "; Country     (15 char) Must start at column 49.\n",
    "; MPC Observatory Code (0 default) Start at column 65.\n",
    "; West Longitude (East negative)\n",
    "; Lattitude (South negative)\n",
    "; Time zone (Hours AHEAD of GMT)\n",
    "; Elevation above Sea level ( Meters)\n",
    "; Observatory.......... Locality............... Country........ Code West-long.  lattitude Tzone Elev\n",
};

// Columns of a data line (0-based start, width).
enum {
    NAME_COLUMN = 0, NAME_WIDTH = 23,
    LOCALITY_COLUMN = 24, LOCALITY_WIDTH = 23,
    COUNTRY_COLUMN = 48, COUNTRY_WIDTH = 15,
    NUMBERS_COLUMN = 64,
    READ_LINE_SIZE = 256   // a line read keeps its first 255 characters
};

// Tests against the table's capacity, not last_place, so a free slot behind the last place is
// still a valid target.
bool in_table(int i) { return i >= 0 && i < MAX_PLACES; }

// At most width characters of line from column, trailing blanks removed,
// into out (width + 1 bytes), the rest NUL-filled.
void copy_column(char *out, const char *line, size_t length, int column, int width)
{
    size_t n = 0;
    // Guards the unsigned subtraction: a line that ends before the column leaves n at 0 and the
    // field empty. With 30 characters and column 24, n is 6.
    if (length > (size_t)column) {
        n = length - (size_t)column;
        if (n > (size_t)width)
            n = (size_t)width;
        std::memcpy(out, line + column, n);
    }
    while (n > 0 && (out[n - 1] == ' ' || out[n - 1] == '\t'))
        --n;
    std::memset(out + n, 0, (size_t)width + 1 - n);
}

// The text of a field of text_size bytes (terminated or not) into a
// field of size bytes: at most size - 1 characters, the rest NULs.
void copy_text(char *out, size_t size, const char *text, size_t text_size)
{
    std::memset(out, 0, size);
    // The smaller limit wins, so an unterminated source is not read past its end and the last byte
    // of out stays NUL from the memset.
    size_t n = strnlen(text, size - 1 < text_size ? size - 1 : text_size);
    std::memcpy(out, text, n);
}

// Both sizes are deduced from the array types, so they cannot disagree with the buffers; a plain
// pointer does not compile here.
template <size_t N, size_t M>
void copy_field(char (&out)[N], const char (&text)[M])
{
    copy_text(out, N, text, M);
}

// The next "%d" of *s: true with *value, or false (nothing read) when no
// number stands there or it does not fit an int.
bool read_int(const char **s, long *value)
{
    char *end;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number. The explicit limits matter where long is wider than int. On failure *s
    // and *value keep what they had.
    errno = 0;
    long v = std::strtol(*s, &end, 10);
    if (end == *s || errno == ERANGE || v > 2147483647L || v < -2147483647L - 1)
        return false;
    *value = v;
    *s = end;
    return true;
}

// The next "%lf" of *s; a value that is not a finite number is not read.
bool read_double(const char **s, double *value)
{
    char *end;
    double v = std::strtod(*s, &end);
    // Rejects the words "inf" and "nan", which strtod accepts, and numbers too large for a double,
    // which come back infinite.
    if (end == *s || !std::isfinite(v))
        return false;
    *value = v;
    *s = end;
    return true;
}

}  // namespace

void clear_place(PLACE *p)
{
    // The zero fill also ends the two one-letter texts set below. The empty name is what marks the
    // slot as free for renumber_places.
    std::memset(p, 0, sizeof *p);
    p->locality[0] = 'C';
    p->country[0] = 'c';
}

int init_places()
{
    for (int i = 0; i < 100; ++i)
        clear_place(&places[i]);
    read_place_txt();
    return 0;
}

int parse_place_line(const char *line, PLACE *p)
{
    clear_place(p);
    size_t length = std::strlen(line);
    // The three copies replace the "C" and "c" set by clear_place, so a line with a blank locality
    // or country gives an empty text, not the default letter.
    copy_column(p->name, line, length, NAME_COLUMN, NAME_WIDTH);
    copy_column(p->locality, line, length, LOCALITY_COLUMN, LOCALITY_WIDTH);
    copy_column(p->country, line, length, COUNTRY_COLUMN, COUNTRY_WIDTH);
    if (length <= NUMBERS_COLUMN)
        return 0;

    const char *s = line + NUMBERS_COLUMN;
    long code = 0, elevation = 0;
    int read = 0;
    // The numbers are told apart only by their order, so reading stops at the first one that
    // fails; going on would put later values into the wrong fields. Those not reached keep the 0
    // from clear_place.
    if (!read_int(&s, &code))
        return read;
    p->code = (int32_t)code;
    ++read;
    double *numbers[] = {&p->west_longitude, &p->latitude, &p->time_zone};
    for (double *v : numbers) {
        if (!read_double(&s, v))
            return read;
        ++read;
    }
    if (read_int(&s, &elevation))  // read and dropped: the record has no field for it
        ++read;
    return read;
}

int read_place_txt()
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, place_txt_name);
    FILE *f = open_regular_file(path, "rb", TEXT_DATA_FILE_MAX_SIZE);
    for (PLACE &p : places)
        clear_place(&p);
    int count = 0;
    if (!f) {
        show_file_error("Unable to find place.txt");
    } else {
        char line[READ_LINE_SIZE];
        while (count < MAX_PLACES) {
            int r = read_line(f, line, sizeof line);
            // An unterminated last line still counts as a line.
            if (r == 0 && line[0] == '\0')
                break;
            // At least 65 characters means the number part at offset 64 holds at least one
            // character when parse_place_line gets the line.
            if (line[0] != ';' && std::strlen(line) >= PLACE_LINE_MIN_LENGTH) {
                parse_place_line(line, &places[count]);
                ++count;
            }
            if (r == 0)
                break;
        }
        std::fclose(f);
    }
    // Set together with last_place before the clamp below, which checks against last_place only
    // once this flag is true.
    places_read = true;
    last_place = count - 1;
    current_place = clamp_place_index(current_place);
    // With no place read, current_place is 0 but the active place keeps its former values instead
    // of taking a cleared slot.
    if (count > 0)
        activate_place(current_place);
    set_int_max[SI_PLACE_NUMBER] = count;
    return count;
}

int format_place_line(char *out, int size, const PLACE *p)
{
    // A zone of tenths is written with one decimal; one that tenths do
    // not hold (Nepal's +5.75) with two, so that it reads back whole.
    const double tenths = p->time_zone * 10.0;
    const bool in_tenths = !std::isfinite(tenths) || std::fabs(tenths - std::round(tenths)) < 1e-9;
    // The widths and the blanks between them must match the column constants used for reading: 23
    // + 1 + 23 + 1 + 15 + 1 = 64, so the code starts at offset 64. The precisions cut longer
    // texts, which would otherwise push later columns to the right.
    const char *format = in_tenths
        ? "%-23.23s %-23.23s %-15.15s %-4d %+10.5f %+10.5f %+5.1f %-4d ; comments\n"
        : "%-23.23s %-23.23s %-15.15s %-4d %+10.5f %+10.5f %+5.2f %-4d ; comments\n";
    int n = std::snprintf(out, size, format, p->name, p->locality, p->country, (int)p->code,
                          p->west_longitude, p->latitude, p->time_zone, (int)PLACE_TXT_ELEVATION);
    if (n < 0)
        return 0;
    // snprintf returns the length it wanted, not what it stored. After a cut the text holds size -
    // 1 characters, and write_place_txt uses this result as its byte count.
    return n < size ? n : size - 1;
}

// Packs in place in one forward pass. count never exceeds i, so a copy only lands on a slot
// already dealt with. With names in slots 0, 2 and 5, current_place 5 and the field on 1, slots 2
// and 5 move to 1 and 2; current_place becomes 2, and the field, whose slot was free, follows it
// to 2.
void renumber_places()
{
    int count = 0;
    int new_current = current_place;
    int field = set_ints[SI_PLACE_NUMBER];
    int new_field = -1;
    for (int i = 0; i < MAX_PLACES; ++i) {
        if (places[i].name[0] == '\0')
            continue;
        if (i == current_place)
            new_current = count;
        if (i == field)
            new_field = count;
        if (i != count)
            places[count] = places[i];
        ++count;
    }
    // Moved places leave their old copies behind, which would count as named places in the next
    // pass if they stayed.
    for (int i = count; i < MAX_PLACES; ++i)
        clear_place(&places[i]);
    last_place = count - 1;
    current_place = new_current;
    // Reached when the current slot had no name and so kept its old index: with three places left,
    // 7 becomes 2. An empty table gives -1 here, which the next test raises to 0.
    if (current_place >= count)
        current_place = count - 1;
    if (current_place < 0)
        current_place = 0;
    // A field that named a place that is gone (saved without a name)
    // follows the current place.
    set_ints[SI_PLACE_NUMBER] = new_field >= 0 ? new_field : current_place;
    set_int_max[SI_PLACE_NUMBER] = count;
}

int write_place_txt()
{
    renumber_places();
    char path[DATA_PATH_SIZE];
    const bool named = make_data_path(path, place_txt_name) == 0;
    // Starts with a null file, so the test after the loops can tell whether the replacement was
    // opened when the path could not be made.
    REPLACEMENT out{};
    bool ok = named && open_replacement(&out, path) == 0;
    for (const char *line : PLACE_TXT_COMMENTS)
        ok = ok && std::fputs(line, out.file) >= 0;
    for (int i = 0; ok && i <= last_place; ++i) {
        char line[PLACE_LINE_SIZE];
        int n = format_place_line(line, sizeof line, &places[i]);
        ok = std::fwrite(line, 1, (size_t)n, out.file) == (size_t)n;
    }
    // finish_replacement comes before the test of ok so that an opened replacement is also
    // finished after a failed write; with !ok first, the short circuit would skip it.
    if ((out.file && finish_replacement(&out, ok) != 0) || !ok) {
        char text[DATA_PATH_SIZE + 32];
        std::snprintf(text, sizeof text, "Unable to write %s file.", named ? path : place_txt_name);
        show_file_error(text);
        return 1;
    }
    return 0;
}

int save_place_dat()
{
    // Must come first: the header words and the record loop use the packed indices. The second
    // call, inside write_place_txt, then finds nothing to move.
    renumber_places();
    // Room for a full table, 8 + 1000 * 92 = 92008 bytes, kept static rather than on the stack.
    // Only size bytes are written: three places take 284.
    static unsigned char bytes[PLACE_DAT_HEADER_SIZE + MAX_PLACES * PLACE_RECORD_SIZE];
    put_le_i16(bytes + 0, (int16_t)place_table_last);
    put_le_i16(bytes + 2, (int16_t)last_place);
    put_le_i16(bytes + 4, (int16_t)current_place);
    put_le_i16(bytes + 6, place_dat_spare);
    size_t size = PLACE_DAT_HEADER_SIZE;
    for (int i = 0; i <= last_place; ++i) {
        encode_place_record(&places[i], bytes + size);
        size += PLACE_RECORD_SIZE;
    }
    char path[DATA_PATH_SIZE];
    make_data_path(path, place_dat_name);
    if (replace_file(path, bytes, size) != 0) {
        show_file_error("Unable to write place.dat file");
        return 1;
    }
    return write_place_txt();
}

int save_place(int i)
{
    store_place_fields(i);
    save_place_dat();
    // Uses the field, not i, because packing may have moved the place: stored in slot 7 with only
    // slot 3 free before it, it is now in slot 6.
    activate_place(set_ints[SI_PLACE_NUMBER]);
    return 0;
}

int add_place()
{
    // A full table gives 999 again, so the caller gets the existing last slot. The new slot is not
    // cleared here; loading and packing clear those behind last_place.
    if (last_place < MAX_PLACES - 1)
        ++last_place;
    return last_place;
}

void encode_place_record(const PLACE *p, unsigned char out[PLACE_RECORD_SIZE])
{
    // Fields are placed one by one at fixed offsets because the struct in memory may hold padding:
    // the code ends at byte 68 and the first double follows directly.
    std::memcpy(out + 0, p->name, PLACE_NAME_SIZE);
    std::memcpy(out + 24, p->locality, PLACE_LOCALITY_SIZE);
    std::memcpy(out + 48, p->country, PLACE_COUNTRY_SIZE);
    put_le_i32(out + 64, p->code);
    put_le_f64(out + 68, p->west_longitude);
    put_le_f64(out + 76, p->latitude);
    put_le_f64(out + 84, p->time_zone);
}

void decode_place_record(const unsigned char in[PLACE_RECORD_SIZE], PLACE *p)
{
    std::memcpy(p->name, in + 0, PLACE_NAME_SIZE);
    std::memcpy(p->locality, in + 24, PLACE_LOCALITY_SIZE);
    std::memcpy(p->country, in + 48, PLACE_COUNTRY_SIZE);
    // The file may fill a text field to its last byte, so each end is forced before the texts are
    // used as strings.
    p->name[PLACE_NAME_SIZE - 1] = '\0';
    p->locality[PLACE_LOCALITY_SIZE - 1] = '\0';
    p->country[PLACE_COUNTRY_SIZE - 1] = '\0';
    p->code = get_le_i32(in + 64);
    p->west_longitude = get_le_f64(in + 68);
    p->latitude = get_le_f64(in + 76);
    p->time_zone = get_le_f64(in + 84);
    // A number that is not finite (a damaged file) is no position.
    for (double *v : {&p->west_longitude, &p->latitude, &p->time_zone})
        if (!std::isfinite(*v))
            *v = 0.0;
}

int load_place_dat()
{
    char path[DATA_PATH_SIZE];
    make_data_path(path, place_dat_name);
    FILE *f = open_regular_file(path, "rb");
    if (!f) {
        show_file_error("Unable to find PLACE.DAT");
        current_place = last_place = 0;
        return 1;
    }
    unsigned char header[PLACE_DAT_HEADER_SIZE] = {0};
    size_t got = std::fread(header, 1, sizeof header, f);
    place_table_last = get_le_i16(header + 0);
    last_place = get_le_i16(header + 2);
    current_place = get_le_i16(header + 4);
    place_dat_spare = get_le_i16(header + 6);
    // The records the header announces, as far as the file and the table go.
    int count = 0;
    // Until the records are counted, last_place is only the header's claim. An incomplete header
    // announces no records, and a negative claim runs the loop zero times.
    const int announced = got == sizeof header ? last_place + 1 : 0;
    for (int i = 0; i < announced && count < MAX_PLACES; ++i) {
        unsigned char record[PLACE_RECORD_SIZE];
        if (std::fread(record, 1, sizeof record, f) != sizeof record)
            break;
        decode_place_record(record, &places[count]);
        // An unnamed record does not advance count, so the next record overwrites it, or the
        // clearing loop below removes it.
        if (places[count].name[0] != '\0')
            ++count;
    }
    std::fclose(f);
    for (int i = count; i < MAX_PLACES; ++i)
        clear_place(&places[i]);
    places_read = true;
    last_place = count - 1;
    current_place = clamp_place_index(current_place);
    activate_place(current_place);
    set_int_max[SI_PLACE_NUMBER] = last_place + 1;
    return 0;
}

// Changes only the fields and current_place; the active place stays as it was until activate_place
// is called.
int select_place(int i)
{
    if (!in_table(i))
        return 0;
    const PLACE &p = places[i];
    copy_field(set_strings[SS_PLACE_NAME], p.name);
    copy_field(set_strings[SS_PLACE_LOCALITY], p.locality);
    copy_field(set_strings[SS_PLACE_COUNTRY], p.country);
    set_doubles[SD_PLACE_WEST_LONGITUDE] = p.west_longitude;
    set_doubles[SD_PLACE_LATITUDE] = p.latitude;
    set_doubles[SD_PLACE_TIME_ZONE] = p.time_zone;
    set_ints[SI_PLACE_CODE] = p.code;
    set_ints[SI_PLACE_NUMBER] = i;
    current_place = i;
    return 0;
}

// Storing an empty name frees the slot, and the next renumber_places drops it. last_place is not
// changed here.
int store_place_fields(int i)
{
    if (!in_table(i))
        return 0;
    PLACE &p = places[i];
    copy_field(p.name, set_strings[SS_PLACE_NAME]);
    copy_field(p.locality, set_strings[SS_PLACE_LOCALITY]);
    copy_field(p.country, set_strings[SS_PLACE_COUNTRY]);
    p.west_longitude = set_doubles[SD_PLACE_WEST_LONGITUDE];
    p.latitude = set_doubles[SD_PLACE_LATITUDE];
    p.time_zone = set_doubles[SD_PLACE_TIME_ZONE];
    p.code = set_ints[SI_PLACE_CODE];
    current_place = i;
    return 0;
}

// The active place is a copy, so later edits or packing of the table do not reach it until this is
// called again.
int activate_place(int i)
{
    if (!in_table(i))
        return 0;
    const PLACE &p = places[i];
    copy_field(active_place_name, p.name);
    copy_field(active_place_locality, p.locality);
    copy_field(active_place_country, p.country);
    active_place_code = p.code;
    active_place_west_longitude = p.west_longitude;
    active_place_latitude = p.latitude;
    active_place_time_zone = p.time_zone;
    draw_place_status(place_status_text);
    return 0;
}

int store_active_place(int i)
{
    if (!in_table(i))
        return 0;
    PLACE &p = places[i];
    copy_field(p.name, active_place_name);
    copy_field(p.locality, active_place_locality);
    copy_field(p.country, active_place_country);
    p.code = active_place_code;
    p.west_longitude = active_place_west_longitude;
    p.latitude = active_place_latitude;
    p.time_zone = active_place_time_zone;
    return 0;
}

// With last_place 4, index 9 gives 4 once a file has been read, but stays 9 before that. With
// last_place -1, index 0 gives 0, a cleared slot, so callers can always index the table with the
// result.
int clamp_place_index(int i)
{
    if (!in_table(i))
        return 0;
    if (places_read && i > last_place)
        return last_place > 0 ? last_place : 0;
    return i;
}

void reset_places()
{
    for (PLACE &p : places)
        clear_place(&p);
    last_place = 0;
    current_place = 0;
    place_table_last = MAX_PLACES - 1;
    place_dat_spare = 0;
    // Makes clamp_place_index stop checking against last_place until a place file is read again.
    places_read = false;
}
