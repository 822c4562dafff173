// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errors.h"

#include <new>
#include <stdexcept>

// A text too long for a string is a text too long for the memory too.
std::u16string_view currentErrorMessage() noexcept
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return kOutOfMemoryMessage;
    } catch (const std::length_error&) {
        return kOutOfMemoryMessage;
    } catch (...) {
        return kUnknownErrorMessage;
    }
}
