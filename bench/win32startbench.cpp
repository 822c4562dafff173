// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the Windows window until it is painted, against a bare window
// with the same 34 controls as designed, the same manifest and the same icon:
//   pzwin32startbench [ROUNDS]   both in this process, ROUNDS times each (101),
//                                alternating; prints the medians and their ratio
//   pzwin32startbench window     one start as the program starts, then exit,
//   pzwin32startbench bare       for timing whole processes with hyperfine
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string_view>
#include <vector>

#include "fpersonal.h"
#include "texts.h"
#include "upersonal.h"

namespace {

// Until the window has painted and nothing waits in the queue.
void runUntilIdle()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class BareWindow {
public:
    explicit BareWindow(HINSTANCE instance)
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = L"Bare";
        RegisterClassExW(&windowClass);
        constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        RECT frame{0, 0, 905, 363};
        AdjustWindowRectEx(&frame, style, FALSE, 0);
        window = CreateWindowExW(0, L"Bare", L"Personalausweisnummer", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                                 nullptr);
        // The window's controls, nested, placed and captioned as designed,
        // as the platform's controls with nothing of their behaviour.
        HWND created[form::kControlCount]{};
        for (std::size_t i = 0; i < form::kControlCount; ++i) {
            const form::Control& control = form::kControls[i];
            const wchar_t* windowClass = control.kind == form::Kind::Button ? L"BUTTON"
                                       : control.kind == form::Kind::Field || control.kind == form::Kind::TextArea
                                           ? L"EDIT"
                                           : L"STATIC";
            const DWORD style = control.kind == form::Kind::TextArea ? ES_MULTILINE
                              : control.kind == form::Kind::Field    ? WS_BORDER
                                                                     : 0;
            const std::size_t parent = form::parentIndex(control);
            // The form has a parent before what it holds.
            created[i] = CreateWindowExW(0, windowClass, windowsText(control.text).c_str(),
                                         WS_CHILD | WS_VISIBLE | style, control.left, control.top, control.width,
                                         control.height, parent < i ? created[parent] : window, nullptr, instance,
                                         nullptr);
        }
    }
    ~BareWindow() { DestroyWindow(window); }
    void show(int showCommand)
    {
        ShowWindow(window, showCommand);
        UpdateWindow(window);
    }

private:
    HWND window{};
};

// Creates, shows and paints a window, then closes it; returns the time until painted.
template <typename Window>
double startOnce(HINSTANCE instance)
{
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    {
        Window window(instance);
        window.show(SW_SHOWNORMAL);
        runUntilIdle();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    runUntilIdle();
    return seconds;
}

template <typename Window>
[[noreturn]] void showAndLeave(HINSTANCE instance)
{
    auto* window = new Window(instance);
    window->show(SW_SHOWNORMAL);
    runUntilIdle();
    ExitProcess(0);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);

    // A whole process ends once its window is painted, as when it is killed:
    // closing a window under Wine without a window manager waits two seconds.
    if (argc == 2 && std::wcscmp(argv[1], L"window") == 0)
        showAndLeave<Tfpersonal>(instance);
    if (argc == 2 && std::wcscmp(argv[1], L"bare") == 0)
        showAndLeave<BareWindow>(instance);

    const int rounds = argc == 2 ? std::max(1, _wtoi(argv[1])) : 101;
    startOnce<Tfpersonal>(instance); // the first start loads fonts and classes for both
    startOnce<BareWindow>(instance);
    std::vector<double> window, bare;
    for (int round = 0; round < rounds; ++round) {
        window.push_back(startOnce<Tfpersonal>(instance));
        bare.push_back(startOnce<BareWindow>(instance));
    }
    const double windowMedian = median(window);
    const double bareMedian = median(bare);
    std::printf("window %.2f ms, bare %.2f ms (medians of %d): %.3f times\n", windowMedian * 1e3,
                bareMedian * 1e3, rounds, windowMedian / bareMedian);
    return 0;
}
