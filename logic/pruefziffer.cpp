// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pruefziffer.h"

#include <algorithm>
#include <cstddef>

namespace {

// Sixteen-byte vectors times the weights' period of three: within a block that
// starts at a multiple of three, byte j always carries the weight of position j + 1.
constexpr std::size_t kBlockBytes = 48;

// Every byte adds at most 255 + 7 to its 16-bit lane, so 250 blocks fit below 65,536.
constexpr std::size_t kBlocksPerFlush = 250;

constexpr std::int32_t kLetterOffset = 55;
constexpr std::int32_t kDigitBonus = kLetterOffset - '0';

bool isDigit(unsigned char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

// charValue(c) + 55, never negative, so the hot loop can add it into narrow lanes.
std::uint16_t offsetValue(unsigned char c)
{
    return static_cast<std::uint16_t>(c + (isDigit(c) ? kDigitBonus : 0));
}

} // namespace

std::int32_t charValue(unsigned char c)
{
    return std::int32_t{offsetValue(c)} - kLetterOffset;
}

std::int32_t weightAt(std::size_t position)
{
    return PZWeights[position % PZWeights.size()];
}

AnsiText lastDigit(std::int64_t sum)
{
    return std::to_string(sum % 10);
}

AnsiText getPZ(const AnsiText& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();

    // 64 bits: a text of some megabytes would overflow a 32-bit sum.
    std::int64_t sum = 0;
    std::size_t i = 0;

    // Add each byte into a per-lane total and apply the weights once per flush,
    // so the inner loop is a plain widening add that the compiler vectorises.
    std::array<std::uint16_t, kBlockBytes> lanes{};
    while (length - i >= kBlockBytes) {
        const std::size_t blocks = std::min((length - i) / kBlockBytes, kBlocksPerFlush);
        lanes.fill(0);
        for (std::size_t b = 0; b < blocks; ++b, i += kBlockBytes) {
            for (std::size_t j = 0; j < kBlockBytes; ++j)
                lanes[j] = static_cast<std::uint16_t>(lanes[j] + offsetValue(bytes[i + j]));
        }
        const auto offset = static_cast<std::int64_t>(blocks) * kLetterOffset;
        for (std::size_t j = 0; j < kBlockBytes; ++j)
            sum += (lanes[j] - offset) * weightAt(j + 1);
    }
    for (; i < length; ++i)
        sum += std::int64_t{charValue(bytes[i])} * weightAt(i + 1);

    return lastDigit(sum);
}
