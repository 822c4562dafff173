// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The button's steps on a window that only writes down what is done to it.

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <string>
#include <vector>

#include "d22click.h"
#include "fpersonal.h"

namespace {

class RecordingWindow final : public form::ClickControls {
public:
    explicit RecordingWindow(std::map<std::string, std::u16string> fields) : fields(std::move(fields)) {}

    std::size_t textLength(std::size_t field) override { return fields.at(name(field)).size(); }
    bool roomFor(std::size_t bytes) override
    {
        steps.push_back("roomFor " + std::to_string(bytes));
        return room;
    }
    std::u16string text(std::size_t field) override
    {
        steps.push_back("text " + name(field));
        return fields.at(name(field));
    }
    void setText(std::size_t field, std::u16string_view text) override
    {
        steps.push_back("setText " + name(field));
        fields[name(field)] = text;
    }
    void setExplanation(const std::vector<std::u16string>& lines) override
    {
        steps.emplace_back("setExplanation");
        explanation = lines;
    }
    void announce(std::u16string_view text) override
    {
        steps.emplace_back("announce");
        announced = text;
    }

    std::map<std::string, std::u16string> fields;
    std::vector<std::u16string> explanation;
    std::u16string announced;
    std::vector<std::string> steps;
    bool room = true;

private:
    static std::string name(std::size_t control) { return std::string(form::kControls[control].name); }
};

struct WorkedClick {
    const char* name;
    std::u16string bkz, awn, gebDat, guelDat;
    std::u16string pz1, pz2, pz3, pz4;
    std::u16string heading, lastLine, announcement;
};

void PrintTo(const WorkedClick& c, std::ostream* os)
{
    *os << c.name;
}

class D22ClickTest : public ::testing::TestWithParam<WorkedClick> {};

// Each field is read once and before anything is written, the digits go to
// their own fields, and nothing else is touched: the focus, the other fields.
TEST_P(D22ClickTest, ReadsTheFieldsThenWritesTheResultsInOrder)
{
    const WorkedClick& c = GetParam();
    RecordingWindow window({{"eBKZ", c.bkz}, {"E12", c.awn}, {"E10", c.gebDat}, {"E11", c.guelDat},
                            {"ePZ1", u"x"}, {"ePZ2", u"x"}, {"ePZ3", u"x"}, {"ePZ4", u"x"}});
    EXPECT_TRUE(form::D22Click(window));

    // Room first, for the four fields' lengths.
    const std::size_t length = c.bkz.size() + c.awn.size() + c.gebDat.size() + c.guelDat.size();
    const std::vector<std::string> steps{"roomFor " + std::to_string(clickMemoryNeed(length)),
                                         "text eBKZ",     "text E12",       "text E10",       "text E11",
                                         "setText ePZ1",  "setText ePZ2",   "setText ePZ3",   "setText ePZ4",
                                         "setExplanation", "announce"};
    EXPECT_EQ(window.steps, steps);
    const std::map<std::string, std::u16string> fields{
        {"eBKZ", c.bkz}, {"E12", c.awn}, {"E10", c.gebDat}, {"E11", c.guelDat},
        {"ePZ1", c.pz1}, {"ePZ2", c.pz2}, {"ePZ3", c.pz3}, {"ePZ4", c.pz4}};
    EXPECT_EQ(window.fields, fields);
    ASSERT_EQ(window.explanation.size(), 13U);
    EXPECT_EQ(window.explanation.front(), c.heading);
    EXPECT_EQ(window.explanation.back(), c.lastLine);
    EXPECT_EQ(window.announced, c.announcement);
}

// Worked by hand: T12200129 sums to 244, the line T12200129464081251710319 to
// 434. In the second, each field gives a digit of its own, so that fields
// read or written in each other's places show: "t" counts 61, so
// 244 + 7·32 = 468; a blank -23, so 7·(-23) = -161 gives "-1"; the line 510.
INSTANTIATE_TEST_SUITE_P(Fields, D22ClickTest,
    ::testing::Values(
        WorkedClick{"Defaults", u"T122", u"00129", u"640812", u"171031", u"4", u"5", u"9", u"4",
                    u"Berechne Prüfziffer für BKZ (T122) und AWN (00129)", u"PZ = 4", u"Prüfziffern: 4, 5, 9, 4"},
        WorkedClick{"NegativeAndLowerCase", u"t122", u"00129", u"640812", u" ", u"8", u"5", u"-1", u"0",
                    u"Berechne Prüfziffer für BKZ (t122) und AWN (00129)", u"PZ = 8", u"Prüfziffern: 8, 5, -1, 0"}),
    [](const auto& info) { return info.param.name; });

// A computation that fails leaves every control as it was: nothing is written
// before all is worked out.
TEST(D22Click, ThatFailsWritesNothing)
{
    RecordingWindow window({{"eBKZ", u"T122"}, {"E12", u"00129"}, {"E10", u"640812"}, {"E11", u"171031"}});
    const auto failing = [](std::u16string_view, std::u16string_view, std::u16string_view,
                            std::u16string_view) -> ClickResult { throw std::bad_alloc(); };
    EXPECT_THROW(form::D22Click(window, failing), std::bad_alloc);
    const std::vector<std::string> steps{"roomFor " + std::to_string(clickMemoryNeed(21)),
                                         "text eBKZ", "text E12", "text E10", "text E11"};
    EXPECT_EQ(window.steps, steps);
}

// Without room for the most the click may need, nothing is read or written:
// the check digits typed stay, for the front-end to say why.
TEST(D22Click, WithoutRoomReadsAndWritesNothing)
{
    RecordingWindow window({{"eBKZ", u"T122"}, {"E12", u"00129"}, {"E10", u"640812"}, {"E11", u"171031"},
                            {"ePZ1", u"7"}});
    window.room = false;
    EXPECT_FALSE(form::D22Click(window));
    const std::vector<std::string> steps{"roomFor " + std::to_string(clickMemoryNeed(4 + 5 + 6 + 6))};
    EXPECT_EQ(window.steps, steps);
    EXPECT_EQ(window.fields.at("ePZ1"), u"7");
}

} // namespace
