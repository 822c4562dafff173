// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "announce.h"
#include "application.h"
#include "click.h"
#include "controlid.h"
#include "controlprocs.h"
#include "d22click.h"
#include "panummer.h"
#include "placement.h"
#include "texts.h"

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

// The live region (announce.h) stands in the white strip that the
// explanation's panel, P63, leaves at the foot of P62.
constexpr std::size_t kLiveRegionPanel = form::indexOf("P62");
static_assert(form::parentIndex(form::kControls[form::indexOf("P63")]) == kLiveRegionPanel);
constexpr wchar_t kPanelClass[] = L"TPanel";

COLORREF rgb(form::Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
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

// The click's steps on the window's controls.
class ControlsClick final : public form::ClickControls {
public:
    ControlsClick(HWND window, const std::array<HWND, form::kControlCount>& controls)
        : window(window), controls(controls)
    {
    }

    std::size_t textLength(std::size_t field) override
    {
        return static_cast<std::size_t>(GetWindowTextLengthW(controls[field]));
    }
    // A failed allocation is caught and said (runShowingErrors).
    bool roomFor(std::size_t) override { return true; }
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

Tfpersonal::Tfpersonal(HINSTANCE instance, HighContrastQuery highContrast, AnnotationService annotationService)
    : highContrast(highContrast)
    , annotationService(annotationService)
{
    for (std::size_t i = 0; i < fonts.size(); ++i)
        fonts[i] = GdiObject(verdana(form::kFonts[i]));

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
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(form::kWindow.font)].get()),
                 FALSE);
    SetWindowContextHelpId(window, static_cast<DWORD>(form::kWindow.helpContext));
    createControls(instance);
    focusWhenInactive = control(form::indexOf("eBKZ"));
}

Tfpersonal::~Tfpersonal()
{
    if (window)
        DestroyWindow(window);
    if (startedCom)
        CoUninitialize();
}

// Under high contrast every panel, caption, field and the explanation take
// the system's one pair of window colours, as Windows asks of programs that
// choose their own; otherwise the design's colours hold whatever the system's are.
void Tfpersonal::takeColours()
{
    const bool systemColours = highContrast();
    brushes.clear();
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const form::Control& spec = form::kControls[i];
        textColours[i] = systemColours ? GetSysColor(COLOR_WINDOWTEXT) : rgb(form::font(spec.font).colour);
        fillColours[i] = systemColours ? GetSysColor(COLOR_WINDOW) : rgb(spec.colour);
        bool known = false;
        for (const auto& [colour, brush] : brushes)
            known = known || colour == fillColours[i];
        if (!known)
            brushes.emplace_back(fillColours[i], GdiObject(CreateSolidBrush(fillColours[i])));
    }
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
            return reinterpret_cast<LRESULT>(brush.get());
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
        const HFONT font = fonts[static_cast<std::size_t>(spec.font)].get();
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
    SendMessageW(liveRegion, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[static_cast<std::size_t>(panel.font)].get()), FALSE);
    putInFront(liveRegion, askedProc);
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
