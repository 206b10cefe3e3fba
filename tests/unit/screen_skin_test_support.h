// Shared set-up of the skin tests: Allegro on a memory target with the
// program's palette, the data directory pointed at the process's own
// current directory (where the skin bitmaps and exports are written by
// plain name), and small file helpers.
#ifndef KORVELIN_TESTS_SCREEN_SKIN_TEST_SUPPORT_H
#define KORVELIN_TESTS_SCREEN_SKIN_TEST_SUPPORT_H

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/paths.h"
#include "screen/skin/default_skin.h"
#include "screen/skin/skin.h"
#include "screen/skin/skin_files.h"
#include "screen/skin/widgets.h"
#include "test_allegro.h"
#include "whole_file.h"

inline void write_whole_file(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline bool file_exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Drops the files a test made in the current directory.
inline void remove_skin_files(const char *name)
{
    for (const char *ext : {".skt", ".bmp", ".pcx", ".inc", ".inc.tmp"})
        std::remove((std::string(name) + ext).c_str());
    std::remove("defskin.bmp");
    std::remove("defskin8.bmp");
}

struct SkinTest : AllegroTest {
    std::string dir;
    void SetUp() override
    {
        AllegroTest::SetUp();
        build_default_palette();
        set_normal_palette();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        dir = std::string(cwd) + "/";
        set_data_directory(dir.c_str());
    }
    void TearDown() override
    {
        free_skin();
        set_data_directory(nullptr);
        AllegroTest::TearDown();
    }
    // A description row of 14 values, as a line the reader takes.
    static std::string row_line(const SKIN_ROW &r)
    {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%d %d %d %d %d %d %d %d %d %d %d %d %d %d                              \n",
                      r.index, r.x, r.y, r.w, r.h, r.hit_x, r.hit_y, r.hit_w, r.hit_h, r.src_x,
                      r.src_y, r.src_w, r.src_h, r.nstates);
        return line;
    }
    // Saves the built-in skin (table and bitmap) as skin NAME for depth.
    static void save_builtin_as(const char *name, int depth)
    {
        build_default_skin(depth);
        const std::string base = name;
        ASSERT_EQ(write_skt_file((base + ".skt").c_str()), 0);
        if (depth > 8)
            ASSERT_EQ(save_bmp((base + ".bmp").c_str(), skin_bitmap, skin_palette), 0);
        else
            ASSERT_EQ(save_pcx((base + ".pcx").c_str(), skin_bitmap, skin_palette), 0);
        std::remove(default_skin_file_name(depth));
        free_skin();
    }
};

#endif
