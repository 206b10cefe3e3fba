// The CCD camera table and the choice of the current camera.
//
// A fixed table of 27 cameras lives in the program's data.  Choosing one
// copies its name, chip, sensor size and pixel counts into the TELESCOPE
// settings and computes its field of view at the telescope's focal
// length; the telescope view draws that field as the CCD frame.
#ifndef KORVELIN_CHART_CCD_TABLE_H
#define KORVELIN_CHART_CCD_TABLE_H

#include <cstdint>

enum {
    NUM_CCD_MODELS = 27,
    CCD_CAMERA_SIZE = 24,   // bytes of a camera name, NUL included
    CCD_CHIP_SIZE = 16      // bytes of a chip name, NUL included
};

struct CCD_MODEL {
    char camera[CCD_CAMERA_SIZE];  // maker and model, NUL-terminated
    char chip[CCD_CHIP_SIZE];      // sensor chip, NUL-terminated
    float width_mm;                // sensor width (east-west side), mm
    float height_mm;               // sensor height (north-south side), mm
    int32_t pixels_x;              // pixels across
    int32_t pixels_y;              // pixels down
    float pixel_w_um;              // pixel width, micrometres (not read)
    float pixel_h_um;              // pixel height, micrometres (not read)
};

extern CCD_MODEL ccd_models[NUM_CCD_MODELS];
extern int current_ccd;   // row chosen last, 0 at start

// Focal length put in place of one that is not above 0, millimetres.
#define DEFAULT_FOCAL_LENGTH_MM 1000.0

// Makes row index the current camera.  An index outside 0..26 becomes 0; a
// focal length set_doubles[SD_FOCAL_LENGTH] that is not above 0 (NaN
// included) becomes 1000 mm and stays so.  Fills
// set_ints[SI_CCD_NUMBER..SI_CCD_PIXELS_V],
// set_strings[SS_CCD_TYPE..SS_CCD_CHIP],
// set_doubles[SD_CCD_WIDTH_MM..SD_CCD_HEIGHT_MM] and the field of view in
// arcminutes set_doubles[SD_CCD_FOV_H..SD_CCD_FOV_V] (sensor side / focal
// length x 206256 / 60).  Returns the row used.
int select_ccd_camera(int index);

// The same call under the name the start-up sequence uses.
int init_ccd_camera(int index);

// The reverse copy: the settings of the current camera go back into row
// index (index fixed up and focal length checked as above), and the
// field of view is computed from the float32 sizes just stored.  Returns
// the row used.  Nothing in the program calls it.
int store_ccd_camera(int index);

// Puts the table and current_ccd back to their values at program start
// (tests).
void reset_ccd_table();

#endif
