// Star records: number texts of both catalogues, positions, look-ups,
// the current star and centring the chart on a star.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "astro/texts.h"
#include "chart/chart_target.h"
#include "chart/star_catalogue.h"
#include "chart/star_records.h"
#include "chart_star_test_support.h"
#include "state/settings.h"
#include "test_allegro.h"

namespace {

// Packs the three parts as TYC1 in the high 16 bits, TYC2 shifted by 2 and TYC3 in the low two
// bits. 1234, 567, 1 gives 80871424 + 2268 + 1 = 80873693. The arithmetic stays unsigned because a
// TYC1 of 40000 reaches the sign bit; the final cast then makes the number negative.
int32_t tycho_number(uint32_t tyc1, uint32_t tyc2, uint32_t tyc3)
{
    return (int32_t)((tyc1 << 16) | (tyc2 << 2) | tyc3);
}

struct StarRecordsTest : ::testing::Test {
    // As a member it is constructed before SetUp and destroyed after the test, so the data paths
    // already lead to the scratch directory when SetUp writes and loads the catalogue.
    SCRATCH_DATA_DIR data;
    void SetUp() override
    {
        ASSERT_EQ(install_test_allegro(32), 0);
        draw_target = nullptr;
        reset_settings();
        clear_star_catalogue();
        catalogue_type = CATALOGUE_TYCHO;
        std::vector<STAR> s = {
            make_star(tycho_number(1234, 567, 1), -146, "A0", 6.7525f, -16.7161f),
            make_star(tycho_number(40000, 16383, 3), 512, "K5", 12.0f, 45.0f),
            make_star(777, 300, "G2", 12.1f, 45.5f),
            make_star(777, 310, "G3", 12.2f, 46.0f),   // the same number again
        };
        // All four stars go into level 1, so the indices 0 to 3 are the whole store and 4 is the
        // first index past star_count.
        const int counts[STAR_LEVELS] = {4, 0, 0, 0};
        // The file goes through the real writer and loader, so the tests see records in the order
        // a loaded catalogue has. A failed assertion here ends SetUp and the test body is not run.
        ASSERT_EQ(write_star_catalogue(data.path("tycstar.bin").c_str(), s.data(), counts), 4);
        ASSERT_EQ(load_star_catalogue(CATALOGUE_TYCHO), 4);
        // Cell order: cell 6 + 24 * 7 first, then the three of 12 h + 45 deg.
        ASSERT_EQ(stars[0].mag100, -146);
    }
};

TEST_F(StarRecordsTest, NumberTextsFollowTheCatalogueType)
{
    char text[STAR_NUMBER_TEXT_SIZE];
    EXPECT_EQ(format_star_number(0, text), tycho_number(1234, 567, 1));
    EXPECT_STREQ(text, "1234-567-1");
    format_star_number(1, text);
    // 16383 and 3 are the largest values their bit fields hold, so this also shows that neither
    // spills into its neighbour.
    EXPECT_STREQ(text, "40000-16383-3");   // TYC1 above 32767: read unsigned

    // After '*' switched to Hipparcos and the load failed, the same star
    // shows its packed number.
    catalogue_type = CATALOGUE_HIPPARCOS;
    format_star_number(0, text);
    EXPECT_STREQ(text, "80873693");
    format_star_number(2, text);
    EXPECT_STREQ(text, "777");
    double mag = 0;
    // The magnitude is stored in hundredths: -146 comes back as -1.46. The returned number does
    // not depend on the catalogue type, only the text does.
    EXPECT_EQ(get_star_number_magnitude(0, text, &mag), 80873693);
    EXPECT_DOUBLE_EQ(mag, -1.46);
    // An index equal to the capacity returns 0 and empties the buffer, so the text of the previous
    // star cannot linger.
    EXPECT_EQ(format_star_number(MAX_STARS, text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(StarRecordsTest, PositionsAndInfoStopAtStarCount)
{
    double ra = -1, dec = -1, mag = -1;
    char number[STAR_NUMBER_TEXT_SIZE] = "x", cat[CATALOGUE_TEXT_SIZE] = "x";
    EXPECT_NE(get_star_info(0, number, cat, &ra, &dec, &mag), 0);
    EXPECT_STREQ(number, "1234-567-1");
    EXPECT_STREQ(cat, "TYC");
    EXPECT_FLOAT_EQ((float)ra, 6.7525f);
    EXPECT_FLOAT_EQ((float)dec, -16.7161f);
    EXPECT_DOUBLE_EQ(mag, -1.46);

    // The cases are the first index past the four stars, one further on inside the capacity, a
    // negative one and one beyond the capacity.
    for (int i : {4, 100, -1, (int)MAX_STARS + 5}) {
        // 99.0 is a marker: a refused index must leave the numeric outputs as the caller set them.
        ra = dec = mag = 99.0;
        EXPECT_EQ(get_star_position(i, &ra, &dec, &mag), 0);
        EXPECT_EQ(get_star_info(i, number, cat, &ra, &dec, &mag), 0);
        EXPECT_STREQ(number, "   ");
        EXPECT_STREQ(cat, " ? ");
        EXPECT_EQ(ra, 99.0);
        EXPECT_EQ(mag, 99.0);
        // The two look-ups differ on a refused index: get_star_info writes placeholder texts,
        // while get_star_info_checked leaves both buffers alone. Fresh contents are needed to tell
        // these apart.
        std::strcpy(number, "keep");
        std::strcpy(cat, "k");
        EXPECT_EQ(get_star_info_checked(i, number, cat, &ra, &dec, &mag), 0);
        EXPECT_STREQ(number, "keep");
        EXPECT_STREQ(cat, "k");
    }
    EXPECT_NE(get_star_info_checked(1, number, cat, &ra, &dec, &mag), 0);
    EXPECT_STREQ(number, "40000-16383-3");
}

TEST_F(StarRecordsTest, FindByNumberGivesTheLowestIndex)
{
    // The stars numbered 777 lie at indices 2 and 3, and the first of them is the answer.
    EXPECT_EQ(find_star_by_number(777), 2);
    EXPECT_EQ(find_star_by_number(tycho_number(1234, 567, 1)), 0);
    EXPECT_EQ(find_star_by_number(778), -1);
    // Stale records past star_count are not searched.
    stars[10].number = 5555;
    EXPECT_EQ(find_star_by_number(5555), -1);
}

TEST_F(StarRecordsTest, SelectStarFillsTheSettingsAndStaysInTheStore)
{
    select_star(0);
    EXPECT_EQ(set_ints[SI_STAR_INDEX], 0);
    EXPECT_EQ(set_ints[SI_STAR_NUMBER], tycho_number(1234, 567, 1));
    EXPECT_DOUBLE_EQ(set_doubles[SD_STAR_MAG], -1.46);
    // The settings hold the float32 position widened to double, so the expected value is cast from
    // the float; the double literal 6.7525 would differ.
    EXPECT_DOUBLE_EQ(set_doubles[SD_STAR_RA], (double)6.7525f);
    EXPECT_DOUBLE_EQ(set_doubles[SD_STAR_DEC], (double)-16.7161f);
    EXPECT_STREQ(set_strings[SS_STAR_SPECTRUM], "A0");
    EXPECT_EQ(selected_star, 0);

    // A project's index survives when the catalogue is not loaded yet.
    select_star(5000);
    // 5000 is past the four loaded stars but inside the capacity, so the index is kept.
    EXPECT_EQ(selected_star, 5000);
    // Outside the capacity (a damaged project file): star 0.
    for (int bad : {-1, (int)MAX_STARS, 0x7fffffff}) {
        // A nonzero start shows that the call itself puts the selection back to 0.
        selected_star = 3;
        select_star(bad);
        EXPECT_EQ(selected_star, 0);
        EXPECT_EQ(set_ints[SI_STAR_INDEX], 0);
    }
}

TEST_F(StarRecordsTest, CentreChartOnStarSetsCursorAndCentre)
{
    centre_chart_on_star(1);
    EXPECT_DOUBLE_EQ(cursor_ra, (double)stars[1].ra);
    EXPECT_DOUBLE_EQ(chart_centre_ra, (double)stars[1].ra);
    EXPECT_DOUBLE_EQ(cursor_dec, (double)stars[1].dec);
    EXPECT_DOUBLE_EQ(chart_centre_dec, (double)stars[1].dec);
    // A negative index is ignored, so the cursor is still on star 1.
    centre_chart_on_star(-3);
    EXPECT_DOUBLE_EQ(cursor_ra, (double)stars[1].ra);
}

TEST_F(StarRecordsTest, StarListLine)
{
    char line[STAR_LIST_LINE_SIZE];
    format_star_list_line(0, line);
    // The index fills 8 columns and the number 13. The fraction of 6.7525 h is 45.15 minutes,
    // hence 45 09.0, and the declination is rounded to whole seconds.
    EXPECT_STREQ(line, "0       1234-567-1    6 45 09.0  -16 42 58  -1.46  A0");
    catalogue_type = CATALOGUE_HIPPARCOS;
    format_star_list_line(2, line);
    EXPECT_STREQ(line, "2       777          12 06 00.0  +45 30 00   3.00  G2");

    // Past star_count: the blank texts of get_star_info, no stale record.
    stars[4] = make_star(9999, 123, "M9", 1.0f, 2.0f);
    format_star_list_line(4, line);
    char ra[ASTRO_TEXT_SIZE], dec[ASTRO_TEXT_SIZE], want[256];
    // The blank line shows position 0, 0, so the expected text takes its two coordinates from the
    // same formatters and only the column layout is spelled out here.
    format_ra_hms_tenths(ra, 0.0);
    format_dec_dms(dec, 0.0);
    std::snprintf(want, sizeof want, "4                    %s  %s   0.00    ", ra, dec);
    EXPECT_STREQ(line, want);
}

}  // namespace
