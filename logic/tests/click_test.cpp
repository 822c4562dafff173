// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click.h"
#include "clicks.h"
#include "errors.h"
#include "hostile_inputs.h"
#include "pastes.h"
#include "singleline.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Four subjects are checked here: the cut a single-line field makes in an inserted text, the
// results of a click, the joining of lines and the message for a caught exception. Apart from the
// joining, each is a parameterised suite: a row goes in as the test's parameter, and the test body
// reads it with GetParam(). The rows stand in this file or come from the tables that every
// window's suite shares, so a changed rule needs the tables changed as well.
struct FirstLineCase {
    // Becomes the end of the test's name unaltered, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    std::string name;
    std::u16string inserted;
    std::u16string kept;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct; a failure then shows the row's name.
void PrintTo(const FirstLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class FirstLineTest : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(FirstLineTest, KeepsTheTextUpToTheFirstLineEnd)
{
    // firstLine returns a view into the parameter's own string, which lives longer than the
    // comparison.
    EXPECT_EQ(firstLine(GetParam().inserted), GetParam().kept);
}

// "Nul" gives its length of 4 because a string built from the bare literal would end at the NUL
// and leave nothing to cut. In "CrLf" the CR at index 4 ends the text, so the LF and the second
// line are never looked at.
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

// The pastes every window's suite makes: the table holds to the rule.
class PasteTest : public ::testing::TestWithParam<pastes::Paste> {};

TEST_P(PasteTest, KeepsTheFirstLineInPlaceOfTheSelection)
{
    const pastes::Paste& p = GetParam();
    const auto start = static_cast<std::size_t>(p.selectionStart);
    const auto end = static_cast<std::size_t>(p.selectionEnd);
    // Offsets count UTF-16 units, and equal ones insert without replacing. With "T122", a
    // selection from 1 to 3 and "9\nX" pasted, "T" + "9" + "2" gives "T92". An offset beyond the
    // text makes substr throw, which fails the test.
    EXPECT_EQ(p.before.substr(0, start) + std::u16string(firstLine(p.pasted)) + p.before.substr(end), p.after);
}

// The rows are read while tests are registered, so a malformed table stops the run before its
// first test. Names that differ only in replaced characters, such as "a-b" and "a b", would clash.
INSTANTIATE_TEST_SUITE_P(Table, PasteTest, ::testing::ValuesIn(pastes::all()),
    [](const auto& info) { return tables::testName(info.param); });

class ClickTest : public ::testing::TestWithParam<clicks::Click> {};

TEST_P(ClickTest, GivesTheWorkedOutDigitsAnnouncementAndExplanation)
{
    const clicks::Click& c = GetParam();
    // The order of the arguments is that of the table's columns: BKZ, AWN, GebDat, GülDat.
    const ClickResult result = getClickResult(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    EXPECT_EQ(result.checkDigits, c.checkDigits);
    EXPECT_EQ(result.announcement, c.announcement);
    EXPECT_EQ(result.explanation, c.explanation);
}

INSTANTIATE_TEST_SUITE_P(Table, ClickTest, ::testing::ValuesIn(clicks::all()),
    [](const auto& info) { return tables::testName(info.param); });

// What every window's suite pastes: what the field keeps, then the click.
class HostileInputTest : public ::testing::TestWithParam<hostile::Input> {};

TEST_P(HostileInputTest, ClickGivesTheWorkedOutDigitsAndExplanation)
{
    const hostile::Input& row = GetParam();
    // The cut is made here because no field stands in front of the click. The other three texts
    // stay fixed, so differences between rows come from the pasted text alone; the table has no
    // announcement to compare.
    const ClickResult result = getClickResult(firstLine(row.pasted), u"00129", u"640812", u"171031");
    EXPECT_EQ(result.checkDigits, row.checkDigits);
    EXPECT_EQ(result.explanation, row.explanation);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInputTest, ::testing::ValuesIn(hostile::inputs()),
    [](const auto& info) { return tables::testName(info.param); });

// An empty line keeps its place, hence two separators in a row in the first result; one line gets
// none, and no lines give an empty text.
TEST(JoinLines, PutsTheSeparatorBetweenTheLines)
{
    EXPECT_EQ(joinLines({u"a", u"", u"c"}, u"\r\n"), u"a\r\n\r\nc");
    EXPECT_EQ(joinLines({u"a"}, u"\n"), u"a");
    EXPECT_EQ(joinLines({}, u"\n"), u"");
}

struct ErrorCase {
    std::string name;
    // A plain function pointer suffices because the lambdas below capture nothing.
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
        // FAIL() records the failure and returns from the test, so a row that throws nothing does
        // not go on to compare messages.
        FAIL() << "nothing was thrown";
    } catch (...) {
        // currentErrorMessage takes no argument and has to find the exception as the one being
        // handled, so the call must stay inside the handler. Catching "..." also admits the thrown
        // int.
        EXPECT_EQ(currentErrorMessage(), GetParam().message);
    }
}

// "TextTooLong" asks for more than max_size(), which throws std::length_error instead of
// std::bad_alloc; both must give the message about memory.
INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorMessageTest,
    ::testing::Values(
        ErrorCase{"BadAlloc", [] { throw std::bad_alloc(); }, u"Nicht genügend Arbeitsspeicher."},
        ErrorCase{"TextTooLong", [] { std::u16string().reserve(std::u16string().max_size() + 1); },
                  u"Nicht genügend Arbeitsspeicher."},
        ErrorCase{"OtherException", [] { throw std::runtime_error("kaputt"); }, u"Unbekannter Fehler."},
        ErrorCase{"NotAnException", [] { throw 42; }, u"Unbekannter Fehler."}),
    [](const auto& info) { return info.param.name; });

} // namespace
