// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started as a process of its own, its window found, and driven
// from outside through the Windows API alone.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "inputcount.h"

// The control of a window numbered by its place in the window class's
// declaration order (controlid.h), in whatever process the window is.
HWND controlOf(HWND window, int declarationIndex);

// A text of the tests' tables as the Windows API takes it.
inline std::wstring wide(const std::u16string& text)
{
    return {text.begin(), text.end()};
}

class RunningProgram {
public:
    // Starts the program and waits for its window; window() is null if none came.
    explicit RunningProgram(const std::wstring& path);
    // Closes the window and waits for the process to end.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // personalausweisnummer.exe in the folder of the running test.
    static std::wstring besideThisTest();

    HWND window() const { return mainWindow; }
    // The control numbered by its place in the window class's declaration order.
    HWND control(int declarationIndex) const;
    // The control that has the keyboard focus in the program.
    HWND focus() const;
    // Whether the process still has a visible top-level window beside the main one.
    bool showsAnotherWindow() const;

    // Brings the window to the front, so that keyboard input reaches it.
    bool activate() const;
    // Sends a key press, with Shift held if asked, and waits until the program has handled it.
    void press(WORD key, bool shift = false) const;
    // Clicks with the left (or right) mouse button at a point of a control's client area,
    // and waits until the program has handled it.
    void clickAt(HWND control, POINT point, bool rightButton = false) const;
    // Waits until the program has taken every key and button sent to it from
    // its queue, and handled the last; tells whether it did.
    bool settle() const;

    // Waits for a condition; gives up after twenty seconds, the bound of a hung test.
    static bool waitFor(const std::function<bool()>& condition);
    static std::wstring text(HWND control);
    static void setText(HWND control, const std::wstring& text);
    static bool putOnClipboard(const std::wstring& text);
    static std::wstring clipboardText();
    static void emptyClipboard();

    // Ends the process and tells whether it ended.
    bool close();

private:
    // Hooks the program's thread to count the keys and buttons it takes.
    bool watchInput();
    // Sends input events, counts the keys and buttons among them, and settles.
    void send(std::vector<INPUT> inputs) const;

    PROCESS_INFORMATION process{};
    HWND mainWindow{};
    // Where the program's input hook counts what it takes (inputcount.h).
    HANDLE inputMapping{};
    InputCount* inputCount{};
    HMODULE hooks{};
    HHOOK inputHook{};
    mutable LONG inputSent = 0;
};
