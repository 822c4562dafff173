// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runningprogram.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "controlid.h"

namespace {

// Starts the program as a separate process, finds its main window by class name, and drives it
// with injected input and window messages. Window searches pass a small struct through an
// enumeration callback's LPARAM and read the result out of it afterwards. Input is synchronised by
// two counters: inputSent rises here before events are injected, and a hook in the program's
// thread raises inputCount->taken in shared memory. The hook therefore has to be in place before
// anything is sent, which the constructor sees to. A null mainWindow marks an object that cannot
// be used, and the waiting code tests it before it touches the shared counter.
struct ProcessWindows {
    DWORD processId;
    std::vector<HWND> visible;
};

BOOL CALLBACK collectVisibleWindow(HWND hwnd, LPARAM lParam)
{
    auto* windows = reinterpret_cast<ProcessWindows*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == windows->processId && IsWindowVisible(hwnd))
        windows->visible.push_back(hwnd);
    return TRUE;
}

// The process's visible top-level windows.
std::vector<HWND> visibleWindowsOf(DWORD processId)
{
    ProcessWindows windows{processId, {}};
    EnumWindows(collectVisibleWindow, reinterpret_cast<LPARAM>(&windows));
    return windows.visible;
}

bool isMainWindow(HWND hwnd)
{
    wchar_t className[64] = L"";
    GetClassNameW(hwnd, className, static_cast<int>(std::size(className)));
    return std::wcscmp(className, L"Tfpersonal") == 0;
}

struct ChildSearch {
    int id;
    HWND found;
};

// Returning FALSE ends the enumeration at the first match; if no child matches, found keeps the
// null it started with.
BOOL CALLBACK findChild(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ChildSearch*>(lParam);
    if (GetDlgCtrlID(hwnd) == search->id) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

INPUT key(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

RunningProgram::RunningProgram(const std::wstring& path)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with spaces together as one argument. The string is a named, writable
    // variable because CreateProcessW may modify the command line it is given.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return;
    // The windows are listed afresh on each poll, since the process exists before its window does.
    // Other visible windows of the process are passed over by their class.
    waitFor([this] {
        const std::vector<HWND> windows = visibleWindowsOf(process.dwProcessId);
        const auto found = std::find_if(windows.begin(), windows.end(), isMainWindow);
        mainWindow = found != windows.end() ? *found : nullptr;
        return mainWindow != nullptr;
    });
    if (mainWindow && !watchInput()) {
        (void)std::fprintf(stderr, "RunningProgram: the program's input cannot be watched, error %lu\n", GetLastError());
        // Tests check window(), so a null here reports the failed hook as well. It also keeps
        // settle() from reading inputCount, which may not have been mapped.
        mainWindow = nullptr;
    }
    settle();
}

// Each step needs the one before it, and a failure returns at once without undoing anything. What
// was already acquired stays in the members, where close() releases whatever is not null.
bool RunningProgram::watchInput()
{
    // Made before the hook, which opens it in the program's thread.
    inputMapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(InputCount),
                                      inputCountName(process.dwThreadId).c_str());
    if (!inputMapping)
        return false;
    inputCount = static_cast<InputCount*>(MapViewOfFile(inputMapping, FILE_MAP_WRITE, 0, 0, 0));
    hooks = LoadLibraryW(L"testhooks.dll");
    if (!inputCount || !hooks)
        return false;
    // Through void*: a procedure's address comes back without its type.
    const auto procedure = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(hooks, kInputHookProcedure)));
    // A hook on another process's thread needs its procedure in a DLL, which the system loads into
    // that process. Only the program's first thread is hooked, the one whose id also names the
    // mapping.
    inputHook = procedure ? SetWindowsHookExW(WH_GETMESSAGE, procedure, hooks, process.dwThreadId) : nullptr;
    return inputHook != nullptr;
}

RunningProgram::~RunningProgram()
{
    close();
}

// Can be called more than once: every handle is cleared after its release, so the destructor finds
// nothing left to do after an explicit call and gets true.
bool RunningProgram::close()
{
    if (inputHook)
        UnhookWindowsHookEx(inputHook);
    if (hooks)
        FreeLibrary(hooks);
    if (inputCount)
        UnmapViewOfFile(inputCount);
    if (inputMapping)
        CloseHandle(inputMapping);
    inputHook = nullptr;
    hooks = nullptr;
    inputCount = nullptr;
    inputMapping = nullptr;
    if (!process.hProcess)
        return true;
    if (mainWindow)
        PostMessageW(mainWindow, WM_CLOSE, 0, 0);
    // The result is fixed before TerminateProcess, so a process that had to be killed counts as
    // not ended. One without a known window gets no WM_CLOSE and has these ten seconds to exit by
    // itself.
    bool ended = WaitForSingleObject(process.hProcess, 10'000) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    process = {};
    mainWindow = nullptr;
    return ended;
}

std::wstring RunningProgram::besideThisTest()
{
    std::vector<wchar_t> path(MAX_PATH);
    // A result equal to the buffer size means the path was cut off, so the buffer doubles, from
    // 260 to 520 characters and so on, until the path and its terminator fit.
    while (GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())) == path.size())
        path.resize(path.size() * 2);
    std::wstring folder(path.data());
    // Keeps the separator: in "C:\t\a.exe" the last one is at index 4, so five characters remain,
    // "C:\t\".
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + L"personalausweisnummer.exe";
}

HWND controlOf(HWND window, int declarationIndex)
{
    ChildSearch search{kFirstControlId + declarationIndex, nullptr};
    // EnumChildWindows also visits the children of children, so a control inside a panel is found
    // from the main window.
    EnumChildWindows(window, findChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND RunningProgram::control(int declarationIndex) const
{
    return controlOf(mainWindow, declarationIndex);
}

HWND RunningProgram::focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process.dwThreadId, &info);
    return info.hwndFocus;
}

bool RunningProgram::showsAnotherWindow() const
{
    // The main window is itself one of those counted, hence more than one.
    return visibleWindowsOf(process.dwProcessId).size() > 1;
}

bool RunningProgram::activate() const
{
    SetForegroundWindow(mainWindow);
    return waitFor([this] { return GetForegroundWindow() == mainWindow; });
}

void RunningProgram::press(WORD virtualKey, bool shift) const
{
    // Shift goes down first and comes up last, so it is held for the whole key press. That makes
    // four events with Shift and two without.
    std::vector<INPUT> inputs;
    if (shift)
        inputs.push_back(key(VK_SHIFT, false));
    inputs.push_back(key(virtualKey, false));
    inputs.push_back(key(virtualKey, true));
    if (shift)
        inputs.push_back(key(VK_SHIFT, true));
    send(std::move(inputs));
}

void RunningProgram::clickAt(HWND control, POINT point, bool rightButton) const
{
    ClientToScreen(control, &point);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    std::vector<INPUT> inputs(3);
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        // Absolute mouse input runs from 0 to 65535 across the whole desktop, whatever its size in
        // pixels. With a width of 800, x = 400 becomes 400 * 65535 / 799, rounded to 32809, and x
        // = 799 becomes 65535.
        input.mi.dx = MulDiv(point.x, 65535, width - 1);
        input.mi.dy = MulDiv(point.y, 65535, height - 1);
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    }
    inputs[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
    inputs[1].mi.dwFlags |= rightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags |= rightButton ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    send(std::move(inputs));
}

void RunningProgram::send(std::vector<INPUT> inputs) const
{
    for (const INPUT& input : inputs) {
        constexpr DWORD kButtons = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP;
        // Mouse moves are left out, so a click adds two to the count although it sends three
        // events. This has to agree with what the hook counts, or settle() would wait for input
        // that never arrives.
        if (input.type == INPUT_KEYBOARD || (input.type == INPUT_MOUSE && (input.mi.dwFlags & kButtons)))
            ++inputSent;
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    settle();
}

bool RunningProgram::settle() const
{
    // The queue gives up a key or a button only after every message posted
    // before it, so once the last sent is taken all before it are handled;
    // a message sent then returns once that last one is handled too.
    const bool taken = !mainWindow || waitFor([this] { return inputCount->taken >= inputSent; });
    DWORD_PTR ignored = 0;
    // Without a main window the wait above is skipped and this call fails, so the answer is false
    // at once.
    return taken && SendMessageTimeoutW(mainWindow, WM_NULL, 0, 0, SMTO_NORMAL, 20'000, &ignored);
}

bool RunningProgram::waitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the deadline, so it is evaluated at least once and a
    // condition that already holds costs no sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::wstring RunningProgram::text(HWND control)
{
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    // One more character for the terminator that WM_GETTEXT writes. The count it returns leaves
    // the terminator out, so the resize below trims it: "abc" takes a buffer of four and ends as
    // three.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void RunningProgram::setText(HWND control, const std::wstring& text)
{
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool RunningProgram::putOnClipboard(const std::wstring& text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    // Includes the terminating null that CF_UNICODETEXT requires: two characters take (2 + 1) * 2
    // = 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool placed = false;
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        // Once SetClipboardData succeeds the system owns the memory, so it is freed here only
        // after a failure.
        if (!placed)
            GlobalFree(memory);
    }
    CloseClipboard();
    return placed;
}

std::wstring RunningProgram::clipboardText()
{
    if (!OpenClipboard(nullptr))
        return L"(clipboard not open)";
    std::wstring text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied while the clipboard is open, because the handle belongs to the
        // clipboard and must be neither freed nor used after it closes.
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void RunningProgram::emptyClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}
