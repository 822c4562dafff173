// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form every front-end draws agrees with the window as designed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design.h"
#include "fpersonal.h"

namespace {

const form::Control* formControl(std::string_view name)
{
    const auto* const found = std::find_if(std::begin(form::kControls), std::end(form::kControls),
                                    [&](const form::Control& c) { return c.name == name; });
    return found == std::end(form::kControls) ? nullptr : found;
}

std::string kindName(form::Kind kind)
{
    switch (kind) {
    case form::Kind::Panel:
        return "panel";
    case form::Kind::Label:
        return "label";
    case form::Kind::Field:
        return "field";
    case form::Kind::Button:
        return "button";
    case form::Kind::TextArea:
        return "text area";
    }
    // Reached only by a value outside the cases above; the empty string equals none of their
    // names.
    return "";
}

// The form's texts are plain UTF-8, with no backslash to escape.
std::u16string utf16(std::string_view text)
{
    return tables::unescape(text);
}

class FormAgreesWithTheDesign : public ::testing::TestWithParam<design::Control> {};

TEST_P(FormAgreesWithTheDesign, InPlaceSizeTextFontTabAndWhatAReaderIsTold)
{
    const design::Control& designed = GetParam();
    const form::Control* control = formControl(designed.name);
    // ASSERT, not EXPECT: the lines below dereference the pointer, so the test has to end here on
    // null.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parent, designed.parent);
    EXPECT_EQ(kindName(control->kind), designed.kind);
    EXPECT_EQ(control->number, design::declarationIndex(designed.name));
    // The parentheses around each vector keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ((std::vector{control->left, control->top, control->width, control->height}),
              (std::vector{designed.left, designed.top, designed.width, designed.height}));
    EXPECT_EQ(form::font(control->font).pixels, designed.fontPixels);
    EXPECT_EQ(control->tabPosition, designed.tabPosition);
    EXPECT_EQ(utf16(control->text), designed.text);
    // A control the Tab stops at is said by its own name where its caption does not say it.
    const std::u16string said = utf16(control->accessibleName.empty() && control->tabPosition >= 0
                                          ? control->text : control->accessibleName);
    EXPECT_EQ(said, designed.saidAs);
    EXPECT_EQ(utf16(control->accessibleDescription), designed.description);
}

// The control's name becomes the end of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryControl, FormAgreesWithTheDesign, ::testing::ValuesIn(design::controls()),
    [](const auto& info) { return info.param.name; });

TEST(FormAndDesign, HaveTheSameControlsAndTabChain)
{
    EXPECT_EQ(design::controls().size(), form::kControlCount);
    std::vector<std::string> chain;
    chain.reserve(form::kTabChain.size());
    for (const std::size_t stop : form::kTabChain)
        chain.emplace_back(form::kControls[stop].name);
    EXPECT_EQ(chain, design::tabChain());
}

} // namespace
