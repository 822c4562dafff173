// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "d22click.h"

#include <array>

#include "fpersonal.h"

namespace form {

bool D22Click(ClickControls& window, Computation computation)
{
    // The default texts T122, 00129, 640812 and 171031 give 4 + 5 + 6 + 6 = 21 units.
    std::size_t length = 0;
    for (const std::size_t field : kClickFields)
        length += window.textLength(field);
    if (!window.roomFor(clickMemoryNeed(length)))
        return false;
    // Filled in the order of kClickFields, which must stay the computation's parameter order.
    std::array<std::u16string, kClickFields.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = window.text(kClickFields[i]);
    const ClickResult result = computation(texts[0], texts[1], texts[2], texts[3]);
    // Digits and fields pair by index, so checkDigits may not outgrow the four entries of
    // kCheckDigitFields.
    for (std::size_t i = 0; i < result.checkDigits.size(); ++i)
        window.setText(kCheckDigitFields[i], result.checkDigits[i]);
    window.setExplanation(result.explanation);
    window.announce(result.announcement);
    return true;
}

} // namespace form
