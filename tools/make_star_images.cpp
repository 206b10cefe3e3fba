// make_star_images: renders the telescope view's star images.
//
//   make_star_images [DIR]        (default data)
//
// Writes DIR/starpix.bin (the star pixel file) and DIR/starbmp.pcx (the
// 512 x 256 sprite sheet, 8 bits, the program's own palette): one
// picture for each spectral row (O B A F G K M N) and magnitude class
// (magnitude + 3), in the spectral colours of the star display records,
// brighter classes larger.  Nothing is read: the pictures are drawn by
// the renderer of convert/star_image_writer, so the output is the same on
// every run.  Prints the records used.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "convert/star_image_writer.h"
#include "screen/colours.h"

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : "data";
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "make_star_images: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(8);
    build_default_palette();

    static STAR_PIXEL_SET set;
    const int used = build_star_pixel_set(&set);
    if (used < 0) {
        std::fprintf(stderr, "make_star_images: the images need more than %d records\n",
                     (int)STAR_PIXEL_RECORDS);
        return 1;
    }
    const std::string pix = dir + "/starpix.bin";
    if (write_star_pixel_file(pix.c_str(), &set) != 0) {
        std::fprintf(stderr, "make_star_images: cannot write %s\n", pix.c_str());
        return 1;
    }

    BITMAP *sheet = create_bitmap_ex(8, STAR_SHEET_W, STAR_SHEET_H);
    if (!sheet || paint_star_sheet(sheet, program_palette) != 0) {
        std::fprintf(stderr, "make_star_images: cannot paint the sprite sheet\n");
        return 1;
    }
    const std::string pcx = dir + "/starbmp.pcx";
    const std::string tmp = pcx + ".tmp";
    if (save_pcx(tmp.c_str(), sheet, program_palette) != 0 || std::rename(tmp.c_str(), pcx.c_str()) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "make_star_images: cannot write %s\n", pcx.c_str());
        return 1;
    }
    destroy_bitmap(sheet);
    std::printf("%s: %d of %d records; %s: %d x %d\n", pix.c_str(), used, (int)STAR_PIXEL_RECORDS,
                pcx.c_str(), (int)STAR_SHEET_W, (int)STAR_SHEET_H);
    return 0;
}
