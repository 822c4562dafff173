// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panummer.h"

#include <algorithm>
#include <string_view>

namespace {

// Code page 1252, like every AnsiText: "ü" is the single byte 0xFC. The literals
// are split after each \xFC so that the next letter is not read as a hex digit.
constexpr std::string_view kHeadingStart = "Berechne Pr\xFC" "fziffer f\xFC" "r BKZ (";
constexpr std::string_view kHeadingMiddle = ") und AWN (";
constexpr std::string_view kHeadingEnd = ")";
constexpr std::string_view kProductMiddle = " mit Gewichtung ";
constexpr std::string_view kSumLabel = "Summe aller z = ";
constexpr std::string_view kLastDigitRule = "Pr\xFC" "fziffer ist die letzte Ziffer";
constexpr std::string_view kResultLabel = "PZ = ";

// Limits the explanation only; getPZ runs over the whole text, however long.
constexpr std::size_t kTracedCharacters = 9;

// The parts are only viewed until they are copied here, so a caller may pass temporaries such as a
// std::to_string result: they live until the call's full expression ends.
AnsiText join(std::initializer_list<std::string_view> parts)
{
    AnsiText text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

TPANummer getAllPZ(TPANummer nummer)
{
    nummer.PZ1 = getPZ(nummer.BKZ + nummer.AWN);
    nummer.PZ2 = getPZ(nummer.GebDat);
    nummer.PZ3 = getPZ(nummer.GuelDat);
    // Has to come last, as it reads the three digits set above.
    nummer.PZ4 = getPZ(join({nummer.BKZ, nummer.AWN, nummer.PZ1, nummer.GebDat, nummer.PZ2,
                             nummer.GuelDat, nummer.PZ3}));
    return nummer;
}

std::vector<AnsiText> getPZ1Trace(const AnsiText& BKZ, const AnsiText& AWN)
{
    const AnsiText serial = BKZ + AWN;
    // An empty serial number traces nothing and still gives four lines, with sum 0 and "PZ = 0".
    const std::size_t traced = std::min(serial.size(), kTracedCharacters);

    std::vector<AnsiText> lines;
    lines.reserve(traced + 4);
    lines.push_back(join({kHeadingStart, BKZ, kHeadingMiddle, AWN, kHeadingEnd}));

    // 32 bits are enough here, unlike in getPZ, as at most nine products are added.
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < traced; ++i) {
        // Weights are counted from position 1, as in getPZ; both must agree or the explanation
        // would contradict PZ1.
        const std::int32_t weight = weightAt(i + 1);
        // Without the cast a signed char would make 0xFC count as -4 - 55 = -59 instead of 252 -
        // 55 = 197.
        const std::int32_t product = charValue(static_cast<unsigned char>(serial[i])) * weight;
        sum += product;
        lines.push_back(join({" ", std::string_view(&serial[i], 1), kProductMiddle,
                              std::to_string(weight), " = ", std::to_string(product)}));
    }

    lines.push_back(join({kSumLabel, std::to_string(sum)}));
    lines.emplace_back(kLastDigitRule);
    lines.push_back(join({kResultLabel, lastDigit(sum)}));
    return lines;
}
