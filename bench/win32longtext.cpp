// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the time of a long text goes in the Windows window: for BKZ texts
// of 12,500 to 100,000 characters, a paste into the field, the click's
// computation alone, the explanation set into its edit control alone, and
// the whole click, each timed in this process, with the painting after it.
//   pzwin32longtext
#include <windows.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <string>

#include "click.h"
#include "controlid.h"
#include "fpersonal.h"
#include "upersonal.h"

namespace {

void runUntilIdle()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A control of the window, wherever it stands among the panels.
HWND find(HWND window, std::size_t index)
{
    struct Search {
        int id;
        HWND found;
    } search{kFirstControlId + form::kControls[index].number, nullptr};
    EnumChildWindows(window, [](HWND child, LPARAM data) {
        auto* s = reinterpret_cast<Search*>(data);
        if (GetDlgCtrlID(child) == s->id)
            s->found = child;
        return s->found ? FALSE : TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

template <typename Step>
double seconds(Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    runUntilIdle();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void putOnClipboard(const std::wstring& text, HWND owner)
{
    OpenClipboard(owner);
    EmptyClipboard();
    const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

} // namespace

int wmain()
{
    Tfpersonal window(GetModuleHandleW(nullptr));
    window.show(SW_SHOWNORMAL);
    runUntilIdle();
    const HWND bkz = find(window.handle(), form::indexOf("eBKZ"));
    const HWND me4 = find(window.handle(), form::indexOf("Me4"));
    const HWND d22 = find(window.handle(), form::indexOf("D22"));
    std::printf("characters   paste   computation   explanation set   click\n");
    for (std::size_t length = 12'500; length <= 100'000; length *= 2) {
        const std::wstring letters(length, L'A');
        putOnClipboard(letters, window.handle());
        SendMessageW(bkz, EM_SETSEL, 0, -1);
        const double paste = seconds([&] { SendMessageW(bkz, WM_PASTE, 0, 0); });

        const std::u16string serial(letters.begin(), letters.end());
        ClickResult result;
        const double computation = seconds([&] { result = getClickResult(serial, u"00129", u"640812", u"171031"); });
        const std::u16string joined = joinLines(result.explanation, u"\r\n");
        SetWindowTextW(me4, L"");
        runUntilIdle();
        const double explanation =
            seconds([&] { SetWindowTextW(me4, reinterpret_cast<const wchar_t*>(joined.c_str())); });
        SetWindowTextW(me4, L"");
        runUntilIdle();
        const double click = seconds([&] { SendMessageW(d22, BM_CLICK, 0, 0); });
        std::printf("%10zu %7.3f %13.3f %17.3f %7.3f\n", length, paste, computation, explanation, click);
        std::fflush(stdout);
    }
    return 0;
}
