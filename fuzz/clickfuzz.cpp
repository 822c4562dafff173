// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: four fields of any UTF-16, lone surrogates and NULs
// included, through the click every window runs, the code page conversion
// with it, held to what must always hold.
//   pzclickfuzz -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "click.h"
#include "codepage1252.h"
#include "panummer.h"
#include "reference_pz.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::u16string field(FuzzedDataProvider& provider, bool last)
{
    const std::string bytes = last ? provider.ConsumeRemainingBytesAsString() : provider.ConsumeRandomLengthString();
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) << 8
                                         | static_cast<unsigned char>(bytes[2 * i + 1]));
    return units;
}

// Characters, a surrogate pair counting one: each becomes one byte.
std::size_t characters(const std::u16string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++count) {
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF)
            ++i;
    }
    return count;
}

// What the windows show comes back to the same bytes: every unit is one a byte decodes to.
void requireDecodes(const std::u16string& text)
{
    require(cp1252ToUtf16(utf16ToCp1252(text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::array<std::u16string, 4> fields{field(provider, false), field(provider, false),
                                               field(provider, false), field(provider, true)};
    const ClickResult result = getClickResult(fields[0], fields[1], fields[2], fields[3]);

    TPANummer nummer;
    nummer.BKZ = utf16ToCp1252(fields[0]);
    nummer.AWN = utf16ToCp1252(fields[1]);
    nummer.GebDat = utf16ToCp1252(fields[2]);
    nummer.GuelDat = utf16ToCp1252(fields[3]);
    require(nummer.BKZ.size() == characters(fields[0]) && nummer.GuelDat.size() == characters(fields[3]));
    const TPANummer expected = getAllPZ(nummer);
    const std::array<std::string, 4> digits{expected.PZ1, expected.PZ2, expected.PZ3, expected.PZ4};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        requireDecodes(result.checkDigits[i]);
        require(utf16ToCp1252(result.checkDigits[i]) == digits[i]);
    }
    require(digits[0] == reference::checkDigit(nummer.BKZ + nummer.AWN));

    const std::vector<AnsiText> lines = getPZ1Trace(nummer.BKZ, nummer.AWN);
    require(result.explanation.size() == reference::explanationLines(nummer.BKZ.size() + nummer.AWN.size()));
    require(result.explanation.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        requireDecodes(result.explanation[i]);
        require(utf16ToCp1252(result.explanation[i]) == lines[i]);
    }
    return 0;
}
