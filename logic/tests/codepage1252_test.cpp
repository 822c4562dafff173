// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Conversion between UTF-16 and code page 1252 is checked in both directions with tables of pairs,
// then once over all 256 byte values. Towards the code page a character may be lost and become
// "?", while decoding must keep every byte distinct. The last test relies on that: it decodes,
// encodes again and expects the same bytes.
struct Conversion {
    std::string name;
    std::u16string unicode;
    AnsiText bytes;
};

void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << c.name;
}

class ToCodePage : public ::testing::TestWithParam<Conversion> {};

TEST_P(ToCodePage, GivesTheCodePageBytes)
{
    EXPECT_EQ(utf16ToCp1252(GetParam().unicode), GetParam().bytes);
}

// Bytes from the code page 1252 table (Microsoft's bestfit1252.txt); "?"
// wherever it has no character.
INSTANTIATE_TEST_SUITE_P(Characters, ToCodePage, ::testing::Values(
    Conversion{"Ascii", u"T122<<", "T122<<"},
    Conversion{"Nul", std::u16string(1, u'\0'), std::string(1, '\0')},
    Conversion{"Latin1", u"Gülden ß", "G\xFClden \xDF"},
    Conversion{"NoBreakSpace", u"\u00A0", "\xA0"},
    Conversion{"HighControlRange", u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
               "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97"
               "\x98\x99\x9A\x9B\x9C\x9E\x9F"},
    Conversion{"UnassignedBytesKeepTheirControlCodes", u"\u0081\u008D\u008F\u0090\u009D",
               "\x81\x8D\x8F\x90\x9D"},
    Conversion{"ControlWithoutAByte", u"\u0080", "?"},
    // Best fit would give "a", "A" and "-"; the rule counts what was typed.
    Conversion{"NoBestFit", u"āĀ\u2212", "???"},
    Conversion{"Greek", u"Ω", "?"},
    Conversion{"RightToLeftMark", u"\u200F", "?"},
    Conversion{"ByteOrderMark", u"\uFEFF", "?"},
    Conversion{"CombiningMark", u"u\u0308", "u?"},
    Conversion{"SurrogatePairIsOneCharacter", u"A\U0001F600B", "A?B"},
    Conversion{"LoneSurrogates", std::u16string{u'A', char16_t(0xD800), u'B', char16_t(0xDC00)}, "A?B?"},
    Conversion{"HighSurrogateAtTheEnd", std::u16string{u'A', char16_t(0xD83D)}, "A?"},
    Conversion{"Empty", u"", ""}),
    [](const auto& info) { return info.param.name; });

// The counterpart of Conversion with the roles exchanged: here the bytes are the input and the
// UTF-16 text is the expected result.
struct Decoding {
    std::string name;
    AnsiText bytes;
    std::u16string unicode;
};

void PrintTo(const Decoding& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture adds nothing of its own; its name joins the test's full name, as in
// "Bytes/FromCodePage.GivesTheCharacters/Euro".
class FromCodePage : public ::testing::TestWithParam<Decoding> {};

TEST_P(FromCodePage, GivesTheCharacters)
{
    EXPECT_EQ(cp1252ToUtf16(GetParam().bytes), GetParam().unicode);
}

// The literals are split after "\xFC" because a hex escape takes in every hex digit that follows:
// unsplit, the "f" of "fziffer" would become part of the number.
INSTANTIATE_TEST_SUITE_P(Bytes, FromCodePage, ::testing::Values(
    Decoding{"Ascii", "PZ = 4", u"PZ = 4"},
    Decoding{"ExplanationHeading", "Pr\xFC" "fziffer f\xFC" "r", u"Prüfziffer für"},
    Decoding{"Euro", "\x80", u"€"},
    Decoding{"Quotes", "\x84\x93", u"„“"},
    Decoding{"UnassignedByte", "\x8D", u"\u008D"},
    Decoding{"YDiaeresis", "\xFF", u"ÿ"}),
    [](const auto& info) { return info.param.name; });

TEST(CodePage1252, EveryByteSurvivesTheRoundTrip)
{
    AnsiText everyByte;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    // Byte 0 is appended like the others, as += adds a single char and does not look for an end.
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // If two bytes decoded to the same character, at least one could not come back, so equality
    // also shows that the decoding is unambiguous.
    EXPECT_EQ(utf16ToCp1252(cp1252ToUtf16(everyByte)), everyByte);
}

} // namespace
