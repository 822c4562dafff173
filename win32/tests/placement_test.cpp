// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program's window opens, on the screen this runs on: centred in
// the work area where its frame fits; in a direction where it does not, its
// frame's top-left corner at the area's. Run on the test bed's screen and in
// a virtual desktop of 800 x 600, where SMALLER_THAN_THE_WINDOW says that
// the frame must not fit across.

#include "runningprogram.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Placement, CentredWhereItFitsElseTopLeftCornerOnTheScreen)
{
    RunningProgram program{RunningProgram::besideThisTest()};
    ASSERT_TRUE(program.window());
    RECT client;
    GetClientRect(program.window(), &client);
    EXPECT_EQ(client.right, 905) << "the window keeps its size";
    EXPECT_EQ(client.bottom, 363);
    RECT frame;
    GetWindowRect(program.window(), &frame);
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const long width = frame.right - frame.left;
    const long height = frame.bottom - frame.top;
    const long areaWidth = area.right - area.left;
    const long areaHeight = area.bottom - area.top;

    if (std::getenv("SMALLER_THAN_THE_WINDOW")) {
        ASSERT_GT(width, areaWidth) << "the screen holds the window: nothing is tried";
    }
    if (width <= areaWidth)
        EXPECT_NEAR((frame.left - area.left) * 2, areaWidth - width, 1);
    else
        EXPECT_EQ(frame.left, area.left) << "the first field and the window menu at the left edge";
    if (height <= areaHeight)
        EXPECT_NEAR((frame.top - area.top) * 2, areaHeight - height, 1);
    else
        EXPECT_EQ(frame.top, area.top) << "the title bar at the top";
    EXPECT_GE(frame.left, area.left);
    EXPECT_GE(frame.top, area.top);
}
