// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contextmenu.h"

#include <windowsx.h>

// Reads the edit's state afresh at each call to grey the entries, waits while the menu is open,
// then sends the chosen entry's identifier to the edit as a message.
void showGermanContextMenu(HWND edit, LPARAM where)
{
    if (GetFocus() != edit)
        SetFocus(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
    // Five units selected whole give 0 and 5. An empty edit gives 0 and 0, which also counts as
    // all selected, so the last entry is greyed.
    const bool allSelected = start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(edit));

    const HMENU menu = CreatePopupMenu();
    const auto add = [menu](UINT command, const wchar_t* text, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, text);
    };
    add(WM_UNDO, L"&Rückgängig", SendMessageW(edit, EM_CANUNDO, 0, 0) != 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(WM_CUT, L"&Ausschneiden", selection);
    add(WM_COPY, L"&Kopieren", selection);
    add(WM_PASTE, L"&Einfügen", IsClipboardFormatAvailable(CF_UNICODETEXT) != 0);
    add(WM_CLEAR, L"&Löschen", selection);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(EM_SETSEL, L"Alles &markieren", !allSelected);

    // From the keyboard (Shift+F10, the context-menu key) the menu opens in the middle of the control.
    POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        RECT area;
        GetWindowRect(edit, &area);
        point = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }
    // TPM_RETURNCMD makes the call return the chosen identifier instead of posting WM_COMMAND; 0
    // means nothing was chosen.
    const auto command = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, edit, nullptr));
    DestroyMenu(menu);
    // This message needs its range, 0 to -1 for the whole text; with 0 and 0 it would only clear
    // the selection.
    if (command == EM_SETSEL)
        SendMessageW(edit, EM_SETSEL, 0, -1);
    else if (command != 0)
        SendMessageW(edit, command, 0, 0);
}
