// CCD camera table: the rows as embedded, the choice with its field of
// view, focal-length fix-up and the reverse copy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "chart/ccd_table.h"
#include "state/settings.h"

namespace {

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
    struct { int row; const char *camera, *chip; float w, h; int px, py; float uw, uh; } rows[] = {
        {0, "Apogee AP1", "KAF-0400", 6.9f, 4.6f, 768, 512, 9, 9},
        {10, "Pictor 208", "TC-255", 3.3f, 2.4f, 336, 242, 10, 19},
        {13, "Starlight MX7-C", "ICX249AK", 6.47f, 4.83f, 752, 582, 8.6f, 8.3f},
        {18, "Starlight SXF", "ICX027BL-6", 6.4f, 4.3f, 500, 256, 12.4f, 16.6f},
        {22, "SBIG ST6", "TC-241", 23, 27, 375, 242, 23, 27},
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
    for (int i = 0; i < NUM_CCD_MODELS; ++i) {
        EXPECT_GT(std::strlen(ccd_models[i].camera), 0u) << i;
        EXPECT_GT(ccd_models[i].width_mm, 0.0f) << i;
    }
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
    EXPECT_EQ(set_doubles[SD_CCD_WIDTH_MM], (double)6.9f);
    EXPECT_EQ(set_doubles[SD_CCD_HEIGHT_MM], (double)4.6f);
    EXPECT_EQ(set_ints[SI_CCD_PIXELS_H], 768);
    EXPECT_EQ(set_ints[SI_CCD_PIXELS_V], 512);

    set_doubles[SD_FOCAL_LENGTH] = 2000.0;
    EXPECT_EQ(init_ccd_camera(12), 12);
    EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 23.72, 0.005);
    EXPECT_STREQ(set_strings[SS_CCD_TYPE], "Pictor 1616");
    EXPECT_EQ(current_ccd, 12);
}

TEST_F(ChartCcdTableTest, IndexOutsideTheTableIsRowZero)
{
    for (int index : {27, 100, -1, -1000}) {
        select_ccd_camera(5);
        EXPECT_EQ(select_ccd_camera(index), 0) << index;
        EXPECT_STREQ(set_strings[SS_CCD_TYPE], "Apogee AP1");
        EXPECT_EQ(set_ints[SI_CCD_NUMBER], 0);
    }
}

TEST_F(ChartCcdTableTest, FocalLengthNotAboveZeroBecomesThousand)
{
    for (double focal : {0.0, -250.0, std::nan("")}) {
        set_doubles[SD_FOCAL_LENGTH] = focal;
        select_ccd_camera(0);
        EXPECT_EQ(set_doubles[SD_FOCAL_LENGTH], 1000.0) << focal;
        EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 23.7194, 1e-4);
    }
}

TEST_F(ChartCcdTableTest, ChoosingAgainOverwritesEdits)
{
    set_doubles[SD_FOCAL_LENGTH] = 1500.0;
    select_ccd_camera(24);
    const double fov = set_doubles[SD_CCD_FOV_H];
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
    EXPECT_EQ(store_ccd_camera(30), 0);
    const CCD_MODEL &m = ccd_models[0];
    EXPECT_EQ(std::strlen(m.camera), (size_t)CCD_CAMERA_SIZE - 1);
    EXPECT_EQ(std::strncmp(m.camera, "A camera name much long", CCD_CAMERA_SIZE - 1), 0);
    EXPECT_EQ(std::strlen(m.chip), (size_t)CCD_CHIP_SIZE - 1);
    EXPECT_EQ(m.width_mm, 10.0f);
    EXPECT_EQ(m.pixels_y, 500);
    EXPECT_NEAR(set_doubles[SD_CCD_FOV_H], 10.0 * 206256.0 / 1000.0 / 60.0, 1e-9);
    EXPECT_EQ(ccd_models[1].width_mm, 14.0f);   // other rows untouched
}
