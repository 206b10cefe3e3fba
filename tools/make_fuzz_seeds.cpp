// Writes the seed corpora of the fuzz harnesses: for each harness a
// directory of small real files, cut from the shipped data or written by
// the program's own writers.
//
//   make_fuzz_seeds DATA_DIR OUT_DIR
//
// OUT_DIR/<harness>/ is made for every harness in fuzz/ (by its name
// without "fuzz_").
#include <allegro.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chart/star_catalogue.h"
#include "convert/catalogue_writer.h"
#include "planets/planet_database.h"
#include "planets/planet_record.h"
#include "platform/devices.h"
#include "platform/paths.h"
#include "platform/regular_file.h"
#include "screen/skin/default_skin.h"
#include "shell/places.h"

namespace {

// Set once by main before any seed is made; seed_path reads it, so no writer may run earlier.
std::string out_dir;
// Sticky: a failed seed sets it and nothing clears it, so the remaining seeds are still attempted
// and main reports the failure in its exit status.
bool failed = false;

// Has a side effect besides building the path: it makes the harness directory, which writers that
// open the path themselves (the catalogue writers, save_bitmap) rely on. Only the last level is
// made, so out_dir must exist already.
std::string seed_path(const char *harness, const char *name)
{
    std::string dir = out_dir + "/" + harness;
    // The result is not checked because the directory usually exists from an earlier seed of the
    // same harness; if it could not be made, opening the file in it fails and is reported there.
    mkdir(dir.c_str(), 0755);
    return dir + "/" + name;
}

void write_seed(const char *harness, const char *name, const std::string &bytes)
{
    std::string path = seed_path(harness, name);
    FILE *f = std::fopen(path.c_str(), "wb");
    // The close is part of the test because buffered bytes may reach the disk only then, so a full
    // disk can show up as late as fclose.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        failed = true;
    }
}

// A shipped file as it is (each is small enough to fuzz whole).
void copy_seed(const std::string &data, const char *file, const char *harness)
{
    std::string bytes;
    if (!read_regular_file((data + "/" + file).c_str(), &bytes)) {
        std::fprintf(stderr, "cannot read %s/%s\n", data.c_str(), file);
        failed = true;
        return;
    }
    write_seed(harness, file, bytes);
}

// Appends the value least significant byte first whatever the host's byte order; 48 becomes 30 00
// 00 00 in hex. The shift works on the unsigned value, so a negative one gives its two's
// complement bytes.
void put_i32(std::string *out, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        out->push_back((char)((uint32_t)v >> (8 * i)));
}

// The database cut to its major planets and the first 40 minor planets.
void planet_seeds(const std::string &data)
{
    std::string whole;
    // The size test also protects the unsigned subtraction below, which would wrap to a huge count
    // for a file shorter than its 4-byte header.
    if (!read_regular_file((data + "/kvldat.bin").c_str(), &whole) || whole.size() < 4) {
        failed = true;
        return;
    }
    // 48 is the 8 major planets plus 40 minor ones. The count comes from the file's size, not its
    // header, and the division drops a partial record at the end.
    const size_t records = std::min<size_t>(48, (whole.size() - 4) / PLANET_RECORD_SIZE);
    std::string cut;
    // The header is written anew rather than copied, so that it agrees with the number of records
    // kept.
    put_i32(&cut, (int32_t)records);
    cut += whole.substr(4, records * PLANET_RECORD_SIZE);
    write_seed("planet_database", "kvldat.bin", cut);
}

// The first stars of each level of the shipped catalogue, as a four-level
// file and as a fall-back file, written by the catalogue writer.
void star_seeds(const std::string &data)
{
    // Must come before the load, which takes no path of its own; the setting is global and is put
    // back at the end of the function.
    set_data_directory(data.c_str());
    if (load_star_catalogue(CATALOGUE_TYCHO) <= 0) {
        std::fprintf(stderr, "cannot load the star catalogue of %s\n", data.c_str());
        failed = true;
        return;
    }
    std::vector<STAR> cut;
    int counts[STAR_LEVELS] = {};
    int first = 0;
    for (int level = 0; level < STAR_LEVELS; ++level) {
        // A level with fewer than 25 stars is taken whole.
        counts[level] = std::min(star_level_counts[level], 25);
        cut.insert(cut.end(), stars + first, stars + first + counts[level]);
        // Steps by the level's full count, not the number taken, because the levels lie one after
        // another in stars. With levels of 100 and 10 stars, the cut takes 0 to 24 and then 100 to
        // 109.
        first += star_level_counts[level];
    }
    if (write_star_catalogue(seed_path("star_catalogue", "tycstar.bin").c_str(), cut.data(), counts) < 0)
        failed = true;
    if (write_star_fallback(seed_path("star_fallback", "tycstar7.bin").c_str(), stars, 60) < 0)
        failed = true;
    set_data_directory(nullptr);
}

// A 24 x 12 BMP run-length coded at `bits` (8 or 4), with every kind of
// code: runs, literals, ends of line, a move and the end of picture.
std::string rle_bmp(int bits)
{
    // The width suits the codes below: a literal takes 24 bytes at 8 bits or 12 at 4 bits, both
    // even, so the padding byte that the format demands after an odd literal is never needed.
    const int w = 24, h = 12, colours = bits == 8 ? 256 : 16;
    std::string codes;
    auto add = [&codes](std::initializer_list<int> bytes) {
        for (int b : bytes)
            codes += (char)b;
    };
    for (int row = 0; row < h; ++row) {
        // Row 6 is left undrawn: the move goes to column 4 of row 7, and a run of 20 fills that
        // row to its width of 24. The extra increment keeps the loop in step, so it resumes at row
        // 8.
        if (row == h / 2) {
            add({0, 2, 4, 1});  // a move: four pixels right, one row up
            ++row;
            add({20, bits == 8 ? row : 0x35});
        } else if (row % 2 == 0) {
            add({0, w});  // a literal of the whole row
            for (int i = 0; i < (bits == 8 ? w : w / 2); ++i)
                add({(row * 16 + i * 5) & (bits == 8 ? 255 : 0x77)});
        } else {
            // Four runs of 6 pixels make up the row. At 4 bits the value holds two colours that
            // alternate along the run: 0x13 draws 1, 3, 1, 3, 1, 3.
            for (int run = 0; run < w / 6; ++run)
                add({6, bits == 8 ? run * 9 : 0x12 + run});
        }
        add({0, 0});
    }
    add({0, 1});
    // 54 is the 14-byte file header plus the 40-byte info header, and each palette entry takes 4
    // bytes, so the codes start at 1078 for 8 bits and 118 for 4.
    const uint32_t offset = 54 + 4 * colours, size = offset + (uint32_t)codes.size();
    std::string s = "BM";
    auto u32 = [&s](uint32_t v) { for (int i = 0; i < 4; ++i) s += (char)(v >> (8 * i)); };
    auto u16 = [&s](uint32_t v) { s += (char)v; s += (char)(v >> 8); };
    u32(size); u32(0); u32(offset);
    u32(40); u32(w); u32(h); u16(1); u16((uint32_t)bits);
    // Compression 1 is RLE8 and 2 is RLE4. The zero colour count means a full palette, which is
    // why all 256 or 16 entries follow.
    u32(bits == 8 ? 1 : 2); u32((uint32_t)codes.size()); u32(0); u32(0); u32(0); u32(0);
    for (int i = 0; i < colours; ++i)
        u32((uint32_t)(i * 0x010101 * (bits == 8 ? 1 : 16)));
    return s + codes;
}

// A small picture in each format the skin loader is given.
void image_seeds()
{
    // create_bitmap uses the depth in force, so this must precede it; the pixels are then palette
    // indices.
    set_color_depth(8);
    BITMAP *bmp = create_bitmap(24, 12);
    PALETTE pal;
    // Allegro's palette components run from 0 to 63, hence the division by 4.
    for (int i = 0; i < PAL_SIZE; ++i)
        pal[i].r = pal[i].g = pal[i].b = (unsigned char)(i / 4);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            putpixel(bmp, x, y, (x * 7 + y * 3) & 255);
    const char *names[] = {"skin.bmp", "skin.pcx"};
    // save_bitmap chooses the format from the file name's extension.
    for (const char *name : names)
        if (save_bitmap(seed_path("skin_bitmap", name).c_str(), bmp, pal) != 0)
            failed = true;
    destroy_bitmap(bmp);
    write_seed("skin_bitmap", "rle8.bmp", rle_bmp(8));
    write_seed("skin_bitmap", "rle4.bmp", rle_bmp(4));
}

void skin_seed()
{
    std::string text = "; the built-in skin's rows\n";
    for (const SKIN_ROW &r : default_skin) {
        char line[160];
        std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d          \n",
                      r.index, r.x, r.y, r.w, r.h, r.hit_x, r.hit_y, r.hit_w, r.hit_h, r.src_x,
                      r.src_y, r.src_w, r.src_h, r.nstates);
        text += line;
    }
    write_seed("skin_description", "default.skt", text);
}

// place.dat of the first places of the shipped list.
void place_table_seed(const std::string &data)
{
    std::string text;
    if (!read_regular_file((data + "/place.txt").c_str(), &text)) {
        failed = true;
        return;
    }
    std::vector<PLACE> list;
    size_t at = 0;
    // Stops after six accepted places; skipped lines do not count. A last line without a newline
    // is still read, and then ends the loop.
    while (at < text.size() && list.size() < 6) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (line.size() < PLACE_LINE_MIN_LENGTH || line[0] == ';')
            continue;
        PLACE p;
        clear_place(&p);
        parse_place_line(line.c_str(), &p);
        list.push_back(p);
    }
    std::string bytes;
    // The second word is the index of the last place, not the count: six places give 5, stored as
    // 05 00.
    const int16_t words[4] = {999, (int16_t)(list.size() - 1), 0, 0};
    for (int16_t w : words) {
        bytes.push_back((char)(w & 255));
        bytes.push_back((char)((uint16_t)w >> 8));
    }
    for (const PLACE &p : list) {
        unsigned char record[PLACE_RECORD_SIZE];
        encode_place_record(&p, record);
        bytes.append((const char *)record, sizeof record);
    }
    write_seed("place_table", "place.dat", bytes);
}

// Element texts in the converter's two source forms.
void element_seeds()
{
    // MPCORB is a fixed-column format, so edits must keep the spacing. One row has a plain number,
    // the other a packed provisional designation: K24A01A is 2024 AA1.
    write_seed("mpcorb", "MPCORB.DAT",
               "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e            n           a        Reference #Obs #Opp    Arc    rms  Perts   Computer\n"
               "----------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
               "00001    3.34  0.15 K2555 188.70269   73.27343   80.25221   10.58780  0.0794013  0.21424651   2.7660512  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   4000      (1) Ceres              20241101\n"
               "K24A01A 18.1   0.15 K2555  12.34567  123.45678  234.56789    5.43210  0.1234567  0.23456789   2.6543210  0 MPO812345    25   1    2 days 0.30         MPCLINUX   0000         2024 AA1           20240115\n");
    // The rows follow the order of "fields". The second object has no number and has nulls for G
    // and q, so absent values are covered too.
    write_seed("kstars_elements", "asteroids.dat",
               "{\"signature\":{\"source\":\"x\"},\"fields\":[\"full_name\",\"neo\",\"H\",\"G\","
               "\"epoch_mjd\",\"e\",\"a\",\"q\",\"i\",\"om\",\"w\",\"ma\"],\"data\":["
               "[\"     1 Ceres (A801 AA)\",\"N\",\"3.33\",\"0.12\",\"59800\",\".0786\",\"2.7666\","
               "\"2.549\",\"10.5868\",\"80.2664\",\"73.5316\",\"0.1\"],"
               "[\"       (2022 OH10)\",\"N\",\"10.557\",null,\"59800\",\".24\",\"19.58\",null,"
               "\"22.1\",\"257.5\",\"65.3\",\"348.1\"]],\"count\":2}");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string data = argv[1];
    out_dir = argv[2];
    mkdir(out_dir.c_str(), 0755);
    if (start_headless_library() != 0)
        return 1;
    set_color_depth(16);

    planet_seeds(data);
    copy_seed(data, "userkvl1.txt", "user_file");
    element_seeds();
    star_seeds(data);
    copy_seed(data, "starpix.bin", "star_pixels");
    copy_seed(data, "starbmp.pcx", "star_sheet");
    skin_seed();
    image_seeds();
    copy_seed(data, "korvelin.hlp", "help_file");
    copy_seed(data, "kvl001.CFG", "project");
    copy_seed(data, "place.txt", "place_list");
    place_table_seed(data);
    copy_seed(data, "devu.dat", "fonts");
    // The clock is given in both forms, a plain number and a date with time.
    write_seed("device_script", "walk.txt",
               "# a few of every command\nkey a N 7 '#' Esc Enter F1 alt+p ctrl+a shift+F1 Up PgDn\n"
               "type h e l l o\nclick 10 20\nclick-cell 3 4\nrclick 5 5\nrclick-cell 1 1\n"
               "both 1 2\nmove 300 200\nclock 1000000\nclock 2024-05-06 07:08:09\nidle 3\n");
    return failed ? 1 : 0;
}
