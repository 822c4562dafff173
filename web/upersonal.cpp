// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include "click.h"
#include "d22click.h"
#include "dom.h"
#include "errors.h"
#include "fpersonal.h"
#include "memoryathand.h"

namespace {

// The one window, as long as the page stands; the button's click reaches it here.
Tfpersonal* fpersonal = nullptr;

// A control's element: its name, a literal that ends in a zero.
const char* id(std::size_t control)
{
    return form::kControls[control].name.data();
}
constexpr const char* kAnnouncementId = form::kAnnouncement.data();

// The click's steps on the page's elements.
class ElementsClick final : public form::ClickControls {
public:
    std::size_t textLength(std::size_t field) override { return dom::textLength(id(field)); }
    // Built without exceptions, the page cannot catch a failed allocation,
    // which would end its runtime.
    bool roomFor(std::size_t bytes) override { return memoryAtHand(bytes); }
    std::u16string text(std::size_t field) override { return dom::text(id(field)); }
    void setText(std::size_t field, std::u16string_view text) override { dom::setText(id(field), text); }
    // One replacement instead of thirteen appends: the area is laid out once.
    void setExplanation(const std::vector<std::u16string>& lines) override
    {
        dom::setText(id(form::indexOf("Me4")), joinLines(lines, u"\n"));
    }
    void announce(std::u16string_view text) override { dom::announce(kAnnouncementId, text); }
};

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
    ElementsClick elements;
    if (!form::D22Click(elements)) {
        // Said where the explanation goes, with no check digits beside it.
        for (const std::size_t field : form::kCheckDigitFields)
            dom::setText(id(field), u"");
        dom::setText(id(form::indexOf("Me4")), kOutOfMemoryMessage);
        dom::announce(kAnnouncementId, kOutOfMemoryMessage);
    }
}

int main()
{
    // The runtime stays after main returns, and so does the window.
    fpersonal = new Tfpersonal;
    return 0;
}
