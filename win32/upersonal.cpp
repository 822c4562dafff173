// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <windowsx.h>
#include <initguid.h> // before oleacc.h: the annotation service's ids live here
#include <oleacc.h>

#include <string>
#include <utility>

#include "application.h"
#include "controlid.h"
#include "cp1252.h"
#include "panummer.h"

namespace {

constexpr wchar_t kWindowClass[] = L"Tfpersonal";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kCaption[] = L"Personalausweisnummer";

constexpr int kClientWidth = 905;
constexpr int kClientHeight = 363;
constexpr DWORD kHelpContext = 118;

// The colours the layout was drawn in, kept under any system colours but
// high contrast, as the Linux window keeps them under any desktop scheme.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kHiddenPanel = RGB(240, 240, 240);
constexpr COLORREF kNavy = RGB(0, 0, 128);

enum class Kind { Panel, Label, Field, Button, TextArea };
enum class Font { Window, Row, Explanation };

std::wstring windowText(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

HFONT verdana(int pixelHeight)
{
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Verdana");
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

// Every field and the explanation, in front of the edit control's own
// procedure, kept in the control's user data: the German context menu; and
// since the multi-line edit asks for every key, Tab included, and outside a
// dialog box would keep the focus, Tab and Shift+Tab leave the explanation as
// every other control, while Enter stays a new line.
LRESULT CALLBACK editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CONTEXTMENU) {
        showGermanContextMenu(edit, lParam);
        return 0;
    }
    const auto standard = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    LRESULT code = CallWindowProcW(standard, edit, message, wParam, lParam);
    if (message == WM_GETDLGCODE && (GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE)) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return code;
}

} // namespace

struct Tfpersonal::ControlSpec {
    HWND Tfpersonal::*control;
    HWND Tfpersonal::*parent; // nullptr: the window itself
    Kind kind;
    int left, top, width, height;
    const wchar_t* text;
    Font font;
};

// The controls in the order they are created: a parent before what it holds,
// and within one parent in tab order, since the dialog manager tabs through
// siblings in the order they were created. Labels take their size from their
// caption; the size here is what it was in Verdana.
const Tfpersonal::ControlSpec Tfpersonal::kLayout[] = {
    {&Tfpersonal::P6, nullptr, Kind::Panel, 0, 0, 905, 363, L"", Font::Window},
    {&Tfpersonal::panummer, &Tfpersonal::P6, Kind::Panel, 0, 0, 905, 363, L"", Font::Window},
    {&Tfpersonal::P59, &Tfpersonal::panummer, Kind::Panel, 0, 0, 905, 97, L"", Font::Row},
    {&Tfpersonal::L80, &Tfpersonal::P59, Kind::Label, 24, 16, 33, 18, L"BKZ", Font::Row},
    {&Tfpersonal::L77, &Tfpersonal::P59, Kind::Label, 96, 16, 40, 18, L"AWN", Font::Row},
    {&Tfpersonal::L72, &Tfpersonal::P59, Kind::Label, 168, 16, 21, 18, L"PZ", Font::Row},
    {&Tfpersonal::L76, &Tfpersonal::P59, Kind::Label, 208, 16, 12, 18, L"N", Font::Row},
    {&Tfpersonal::L74, &Tfpersonal::P59, Kind::Label, 264, 16, 61, 18, L"GebDat", Font::Row},
    {&Tfpersonal::L75, &Tfpersonal::P59, Kind::Label, 344, 16, 21, 18, L"PZ", Font::Row},
    {&Tfpersonal::L55, &Tfpersonal::P59, Kind::Label, 400, 16, 56, 18, L"GülDat", Font::Row},
    {&Tfpersonal::L56, &Tfpersonal::P59, Kind::Label, 480, 16, 21, 18, L"PZ", Font::Row},
    {&Tfpersonal::L57, &Tfpersonal::P59, Kind::Label, 600, 16, 21, 18, L"PZ", Font::Row},
    {&Tfpersonal::L58, &Tfpersonal::P59, Kind::Label, 24, 36, 44, 18, L"XXXX", Font::Row},
    {&Tfpersonal::L61, &Tfpersonal::P59, Kind::Label, 96, 36, 55, 18, L"YYYYY", Font::Row},
    {&Tfpersonal::L62, &Tfpersonal::P59, Kind::Label, 264, 36, 59, 18, L"JJMMTT", Font::Row},
    {&Tfpersonal::L65, &Tfpersonal::P59, Kind::Label, 400, 36, 59, 18, L"JJMMTT", Font::Row},
    {&Tfpersonal::L59, &Tfpersonal::P59, Kind::Label, 200, 58, 38, 18, L"D<<", Font::Row},
    {&Tfpersonal::L67, &Tfpersonal::P59, Kind::Label, 376, 58, 13, 18, L"<", Font::Row},
    {&Tfpersonal::L68, &Tfpersonal::P59, Kind::Label, 512, 58, 78, 18, L"<<<<<<", Font::Row},
    {&Tfpersonal::eBKZ, &Tfpersonal::P59, Kind::Field, 24, 56, 57, 26, L"T122", Font::Row},
    {&Tfpersonal::E12, &Tfpersonal::P59, Kind::Field, 94, 56, 65, 26, L"00129", Font::Row},
    {&Tfpersonal::E10, &Tfpersonal::P59, Kind::Field, 262, 56, 75, 26, L"640812", Font::Row},
    {&Tfpersonal::E11, &Tfpersonal::P59, Kind::Field, 398, 56, 73, 26, L"171031", Font::Row},
    {&Tfpersonal::ePZ1, &Tfpersonal::P59, Kind::Field, 168, 56, 25, 26, L"", Font::Row},
    {&Tfpersonal::ePZ2, &Tfpersonal::P59, Kind::Field, 344, 56, 25, 26, L"", Font::Row},
    {&Tfpersonal::ePZ3, &Tfpersonal::P59, Kind::Field, 480, 56, 25, 26, L"", Font::Row},
    {&Tfpersonal::ePZ4, &Tfpersonal::P59, Kind::Field, 600, 56, 25, 26, L"", Font::Row},
    {&Tfpersonal::D22, &Tfpersonal::P59, Kind::Button, 656, 56, 225, 25, L"Ausweisnummer berechnen", Font::Window},
    {&Tfpersonal::P60, &Tfpersonal::panummer, Kind::Panel, 0, 97, 905, 266, L"", Font::Window},
    {&Tfpersonal::P62, &Tfpersonal::P60, Kind::Panel, 352, 0, 553, 266, L"", Font::Window},
    {&Tfpersonal::P63, &Tfpersonal::P62, Kind::Panel, 0, 0, 553, 244, L"", Font::Explanation},
    {&Tfpersonal::Me4, &Tfpersonal::P63, Kind::TextArea, 0, 0, 553, 244, L"", Font::Explanation},
    {&Tfpersonal::P61, &Tfpersonal::P60, Kind::Panel, 0, 0, 352, 266, L"", Font::Window},
    {&Tfpersonal::L69, &Tfpersonal::P61, Kind::Label, 16, 8, 306, 224,
     L"Die Prüfziffern bei Seriennummer, Geburtsdatum \r\n"
     L"und Ablaufdatum beziehen sich jeweils nur auf \r\n"
     L"diese Zahlengruppen. \r\n"
     L"Die letzte Prüfziffer bezieht sich auf alle Zahlen \r\n"
     L"der Zeile, einschließlich der vorhergehenden \r\n"
     L"Prüfziffern. \r\n"
     L"\r\n"
     L"Die Prüfziffern werden berechnet, indem die \r\n"
     L"jeweils erste Stelle der Zahlengruppe mit 7, die \r\n"
     L"zweite mit 3, die dritte mit 1, die vierte wieder \r\n"
     L"mit 7 usw. multipliziert wird. \r\n"
     L"Die Ergebnisse werden addiert und von der \r\n"
     L"Summe nur die Einerstelle berücksichtigt.\r\n"
     L"Dies ist die entsprechende Prüfziffer.\r\n"
     L"\r\n"
     L"Buchstabenwert: A = 10, B = 11, usw.",
     Font::Window},
};

// The order the class declares its controls in, which numbers them (controlid.h).
HWND Tfpersonal::* const Tfpersonal::kDeclarationOrder[] = {
    &Tfpersonal::P6, &Tfpersonal::panummer, &Tfpersonal::P59, &Tfpersonal::P60,
    &Tfpersonal::L80, &Tfpersonal::L77, &Tfpersonal::L72, &Tfpersonal::L76, &Tfpersonal::L74,
    &Tfpersonal::L75, &Tfpersonal::L55, &Tfpersonal::L56, &Tfpersonal::L57, &Tfpersonal::L58,
    &Tfpersonal::L61, &Tfpersonal::L62, &Tfpersonal::L65, &Tfpersonal::eBKZ, &Tfpersonal::E12,
    &Tfpersonal::E10, &Tfpersonal::ePZ1, &Tfpersonal::ePZ2, &Tfpersonal::E11, &Tfpersonal::ePZ3,
    &Tfpersonal::ePZ4, &Tfpersonal::D22, &Tfpersonal::P62, &Tfpersonal::P63, &Tfpersonal::P61,
    &Tfpersonal::L59, &Tfpersonal::L67, &Tfpersonal::L68, &Tfpersonal::Me4, &Tfpersonal::L69,
};

// What a screen reader says for each field, the same words as in the Linux window.
struct Tfpersonal::FieldDescription {
    HWND Tfpersonal::*control;
    const wchar_t* name;
    const wchar_t* description;
};

const Tfpersonal::FieldDescription Tfpersonal::kFieldDescriptions[] = {
    {&Tfpersonal::eBKZ, L"BKZ", L"Seriennummer, erste Gruppe, Format XXXX: vier Zeichen"},
    {&Tfpersonal::E12, L"AWN", L"Seriennummer, zweite Gruppe, Format YYYYY: fünf Zeichen"},
    {&Tfpersonal::ePZ1, L"Prüfziffer Seriennummer", L"Prüfziffer der Seriennummer"},
    {&Tfpersonal::E10, L"GebDat", L"Geburtsdatum, Format JJMMTT"},
    {&Tfpersonal::ePZ2, L"Prüfziffer Geburtsdatum", L"Prüfziffer des Geburtsdatums"},
    {&Tfpersonal::E11, L"GülDat", L"Ablaufdatum, Format JJMMTT"},
    {&Tfpersonal::ePZ3, L"Prüfziffer Ablaufdatum", L"Prüfziffer des Ablaufdatums"},
    {&Tfpersonal::ePZ4, L"Prüfziffer der ganzen Zeile",
     L"Prüfziffer der ganzen Zeile, einschließlich der drei Prüfziffern davor"},
    {&Tfpersonal::Me4, L"Erklärung der ersten Prüfziffer", nullptr},
};

bool Tfpersonal::systemHighContrast()
{
    HIGHCONTRASTW highContrast{};
    highContrast.cbSize = sizeof highContrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, highContrast.cbSize, &highContrast, 0)
        && (highContrast.dwFlags & HCF_HIGHCONTRASTON);
}

Tfpersonal::Tfpersonal(HINSTANCE instance, HighContrastQuery highContrast)
    : highContrast(highContrast)
    , windowFont(verdana(12))
    , rowFont(verdana(16))
    , explanationFont(verdana(13))
{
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

    // A fixed frame with the system menu and its close box alone, sized so
    // that the client area is the designed 905 x 363 pixels, centred in the
    // work area.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    RECT frame{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = workArea.left + (workArea.right - workArea.left - width) / 2;
    const int top = workArea.top + (workArea.bottom - workArea.top - height) / 2;

    window = CreateWindowExW(exStyle, kWindowClass, kCaption, style, left, top, width, height,
                             nullptr, nullptr, instance, this);
    if (!window)
        return;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont), FALSE);
    SetWindowContextHelpId(window, kHelpContext);
    createControls(instance);
    describeFields();
    focusWhenInactive = eBKZ;
}

Tfpersonal::~Tfpersonal()
{
    if (window)
        DestroyWindow(window);
    DeleteObject(windowFont);
    DeleteObject(rowFont);
    DeleteObject(explanationFont);
    DeleteObject(backgroundBrush);
    DeleteObject(hiddenPanelBrush);
}

// Under high contrast every panel, caption, field and the explanation take
// the system's one pair of window colours, as Windows asks of programs that
// choose their own; otherwise the design's colours hold whatever the system's are.
void Tfpersonal::takeColours()
{
    if (highContrast()) {
        textColour = explanationColour = GetSysColor(COLOR_WINDOWTEXT);
        backgroundColour = hiddenPanelColour = GetSysColor(COLOR_WINDOW);
    } else {
        textColour = kBlack;
        explanationColour = kNavy;
        backgroundColour = kWhite;
        hiddenPanelColour = kHiddenPanel;
    }
    DeleteObject(backgroundBrush);
    DeleteObject(hiddenPanelBrush);
    backgroundBrush = CreateSolidBrush(backgroundColour);
    hiddenPanelBrush = CreateSolidBrush(hiddenPanelColour);
}

// Panels, captions, fields and the explanation; the button keeps the system's look.
LRESULT Tfpersonal::colourControl(HWND control, HDC dc) const
{
    const bool hiddenPanel = control == P63;
    SetTextColor(dc, control == Me4 ? explanationColour : textColour);
    SetBkColor(dc, hiddenPanel ? hiddenPanelColour : backgroundColour);
    return reinterpret_cast<LRESULT>(hiddenPanel ? hiddenPanelBrush : backgroundBrush);
}

void Tfpersonal::createControls(HINSTANCE instance)
{
    const HDC screen = GetDC(nullptr); // measures the captions
    for (const ControlSpec& spec : kLayout) {
        const HWND parent = spec.parent ? this->*spec.parent : window;
        const wchar_t* windowClass = L"";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (spec.kind) {
        case Kind::Panel:
            windowClass = kPanelClass;
            style |= WS_CLIPCHILDREN;
            exStyle = WS_EX_CONTROLPARENT;
            break;
        case Kind::Label:
            windowClass = L"STATIC";
            style |= SS_LEFT | SS_NOPREFIX;
            break;
        case Kind::Field:
            windowClass = L"EDIT";
            style |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
            break;
        case Kind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case Kind::TextArea:
            windowClass = L"EDIT";
            style |= WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
            break;
        }

        int id = kFirstControlId;
        while (kDeclarationOrder[id - kFirstControlId] != spec.control)
            ++id;

        const HFONT font = spec.font == Font::Row ? rowFont
                         : spec.font == Font::Explanation ? explanationFont
                         : windowFont;
        const SIZE size = spec.kind == Kind::Label ? captionSize(screen, spec.text, font)
                                                    : SIZE{spec.width, spec.height};
        const HWND control = CreateWindowExW(exStyle, windowClass, spec.text, style, spec.left, spec.top,
                                             size.cx, size.cy, parent,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        this->*spec.control = control;

        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (spec.kind == Kind::Field || spec.kind == Kind::TextArea) {
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0); // no limit of its own
            SetWindowLongPtrW(control, GWLP_USERDATA,
                              SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc)));
        }
    }
    ReleaseDC(nullptr, screen);
}

// Screen readers ask the platform's accessibility service for a control's
// name and description; these annotate the standard controls' own answers.
void Tfpersonal::describeFields()
{
    IAccPropServices* service = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&service))))
        return;
    for (const FieldDescription& field : kFieldDescriptions) {
        const HWND control = this->*field.control;
        service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, field.name);
        if (field.description)
            service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    PROPID_ACC_DESCRIPTION, field.description);
    }
    service->Release();
}

void Tfpersonal::show(int showCommand)
{
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // Opening the window lands in the first field with its text selected, as Tab would.
    SetFocus(eBKZ);
    SendMessageW(eBKZ, EM_SETSEL, 0, -1);
}

AnsiText Tfpersonal::getPZ(const AnsiText& text)
{
    return ::getPZ(text);
}

void Tfpersonal::D22Click()
{
    TPANummer nummer;
    nummer.BKZ = toCp1252(windowText(eBKZ));
    nummer.AWN = toCp1252(windowText(E12));
    nummer.GebDat = toCp1252(windowText(E10));
    nummer.GuelDat = toCp1252(windowText(E11));

    nummer = getAllPZ(std::move(nummer));

    SetWindowTextW(ePZ1, fromCp1252(nummer.PZ1).c_str());
    SetWindowTextW(ePZ2, fromCp1252(nummer.PZ2).c_str());
    SetWindowTextW(ePZ3, fromCp1252(nummer.PZ3).c_str());
    SetWindowTextW(ePZ4, fromCp1252(nummer.PZ4).c_str());

    // One replacement instead of thirteen appends: the area is laid out once.
    AnsiText explanation;
    for (const AnsiText& line : getPZ1Trace(nummer.BKZ, nummer.AWN))
        explanation += (explanation.empty() ? "" : "\r\n") + line;
    SetWindowTextW(Me4, fromCp1252(explanation).c_str());
}

LRESULT CALLBACK Tfpersonal::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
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
        const HWND button = D22;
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
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
