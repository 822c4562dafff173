// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as designed (design.tsv), typed from the design and not from the
// program, which the tests of every front-end and of the form check against:
// every control in the order the window class declares it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "design_table.h"
#include "tables.h"

namespace design {

struct Control {
    std::string name;
    std::string parent; // empty: the window itself
    std::string kind;   // panel, label, field, button or text area
    int left, top, width, height; // a caption's size is what it takes in Verdana
    int fontPixels;
    int tabPosition; // from 0; -1 where Tab passes it by
    std::u16string saidAs;
    std::u16string description;
    std::u16string text;
};

inline void PrintTo(const Control& control, std::ostream* os)
{
    *os << control.name;
}

// Read once: the Windows suites look a control up by its name at every step.
inline const std::vector<Control>& controls()
{
    static const std::vector<Control> all = [] {
        std::vector<Control> rows;
        for (const std::vector<std::string_view>& c : tables::rows(kDesign)) {
            const auto number = [&](std::size_t i) { return c.at(i).empty() ? -1 : std::stoi(std::string(c[i])); };
            rows.push_back({std::string(c.at(0)), std::string(c.at(1)), std::string(c.at(2)), number(3), number(4),
                            number(5), number(6), number(7), number(8), tables::unescape(c.at(9)),
                            tables::unescape(c.at(10)), tables::unescape(c.at(11))});
        }
        return rows;
    }();
    return all;
}

// Its place in the order the window class declares its controls; -1 for a name the window does not have.
inline int declarationIndex(std::string_view name)
{
    const std::vector<Control>& all = controls();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Control& c) { return c.name == name; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

inline const Control& named(std::string_view name)
{
    const int index = declarationIndex(name);
    if (index < 0)
        throw std::invalid_argument("the design has no control of that name");
    return controls()[static_cast<std::size_t>(index)];
}

// The controls of these kinds ("field", "text area" …), in declaration order.
inline std::vector<Control> ofKinds(std::initializer_list<std::string_view> kinds)
{
    std::vector<Control> chosen = controls();
    std::erase_if(chosen, [&](const Control& c) { return std::find(kinds.begin(), kinds.end(), c.kind) == kinds.end(); });
    return chosen;
}

// The names Tab stops at, in the order it takes them.
inline std::vector<std::string> tabChain()
{
    std::vector<Control> stops = controls();
    std::erase_if(stops, [](const Control& c) { return c.tabPosition < 0; });
    std::sort(stops.begin(), stops.end(), [](const Control& a, const Control& b) { return a.tabPosition < b.tabPosition; });
    std::vector<std::string> names;
    names.reserve(stops.size());
    for (const Control& stop : stops)
        names.push_back(stop.name);
    return names;
}

} // namespace design
