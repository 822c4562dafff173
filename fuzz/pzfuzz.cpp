// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: four groups of any bytes through getAllPZ and getPZ1Trace,
// held to what must always hold and to the byte-by-byte reference.
//   pzfuzz -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "panummer.h"
#include "reference_pz.h"

namespace {

// Cuts the fuzzer's bytes into four groups, computes the check digits and the explanation, and
// compares both with the reference functions and the expected wording. A broken rule ends in
// abort, which libFuzzer reports together with the input that caused it, also in builds where
// assert is compiled out. The number of lines is checked before any line is indexed.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A minus is allowed because bytes below the digits can make the sum negative, and the remainder
// keeps its sign: -23 gives "-3". A sum of -20 gives "0", so "-0" must not occur.
bool isCheckDigit(const std::string& pz)
{
    const std::size_t sign = !pz.empty() && pz[0] == '-' ? 1 : 0;
    return pz.size() == sign + 1 && pz[sign] >= '0' && pz[sign] <= '9' && pz != "-0";
}

std::int64_t numberAfter(const std::string& line, const std::string& label)
{
    // A line shorter than the label also fails here, before substr could start past its end.
    require(line.compare(0, label.size(), label) == 0);
    return std::stoll(line.substr(label.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    TPANummer input;
    input.BKZ = provider.ConsumeRandomLengthString();
    input.AWN = provider.ConsumeRandomLengthString();
    input.GebDat = provider.ConsumeRandomLengthString();
    input.GuelDat = provider.ConsumeRemainingBytesAsString();

    const TPANummer result = getAllPZ(input);
    require(result.BKZ == input.BKZ && result.AWN == input.AWN);
    require(result.GebDat == input.GebDat && result.GuelDat == input.GuelDat);
    for (const std::string* pz : {&result.PZ1, &result.PZ2, &result.PZ3, &result.PZ4})
        require(isCheckDigit(*pz));

    const std::string serial = input.BKZ + input.AWN;
    require(result.PZ1 == reference::checkDigit(serial));
    require(result.PZ2 == reference::checkDigit(input.GebDat));
    require(result.PZ3 == reference::checkDigit(input.GuelDat));
    // Built from the digits just returned, so a minus sign in one of them counts as a character of
    // the line too.
    require(result.PZ4 == reference::checkDigit(serial + result.PZ1 + input.GebDat + result.PZ2
                                                + input.GuelDat + result.PZ3));

    const auto lines = getPZ1Trace(input.BKZ, input.AWN);
    const std::size_t traced = reference::tracedCharacters(serial.size());
    require(lines.size() == reference::explanationLines(serial.size()));
    require(lines[0] == "Berechne Pr\xFC" "fziffer f\xFC" "r BKZ (" + input.BKZ + ") und AWN ("
                            + input.AWN + ")");
    const std::int64_t sum = numberAfter(lines[traced + 1], "Summe aller z = ");
    // The explained sum covers the traced characters only, so for a longer serial number the last
    // line is checked against this sum and not against PZ1.
    require(sum == reference::sum(serial.substr(0, traced)));
    require(lines[traced + 2] == "Pr\xFC" "fziffer ist die letzte Ziffer");
    require(lines[traced + 3] == "PZ = " + std::to_string(sum % 10));
    return 0;
}
