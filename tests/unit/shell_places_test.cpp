// Observatory places: place.txt read and written, place.dat, renumbering,
// selection, activation and the status line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "planets/user_file.h"
#include "platform/byte_order.h"
#include "shell/active_place.h"
#include "shell/places.h"
#include "shell_files_support.h"
#include "state/settings.h"

namespace {

// A data line in the file's columns, as a user might write it: numbers
// from column 65, separated by blanks.
std::string place_line(const char *name, const char *locality, const char *country,
                       const char *numbers)
{
    char buf[300];
    // The widths are minimums: 23, 15 and the blanks put the numbers at index 64, which is column
    // 65 (24 + 24 + 16). A longer text is not cut here but pushes what follows to the right, so a
    // test of overlong columns builds its line by hand.
    std::snprintf(buf, sizeof buf, "%-23s %-23s %-15s %s", name, locality, country, numbers);
    return buf;
}

// A place as its record bytes: every field, no padding.
std::string record_of(const PLACE &p)
{
    unsigned char r[PLACE_RECORD_SIZE];
    encode_place_record(&p, r);
    // The length is given because the record holds NUL bytes, at which a plain C string would end.
    return std::string((const char *)r, sizeof r);
}

// Joins the records in table order, so one comparison of two results covers each field of each
// place and their order.
std::string records_of(const PLACE *p, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += record_of(p[i]);
    return out;
}

// Gives each test a scratch data directory and an empty place table. The table and the active
// place are globals that outlive a test, so both are reset once the base fixture is set up.
struct PlacesTest : ShellFilesTest {
    void SetUp() override
    {
        ShellFilesTest::SetUp();
        reset_places();
        reset_active_place();
    }
    // The text goes to the file as it is, so a test decides itself about CR, LF and a missing last
    // newline.
    void write_places(const std::string &text) { write_test_file(path("place.txt"), text); }
    // Three named places read from place.txt.
    void read_three()
    {
        // Fills indices 0 to 2 with Alpha, Beta and Gamma, and writes place.txt anew each time.
        // The fifth number, the elevation, has no field in a place, so 100, 200 and 300 are gone
        // after the read. A failed ASSERT ends this helper only, not the test that called it.
        write_places(place_line("Alpha", "Town A", "Land A", "101 10.0 50.0 1.0 100") + "\n" +
                     place_line("Beta", "Town B", "Land B", "102 -20.0 -30.0 -3.0 200") + "\n" +
                     place_line("Gamma", "Town C", "Land C", "103 30.5 40.25 2.0 300") + "\n");
        ASSERT_EQ(read_place_txt(), 3);
    }
};

}  // namespace

// Eight lines go in and six places come out: the comment and the 64-character line do not count.
// The places keep the order of their lines.
TEST_F(PlacesTest, ReadsDataLinesByTheirRules)
{
    std::string line64 = place_line("Short", "x", "y", "");
    // The padding already gives 64 characters; the resize pins the length, since the limit is
    // tested exactly. 64 characters are no data line, and one more, the 7 in column 65, makes one.
    line64.resize(64, ' ');
    std::string line65 = line64 + "7";
    // 64 + 9 + 300 + 4 gives 377 characters. What lies past the reader's 255 has to be thrown away
    // up to the newline: those 122 characters would be long enough to count as a seventh place.
    std::string long_line = place_line("Long Line", "Far", "Away", "5 1 2 3 4") +
                            std::string(300, ' ') + "tail";
    write_places("; a comment line that is long enough to be a data line if it were not one\n" +
                 line64 + "\n" +                                                     // ignored
                 line65 + "\n" +                                                     // code only
                 place_line("Two  Words   ", "Town  Hall", "Some Land", "568 155.4722 19.8261 -10.0 4200") +
                 "\r\n" +                                                            // CR dropped
                 place_line("Bad Number", "L", "C", "12 nan 5.0 1.0") + "\n" +      // nan not read
                 place_line("Huge Code", "L", "C", "99999999999 1.0") + "\n" +      // code does not fit
                 long_line + "\n" +                                                  // cut at 255
                 place_line("No Newline", "L", "C", "9 1.5 2.5 3.5"));              // last line, no LF
    ASSERT_EQ(read_place_txt(), 6);
    // last_place is an index, so it is one less than the count; the limit of the number field is
    // the count itself, which lets the field reach the slot after the last place.
    EXPECT_EQ(last_place, 5);
    EXPECT_EQ(set_int_max[SI_PLACE_NUMBER], 6);

    EXPECT_STREQ(places[0].name, "Short");
    EXPECT_EQ(places[0].code, 7);
    EXPECT_EQ(places[0].west_longitude, 0.0);

    EXPECT_STREQ(places[1].name, "Two  Words");  // trailing blanks go, inner blanks stay
    EXPECT_STREQ(places[1].locality, "Town  Hall");
    EXPECT_STREQ(places[1].country, "Some Land");
    EXPECT_EQ(places[1].code, 568);
    EXPECT_DOUBLE_EQ(places[1].west_longitude, 155.4722);
    EXPECT_DOUBLE_EQ(places[1].latitude, 19.8261);
    EXPECT_DOUBLE_EQ(places[1].time_zone, -10.0);

    EXPECT_EQ(places[2].code, 12);  // the numbers after a "nan" stay 0
    EXPECT_EQ(places[2].west_longitude, 0.0);
    EXPECT_EQ(places[2].latitude, 0.0);
    // A code that does not fit ends the reading of the numbers as "nan" does: the 1.0 after it is
    // not taken as the longitude.
    EXPECT_EQ(places[3].code, 0);
    EXPECT_EQ(places[3].west_longitude, 0.0);
    EXPECT_STREQ(places[4].name, "Long Line");
    // The numbers 5 1 2 3 4 are code, west longitude, latitude, zone and elevation, so the zone is
    // the 3.
    EXPECT_DOUBLE_EQ(places[4].time_zone, 3.0);
    EXPECT_STREQ(places[5].name, "No Newline");
    EXPECT_DOUBLE_EQ(places[5].time_zone, 3.5);
    EXPECT_STREQ(places[6].name, "");  // the slot after the last is cleared
    // A cleared slot is not all blank: these two texts are what a new place starts with, and only
    // the empty name marks the slot as free.
    EXPECT_STREQ(places[6].locality, "C");
    EXPECT_STREQ(places[6].country, "c");
}

// The place list has a line buffer of its own: reading it leaves the
// user file's line (also its readers' result text) as it was.
TEST_F(PlacesTest, ReadingThePlaceListKeepsTheUserFileLine)
{
    std::snprintf(line_buffer, sizeof line_buffer, "the user file's line");
    read_three();
    EXPECT_STREQ(line_buffer, "the user file's line");
}

TEST_F(PlacesTest, ColumnsAreCutToTheirWidths)
{
    // Texts that run over their columns: the name's 24th character is the
    // separator column, never part of the name.
    std::string line = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(22, 'l') + "CountryNameIsLongX" +
                       std::string(20, ' ');
    // Cuts the text at index 64 and puts the numbers there. The name then takes A to W and drops X
    // at index 23, the locality takes "YZ" and 21 of the 22 l's, and the country takes 15 letters
    // from index 48.
    line.replace(64, std::string::npos, "42 1 2 3");
    write_places(line + "\n");
    ASSERT_EQ(read_place_txt(), 1);
    EXPECT_STREQ(places[0].name, "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(std::strlen(places[0].locality), 23u);
    EXPECT_STREQ(places[0].country, "CountryNameIsLo");
    EXPECT_EQ(places[0].code, 42);
}

TEST_F(PlacesTest, AtMostAThousandPlaces)
{
    std::string text;
    // Five lines more than the table holds: they have to be dropped without an error, and P999
    // stays the last place.
    for (int i = 0; i < MAX_PLACES + 5; ++i)
        text += place_line(("P" + std::to_string(i)).c_str(), "L", "C", "1 2 3 4") + "\n";
    write_places(text);
    EXPECT_EQ(read_place_txt(), MAX_PLACES);
    EXPECT_EQ(last_place, MAX_PLACES - 1);
    EXPECT_STREQ(places[MAX_PLACES - 1].name, "P999");
    EXPECT_EQ(set_int_max[SI_PLACE_NUMBER], MAX_PLACES);
}

TEST_F(PlacesTest, CurrentPlaceBroughtIntoTheTableAndActivated)
{
    // Three places are read, so index 5 lies in the table but past the last place and becomes 2.
    // An index outside the whole table, -4 or 5000, goes to 0 and not to the nearest end.
    struct { int before, after; } cases[] = {{1, 1}, {5, 2}, {-4, 0}, {5000, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.before);
        reset_places();
        // Set after the reset and before the read, because it is the read that brings the index
        // into range and activates the place.
        current_place = c.before;
        read_three();
        EXPECT_EQ(current_place, c.after);
        EXPECT_STREQ(active_place_name, places[c.after].name);
        EXPECT_EQ(active_place_code, places[c.after].code);
        EXPECT_EQ(active_place_west_longitude, places[c.after].west_longitude);
        EXPECT_EQ(active_place_time_zone, places[c.after].time_zone);
    }
}

// The active place is a copy, not a pointer into the table, so it outlasts the table being
// emptied.
TEST_F(PlacesTest, MissingFileShowsItsErrorAndLeavesNoPlaces)
{
    read_three();  // an active place from before stays active
    ASSERT_EQ(std::remove(path("place.txt").c_str()), 0);
    current_place = 2;
    // Taking the list of message boxes also empties it; this call drops older ones, so the next
    // shows just those of init_places().
    boxes();
    init_places();
    EXPECT_EQ(boxes(), std::vector<std::string>{"! Unable to find place.txt"});
    EXPECT_EQ(last_place, -1);
    EXPECT_EQ(current_place, 0);
    EXPECT_EQ(set_int_max[SI_PLACE_NUMBER], 0);
    EXPECT_STREQ(places[0].name, "");
    EXPECT_STREQ(active_place_name, "Alpha");
    // A directory in place of the file is refused as a missing file is.
    ASSERT_EQ(mkdir(path("place.txt").c_str(), 0755), 0);
    // The return value is the number of places, so 0 stands for a failure here as well as for an
    // empty list; the message box tells them apart.
    EXPECT_EQ(read_place_txt(), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"! Unable to find place.txt"});
}

TEST_F(PlacesTest, WrittenFileIsByteForByteAndReadsBack)
{
    read_three();
    ASSERT_EQ(write_place_txt(), 0);
    const std::string text = read_test_file(path("place.txt"));
    // The header lines are compared to the letter, spelling included, so a change to the writer's
    // text has to be made here too. The elevation comes out as 50 in each line, whatever the file
    // held before, because the table does not keep it.
    const std::string expected =
        "; Lines begining with ; are comments (ignored).\n"
        "; Observatory data MUST be in the order shown:\n"
        "; Observatory (23 char) Must start at column 1.\n"
        "; Locality    (23 char) Must start at column 25.\n"
        "; Country     (15 char) Must start at column 49.\n"
        "; MPC Observatory Code (0 default) Start at column 65.\n"
        "; West Longitude (East negative)\n"
        "; Lattitude (South negative)\n"
        "; Time zone (Hours AHEAD of GMT)\n"
        "; Elevation above Sea level ( Meters)\n"
        "; Observatory.......... Locality............... Country........ Code West-long.  lattitude Tzone Elev\n"
        "Alpha                   Town A                  Land A          101   +10.00000  +50.00000  +1.0 50   ; comments\n"
        "Beta                    Town B                  Land B          102   -20.00000  -30.00000  -3.0 50   ; comments\n"
        "Gamma                   Town C                  Land C          103   +30.50000  +40.25000  +2.0 50   ; comments\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.find('\r'), std::string::npos);

    // Comparing record bytes asks for equal doubles, not close ones. It holds because the
    // coordinates here fit in the five decimals that are written.
    const std::string before = records_of(places, 3);
    reset_places();
    ASSERT_EQ(read_place_txt(), 3);
    EXPECT_EQ(records_of(places, 3), before);
}

// Zones with a fraction come back whole: tenths as "%+5.1f" (India's
// +5.5), a quarter hour that tenths do not hold (Nepal's +5.75,
// the Chatham Islands' +12.75) with two decimals.
TEST_F(PlacesTest, ZonesWithTheirFractionReadBackWhole)
{
    read_three();
    const struct {
        double zone;
        // The blanks around the zone and the 50 after it are part of the search, so a zone written
        // with more or fewer decimals, such as +5.50 for 5.5, is not taken for a match.
        const char *text;
    } zones[] = {{5.5, " +5.5 50 "}, {5.75, " +5.75 50 "}, {-9.5, " -9.5 50 "},
                 {12.75, " +12.75 50 "}};
    for (int i = 0; i < 3; ++i)
        places[i].time_zone = zones[i].zone;
    ASSERT_EQ(write_place_txt(), 0);
    std::string text = read_test_file(path("place.txt"));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(text.find(zones[i].text), std::string::npos) << zones[i].zone;
    // There are three places for four zones, so the last zone replaces the first in a second
    // write. After it the table holds 12.75, 5.75 and -9.5, which is what is read back below.
    places[0].time_zone = zones[3].zone;
    ASSERT_EQ(write_place_txt(), 0);
    EXPECT_NE(read_test_file(path("place.txt")).find(zones[3].text), std::string::npos);
    reset_places();
    ASSERT_EQ(read_place_txt(), 3);
    EXPECT_EQ(places[0].time_zone, 12.75);
    EXPECT_EQ(places[1].time_zone, 5.75);
    EXPECT_EQ(places[2].time_zone, -9.5);
}

// Pins the binary layout by offsets instead of the program's own record reader, so a matching
// mistake in writing and reading cannot hide.
TEST_F(PlacesTest, PlaceDatHeaderAndRecords)
{
    read_three();
    current_place = 1;
    ASSERT_EQ(save_place_dat(), 0);
    const std::string dat = read_test_file(path("place.dat"));
    // A record is 24 + 24 + 16 bytes of text, a 4-byte code and three 8-byte doubles: 92 bytes
    // without padding, after a header of four 16-bit numbers.
    ASSERT_EQ(dat.size(), 8u + 3u * 92u);
    const unsigned char *b = (const unsigned char *)dat.data();
    EXPECT_EQ(get_le_i16(b + 0), 999);
    // The header holds the index of the last place, 2, and not the count of 3; the current place
    // follows it.
    EXPECT_EQ(get_le_i16(b + 2), 2);
    EXPECT_EQ(get_le_i16(b + 4), 1);
    EXPECT_EQ(get_le_i16(b + 6), 0);
    const unsigned char *r = b + 8 + 2 * 92;  // Gamma
    EXPECT_STREQ((const char *)r, "Gamma");
    EXPECT_STREQ((const char *)r + 24, "Town C");
    EXPECT_STREQ((const char *)r + 48, "Land C");
    // The code starts at 64, right behind the texts, so the doubles at 68, 76 and 84 are not
    // aligned to 8 bytes and have to be read bytewise.
    EXPECT_EQ(get_le_i32(r + 64), 103);
    EXPECT_EQ(get_le_f64(r + 68), 30.5);
    EXPECT_EQ(get_le_f64(r + 76), 40.25);
    EXPECT_EQ(get_le_f64(r + 84), 2.0);
    // place.txt is written with it.
    EXPECT_NE(read_test_file(path("place.txt")).find("Gamma"), std::string::npos);
}

TEST_F(PlacesTest, RenumberingPacksTheTableAndTheFilesAgree)
{
    read_three();
    // Beta is saved without a name; a new place 3 is added after Gamma.
    select_place(1);
    // An empty name is how a place is removed: the record keeps its other fields until the table
    // is packed. The order is select, edit, store, since selecting overwrites the fields with the
    // place's own.
    set_strings[SS_PLACE_NAME][0] = '\0';
    store_place_fields(1);
    select_place(3);
    std::strcpy(set_strings[SS_PLACE_NAME], "Delta");
    store_place_fields(3);
    set_ints[SI_PLACE_NUMBER] = 3;
    // Saving packs the table before it writes: Alpha, (no name), Gamma, Delta becomes Alpha,
    // Gamma, Delta. Written the other way round, the files would hold the gap and the old indices.
    ASSERT_EQ(save_place_dat(), 0);

    EXPECT_EQ(last_place, 2);
    EXPECT_EQ(current_place, 2);               // Delta, packed from 3 to 2
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], 2);   // the field follows it
    EXPECT_EQ(set_int_max[SI_PLACE_NUMBER], 3);
    EXPECT_STREQ(places[0].name, "Alpha");
    EXPECT_STREQ(places[1].name, "Gamma");
    EXPECT_STREQ(places[2].name, "Delta");
    // The slot that Delta left has to be cleared, or Delta would stand in the table twice.
    EXPECT_STREQ(places[3].name, "");

    const std::string dat = read_test_file(path("place.dat"));
    ASSERT_EQ(dat.size(), 8u + 3u * 92u);
    const std::string memory = records_of(places, 3);
    EXPECT_EQ(dat.substr(8), memory);
    EXPECT_EQ(get_le_i16((const unsigned char *)dat.data() + 4), 2);
    reset_places();
    ASSERT_EQ(read_place_txt(), 3);
    EXPECT_EQ(records_of(places, 3), memory);

    // The place whose name was removed was the field's: the field then
    // names the current place.
    select_place(0);
    set_strings[SS_PLACE_NAME][0] = '\0';
    store_place_fields(0);
    // Sets the current place apart from the field, which still names the removed place 0. Delta
    // moves from 2 to 1, and the field has no place of its own to follow.
    current_place = 2;
    renumber_places();
    EXPECT_EQ(current_place, 1);
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], 1);
}

// Follows the copies between three holders of a place: the edit fields, the table and the active
// place. Selecting copies table to fields, storing copies fields to table, and activating copies
// table to active place.
TEST_F(PlacesTest, SelectStoreAndActivateCopyTheFields)
{
    read_three();
    select_place(2);
    EXPECT_STREQ(set_strings[SS_PLACE_NAME], "Gamma");
    EXPECT_STREQ(set_strings[SS_PLACE_LOCALITY], "Town C");
    EXPECT_STREQ(set_strings[SS_PLACE_COUNTRY], "Land C");
    EXPECT_EQ(set_doubles[SD_PLACE_WEST_LONGITUDE], 30.5);
    EXPECT_EQ(set_doubles[SD_PLACE_LATITUDE], 40.25);
    EXPECT_EQ(set_doubles[SD_PLACE_TIME_ZONE], 2.0);
    EXPECT_EQ(set_ints[SI_PLACE_CODE], 103);
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], 2);
    EXPECT_EQ(current_place, 2);

    // Fields longer than the record's texts are cut; the field number is
    // left alone.
    std::strcpy(set_strings[SS_PLACE_NAME], "A Name Of Twenty-Eight Chars");
    // Exactly 15 characters, the most a country holds, so it must come through uncut.
    std::strcpy(set_strings[SS_PLACE_COUNTRY], "Fifteen Letters");
    set_doubles[SD_PLACE_TIME_ZONE] = 5.5;
    store_place_fields(1);
    // 23 of the 28 characters stay, the last of them a blank: storing a field cuts the text but
    // does not trim it, unlike reading place.txt.
    EXPECT_STREQ(places[1].name, "A Name Of Twenty-Eight ");
    EXPECT_STREQ(places[1].country, "Fifteen Letters");
    EXPECT_EQ(places[1].time_zone, 5.5);
    EXPECT_EQ(current_place, 1);
    // Storing makes place 1 current but leaves the number field at 2, so the two may differ until
    // something brings them together.
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], 2);

    activate_place(1);
    EXPECT_STREQ(active_place_name, "A Name Of Twenty-Eight ");
    EXPECT_EQ(active_place_time_zone, 5.5);
    store_active_place(0);
    // Place 1 went to the active place and from there to place 0; equal records show that no field
    // is lost on the way.
    EXPECT_EQ(record_of(places[0]), record_of(places[1]));

    // Indices outside the table change nothing.
    const std::string before = records_of(places, MAX_PLACES);
    // A copy, since set_strings is changed in place and a pointer to it would compare the text
    // with itself.
    const std::string name = set_strings[SS_PLACE_NAME];
    // The index just below the table, the one just past it, and one so large that multiplied by
    // the record size it no longer fits in 32 bits.
    for (int bad : {-1, (int)MAX_PLACES, 1 << 30}) {
        select_place(bad);
        store_place_fields(bad);
        activate_place(bad);
        store_active_place(bad);
    }
    EXPECT_EQ(records_of(places, MAX_PLACES), before);
    EXPECT_EQ(set_strings[SS_PLACE_NAME], name);
    EXPECT_EQ(current_place, 1);
    EXPECT_STREQ(active_place_name, "A Name Of Twenty-Eight ");
}

TEST_F(PlacesTest, StatusLineTexts)
{
    // Positive longitudes are west, and degrees become degrees and minutes: 155.4722 gives W155
    // and 0.4722 * 60 = 28.3. The minutes of 19.8261 are 49.566 and show as 49.5, cut and not
    // rounded.
    struct { double lon, lat, zone; int code; const char *name, *country, *text; } cases[] = {
        {8.5, 47.25, 1.0, 0, "Home", "CH", "(2) 0 Home, CH:  W 8 30.0   N47 15.0 ZONE  1.0 "},
        {-10.0, -33.5, -3.5, 807, "South", "CL", "(2) 807 South, CL:  E10 00.0   S33 30.0 ZONE -3.5 "},
        {155.4722, 19.8261, -10.0, 568, "Mauna Kea", "USA",
         "(2) 568 Mauna Kea, USA: W155 28.3   N19 49.5 ZONE -10.0 "},
    };
    // The (2) at the start of each text comes from here; no list is read in this test, so the
    // number is set by hand.
    last_place = 2;
    for (auto c : cases) {
        active_place_west_longitude = c.lon;
        active_place_latitude = c.lat;
        active_place_time_zone = c.zone;
        active_place_code = c.code;
        std::strcpy(active_place_name, c.name);
        std::strcpy(active_place_country, c.country);
        char text[PLACE_STATUS_SIZE];
        format_place_status(text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(PlacesTest, StatusLineDrawnInItsColourBeforeColumn56)
{
    // A name of 23 and a country of 15 characters fill their columns, and three-digit degrees add
    // to them, so the line is long enough to put the limit on the right to the test.
    write_places(place_line("A Very Long Observatory", "Somewhere", "Longest Country",
                            "1234 -179.5 -89.5 -11.5 10") + "\n");
    current_place = 0;
    // Blue is neither the text's colour nor the black of the cleared box, so any pixel that
    // drawing touched can be told from the rest.
    fill_box(0, 0, target->w - 1, target->h - 1, makecol(0, 0, 255));
    ASSERT_EQ(read_place_txt(), 1);
    const int end_x = 56 * cell_w;
    // The wanted colour takes the same way through the bitmap's colour depth as the pixels do; at
    // a low depth 80, 245, 53 would not come back unchanged.
    const TEST_RGB want = packed_rgb(depth, makecol(80, 245, 53));
    int status_pixels = 0;
    for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
            TEST_RGB p = pixel_rgb(target, x, y);
            bool status = p.r == want.r && p.g == want.g && p.b == want.b;
            bool cleared = p.r == 0 && p.g == 0 && p.b == 0;
            // The box that is cleared includes column end_x itself, while text has to stop before
            // it.
            bool inside = x >= 10 && x <= end_x && y >= cell_h + 5 && y <= 2 * cell_h - 1;
            if (status) {
                ++status_pixels;
                EXPECT_TRUE(inside && x < end_x) << x << "," << y;
            }
            // Inside the box a pixel is text or black, so nothing of the old picture shows
            // through; outside it nothing may be drawn at all.
            if (inside)
                EXPECT_TRUE(status || cleared) << x << "," << y;
            else
                EXPECT_FALSE(status || cleared) << x << "," << y;
        }
    // Without this a status line that drew no text would pass the pixel checks above.
    EXPECT_GT(status_pixels, 100);
    EXPECT_EQ(std::strncmp(place_status_text, "(0) 1234 A Very Long Observatory, Longest Country:", 50), 0)
        << place_status_text;
}

TEST_F(PlacesTest, FailedWritesShowTheirTextsAndKeepTheOldFiles)
{
    read_three();
    ASSERT_EQ(save_place_dat(), 0);
    const std::string old_txt = read_test_file(path("place.txt"));
    const std::string old_dat = read_test_file(path("place.dat"));
    // Makes the table differ from both files, so a file changed by a failed write, or a table read
    // again after one, would be noticed.
    std::strcpy(places[0].name, "Changed");
    for (FAILING_FS kind : {FS_FULL, FS_READ_ONLY}) {
        SCOPED_TRACE(kind == FS_FULL ? "full" : "read-only");
        std::string why = make_failing_fs(dir, kind);
        // The helper returns the reason when it cannot set up the failing file system; the test is
        // then skipped, not failed.
        if (!why.empty())
            GTEST_SKIP() << why;
        boxes();
        EXPECT_EQ(save_place_dat(), 1);
        // place.dat failed first: place.txt was not tried.
        EXPECT_EQ(boxes(), std::vector<std::string>{"! Unable to write place.dat file"});
        // Called by itself because the failed save above stops before it gets to place.txt.
        EXPECT_EQ(write_place_txt(), 1);
        EXPECT_EQ(boxes(), std::vector<std::string>{"! Unable to write " + path("place.txt") + " file."});
        EXPECT_EQ(read_test_file(path("place.txt")), old_txt);
        EXPECT_EQ(read_test_file(path("place.dat")), old_dat);
        EXPECT_STREQ(places[0].name, "Changed");  // the table is as it was
        // The mount has to go before the next kind is set up on the same directory and before the
        // fixture clears it away.
        ASSERT_EQ(umount(dir.c_str()), 0);
    }
}

// The shipped list against latitudes that ERFA computed from the Minor
// Planet Center's parallax constants (tests/reference/places_reference.py).
TEST_F(PlacesTest, ShippedPlacesMatchTheReference)
{
    // The data directory is now the source tree's own, so this test must not call anything that
    // saves.
    set_data_directory(KORVELIN_SOURCE_DIR "/data/");
    const int count = read_place_txt();
    ASSERT_GT(count, 10);
    FILE *f = std::fopen(KORVELIN_FIXTURE_DIR "/places_reference.txt", "r");
    ASSERT_NE(f, nullptr);
    char line[256];
    int compared = 0;
    double worst = 0.0;
    while (std::fgets(line, sizeof line, f)) {
        int code;
        double west, latitude;
        if (line[0] == '#' || std::sscanf(line, "%d %lf %lf", &code, &west, &latitude) != 3)
            continue;
        const PLACE *p = nullptr;
        // Looks on to the end of the table: if two places had the same code, the later one would
        // be compared.
        for (int i = 0; i < count; ++i)
            if (places[i].code == code)
                p = &places[i];
        ASSERT_NE(p, nullptr) << "code " << code;
        worst = std::max({worst, std::fabs(p->west_longitude - west), std::fabs(p->latitude - latitude)});
        // The coordinates have five decimals, which rounds them by up to 5e-6; the limit leaves a
        // little room above that.
        EXPECT_NEAR(p->west_longitude, west, 6e-6) << p->name;
        EXPECT_NEAR(p->latitude, latitude, 6e-6) << p->name;
        EXPECT_GE(p->time_zone, -12.0);
        EXPECT_LE(p->time_zone, 12.0);
        ++compared;
    }
    std::fclose(f);
    // Each reference line has found its place above; equal counts show the other direction, that
    // no shipped place is without a reference.
    EXPECT_EQ(compared, count);
    std::printf("shipped places: %d compared, largest difference %.2e degrees\n", compared, worst);
}

TEST_F(PlacesTest, PlaceDatReadBackPackedAndBounded)
{
    read_three();
    current_place = 2;
    ASSERT_EQ(save_place_dat(), 0);
    const std::string dat = read_test_file(path("place.dat"));
    const std::string records = records_of(places, 3);

    reset_places();
    ASSERT_EQ(load_place_dat(), 0);
    EXPECT_EQ(records_of(places, 3), records);
    EXPECT_EQ(last_place, 2);
    EXPECT_EQ(current_place, 2);
    EXPECT_STREQ(active_place_name, "Gamma");
    EXPECT_EQ(set_int_max[SI_PLACE_NUMBER], 3);

    // Damaged files: every case ends with a table of named places only.
    std::string unnamed = dat;
    // The first byte of record 1: a NUL there empties the name and leaves the rest of Beta as it
    // was.
    unnamed[8 + 92] = '\0';                     // Beta has no name
    std::string hostile = dat;
    std::memset(&hostile[8], 'x', 92);          // a name without a NUL
    // Offset 68 in the record is the west longitude. It is written after the fill, which would
    // otherwise overwrite it.
    put_le_f64((unsigned char *)&hostile[8 + 68], std::nan(""));
    std::string many = dat;
    put_le_i16((unsigned char *)&many[2], 32000);  // far more than the file holds
    std::string negative = dat;
    put_le_i16((unsigned char *)&negative[2], -5);
    // Each case gives the last index and first two names expected. The cut file holds Alpha whole
    // and 50 of Beta's 92 bytes, so a partial record is dropped; a count of 32000 ends at the
    // file's end with the three real places.
    struct { const char *what; std::string bytes; int last; const char *first, *second; } cases[] = {
        {"unnamed record", unnamed, 1, "Alpha", "Gamma"},
        {"cut in a record", dat.substr(0, 8 + 92 + 50), 0, "Alpha", ""},
        {"header only", dat.substr(0, 8), -1, "", ""},
        {"cut header", dat.substr(0, 5), -1, "", ""},
        {"count past the file", many, 2, "Alpha", "Beta"},
        {"negative count", negative, -1, "", ""},
        {"hostile record", hostile, 2, "xxxxxxxxxxxxxxxxxxxxxxx", "Beta"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts three places back in the table first, so that a name left over from before the load
        // would show up.
        read_three();
        write_test_file(path("place.dat"), c.bytes);
        ASSERT_EQ(load_place_dat(), 0);
        EXPECT_EQ(last_place, c.last);
        EXPECT_STREQ(places[0].name, c.first);
        EXPECT_STREQ(places[1].name, c.second);
        // For an empty table last_place is -1 and this looks at slot 0.
        EXPECT_STREQ(places[last_place + 1].name, "");
        EXPECT_GE(current_place, 0);
        EXPECT_LE(current_place, last_place < 0 ? 0 : last_place);
    }
    // The table is still that of the last case in the list, so the hostile record has to stay last
    // there.
    EXPECT_EQ(places[0].west_longitude, 0.0);  // the NaN of the hostile record
    EXPECT_STREQ(places[0].locality, "xxxxxxxxxxxxxxxxxxxxxxx");

    ASSERT_EQ(std::remove(path("place.dat").c_str()), 0);
    boxes();
    EXPECT_EQ(load_place_dat(), 1);
    EXPECT_EQ(boxes(), std::vector<std::string>{"! Unable to find PLACE.DAT"});
    EXPECT_EQ(current_place, 0);
    // An absent place.dat leaves last_place at 0, whereas an absent place.txt leaves it at -1.
    EXPECT_EQ(last_place, 0);
}

// F2 on LOCATION and a new place as the page loop makes them: the fields saved, the
// table packed, and the saved place active at its new index.
TEST_F(PlacesTest, LocationF2SavesAndActivatesThePackedPlace)
{
    read_three();
    // Alpha loses its name; Gamma gets a new zone and is saved.
    select_place(0);
    set_strings[SS_PLACE_NAME][0] = '\0';
    store_place_fields(0);
    select_place(2);
    set_doubles[SD_PLACE_TIME_ZONE] = 5.5;
    // Saves as number 2, but Alpha's slot is packed away in the same step and Gamma ends up at 1.
    // The activation has to use the new index; index 2 is a cleared slot by then.
    save_place(set_ints[SI_PLACE_NUMBER]);
    EXPECT_EQ(last_place, 1);
    EXPECT_EQ(set_ints[SI_PLACE_NUMBER], 1);
    EXPECT_STREQ(active_place_name, "Gamma");
    EXPECT_EQ(active_place_time_zone, 5.5);
    EXPECT_EQ(read_test_file(path("place.dat")).size(), 8u + 2u * 92u);

    // A new place after the last: a cleared slot until F2 names it.
    EXPECT_EQ(add_place(), 2);
    select_place(2);
    EXPECT_STREQ(set_strings[SS_PLACE_LOCALITY], "C");
    std::strcpy(set_strings[SS_PLACE_NAME], "Delta");
    save_place(2);
    EXPECT_EQ(last_place, 2);
    EXPECT_STREQ(active_place_name, "Delta");
    // Empties the table so that Delta can only come from place.txt, which saving a place writes as
    // well.
    reset_places();
    ASSERT_EQ(read_place_txt(), 3);
    EXPECT_STREQ(places[2].name, "Delta");
}

// Numbers as large as a double holds (from a hand-edited file) make lines
// longer than the reader's 255 characters; their numbers come back cut,
// but every place keeps a line of its own.
TEST_F(PlacesTest, HugeNumbersKeepEveryPlaceOnItsOwnLine)
{
    read_three();
    // Written out in full, 1e300 has 301 digits before the point and the latitude 309, so Alpha's
    // line runs to more than 600 characters. If the reader took the rest of it as further lines,
    // the count would pass 3 and Beta would move from index 1.
    places[0].west_longitude = 1e300;
    places[0].latitude = -1.7e308;
    ASSERT_EQ(write_place_txt(), 0);
    reset_places();
    ASSERT_EQ(read_place_txt(), 3);
    EXPECT_STREQ(places[0].name, "Alpha");
    EXPECT_STREQ(places[1].name, "Beta");
    EXPECT_STREQ(places[2].name, "Gamma");
}
