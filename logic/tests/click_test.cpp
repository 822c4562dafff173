// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click.h"
#include "errors.h"
#include "hostile_inputs.h"
#include "singleline.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct FirstLineCase {
    std::string name;
    std::u16string inserted;
    std::u16string kept;
};

void PrintTo(const FirstLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstLineTest : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(FirstLineTest, KeepsTheTextUpToTheFirstLineEnd)
{
    EXPECT_EQ(firstLine(GetParam().inserted), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Texts, FirstLineTest,
    ::testing::Values(
        FirstLineCase{"OneLine", u"T122", u"T122"},
        FirstLineCase{"Empty", u"", u""},
        FirstLineCase{"CrLf", u"T122\r\n00129\r\n", u"T122"},
        FirstLineCase{"LineFeed", u"T12\nX", u"T12"},
        FirstLineCase{"CarriageReturn", u"T12\rX", u"T12"},
        FirstLineCase{"VerticalTab", u"T12\vX", u"T12"},
        FirstLineCase{"FormFeed", u"T12\fX", u"T12"},
        FirstLineCase{"NextLine", u"T12\u0085X", u"T12"},
        FirstLineCase{"LineSeparator", u"T12\u2028X", u"T12"},
        FirstLineCase{"ParagraphSeparator", u"T12\u2029X", u"T12"},
        FirstLineCase{"Nul", std::u16string(u"T1\0X", 4), u"T1"},
        FirstLineCase{"BreakFirst", u"\nT122", u""},
        FirstLineCase{"BreakAtTheEnd", u"T122\u2028", u"T122"},
        FirstLineCase{"ByteOrderMarkInFront", u"\uFEFFT122\n", u"T122"},
        FirstLineCase{"ByteOrderMarkWithin", u"T1\uFEFF22", u"T1\uFEFF22"},
        // Not line ends: a tab, the unassigned C1 controls, a no-break space.
        FirstLineCase{"Others", u"T\t\u0081\u008D\u00A0X", u"T\t\u0081\u008D\u00A0X"}),
    [](const auto& info) { return info.param.name; });

struct ClickCase {
    std::string name;
    std::u16string bkz, awn, gebDat, guelDat;
    std::array<std::u16string, 4> checkDigits;
    std::u16string heading;
    std::u16string lastLine;
    std::u16string announcement;
};

void PrintTo(const ClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, GivesTheCheckDigitsAndTheExplanation)
{
    const ClickCase& c = GetParam();
    const ClickResult result = getClickResult(c.bkz, c.awn, c.gebDat, c.guelDat);
    EXPECT_EQ(result.checkDigits, c.checkDigits);
    ASSERT_FALSE(result.explanation.empty());
    EXPECT_EQ(result.explanation.front(), c.heading);
    EXPECT_EQ(result.explanation.back(), c.lastLine);
    EXPECT_EQ(result.announcement, c.announcement);
}

// Worked by hand: T12200129 sums to 244, the line T12200129464081251710319 to 434.
INSTANTIATE_TEST_SUITE_P(Fields, ClickTest,
    ::testing::Values(
        ClickCase{"Defaults", u"T122", u"00129", u"640812", u"171031", {u"4", u"5", u"9", u"4"},
                  u"Berechne Prüfziffer für BKZ (T122) und AWN (00129)", u"PZ = 4", u"Prüfziffern: 4, 5, 9, 4"},
        // "€" is byte 128 and counts 73 in place of T's 29: 244 + 7·44 = 552; the line 728.
        ClickCase{"Euro", u"€122", u"00129", u"640812", u"171031", {u"2", u"5", u"9", u"8"},
                  u"Berechne Prüfziffer für BKZ (€122) und AWN (00129)", u"PZ = 2", u"Prüfziffern: 2, 5, 9, 8"},
        // "Ω" has no byte and counts as "?" (63, value 8): 244 - 7·21 = 97; the line 308.
        ClickCase{"OutsideTheCodePage", u"Ω122", u"00129", u"640812", u"171031", {u"7", u"5", u"9", u"8"},
                  u"Berechne Prüfziffer für BKZ (?122) und AWN (00129)", u"PZ = 7", u"Prüfziffern: 7, 5, 9, 8"},
        // An emoji is one character, one "?".
        ClickCase{"Emoji", u"\U0001F600122", u"00129", u"640812", u"171031", {u"7", u"5", u"9", u"8"},
                  u"Berechne Prüfziffer für BKZ (?122) und AWN (00129)", u"PZ = 7", u"Prüfziffern: 7, 5, 9, 8"},
        ClickCase{"Empty", u"", u"", u"", u"", {u"0", u"0", u"0", u"0"},
                  u"Berechne Prüfziffer für BKZ () und AWN ()", u"PZ = 0", u"Prüfziffern: 0, 0, 0, 0"},
        // "t" counts 61, so 244 + 7·32 = 468; a blank -23, so 7·(-23) = -161 gives "-1"; the line 510.
        ClickCase{"NegativeAndLowerCase", u"t122", u"00129", u"640812", u" ", {u"8", u"5", u"-1", u"0"},
                  u"Berechne Prüfziffer für BKZ (t122) und AWN (00129)", u"PZ = 8", u"Prüfziffern: 8, 5, -1, 0"}),
    [](const auto& info) { return info.param.name; });

// What every window's suite pastes: what the field keeps, then the click.
class HostileInputTest : public ::testing::TestWithParam<hostile::Input> {};

TEST_P(HostileInputTest, ClickGivesTheWorkedOutDigitsAndExplanation)
{
    const hostile::Input& row = GetParam();
    const ClickResult result = getClickResult(firstLine(row.pasted), u"00129", u"640812", u"171031");
    EXPECT_EQ(result.checkDigits, row.checkDigits);
    EXPECT_EQ(result.explanation, row.explanation);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInputTest, ::testing::ValuesIn(hostile::inputs()),
    [](const auto& info) { return hostile::testName(info.param); });

TEST(JoinLines, PutsTheSeparatorBetweenTheLines)
{
    EXPECT_EQ(joinLines({u"a", u"", u"c"}, u"\r\n"), u"a\r\n\r\nc");
    EXPECT_EQ(joinLines({u"a"}, u"\n"), u"a");
    EXPECT_EQ(joinLines({}, u"\n"), u"");
}

struct ErrorCase {
    std::string name;
    void (*raise)();
    std::u16string_view message;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class ErrorMessageTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorMessageTest, SaysWhatWentWrongInGerman)
{
    try {
        GetParam().raise();
        FAIL() << "nothing was thrown";
    } catch (...) {
        EXPECT_EQ(currentErrorMessage(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorMessageTest,
    ::testing::Values(
        ErrorCase{"BadAlloc", [] { throw std::bad_alloc(); }, u"Nicht genügend Arbeitsspeicher."},
        ErrorCase{"TextTooLong", [] { std::u16string().reserve(std::u16string().max_size() + 1); },
                  u"Nicht genügend Arbeitsspeicher."},
        ErrorCase{"OtherException", [] { throw std::runtime_error("kaputt"); }, u"Unbekannter Fehler."},
        ErrorCase{"NotAnException", [] { throw 42; }, u"Unbekannter Fehler."}),
    [](const auto& info) { return info.param.name; });

} // namespace
