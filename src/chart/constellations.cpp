// Constellation labels, boundaries and the zone look-up.
#include "chart/constellations.h"

#include <allegro.h>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/units.h"
#include "chart/chart_field.h"
#include "chart/chart_layers.h"
#include "chart/projection.h"
#include "screen/colours.h"
#include "screen/text_screen.h"

// Label positions, hours x 1000 and degrees x 100.
const CONST_LABEL const_labels[CONST_LABEL_COUNT] = {
    {564, 3925, "And: Andromeda"},  // 0
    {10118, -3365, "Ant: Antlia"},  // 1
    {16134, -7641, "Aps: Apus"},  // 2
    {19690, 337, "Aql: Aquila"},  // 3
    {22697, -1053, "Aqr: Aquarius"},  // 4
    {17231, -5189, "Ara: Ara"},  // 5
    {2676, 2257, "Ari: Aries"},  // 6
    {5947, 4281, "Aur: Auriga"},  // 7
    {14687, 3233, "Boo: Bootes"},  // 8
    {4721, -3883, "Cae: Caelum"},  // 9
    {6151, 7196, "Cam: Camelopardalis"},  // 10
    {8497, 2356, "Cnc: Cancer"},  // 11
    {13020, 4235, "CVn: Canes Venatici"},  // 12
    {6830, -2269, "CMa: Canis Major"},  // 13
    {7624, 676, "CMi: Canis Minor"},  // 14
    {21048, -1965, "Cap: Capricornus"},  // 15
    {7761, -5717, "Car: Carina"},  // 16
    {870, 6030, "Cas: Cassiopeia"},  // 17
    {12950, -4400, "Cen: Centaurus"},  // 18
    {22417, 7256, "Cep: Cepheus"},  // 19
    {1709, -664, "Cet: Cetus"},  // 20
    {12000, -8199, "Cha: Chamaeleon"},  // 21
    {14527, -6770, "Cir: Circinus"},  // 22
    {5705, -3708, "Col: Columba"},  // 23
    {15880, 3263, "CrB: Corona Borealis"},  // 24
    {18655, -4125, "CrA: Corona Australis"},  // 25
    {12748, 2265, "Com: Coma Berenices"},  // 26
    {12387, -1836, "Crv: Corvus"},  // 27
    {11348, -1325, "Crt: Crater"},  // 28
    {12481, -6070, "Cru: Crux"},  // 29
    {20598, 4958, "Cyg: Cygnus"},  // 30
    {20663, 1210, "Del: Delphinus"},  // 31
    {5333, -6399, "Dor: Dorado"},  // 32
    {17945, 6606, "Dra: Draco"},  // 33
    {21251, 794, "Equ: Equuleus"},  // 34
    {3876, -1701, "Eri: Eridanus"},  // 35
    {2766, -2694, "For: Fornax"},  // 36
    {6848, 2482, "Gem: Gemini"},  // 37
    {22457, -4586, "Gru: Grus"},  // 38
    {17425, 3123, "Her: Hercules"},  // 39
    {3212, -5200, "Hor: Horologium"},  // 40
    {9136, -1132, "Hya: Hydra"},  // 41
    {2589, -7208, "Hyi: Hydrus"},  // 42
    {21138, -5268, "Ind: Indus"},  // 43
    {22514, 4667, "Lac: Lacerta"},  // 44
    {10000, 700, "Leo: Leo"},  // 45
    {10316, 3324, "LMi: Leo Minor"},  // 46
    {5436, -1935, "Lep: Lepus"},  // 47
    {15187, -1545, "Lib: Libra"},  // 48
    {15376, -4228, "Lup: Lupus"},  // 49
    {7734, 4783, "Lyn: Lynx"},  // 50
    {18908, 4065, "Lyr: Lyra"},  // 51
    {5500, -7999, "Men: Mensa"},  // 52
    {20942, -3620, "Mic: Microscopium"},  // 53
    {6962, -374, "Mon: Monoceros"},  // 54
    {12460, -6987, "Mus: Musca"},  // 55
    {16042, -5229, "Nor: Norma"},  // 56
    {22173, -8473, "Oct: Octans"},  // 57
    {17037, -265, "Oph: Ophiuchus"},  // 58
    {5566, 359, "Ori: Orion"},  // 59
    {19160, -6514, "Pav: Pavo"},  // 60
    {22617, 1965, "Peg: Pegasus"},  // 61
    {3514, 4489, "Per: Perseus"},  // 62
    {732, -4823, "Phe: Phoenix"},  // 63
    {5381, -5163, "Pic: Pictor"},  // 64
    {891, 1548, "Psc: Pisces"},  // 65
    {22410, -3143, "PsA: Piscis Austrinus"},  // 66
    {7873, -3239, "Pup: Puppis"},  // 67
    {8891, -2921, "Pyx: Pyxis"},  // 68
    {3899, -6049, "Ret: Reticulum"},  // 69
    {19667, 1700, "Sge: Sagitta"},  // 70
    {19385, -2911, "Sgr: Sagittarius"},  // 71
    {16865, -3567, "Sco: Scorpius"},  // 72
    {1000, -3849, "Scl: Sculptor"},  // 73
    {18651, -1011, "Sct: Scutum"},  // 74
    {15731, 1085, "Ser: Serpens"},  // 75
    {17958, -1352, "Ser: Serpens"},  // 76
    {10102, -187, "Sex: Sextans"},  // 77
    {4095, 1734, "Tau: Taurus"},  // 78
    {19244, -5154, "Tel: Telescopium"},  // 79
    {2043, 3234, "Tri: Triangulum"},  // 80
    {16124, -6590, "TrA: Triangulum Australe"},  // 81
    {23000, -6406, "Tuc: Tucana"},  // 82
    {10263, 5748, "UMa: Ursa Major"},  // 83
    {14974, 7504, "UMi: Ursa Minor"},  // 84
    {9337, -4851, "Vel: Vela"},  // 85
    {13343, -349, "Vir: Virgo"},  // 86
    {7659, -6939, "Vol: Volans"},  // 87
    {20367, 2503, "Vul: Vulpecula"},  // 88
};
static_assert(sizeof const_labels / sizeof const_labels[0] == CONST_LABEL_COUNT,
              "88 constellations, Serpens twice");

namespace {

// Where the full name starts in a label text ("And: Andromeda").
const int FULL_NAME_OFFSET = 5;
// Precision that cuts a label text just before its colon: "And: Andromeda" copied from offset 0
// gives "And", while offset 5 gives "Andromeda".
const int ABBREV_LENGTH = 3;

// Steps of one boundary edge as drawn.
const int BOUNDARY_STEPS = 10;

// Has the same shape as a label text, three letters, a colon and a space, so the offset and cut
// used for labels also work here: "Computer Bug!" as the name, "Bug" as the abbreviation.
const char NOT_FOUND_TEXT[] = "Bug: Computer Bug!";

// Text and position of label row i, for both getters below. The text buffer must hold
// CONST_TEXT_SIZE bytes. Stored integers are scaled on the way out: row 0 with 564 and 3925
// becomes 0.564 h and +39.25 degrees. An index outside the table returns 0 and leaves the outputs
// as they were.
int copy_label(int i, int from, int length, char *text, double *ra_hours, double *dec_degrees)
{
    if (i < 0 || i >= CONST_LABEL_COUNT)
        return 0;
    std::snprintf(text, CONST_TEXT_SIZE, "%.*s", length, const_labels[i].name + from);
    *ra_hours = const_labels[i].ra * 0.001;
    *dec_degrees = const_labels[i].dec * 0.01;
    return 1;
}

// IAU 1976 precession angles (radians) for t Julian centuries from J2000.
void precession_angles(double t, double *zeta, double *z, double *theta)
{
    *zeta = (2306.2181 + (0.30188 + 0.017998 * t) * t) * t * ARCSEC_TO_RAD;
    *z = (2306.2181 + (1.09468 + 0.018203 * t) * t) * t * ARCSEC_TO_RAD;
    *theta = (2004.3109 + (-0.42665 - 0.041833 * t) * t) * t * ARCSEC_TO_RAD;
}

// Rounding in the rotation can leave a sine just past 1 near a pole, for which asin would give
// NaN; the clamp makes that exactly 90 degrees.
double clamped_asin(double v)
{
    return std::asin(v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v));
}

// What the redraw needs to know of each boundary row without projecting
// it: the unit vector of the vertex and, for a row that draws, the sine
// and cosine of half a bound on the length of its edge.  The edge runs
// linearly in hours and degrees from the previous vertex; its length is
// at most sqrt(dDec^2 + (c dRA)^2) with c the largest cos(dec) along it,
// so every step of it lies within half that of one of its ends.
struct BOUNDARY_BOUND {
    // For row 0 this is 0 h, 0 degrees, the same start that draw_constellations gives its own
    // previous vertex.
    double from_x, from_y, from_z;   // the previous vertex
    double x, y, z;
    double cos_half, sin_half, half;
};

// Rows of the boundary table that the bounds cover; rows beyond are
// always stepped.
enum { BOUNDARY_ROWS_MAX = 4096 };

// Fills the bounds on the first call and hands out the same array afterwards. The vertex table
// must therefore be complete before the first bounded redraw, and a later change to it would not
// reach the bounds.
const BOUNDARY_BOUND *boundary_bounds()
{
    static BOUNDARY_BOUND bounds[BOUNDARY_ROWS_MAX];
    static bool made = false;
    if (made)
        return bounds;
    double prev_ra = 0.0, prev_dec = 0.0, ra, dec;
    for (int i = 0; i < boundary_vertex_count && i < BOUNDARY_ROWS_MAX; ++i) {
        get_boundary_vertex(i, &ra, &dec);
        BOUNDARY_BOUND &b = bounds[i];
        sky_unit_vector(prev_ra, prev_dec, &b.from_x, &b.from_y, &b.from_z);
        sky_unit_vector(ra, dec, &b.x, &b.y, &b.z);
        // The end nearer the equator, where the cosine of declination is largest: for an edge from
        // 60 to 40 degrees it is 40, giving a factor of 0.766.
        const double lo = std::fabs(prev_dec) < std::fabs(dec) ? prev_dec : dec;
        // An edge with its ends on both sides of the equator crosses it, so the cosine reaches 1
        // in between although neither end shows that: from -10 to +20 degrees the factor is 1.
        const double widest =
            (prev_dec <= 0.0) != (dec <= 0.0) ? 1.0 : std::cos(std::fabs(lo) * DEG_TO_RAD);
        const double d_dec = (dec - prev_dec) * DEG_TO_RAD;
        const double d_ra = (ra - prev_ra) * HOURS_TO_RAD * widest;
        // Half the length bound in radians, made slightly larger so that rounding cannot make an
        // edge look shorter than it is. An edge of 10 degrees along one hour circle gives about
        // 0.0873, or 5 degrees.
        b.half = 0.5 * std::sqrt(d_dec * d_dec + d_ra * d_ra) * (1.0 + 1e-6) + 1e-9;
        b.cos_half = std::cos(b.half);
        b.sin_half = std::sin(b.half);
        prev_ra = ra;
        prev_dec = dec;
    }
    made = true;
    return bounds;
}

// Whether no step of the edge of row i can lie on the chart: both of its
// ends farther from the centre than the field's radius and half the
// edge's length together.
bool edge_off_field(const CHART_FIELD &f, const BOUNDARY_BOUND *bounds, int i)
{
    // False means "step it", the answer that costs time but loses no line; rows without a bound
    // take it.
    if (i < 0 || i >= BOUNDARY_ROWS_MAX)
        return false;
    const BOUNDARY_BOUND &b = bounds[i];
    // Cosines fall steadily with distance only up to half a turn. With a larger sum the comparison
    // below would no longer order distances, so the edge is stepped.
    if (f.radius + b.half >= PI_VALUE)
        return false;
    // Cosine of radius plus half by the addition formula, so that no arc cosine is needed per
    // vertex. With a radius of 10 degrees and a half of 5, the limit is cos 15 = 0.966; an end 20
    // degrees away has 0.940 and passes. A step within 5 degrees of that end is then still more
    // than 10 degrees from the centre.
    const double limit = f.cos_radius * b.cos_half - f.sin_radius * b.sin_half;
    return field_cos_distance(f, b.from_x, b.from_y, b.from_z) < limit &&
           field_cos_distance(f, b.x, b.y, b.z) < limit;
}

}  // namespace

int get_constellation_label(int i, char *text, double *ra_hours, double *dec_degrees)
{
    return copy_label(i, FULL_NAME_OFFSET, CONST_TEXT_SIZE - 1, text, ra_hours, dec_degrees);
}

int get_constellation_abbrev(int i, char *text, double *ra_hours, double *dec_degrees)
{
    return copy_label(i, 0, ABBREV_LENGTH, text, ra_hours, dec_degrees);
}

// Returns the row's pen value, which governs the edge that ends at this vertex, not the one that
// leaves it. An index outside the table returns 0 and leaves both outputs untouched.
int get_boundary_vertex(int i, double *ra_hours, double *dec_degrees)
{
    if (i < 0 || i >= boundary_vertex_count)
        return 0;
    const BOUNDARY_VERTEX &v = boundary_vertices[i];
    *ra_hours = v.ra * 0.001;
    *dec_degrees = v.dec * 0.01;
    return v.pen;
}

// Labels are drawn first, so boundary lines run over them. Both passes go through the projection's
// shared current and previous point, which is why an edge has to be positioned anew before it is
// stepped.
int draw_constellations()
{
    if (!chart_bitmap)
        return 0;
    const int label_colour = colour_table[SLOT_CONST_LABEL];
    const int line_colour = colour_table[SLOT_CONST_BOUNDARY];
    char text[CONST_TEXT_SIZE];
    double ra, dec;
    for (int i = 0; i < CONST_LABEL_COUNT; ++i) {
        if (chart_zoom >= 2)
            get_constellation_label(i, text, &ra, &dec);
        else
            get_constellation_abbrev(i, text, &ra, &dec);
        // The test concerns the label's top-left corner alone: a text whose corner lies off the
        // chart is left out even if part of it would reach in.
        if (radec_to_chart_pixel(ra, dec))
            draw_text_on(chart_bitmap, chart_point_x, chart_point_y, label_colour, text);
    }

    // One run counter for the whole table: a step is drawn unless both
    // its ends lie off the chart.  An edge none of whose steps can reach
    // the chart draws nothing, except the first step's point when a run
    // is open (the same pixel at both ends): that step alone is taken.
    const CHART_FIELD field = current_chart_field();
    // Null for an unbounded field; the test of field.bounded before edge_off_field keeps it from
    // being read.
    const BOUNDARY_BOUND *bounds = field.bounded ? boundary_bounds() : nullptr;
    CHART_RUN run;
    double prev_ra = 0.0, prev_dec = 0.0;
    for (int i = 0; i < boundary_vertex_count; ++i) {
        const int pen = get_boundary_vertex(i, &ra, &dec);
        if (pen == 1) {
            if (field.bounded && edge_off_field(field, bounds, i)) {
                // A run can still be open here because a row that does not draw moves the start
                // without touching the count. The single step brings the count back to 0;
                // otherwise the next stepped edge would start with a run left over from elsewhere.
                if (run.count > 0) {
                    radec_to_chart_pixel(prev_ra, prev_dec);
                    chart_run_step(&run, prev_ra, prev_dec, line_colour);
                }
            } else {
                // Makes the edge's start the previous pixel. Without it step 0 would draw a line
                // from whatever was projected last, such as a label or the end of another edge.
                radec_to_chart_pixel(prev_ra, prev_dec);
                // The factor 0.1 is one over BOUNDARY_STEPS and must change with it, or the last
                // step would miss the vertex.
                const double d_ra = (ra - prev_ra) * 0.1;
                const double d_dec = (dec - prev_dec) * 0.1;
                // Eleven calls for ten pieces: step 0 has the same pixel at both ends and serves
                // to count the start if it is on the chart. From 5 h to 6 h the points are 5.0,
                // 5.1 and so on to 6.0.
                for (int j = 0; j <= BOUNDARY_STEPS; ++j)
                    chart_run_step(&run, prev_ra + j * d_ra, prev_dec + j * d_dec, line_colour);
            }
        }
        // Updated whatever the pen, so a row that does not draw moves the start of the next edge.
        // boundary_bounds chains its vertices the same way, and the two must agree.
        prev_ra = ra;
        prev_dec = dec;
    }
    return 0;
}

// Rotates a position in place from one epoch to another, both in years, in two legs that meet at
// 2000. A leg whose epoch is 2000 is skipped, since its angles would be zero. Right ascension and
// declination are radians in and out.
void precess_via_j2000(double from_epoch, double to_epoch, double *ra_rad, double *dec_rad)
{
    double ra = *ra_rad;
    double dec = *dec_rad;
    double zeta, z, theta;
    if (from_epoch != 2000.0) {
        precession_angles((from_epoch - 2000.0) / 100.0, &zeta, &z, &theta);
        // The inverse of the second leg: z comes off first and zeta last, and the terms in
        // sin(theta) change sign.
        const double a = ra - z;
        const double x = std::cos(theta) * std::cos(dec) * std::cos(a) + std::sin(theta) * std::sin(dec);
        const double y = std::cos(dec) * std::sin(a);
        const double s = -std::sin(theta) * std::cos(dec) * std::cos(a) + std::cos(theta) * std::sin(dec);
        ra = std::atan2(y, x) - zeta;
        dec = clamped_asin(s);
    }
    if (to_epoch != 2000.0) {
        // For 1875 this is -1.25 centuries, and the three angles come out negative.
        precession_angles((to_epoch - 2000.0) / 100.0, &zeta, &z, &theta);
        const double a = ra + zeta;
        const double x = std::cos(theta) * std::cos(dec) * std::cos(a) - std::sin(theta) * std::sin(dec);
        const double y = std::cos(dec) * std::sin(a);
        const double s = std::sin(theta) * std::cos(dec) * std::cos(a) + std::cos(theta) * std::sin(dec);
        ra = std::atan2(y, x) + z;
        dec = clamped_asin(s);
    }
    // The arc tangent gives values on both sides of zero and fmod keeps the sign, so a negative
    // result gets a full turn: -30 degrees becomes 330, which the zone look-up then reads as 22 h
    // instead of -2 h.
    double degrees = std::fmod(ra * RAD_TO_DEG_FULL, 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    *ra_rad = degrees * DEG_TO_RAD_FULL;
    *dec_rad = dec;
}

// The position is taken by value, so precessing it leaves the caller's copy alone. The text is set
// on both outcomes and points to constant strings that need no freeing.
int find_constellation(double ra_rad, double dec_rad, double epoch, const char **text)
{
    // The zone limits are compared in coordinates of 1875; a position left at another epoch could
    // fall on the wrong side of a nearby limit.
    precess_via_j2000(epoch, 1875.0, &ra_rad, &dec_rad);
    const double ra = ra_rad * RAD_TO_HOURS_FULL;
    const double dec = dec_rad * RAD_TO_DEG_FULL;
    for (int i = 0; i < const_zone_count; ++i) {
        const CONST_ZONE &zone = const_zones[i];
        // The first match wins and a zone has no upper declination, so it also takes in everything
        // north of it within its hours. The table's order therefore decides the result: a more
        // northern zone must come before a southern one that shares its hours. The upper hour is
        // excluded, so a position on a limit shared by two neighbours belongs to the eastern one.
        // A row with a label outside the table is passed over.
        if (dec >= zone.dec_low && zone.ra_low <= ra && ra < zone.ra_high &&
            zone.label >= 0 && zone.label < CONST_LABEL_COUNT) {
            *text = const_labels[zone.label].name;
            return zone.label;
        }
    }
    *text = NOT_FOUND_TEXT;
    return -1;
}

namespace {

// Takes radians of epoch 2000 and returns the label row, or -1 with the not-found text written in
// its place. The buffer must hold CONST_INFO_TEXT_SIZE bytes.
int format_constellation(double ra_rad, double dec_rad, char *out, int from, int length)
{
    const char *text = nullptr;
    const int row = find_constellation(ra_rad, dec_rad, 2000.0, &text);
    std::snprintf(out, CONST_INFO_TEXT_SIZE, "In %.*s", length, text + from);
    return row;
}

}  // namespace

// Abbreviation and name together, as in "In And: Andromeda".
int format_constellation_in(double ra_rad, double dec_rad, char *out)
{
    return format_constellation(ra_rad, dec_rad, out, 0, CONST_TEXT_SIZE - 1);
}

// The name alone, as in "In Andromeda".
int format_constellation_name(double ra_rad, double dec_rad, char *out)
{
    return format_constellation(ra_rad, dec_rad, out, FULL_NAME_OFFSET, CONST_TEXT_SIZE - 1);
}

// The three letters alone, as in "In And".
int format_constellation_abbrev(double ra_rad, double dec_rad, char *out)
{
    return format_constellation(ra_rad, dec_rad, out, 0, ABBREV_LENGTH);
}
