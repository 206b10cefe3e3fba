// LOAD NEW SKIN on the OPTIONS page: the skin is on the screen at once
// (title bar, menu tabs, the page's panel), and a skin that cannot be
// read says which file in a message box before the built-in skin stands
// in; no name asks for the built-in skin, without a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "chart_star_test_support.h"
#include "input_test_setup.h"
#include "platform/paths.h"
#include "screen/frame.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "scratch_directory.h"
#include "shell/settings_pages.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"
#include "state/status.h"

namespace {

const char *const SHIPPED_DATA = KORVELIN_SOURCE_DIR "/data/";
const int LOAD_NEW_SKIN_ROW = 3;

struct LoadNewSkin : InputTest {
    std::string here, dir;
    void SetUp() override
    {
        InputTest::SetUp();
        reset_settings();
        init_setting_limits();
        colour_depth = 16;
        // The description beside the program, the bitmap in the current
        // directory: a scratch one holding a copy of the sample's.
        set_data_directory(SHIPPED_DATA);
        char cwd[4096];
        here = getcwd(cwd, sizeof cwd) ? cwd : ".";
        dir = make_scratch_directory("korvelin_skin");
        ASSERT_FALSE(dir.empty());
        ASSERT_EQ(chdir(dir.c_str()), 0);
        write_bytes("kvlskin.bmp", read_bytes(std::string(SHIPPED_DATA) + "kvlskin.bmp"));
        load_skin(16, "");   // the start: the built-in skin
        draw_title_bar();
    }
    void TearDown() override
    {
        if (chdir(here.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << here;
        remove_scratch_directory(dir);
        set_data_directory(nullptr);
        set_strings[SS_SKIN][0] = 0;
        InputTest::TearDown();
    }
    void load_new_skin(const char *name, const std::string &keys)
    {
        std::snprintf(set_strings[SS_SKIN], SET_STRING_SIZE, "%s", name);
        saved_page_rows[PAGE_OPTIONS] = LOAD_NEW_SKIN_ROW;
        // A box or a load more than the keys allow for would wait for a
        // key the script does not hold, which ends the test.
        script("key Enter\n" + keys + "\nkey Esc");
        EXPECT_EQ(run_settings_pages(PAGE_OPTIONS), 27);
    }
    // The sample skin's title bar is steel blue, the built-in one's grey.
    bool title_from_skin() const
    {
        int blue = 0;
        for (int x = 2; x < 12; ++x)
            for (int y = 2; y < cell_h - 2; ++y) {
                const TEST_RGB c = pixel_rgb(target, x, y);
                blue += c.b > c.r + 30;
            }
        return blue > 0;
    }
};

TEST_F(LoadNewSkin, TheSkinShowsAtOnceInTheTitleBarAndTheTabs)
{
    ASSERT_FALSE(title_from_skin()) << "the built-in skin's title is a bevel";
    const int tab_x = menu_tabs[0].column * cell_w + 3, tab_y = MENU_ROW * cell_h + 3;
    const int bevel_tab = getpixel(target, tab_x, tab_y);
    load_new_skin("kvlskin", "");   // no message box takes the Esc
    EXPECT_EQ(skin_from_file, 1);
    EXPECT_TRUE(title_from_skin());
    EXPECT_NE(getpixel(target, tab_x, tab_y), bevel_tab) << "the tabs are the skin's";
}

TEST_F(LoadNewSkin, ASkinThatCannotBeReadSaysWhichFile)
{
    struct CASE { const char *name, *remove, *message; };
    const std::string skt = std::string("Error reading file: ") + SHIPPED_DATA + "kvlskn.skt";
    const CASE cases[] = {
        {"kvlskn", nullptr, skt.c_str()},                          // misspelt: no description
        {"kvlskin", "kvlskin.bmp", "Error reading file: kvlskin.bmp"},  // no bitmap
    };
    for (const CASE &c : cases) {
        if (c.remove)
            std::remove(c.remove);
        // The message box takes the second Enter; without it the Enter
        // would load the skin again.
        load_new_skin(c.name, "key Enter");
        EXPECT_STREQ(status_text, c.message);
        EXPECT_EQ(skin_from_file, 0) << "the built-in skin stands in";
        EXPECT_EQ(skin_elements[SKIN_TELESCOPE_MASK].w, 230);
        EXPECT_FALSE(title_from_skin());
    }
}

TEST_F(LoadNewSkin, NoNameIsTheBuiltInSkinWithoutAMessage)
{
    load_new_skin("kvlskin", "");
    ASSERT_EQ(skin_from_file, 1);
    // How often one load of the built-in skin replaces the skin's bitmap.
    int serial = skin_bitmap_serial;
    load_skin(16, "");
    const int one_load = skin_bitmap_serial - serial;
    ASSERT_GT(one_load, 0);
    load_new_skin("kvlskin", "");
    serial = skin_bitmap_serial;
    load_new_skin("", "key Enter");   // this Enter loads once more: no box took it
    EXPECT_EQ(skin_bitmap_serial - serial, 2 * one_load);
    EXPECT_EQ(skin_from_file, 0);
    EXPECT_FALSE(title_from_skin());
}

}  // namespace
