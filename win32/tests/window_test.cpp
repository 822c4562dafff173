// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a user meets it: started as a process of its own, found by
// its window, and driven through the Windows API alone (window messages, the
// clipboard, keyboard and mouse input), the way a screen reader or an
// automation tool would. Expected places, texts and check digits are the
// tests' tables of the design and of worked clicks, not taken from the program.

#include "clicks.h"
#include "design.h"
#include "hostile_inputs.h"
#include "menuwatch.h"
#include "pastes.h"
#include "runningprogram.h"
#include "screenpixels.h"
#include "sharedprogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::wstring> lines(const std::wstring& text)
{
    std::vector<std::wstring> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    result.push_back(text.substr(start));
    return result;
}

template <typename Texts>
std::vector<std::wstring> wideAll(const Texts& texts)
{
    std::vector<std::wstring> wideTexts;
    wideTexts.reserve(std::size(texts));
    for (const std::u16string& text : texts)
        wideTexts.push_back(wide(text));
    return wideTexts;
}

const std::vector<std::wstring>& defaultExplanation()
{
    static const std::vector<std::wstring> lines = wideAll(clicks::named("defaults").explanation);
    return lines;
}

// Clicks, as the rule works them out.

TEST_F(SharedProgram, SecondClickGivesTheSameDigitsAndReplacesTheExplanation)
{
    enter(L"T122", L"00129", L"640812", L"171031");
    for (int click = 1; click <= 2; ++click) {
        SharedProgram::click();
        EXPECT_EQ(checkDigits(), (std::vector<std::wstring>{L"4", L"5", L"9", L"4"})) << "click " << click;
        EXPECT_EQ(lines(text("Me4")), defaultExplanation()) << "click " << click;
    }
    EXPECT_EQ(text("eBKZ"), L"T122") << "the inputs keep their texts";
}

TEST_F(SharedProgram, TypedCheckDigitIsOverwrittenAndPlaysNoPart)
{
    enter(L"T122", L"00129", L"640812", L"171031");
    RunningProgram::setText(control("ePZ2"), L"7");
    RunningProgram::setText(control("Me4"), L"getippt\r\n");
    click();
    // With the typed 7 the line would be T12200129464081271710319, sum 448, "8".
    EXPECT_EQ(checkDigits(), (std::vector<std::wstring>{L"4", L"5", L"9", L"4"}));
    EXPECT_EQ(lines(text("Me4")), defaultExplanation());
}

class Clicks : public SharedProgram, public ::testing::WithParamInterface<clicks::Click> {};

TEST_P(Clicks, GiveTheWorkedOutDigitsAndExplanation)
{
    const clicks::Click& worked = GetParam();
    const std::vector<std::wstring> fields = wideAll(worked.fields);
    enter(fields[0].c_str(), fields[1].c_str(), fields[2].c_str(), fields[3].c_str());
    click();
    EXPECT_EQ(checkDigits(), wideAll(worked.checkDigits));
    EXPECT_EQ(lines(text("Me4")), wideAll(worked.explanation));
}

INSTANTIATE_TEST_SUITE_P(Table, Clicks, ::testing::ValuesIn(clicks::all()),
    [](const auto& info) { return tables::testName(info.param); });

// A paste keeps what stands before the first line end, as in every window.
class Paste : public SharedProgram, public ::testing::WithParamInterface<pastes::Paste> {};

TEST_P(Paste, KeepsTheFirstLine)
{
    const pastes::Paste& c = GetParam();
    const HWND field = control("eBKZ");
    RunningProgram::setText(field, wide(c.before));
    SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(c.selectionStart), c.selectionEnd);
    ASSERT_TRUE(RunningProgram::putOnClipboard(wide(c.pasted)));
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(RunningProgram::text(field), wide(c.after));
}

INSTANTIATE_TEST_SUITE_P(Table, Paste, ::testing::ValuesIn(pastes::all()),
    [](const auto& info) { return tables::testName(info.param); });

// The rows every window's suite pastes over eBKZ's whole text, then a click.
class HostileInputs : public SharedProgram, public ::testing::WithParamInterface<hostile::Input> {};

TEST_P(HostileInputs, GiveTheWorkedOutDigitsAndExplanation)
{
    const hostile::Input& row = GetParam();
    // Wine's multi-line edit takes a time that grows with the square of a
    // long word's length, far beyond any test's for these (docs/windows.md).
    if (row.pasted.size() > 100'000)
        GTEST_SKIP() << "too long for Wine's multi-line edit";
    enter(L"", L"00129", L"640812", L"171031");
    ASSERT_TRUE(RunningProgram::putOnClipboard(wide(row.pasted)));
    SendMessageW(control("eBKZ"), WM_PASTE, 0, 0);
    click();
    EXPECT_EQ(checkDigits(), wideAll(row.checkDigits));
    EXPECT_EQ(lines(text("Me4")), wideAll(row.explanation));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInputs, ::testing::ValuesIn(hostile::inputs()),
    [](const auto& info) { return tables::testName(info.param); });

// The other ways a text arrives in a field keep the same: set by a program or
// a screen reader, replacing the selection, or typed as a control character.
TEST_F(SharedProgram, EveryWayIntoAFieldKeepsTheFirstLine)
{
    const HWND field = control("eBKZ");
    RunningProgram::setText(field, L"T12\u2028X");
    EXPECT_EQ(RunningProgram::text(field), L"T12");

    SendMessageW(field, EM_SETSEL, 3, 3);
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"2\vY"));
    EXPECT_EQ(RunningProgram::text(field), L"T122");

    for (const wchar_t control : {L'\n', L'\v', L'\f', L'\r'})
        SendMessageW(field, WM_CHAR, control, 0);
    EXPECT_EQ(RunningProgram::text(field), L"T122");
}

// A byte-order mark in front of what arrives goes, whichever way it comes.
struct MarkArrival {
    const char* name;
    void (*arrive)(HWND field);
    const wchar_t* kept;
};

void PrintTo(const MarkArrival& arrival, std::ostream* os)
{
    *os << arrival.name;
}

class MarkInFront : public SharedProgram, public ::testing::WithParamInterface<MarkArrival> {};

TEST_P(MarkInFront, Goes)
{
    const HWND field = control("eBKZ");
    RunningProgram::setText(field, L"AB");
    SendMessageW(field, EM_SETSEL, 1, 1);
    GetParam().arrive(field);
    EXPECT_EQ(RunningProgram::text(field), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, MarkInFront, ::testing::Values(
    MarkArrival{"Set", [](HWND field) { RunningProgram::setText(field, L"\uFEFFT122"); }, L"T122"},
    MarkArrival{"ReplacingTheSelection",
                [](HWND field) { SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\uFEFFT1")); },
                L"AT1B"},
    MarkArrival{"Typed", [](HWND field) { SendMessageW(field, WM_CHAR, 0xFEFF, 0); }, L"AB"},
    MarkArrival{"Pasted",
                [](HWND field) {
                    RunningProgram::putOnClipboard(L"\uFEFFT1");
                    SendMessageW(field, WM_PASTE, 0, 0);
                },
                L"AT1B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedProgram, LongSerialNumberWrapsInsideTheTextArea)
{
    const std::wstring letters(90, L'A');
    enter(letters.c_str(), L"00129", L"640812", L"171031");
    click();
    const HWND area = control("Me4");
    const auto displayed = SendMessageW(area, EM_GETLINECOUNT, 0, 0);
    EXPECT_GT(displayed, 13) << "the heading takes more than one line";

    // The first line breaks at a blank, before the word that does not fit.
    const std::wstring explanation = text("Me4");
    const auto firstLength = SendMessageW(area, EM_LINELENGTH, 0, 0);
    EXPECT_EQ(explanation.substr(0, static_cast<std::size_t>(firstLength)), L"Berechne Prüfziffer für BKZ ");

    // Every line that shows it ends inside the area.
    RECT client;
    GetClientRect(area, &client);
    for (WPARAM line = 0; line < static_cast<WPARAM>(displayed); ++line) {
        const auto start = SendMessageW(area, EM_LINEINDEX, line, 0);
        const auto length = SendMessageW(area, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
        if (length == 0)
            continue;
        const auto last = SendMessageW(area, EM_POSFROMCHAR, static_cast<WPARAM>(start + length - 1), 0);
        EXPECT_LT(static_cast<short>(LOWORD(last)), client.right) << "line " << line;
    }
}

// Wine's multi-line EDIT lays out a long word in time quadratic in its length
// (docs/windows.md), so this stays at 10,000; bench/win32longtext.cpp times it.
TEST_F(SharedProgram, TenThousandCharacterClickGivesItsDigits)
{
    const std::wstring letters(10'000, L'A');
    enter(letters.c_str(), L"00129", L"640812", L"171031");
    click();
    // 3,333 rounds of A·7 + A·3 + A·1 = 366,630, the last A·7 = 70, then
    // 0·3 + 0·1 + 1·7 + 2·3 + 9·1 = 22: 366,722.
    EXPECT_EQ(text("ePZ1"), L"2");
    EXPECT_EQ(lines(text("Me4")).size(), 13U);
}

// Keyboard and mouse, each test on a program just started.

class FreshProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.window()) << "the program's window did not appear";
        ASSERT_TRUE(program.activate()) << "the window did not come to the front";
    }

    HWND control(std::string_view name) const { return program.control(design::declarationIndex(name)); }
    static DWORD selection(HWND field) { return static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0)); }
    static DWORD whole(HWND field)
    {
        return MAKELONG(0, static_cast<WORD>(RunningProgram::text(field).size()));
    }

    // Input arrives a little later than it is sent: gives the focus up to
    // two seconds to reach the control before the test looks.
    void awaitFocus(std::string_view name) const
    {
        RunningProgram::waitFor([&] { return program.focus() == control(name); });
    }

    void tabTo(std::string_view name) const
    {
        for (int presses = 0; presses < 12 && program.focus() != control(name); ++presses) {
            const HWND before = program.focus();
            program.press(VK_TAB);
            RunningProgram::waitFor([&] { return program.focus() != before; });
        }
        ASSERT_EQ(program.focus(), control(name));
    }

    RunningProgram program{RunningProgram::besideThisTest()};
};

TEST_F(FreshProgram, OpensWithTheDesignedCaptionsAndTexts)
{
    for (const design::Control& designed : design::controls())
        EXPECT_EQ(RunningProgram::text(control(designed.name)), asShown(designed.text)) << designed.name;
}

TEST_F(FreshProgram, StartsInTheFirstFieldWithItsTextSelected)
{
    EXPECT_EQ(program.focus(), control("eBKZ"));
    EXPECT_EQ(selection(control("eBKZ")), whole(control("eBKZ")));
}

// The first character a field shows: 0 is the start of its text.
int firstShown(HWND field)
{
    return static_cast<int>(SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0));
}

// A field that gets the focus or a new text shows its start.
TEST_F(FreshProgram, FieldShowsTheStartOfItsText)
{
    tabTo("E11");
    EXPECT_EQ(selection(control("E11")), whole(control("E11")));
    EXPECT_EQ(firstShown(control("E11")), 0) << "171031, selected by Tab";

    const HWND field = control("eBKZ");
    RunningProgram::setText(field, L"ABCDEFGHIJKL");
    SendMessageW(field, EM_SETSEL, 12, 12); // typed: the caret at the end, its end in view
    SendMessageW(field, EM_SCROLLCARET, 0, 0);
    ASSERT_GT(firstShown(field), 0) << "the long text did not scroll";
    SendMessageW(field, EM_SETSEL, 0, -1);
    ASSERT_TRUE(RunningProgram::putOnClipboard(L"T122"));
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(RunningProgram::text(field), L"T122");
    EXPECT_EQ(firstShown(field), 0) << "T122 pasted over the long text";

    program.press(VK_TAB);
    tabTo("D22");
    program.press(VK_RETURN);
    RunningProgram::waitFor([&] { return RunningProgram::text(control("ePZ4")) == L"4"; });
    for (const design::Control& field : design::ofKinds({"field"}))
        EXPECT_EQ(firstShown(control(field.name)), 0) << field.name << " after the click";
}

TEST_F(FreshProgram, TabFollowsTheDesignedOrderAndSelectsEachField)
{
    // Round the chain from the first field back to it.
    std::vector<std::string> order = design::tabChain();
    std::rotate(order.begin(), order.begin() + 1, order.end());
    RunningProgram::setText(control("ePZ3"), L"3");
    for (const std::string& name : order) {
        program.press(VK_TAB);
        awaitFocus(name);
        ASSERT_EQ(program.focus(), control(name)) << "Tab should reach " << name;
        if (design::named(name).kind == "field") {
            EXPECT_EQ(selection(control(name)), whole(control(name))) << name;
        }
    }
    EXPECT_EQ(RunningProgram::text(control("Me4")), L"") << "Tab leaves the text area without a trace";
    program.press(VK_TAB, true);
    awaitFocus("Me4");
    EXPECT_EQ(program.focus(), control("Me4")) << "Shift+Tab goes back";
    program.press(VK_TAB, true);
    awaitFocus("D22");
    EXPECT_EQ(program.focus(), control("D22"));
}

TEST_F(FreshProgram, MouseClickIntoAFieldSelectsNothing)
{
    const HWND field = control("E10");
    program.clickAt(field, {4, 8});
    awaitFocus("E10");
    ASSERT_EQ(program.focus(), field);
    EXPECT_EQ(LOWORD(selection(field)), HIWORD(selection(field))) << "only the caret, no selection";
}

TEST_F(FreshProgram, EnterOnTheFocusedButtonPressesIt)
{
    tabTo("D22");
    program.press(VK_RETURN);
    RunningProgram::waitFor([&] { return RunningProgram::text(control("ePZ4")) == L"4"; });
    EXPECT_EQ(RunningProgram::text(control("ePZ4")), L"4");
    EXPECT_EQ(program.focus(), control("D22")) << "the click does not move the focus";
}

TEST_F(FreshProgram, EnterInAFieldComputesNothing)
{
    program.press(VK_RETURN);
    EXPECT_EQ(RunningProgram::text(control("ePZ1")), L"");
    EXPECT_EQ(RunningProgram::text(control("eBKZ")), L"T122");
}

TEST_F(FreshProgram, EnterInTheTextAreaMakesANewLine)
{
    tabTo("Me4");
    program.press(VK_RETURN);
    program.press(VK_RETURN);
    EXPECT_EQ(RunningProgram::text(control("Me4")), L"\r\n\r\n");
    EXPECT_EQ(program.focus(), control("Me4"));
}

TEST_F(FreshProgram, HelpKeyShowsNothing)
{
    program.press(VK_F1);
    EXPECT_FALSE(program.showsAnotherWindow());
    EXPECT_EQ(program.focus(), control("eBKZ"));
}

TEST_F(FreshProgram, ClosingTheWindowEndsTheProgram)
{
    EXPECT_TRUE(program.close());
}

// The context menu of the fields and the explanation: German on every
// Windows, whatever the system's language (this suite runs with LANG=C).
// Wine lets no other process read a menu, so testhooks.dll reads it inside
// the program. The standard menu, for its greying, is that of a plain EDIT
// in this process, read the same way.

const std::vector<MenuEntry>& germanEntries()
{
    static const std::vector<MenuEntry> entries{
        {L"&Rückgängig", false}, {L"-", false}, {L"&Ausschneiden", false}, {L"&Kopieren", false},
        {L"&Einfügen", false}, {L"&Löschen", false}, {L"-", false}, {L"Alles &markieren", false},
    };
    return entries;
}

std::vector<std::wstring> textsOf(const std::vector<MenuEntry>& entries)
{
    std::vector<std::wstring> texts;
    texts.reserve(entries.size());
    for (const MenuEntry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

std::vector<bool> greyingOf(const std::vector<MenuEntry>& entries)
{
    std::vector<bool> greyed;
    greyed.reserve(entries.size());
    for (const MenuEntry& entry : entries)
        greyed.push_back(entry.greyed);
    return greyed;
}

enum class Opening { RightClick, ShiftF10, MenuKey };

class ContextMenu : public SharedProgram {
protected:
    static void SetUpTestSuite()
    {
        SharedProgram::SetUpTestSuite();
        programMenus = std::make_unique<MenuWatch>(GetWindowThreadProcessId(program->window(), nullptr));
        ownMenus = std::make_unique<MenuWatch>(GetCurrentThreadId());
        for (const bool multiLine : {false, true}) {
            const DWORD style = WS_POPUP | WS_VISIBLE | WS_BORDER
                              | (multiLine ? ES_MULTILINE | ES_WANTRETURN : ES_AUTOHSCROLL);
            standardEdit[multiLine] = CreateWindowExW(WS_EX_TOOLWINDOW, L"EDIT", L"", style, 0, 0, 120, 40,
                                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        }
    }
    static void TearDownTestSuite()
    {
        for (HWND& edit : standardEdit)
            DestroyWindow(std::exchange(edit, nullptr));
        programMenus.reset();
        ownMenus.reset();
        SharedProgram::TearDownTestSuite();
    }
    void SetUp() override
    {
        SharedProgram::SetUp();
        ASSERT_TRUE(programMenus->watching()) << programMenus->failure();
        ASSERT_TRUE(program->activate());
    }

    // Opens the menu of one of the program's edit controls and reads it; it stays open.
    static std::vector<MenuEntry> openMenu(HWND edit, Opening how)
    {
        return programMenus->entriesOfMenuOpenedBy([&] {
            if (how == Opening::RightClick) {
                program->clickAt(edit, {8, 8}, true);
                return;
            }
            program->clickAt(edit, {8, 8});
            program->press(how == Opening::ShiftF10 ? VK_F10 : VK_APPS, how == Opening::ShiftF10);
        });
    }

    static std::vector<MenuEntry> standardMenu(bool multiLine)
    {
        const HWND edit = standardEdit[multiLine];
        return ownMenus->entriesOfMenuOpenedBy([edit] {
            SendMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), -1);
        }, true);
    }

    static std::unique_ptr<MenuWatch> programMenus;
    static std::unique_ptr<MenuWatch> ownMenus;
    static HWND standardEdit[2];
};

std::unique_ptr<MenuWatch> ContextMenu::programMenus;
std::unique_ptr<MenuWatch> ContextMenu::ownMenus;
HWND ContextMenu::standardEdit[2]{};

struct MenuOpening {
    const char* name;
    const char* control;
    Opening how;
};

void PrintTo(const MenuOpening& c, std::ostream* os)
{
    *os << c.name;
}

class MenuOpenings : public ContextMenu, public ::testing::WithParamInterface<MenuOpening> {};

TEST_P(MenuOpenings, ShowTheSixGermanEntries)
{
    const std::vector<MenuEntry> entries = openMenu(control(GetParam().control), GetParam().how);
    program->press(VK_ESCAPE);
    EXPECT_EQ(textsOf(entries), textsOf(germanEntries()));
}

INSTANTIATE_TEST_SUITE_P(FieldAndExplanation, MenuOpenings, ::testing::Values(
    MenuOpening{"RightClickIntoAField", "E10", Opening::RightClick},
    MenuOpening{"ShiftF10InAField", "eBKZ", Opening::ShiftF10},
    MenuOpening{"MenuKeyInAField", "ePZ4", Opening::MenuKey},
    MenuOpening{"RightClickIntoTheExplanation", "Me4", Opening::RightClick},
    MenuOpening{"ShiftF10InTheExplanation", "Me4", Opening::ShiftF10},
    MenuOpening{"MenuKeyInTheExplanation", "Me4", Opening::MenuKey}),
    [](const auto& info) { return std::string(info.param.name); });

// The same text, selection, clipboard and undo in the program's control and
// in a standard one: each entry greyed exactly when the standard menu greys it.
struct EditState {
    const char* name;
    const char* control;
    const wchar_t* text;
    int selectionStart, selectionEnd;
    const wchar_t* clipboard; // nullptr: nothing on the clipboard
    bool undoable;            // the selection replaced by an undoable typing
};

void PrintTo(const EditState& c, std::ostream* os)
{
    *os << c.name;
}

class MenuGreying : public ContextMenu, public ::testing::WithParamInterface<EditState> {
protected:
    static void enterState(HWND edit, const EditState& state)
    {
        RunningProgram::setText(edit, state.text);
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(state.selectionStart), state.selectionEnd);
        if (state.undoable)
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"9"));
    }
};

TEST_P(MenuGreying, FollowsTheStandardMenu)
{
    const EditState& state = GetParam();
    const bool multiLine = std::string_view(state.control) == "Me4";
    if (state.clipboard)
        ASSERT_TRUE(RunningProgram::putOnClipboard(state.clipboard));
    else
        RunningProgram::emptyClipboard();

    enterState(standardEdit[multiLine], state);
    const std::vector<MenuEntry> standard = standardMenu(multiLine);
    ASSERT_EQ(standard.size(), germanEntries().size()) << "the standard menu was not read";

    const HWND edit = control(state.control);
    const std::vector<MenuEntry> german = ContextMenu::programMenus->entriesOfMenuOpenedBy([&] {
        program->clickAt(edit, {8, 8});
        enterState(edit, state);
        program->press(VK_F10, true);
    });
    program->press(VK_ESCAPE);
    EXPECT_EQ(textsOf(german), textsOf(germanEntries()));
    EXPECT_EQ(greyingOf(german), greyingOf(standard));
}

INSTANTIATE_TEST_SUITE_P(States, MenuGreying, ::testing::Values(
    EditState{"AllSelectedClipboardEmpty", "eBKZ", L"T122", 0, -1, nullptr, false},
    EditState{"CaretOnlyTextOnTheClipboard", "eBKZ", L"T122", 2, 2, L"00129", false},
    EditState{"PartSelected", "E12", L"00129", 1, 3, L"x", false},
    EditState{"AfterAnUndoableTyping", "E10", L"640812", 0, 2, nullptr, true},
    EditState{"EmptyField", "ePZ1", L"", 0, 0, L"x", false},
    EditState{"ExplanationPartSelected", "Me4", L"PZ = 4\r\nSumme", 2, 9, nullptr, false},
    EditState{"EmptyExplanation", "Me4", L"", 0, 0, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each entry, chosen by its access key on "ABCD" with "BC" selected.
struct MenuCommand {
    const char* name;
    WORD accessKey;
    bool undoable; // "BC" replaced by an undoable "9" first
    const wchar_t* clipboardBefore;
    const wchar_t* textAfter;
    DWORD selectionAfter; // start in the low word, end in the high one
    const wchar_t* clipboardAfter;
};

void PrintTo(const MenuCommand& c, std::ostream* os)
{
    *os << c.name;
}

class MenuCommands : public ContextMenu, public ::testing::WithParamInterface<MenuCommand> {};

TEST_P(MenuCommands, DoWhatTheStandardEntriesDo)
{
    const MenuCommand& c = GetParam();
    const HWND field = control("E11");
    ASSERT_TRUE(RunningProgram::putOnClipboard(c.clipboardBefore));
    const std::vector<MenuEntry> entries = programMenus->entriesOfMenuOpenedBy([&] {
        program->clickAt(field, {8, 8});
        RunningProgram::setText(field, L"ABCD");
        SendMessageW(field, EM_SETSEL, 1, 3);
        if (c.undoable)
            SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"9"));
        program->press(VK_APPS);
    });
    ASSERT_EQ(textsOf(entries), textsOf(germanEntries()));
    program->press(c.accessKey);
    EXPECT_EQ(RunningProgram::text(field), c.textAfter);
    EXPECT_EQ(static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0)), c.selectionAfter);
    EXPECT_EQ(RunningProgram::clipboardText(), c.clipboardAfter);
}

INSTANTIATE_TEST_SUITE_P(AccessKeys, MenuCommands, ::testing::Values(
    MenuCommand{"Rueckgaengig", 'R', true, L"Z", L"ABCD", MAKELONG(1, 3), L"Z"},
    MenuCommand{"Ausschneiden", 'A', false, L"Z", L"AD", MAKELONG(1, 1), L"BC"},
    MenuCommand{"Kopieren", 'K', false, L"Z", L"ABCD", MAKELONG(1, 3), L"BC"},
    MenuCommand{"EinfuegenKeepsTheFirstLine", 'E', false, L"T122\r\n00129", L"AT122D", MAKELONG(5, 5),
                L"T122\r\n00129"},
    MenuCommand{"Loeschen", 'L', false, L"Z", L"AD", MAKELONG(1, 1), L"Z"},
    MenuCommand{"AllesMarkieren", 'M', false, L"Z", L"ABCD", MAKELONG(0, 4), L"Z"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
