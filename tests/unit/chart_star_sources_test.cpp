// Reading the converters' source lists: stars.dat lines, Tycho-2
// records, and the spectral class rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "convert/star_sources.h"

namespace {

TEST(StarSources, SpectralClassRule)
{
    // Each row gives the type text, the B-V colour and the expected two characters. The first
    // capital class letter wins and keeps the character after it only if that is a digit; without
    // such a letter B-V picks the class, and "?" fills what is unknown.
    struct { const char *text; double b_v; const char *want; } cases[] = {
        {"A0", 0.0, "A0"},
        {"K1III+", 1.2, "K1"},
        {"(B)e", 0.0, "B?"},     // letter without a digit after it
        {"sdB5", -0.2, "B5"},    // lower-case letters are not classes
        {"DA2", 0.0, "D?"},      // the first class letter counts
        {"F?", 0.4, "F?"},
        {"", 1.50, "M?"},        // no text: the colour decides
        {"  ", -0.35, "O?"},
        {"s ", 0.10, "A?"},
        {"", 0.65, "G?"},
        {"", NAN, "??"},
    };
    for (const auto &c : cases) {
        // The result is two characters without a terminator, so it must be turned into a string
        // with an explicit length.
        char out[2];
        spectral_class_of(c.text, (int)std::string(c.text).size(), c.b_v, out);
        EXPECT_EQ(std::string(out, 2), c.want) << "text '" << c.text << "'";
    }
}

TEST(StarSources, KstarsLines)
{
    SOURCE_STAR s;
    // Neighbouring fields may touch, so the columns separate them and not the blanks:
    // "-1.4400.01A0" is magnitude -1.44, B-V 0.01 and type A0.
    ASSERT_EQ(parse_kstars_star_line(
                  "064508.92 -164258.0 -000546.0-001223.100379.2 -1.4400.01A0 1            , alp CMa, Sirius\n", &s),
              1);
    EXPECT_NEAR(s.ra_hours, 6.0 + 45.0 / 60 + 8.92 / 3600, 1e-12);
    // The sign applies to degrees, minutes and seconds together, so the sum is formed first and
    // then negated.
    EXPECT_NEAR(s.dec_deg, -(16.0 + 42.0 / 60 + 58.0 / 3600), 1e-12);
    EXPECT_DOUBLE_EQ(s.v_mag, -1.44);
    EXPECT_DOUBLE_EQ(s.b_v, 0.01);
    EXPECT_EQ(std::string(s.spectral, 2), "A0");
    EXPECT_EQ(s.number, 0);

    // "-00" degrees: the sign stands alone and must not be lost.
    ASSERT_EQ(parse_kstars_star_line(
                  "123456.70 -003012.3 +000001.0+000002.000003.0 08.9500.90G? 0\n", &s), 1);
    // Here the value is -(0.5 + 12.3 / 3600), about -0.5034. Degrees read as an integer would give
    // 0 and the star would land north of the equator.
    EXPECT_NEAR(s.dec_deg, -(30.0 / 60 + 12.3 / 3600), 1e-12);
    EXPECT_EQ(std::string(s.spectral, 2), "G?");
    ASSERT_EQ(parse_kstars_star_line(
                  "123456.70 +003012.3 +000001.0+000002.000003.0 08.95-0.10   0\n", &s), 1);
    EXPECT_NEAR(s.dec_deg, 30.0 / 60 + 12.3 / 3600, 1e-12);
    EXPECT_EQ(std::string(s.spectral, 2), "B?");   // blank type: from B-V

    EXPECT_EQ(parse_kstars_star_line("# comment\n", &s), 0);
    EXPECT_EQ(parse_kstars_star_line("064508.92 -164258.0\n", &s), 0);   // no magnitude
    EXPECT_EQ(parse_kstars_star_line("", &s), 0);
    // A letter inside the seconds of the right ascension rejects the line as a whole.
    EXPECT_EQ(parse_kstars_star_line(
                  "06450x.92 -164258.0 -000546.0-001223.100379.2 -1.4400.01A0 1\n", &s), 0);
    // "inf" is text that the C number functions accept, so the magnitude must also be checked for
    // being finite.
    EXPECT_EQ(parse_kstars_star_line(
                  "064508.92 -164258.0 -000546.0-001223.100379.2  inf 0.01A0 1\n", &s), 0);
}

// Records in Tycho-2's catalog.dat layout (fields between '|').
TEST(StarSources, Tycho2Records)
{
    SOURCE_STAR s;
    const char *normal =
        "0001 00008 1| |  2.31750494|  2.23184345|  -16.3|   -9.0| 68| 73| 1.7| 1.8|1958.89|1951.94| 4|1.0|1.0|"
        "0.9|1.0| 8.500|0.158| 8.000|0.223|999| |         |  2.31754222|  2.23186444|1.67|1.54| 88.0|100.8| |-0.2\r\n";
    ASSERT_EQ(parse_tycho2_record(normal, &s), 1);
    // Same packing as the star records use: 65536 + 32 + 1 = 65569.
    EXPECT_EQ(s.number, (1 << 16) | (8 << 2) | 1);
    // The record gives right ascension in degrees; 15 degrees make one hour.
    EXPECT_NEAR(s.ra_hours, 2.31750494 / 15.0, 1e-12);
    EXPECT_NEAR(s.dec_deg, 2.23184345, 1e-12);
    // BT 8.500 and VT 8.000 differ by 0.5, which gives V = 8.0 - 0.045 = 7.955 and B-V = 0.425.
    // With no type text in the record, that colour yields F?.
    EXPECT_NEAR(s.v_mag, 8.0 - 0.090 * 0.5, 1e-12);
    EXPECT_NEAR(s.b_v, 0.850 * 0.5, 1e-12);
    EXPECT_EQ(std::string(s.spectral, 2), "F?");
    const STAR st = star_of_source(s);
    // 7.955 is rounded to the nearest hundredth, not cut off, so the stored value is 796.
    EXPECT_EQ(st.mag100, 796);
    EXPECT_FLOAT_EQ(st.ra, (float)(2.31750494 / 15.0));

    // No mean position (flag X): the observed one; only VT given.
    const char *observed =
        "9537 12121 3|X|            |            |       |       |   |   |    |    |       |       |  |   |   |"
        "   |   |      |     | 9.250|0.100|  3|T|         |359.99000000|-89.50000000|1.50|1.50| 99.0| 99.0| | 0.0\n";
    ASSERT_EQ(parse_tycho2_record(observed, &s), 1);
    EXPECT_EQ((uint32_t)s.number, (9537u << 16) | (12121u << 2) | 3u);
    EXPECT_NEAR(s.ra_hours, 359.99 / 15.0, 1e-12);
    EXPECT_NEAR(s.dec_deg, -89.5, 1e-12);
    // Without BT there is no colour to correct with, so VT is taken as it stands and the class
    // remains unknown.
    EXPECT_DOUBLE_EQ(s.v_mag, 9.25);
    EXPECT_EQ(std::string(s.spectral, 2), "??");

    EXPECT_EQ(parse_tycho2_record("", &s), 0);
    EXPECT_EQ(parse_tycho2_record("0001 00008 1| |  2.3|  2.2|", &s), 0);   // no magnitude
    EXPECT_EQ(parse_tycho2_record("abcd efghi j| |", &s), 0);
}

TEST(StarSources, StarOfSourceKeepsRightAscensionInRange)
{
    // The values are right ascension in hours, declination, V, B-V, class and number. 24 h is the
    // same direction as 0 h and must be stored as 0.
    SOURCE_STAR s{24.0, 10.0, 5.004, 0.5, {'G', '2'}, 42};
    STAR st = star_of_source(s);
    EXPECT_EQ(st.ra, 0.0f);
    EXPECT_EQ(st.mag100, 500);
    s.ra_hours = 23.99999999;   // rounds up to 24 as a float32
    st = star_of_source(s);
    // Near 24 a float32 moves in steps of about 0.000002, so a double just below 24 passes a range
    // check and still becomes 24 when narrowed. The range has to hold for the stored float.
    EXPECT_LT(st.ra, 24.0f);
    s.ra_hours = -1.0;
    // Negative hours wrap by a full circle: -1 becomes 23.
    EXPECT_FLOAT_EQ(star_of_source(s).ra, 23.0f);
}

}  // namespace
