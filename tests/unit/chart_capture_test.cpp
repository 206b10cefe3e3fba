// Screen captures: the file names made from the object's name (safe for
// any name), the counter modulo 10, and a capture that loads back as a
// PCX of the screen's size.
#include "chart/screen_capture.h"

#include <allegro.h>
#include <cstdio>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "planets/current_planet.h"
#include "planets/planet_store.h"
#include "platform/paths.h"
#include "screen/dialog.h"
#include "state/status.h"
#include "test_allegro.h"

namespace {

TEST(ChartCaptureName, FromTheObjectsName)
{
    struct { const char *name; int count; const char *want; } cases[] = {
        {"CERES", 0, "CERES0.pcx"},
        {"1998 KY26", 3, "1998_KY3.pcx"},
        {"Eunomia", 12, "Eunomia2.pcx"},     // modulo 10: the eleventh overwrites the first
        {"", 9, "9.pcx"},
        {"Hygiea   X", 1, "Hygiea_1.pcx"},    // blanks past position 6 do not matter
        // Names are data: no separator, control character or leading dot
        // reaches the file system, so the file stays in its directory.
        {"../etc", 0, "_._etc0.pcx"},
        {"a/b\\c:d", 0, "a_b_c_d0.pcx"},
        {".hidden", 0, "_hidden0.pcx"},
        {"x\ny\tz", 0, "x_y_z0.pcx"},
        {nullptr, 0, "0.pcx"},
    };
    for (const auto &c : cases) {
        char out[CAPTURE_NAME_SIZE];
        make_capture_name(out, c.name, c.count);
        EXPECT_STREQ(out, c.want) << (c.name ? c.name : "(null)");
    }
}

struct ChartCapture : AllegroTest {
    std::string dir;
    void SetUp() override
    {
        AllegroTest::SetUp();
        char tmpl[] = "/tmp/korvelin_capture_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        set_data_directory(dir.c_str());
        clear_planet_store();
        std::snprintf(planets[0].name, sizeof planets[0].name, "1998 KY26");
        planet_count = 1;
        current_planet = 0;
        capture_counter = 0;
    }
    void TearDown() override
    {
        set_data_directory(nullptr);
        clear_planet_store();
        std::string command = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        AllegroTest::TearDown();
    }
};

TEST_F(ChartCapture, LoadsBackAsAPcxOfTheScreensSize)
{
    // The "screen": a 640 x 480 bitmap with a mark; the current object is
    // 1998 KY26.
    rectfill(target, 10, 20, 30, 40, makecol(250, 0, 0));
    EXPECT_EQ(save_bitmap_capture(target), 1);
    EXPECT_EQ(save_bitmap_capture(target), 2);
    const std::string first = dir + "/1998_KY0.pcx", second = dir + "/1998_KY1.pcx";
    PALETTE pal;
    BITMAP *back = load_pcx(first.c_str(), pal);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 640);
    EXPECT_EQ(back->h, 480);
    const int c = getpixel(back, 20, 30), d = bitmap_color_depth(back);
    EXPECT_GT(getr_depth(d, c), 240);
    EXPECT_LT(getg_depth(d, c), 10);
    destroy_bitmap(back);
    struct stat st;
    EXPECT_EQ(stat(second.c_str(), &st), 0);
    // No temporary file is left beside them.
    EXPECT_NE(stat((first + ".tmp").c_str(), &st), 0);
}

std::vector<std::string> capture_boxes;
int record_capture_box(const char *text)
{
    capture_boxes.push_back(text);
    return 13;
}

TEST_F(ChartCapture, UnwritableDirectorySaysSoAndCounts)
{
    capture_boxes.clear();
    capture_error_box = record_capture_box;
    set_data_directory("/nonexistent/korvelin");
    EXPECT_EQ(save_bitmap_capture(target), 1);
    EXPECT_EQ(save_bitmap_capture(nullptr), 2);   // nothing to save: nothing to say
    // A data directory so long that the capture's path does not fit: the
    // file is never written under a shorter name.
    const std::string deep = "/tmp/" + std::string(DATA_PATH_SIZE - 12, 'd');
    set_data_directory(deep.c_str());
    EXPECT_EQ(save_bitmap_capture(target), 3);
    capture_error_box = show_error;
    EXPECT_EQ(capture_boxes,
              (std::vector<std::string>{"Error writing file: /nonexistent/korvelin/1998_KY0.pcx",
                                        "Error writing file: 1998_KY2.pcx"}));
}

}  // namespace
