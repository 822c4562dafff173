// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panummer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs getAllPZ and getPZ1Trace over tables of worked serial numbers and dates, each row a named
// case with its expected results. The first suite goes from four typed fields to four check
// digits; the fourth is taken over a line that already holds the first three, so a mistake in an
// earlier digit can show up again in the last. The second suite compares the explanation of the
// first digit text line by text line. No state passes from one row to another.
struct AllPZCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    std::string name;
    // Filled by position: BKZ, AWN, GebDat, GuelDat, then the four check digits, which only
    // StaleCheckDigits sets beforehand.
    TPANummer input;
    // Strings, not single digits, since a negative sum gives a sign as well: a GebDat of one blank
    // counts -23 × 7 = -161, so PZ2 is "-1".
    std::string pz1, pz2, pz3, pz4;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AllPZCase.
void PrintTo(const AllPZCase& c, std::ostream* os)
{
    *os << c.name;
}

class GetAllPZTest : public ::testing::TestWithParam<AllPZCase> {};

TEST_P(GetAllPZTest, FillsTheFourCheckDigits)
{
    const AllPZCase& c = GetParam();
    const TPANummer result = getAllPZ(c.input);
    EXPECT_EQ(result.PZ1, c.pz1);
    EXPECT_EQ(result.PZ2, c.pz2);
    EXPECT_EQ(result.PZ3, c.pz3);
    // Rests on the three digits above. In Defaults PZ1 stands tenth in the line, with weight 7, so
    // a 5 in place of the 4 would raise the sum from 434 to 441 and PZ4 would become "1".
    EXPECT_EQ(result.PZ4, c.pz4);
    // The typed fields must come back unchanged, also where they are empty or blank; only the
    // check digits may differ from the input.
    EXPECT_EQ(result.BKZ, c.input.BKZ);
    EXPECT_EQ(result.AWN, c.input.AWN);
    EXPECT_EQ(result.GebDat, c.input.GebDat);
    EXPECT_EQ(result.GuelDat, c.input.GuelDat);
}

// In NegativeCheckDigit the "-1" takes two places in the line, so each character after it moves on
// by one weight: 244 + 28 - 69 - 10 + 7 + 54 = 254, hence "4".
INSTANTIATE_TEST_SUITE_P(Cards, GetAllPZTest,
    ::testing::Values(
        // line "T12200129464081251710319", sum 434
        AllPZCase{"Defaults", {"T122", "00129", "640812", "171031"}, "4", "5", "9", "4"},
        // line "000"
        AllPZCase{"AllEmpty", {"", "", "", ""}, "0", "0", "0", "0"},
        // line "T12200129401710319": the "0" of the empty date counts
        AllPZCase{"EmptyGebDat", {"T122", "00129", "", "171031"}, "4", "0", "9", "8"},
        // PZ1 covers all ten characters (sum 290)
        AllPZCase{"TenCharacterSerial", {"T1220", "00129", "640812", "171031"}, "0", "5", "9", "2"},
        AllPZCase{"LowerCaseLetter", {"t122", "00129", "640812", "171031"}, "8", "5", "9", "6"},
        // line "T122001294 -11710319": the "-" of PZ2 counts -10
        AllPZCase{"NegativeCheckDigit", {"T122", "00129", " ", "171031"}, "4", "-1", "9", "4"},
        // typed check digits are replaced, not reused
        AllPZCase{"StaleCheckDigits", {"T122", "00129", "640812", "171031", "1", "2", "3", "7"},
                  "4", "5", "9", "4"}),
    [](const auto& info) { return info.param.name; });

struct TraceCase {
    std::string name;
    std::string bkz, awn;
    // The whole explanation in order: a heading, one line for each explained character, then the
    // sum, the rule and the result. That makes 13 lines for nine characters and 4 for an empty
    // serial number.
    std::vector<std::string> lines;
};

void PrintTo(const TraceCase& c, std::ostream* os)
{
    *os << c.name;
}

class GetPZ1TraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(GetPZ1TraceTest, ExplainsTheFirstCheckDigit)
{
    const TraceCase& c = GetParam();
    const std::vector<std::string> lines = getPZ1Trace(c.bkz, c.awn);
    // ASSERT, not EXPECT: a different count ends the test here, since the loop below indexes both
    // vectors by the length of one.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], c.lines[i]) << "line " << i + 1;
}

// Expected texts in code page 1252: "\374" is "ü".
INSTANTIATE_TEST_SUITE_P(Serials, GetPZ1TraceTest,
    ::testing::Values(
        TraceCase{"Defaults", "T122", "00129",
                  {"Berechne Pr\374fziffer f\374r BKZ (T122) und AWN (00129)",
                   " T mit Gewichtung 7 = 203", " 1 mit Gewichtung 3 = 3",
                   " 2 mit Gewichtung 1 = 2",   " 2 mit Gewichtung 7 = 14",
                   " 0 mit Gewichtung 3 = 0",   " 0 mit Gewichtung 1 = 0",
                   " 1 mit Gewichtung 7 = 7",   " 2 mit Gewichtung 3 = 6",
                   " 9 mit Gewichtung 1 = 9",
                   "Summe aller z = 244", "Pr\374fziffer ist die letzte Ziffer", "PZ = 4"}},
        // only the first nine characters are explained; PZ1 itself is "0"
        TraceCase{"TenCharacters", "T1220", "00129",
                  {"Berechne Pr\374fziffer f\374r BKZ (T1220) und AWN (00129)",
                   " T mit Gewichtung 7 = 203", " 1 mit Gewichtung 3 = 3",
                   " 2 mit Gewichtung 1 = 2",   " 2 mit Gewichtung 7 = 14",
                   " 0 mit Gewichtung 3 = 0",   " 0 mit Gewichtung 1 = 0",
                   " 0 mit Gewichtung 7 = 0",   " 1 mit Gewichtung 3 = 3",
                   " 2 mit Gewichtung 1 = 2",
                   "Summe aller z = 227", "Pr\374fziffer ist die letzte Ziffer", "PZ = 7"}},
        TraceCase{"Short", "T", "1",
                  {"Berechne Pr\374fziffer f\374r BKZ (T) und AWN (1)",
                   " T mit Gewichtung 7 = 203", " 1 mit Gewichtung 3 = 3",
                   "Summe aller z = 206", "Pr\374fziffer ist die letzte Ziffer", "PZ = 6"}},
        TraceCase{"Empty", "", "",
                  {"Berechne Pr\374fziffer f\374r BKZ () und AWN ()",
                   "Summe aller z = 0", "Pr\374fziffer ist die letzte Ziffer", "PZ = 0"}},
        // the character itself is shown, with its own value and a negative sum
        TraceCase{"LowerCaseAndBlank", "t ", "",
                  {"Berechne Pr\374fziffer f\374r BKZ (t ) und AWN ()",
                   " t mit Gewichtung 7 = 427", "   mit Gewichtung 3 = -69",
                   "Summe aller z = 358", "Pr\374fziffer ist die letzte Ziffer", "PZ = 8"}},
        TraceCase{"NegativeSum", " ", "",
                  {"Berechne Pr\374fziffer f\374r BKZ ( ) und AWN ()",
                   "   mit Gewichtung 7 = -161",
                   "Summe aller z = -161", "Pr\374fziffer ist die letzte Ziffer", "PZ = -1"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
