// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlprocs.h"

#include <string>
#include <string_view>

#include "application.h"
#include "contextmenu.h"
#include "singleline.h"
#include "texts.h"

namespace {

void tellWindowOfAccessibleObjectAsked(HWND control)
{
    SendMessageW(GetAncestor(control, GA_ROOT), kAskedForAccessibleObject, 0, 0);
}

// The control's own procedure, which putInFront kept.
WNDPROC ownProc(HWND control)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

// What a field keeps of a text that arrives in it, as in every window; left
// to the edit control, a line break would stay or not by the Windows version.
std::u16string keptText(const wchar_t* text)
{
    return std::u16string(firstLine(reinterpret_cast<const char16_t*>(text)));
}

// The clipboard, open while this lives: whatever happens to a paste, every
// other program may use the clipboard again once it is done.
class OpenClipboardOf {
public:
    explicit OpenClipboardOf(HWND owner) : opened(OpenClipboard(owner) != 0) {}
    ~OpenClipboardOf()
    {
        if (opened)
            CloseClipboard();
    }
    OpenClipboardOf(const OpenClipboardOf&) = delete;
    OpenClipboardOf& operator=(const OpenClipboardOf&) = delete;

    explicit operator bool() const { return opened; }

private:
    bool opened;
};

// The clipboard's text, locked in place while this lives.
class LockedText {
public:
    explicit LockedText(HANDLE data)
        : data(data), units(data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr)
    {
    }
    ~LockedText()
    {
        if (units)
            GlobalUnlock(data);
    }
    LockedText(const LockedText&) = delete;
    LockedText& operator=(const LockedText&) = delete;

    const wchar_t* get() const { return units; }

private:
    HANDLE data;
    const wchar_t* units;
};

// A field shows the start of its text: scrolled to its start, then only as
// far as the caret needs. Left to the edit control, a short text pasted over
// a long one stays scrolled as the long one was.
void showTheStart(HWND field, WNDPROC standard)
{
    DWORD start = 0;
    DWORD end = 0;
    CallWindowProcW(standard, field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    CallWindowProcW(standard, field, EM_SETSEL, 0, 0);
    CallWindowProcW(standard, field, EM_SCROLLCARET, 0, 0);
    CallWindowProcW(standard, field, EM_SETSEL, start, end);
    CallWindowProcW(standard, field, EM_SCROLLCARET, 0, 0);
}

// Each of a field's ways in keeps what the rule keeps: the clipboard, a
// program or a screen reader replacing the selection or setting the text,
// and a control character typed (Ctrl+J, Ctrl+K, Ctrl+L). Selecting the
// whole text, as Tab does, puts the caret at its start, where the view stays.
LRESULT insertIntoField(HWND field, WNDPROC standard, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_SETSEL: {
        // The dialog manager asks for the whole text as (0, -1) or (0, its length).
        const int length = GetWindowTextLengthW(field);
        const auto end = static_cast<int>(lParam);
        if (wParam == 0 && length > 0 && (end == -1 || end >= length)) {
            const LRESULT result = CallWindowProcW(standard, field, EM_SETSEL, static_cast<WPARAM>(length), 0);
            CallWindowProcW(standard, field, EM_SCROLLCARET, 0, 0);
            return result;
        }
        break;
    }
    case WM_PASTE: {
        if (!IsClipboardFormatAvailable(CF_UNICODETEXT))
            return 0;
        std::u16string text;
        {
            const OpenClipboardOf clipboard(field);
            if (!clipboard)
                return 0;
            if (const LockedText units(GetClipboardData(CF_UNICODETEXT)); units.get())
                text = keptText(units.get());
        }
        const LRESULT result =
            CallWindowProcW(standard, field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(text)));
        showTheStart(field, standard);
        return result;
    }
    case EM_REPLACESEL:
    case WM_SETTEXT:
        if (lParam) {
            const std::u16string text = keptText(reinterpret_cast<const wchar_t*>(lParam));
            const LRESULT result =
                CallWindowProcW(standard, field, message, wParam, reinterpret_cast<LPARAM>(wide(text)));
            showTheStart(field, standard);
            return result;
        }
        break;
    case WM_CHAR: {
        const auto typed = static_cast<char16_t>(wParam);
        if (firstLine(std::u16string_view(&typed, 1)).empty())
            return 0;
        break;
    }
    }
    return CallWindowProcW(standard, field, message, wParam, lParam);
}

} // namespace

void putInFront(HWND control, WNDPROC proc)
{
    SetWindowLongPtrW(control, GWLP_USERDATA,
                      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

LRESULT CALLBACK panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        auto* const dc = reinterpret_cast<HDC>(wParam);
        auto* const brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(panel), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(panel)));
        RECT area;
        GetClientRect(panel, &area);
        FillRect(dc, &area, brush);
        return 1;
    }
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return SendMessageW(GetParent(panel), message, wParam, lParam);
    case WM_GETOBJECT:
        tellWindowOfAccessibleObjectAsked(panel);
        break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

LRESULT CALLBACK askedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT)
        tellWindowOfAccessibleObjectAsked(control);
    return CallWindowProcW(ownProc(control), control, message, wParam, lParam);
}

LRESULT CALLBACK editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CONTEXTMENU) {
        showGermanContextMenu(edit, lParam);
        return 0;
    }
    if (message == WM_GETOBJECT)
        tellWindowOfAccessibleObjectAsked(edit);
    const WNDPROC standard = ownProc(edit);
    const bool multiLine = (GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE) != 0;
    if (!multiLine) {
        // A text's copy may fail for want of memory: said as a click's error
        // is, and never through the system's frames that called this.
        LRESULT result = 0;
        runShowingErrors(GetAncestor(edit, GA_ROOT),
                         [&] { result = insertIntoField(edit, standard, message, wParam, lParam); });
        return result;
    }
    LRESULT code = CallWindowProcW(standard, edit, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return code;
}
