// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of clicks worked out from the rule (clicks.tsv), which the logic and
// every window's suite check a click against: what the four fields hold, and
// the check digits, announcement and explanation the click must then give.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "clicks_table.h"
#include "tables.h"

namespace clicks {

struct Click {
    std::string name;
    std::array<std::u16string, 4> fields; // BKZ, AWN, GebDat, GülDat
    std::array<std::u16string, 4> checkDigits;
    std::u16string announcement;
    std::vector<std::u16string> explanation;
};

inline void PrintTo(const Click& click, std::ostream* os)
{
    *os << click.name;
}

inline std::vector<Click> all()
{
    std::vector<Click> rows;
    for (const std::vector<std::string_view>& columns : tables::rows(kClicks)) {
        Click row{std::string(columns.at(0))};
        for (std::size_t i = 0; i < 4; ++i) {
            row.fields[i] = tables::unescape(columns.at(1 + i));
            row.checkDigits[i] = tables::unescape(columns.at(5 + i));
        }
        row.announcement = tables::unescape(columns.at(9));
        row.explanation = tables::split(tables::unescape(columns.at(10)), u'\n');
        rows.push_back(std::move(row));
    }
    return rows;
}

// The row of that name.
inline Click named(std::string_view name)
{
    const std::vector<Click> rows = all();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Click& c) { return c.name == name; });
    if (found == rows.end())
        throw std::invalid_argument("the table of clicks has no such row");
    return *found;
}

} // namespace clicks
