// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of hostile inputs (hostile_inputs.tsv, worked out by
// hostile_inputs.py), which every window's suite pastes into eBKZ before a
// click: each row's pasted text, and the check digits and explanation the
// click must then show. The table is compiled in (hostile_inputs_table.h),
// so that a suite under Wine needs no path into the source tree.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "hostile_inputs_table.h"
#include "tables.h"

namespace hostile {

struct Input {
    std::string name;
    std::u16string pasted;
    std::array<std::u16string, 4> checkDigits;
    std::vector<std::u16string> explanation;
};

// A row's name, not its million characters, when a test shows which failed.
inline void PrintTo(const Input& input, std::ostream* os)
{
    *os << input.name;
}

inline std::vector<Input> inputs()
{
    std::vector<Input> rows;
    for (const std::vector<std::string_view>& columns : tables::rows(kHostileInputs)) {
        Input row{std::string(columns.at(0)), tables::unescape(columns.at(1))};
        for (std::size_t i = 0; i < row.checkDigits.size(); ++i)
            row.checkDigits[i] = tables::unescape(columns.at(2 + i));
        row.explanation = tables::split(tables::unescape(columns.at(6)), u'\n');
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace hostile
