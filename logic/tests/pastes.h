// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of pastes (pastes.tsv) that every window's suite makes into a
// field: its text before, the selection pasted over, what is pasted and what
// the field keeps.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pastes_table.h"
#include "tables.h"

namespace pastes {

struct Paste {
    std::string name;
    std::u16string before;
    int selectionStart, selectionEnd;
    std::u16string pasted;
    std::u16string after;
};

inline void PrintTo(const Paste& paste, std::ostream* os)
{
    *os << paste.name;
}

inline std::vector<Paste> all()
{
    std::vector<Paste> rows;
    for (const std::vector<std::string_view>& c : tables::rows(kPastes)) {
        const auto offset = [&](std::size_t i) { return c.at(i).empty() ? 0 : std::stoi(std::string(c[i])); };
        rows.push_back({std::string(c.at(0)), tables::unescape(c.at(1)), offset(2), offset(3),
                        tables::unescape(c.at(4)), tables::unescape(c.at(5))});
    }
    return rows;
}

} // namespace pastes
