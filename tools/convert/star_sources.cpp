// Reading the source star lists of the catalogue converter.

#include "convert/star_sources.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A letter found here is accepted as a spectral class; case matters, so a lowercase prefix is
// passed over.
const char SPECTRAL_LETTERS[] = "OBAFGKMNRSCWD";

// Main-sequence colour boundaries between the classes.
char letter_from_colour(double b_v)
{
    // A missing colour arrives as NaN, for which every comparison below is false; without this
    // line it would end as 'M'.
    if (!std::isfinite(b_v)) return '?';
    if (b_v < -0.30) return 'O';
    if (b_v < -0.02) return 'B';
    // A value on a boundary belongs to the redder class: 0.30 is 'F', and 0.65 falls to 'G'.
    if (b_v < 0.30) return 'A';
    if (b_v < 0.58) return 'F';
    if (b_v < 0.81) return 'G';
    if (b_v < 1.40) return 'K';
    return 'M';
}

// Number in columns from .. from + width - 1 of line; NaN when the
// columns are missing or blank.
double column_number(const char *line, size_t len, size_t from, size_t width)
{
    if (from + width > len) return NAN;
    char buf[32];
    if (width >= sizeof buf) return NAN;
    std::memcpy(buf, line + from, width);
    buf[width] = '\0';
    // Plain decimal numbers only (strtod alone would take "0x1" or "inf").
    for (size_t k = 0; k < width; k++) {
        // This also keeps out exponents such as "1e5".
        if (!std::strchr("0123456789+-. \r\n", buf[k])) return NAN;
    }
    char *end;
    const double v = std::strtod(buf, &end);
    if (end == buf) return NAN;
    while (*end == ' ' || *end == '\r' || *end == '\n') end++;
    // Anything left after the number spoils the field, so "1 2" and "12-3" give NaN instead of 12
    // or 1.
    return *end ? NAN : v;
}

// Field k of a '|'-separated record as a number (NaN when blank).
double field_number(const char *line, int k)
{
    // Fields count from 0, so k separators are passed. The last field has none after it and runs
    // to the end of the line, where column_number() accepts the line end.
    const char *p = line;
    for (int i = 0; i < k; i++) {
        p = std::strchr(p, '|');
        if (!p) return NAN;
        p++;
    }
    const char *end = std::strchr(p, '|');
    const size_t n = end ? (size_t)(end - p) : std::strlen(p);
    return column_number(p, n, 0, n);
}

}  // namespace

void spectral_class_of(const char *text, int length, double b_v, char out[2])
{
    // The test for the zero byte matters twice: it ends short texts, and strchr() would find a
    // zero byte at the end of the letter list.
    for (int k = 0; k < length && text[k]; k++) {
        if (std::strchr(SPECTRAL_LETTERS, text[k])) {
            out[0] = text[k];
            // The subclass counts only directly after the letter: "G2" gives G and 2, "K III"
            // gives K and '?'.
            out[1] = (k + 1 < length && text[k + 1] >= '0' && text[k + 1] <= '9') ? text[k + 1] : '?';
            return;
        }
    }
    out[0] = letter_from_colour(b_v);
    out[1] = '?';
}

int parse_kstars_star_line(const char *line, SOURCE_STAR *out)
{
    if (line[0] == '#') return 0;
    const size_t len = std::strlen(line);
    const double hh = column_number(line, len, 0, 2), mm = column_number(line, len, 2, 2),
                 ss = column_number(line, len, 4, 5);
    const double dd = column_number(line, len, 11, 2), dm = column_number(line, len, 13, 2),
                 ds = column_number(line, len, 15, 4);
    const double v = column_number(line, len, 46, 5);
    // One NaN makes the whole sum NaN, so this tests all seven fields at once. It must come before
    // line[10] is read: a finite sum proves that the line reaches past the magnitude columns.
    if (!std::isfinite(hh + mm + ss + dd + dm + ds + v) || (line[10] != '+' && line[10] != '-'))
        return 0;
    // The sign is kept apart from the degrees because "-00" would lose it: -00 30 00.0 must become
    // -0.5.
    const double sign = line[10] == '-' ? -1.0 : 1.0;
    out->ra_hours = hh + mm / 60.0 + ss / 3600.0;
    out->dec_deg = sign * (dd + dm / 60.0 + ds / 3600.0);
    out->v_mag = v;
    // A blank colour index stays NaN and does not reject the star.
    out->b_v = column_number(line, len, 51, 5);
    const char sp[2] = {len > 56 ? line[56] : ' ', len > 57 ? line[57] : ' '};
    spectral_class_of(sp, 2, out->b_v, out->spectral);
    out->number = 0;
    return 1;
}

int parse_tycho2_record(const char *line, SOURCE_STAR *out)
{
    int tyc1 = 0, tyc2 = 0, tyc3 = 0;
    if (std::strlen(line) < 13 || std::sscanf(line, "%d %d %d", &tyc1, &tyc2, &tyc3) != 3) return 0;
    // The limits are those of the packed number below: 16 bits, 14 bits and 2 bits.
    if (tyc1 < 1 || tyc1 > 65535 || tyc2 < 1 || tyc2 > 16383 || tyc3 < 0 || tyc3 > 3) return 0;
    double ra = field_number(line, 2), dec = field_number(line, 3);
    // Both coordinates are replaced together, so that they never come from two different
    // positions.
    if (!std::isfinite(ra) || !std::isfinite(dec)) {
        ra = field_number(line, 24);
        dec = field_number(line, 25);
    }
    const double bt = field_number(line, 17), vt = field_number(line, 19);
    if (!std::isfinite(ra) || !std::isfinite(dec) || dec < -90.0 || dec > 90.0) return 0;
    double v, b_v = NAN;
    if (std::isfinite(bt) && std::isfinite(vt)) {
        // For bt 10.5 and vt 10.0 this gives v 9.955 and b_v 0.425, which spectral_class_of()
        // turns into 'F' and '?'.
        v = vt - 0.090 * (bt - vt);
        b_v = 0.850 * (bt - vt);
    } else if (std::isfinite(vt)) {
        v = vt;
    } else if (std::isfinite(bt)) {
        v = bt;
    } else {
        return 0;
    }
    out->ra_hours = ra / 15.0;
    out->dec_deg = dec;
    out->v_mag = v;
    out->b_v = b_v;
    spectral_class_of("", 0, b_v, out->spectral);
    // 1-8-1 becomes 65536 + 32 + 1 = 65569. A tyc1 from 32768 up sets the top bit, so the stored
    // number is negative.
    out->number = (int32_t)(((uint32_t)tyc1 << 16) | ((uint32_t)tyc2 << 2) | (uint32_t)tyc3);
    return 1;
}

STAR star_of_source(const SOURCE_STAR &s)
{
    STAR out;
    out.number = s.number;
    double m = std::round(s.v_mag * 100.0);
    // Written with a negation so that NaN is caught too, since converting NaN to an integer is
    // undefined.
    if (!(m >= -32768.0)) m = -32768.0;
    if (m > 32767.0) m = 32767.0;
    out.mag100 = (int16_t)m;
    out.spectral[0] = s.spectral[0];
    out.spectral[1] = s.spectral[1];
    // fmod() keeps the sign of its argument, so -1 hour stays -1 here and becomes 23 on the next
    // line.
    double ra = std::fmod(s.ra_hours, 24.0);
    if (ra < 0) ra += 24.0;
    out.ra = (float)ra;
    if (out.ra >= 24.0f) out.ra = 0.0f;   // float32 rounded up to 24
    out.dec = (float)s.dec_deg;
    return out;
}
