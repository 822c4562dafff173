// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the button does, once for every window: the memory it needs made
// sure of, the four fields read, the four check digits and the explanation
// written, the digits announced, and nothing else touched (the focus stays
// where it is). A front-end binds the steps to its controls; a failed
// allocation passes out of D22Click, for the front-end to catch.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "click.h"

namespace form {

// A control is its index in kControls.
class ClickControls {
public:
    // A field's length in UTF-16 units, without copying its text.
    virtual std::size_t textLength(std::size_t field) = 0;
    // Whether the click may have that many bytes now, with whatever the
    // controls need to show what it writes; a front-end that catches a
    // failed allocation may answer yes.
    virtual bool roomFor(std::size_t bytes) = 0;
    virtual std::u16string text(std::size_t field) = 0;
    virtual void setText(std::size_t field, std::u16string_view text) = 0;
    virtual void setExplanation(const std::vector<std::u16string>& lines) = 0;
    virtual void announce(std::u16string_view text) = 0;

protected:
    ~ClickControls() = default;
};

using Computation = decltype(&getClickResult);

// False, and nothing read or written, where the window has no room for the
// most the click needs (clickMemoryNeed); the front-end then says so.
bool D22Click(ClickControls& window, Computation computation = getClickResult);

} // namespace form
