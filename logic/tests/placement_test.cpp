// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlacementCase {
    std::string name;
    Area area;
    int width, height;
    Place place;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, CentresWhereItFitsElseKeepsTheTopLeftCorner)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placeWindow(c.area, c.width, c.height), c.place);
}

// The window is 905 x 363 inside a frame, 921 x 402 here; at 200 % twice that.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
    ::testing::Values(
        PlacementCase{"FullHd", {0, 0, 1920, 1040}, 921, 402, {499, 319}},
        // A panel at the left or the top: centred in what it leaves.
        PlacementCase{"PanelOnTheLeft", {64, 0, 1856, 1080}, 921, 402, {531, 339}},
        PlacementCase{"PanelOnTheTop", {0, 27, 1920, 1053}, 921, 402, {499, 352}},
        PlacementCase{"ExactFit", {0, 0, 921, 402}, 921, 402, {0, 0}},
        // 800 x 600: too narrow; the left edge at the screen's, the height centred.
        PlacementCase{"SmallScreen", {0, 0, 800, 600}, 921, 402, {0, 99}},
        PlacementCase{"OneTooNarrow", {0, 0, 920, 600}, 921, 402, {0, 99}},
        // 200 % on 1280 x 1024: too narrow and too low; the top-left corner at the screen's.
        PlacementCase{"DoubleOnSxga", {0, 0, 1280, 1024}, 1842, 1110, {0, 0}},
        PlacementCase{"TooLowAlone", {0, 0, 1920, 300}, 921, 402, {499, 0}},
        PlacementCase{"SecondScreenToTheRight", {1920, 0, 800, 600}, 921, 402, {1920, 99}},
        PlacementCase{"ScreenAboveTheFirst", {0, -1024, 1280, 1024}, 1842, 1110, {0, -1024}}),
    [](const auto& info) { return info.param.name; });

} // namespace
