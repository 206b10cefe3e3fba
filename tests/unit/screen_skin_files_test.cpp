// Skin files: the description reader on small files, the export, the
// loads with their fall-backs to the built-in skin.
#include <gtest/gtest.h>

#include <cstring>

#include "chart/projection.h"
#include "chart/scope_view.h"
#include "screen_skin_test_support.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/status.h"
#include "write_limit.h"

namespace {

using SkinFiles = SkinTest;

// Rows that give the telescope face and mask an area.
std::string telescope_rows()
{
    // Many of the files below start with these two rows, because a description whose face or mask
    // has no width or height is refused as a whole, whatever its other rows hold.
    return SkinTest::row_line(default_skin[0]) + SkinTest::row_line(default_skin[1]);
}

// The length leaves out the line feed. The reader takes a line as a row only from a certain length
// on, so short rows need the trailing spaces; a text longer than the length would be cut.
std::string padded(std::string text, size_t length)
{
    text.resize(length, ' ');
    return text + "\n";
}

// Compares the thirteen layout fields of element e with the row. The row's own index is not
// checked, nor is the element's state, which the tests look at separately.
void expect_layout(int e, const SKIN_ROW &r)
{
    const SKIN_ELEMENT &s = skin_elements[e];
    // Both arrays must list the fields in the same order, since they are compared by position. The
    // field number in a failure message is that position: 4 is hit_x, 12 is nstates.
    const int got[13] = {s.x, s.y, s.w, s.h, s.hit_x, s.hit_y, s.hit_w, s.hit_h,
                         s.src_x, s.src_y, s.src_w, s.src_h, s.nstates};
    const int want[13] = {r.x, r.y, r.w, r.h, r.hit_x, r.hit_y, r.hit_w, r.hit_h,
                          r.src_x, r.src_y, r.src_w, r.src_h, r.nstates};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(got[i], want[i]) << "element " << e << " field " << i;
}

TEST_F(SkinFiles, DescriptionLinesCommentsCarryOverAndIndices)
{
    // Before the load element 20 has values of its own; the file does not
    // name it, so it keeps them with nstates 0.
    skin_elements[20] = SKIN_ELEMENT{3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4};
    // Each line tries one rule of the reader. The indices 60 and -1 lie just outside the table and
    // 59 is its last element; lengths 46 and 47 stand on either side of the shortest row taken.
    std::string text =
        "; a comment as long as any row: 7 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
        "short note 7 1 2 3\n"
        "\n" +
        telescope_rows() +
        row_line({7, 245, 30, 20, 20, 245, 30, 20, 20, 480, 160, 20, 20, 4}) +
        padded("8 1 2 3 4", 50) +                           // carries 9 fields over
        row_line({60, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) +
        row_line({-1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) +
        row_line({59, 5, 5, 5, 5, 0, 0, 0, 0, 5, 5, 5, 5, 2}) +
        padded("9 1 1 1 1 1 1 1 1 1 1 1 1 3", 46) +         // too short: a comment
        padded("10 1 1 1 1 1 1 1 1 1 1 1 1 3", 47) +        // long enough
        "12 9 9 9 9 9 9 9 9 9 9 9 9 2                          \r\n" +
        padded("text first, then 13 9 9 9 9 9 9 9 9 9 9 9 9 9", 60) +
        "14 9 9 9 9 9 9 9 9 9 9 9 9 2                          ";  // no line feed
    write_whole_file("t.skt", text);

    ASSERT_EQ(read_skt_file("t.skt"), 0);
    EXPECT_EQ(skin_from_file, 1);
    expect_layout(7, {7, 245, 30, 20, 20, 245, 30, 20, 20, 480, 160, 20, 20, 4});
    // The row gave only the index and 1 2 3 4, so the other nine values are those left by row 7
    // before it: 245 30 20 20 480 160 20 20 and 4 states.
    expect_layout(8, {8, 1, 2, 3, 4, 245, 30, 20, 20, 480, 160, 20, 20, 4});
    expect_layout(59, {59, 5, 5, 5, 5, 0, 0, 0, 0, 5, 5, 5, 5, 2});
    expect_layout(9, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_layout(10, {10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3});
    expect_layout(12, {12, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 2});
    // The last line has no line feed, so it is not taken although it is long enough and complete.
    expect_layout(14, {14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expect_layout(20, {20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0});
    EXPECT_EQ(skin_elements[20].state, 3) << "an element the file does not name keeps its state";
    // The text line rewrote element 12 with the same values; its count
    // of 0 is the one reported.
    EXPECT_STREQ(status_text, "Loaded file: 0 Skin loaded in t.skt");
    // States: 17 in state 2 whatever its frames, 8 and 10 (with frames) in
    // state 1, every other element the file gave in state 0.
    EXPECT_EQ(skin_elements[17].state, 2);
    EXPECT_EQ(skin_elements[8].state, 1);
    EXPECT_EQ(skin_elements[10].state, 1);
    EXPECT_EQ(skin_elements[7].state, 0);
    EXPECT_EQ(skin_elements[9].state, 0);
}

// The number in the status text is the count of values scanned from the last row taken: 14 for a
// full row, 0 when the file has no row at all.
TEST_F(SkinFiles, CompleteLastLineReportsFourteenValues)
{
    write_whole_file("t.skt", telescope_rows());
    ASSERT_EQ(read_skt_file("t.skt"), 0);
    EXPECT_STREQ(status_text, "Loaded file: 14 Skin loaded in t.skt");
    write_whole_file("t.skt", "; nothing usable\n");
    // The first load left widths and heights in elements 0 and 1. A load clears nstates but not
    // the areas, so the telescope check still passes without telescope rows.
    EXPECT_EQ(read_skt_file("t.skt"), 0) << "the face and mask kept from the last load";
    EXPECT_STREQ(status_text, "Loaded file: 0 Skin loaded in t.skt");
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
        EXPECT_EQ(skin_elements[e].nstates, 0) << e;
    EXPECT_EQ(skin_elements[1].w, 230);
}

TEST_F(SkinFiles, LongLineIsReadAsItsFirst199Characters)
{
    // The index and twelve values, which leaves nstates as the one value still to come from the
    // end of the line.
    std::string line = "13 1 2 3 4 5 6 7 8 9 10 11 12";
    line.resize(196, ' ');
    line += "777";                        // characters 196..198: the last kept
    line += std::string(150, '9');        // dropped up to the line feed
    write_whole_file("t.skt", telescope_rows() + line + "\n" +
                                  row_line({14, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    // Steps through the file with the line reader alone: it returns the first character of each
    // line and 0 at the end of the file.
    FILE *f = fopen("t.skt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_skin_line(f), '0');
    EXPECT_EQ(read_skin_line(f), '1');
    EXPECT_EQ(read_skin_line(f), '1');
    // This must come before the next call, because skin_line holds just the line read last, here
    // the long one.
    EXPECT_EQ(std::strlen(skin_line), 199u);
    EXPECT_EQ(read_skin_line(f), '1') << "the tail of the long line is not a line of its own";
    EXPECT_EQ(read_skin_line(f), 0);
    fclose(f);

    ASSERT_EQ(read_skt_file("t.skt"), 0);
    // 777 shows both ends of the cut: one character less would give 77, and one more would bring
    // in a 9 from the dropped tail.
    EXPECT_EQ(skin_elements[13].nstates, 777);
    EXPECT_EQ(skin_elements[13].src_h, 12);
    EXPECT_EQ(skin_elements[14].nstates, 3);
}

// The line reader returns 0 at the end of the file, and a line whose first byte is NUL must not be
// mistaken for that: row 15 behind it still has to arrive.
TEST_F(SkinFiles, LineLedByNulDoesNotEndTheFile)
{
    std::string text = telescope_rows();
    text += std::string(1, '\0') + std::string(60, ' ') + "\n";
    text += row_line({15, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    write_whole_file("t.skt", text);
    ASSERT_EQ(read_skt_file("t.skt"), 0);
    EXPECT_EQ(skin_elements[15].nstates, 4);
}

// One bad value drops its whole row but not the load. The cases put it in different fields: w for
// 20, src_y for 21, x for 22 and nstates for 23. The values 32767 and -32767 are still accepted.
TEST_F(SkinFiles, ValuesOutOfRangeRefuseTheirRow)
{
    struct CASE { const char *line; int element; bool taken; };
    const CASE cases[] = {
        {"20 1 1 40000 1 1 1 1 1 1 1 1 1 1", 20, false},
        {"21 1 1 1 1 1 1 1 1 1 99999999999999999999 1 1 1", 21, false},
        {"22 -40000 1 1 1 1 1 1 1 1 1 1 1 1", 22, false},
        {"23 1 1 1 1 1 1 1 1 1 1 1 1 2147483648", 23, false},
        {"24 32767 -32767 1 1 1 1 1 1 1 1 1 1 1", 24, true},
    };
    for (const CASE &c : cases) {
        free_skin();
        write_whole_file("t.skt", telescope_rows() + padded(c.line, 60));
        ASSERT_EQ(read_skt_file("t.skt"), 0) << c.line;
        EXPECT_EQ(skin_elements[c.element].nstates != 0, c.taken) << c.line;
    }
    // The accepted row is the last case, so its values are still in the table after the loop.
    EXPECT_EQ(skin_elements[24].x, 32767);
    EXPECT_EQ(skin_elements[24].y, -32767);
}

// Rows 0 and 1 also carry the area 30 x 40, so the telescope check passes without the built-in
// rows. The 140 rows from index 60 on must neither fail the load nor disturb the elements before
// them.
TEST_F(SkinFiles, MoreThanSixtyElementsAreSkippedPastTheTable)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += row_line({i, 1, 2, 30, 40, 0, 0, 0, 0, 0, 0, 30, 40, 1});
    write_whole_file("t.skt", text);
    ASSERT_EQ(read_skt_file("t.skt"), 0);
    for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
        EXPECT_EQ(skin_elements[e].w, 30) << e;
}

TEST_F(SkinFiles, TelescopeWithoutAreaIsRefused)
{
    // Each of the face and the mask given no width or no height.
    for (int e : {0, 1})
        for (int field : {0, 1}) {
            // Each round starts from a freed skin, so the result does not lean on what the
            // fall-back of the round before has built.
            free_skin();
            SKIN_ROW bad = default_skin[e];
            (field ? bad.h : bad.w) = 0;
            // The other one of the pair stays whole, so the refusal can only come from the single
            // zero in the bad row.
            const SKIN_ROW &good = default_skin[1 - e];
            write_whole_file("z.skt", row_line(good) + row_line(bad));
            EXPECT_EQ(read_skt_file("z.skt"), ERROR_READING) << e << " " << field;
            EXPECT_EQ(skin_from_file, 0);
            EXPECT_EQ(std::strncmp(status_text, "Error reading file: ", 20), 0) << status_text;
            EXPECT_NE(std::strstr(status_text, "z.skt"), nullptr);
            // The same description through the full load: it is refused again and the built-in
            // table takes its place, seen in the mask's 230 x 220.
            load_skin(16, "z");
            EXPECT_EQ(skin_elements[1].w, 230);
            EXPECT_EQ(skin_elements[1].h, 220);
            EXPECT_FALSE(file_exists("z.inc")) << "no export of a refused description";
        }
    remove_skin_files("z");
}

TEST_F(SkinFiles, MissingDescriptionBuildsTheBuiltInSkinForTheDepth)
{
    // A directory under the description's name stands for a path that exists but cannot be read as
    // a file; it must end in the same fall-back as a missing one.
    ASSERT_EQ(mkdir("dir.skt", 0700), 0);
    struct CASE { const char *name; int depth; const char *image; };
    const CASE cases[] = {{"none", 16, "defskin.bmp"}, {"dir", 8, "defskin8.bmp"}};
    for (const CASE &c : cases) {
        free_skin();
        // The image is removed first, so finding it after the load proves that this load wrote it.
        std::remove(c.image);
        EXPECT_EQ(load_skin(c.depth, c.name), ERROR_READING);
        EXPECT_EQ(skin_from_file, 0);
        EXPECT_EQ(skin_depth, c.depth);
        EXPECT_EQ(std::string(status_text), "Error reading file: " + dir + c.name + ".skt");
        EXPECT_TRUE(file_exists(c.image)) << c.image;
        EXPECT_FALSE(file_exists(std::string(c.name) + ".inc"));
        ASSERT_NE(skin_bitmap, nullptr);
        EXPECT_EQ(skin_bitmap->w, DEFAULT_SKIN_W);
    }
    rmdir("dir.skt");
    remove_skin_files("none");
}

TEST_F(SkinFiles, MissingBitmapBuildsTheBuiltInSkinForTheLastBuiltDepth)
{
    // At 16 bits a first load that finds the description but not its
    // bitmap builds the built-in skin for depth 8, the starting depth.
    write_whole_file("nb.skt", telescope_rows() + row_line({7, 1, 1, 5, 5, 1, 1, 5, 5, 0, 0, 5,
                                                              5, 1}));
    // The description itself is accepted here. The error comes from the bitmap, and the built-in
    // skin then replaces the table already read as well.
    EXPECT_EQ(load_skin(16, "nb"), ERROR_READING);
    EXPECT_EQ(skin_from_file, 0);
    EXPECT_EQ(skin_depth, 8);
    EXPECT_TRUE(file_exists("defskin8.bmp"));
    EXPECT_FALSE(file_exists("defskin.bmp"));
    // The file that could not be read, as it was opened.
    EXPECT_STREQ(status_text, "Error reading file: nb.bmp");
    // The file gave element 7 the place 1,1 and the size 5 x 5; none of that may survive next to
    // the built-in bitmap.
    expect_layout(7, default_skin[7]);
    // The export holds the built-in table.
    const std::string inc = read_whole_file("nb.inc");
    EXPECT_NE(inc.find(" 7,245, 30, 20, 20,245, 30, 20, 20,480,160, 20, 20,4,// CHANGE SKIN \n"),
              std::string::npos);
    remove_skin_files("nb");
}

TEST_F(SkinFiles, ExportFormatAndItsTemporaryFile)
{
    build_default_skin(16);
    ASSERT_EQ(write_skin_inc_file("e.inc"), 0);
    const std::string inc = read_whole_file("e.inc");
    EXPECT_EQ(inc.substr(0, inc.find('\n') + 1),
              " 0,  0,  0,270,350,  0,  0,  0,  0,  0,  0,270,350,1,// TELESCOPE SKIN \n");
    EXPECT_NE(inc.find("\n34,195,226, 20, 20,195,250, 20, 20,485,240, 20, 20,4,// right INCH \n"),
              std::string::npos);
    EXPECT_NE(inc.find("\n59,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,0,//  \n"),
              std::string::npos);
    int lines = 0;
    for (char c : inc)
        lines += c == '\n';
    // Every element gets a line, also those without frames or a name, such as 59 above.
    EXPECT_EQ(lines, SKIN_ELEMENT_COUNT);
    EXPECT_FALSE(file_exists("e.inc.tmp"));

    // The export is written beside the old one: when that cannot be done
    // the old export stays as it was.
    skin_elements[0].w = 99;
    {
        // The block ends the limit's life before the export is read back and the files are
        // removed.
        WRITE_LIMIT limit(100);
        EXPECT_EQ(write_skin_inc_file("e.inc"), -1);
    }
    // Element 0 is now 99 wide, so a replaced export would differ from the saved text in its first
    // line.
    EXPECT_EQ(read_whole_file("e.inc"), inc);
    remove_skin_files("e");
}

// The helper saves a BMP above 8 bits and a PCX at 8 bits, so the two cases take the loader
// through both formats.
TEST_F(SkinFiles, SkinFromFilesAtBothBitmapKinds)
{
    struct CASE { int depth; const char *name; };
    for (const CASE &c : {CASE{16, "kvx"}, CASE{8, "kvy"}}) {
        ASSERT_EQ(install_test_allegro(c.depth), 0);
        set_normal_palette();
        // This also removes the built-in image file and frees the skin, so what is checked below
        // comes from the load, and the missing image file shows that no fall-back ran.
        save_builtin_as(c.name, c.depth);
        EXPECT_EQ(load_skin(c.depth, c.name), 0);
        EXPECT_EQ(skin_from_file, 1) << c.depth;
        EXPECT_STREQ(status_text, (std::string("Loaded file: 14 Skin loaded in ") + c.name +
                                   ".skt").c_str());
        for (int e = 0; e < SKIN_ELEMENT_COUNT; ++e)
            expect_layout(e, default_skin[e]);
        ASSERT_NE(skin_bitmap, nullptr);
        EXPECT_EQ(bitmap_color_depth(skin_bitmap), c.depth);
        EXPECT_EQ(getpixel(skin_bitmap, 100, 100), bitmap_mask_color(skin_bitmap))
            << "the picture area is the mask colour";
        EXPECT_TRUE(file_exists(std::string(c.name) + ".inc"));
        EXPECT_FALSE(file_exists(default_skin_file_name(c.depth)));
        remove_skin_files(c.name);
    }
}

TEST_F(SkinFiles, BitmapOfAnotherDepthIsConvertedOnLoad)
{
    save_builtin_as("kvz", 16);
    ASSERT_EQ(install_test_allegro(32), 0);
    set_normal_palette();
    // Success is 1 here, whereas load_skin returns 0 for it.
    ASSERT_EQ(load_skin_bitmap("kvz.bmp"), 1);
    EXPECT_EQ(bitmap_color_depth(skin_bitmap), 32);
    remove_skin_files("kvz");
}

TEST_F(SkinFiles, ChartSetUpLoadsTheSkinOfTheSettingsAtTheChartsPlace)
{
    save_builtin_as("kvc", 16);
    std::snprintf(set_strings[SS_SKIN], sizeof set_strings[SS_SKIN], "kvc");
    colour_depth = 16;
    ASSERT_EQ(init_chart_and_scope(), 0);
    EXPECT_EQ(skin_from_file, 1);
    EXPECT_STREQ(status_text, "Loaded file: 14 Skin loaded in kvc.skt");
    // The skin's origin is the chart's top-left corner on the screen.
    EXPECT_EQ(hit_test_skin(chart_x + 8, chart_y + 8), 19 + 49);
    EXPECT_EQ(hit_test_skin(chart_x - 1, chart_y + 8), -1);
    // The setting is not local to the test, so the name is cleared before its files go; otherwise
    // a later set-up would look for a skin that is no longer there.
    set_strings[SS_SKIN][0] = 0;
    remove_skin_files("kvc");
}

}  // namespace
