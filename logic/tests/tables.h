// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the tests read their tables (*.tsv): a row per line, columns split by
// tabs, "#" lines left out. A text is UTF-8 with four escapes: "\\\\" a
// backslash, "\\n" a line end, "\\uXXXX" one UTF-16 unit, and "\\*COUNT;" the
// character before it COUNT times in all. tables.py reads them alike.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

// The parts between the separators: views of a view, copies of a string.
template <typename Text>
std::vector<Text> split(const Text& text, typename Text::value_type separator)
{
    std::vector<Text> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == Text::npos)
            return parts;
        start = end + 1;
    }
}

// The columns of every row, each row as wide as the table's first.
inline std::vector<std::vector<std::string_view>> rows(std::string_view table)
{
    std::vector<std::vector<std::string_view>> rows;
    for (const std::string_view line : split(table, '\n')) {
        if (line.empty() || line.front() == '#')
            continue;
        rows.push_back(split(line, '\t'));
        if (rows.back().size() != rows.front().size())
            throw std::invalid_argument("a row of a table has a column too many or too few");
    }
    return rows;
}

inline void appendUtf16(std::u16string& units, char32_t c)
{
    if (c < 0x10000) {
        units += static_cast<char16_t>(c);
    } else {
        units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

inline std::u16string unescape(std::string_view text)
{
    std::u16string units;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            char32_t c = byte & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                c = c << 6 | (static_cast<unsigned char>(text.at(i + k)) & 0x3F);
            appendUtf16(units, c);
            i += length - 1;
        } else if (byte != '\\') {
            units += static_cast<char16_t>(byte);
        } else if (text.at(i + 1) == '\\') {
            units += u'\\';
            ++i;
        } else if (text[i + 1] == 'n') {
            units += u'\n';
            ++i;
        } else if (text[i + 1] == 'u') {
            units += static_cast<char16_t>(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16));
            i += 5;
        } else if (text[i + 1] == '*') {
            const std::size_t end = text.find(';', i);
            units.append(std::stoul(std::string(text.substr(i + 2, end - i - 2))) - 1, units.back());
            i = end;
        } else {
            throw std::invalid_argument("unknown escape in a table");
        }
    }
    return units;
}

// A row's name as GoogleTest takes it: letters and digits, "_" for the rest.
template <typename Row>
std::string testName(const Row& row)
{
    std::string kept;
    for (const char c : row.name)
        kept += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return kept;
}

} // namespace tables
