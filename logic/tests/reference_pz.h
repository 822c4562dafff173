// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check-digit rule written out one byte at a time, with no shortcut: the
// reference the tests and the fuzzer hold the fast implementation to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace reference {

inline std::int64_t sum(std::string_view text)
{
    static constexpr std::int64_t kWeights[] = {7, 3, 1};
    std::int64_t total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::int64_t value = (c >= '0' && c <= '9') ? c - '0' : c - 55;
        total += value * kWeights[i % 3];
    }
    return total;
}

inline std::string checkDigit(std::string_view text)
{
    return std::to_string(sum(text) % 10);
}

// The explanation of the first check digit: a heading, one line for each of
// the serial number's first nine characters that exists, then the sum, the
// rule and "PZ = …".
inline std::size_t tracedCharacters(std::size_t serialLength)
{
    return std::min<std::size_t>(serialLength, 9);
}

inline std::size_t explanationLines(std::size_t serialLength)
{
    return 1 + tracedCharacters(serialLength) + 3;
}

} // namespace reference
