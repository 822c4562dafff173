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
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hostile_inputs_table.h"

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

// A row's name as GoogleTest takes it: letters and digits, "_" for the rest.
inline std::string testName(const Input& input)
{
    std::string name;
    for (const char c : input.name)
        name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return name;
}

// Printable ASCII as it stands, "\\\\" a backslash, "\\uXXXX" one UTF-16 unit,
// and "\\*COUNT;" the character before it COUNT times in all.
inline std::u16string unescape(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            units += static_cast<char16_t>(text[i]);
        } else if (text[i + 1] == '\\') {
            units += u'\\';
            ++i;
        } else if (text[i + 1] == 'u') {
            units += static_cast<char16_t>(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16));
            i += 5;
        } else if (text[i + 1] == '*') {
            const std::size_t end = text.find(';', i);
            units.append(std::stoul(std::string(text.substr(i + 2, end - i - 2))) - 1, units.back());
            i = end;
        } else {
            throw std::invalid_argument("unknown escape in the table of hostile inputs");
        }
    }
    return units;
}

inline std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

inline std::vector<Input> inputs()
{
    std::vector<Input> rows;
    for (const std::string_view line : split(kTable, '\n')) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> columns = split(line, '\t');
        Input row{std::string(columns.at(0)), unescape(columns.at(1))};
        for (std::size_t i = 0; i < row.checkDigits.size(); ++i)
            row.checkDigits[i] = unescape(columns.at(2 + i));
        const std::u16string explanation = unescape(columns.at(6));
        for (std::size_t start = 0;;) {
            const std::size_t end = explanation.find(u'\n', start);
            row.explanation.push_back(explanation.substr(start, end - start));
            if (end == std::u16string::npos)
                break;
            start = end + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace hostile
