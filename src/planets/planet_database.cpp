/*
 * Fills the planet store from a database file and writes records back in the same layout. Each
 * loader ends in load_planet_database, which checks the head of the file, empties the store,
 * places the major planets and then appends the records that pass the magnitude limit. That load
 * also sets planet_block and planet_block_count, from which the next and previous block calls work
 * out their start record. Saving goes through a replacement file, so the target changes only at
 * the finishing step.
 */
#include "planets/planet_database.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "planets/appulses.h"
#include "planets/major_planet_records.h"
#include "planets/planet_store.h"
#include "planets/user_file.h"
#include "platform/byte_order.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"

namespace {

// Leaves the file at its start, ready for the header read; -1 when a seek or the size query fails.
long file_size(FILE *f)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    long size = std::ftell(f);
    if (std::fseek(f, 0, SEEK_SET) != 0)
        return -1;
    return size;
}

}  // namespace

int load_planet_database(int start, const char *file)
{
    char path[DATA_PATH_SIZE];
    if (make_data_path(path, file ? file : "") != 0)
        return set_error_message(ERROR_READING, file ? file : "");
    FILE *f = open_regular_file(path, "rb", PLANET_DATABASE_MAX_SIZE);
    if (!f)
        return set_error_message(ERROR_READING, path);

    // The header and the eight major planets must be there before the
    // store is touched: a file that cannot give them is not loaded at all.
    enum { HEAD_SIZE = 4 + MAJOR_PLANET_COUNT * PLANET_RECORD_SIZE };
    unsigned char head[HEAD_SIZE];
    long size = file_size(f);
    // The size test also catches the -1 of file_size, along with any file under 4 + 8 * 84 = 676
    // bytes.
    if (size < HEAD_SIZE || std::fread(head, 1, HEAD_SIZE, f) != HEAD_SIZE) {
        std::fclose(f);
        return set_error_message(ERROR_READING, path);
    }
    // The count is believed only as far as the file's length bears it out.
    long on_file = (size - 4) / PLANET_RECORD_SIZE;
    long count = get_le_i32(head);
    if (count < 0)
        count = 0;
    // A header claiming 1000 records in a file of 8404 bytes is cut to (8404 - 4) / 84 = 100.
    if (count > on_file)
        count = on_file;

    // The error returns all lie above this point; from here on a failed seek or short read just
    // ends the list early, and the load still returns 0.
    clear_planet_store();
    clear_appulses();
    const double limit = set_doubles[SD_MAG_LIMIT];

    planet_file_count = (int)count;
    // Start 6500 with blocks of 3000 lies in block 2.
    planet_block = start > 0 ? start / PLANET_BLOCK_SIZE : 0;
    planet_block_count = (int)(count / PLANET_BLOCK_SIZE);
    planet_first_index = start;

    for (int i = 0; i < MAJOR_PLANET_COUNT; ++i) {
        decode_planet_record(head + 4 + i * PLANET_RECORD_SIZE, &planets[i]);
        planets[i].name[PLANET_NAME_SIZE - 1] = '\0';
    }
    // Must follow the decoding, since it overwrites slots 0 to 3 with elements for chart_jd; slots
    // 4 to 7 keep what the file gave.
    update_major_planet_records(chart_jd);
    planet_count = MAJOR_PLANET_COUNT;

    // A start inside the major planets moves to record 8, so that none of them is taken twice.
    if (start <= 7)
        planet_first_index = MAJOR_PLANET_COUNT;
    long next = MAJOR_PLANET_COUNT;   // the file stands right after the major planets
    if (planet_first_index > 0 && planet_first_index < count) {
        next = planet_first_index;
        if (std::fseek(f, 4 + (long)planet_first_index * PLANET_RECORD_SIZE, SEEK_SET) != 0)
            next = count;   // cannot get there: read nothing more
    } else {
        // A start past the end, say 9000 in a file of 5000 records, comes here: next is still 8,
        // so reading goes on right after the major planets and the start is shown as 0.
        planet_first_index = 0;
        planet_block = 0;
    }
    set_ints[SI_START_RECORD] = planet_first_index;

    unsigned char record[PLANET_RECORD_SIZE];
    // planet_count already includes the 8 major planets, so a block adds at most 2992 records,
    // while next also counts the records passed over.
    for (; planet_count < PLANET_BLOCK_SIZE && next < count; ++next) {
        if (std::fread(record, 1, PLANET_RECORD_SIZE, f) != PLANET_RECORD_SIZE)
            break;
        PLANET &p = planets[planet_count];
        decode_planet_record(record, &p);
        // Smaller is brighter, so a record exactly at the limit is refused; planet_count stays,
        // and the next record read overwrites this slot.
        if (p.h_mag >= limit)   // a magnitude that is not a number is taken
            continue;
        if (p.number <= 0)
            p.number = 0;
        trim_planet_name(&p);
        ++planet_count;
    }
    // A record read but not taken may sit in the first free slot.
    if (planet_count < MAX_PLANET_SLOTS)
        planets[planet_count].number = -1;
    std::fclose(f);

    std::snprintf(line_buffer, LINE_BUFFER_SIZE, "Found %d planets brighter than %4.1f",
                  planet_count, limit);
    init_setting_limits();
    set_int_max[SI_PLANET_SLOT] = planet_count - 1;
    set_int_max[SI_START_RECORD] = (int32_t)count;
    set_status_message(STATUS_DONE, line_buffer);
    return 0;
}

int load_default_planet_database()
{
    // Stays in the settings after the load, so later block loads use 14.0 until it is changed.
    set_doubles[SD_MAG_LIMIT] = 14.0;
    planet_first_index = 0;
    for (int k = 0; k < MAX_SELECTED_PLANETS; ++k)
        selected_planets[k] = -1;
    // Needed besides the clearing inside the load, which a file refused early never reaches.
    clear_appulses();
    return load_planet_database(0, "kvldat.bin");
}

int load_planet_block(int start)
{
    return load_planet_database(start, set_strings[SS_DATABASE_FILE]);
}

int load_numbered_planet_file(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "kvl%03d.bin", n);
    return load_planet_database(0, name);
}

int load_next_planet_block()
{
    int b = planet_block + 1;
    if (b < planet_block_count)
        return load_planet_block(PLANET_BLOCK_SIZE * b);
    return -1;
}

int load_previous_planet_block()
{
    int b = planet_block - 1;
    if (b >= 0)
        return load_planet_block(PLANET_BLOCK_SIZE * b);
    return -1;
}

int write_planet_database(const char *path, const PLANET *records, int count)
{
    if (!path || count < 0)
        return ERROR_WRITING;
    REPLACEMENT out;
    if (open_replacement(&out, path) != 0)
        return ERROR_WRITING;
    FILE *f = out.file;
    unsigned char buf[PLANET_RECORD_SIZE];
    uint32_t n = (uint32_t)count;
    unsigned char head[4];
    put_le_u32(head, n);
    bool ok = std::fwrite(head, 1, 4, f) == 4;
    for (int i = 0; ok && i < count; ++i) {
        encode_planet_record(&records[i], buf);
        ok = std::fwrite(buf, 1, PLANET_RECORD_SIZE, f) == PLANET_RECORD_SIZE;
    }
    // Called whether or not the writes succeeded, so an opened replacement is always finished; ok
    // tells it which case holds.
    return finish_replacement(&out, ok) == 0 ? 0 : ERROR_WRITING;
}

int save_planet_file(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "kvl%03d.bin", n);
    char path[DATA_PATH_SIZE];
    if (make_data_path(path, name) != 0)
        return set_error_message(ERROR_WRITING, name);
    // Clamped to the table, so the writer cannot read beyond the planets array.
    int count = planet_count < 0 ? 0 : (planet_count > MAX_PLANET_SLOTS ? MAX_PLANET_SLOTS : planet_count);
    if (write_planet_database(path, planets, count) != 0)
        return set_error_message(ERROR_WRITING, path);
    set_status_message(STATUS_SAVED, path);
    return 0;
}
