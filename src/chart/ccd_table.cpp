// The CCD camera table.
#include "chart/ccd_table.h"

#include <cstdio>
#include <cstring>

#include "state/settings.h"

namespace {

// Sensor sizes are float32 values of the numbers shown.
const CCD_MODEL ccd_models_at_start[NUM_CCD_MODELS] = {
    //  camera              chip          w mm    h mm    px x  px y  um w  um h
    {"Apogee AP1",       "KAF-0400",    6.9f,   4.6f,   768,  512,  9,    9},
    {"Apogee AP2",       "KAF-1600",   14.0f,   9.3f,  1536, 1024,  9,    9},
    {"Apogee AP4",       "KAF-4200",   18.4f,  18.4f,  2048, 2048,  9,    9},
    {"Apogee AP6",       "KAF-1000",   24.6f,  24.6f,  1024, 1024, 24,   24},
    {"Apogee AP7",       "SIA502AB",   12.3f,  12.3f,   512,  512, 24,   24},
    {"Apogee AP8",       "SIA502AB",   24.6f,  24.6f,  1024, 1024, 24,   24},
    {"Apogee AP9",       "KAF-6300",   27.6f,  18.4f,  3072, 2048,  9,    9},
    {"HiSis22",          "KAF-0400",    6.9f,   4.6f,   768,  512,  9,    9},
    {"Lynxx 2000",       "TC-255",      3.2f,   2.4f,   320,  240, 10,   10},
    {"Pictor 416",       "KAF-0400",    6.9f,   4.6f,   768,  512,  9,    9},
    {"Pictor 208",       "TC-255",      3.3f,   2.4f,   336,  242, 10,   19},
    {"Pictor 216",       "TC-255",      3.3f,   2.4f,   336,  242, 10,   10},
    {"Pictor 1616",      "KAF-1600",   13.8f,   9.2f,  1536, 1024,  9,    9},
    {"Starlight MX7-C",  "ICX249AK",   6.47f,  4.83f,   752,  582,  8.6f, 8.3f},
    {"Starlight HX516",  "ICX084AL",    4.9f,   3.6f,   660,  490,  7.4f, 7.4f},
    {"Starlight MX516",  "ICX055AL",    4.9f,   3.8f,   500,  290,  9.8f, 12.6f},
    {"Starlight MX516C", "ICX055CK",    4.9f,   3.6f,   500,  290,  9.8f, 12.6f},
    {"Starlight MX916",  "ICX083AL",    8.7f,   6.7f,   752,  582, 11.6f, 11.2f},
    {"Starlight SXF",    "ICX027BL-6",  6.4f,   4.3f,   500,  256, 12.4f, 16.6f},
    {"Starlight SXL8",   "FT-12",       7.6f,   7.6f,   512,  512, 15,   15},
    {"SBIG ST4",         "TC-211",      2.6f,   2.6f,   192,  165, 13.7f, 16},
    {"SBIG ST5",         "TC-255",      3.2f,   2.4f,   320,  240, 10,   10},
    {"SBIG ST6",         "TC-241",     23.0f,  27.0f,   375,  242, 23,   27},
    {"SBIG ST7",         "KAF-0400",    6.9f,   4.6f,   768,  512,  9,    9},
    {"SBIG ST8",         "KAF-1600",   13.8f,   9.2f,  1536, 1024,  9,    9},
    {"SBIG ST9",         "KAF0261E",   10.2f,  10.2f,   512,  512, 20,   20},
    {"SBIG ST237",       "TC-237",      4.7f,   3.6f,   640,  480,  7.4f, 7.4f},
};

// Arcseconds per radian, held as a float32.
const float ARCSEC_PER_RAD = 206256.0f;
const double ONE_SIXTIETH = 0.016666666666666666;

// Steps shared by the choice and the store: the row actually used (an
// index outside the table is row 0) and a usable focal length.
int fix_camera_index(int index)
{
    // Both callers index ccd_models with the result, so this check must come before any row is
    // touched.
    if (index < 0 || index >= NUM_CCD_MODELS)
        index = 0;
    // The negated test also catches NaN, which a plain <= 0.0 would let through. It has to run
    // before set_field_of_view, which divides by this setting.
    if (!(set_doubles[SD_FOCAL_LENGTH] > 0.0))
        set_doubles[SD_FOCAL_LENGTH] = DEFAULT_FOCAL_LENGTH_MM;
    // The row is kept twice, here and in the settings; both are written together so that they
    // agree after each choice or store.
    current_ccd = index;
    set_ints[SI_CCD_NUMBER] = index;
    return index;
}

// Small-angle field: side / focal length in radians, turned to arcseconds and then to arcminutes.
// A 6.9 x 4.6 mm sensor at 1000 mm gives 6.9 x 206256 / 1000 / 60 = 23.72 by 15.81 arcminutes. The
// focal length must already have passed fix_camera_index. The field is not recomputed when the
// focal length changes later; that takes another select or store.
void set_field_of_view(float width_mm, float height_mm)
{
    const double focal = set_doubles[SD_FOCAL_LENGTH];
    set_doubles[SD_CCD_FOV_H] = width_mm * (double)ARCSEC_PER_RAD / focal * ONE_SIXTIETH;
    set_doubles[SD_CCD_FOV_V] = height_mm * (double)ARCSEC_PER_RAD / focal * ONE_SIXTIETH;
}

}  // namespace

// Zeroed at load and filled by the constructor of ccd_table_start below. A static initialiser in
// another source file may run before that and would find blank rows.
CCD_MODEL ccd_models[NUM_CCD_MODELS] = {};
int current_ccd = 0;

namespace {
// The table starts as the built-in one; a static initialiser copies it so
// that reset_ccd_table and program start agree.
struct CCD_TABLE_START {
    CCD_TABLE_START() { reset_ccd_table(); }
} ccd_table_start;
}  // namespace

void reset_ccd_table()
{
    // Overwrites every row, so changes made by store_ccd_camera are lost. The settings are not
    // touched: SI_CCD_NUMBER and the copied camera values keep their old contents until the next
    // select_ccd_camera, although current_ccd is 0 again.
    std::memcpy(ccd_models, ccd_models_at_start, sizeof ccd_models);
    current_ccd = 0;
}

int select_ccd_camera(int index)
{
    index = fix_camera_index(index);
    const CCD_MODEL &m = ccd_models[index];
    // The precision limits the read to 23 characters of the name (15 for the chip), so the copy
    // stays inside the field even if a row has no NUL; SET_STRING_SIZE limits the write.
    std::snprintf(set_strings[SS_CCD_TYPE], SET_STRING_SIZE, "%.*s", (int)sizeof m.camera - 1, m.camera);
    std::snprintf(set_strings[SS_CCD_CHIP], SET_STRING_SIZE, "%.*s", (int)sizeof m.chip - 1, m.chip);
    // Widening keeps the float32 value, so 6.9f arrives in the settings as about 6.9000001 and a
    // display has to round it.
    set_doubles[SD_CCD_WIDTH_MM] = m.width_mm;
    set_doubles[SD_CCD_HEIGHT_MM] = m.height_mm;
    set_ints[SI_CCD_PIXELS_H] = m.pixels_x;
    set_ints[SI_CCD_PIXELS_V] = m.pixels_y;
    set_field_of_view(m.width_mm, m.height_mm);
    return index;
}

int init_ccd_camera(int index)
{
    return select_ccd_camera(index);
}

int store_ccd_camera(int index)
{
    // An index outside the table is not refused: it becomes 0, so the settings then overwrite row
    // 0.
    index = fix_camera_index(index);
    CCD_MODEL &m = ccd_models[index];
    std::snprintf(m.camera, sizeof m.camera, "%.*s", (int)sizeof m.camera - 1, set_strings[SS_CCD_TYPE]);
    std::snprintf(m.chip, sizeof m.chip, "%.*s", (int)sizeof m.chip - 1, set_strings[SS_CCD_CHIP]);
    // Narrowing to float32 comes before the field of view is computed from the row, so a later
    // select_ccd_camera of this row at the same focal length gives the same field. The pixel sizes
    // in micrometres keep their old values.
    m.width_mm = (float)set_doubles[SD_CCD_WIDTH_MM];
    m.height_mm = (float)set_doubles[SD_CCD_HEIGHT_MM];
    m.pixels_x = set_ints[SI_CCD_PIXELS_H];
    m.pixels_y = set_ints[SI_CCD_PIXELS_V];
    set_field_of_view(m.width_mm, m.height_mm);
    return index;
}
