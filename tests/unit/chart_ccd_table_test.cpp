// CCD camera table: the rows as embedded, the choice with its field of
// view, focal-length fix-up and the reverse copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "chart/ccd_table.h"
#include "state/settings.h"

namespace {

// Pins down how a table of camera models and the global settings feed each other. Selecting a
// camera copies its row into the settings and derives the field of view from the chip size and the
// focal length already set there; storing copies the edited settings back into a row. Both
// directions work on globals, and a store changes the table itself, so each test starts from
// freshly reset settings and table. Tests that need a certain focal length set it before the call.
class ChartCcdTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_settings();
        reset_ccd_table();
    }
};

}  // namespace

TEST_F(ChartCcdTableTest, EmbeddedRows)
{
    // Sizes carry the f suffix because they are compared exactly: 6.9f matches a stored float,
    // while the double 6.9 would not.
    struct { int row; const char *camera, *chip; float w, h; int px, py; float uw, uh; } rows[] = {
        {0, "Apogee AP1", "KAF-0400", 6.9f, 4.6f, 768, 512, 9, 9},
        {1, "Apogee AP2", "KAF-1600", 14, 9.3f, 1536, 1024, 9, 9},
        {2, "Apogee AP4", "KAF-4200", 18.4f, 18.4f, 2048, 2048, 9, 9},
        {3, "Apogee AP6", "KAF-1000", 24.6f, 24.6f, 1024, 1024, 24, 24},
        {4, "Apogee AP7", "SIA502AB", 12.3f, 12.3f, 512, 512, 24, 24},
        {5, "Apogee AP8", "SIA502AB", 24.6f, 24.6f, 1024, 1024, 24, 24},
        {6, "Apogee AP9", "KAF-6300", 27.6f, 18.4f, 3072, 2048, 9, 9},
        {7, "HiSis22", "KAF-0400", 6.9f, 4.6f, 768, 512, 9, 9},
        {8, "Lynxx 2000", "TC-255", 3.2f, 2.4f, 320, 240, 10, 10},
        {9, "Pictor 416", "KAF-0400", 6.9f, 4.6f, 768, 512, 9, 9},
        {10, "Pictor 208", "TC-255", 3.3f, 2.4f, 336, 242, 10, 19},
        {11, "Pictor 216", "TC-255", 3.3f, 2.4f, 336, 242, 10, 10},
        {12, "Pictor 1616", "KAF-1600", 13.8f, 9.2f, 1536, 1024, 9, 9},
        {13, "Starlight MX7-C", "ICX249AK", 6.47f, 4.83f, 752, 582, 8.6f, 8.3f},
        {14, "Starlight HX516", "ICX084AL", 4.9f, 3.6f, 660, 490, 7.4f, 7.4f},
        {15, "Starlight MX516", "ICX055AL", 4.9f, 3.8f, 500, 290, 9.8f, 12.6f},
        {16, "Starlight MX516C", "ICX055CK", 4.9f, 3.6f, 500, 290, 9.8f, 12.6f},
        {17, "Starlight MX916", "ICX083AL", 8.7f, 6.7f, 752, 582, 11.6f, 11.2f},
        {18, "Starlight SXF", "ICX027BL-6", 6.4f, 4.3f, 500, 256, 12.4f, 16.6f},
        {19, "Starlight SXL8", "FT-12", 7.6f, 7.6f, 512, 512, 15, 15},
        {20, "SBIG ST4", "TC-211", 2.6f, 2.6f, 192, 165, 13.7f, 16},
        {21, "SBIG ST5", "TC-255", 3.2f, 2.4f, 320, 240, 10, 10},
        {22, "SBIG ST6", "TC-241", 23, 27, 375, 242, 23, 27},
        {23, "SBIG ST7", "KAF-0400", 6.9f, 4.6f, 768, 512, 9, 9},
        {24, "SBIG ST8", "KAF-1600", 13.8f, 9.2f, 1536, 1024, 9, 9},
        {25, "SBIG ST9", "KAF0261E", 10.2f, 10.2f, 512, 512, 20, 20},
        {26, "SBIG ST237", "TC-237", 4.7f, 3.6f, 640, 480, 7.4f, 7.4f},
    };
    for (const auto &r : rows) {
        const CCD_MODEL &m = ccd_models[r.row];
        EXPECT_STREQ(m.camera, r.camera);
        EXPECT_STREQ(m.chip, r.chip);
        EXPECT_EQ(m.width_mm, r.w);
        EXPECT_EQ(m.height_mm, r.h);
        EXPECT_EQ(m.pixels_x, r.px);
        EXPECT_EQ(m.pixels_y, r.py);
        EXPECT_EQ(m.pixel_w_um, r.uw);
        EXPECT_EQ(m.pixel_h_um, r.uh);
    }
    // Ties this list to the table's size, so a row added to the table must be added here too.
    EXPECT_EQ(sizeof rows / sizeof rows[0], (size_t)NUM_CCD_MODELS);
}

TEST_F(ChartCcdTableTest, FieldOfViewAtTheFocalLength)
{
    set_doubles[SD_FOCAL_LENGTH] = 1000.0;
    EXPECT_EQ(select_ccd_camera(0), 0);
    EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 23.7194, 1e-4);
    EXPECT_NEAR(set_doubles[SD_CCD_FOV_V], 15.8130, 1e-4);
    EXPECT_EQ(set_ints[SI_CCD_NUMBER], 0);
    EXPECT_EQ(current_ccd, 0);
    EXPECT_STREQ(set_strings[SS_CCD_TYPE], "Apogee AP1");
    EXPECT_STREQ(set_strings[SS_CCD_CHIP], "KAF-0400");
    // The setting is a double holding the widened float, so the expected value takes the same
    // route; a plain 6.9 would differ in the low digits.
    EXPECT_EQ(set_doubles[SD_CCD_WIDTH_MM], (double)6.9f);
    EXPECT_EQ(set_doubles[SD_CCD_HEIGHT_MM], (double)4.6f);
    EXPECT_EQ(set_ints[SI_CCD_PIXELS_H], 768);
    EXPECT_EQ(set_ints[SI_CCD_PIXELS_V], 512);

    // Twice the focal length with a chip twice as wide, 13.8 against 6.9 mm, gives the same
    // horizontal field of about 23.72 arc minutes.
    set_doubles[SD_FOCAL_LENGTH] = 2000.0;
    EXPECT_EQ(init_ccd_camera(12), 12);
    EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 23.72, 0.005);
    EXPECT_STREQ(set_strings[SS_CCD_TYPE], "Pictor 1616");
    EXPECT_EQ(current_ccd, 12);
}

TEST_F(ChartCcdTableTest, IndexOutsideTheTableIsRowZero)
{
    // 27 is the first index past the last row, 26.
    for (int index : {27, 100, -1, -1000}) {
        // Moves the selection to row 5 first, so that row 0 must come from the call under test and
        // not from the pass before.
        select_ccd_camera(5);
        EXPECT_EQ(select_ccd_camera(index), 0) << index;
        EXPECT_STREQ(set_strings[SS_CCD_TYPE], "Apogee AP1");
        EXPECT_EQ(set_ints[SI_CCD_NUMBER], 0);
    }
}

TEST_F(ChartCcdTableTest, FocalLengthNotAboveZeroBecomesThousand)
{
    // NaN fails every ordered comparison, so a check written as "focal <= 0" would let it through;
    // it has to count as not above zero.
    for (double focal : {0.0, -250.0, std::nan("")}) {
        set_doubles[SD_FOCAL_LENGTH] = focal;
        select_ccd_camera(0);
        // The replacement is written back to the setting, not just used in the calculation.
        EXPECT_EQ(set_doubles[SD_FOCAL_LENGTH], 1000.0) << focal;
        EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 23.7194, 1e-4);
    }
}

TEST_F(ChartCcdTableTest, ChoosingAgainOverwritesEdits)
{
    set_doubles[SD_FOCAL_LENGTH] = 1500.0;
    select_ccd_camera(24);
    const double fov = set_doubles[SD_CCD_FOV_H];
    // These edits touch only the settings. The row keeps its values, which is why selecting it
    // again can restore them.
    set_doubles[SD_CCD_WIDTH_MM] = 99.0;
    set_doubles[SD_CCD_FOV_H] = 1.0;
    std::strcpy(set_strings[SS_CCD_TYPE], "edited");
    select_ccd_camera(24);
    EXPECT_EQ(set_doubles[SD_CCD_WIDTH_MM], (double)13.8f);
    EXPECT_EQ(set_doubles[SD_CCD_FOV_H], fov);
    EXPECT_STREQ(set_strings[SS_CCD_TYPE], "SBIG ST8");
}

TEST_F(ChartCcdTableTest, StoreCopiesBackWithinTheRecord)
{
    set_doubles[SD_FOCAL_LENGTH] = 1000.0;
    std::snprintf(set_strings[SS_CCD_TYPE], SET_STRING_SIZE, "%s",
                  "A camera name much longer than it");
    std::snprintf(set_strings[SS_CCD_CHIP], SET_STRING_SIZE, "%s", "CHIP-NAME-TOO-LONG-X");
    set_doubles[SD_CCD_WIDTH_MM] = 10.0;
    set_doubles[SD_CCD_HEIGHT_MM] = 5.0;
    set_ints[SI_CCD_PIXELS_H] = 1000;
    set_ints[SI_CCD_PIXELS_V] = 500;
    // Row 30 does not exist, so the store falls back to row 0, as selecting does.
    EXPECT_EQ(store_ccd_camera(30), 0);
    const CCD_MODEL &m = ccd_models[0];
    EXPECT_EQ(std::strlen(m.camera), (size_t)CCD_CAMERA_SIZE - 1);
    // The literal has 23 characters, so this comparison holds only while CCD_CAMERA_SIZE is at
    // most 24.
    EXPECT_EQ(std::strncmp(m.camera, "A camera name much long", CCD_CAMERA_SIZE - 1), 0);
    EXPECT_EQ(std::strlen(m.chip), (size_t)CCD_CHIP_SIZE - 1);
    EXPECT_EQ(m.width_mm, 10.0f);
    EXPECT_EQ(m.pixels_y, 500);
    // No camera was selected in this test, so the field of view comes from the store, worked out
    // from the edited width: 34.376 arc minutes.
    EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 10.0 * 206256.0 / 1000.0 / 60.0, 1e-9);
    EXPECT_EQ(ccd_models[1].width_mm, 14.0f);   // other rows untouched
}
