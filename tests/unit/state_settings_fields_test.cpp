// The settings field table against the rows of the pages as written out
// in tests/fixtures/settings_rows.txt, and the row counts the page loop
// wraps on.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "screen/zones.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"

namespace {

// One row of the fixture. The members stand in the order of the columns, since read_fixture_rows
// fills them by position. All but page and row stay text, so an empty column can still be told
// from a 0.
struct ROW_TEXT {
    int page, row;
    std::string label, kind, type, var, post, help;
};

// A fixture that can't be opened gives an empty vector, not an error here; the row count asserted
// in EveryRowAsThePagesGiveIt is what catches it.
std::vector<ROW_TEXT> read_fixture_rows()
{
    std::vector<ROW_TEXT> rows;
    std::ifstream in(KORVELIN_FIXTURE_DIR "/settings_rows.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string part;
        while (std::getline(ss, part, '|'))
            f.push_back(part);
        // getline yields no part after a final '|', so a row with an empty help column splits into
        // 7 parts, not 8. The empty help is put back before the count is checked.
        if (f.size() == 7)
            f.push_back("");
        EXPECT_EQ(f.size(), 8u) << line;
        // EXPECT_EQ only records the failure and goes on, so a malformed row has to be skipped
        // before f[7] is read.
        if (f.size() != 8)
            continue;
        rows.push_back({std::stoi(f[0]), std::stoi(f[1]), f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return rows;
}

// The command kinds are written as plain numbers, so renumbering a command in the table fails the
// comparison. An unknown name gives -1.
int kind_code(const std::string &name)
{
    static const std::map<std::string, int> kinds = {
        {"hidden", FIELD_HIDDEN}, {"choice", FIELD_CHOICE}, {"edit", FIELD_EDIT},
        {"toggle", FIELD_TOGGLE}, {"read-only", FIELD_READ_ONLY}, {"text", FIELD_TEXT},
        {"CMD_LOAD_PROJECT", 10}, {"CMD_SAVE_PROJECT", 11}, {"CMD_LOAD_DATABASE", 17},
        {"CMD_LOAD_USER", 18}, {"CMD_SAVE_USER", 19}, {"CMD_SCOPE_GOTO", 22},
        {"CMD_DATE_TO_JD", 25}, {"CMD_CLOCK_TO_JD", 26}, {"CMD_GENERATE_EPHEMERIS", 28},
        {"CMD_GENERATE_APPULSES", 29}, {"CMD_LOAD_SKIN", 30},
    };
    auto it = kinds.find(name);
    return it == kinds.end() ? -1 : it->second;
}

// A type column may hold a word or a bare number: "integer" and "2" both give 2. Any other word
// makes stoi throw, which fails the test.
int type_code(const std::string &name)
{
    if (name == "decimal") return 1;
    if (name == "integer") return 2;
    if (name == "string") return 3;
    return name.empty() ? -1 : std::stoi(name);
}

// Names are matched as exact text, even "0" and "1". An empty column gives -1, and the caller
// compares post on every row, so the fixture has to fill it in.
int post_code(const std::string &name)
{
    static const std::map<std::string, int> posts = {
        {"0", 0}, {"1", 1}, {"POST_SELECT_PLACE", 6}, {"POST_SELECT_STAR", 7},
        {"POST_SELECT_PLANET", 8}, {"POST_SELECT_CCD", 9}, {"POST_FIND_STAR", 12},
        {"POST_FIND_PLANET", 13}, {"POST_APPLY_JD", 27},
    };
    auto it = posts.find(name);
    return it == posts.end() ? -1 : it->second;
}

TEST(SettingsFields, EveryRowAsThePagesGiveIt)
{
    const std::vector<ROW_TEXT> rows = read_fixture_rows();
    ASSERT_EQ(rows.size(), 102u);
    bool listed[9][SETTINGS_PAGE_ROWS] = {};
    for (const ROW_TEXT &t : rows) {
        SCOPED_TRACE(std::to_string(t.page) + "/" + std::to_string(t.row) + " " + t.label);
        // Has to be an ASSERT: page and row index both listed and settings_fields just below.
        ASSERT_TRUE(t.page >= 0 && t.page < 9 && t.row >= 0 && t.row < SETTINGS_PAGE_ROWS);
        listed[t.page][t.row] = true;
        const FIELD_DEF &f = settings_fields[t.page][t.row];
        EXPECT_STREQ(f.label, t.label.c_str());
        EXPECT_STREQ(f.help, t.help.c_str());
        EXPECT_EQ(f.kind, kind_code(t.kind));
        EXPECT_EQ(f.post, post_code(t.post));
        // An empty var or type column means the fixture makes no claim about that value, so it is
        // not compared.
        if (!t.var.empty()) {
            EXPECT_EQ(f.var, std::stoi(t.var));
        }
        if (!t.type.empty()) {
            EXPECT_EQ(f.type, type_code(t.type));
        }
        // A label and a help line always leave room for their end mark.
        EXPECT_EQ(f.label[FIELD_LABEL_SIZE - 1], 0);
        EXPECT_EQ(f.help[FIELD_HELP_SIZE - 1], 0);
    }
    // The reverse direction: a row present in the table but absent from the fixture fails here,
    // unless it is hidden and has no texts.
    for (int p = 0; p < 9; ++p)
        for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r)
            if (!listed[p][r]) {
                SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(r));
                EXPECT_EQ(settings_fields[p][r].kind, FIELD_HIDDEN);
                EXPECT_STREQ(settings_fields[p][r].label, "");
                EXPECT_STREQ(settings_fields[p][r].help, "");
            }
}

TEST(SettingsFields, SelectableRowsComeFirstAndAreCounted)
{
    const int expected[9] = {11, 16, 9, 16, 6, 7, 16, 4, 4};
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE(p);
        const int n = count_selectable_rows(p);
        EXPECT_EQ(n, expected[p]);
        // Selectable rows must form an unbroken run from row 0. On page 0 the count is 11, so rows
        // 0 to 10 must answer 1 and row 11 onwards 0; a gap would make the count point at the
        // wrong last row.
        for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r)
            EXPECT_EQ(field_is_selectable(settings_fields[p][r]), r < n ? 1 : 0) << r;
    }
    EXPECT_EQ(count_selectable_rows(-1), 0);
    EXPECT_EQ(count_selectable_rows(9), 0);
    EXPECT_EQ(settings_field(9, 0), nullptr);
    EXPECT_EQ(settings_field(0, 20), nullptr);
}

TEST(SettingsFields, BankIndicesLieInsideTheirBanks)
{
    for (int p = 0; p < 9; ++p)
        for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r) {
            const FIELD_DEF &f = settings_fields[p][r];
            SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(r));
            if (f.kind == FIELD_CHOICE) {
                EXPECT_LT(f.var, CHOICE_LIST_COUNT);
                EXPECT_GT(choice_lists[f.var].count, 0);
            } else if (f.kind == FIELD_TOGGLE) {
                EXPECT_LT(f.var, SET_TOGGLE_COUNT);
            } else if (f.kind == FIELD_EDIT || f.kind == FIELD_READ_ONLY) {
                // The value type picks the bank whose size limits var. Decimal is the fall-through
                // case, so the next check makes sure an unknown type isn't measured against the
                // doubles.
                const int size = f.type == VALUE_STRING ? SET_STRING_COUNT
                                 : f.type == VALUE_INTEGER ? SET_INT_COUNT
                                                           : SET_DOUBLE_COUNT;
                EXPECT_TRUE(f.type == VALUE_STRING || f.type == VALUE_INTEGER ||
                            f.type == VALUE_DECIMAL);
                EXPECT_LT(f.var, size);
            }
            // Holds for every kind, including hidden, text and command rows, which have no upper
            // limit checked above.
            EXPECT_GE(f.var, 0);
        }
}

TEST(SettingsFields, ZonesTakeTheRowsLabels)
{
    reset_zones();
    // The text hook is set before the page's zones are registered, so that registration can take
    // its labels from the settings table.
    settings_row_text = settings_field_text;
    register_page_zones(PAGE_LOCATION);
    // Row r of the page lies on screen row 4 + r, and its zone number is r: screen row 19 gives
    // zone 15.
    EXPECT_EQ(zone_at_cell(1, 4 + 15), 15);   // MAKE MY DAY
    EXPECT_EQ(zone_at_cell(1, 4 + 16), -1);   // a text line has no button
    EXPECT_STREQ(settings_row_text(PAGE_LOCATION, 16, 1), "Press F2 after editing");
    EXPECT_STREQ(settings_row_text(PAGE_PLANET, 3, 0), "BRIGHTNESS H");
    // Page 9 is one past the last; the answer is an empty string, not a null pointer.
    EXPECT_STREQ(settings_row_text(9, 0, 0), "");
    reset_zones();
    reset_run_state();
}

}  // namespace
