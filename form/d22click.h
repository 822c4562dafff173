// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the button does, once for every window: the four fields read, the
// four check digits and the explanation written, the digits announced, and
// nothing else touched (the focus stays where it is). A front-end binds the
// four steps to its controls; a failed allocation passes out of D22Click,
// for the front-end to catch or to have made sure of beforehand.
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
    virtual std::u16string text(std::size_t field) = 0;
    virtual void setText(std::size_t field, std::u16string_view text) = 0;
    virtual void setExplanation(const std::vector<std::u16string>& lines) = 0;
    virtual void announce(std::u16string_view text) = 0;

protected:
    ~ClickControls() = default;
};

using Computation = decltype(&getClickResult);

void D22Click(ClickControls& window, Computation computation = getClickResult);

} // namespace form
