// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoryathand.h"

#include <cstdlib>

// The volatile keeps the compiler from taking the unused block away.
bool memoryAtHand(std::size_t bytes)
{
    static void* volatile probe;
    probe = std::malloc(bytes);
    const bool atHand = probe != nullptr;
    std::free(probe);
    return atHand;
}
