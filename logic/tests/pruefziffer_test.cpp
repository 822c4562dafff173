// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pruefziffer.h"
#include "reference_pz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Holds charValue and getPZ to the check-digit rule in three steps: the value of single bytes,
// short texts with sums worked out by hand, and long texts compared with the bytewise reference.
// The long texts come from makeText, which builds them from a fill and a length, so that lengths
// on both sides of a boundary are tried with the same kinds of content. A last test takes the sum
// beyond 32 signed bits.
struct CharValueCase {
    // Unsigned, so that bytes from 0x80 up stay positive: 0xFC is 252 and counts 252 - 55 = 197.
    unsigned char byte;
    std::int32_t value;
};

// The cast to int prints the number; the byte itself would be written as a character, unreadable
// for NUL or 0xFF.
void PrintTo(const CharValueCase& c, std::ostream* os)
{
    *os << "byte " << int{c.byte};
}

class CharValueTest : public ::testing::TestWithParam<CharValueCase> {};

TEST_P(CharValueTest, MatchesTheLetterRule)
{
    EXPECT_EQ(charValue(GetParam().byte), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(ByteClasses, CharValueTest,
    ::testing::Values(
        CharValueCase{'0', 0}, CharValueCase{'5', 5}, CharValueCase{'9', 9},
        // the neighbours of the digits count as letters do
        CharValueCase{'/', -8}, CharValueCase{':', 3},
        CharValueCase{'A', 10}, CharValueCase{'B', 11}, CharValueCase{'Z', 35},
        CharValueCase{'a', 42}, CharValueCase{'t', 61}, CharValueCase{'z', 67},
        CharValueCase{'<', 5}, CharValueCase{' ', -23}, CharValueCase{'\0', -55},
        CharValueCase{0x80, 73}, CharValueCase{0xFC, 197}, CharValueCase{0xFF, 200}));

struct PZCase {
    std::string text;
    // Carries the sign of the sum, as C++'s remainder does: -158 % 10 is -8, so " 1" expects "-8"
    // and not "2".
    std::string pz;
};

// Prints the size alone, since one of the texts is 3001 characters long.
void PrintTo(const PZCase& c, std::ostream* os)
{
    *os << c.text.size() << " bytes";
}

class GetPZTest : public ::testing::TestWithParam<PZCase> {};

TEST_P(GetPZTest, GivesTheCheckDigit)
{
    EXPECT_EQ(getPZ(GetParam().text), GetParam().pz);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, GetPZTest,
    ::testing::Values(
        PZCase{"", "0"},
        PZCase{"T12200129", "4"},                // sum 244
        PZCase{"640812", "5"},                   // sum 115
        PZCase{"171031", "9"},                   // sum 39
        PZCase{"T12200129464081251710319", "4"}, // sum 434
        PZCase{"a", "4"},                        // 42 × 7
        PZCase{"A", "0"},                        // 10 × 7
        PZCase{" ", "-1"},                       // -23 × 7 = -161
        PZCase{"<", "5"},                        // 5 × 7
        PZCase{" 1", "-8"},                      // -161 + 3
        PZCase{std::string(3001, '1'), "7"}));   // 1000 × 11 + 7

// Highest has the largest value a byte can count, 200; Blank counts -23 and so drives the sum
// below zero, where the sign of the result matters.
enum class Fill { Random, Highest, Blank, Nine, LowerZ };

void PrintTo(Fill fill, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names must keep the order of Fill, and a new fill
    // needs its name here too.
    static constexpr const char* kNames[] = {"Random", "Highest", "Blank", "Nine", "LowerZ"};
    *os << kNames[static_cast<int>(fill)];
}

std::string makeText(Fill fill, std::size_t length)
{
    switch (fill) {
    case Fill::Highest: return {std::string(length, '\xFF')};
    case Fill::Blank:   return {std::string(length, ' ')};
    case Fill::Nine:    return {std::string(length, '9')};
    case Fill::LowerZ:  return {std::string(length, 'z')};
    case Fill::Random:  break;
    }
    // Seeded with the length alone, so a failing case gets the same text again when it is rerun
    // with the same standard library.
    std::mt19937 engine(static_cast<std::uint32_t>(length));
    // Draws int, as the standard allows no character type for this distribution; the range takes
    // in every byte value, NUL included.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(length, '\0');
    for (char& c : text)
        c = static_cast<char>(byte(engine));
    return text;
}

// Each fill is paired with each length. Even the largest sum here, a mebibyte of 0xFF, is 349,525
// × 2200 + 1400 = 768,956,400 and fits 32 signed bits, so overflow needs the test of its own at
// the end.
class LongTextTest : public ::testing::TestWithParam<std::tuple<Fill, std::size_t>> {};

TEST_P(LongTextTest, AgreesWithTheBytewiseRule)
{
    const auto [fill, length] = GetParam();
    const std::string text = makeText(fill, length);
    // The expected digit comes from a separate loop with a 64-bit total, so a mistake in getPZ's
    // way of summing is not repeated on both sides.
    EXPECT_EQ(getPZ(text), reference::checkDigit(text));
}

// Lengths from one byte to a mebibyte, each of the weights' three phases among them.
INSTANTIATE_TEST_SUITE_P(BlockBoundaries, LongTextTest,
    ::testing::Combine(
        ::testing::Values(Fill::Random, Fill::Highest, Fill::Blank, Fill::Nine, Fill::LowerZ),
        ::testing::Values(1, 2, 3, 4, 47, 48, 49, 50, 95, 96, 97, 145, 11999, 12000, 12001,
                          12047, 12048, 24000, 24049, 36001, std::size_t{1} << 20)));

// A wrapped sum would show as "-3" in place of "3", so the sign alone tells the two apart.
TEST(GetPZOverflow, KeepsTheDigitOfTheTrueSum)
{
    // 0xFE counts 199; 3,000,001 of them add up to 1,000,000 × 199 × 11 + 199 × 7
    // = 2,189,001,393, beyond a signed 32-bit sum, which would wrap to -2,105,965,903.
    EXPECT_EQ(getPZ(std::string(3'000'001, '\xFE')), "3");
}

} // namespace
