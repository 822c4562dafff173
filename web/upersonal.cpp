// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <array>
#include <cstdlib>

#include "click.h"
#include "dom.h"
#include "errors.h"
#include "fpersonal.h"

namespace {

// The one window, as long as the page stands; the button's click reaches it here.
Tfpersonal* fpersonal = nullptr;

// The elements of the controls, worked out when compiling, so that the page
// carries the names and not the form; each name is a literal, ending in a zero.
constexpr std::array<const char*, 4> ids(const std::array<std::size_t, 4>& controls)
{
    std::array<const char*, 4> names{};
    for (std::size_t i = 0; i < controls.size(); ++i)
        names[i] = form::kControls[controls[i]].name.data();
    return names;
}
constexpr std::array<const char*, 4> kClickIds = ids(form::kClickFields);
constexpr std::array<const char*, 4> kCheckDigitIds = ids(form::kCheckDigitFields);
constexpr const char* kAnnouncementId = form::kAnnouncement.data();

// Built without exceptions, the page cannot catch a failed allocation, which
// would end its runtime: a click makes sure of its memory before it starts.
// The volatile keeps the compiler from taking the unused block away.
bool memoryAtHand(std::size_t bytes)
{
    static void* volatile probe;
    probe = std::malloc(bytes);
    const bool atHand = probe != nullptr;
    std::free(probe);
    return atHand;
}

} // namespace

Tfpersonal::Tfpersonal()
{
    // The page's elements stand already (markup.cpp wrote them), its fields
    // keep their first lines and the focus is in the first (page-start.js):
    // the click is what needs the WebAssembly.
    dom::callOnClick("D22", [] { fpersonal->D22Click(); });
}

AnsiText Tfpersonal::getPZ(const AnsiText& text)
{
    return ::getPZ(text);
}

void Tfpersonal::D22Click()
{
    std::size_t length = 0;
    for (const char* field : kClickIds)
        length += dom::textLength(field);
    if (!memoryAtHand(clickMemoryNeed(length))) {
        // Said where the explanation goes, with no check digits beside it.
        for (const char* field : kCheckDigitIds)
            dom::setText(field, u"");
        dom::setText("Me4", kOutOfMemoryMessage);
        dom::announce(kAnnouncementId, kOutOfMemoryMessage);
        return;
    }

    const ClickResult result = getClickResult(dom::text(kClickIds[0]), dom::text(kClickIds[1]),
                                              dom::text(kClickIds[2]), dom::text(kClickIds[3]));
    for (std::size_t i = 0; i < result.checkDigits.size(); ++i)
        dom::setText(kCheckDigitIds[i], result.checkDigits[i]);
    // One replacement instead of thirteen appends: the area is laid out once.
    dom::setText("Me4", joinLines(result.explanation, u"\n"));
    dom::announce(kAnnouncementId, result.announcement);
}

int main()
{
    // The runtime stays after main returns, and so does the window.
    fpersonal = new Tfpersonal;
    return 0;
}
