// Shared by the settings, start-up and project tests: every choice list
// with captions, those shown on a settings row first, holds in its result
// (set_ints[target]) the position it shows.
#ifndef KORVELIN_TESTS_CHOICE_ROWS_SUPPORT_H
#define KORVELIN_TESTS_CHOICE_ROWS_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "state/run_state.h"
#include "state/settings.h"
#include "state/settings_fields.h"

// Runs one shared check over the lists met on the settings pages, then over those no row showed,
// and gathers each mismatch into one string, so a single failed assertion reports them all with
// their places.
inline ::testing::AssertionResult choice_results_agree()
{
    bool on_row[CHOICE_LIST_COUNT] = {};
    std::string wrong;
    auto check = [&](int list, const std::string &where) {
        const CHOICE_LIST &c = choice_lists[list];
        if (c.count <= 0)
            return;
        // This has to come before the comparison, whose message indexes captions by current: with
        // count 3, a current of -1 or 3 is reported and goes no further.
        if (c.current < 0 || c.current >= c.count) {
            wrong += " " + where + " shows position " + std::to_string(c.current) + ";";
            return;
        }
        if (set_ints[c.target] != c.current)
            wrong += " " + where + " shows \"" + c.captions[c.current] + "\" (" +
                     std::to_string(c.current) + ") but set_ints[" + std::to_string(c.target) +
                     "] holds " + std::to_string(set_ints[c.target]) + ";";
    };
    for (int p = 0; p < SETTINGS_PAGE_COUNT; ++p)
        for (int r = 0; r < SETTINGS_PAGE_ROWS; ++r) {
            const FIELD_DEF &f = settings_fields[p][r];
            // var indexes both on_row and choice_lists, so a row with a value outside them is
            // passed over.
            if (f.kind != FIELD_CHOICE || f.var < 0 || f.var >= CHOICE_LIST_COUNT)
                continue;
            // A list on two rows is checked at both, but not again below.
            on_row[f.var] = true;
            check(f.var, std::string(f.label) + " (page " + std::to_string(p) + ")");
        }
    for (int list = 0; list < CHOICE_LIST_COUNT; ++list)
        if (!on_row[list])
            check(list, "choice list " + std::to_string(list));
    if (wrong.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong;
}

#endif
