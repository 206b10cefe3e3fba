// The star pixel file starpix.bin, then every image it describes blended
// into a panel near its corners.
#include "chart/star_images.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_start();
    fuzz_write_file("starpix.bin", data, size);
    load_star_pixels();
    static BITMAP *panel = create_bitmap_ex(16, 64, 64);
    for (int row = 0; row < STAR_IMAGE_ROWS; ++row)
        for (int m = 0; m < STAR_IMAGE_CLASSES; ++m) {
            blend_star_pixels(panel, 0, 0, row, m);
            blend_star_pixels(panel, 50, 50, row, m);
        }
    return 0;
}
