// Constellations: the label table and its getters, the generated
// boundary table (no step across 0 h, edges that join), drawing on
// memory bitmaps, and the zone look-up against the bright stars whose
// constellation their Bayer or Flamsteed name gives.
#include "chart/constellations.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "chart_view_support.h"

namespace {

class ChartConstellationsTest : public ChartViewTest {};

TEST_F(ChartConstellationsTest, LabelGettersAndTheirBounds)
{
    char text[CONST_TEXT_SIZE] = "unchanged";
    double ra = -1.0, dec = -1.0;
    EXPECT_EQ(get_constellation_label(59, text, &ra, &dec), 1);
    EXPECT_STREQ(text, "Orion");
    EXPECT_DOUBLE_EQ(ra, 5.566);
    EXPECT_DOUBLE_EQ(dec, 3.59);
    EXPECT_EQ(get_constellation_abbrev(81, text, &ra, &dec), 1);
    EXPECT_STREQ(text, "TrA");
    EXPECT_EQ(get_constellation_label(88, text, &ra, &dec), 1);
    EXPECT_STREQ(text, "Vulpecula");
    // Serpens has two labels, one for each part.
    EXPECT_STREQ(const_labels[75].name, "Ser: Serpens");
    EXPECT_STREQ(const_labels[76].name, "Ser: Serpens");
    EXPECT_NE(const_labels[75].ra, const_labels[76].ra);
    std::snprintf(text, sizeof text, "unchanged");
    for (int i : {89, 1000, -1}) {
        EXPECT_EQ(get_constellation_label(i, text, &ra, &dec), 0) << i;
        EXPECT_EQ(get_constellation_abbrev(i, text, &ra, &dec), 0) << i;
    }
    EXPECT_STREQ(text, "unchanged");
    EXPECT_DOUBLE_EQ(dec, 25.03);
}

TEST_F(ChartConstellationsTest, GeneratedBoundariesStayOnTheirSideOfZeroHours)
{
    ASSERT_GT(boundary_vertex_count, 800);
    EXPECT_EQ(boundary_vertices[0].pen, 0);
    int polylines = 0, splits = 0;
    for (int i = 0; i < boundary_vertex_count; ++i) {
        const BOUNDARY_VERTEX &v = boundary_vertices[i];
        ASSERT_TRUE(v.pen == 0 || v.pen == 1) << i;
        ASSERT_GE(v.ra, 0) << i;
        ASSERT_LE(v.ra, 24000) << i;
        ASSERT_GE(v.dec, -9000) << i;
        ASSERT_LE(v.dec, 9000) << i;
        polylines += v.pen == 0;
        if (v.pen == 1) {
            ASSERT_LE(std::abs(v.ra - boundary_vertices[i - 1].ra), 12000) << "row " << i;
        }
        // A split at 0 h: one polyline ends on 24 h, the next starts on
        // 0 h at the same declination (or the other way round).
        if (v.pen == 0 && i > 0 && boundary_vertices[i - 1].dec == v.dec &&
            std::abs(boundary_vertices[i - 1].ra - v.ra) == 24000)
            ++splits;
    }
    EXPECT_GE(polylines, 88);
    EXPECT_GE(splits, 4);   // Psc, Cet, Scl, Phe, Tuc, Oct, And, Cas, Cep ... cross 0 h
    double ra, dec;
    EXPECT_EQ(get_boundary_vertex(boundary_vertex_count, &ra, &dec), 0);
    EXPECT_EQ(get_boundary_vertex(-1, &ra, &dec), 0);
}

TEST_F(ChartConstellationsTest, WholeSkyDrawsNoStepAcrossTheChart)
{
    // Every drawn step of the whole-sky chart joins pixels less than half
    // the chart apart: a step through 0 h drawn the long way would span it.
    set_chart_zoom(0);
    double ra, dec, prev_ra = 0.0, prev_dec = 0.0;
    for (int i = 0; i < boundary_vertex_count; ++i) {
        const int pen = get_boundary_vertex(i, &ra, &dec);
        if (pen == 1) {
            radec_to_chart_pixel(prev_ra, prev_dec);
            radec_to_chart_pixel(ra, dec);
            ASSERT_LT(std::abs(chart_point_x - chart_prev_x), chart_width / 2) << "row " << i;
        }
        prev_ra = ra;
        prev_dec = dec;
    }
    // And in the drawing: along the equator the only boundary pixels are
    // a few dozen crossings, never a run across the chart.
    clear_to_color(chart_bitmap, 0);
    draw_constellations();
    int longest = 0, run = 0;
    for (int x = 0; x < chart_width; ++x) {
        run = at(x, chart_cy) == slot_colour(SLOT_CONST_BOUNDARY) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LT(longest, chart_width / 8);
}

TEST_F(ChartConstellationsTest, LabelsAreAbbreviatedOnlyOnTheWholeSky)
{
    struct { int zoom; const char *text; } cases[] = {{0, "Ori"}, {2, "Orion"}, {9, "Orion"}};
    for (const auto &c : cases) {
        chart_centre_ra = 5.566;
        chart_centre_dec = 3.59;
        set_chart_zoom(c.zoom);
        clear_to_color(chart_bitmap, 0);
        draw_constellations();
        ASSERT_TRUE(radec_to_chart_pixel(5.566, 3.59));
        EXPECT_TRUE(text_shown(chart_point_x, chart_point_y, c.text, SLOT_CONST_LABEL))
            << c.zoom;
    }
    // A label whose position is off the chart draws nothing of it.
    chart_centre_ra = 17.0;
    chart_centre_dec = -30.0;
    set_chart_zoom(8);
    clear_to_color(chart_bitmap, 0);
    draw_constellations();
    EXPECT_EQ(count_colour(SLOT_CONST_LABEL), 0);
}

TEST_F(ChartConstellationsTest, PolylineLeavingAndComingBackIsDrawnInTwoPieces)
{
    // Zoomed in on the Orion-Taurus edge: the boundary that runs north
    // along 5.9 h passes the whole chart; each drawn piece ends on its
    // crossing of the chart's edge.
    chart_centre_ra = 5.5;
    chart_centre_dec = 0.0;
    set_chart_zoom(6);
    clear_to_color(chart_bitmap, 0);
    draw_constellations();
    int top = 0, bottom = 0;
    for (int x = 1; x < chart_width - 1; ++x) {
        top += at(x, 0) == slot_colour(SLOT_CONST_BOUNDARY);
        bottom += at(x, chart_height - 1) == slot_colour(SLOT_CONST_BOUNDARY);
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    // The other edges around Orion are there too.
    EXPECT_GT(count_colour(SLOT_CONST_BOUNDARY), 100);
}

// Bright stars of the Yale catalogue (J2000): the constellation their
// name ends with ("58Alp Ori", "Alp1Cen") is the one the look-up names.
TEST_F(ChartConstellationsTest, ZoneLookUpNamesTheBrightStarsConstellations)
{
    std::ifstream in(KORVELIN_FIXTURE_DIR "/bsc_bright.txt");
    ASSERT_TRUE(in.good());
    // A star within arc minutes of a boundary, where its proper motion
    // since 1875 (the look-up precesses J2000 places without it) would
    // decide, would be excused here by its HR number; none of these 290
    // is that close, so every one must be named right.
    std::string line;
    int checked = 0;
    std::vector<std::string> wrong;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        double ra, dec, v;
        int hr;
        row >> ra >> dec >> v >> hr;
        std::string name, part;
        while (row >> part)
            name += part;
        if (name.size() < 3)
            continue;   // no Bayer or Flamsteed name
        const std::string want = name.substr(name.size() - 3);
        const char *text = nullptr;
        const int label = find_constellation(ra * M_PI / 12.0, dec * M_PI / 180.0, 2000.0, &text);
        ASSERT_GE(label, 0) << line;
        if (std::string(text, 3) != want)
            wrong.push_back(line + " -> " + text);
        ++checked;
    }
    EXPECT_GT(checked, 250);
    for (const std::string &w : wrong)
        ADD_FAILURE() << w;
}

TEST_F(ChartConstellationsTest, LookUpTextsAndAPositionThatIsNoNumber)
{
    char out[CONST_INFO_TEXT_SIZE];
    const double ra = 5.919 * M_PI / 12.0, dec = 7.407 * M_PI / 180.0;  // Betelgeuse
    EXPECT_EQ(format_constellation_in(ra, dec, out), 59);
    EXPECT_STREQ(out, "In Ori: Orion");
    format_constellation_name(ra, dec, out);
    EXPECT_STREQ(out, "In Orion");
    format_constellation_abbrev(ra, dec, out);
    EXPECT_STREQ(out, "In Ori");
    // Polaris lies in Ursa Minor; the south pole in Octans.
    format_constellation_abbrev(2.53 * M_PI / 12.0, 89.264 * M_PI / 180.0, out);
    EXPECT_STREQ(out, "In UMi");
    format_constellation_abbrev(0.0, -M_PI / 2.0, out);
    EXPECT_STREQ(out, "In Oct");
    const char *text = nullptr;
    EXPECT_EQ(find_constellation(NAN, 0.1, 2000.0, &text), -1);
    EXPECT_STREQ(text, "Bug: Computer Bug!");
}

TEST_F(ChartConstellationsTest, PrecessionThroughJ2000RoundTrips)
{
    // Vega from J2000 to 1875 and back.  PyEphem (python3-ephem) puts it
    // 4.19633 minutes of right ascension earlier and 0.10541 degrees
    // further south in 1875; the round trip returns it.
    double ra = 18.6156 * M_PI / 12.0, dec = 38.7836 * M_PI / 180.0;
    const double ra0 = ra, dec0 = dec;
    precess_via_j2000(2000.0, 1875.0, &ra, &dec);
    EXPECT_NEAR((ra0 - ra) * 12.0 / M_PI * 60.0, 4.19633, 0.0005);    // 0.03 s
    EXPECT_NEAR((dec - dec0) * 180.0 / M_PI, -0.10541, 0.0001);       // 0.4"
    precess_via_j2000(1875.0, 2000.0, &ra, &dec);
    EXPECT_NEAR(ra, ra0, 1e-9);
    EXPECT_NEAR(dec, dec0, 1e-9);
}

}  // namespace
