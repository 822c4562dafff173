// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <windowsx.h>
#include <initguid.h> // before oleacc.h: the annotation service's ids live here
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "announce.h"
#include "application.h"
#include "click.h"
#include "controlid.h"
#include "d22click.h"
#include "panummer.h"
#include "placement.h"
#include "singleline.h"

namespace {

constexpr wchar_t kWindowClass[] = L"Tfpersonal";
// A fixed frame with the system menu and its close box alone.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

// The frame around the designed 905 x 363 pixels of client area.
SIZE frameSize()
{
    RECT frame{0, 0, form::kWindow.width, form::kWindow.height};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}
// Sent to the window by a control that assistive technology asks for its
// accessible object, before the control answers.
constexpr UINT kAskedForAccessibleObject = WM_APP;

void tellWindowOfAccessibleObjectAsked(HWND control)
{
    SendMessageW(GetAncestor(control, GA_ROOT), kAskedForAccessibleObject, 0, 0);
}
// The live region (announce.h) stands in the white strip that the
// explanation's panel, P63, leaves at the foot of P62.
constexpr std::size_t kLiveRegionPanel = form::indexOf("P62");
static_assert(form::parentIndex(form::kControls[form::indexOf("P63")]) == kLiveRegionPanel);
constexpr wchar_t kPanelClass[] = L"TPanel";

// The form's texts for Windows' controls: UTF-16, and a line ending in CR LF.
std::wstring windowsText(std::string_view text)
{
    std::wstring utf16(text.size(), L'\0'); // never more units than UTF-8 has bytes
    utf16.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf16.data(), static_cast<int>(utf16.size()))));
    std::wstring lines;
    lines.reserve(utf16.size());
    for (const wchar_t c : utf16) {
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

COLORREF rgb(form::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// Windows' wide characters are UTF-16 units, as the click takes and gives them.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string windowText(HWND control)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()))));
    return text;
}

const wchar_t* wide(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// What a field keeps of a text that arrives in it, as in every window; left
// to the edit control, a line break would stay or not by the Windows version.
std::u16string keptText(const wchar_t* text)
{
    return std::u16string(firstLine(reinterpret_cast<const char16_t*>(text)));
}

// A field shows the start of its text, as on Linux and in the page: scrolled
// to its start, then only as far as the caret needs. Left to the edit control,
// a short text pasted over a long one stays scrolled as the long one was.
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
            const LRESULT result = CallWindowProcW(standard, field, EM_SETSEL, length, 0);
            CallWindowProcW(standard, field, EM_SCROLLCARET, 0, 0);
            return result;
        }
        break;
    }
    case WM_PASTE: {
        if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(field))
            return 0;
        std::u16string text;
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = keptText(units);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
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
        const char16_t typed = static_cast<char16_t>(wParam);
        if (firstLine(std::u16string_view(&typed, 1)).empty())
            return 0;
        break;
    }
    }
    return CallWindowProcW(standard, field, message, wParam, lParam);
}

HFONT verdana(const form::Font& font)
{
    return CreateFontW(-font.pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, windowsText(form::kFontFamily).c_str());
}

// A caption takes the size of its text in the font it is drawn in, whichever
// font stands in for Verdana.
SIZE captionSize(HDC screen, const wchar_t* caption, HFONT font)
{
    const HGDIOBJ previous = SelectObject(screen, font);
    RECT extent{};
    DrawTextW(screen, caption, -1, &extent, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(screen, previous);
    return {extent.right, extent.bottom};
}

// Panels: plain rectangles of one colour that hold other controls. They ask
// for their colour as a caption does, and whatever their controls report goes
// on to the window, which owns the colours and the behaviour.
LRESULT CALLBACK panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const auto brush = reinterpret_cast<HBRUSH>(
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

// The edit controls' own context menu speaks the language of the system; this
// one is German on every Windows, with the standard menu's entries, order,
// greying and commands (each entry's identifier is the message it sends).
void showGermanContextMenu(HWND edit, LPARAM where)
{
    if (GetFocus() != edit)
        SetFocus(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selection = start != end;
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
    const auto command = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, point.x, point.y, 0, edit, nullptr));
    DestroyMenu(menu);
    if (command == EM_SETSEL)
        SendMessageW(edit, EM_SETSEL, 0, -1);
    else if (command != 0)
        SendMessageW(edit, command, 0, 0);
}

// Puts a procedure in front of a control's own, which it keeps in the
// control's user data for the procedure to hand on to (ownProc).
void putInFront(HWND control, WNDPROC proc)
{
    SetWindowLongPtrW(control, GWLP_USERDATA,
                      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

WNDPROC ownProc(HWND control)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

// In front of the button's and the live region's own procedures: a screen
// reader's first question may be put to either.
LRESULT CALLBACK askedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT)
        tellWindowOfAccessibleObjectAsked(control);
    return CallWindowProcW(ownProc(control), control, message, wParam, lParam);
}

// Every field and the explanation, in front of the edit control's own
// procedure: the German context menu; in a field, what an arriving text
// keeps; and since the multi-line edit asks for every key, Tab included, and
// outside a dialog box would keep the focus, Tab and Shift+Tab leave the
// explanation as every other control, while Enter stays a new line.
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


// The click's steps on the window's controls.
class ControlsClick final : public form::ClickControls {
public:
    ControlsClick(HWND window, const std::array<HWND, form::kControlCount>& controls)
        : window(window), controls(controls)
    {
    }

    std::u16string text(std::size_t field) override { return windowText(controls[field]); }
    void setText(std::size_t field, std::u16string_view text) override
    {
        SetWindowTextW(controls[field], wide(std::u16string(text)));
    }
    // One replacement instead of thirteen appends: the area is laid out once.
    void setExplanation(const std::vector<std::u16string>& lines) override
    {
        SetWindowTextW(controls[form::indexOf("Me4")], wide(joinLines(lines, u"\r\n")));
    }
    void announce(std::u16string_view text) override { ::announce(window, text); }

private:
    HWND window;
    const std::array<HWND, form::kControlCount>& controls;
};

} // namespace

bool Tfpersonal::systemHighContrast()
{
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0)
        && (highContrast.dwFlags & HCF_HIGHCONTRASTON);
}

IAccPropServices* Tfpersonal::systemAnnotationService()
{
    IAccPropServices* service = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&service))))
        return nullptr;
    return service;
}

Tfpersonal::Tfpersonal(HINSTANCE instance, HighContrastQuery highContrast, AnnotationService annotationService)
    : highContrast(highContrast)
    , annotationService(annotationService)
{
    for (std::size_t i = 0; i < fonts.size(); ++i)
        fonts[i] = verdana(form::kFonts[i]);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1)); // the small one Windows takes from it
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    WNDCLASSEXW panelClass{};
    panelClass.cbSize = sizeof panelClass;
    panelClass.lpfnWndProc = panelProc;
    panelClass.hInstance = instance;
    panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panelClass.lpszClassName = kPanelClass;
    RegisterClassExW(&panelClass);

    takeColours();

    // In the work area as every window places itself (placement.h).
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const SIZE size = frameSize();
    const Place place = placeWindow(
        {workArea.left, workArea.top, workArea.right - workArea.left, workArea.bottom - workArea.top}, size.cx,
        size.cy);

    window = CreateWindowExW(kWindowExStyle, kWindowClass, windowsText(form::kWindow.caption).c_str(), kWindowStyle,
                             place.left, place.top, size.cx, size.cy, nullptr, nullptr, instance, this);
    if (!window)
        return;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(form::kWindow.font)]),
                 FALSE);
    SetWindowContextHelpId(window, static_cast<DWORD>(form::kWindow.helpContext));
    createControls(instance);
    focusWhenInactive = control(form::indexOf("eBKZ"));
}

Tfpersonal::~Tfpersonal()
{
    if (window)
        DestroyWindow(window);
    for (const HFONT font : fonts)
        DeleteObject(font);
    deleteBrushes();
    if (startedCom)
        CoUninitialize();
}

// Under high contrast every panel, caption, field and the explanation take
// the system's one pair of window colours, as Windows asks of programs that
// choose their own; otherwise the design's colours hold whatever the system's are.
void Tfpersonal::takeColours()
{
    const bool systemColours = highContrast();
    deleteBrushes();
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const form::Control& spec = form::kControls[i];
        textColours[i] = systemColours ? GetSysColor(COLOR_WINDOWTEXT) : rgb(form::font(spec.font).colour);
        fillColours[i] = systemColours ? GetSysColor(COLOR_WINDOW) : rgb(spec.colour);
        bool known = false;
        for (const auto& [colour, brush] : brushes)
            known = known || colour == fillColours[i];
        if (!known)
            brushes.emplace_back(fillColours[i], CreateSolidBrush(fillColours[i]));
    }
}

void Tfpersonal::deleteBrushes()
{
    for (const auto& [colour, brush] : brushes)
        DeleteObject(brush);
    brushes.clear();
}

// Panels, captions, fields and the explanation; the button keeps the system's
// look. The live region shows nothing of what it says: its text in the colour
// of the panel it stands on.
LRESULT Tfpersonal::colourControl(HWND control, HDC dc) const
{
    const bool live = control == liveRegion;
    std::size_t i = live ? kLiveRegionPanel : 0;
    while (!live && i < controls.size() && controls[i] != control)
        ++i;
    if (i == controls.size())
        return 0; // not one of the window's: the system's default colours
    SetTextColor(dc, live ? fillColours[i] : textColours[i]);
    SetBkColor(dc, fillColours[i]);
    for (const auto& [colour, brush] : brushes) {
        if (colour == fillColours[i])
            return reinterpret_cast<LRESULT>(brush);
    }
    return 0;
}

// Parents before what they hold. The dialog manager tabs through siblings in
// the order they were created, so the controls Tab stops at come last, in
// the order of the Tab chain.
void Tfpersonal::createControls(HINSTANCE instance)
{
    std::array<std::size_t, form::kControlCount> order{};
    std::size_t created = 0;
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        if (form::kControls[i].tabPosition < 0)
            order[created++] = i;
    }
    for (const std::size_t stop : form::kTabChain)
        order[created++] = stop;

    const HDC screen = GetDC(nullptr); // measures the captions
    for (const std::size_t i : order) {
        const form::Control& spec = form::kControls[i];
        const std::size_t holder = form::parentIndex(spec);
        const HWND parent = holder < form::kControlCount ? controls[holder] : window;
        const wchar_t* windowClass = L"";
        DWORD style = WS_CHILD | WS_VISIBLE | (spec.tabPosition >= 0 ? WS_TABSTOP : 0);
        DWORD exStyle = 0;
        switch (spec.kind) {
        case form::Kind::Panel:
            windowClass = kPanelClass;
            style |= WS_CLIPCHILDREN;
            exStyle = WS_EX_CONTROLPARENT;
            break;
        case form::Kind::Label:
            windowClass = L"STATIC";
            style |= SS_LEFT | SS_NOPREFIX;
            break;
        case form::Kind::Field:
            windowClass = L"EDIT";
            style |= WS_BORDER | ES_AUTOHSCROLL;
            break;
        case form::Kind::Button:
            windowClass = L"BUTTON";
            style |= BS_PUSHBUTTON;
            break;
        case form::Kind::TextArea:
            windowClass = L"EDIT";
            style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
            break;
        }

        const std::wstring text = windowsText(spec.text);
        const HFONT font = fonts[static_cast<std::size_t>(spec.font)];
        // A caption takes the size of its text in the font it is drawn in,
        // whichever font stands in for Verdana.
        const SIZE size = spec.kind == form::Kind::Label ? captionSize(screen, text.c_str(), font)
                                                          : SIZE{spec.width, spec.height};
        const HWND handle = CreateWindowExW(
            exStyle, windowClass, text.c_str(), style, spec.left, spec.top, size.cx, size.cy, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + spec.number)), instance, nullptr);
        controls[i] = handle;

        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (spec.kind == form::Kind::Field || spec.kind == form::Kind::TextArea) {
            SendMessageW(handle, EM_SETLIMITTEXT, 0, 0); // no limit of its own
            putInFront(handle, editProc);
        }
        if (spec.kind == form::Kind::Button)
            putInFront(handle, askedProc);
    }
    ReleaseDC(nullptr, screen);

    // On the screen with a size of its own, as a screen reader may ask of what
    // it speaks, and out of every control's way.
    const form::Control& panel = form::kControls[kLiveRegionPanel];
    const form::Control& explanation = form::kControls[form::indexOf("P63")];
    liveRegion = createLiveRegion(controls[kLiveRegionPanel],
                                  RECT{0, explanation.top + explanation.height, panel.width, panel.height}, instance);
    SendMessageW(liveRegion, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(panel.font)]), FALSE);
    putInFront(liveRegion, askedProc);
}

// Screen readers ask the platform's accessibility service for a control's
// name and description; these annotate the standard controls' own answers.
// The service is a COM object, and COM and the service are started only
// when assistive technology first asks: a window nobody reads starts
// without either.
void Tfpersonal::describeControls()
{
    if (described)
        return;
    described = true;
    startedCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    IAccPropServices* service = annotationService();
    if (!service)
        return;
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const form::Control& spec = form::kControls[i];
        if (!spec.accessibleName.empty())
            service->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                    windowsText(spec.accessibleName).c_str());
        if (!spec.accessibleDescription.empty())
            service->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    PROPID_ACC_DESCRIPTION, windowsText(spec.accessibleDescription).c_str());
    }
    markAsLiveRegion(*service, liveRegion);
    service->Release();
}

void Tfpersonal::show(int showCommand)
{
    // Opening the window lands in the first field with its text selected, as
    // Tab would; selected before the window shows, it is painted once, selected.
    const HWND first = control(form::indexOf("eBKZ"));
    SendMessageW(first, EM_SETSEL, 0, -1);
    ShowWindow(window, showCommand);
    SetFocus(first);
    UpdateWindow(window);
}

AnsiText Tfpersonal::getPZ(const AnsiText& text)
{
    return ::getPZ(text);
}

void Tfpersonal::D22Click()
{
    ControlsClick binding(window, controls);
    form::D22Click(binding);
}

LRESULT CALLBACK Tfpersonal::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // On a screen smaller than the window Windows would shrink it to the
    // screen, cutting the layout; it keeps its size, and first of all while
    // it is made, before it knows its form.
    if (message == WM_GETMINMAXINFO) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        const SIZE size = frameSize();
        limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, size.cx);
        limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, size.cy);
        return 0;
    }
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Tfpersonal*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Tfpersonal*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        form->window = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return form->onMessage(message, wParam, lParam);
}

LRESULT Tfpersonal::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const HWND button = control(form::indexOf("D22"));
        // Enter reaches the window as IDOK; on the focused button it presses it.
        const bool pressed = (HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == button)
                          || (id == IDOK && GetFocus() == button);
        if (pressed)
            runShowingErrors(window, [this] { D22Click(); });
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return colourControl(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        // High contrast switched, or the system's colours changed: the common
        // controls hear of it too, and everything is painted again.
        takeColours();
        if (message == WM_SYSCOLORCHANGE) {
            EnumChildWindows(window, [](HWND child, LPARAM) {
                SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
                return TRUE;
            }, 0);
        }
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        break;
    case WM_ACTIVATE:
        // The focus comes back to the control that had it, as in a dialog box.
        if (LOWORD(wParam) == WA_INACTIVE) {
            focusWhenInactive = GetFocus();
        } else if (focusWhenInactive) {
            SetFocus(focusWhenInactive);
            return 0;
        }
        break;
    case WM_HELP:
        return TRUE; // the help context names no help file
    case WM_GETOBJECT:
    case kAskedForAccessibleObject:
        describeControls();
        if (message == kAskedForAccessibleObject)
            return 0;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
